#include "mainwindow/main_window.h"

Frm_Principal_NewDesign::Frm_Principal_NewDesign(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Frm_Principal_NewDesign"));
    setWindowTitle(QStringLiteral("VETrisol 7.1"));
    resize(1024, 768);
}
