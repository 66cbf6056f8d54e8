#pragma once
#include <QWidget>

// The launcher's window.
class Frm_Inicio_NewDesign : public QWidget
{
    Q_OBJECT
public:
    explicit Frm_Inicio_NewDesign(QWidget *parent = nullptr);
};
