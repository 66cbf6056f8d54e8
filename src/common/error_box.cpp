#include "common/error_box.h"

#include "common/prompts.h"
#include "common/texts.h"

#include <new>

namespace {
bool (*failureTeller)(const Failure &) = nullptr;

bool toldElsewhere(const Failure &failure)
{
    return failureTeller && failureTeller(failure);
}
} // namespace

void setFailureTeller(bool (*teller)(const Failure &))
{
    failureTeller = teller;
}

Failure currentFailure()
{
    try {
        throw;
    } catch (const Failure &failure) {
        return failure;
    } catch (const std::bad_alloc &) {
        return Failure(7, QStringLiteral("Vetrisol"), QStringLiteral("Out of memory"));
    } catch (const std::exception &e) {
        return Failure(5, QStringLiteral("Vetrisol"), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return Failure(5, QStringLiteral("Vetrisol"), QStringLiteral("Unknown error"));
    }
}

QString errorBoxText(const QString &procedureName, const Failure &failure)
{
    return QStringLiteral("Error en '") + procedureName + QStringLiteral("' # ")
        + QString::number(failure.number()) + QStringLiteral(" fue generado por ")
        + failure.source() + u'\r' + failure.description();
}

void showErrorBox(const QString &procedureName, const Failure &failure)
{
    if (toldElsewhere(failure))
        return;
    Prompts::instance().message(errorBoxText(procedureName, failure), QStringLiteral("Error"),
                                Prompts::Icon::None, Prompts::Buttons::Ok);
}

bool runStep(const QString &procedureName, const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (...) {
        showErrorBox(procedureName, currentFailure());
        return false;
    }
}

QString startupErrorBoxText(const Failure &failure, int line)
{
    // The table's texts carry no blanks at their ends: put one between the pieces where needed.
    QString text;
    for (const QString &piece : {Cargar_Texto(1019), failure.description(), Cargar_Texto(1020), QString::number(line)}) {
        if (!text.isEmpty() && !piece.isEmpty() && !text.back().isSpace() && !piece.front().isSpace())
            text += u' ';
        text += piece;
    }
    return text;
}

QString startupErrorBoxTitle()
{
    return Cargar_Texto(1021) + QStringLiteral(" ; Form_Load");
}

void showStartupErrorBox(const Failure &failure, int line)
{
    if (toldElsewhere(failure))
        return;
    Prompts::instance().message(startupErrorBoxText(failure, line), startupErrorBoxTitle(),
                                Prompts::Icon::None, Prompts::Buttons::Ok);
}

bool runStartupStep(int line, const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (...) {
        showStartupErrorBox(currentFailure(), line);
        return false;
    }
}
