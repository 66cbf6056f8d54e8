#pragma once
// The assistant that proposes the fan selection's safety margin. It is shown without
// blocking while the main window is disabled; however it closes, the main window is
// enabled again.
#include <QDialog>
#include <QPointer>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class Frm_CoeficienteSeguridad : public QDialog
{
    Q_OBJECT
public:
    // Disables the main window and shows the assistant for the list (not modal).
    static Frm_CoeficienteSeguridad *open(QComboBox *list, QWidget *mainWindow);

    Frm_CoeficienteSeguridad(QComboBox *list, QWidget *mainWindow);
    ~Frm_CoeficienteSeguridad() override;

    // The margin of the options (10 .. 50), also shown in the caption.
    int Calcular_Coeficiente();

    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1[3] = {};
    QGroupBox *Frame2 = nullptr;
    QRadioButton *Option2[3] = {};
    QPushButton *pb_aceptar = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void pb_aceptar_Click();
    void enableMainWindow();

    QPointer<QComboBox> m_list;
    QPointer<QWidget> m_mainWindow;
};
