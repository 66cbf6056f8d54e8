// Entry point of a language edition; VETRISOL_EDITION names its text table.
#include "common/qt_prompts_dialog.h"
#include "common/quit_on_first_show.h"
#include "common/texts.h"
#include "mainwindow/command_line.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QEvent>
#include <unistd.h>

int main(int argc, char **argv)
{
    // As root the browser engine's sandbox ends the process when the map window opens; the
    // map page is local and locked down, so it runs without one then.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vetrisol"));
    QApplication::setOrganizationName(QStringLiteral("Vetrisol"));
    Texts::loadEdition(QStringLiteral(VETRISOL_EDITION));
    QtPrompts prompts;
    Prompts::setInstance(&prompts);

    Frm_Principal_NewDesign window;
    QuitOnFirstShow quitOnShow;
    if (qEnvironmentVariable("VETRISOL_QUIT_ON_SHOW") == QLatin1String("1"))
        window.installEventFilter(&quitOnShow);
    window.Form_Load(commandLineText(app.arguments().mid(1)));
    if (!window.isVisible())
        window.show();
    const int code = app.exec();
    Prompts::setInstance(nullptr);
    return code;
}
