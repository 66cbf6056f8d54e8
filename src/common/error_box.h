#pragma once
// The standard failure box: a step that fails is reported and the caller goes on.
#include "common/failure.h"

#include <QString>
#include <functional>

// The failure that the exception being handled stands for; call it inside a catch block.
// A Failure is returned as it is; any other exception becomes a Failure with its text.
Failure currentFailure();

// A part that tells some failures in its own words (the catalogue that cannot be used, told
// once) registers here: when one returns true the standard boxes below show nothing.
void setFailureTeller(bool (*teller)(const Failure &));
// True when the failure was told in its own words (by a teller, or as a missing picture folder
// of the program): a box of its own shows nothing then.
bool isToldElsewhere(const Failure &failure);

// "Error en '<procedure>' # <number> fue generado por <source>" CR <text>.
QString errorBoxText(const QString &procedureName, const Failure &failure);
// Shows the standard failure box through the prompts: that text, title "Error", OK.
void showErrorBox(const QString &procedureName, const Failure &failure);
// Runs one step of a procedure; a failure is shown in the standard box under the
// procedure's name. Returns true when the step ran through.
bool runStep(const QString &procedureName, const std::function<void()> &step);

// The box of a failure while the main window loads: text 1019, the failure's text,
// text 1020 and the line; title text 1021 followed by " ; Form_Load".
QString startupErrorBoxText(const Failure &failure, int line);
QString startupErrorBoxTitle();
void showStartupErrorBox(const Failure &failure, int line);
// Runs one step of the start-up, numbered by its line; true when it ran through.
bool runStartupStep(int line, const std::function<void()> &step);
