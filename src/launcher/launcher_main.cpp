// Entry point of the launcher.
#include "common/deferred_icon_style_widget.h"
#include "common/font_warm_up.h"
#include "common/program_fonts.h"
#include "common/window_helpers_widget.h"
#include "common/program_paths.h"
#include "common/qt_prompts_dialog.h"
#include "common/texts.h"
#include "launcher/launcher_window.h"

#include <QApplication>
#include <QIcon>

// Prepares the application-wide services, runs the launcher window and returns its exit code. The
// prompts object and the text table must be in place before run, which may show a message before
// any window exists.
int main(int argc, char **argv)
{
    FontWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vetrisol"));
    QApplication::setOrganizationName(QStringLiteral("Vetrisol"));
    DeferredIconStyle::install();
    ProgramFonts::install();
    installWindowPlacement();
    QApplication::setWindowIcon(QIcon(launcherPicture(QStringLiteral("\\bmp\\launcher_image.png"))));
    QtPrompts prompts;
    Prompts::setInstance(&prompts);
    Texts::loadTable(QStringLiteral(":/texts/launcher.tsv"));

    // What is left of argv once Qt has taken its own options.
    QStringList arguments;
    // Starts at 1 because argv[0] is the program itself, not something to open.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    fonts.wait();
    const int code = Frm_Inicio_NewDesign::run(arguments);
    // prompts is destroyed when main returns, so the shared pointer to it is cleared first.
    Prompts::setInstance(nullptr);
    return code;
}
