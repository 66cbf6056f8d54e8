#pragma once
// The program's own input box: a message, one text field, Accept and Cancel.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class Frm_Inputbox2 : public QDialog
{
    Q_OBJECT
public:
    // Shows the box modally; returns the text typed when Accept is pressed, "" for Cancel.
    static QString InputBox2(const QString &message, const QString &title, const QString &defaultAnswer,
                             QWidget *parent = nullptr);

    // The box as InputBox2 builds it from Message_Aux, Title_Aux and Default_Aux.
    explicit Frm_Inputbox2(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Pb_Aceptar = nullptr;
    QPushButton *Pb_Cancelar = nullptr;

    // Kept while the box is closed.
    static QString Message_Aux;
    static QString Title_Aux;
    static QString Default_Aux;
    static QString Text1_Aux;

    void reject() override; // Escape acts as Cancel

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Pb_Aceptar_Click();
    void Pb_Cancelar_Click();
};
