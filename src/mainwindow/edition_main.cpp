// Entry point of a language edition; VETRISOL_EDITION names its text table.
#include "common/deferred_icon_style_widget.h"
#include "common/font_warm_up.h"
#include "common/program_fonts.h"
#include "common/window_helpers_widget.h"
#include "common/qt_prompts_dialog.h"
#include "common/qt_translation.h"
#include "common/quit_on_first_show.h"
#include "common/texts.h"
#include "mainwindow/command_line.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QEvent>

int main(int argc, char **argv)
{
    FontWarmUp fonts;
    // No Qt object is made on another thread before this one: the first one made names the
    // thread Qt takes for the main thread.
    QApplication app(argc, argv);
    // On this thread: a millisecond, and no thread reading the default locale while it is set.
    Texts::loadEdition(QStringLiteral(VETRISOL_EDITION));
    QApplication::setApplicationName(QStringLiteral("Vetrisol"));
    QApplication::setOrganizationName(QStringLiteral("Vetrisol"));
    DeferredIconStyle::install();
    installWindowPlacement();
    // Without Qt's translation its own buttons and dialogs stay English.
    QtTranslation::install(QtTranslation::editionLanguage(QStringLiteral(VETRISOL_EDITION)));
    QtTranslation::setEditionLocale(QtTranslation::editionLanguage(QStringLiteral(VETRISOL_EDITION)));
    QtPrompts prompts;
    Prompts::setInstance(&prompts);

    fonts.wait();
    // After the warm-up: the bundled faces join the font configuration it has read.
    ProgramFonts::install();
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
