#pragma once
// The failure boxes of the balance routines: each step runs on its own, a failing one shows
// the routine's box and the next step runs.
#include "common/failure.h"

#include <QString>
#include <functional>

class BalanceSteps
{
public:
    // The box shows `heading` (empty: none) and, when asked, the failure's description on the
    // next line; error icon, one OK button, the program's title.
    BalanceSteps(QString heading, bool withDescription);
    // The box of a text number in capitals, with or without the description.
    static BalanceSteps ofText(int textNumber, bool withDescription);
    // The box of the bare description (OK, the program's title, no icon).
    static BalanceSteps bare();
    // Text 1019 followed directly by the description (the heating routines).
    static BalanceSteps heating();

    // Runs the step; false when it failed (and its box was shown).
    bool operator()(const std::function<void()> &step) const;
    void report(const Failure &failure) const;

private:
    QString m_heading;
    bool m_withDescription = true;
    bool m_separateLine = true;
    bool m_errorIcon = true;
};
