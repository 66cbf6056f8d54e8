// Entry point of the launcher.
#include "common/texts.h"
#include "launcher/launcher_window.h"

#include <QApplication>
#include <QIcon>

#include "common/program_paths.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vetrisol"));
    QApplication::setOrganizationName(QStringLiteral("Vetrisol"));
    QApplication::setWindowIcon(QIcon(ProgramPaths::resolve(QStringLiteral("\\bmp\\launcher_image.png"))));
    Texts::loadTable(QStringLiteral(":/texts/launcher.tsv"));

    // What is left of argv once Qt has taken its own options.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return Frm_Inicio_NewDesign::run(arguments);
}
