#pragma once
// The about box: name and version, two notices, the maker's logo, Accept and a button that
// starts the desktop's system-information program.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class frm_acercade : public QDialog
{
    Q_OBJECT
public:
    // Loading fails (Failure) when the logo picture is missing.
    explicit frm_acercade(QWidget *parent = nullptr);

    // Starts the system-information program, or shows message 4002 when there is none.
    void StartSysInfo();

    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label1 = nullptr;
    QFrame *Line1 = nullptr;
    QLabel *Pix1 = nullptr;
    QPushButton *SSCommand1 = nullptr;
    QPushButton *SSCommand2 = nullptr;

protected:
    void done(int result) override;
};
