#pragma once
// The texts of the error boxes, and the guard that runs one step and hands its failure on.
#include "common/failure.h"

#include <QString>
#include <exception>
#include <utility>

// The program's title, shown on plain message boxes.
inline const QString programTitle = QStringLiteral("VetRisol 7.1");

// The standard error box: "Error en '<procedure>' # <n> fue generado por <source>", a carriage
// return and the failure's text. Its title is "Error".
QString standardErrorText(const QString &procedure, const Failure &failure);

// Any exception as a failure (a std::exception that is no Failure gets number 0).
Failure asFailure(const std::exception &error);

// Runs one step; a failure goes to report(const Failure &) and the caller goes on.
// Returns false when the step failed.
template <typename Step, typename Report>
bool runGuarded(Step &&step, Report &&report)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const Failure &failure) {
        report(failure);
    } catch (const std::exception &error) {
        report(asFailure(error));
    }
    return false;
}
