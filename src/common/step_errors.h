#pragma once
// The guard that runs one step and hands its failure on to a report of the caller's choice.
#include "common/error_box.h"
#include "common/failure.h"

#include <QString>
#include <utility>

// The program's name in every window title: the main window's, the message boxes' and the
// progress windows' (and the key of its settings).
inline const QString programTitle = QStringLiteral("VetRisol 7.1");

// Runs one step; a failure goes to report(const Failure &) and the caller goes on.
// Returns false when the step failed.
template <typename Step, typename Report>
bool runGuarded(Step &&step, Report &&report)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (...) {
        report(currentFailure());
    }
    return false;
}
