/*
 * Shows one picture from the bmp folder in a modal window of fixed size with an OK button. The
 * file name travels through the global NombreImagenUSB, which the constructor reads, so
 * showFrmUsbInfo sets it before it builds the dialog.
 */
#include "datalogger/workspace/frm_usb_info_dialog.h"

#include "common/program_paths.h"
#include "common/texts.h"
#include "common/window_helpers_widget.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

QString NombreImagenUSB;

Frm_USB_Info::Frm_USB_Info(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_USB_Info"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    setWindowTitle(Cargar_Texto(10200));
    Image_Armario = new QLabel(this);
    Image_Armario->setObjectName(QStringLiteral("Image_Armario"));
    OKButton = new QPushButton(Cargar_Texto(1005), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    // The picture at its own size; a missing one leaves an empty area of the designed size.
    const QPixmap picture(ProgramPaths::resolve(QStringLiteral("\\bmp\\") + NombreImagenUSB));
    // The fallback area is 792 - 7 = 785 by 358 - 70 = 288 pixels.
    const QSize size = picture.isNull() ? QSize(11880 / 15 - 7, 5370 / 15 - 70) : picture.size();
    Image_Armario->setPixmap(picture);
    Image_Armario->setGeometry(0, 0, size.width(), size.height());
    // Integer divisions give a gap of 6 and a button of 81 by 25. A picture 400 wide makes the
    // window 406 wide and puts the button at (406 - 81) / 2 = 162.
    const int buttonTop = size.height() + 100 / 15;
    const int buttonWidth = 1215 / 15, buttonHeight = 375 / 15;
    const int width = size.width() + 100 / 15;
    OKButton->setGeometry((width - buttonWidth) / 2, buttonTop, buttonWidth, buttonHeight);
    // 600 / 15 - 30 leaves 10 pixels under the button.
    setFixedSize(width, buttonTop + buttonHeight + 600 / 15 - 30);
    Centrar_Formulario(this);
}

void showFrmUsbInfo(const QString &picture, QWidget *parent)
{
    NombreImagenUSB = picture;
    Frm_USB_Info dialog(parent);
    dialog.exec();
}
