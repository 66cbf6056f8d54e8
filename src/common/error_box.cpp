/*
 * Turns exceptions that end a step into Failure objects and shows them in a standard or a start-up
 * box. The two step runners catch everything, convert it with currentFailure and return false, so
 * their caller can go on. Before either box appears, the missing picture folder check and then the
 * registered tellers are asked, in order of registration; the first to return true keeps the box
 * away.
 */
#include "common/error_box.h"

#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSet>

#include <new>

namespace {
QList<bool (*)(const Failure &)> &failureTellers()
{
    static QList<bool (*)(const Failure &)> tellers;
    return tellers;
}

// A picture of the program's bmp folder not found because the whole folder is missing: one
// message in the user's words names the folder, once; the pictures stay empty.
bool tellMissingPictureFolder(const Failure &failure)
{
    // Recognised by the description alone: it must begin with exactly this text, and what follows
    // is taken as the file's path.
    static const QString notFound = QStringLiteral("File not found: ");
    if (!failure.description().startsWith(notFound))
        return false;
    const QString folder = QDir(ProgramPaths::programFolder()).filePath(QStringLiteral("bmp"));
    const QString file = QDir::fromNativeSeparators(failure.description().mid(notFound.size()));
    // The added slash keeps a file in a sibling such as "bmp2" from counting as inside "bmp". When
    // the folder does exist, a single missing picture is left to the other tellers and the
    // standard box.
    if (!QFileInfo(file).absoluteFilePath().startsWith(QFileInfo(folder).absoluteFilePath() + u'/', Qt::CaseInsensitive)
        || QFileInfo(ProgramPaths::resolve(QStringLiteral("\\bmp"))).isDir())
        return false;
    static QSet<QString> told;
    // Later pictures from the same folder still return true below, so they show neither this
    // message nor a standard box. The folder is noted before the message opens, so a failure while
    // it is on show does not open a second one.
    if (!told.contains(folder)) {
        told.insert(folder);
        Prompts::instance().message(Cargar_Texto(31604).arg(QDir::toNativeSeparators(folder)), Cargar_Texto(62),
                                    Prompts::Icon::Critical, Prompts::Buttons::Ok);
    }
    return true;
}
} // namespace

bool isToldElsewhere(const Failure &failure)
{
    if (tellMissingPictureFolder(failure))
        return true;
    for (const auto teller : failureTellers())
        if (teller(failure))
            return true;
    return false;
}

void setFailureTeller(bool (*teller)(const Failure &))
{
    // Null and repeated registrations are ignored, so a teller is asked once per failure.
    if (teller && !failureTellers().contains(teller))
        failureTellers().append(teller);
}

Failure currentFailure()
{
    try {
        // Rethrows the exception being handled to sort it by type; with none in hand this would
        // end the program. Failure and bad_alloc both derive from std::exception, so their
        // handlers must stay ahead of the general one.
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
    // An overflow in a procedure "Sumar" reads "Error en 'Sumar' # 6 fue generado por Vetrisol",
    // then "Overflow" after the carriage return.
    return QStringLiteral("Error en '") + procedureName + QStringLiteral("' # ")
        + QString::number(failure.number()) + QStringLiteral(" fue generado por ")
        + failure.source() + u'\r' + failure.description();
}

void showErrorBox(const QString &procedureName, const Failure &failure)
{
    if (isToldElsewhere(failure))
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
    if (isToldElsewhere(failure))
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
