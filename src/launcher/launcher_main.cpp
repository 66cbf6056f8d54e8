// Entry point of the launcher.
#include "launcher/launcher_window.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vetrisol"));
    QApplication::setOrganizationName(QStringLiteral("Vetrisol"));
    Frm_Inicio_NewDesign window;
    window.show();
    return app.exec();
}
