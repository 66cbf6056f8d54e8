#pragma once
// Frm_DipositivoControl: the control-device chooser as a modal dialog.
#include <QDialog>

class ControlChooserWidget;
class QPushButton;

class Frm_DipositivoControl : public QDialog
{
    Q_OBJECT
public:
    // fansTicked: the function list opens on its second entry.
    explicit Frm_DipositivoControl(bool fansTicked, QWidget *parent = nullptr);

    ControlChooserWidget *chooser = nullptr;
    QPushButton *Pb_Aceptar = nullptr;
    QPushButton *Pb_Cancelar = nullptr;

    // OK keeps the last choice; Cancel puts back both device texts as they were at opening.
    void reject() override;

private:
    QString m_device, m_device2;
};

// Opens the dialog modally over `owner`.
void showControlDeviceDialog(bool fansTicked, QWidget *owner);
