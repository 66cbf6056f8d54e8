#include "project/new_project_dialog.h"

#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "common/window_helpers_widget.h"
#include "datalogger/workspace/proyecto_usb.h"
#include "project/new_project_choice.h"
#include "project/project_state.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {
QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}
} // namespace

Frm_Nuevo::Frm_Nuevo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Frm_Nuevo"));
    setModal(true);
    setFixedSize(9975 / 15, 3720 / 15);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setMouseTracking(true);

    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    const auto rowLabel = [&](const QString &name, const QRect &place) {
        auto *label = new QLabel(this);
        label->setObjectName(name);
        label->setGeometry(place);
        label->setFont(bold);
        label->setStyleSheet(QStringLiteral("color: rgb(98, 100, 105); background: transparent;"));
        label->setWordWrap(true);
        label->setMouseTracking(true);
        return label;
    };
    Texto_Boton1 = rowLabel(QStringLiteral("Texto_Boton1(0)"), twips(60, 210, 2595, 555));
    Texto_Boton3[0] = rowLabel(QStringLiteral("Texto_Boton3(0)"), twips(60, 1170, 2505, 615));
    Texto_Boton3[1] = rowLabel(QStringLiteral("Texto_Boton3(1)"), twips(30, 2130, 2505, 585));

    const QRect places[5] = {twips(2670, 120, 3570, 675), twips(6300, 1080, 3570, 675),
                             twips(2640, 1080, 3570, 675), twips(6300, 2040, 3570, 675),
                             twips(2640, 2070, 3570, 675)};
    for (int k = 0; k < ChooserPictures; ++k) {
        auto *picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("Image2(%1)").arg(k));
        picture->setGeometry(places[k]);
        picture->setScaledContents(true);
        picture->setMouseTracking(true);
        picture->setCursor(Qt::PointingHandCursor);
        picture->installEventFilter(this);
        picture->hide();
        Image2[k] = picture;
    }
    OKButton = new QPushButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(twips(4770, 3030, 1215, 375));
    OKButton->setAutoDefault(false);
    OKButton->hide();

    // Loading.
    Centrar_Formulario(this);
    OKButton->setText(Cargar_Texto(1005));
    Texto_Boton1->setText(Cargar_Texto(10002));
    Texto_Boton3[0]->setText(Cargar_Texto(10003));
    Texto_Boton3[1]->setText(Cargar_Texto(10004));
    setWindowTitle(Cargar_Texto(10005));
    for (int k = 0; k < ChooserPictures; ++k) {
        try {
            showPicture(k, chooserPicture(k, false, Idioma));
        } catch (const std::exception &failure) {
            Prompts::instance().message(QString::fromUtf8(failure.what()), QString());
        }
        Image2[k]->show();
    }
}

void Frm_Nuevo::showPicture(int k, const QString &windowsPath)
{
    QLabel *picture = Image2[k];
    if (picture->property("tag").toString() == windowsPath)
        return;
    const QString path = ProgramPaths::resolve(windowsPath);
    const QPixmap pixmap(path);
    ++m_loads;
    if (pixmap.isNull())
        throw std::runtime_error(("File not found: " + path).toStdString());
    picture->setPixmap(pixmap);
    picture->setProperty("tag", windowsPath);
}

void Frm_Nuevo::pointerOver(int k)
{
    const QStringList wanted = chooserPicturesWanted(k, Idioma);
    for (int i = 0; i < ChooserPictures; ++i) {
        try {
            showPicture(i, wanted.at(i));
        } catch (...) {
            // A picture that cannot be loaded stays as it was.
        }
    }
}

void Frm_Nuevo::Image2_Click(int k)
{
    USB_ModoDialogo = 0;
    Tipo_Proyecto = chooserProjectType(k);
    m_chosen = true;
    accept();
}

bool Frm_Nuevo::eventFilter(QObject *watched, QEvent *event)
{
    for (int k = 0; k < ChooserPictures; ++k) {
        if (watched != Image2[k])
            continue;
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            pointerOver(k);
        else if (event->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            Image2_Click(k);
    }
    return QDialog::eventFilter(watched, event);
}

void Frm_Nuevo::mouseMoveEvent(QMouseEvent *event)
{
    pointerOver(-1);
    QDialog::mouseMoveEvent(event);
}

void Frm_Nuevo::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close the window: only a picture does.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void Frm_Nuevo::closeEvent(QCloseEvent *event)
{
    if (m_chosen)
        event->accept();
    else
        event->ignore();
}
