#include "launcher/launcher_window.h"

Frm_Inicio_NewDesign::Frm_Inicio_NewDesign(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Frm_Inicio_NewDesign"));
    setWindowTitle(QStringLiteral("VETrisol 7.1"));
    resize(800, 560);
}
