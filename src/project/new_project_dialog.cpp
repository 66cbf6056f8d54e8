/*
 * Shows the project type pictures in a modal window and stores the type of the one picked in
 * Tipo_Proyecto. An event filter on the picture labels turns mouse, focus and key events into
 * calls of pointerOver and Image2_Click. pointerOver asks for the wanted set of paths and
 * showPicture loads those that differ from what a label already shows. Escape and close requests
 * are refused until m_chosen is set, which happens in Image2_Click.
 */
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
// Places are given in twips, 1440 to the inch, and 15 make a pixel at 96 dots per inch. For
// example 2670, 120, 3570, 675 becomes 178, 8, 238, 45; a remainder is dropped.
QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The pictures as they stand on screen, row by row (-1: no picture there).
constexpr int pictureGrid[3][2] = {{0, -1}, {2, 1}, {4, 3}};
// The order of Tab: along the rows.
constexpr int tabOrder[5] = {0, 2, 1, 4, 3};

// The picture an arrow key moves to from picture k (k itself at an edge).
int pictureAfterArrow(int k, int key)
{
    // Finds the cell of k, moves one step within the 3 by 2 grid and reads the picture there. Down
    // from picture 0 goes to row 1, column 0, which is picture 2.
    int row = 0, column = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            if (pictureGrid[r][c] == k) {
                row = r;
                column = c;
            }
    switch (key) {
    case Qt::Key_Up: row = qMax(0, row - 1); break;
    case Qt::Key_Down: row = qMin(2, row + 1); break;
    case Qt::Key_Left: column = qMax(0, column - 1); break;
    case Qt::Key_Right: column = qMin(1, column + 1); break;
    default: return k;
    }
    // Only the cell right of picture 0 is empty. Up from picture 1 reaches it and is moved to
    // column 0, so picture 0 results; Right from picture 0 ends on picture 0 again.
    if (pictureGrid[row][column] < 0)
        column = 0;
    return pictureGrid[row][column];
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
    // Without tracking, move events arrive only while a button is held, and pointerOver(-1) would
    // not run when the pointer just passes over the window.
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
        // The text keeps clear of the pictures beside it.
        label->setContentsMargins(0, 0, 8, 0);
        // The label lets its move events pass on to the window, but gets them without a pressed
        // button only if it tracks the mouse too.
        label->setMouseTracking(true);
        return label;
    };
    Texto_Boton1 = rowLabel(QStringLiteral("Texto_Boton1(0)"), twips(60, 210, 2595, 555));
    Texto_Boton3[0] = rowLabel(QStringLiteral("Texto_Boton3(0)"), twips(60, 1170, 2505, 615));
    Texto_Boton3[1] = rowLabel(QStringLiteral("Texto_Boton3(1)"), twips(30, 2130, 2505, 585));

    // These places must agree with pictureGrid, or the arrow keys would jump the wrong way:
    // pictures 1 and 3 stand in the right column, 2 and 4 in the left.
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
        // By keyboard too: the picture with the focus is lit and framed.
        picture->setFocusPolicy(Qt::StrongFocus);
        picture->setStyleSheet(QStringLiteral("QLabel:focus { border: 2px dotted rgb(0, 120, 215); }"));
        picture->installEventFilter(this);
        picture->hide();
        Image2[k] = picture;
    }
    // Links each picture to its successor in four pairs: 0 to 2, 2 to 1, 1 to 4, 4 to 3.
    for (int i = 0; i + 1 < ChooserPictures; ++i)
        setTabOrder(Image2[tabOrder[i]], Image2[tabOrder[i + 1]]);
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
    // A picture that fails to load is reported and the loop goes on. Its label is shown all the
    // same and can still be clicked, so that project type stays reachable.
    for (int k = 0; k < ChooserPictures; ++k) {
        try {
            showPicture(k, chooserPicture(k, false, Idioma));
        } catch (const std::exception &failure) {
            Prompts::instance().message(QString::fromUtf8(failure.what()), QString());
        }
        Image2[k]->show();
    }
    // Once the window is active, picture 0 receives FocusIn and the event filter asks for its lit
    // state.
    Image2[0]->setFocus();
}

void Frm_Nuevo::showPicture(int k, const QString &windowsPath)
{
    // The "tag" property holds the path last loaded into the label, which spares reading the file
    // again on every mouse move. It is written only after a successful load, so a failed path is
    // tried again next time and the old picture stays.
    QLabel *picture = Image2[k];
    if (picture->property("tag").toString() == windowsPath)
        return;
    const QString path = ProgramPaths::resolve(windowsPath);
    const QPixmap pixmap(path);
    // Counts each attempt to read a file, before it is known whether a picture came of it.
    ++m_loads;
    if (pixmap.isNull())
        throw std::runtime_error(("File not found: " + path).toStdString());
    picture->setPixmap(pixmap);
    picture->setProperty("tag", windowsPath);
}

void Frm_Nuevo::pointerOver(int k)
{
    // With -1 no index matches and all the paths are the unlit ones. Going from picture 2 to
    // picture 1 changes just those two; showPicture returns early for the rest.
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
    // The globals are set before the window closes, so the caller can read them as soon as it
    // returns. m_chosen must also come before accept(), since closeEvent turns down any close
    // event while it is false.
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
        else if (event->type() == QEvent::FocusIn)
            pointerOver(k);
        else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                Image2_Click(k);
                // Consumed here, so the key does not also reach the dialog's own handling of
                // Return.
                return true;
            }
            const int next = pictureAfterArrow(k, key);
            // At an edge next equals k, yet the arrow key is still consumed. Other keys, such as
            // Tab and Escape, fall through to the normal handling.
            if (next != k || key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
                Image2[next]->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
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
    // Turns away a close request from the system, such as Alt+F4, until a picture was picked.
    if (m_chosen)
        event->accept();
    else
        event->ignore();
}
