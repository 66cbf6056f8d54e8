/*
 * Runs one action at a time and turns a failure into a message box whose heading, line break and
 * icon are fixed when the object is made. The factory functions set up the variants in use;
 * calling the object runs a step, and report can also be called directly for failures that were
 * collected and not thrown.
 */
#include "thermal/balance_steps.h"

#include "common/error_box.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"

BalanceSteps::BalanceSteps(QString heading, bool withDescription)
    : m_heading(std::move(heading)), m_withDescription(withDescription)
{
}

BalanceSteps BalanceSteps::ofText(int textNumber, bool withDescription)
{
    return BalanceSteps(Cargar_Texto(textNumber).toUpper(), withDescription);
}

BalanceSteps BalanceSteps::bare()
{
    BalanceSteps steps(QString(), true);
    steps.m_errorIcon = false;
    return steps;
}

BalanceSteps BalanceSteps::heating()
{
    BalanceSteps steps(Cargar_Texto(1019), true);
    // Without the line break the description follows the heading text directly.
    steps.m_separateLine = false;
    return steps;
}

bool BalanceSteps::operator()(const std::function<void()> &step) const
{
    return runGuarded(step, [this](const Failure &failure) { report(failure); });
}

void BalanceSteps::report(const Failure &failure) const
{
    // A failure the user has already been told of gets no second box, though its step still counts
    // as failed.
    if (isToldElsewhere(failure))
        return;
    QString text = m_heading;
    if (m_withDescription) {
        if (!text.isEmpty() && m_separateLine)
            text += QStringLiteral("\r\n");
        text += failure.description();
    }
    Prompts::instance().message(text, QString(), m_errorIcon ? Prompts::Icon::Critical : Prompts::Icon::None,
                                Prompts::Buttons::Ok);
}
