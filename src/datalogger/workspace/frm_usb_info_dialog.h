#pragma once
// Frm_USB_Info: a set-up picture or the reference table at full size, with its OK button.
#include <QDialog>

class QLabel;
class QPushButton;

// The file name, in the bmp folder, of the picture the guidance dialog shows next.
extern QString NombreImagenUSB;

class Frm_USB_Info : public QDialog
{
    Q_OBJECT
public:
    explicit Frm_USB_Info(QWidget *parent = nullptr);
    QLabel *Image_Armario = nullptr;
    QPushButton *OKButton = nullptr;
};

// Sets NombreImagenUSB and shows the guidance dialog modally.
void showFrmUsbInfo(const QString &picture, QWidget *parent = nullptr);
