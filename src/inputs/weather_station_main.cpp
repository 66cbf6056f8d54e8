// vetrisol_weathermap: the weather-station window in a program of its own, started by an
// edition with the request as arguments and its text table on standard input. Writes "shown"
// when the window first shows and, on closing, the result line.
#include "common/ini_file.h"
#include "common/program_fonts.h"
#include "common/program_paths.h"
#include "common/qt_prompts_dialog.h"
#include "common/quit_on_first_show.h"
#include "common/settings.h"
#include "common/window_helpers_widget.h"
#include "common/texts.h"
#include "inputs/station_window_exchange.h"
#include "inputs/weather_station_dialog.h"

#include <QApplication>
#include <QFile>
#include <QWindow>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Writes "shown" once, when the watched window is first shown.
class ShownLine : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            std::fputs(StationWindow::shownLine, stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    // As root the browser engine's sandbox ends the process when the window opens; the map
    // page is local and locked down, so it runs without one then.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vetrisol"));
    QApplication::setOrganizationName(QStringLiteral("Vetrisol"));
    ProgramFonts::install();
    installWindowPlacement();

    const std::optional<StationWindow::Request> request = StationWindow::fromArguments(app.arguments().mid(1));
    if (!request) {
        std::fputs("vetrisol_weathermap: started by the Vetrisol editions only\n", stderr);
        return 2;
    }
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 2;
    Texts::loadTableData(input.readAll());
    IniFile::setAnsiCodePage(request->codePage);
    Idioma = request->language;
    ProgramPaths::setProgramFolder(request->programFolder);
    Settings::setStorageFile(request->settingsFile);
    QtPrompts prompts;
    Prompts::setInstance(&prompts);

    Frm_Internet::continenteActual = request->continent;
    int code = 0;
    {
        // Above the edition's window, as its own window would be.
        std::unique_ptr<QWindow> owner;
        if (request->transientFor != 0 && QGuiApplication::platformName() == QLatin1String("xcb"))
            owner.reset(QWindow::fromWinId(WId(request->transientFor)));
        Frm_Internet window(request->fahrenheit, request->continentCaption);
        if (owner) {
            window.winId();
            window.windowHandle()->setTransientParent(owner.get());
        }
        ShownLine shown;
        window.installEventFilter(&shown);
        QuitOnFirstShow quitOnShow;
        if (qEnvironmentVariable("VETRISOL_QUIT_ON_SHOW") == QLatin1String("1"))
            window.installEventFilter(&quitOnShow);
        window.exec();
        const QByteArray line = StationWindow::resultLine(window.choice());
        code = std::fwrite(line.constData(), 1, size_t(line.size()), stdout) == size_t(line.size())
                   && std::fflush(stdout) == 0
                   ? 0
                   : 1;
    }
    Prompts::setInstance(nullptr);
    return code;
}
