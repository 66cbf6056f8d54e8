/*
 * Starts the station program, waits in a nested event loop until it ends, and turns its output
 * into a Choice. While it runs, an application-wide event filter holds input to the windows
 * already open, and an override cursor shows the wait. Both are local objects of run, so every way
 * out of it undoes them. The continent is the one value that outlives a run, and only a result
 * that reads changes it.
 */
#include "inputs/station_window_process.h"

#include "common/ini_file.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/settings.h"
#include "common/texts.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <QWindow>

namespace StationWindow {

namespace {

// Swallows input to the windows open when the station window started, as a modal window
// would; windows opened later (a message box) take input as usual.
class HoldInput : public QObject
{
public:
    HoldInput()
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        // A snapshot of the windows open now; one created later is not in the set and so stays
        // usable.
        m_windows = QSet<QWindow *>(windows.cbegin(), windows.cend());
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~HoldInput() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    // Installed on the application, the filter sees events before their receivers do; returning
    // true stops them there.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claimed by the focus object, the key triggers no shortcut.
            if (!m_windows.contains(QGuiApplication::focusWindow()))
                return false;
            event->accept();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Close:
            if (!held(watched))
                return false;
            event->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    // Input reaches a window before its widgets, so holding it there is enough.
    bool held(QObject *watched) const
    {
        auto *window = qobject_cast<QWindow *>(watched);
        return window && m_windows.contains(window);
    }

    QSet<QWindow *> m_windows;
};

// Override cursors form a stack, so each one set must be restored exactly once. m_on sees to that
// when end() is called early and again by the destructor.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { end(); }
    void end()
    {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on = true;
};

void failed(const QString &reason)
{
    Prompts::instance().message(Cargar_Texto(30401).arg(reason), QString(), Prompts::Icon::Critical);
}

} // namespace

QString programPath()
{
    return QDir(ProgramPaths::programFolder()).filePath(QStringLiteral("vetrisol_weathermap"));
}

// Hands out a reference to the one static value, so that run can both read and replace it.
int &currentContinent()
{
    static int continent = 0;
    return continent;
}

std::optional<Choice> run(const QString &continentCaption, bool fahrenheit, QWindow *parent)
{
    Request request;
    request.continentCaption = continentCaption;
    request.fahrenheit = fahrenheit;
    request.continent = currentContinent();
    request.language = Idioma;
    request.programFolder = ProgramPaths::programFolder();
    request.settingsFile = Settings::storageFile();
    request.codePage = IniFile::ansiCodePage();
    // An X11 window id means the same to other programs on the display; on other platforms
    // transientFor stays 0.
    if (parent && QGuiApplication::platformName() == QLatin1String("xcb"))
        request.transientFor = parent->winId();

    // Lives until run returns, so the older windows are still held while an error box is open.
    HoldInput hold;
    BusyCursor busy;
    QProcess process;
    process.setProgram(programPath());
    process.setArguments(toArguments(request));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Only the program's own lines are kept, not whatever else it may print.
    QByteArray pending, kept;
    // Output arrives in pieces of any size: "sho" waits in pending until "wn" and its line break
    // complete the line. With last set, an unfinished final line is closed and read as well.
    auto takeLines = [&](bool last) {
        pending += process.readAllStandardOutput();
        if (last && !pending.isEmpty() && !pending.endsWith('\n'))
            pending += '\n';
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            if (line == shownLine)
                busy.end();
            else if (line.startsWith("result "))
                kept = line;
        }
    };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [&] { takeLines(false); });
    QEventLoop loop;
    bool startFailed = false;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A program that fails to start sends no finished signal, so this must end the loop itself. A
    // crash does send finished and needs nothing here.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            startFailed = true;
            loop.quit();
        }
    });
    process.start(QIODevice::ReadWrite);
    if (process.waitForStarted(-1)) {
        process.write(Texts::tableData());
        // Closing the channel gives the program the end of its input once the table is written.
        process.closeWriteChannel();
        // If the program has already ended, its finished signal came before the loop ran, and exec
        // would wait for ever.
        if (process.state() != QProcess::NotRunning)
            loop.exec();
    } else {
        startFailed = true;
    }
    // Fetches what is still unread after the end, the result line perhaps among it, so it must
    // come before kept is used.
    takeLines(true);
    busy.end();
    const QString program = QDir::toNativeSeparators(programPath()) + QStringLiteral(": ");
    if (startFailed || process.exitStatus() == QProcess::CrashExit) {
        failed(program + process.errorString());
        return std::nullopt;
    }
    if (process.exitCode() != 0) {
        failed(program + QStringLiteral("exit code %1").arg(process.exitCode()));
        return std::nullopt;
    }
    const std::optional<Choice> choice = choiceFromOutput(kept);
    if (!choice) {
        failed(program + QStringLiteral("no result"));
        return std::nullopt;
    }
    // Kept even when the choice copies nothing, so the next opening starts at the continent last
    // shown.
    currentContinent() = choice->continent;
    return choice;
}

} // namespace StationWindow
