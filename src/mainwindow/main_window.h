#pragma once
#include <QMainWindow>

// The main window of an edition.
class Frm_Principal_NewDesign : public QMainWindow
{
    Q_OBJECT
public:
    explicit Frm_Principal_NewDesign(QWidget *parent = nullptr);
};
