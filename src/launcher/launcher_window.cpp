/*
 * Builds and drives the launcher window, where the user picks a language, starts a program or
 * opens a document. Clicks on titles, panels and pictures lead to MyFrame1_Click, which asks
 * panelPlan for a decision and passes a start to startProgram; document entries and the info
 * button lead to openDocument. Idioma is the language index they share: run reads it before the
 * window exists, it selects texts, pictures and programs, and closing writes it back. Hovering is
 * tracked by the picture tags, the colours of the entries and one application-wide override
 * cursor.
 */
#include "launcher/launcher_window.h"

#include "common/desktop_open.h"
#include "common/window_helpers_widget.h"

#include "common/error_box.h"
#include "common/picture_format.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/qt_translation.h"
#include "common/texts.h"
#include "launcher/instance_lock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

using namespace Launcher;

// A QPixmap needs a running QGuiApplication, so this cannot be called before main has built one. A
// null image becomes a null pixmap, which loadPixmap tests for.
QPixmap launcherPicture(const QString &windowsPath)
{
    // Told by its first bytes: naming the format spares asking every image plugin.
    return QPixmap::fromImage(readPictureByContent(ProgramPaths::resolve(windowsPath)));
}

namespace {
// Layout constants are twips; 15 twips make one pixel.
constexpr int tw(int twips) { return twips / 15; }
QRect twipsRect(int left, int top, int width, int height)
{
    // Each value is converted on its own: (360, 90, 9225, 375) becomes (24, 6, 615, 25) pixels.
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

const QColor kGrey(98, 100, 105);
const QColor kGreen(0, 149, 48);
const QColor kBorder(159, 160, 164);
const QColor kLightBlue(66, 180, 230);
const QColor kCloseGreen(150, 200, 78);

// The document list needs room for all eight entries, so the fourth panel and the
// window are taller than the panel's 1500 twips would allow.
constexpr int kDocumentsPanelHeight = 3105;
constexpr int kWindowWidth = 13950;
// The window comes to 930 by 675 pixels. The documents panel ends at 5940 + 3105 = 9045 twips and
// the logo below it runs from 9135 to 9945, so a taller panel needs a taller window too.
constexpr int kWindowHeight = 10125;

// Tops within the fourth panel, in twips. The steps are 270, but 300 before the fourth and eighth
// entries. The last entry ends at 2670 + 285 = 2955, inside the panel's 3105.
const int kEntryTops[8] = {720, 990, 1260, 1560, 1830, 2100, 2370, 2670};
// Wide enough for the longest translated title.
constexpr int kEntryWidth = 9375;

QFont sizedFont(const QFont &base, double points, bool bold)
{
    QFont font(base);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    // The colour goes into the palette, not a style sheet, because setEntryLook reads it back to
    // tell whether an entry is highlighted.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The pointer is screen-wide: an override cursor, or none for the normal arrow.
void setPointer(const QCursor &cursor)
{
    // Replacing the current override keeps repeated calls from piling up cursors on Qt's override
    // stack.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}

void normalPointer()
{
    // Empties the whole stack, so an override set elsewhere in the application goes as well.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool loadPixmap(QLabel *label, const QString &windowsPath)
{
    const QPixmap pixmap = launcherPicture(windowsPath);
    // On failure the label keeps its earlier picture, which showPicture relies on.
    if (pixmap.isNull())
        return false;
    label->setPixmap(pixmap);
    return true;
}

QString indexedName(const char *name, int index)
{
    // For example, "Image2" and 3 give "Image2(3)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}
} // namespace

// ---- LauncherLabel ----

LauncherLabel::LauncherLabel(QWidget *parent)
    : QLabel(parent)
{
    // Without tracking, Qt reports moves only while a button is held, and hovered() would not fire
    // for a pointer that merely passes over.
    setMouseTracking(true);
}

void LauncherLabel::setKeyboardChoice(bool on)
{
    // StrongFocus accepts focus by Tab and by click, so clicking a keyboard choice also emits
    // focused().
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void LauncherLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0, 120, 215), 2, Qt::DotLine));
        // The inset of one pixel keeps the two-pixel pen inside the label, where it is not cut
        // off.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void LauncherLabel::keyPressEvent(QKeyEvent *event)
{
    // Space, Return and Enter count as a click. The arrows walk the tab order set in
    // buildControls, so Down and Right both mean the next choice, wherever it lies on screen.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit clicked();
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        event->accept();
        focusNextPrevChild(true);
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        event->accept();
        focusNextPrevChild(false);
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LauncherLabel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    // The window treats focused() on pictures and document entries like hovering, so they light up
    // for the keyboard as well. The repaint then draws the focus frame.
    emit focused();
    update();
}

void LauncherLabel::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    // Repaints so that the focus frame disappears.
    update();
}

void LauncherLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    // An ignored press would travel on to the panel behind the label, which would then count a
    // click of its own.
    event->accept();
}

void LauncherLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt delivers the release to the widget that took the press even when the pointer has left it,
    // so the position is tested: dragging off the label cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the signal goes out, because a receiver may show a message or close the
    // window.
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void LauncherLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Accepting the move keeps it from reaching the window, whose Form_MouseMove would turn the
    // entries grey again.
    event->accept();
    emit hovered();
}

// ---- LauncherPanel ----

LauncherPanel::LauncherPanel(QWidget *parent)
    : QFrame(parent)
{
    setMouseTracking(true);
}

void LauncherPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel border on pixel centres, where antialiasing leaves
    // it sharp.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, 12, 12);
    painter.fillPath(shape, Qt::white);
    painter.save();
    // The clip makes the green strip follow the rounded bottom corners. It is lifted again before
    // the border is drawn, or the outer half of that line would be cut away.
    painter.setClipPath(shape);
    painter.fillRect(QRectF(body.left(), body.bottom() - 5, body.width(), 6), kGreen);
    painter.restore();
    painter.setPen(QPen(kBorder, 1));
    painter.drawPath(shape);
}

void LauncherPanel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LauncherPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // Same rule as in LauncherLabel: press and release must both be the left button, with the
    // release inside. Labels on the panel accept their own events, so a click on one does not
    // arrive here too.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void LauncherPanel::mouseMoveEvent(QMouseEvent *event)
{
    // Moving over a panel is not moving over the window's background.
    event->accept();
}

// ---- Frm_Inicio_NewDesign ----

LauncherServices Frm_Inicio_NewDesign::defaultServices()
{
    // The working set: programs are started detached, and addresses and files are opened by the
    // desktop's own handler.
    LauncherServices s;
    s.starter = detachedStarter();
    s.opener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return s;
}

LauncherServices &Frm_Inicio_NewDesign::services()
{
    // Built on first use and shared by the whole process. It is returned by reference, so a
    // starter or opener put in its place also serves later windows.
    static LauncherServices s = defaultServices();
    return s;
}

int Frm_Inicio_NewDesign::run(const QStringList &arguments)
{
    // The language comes first, because even the message about a second instance is taken from the
    // table in that language.
    Launcher::Leer_Idioma();
    QtTranslation::install(Idioma);

    // Declared before the window, so it is destroyed after it and lives through the whole event
    // loop.
    LauncherInstanceLock lock;
    if (!lock.tryLock()) {
        Prompts::instance().message(Cargar_Texto_Idioma(kTextSecondInstance), QString::fromLatin1(kTitle));
        normalPointer();
        return 0;
    }

    Frm_Inicio_NewDesign window;
    // When an edition has taken the file, the window is never shown and no event loop starts.
    // After a failed start the user gets the message and then the normal launcher.
    if (window.handOverFileArgument(arguments))
        return 0;
    window.show();
    return QApplication::exec();
}

Frm_Inicio_NewDesign::Frm_Inicio_NewDesign(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Frm_Inicio_NewDesign"));
    // There is no maximise button: the controls sit at fixed coordinates and only the green band
    // follows the window's width.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // Must precede buildControls, where the band takes its width from the window.
    resize(tw(kWindowWidth), tw(kWindowHeight));

    buildControls();

    // Info button: grey, light blue under the mouse.
    Pb_Info->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgb(98,100,105); color: white; border: 0; }"
        "QPushButton:hover { background: rgb(%1,%2,%3); }")
                               .arg(kLightBlue.red()).arg(kLightBlue.green()).arg(kLightBlue.blue()));

    // Needs the widgets from buildControls, as it writes into them without testing that they
    // exist.
    PonerMensajes();

    // SALIR makes Lst_Idioma_Click return at once; ENTRAR lets it act on a change.
    Modo_Lista_Idioma = QStringLiteral("SALIR");
    // A table without the language count is reported, and the list stays disabled.
    bool oneLanguage = true;
    runStep(QStringLiteral("Form_Load"), [&] {
        oneLanguage = Texts::require(kLanguageCountText).trimmed() == QLatin1String("1");
    });
    Lst_Idioma->setEnabled(!oneLanguage);
    Modo_Lista_Idioma = QStringLiteral("ENTRAR");

    // Besides showing the plain pictures, this fills the tags that Image2_MouseMove and
    // Lst_Idioma_Click compare against.
    for (int i = 0; i < kPictureCount; ++i) {
        showPicture(i, pictureFileName(i, false, Idioma));
        Image2[i]->setVisible(true);
    }

    Centrar_Formulario();
}

// Creates the widgets, places them and connects their signals; the translated texts come later
// from PonerMensajes. Qt's parent ownership deletes them with the window. Positions inside a panel
// are relative to that panel, not to the window.
void Frm_Inicio_NewDesign::buildControls()
{
    const QFont base = font();

    titleLine = new QLabel(this);
    titleLine->setObjectName(QStringLiteral("titleLine"));
    titleLine->setGeometry(twipsRect(360, 90, 9225, 375));
    titleLine->setFont(sizedFont(base, 12, true));
    setTextColour(titleLine, kGrey);

    band = new QLabel(this);
    band->setObjectName(QStringLiteral("band"));
    band->setGeometry(0, tw(510), width(), tw(930));
    band->setAutoFillBackground(true);
    QPalette bandPalette = band->palette();
    bandPalette.setColor(QPalette::Window, kGreen);
    band->setPalette(bandPalette);

    Lbl_Idioma = new QLabel(this);
    Lbl_Idioma->setObjectName(QStringLiteral("Lbl_Idioma"));
    Lbl_Idioma->setGeometry(twipsRect(7950, 900, 2055, 255));
    Lbl_Idioma->setFont(sizedFont(base, 9.75, false));
    Lbl_Idioma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lbl_Idioma->setContentsMargins(0, 0, 6, 0);
    setTextColour(Lbl_Idioma, Qt::white);

    Lst_Idioma = new QComboBox(this);
    Lst_Idioma->setObjectName(QStringLiteral("Lst_Idioma"));
    Lst_Idioma->setEditable(false);
    Lst_Idioma->setFont(sizedFont(base, 8.25, false));
    Lst_Idioma->move(tw(10020), tw(870));
    // The height follows the font, so the font has to be set before this line.
    Lst_Idioma->resize(tw(2400), Lst_Idioma->sizeHint().height());
    // currentIndexChanged also fires when code clears or selects the list, which is why
    // PonerMensajes switches Modo_Lista_Idioma around its refill.
    connect(Lst_Idioma, &QComboBox::currentIndexChanged, this, [this] { Lst_Idioma_Click(); });

    Pb_Salir = new QPushButton(this);
    Pb_Salir->setObjectName(QStringLiteral("Pb_Salir"));
    Pb_Salir->setGeometry(twipsRect(13620, 120, 255, 255));
    Pb_Salir->setStyleSheet(QStringLiteral("QPushButton { background: rgb(%1,%2,%3); border: 0; }")
                                .arg(kCloseGreen.red()).arg(kCloseGreen.green()).arg(kCloseGreen.blue()));
    Pb_Salir->setIcon(QIcon(launcherPicture(QStringLiteral("\\bmp\\salir.png"))));
    Pb_Salir->setIconSize(Pb_Salir->size());
    // Closing goes through closeEvent, so the language is saved on this path too.
    connect(Pb_Salir, &QPushButton::clicked, this, &QWidget::close);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(360, 2550, 2205, 2205));
    Image1->setScaledContents(true);
    loadPixmap(Image1, QStringLiteral("\\bmp\\launcher_image.png"));

    Pix1 = new QLabel(this);
    Pix1->setObjectName(QStringLiteral("Pix1"));
    Pix1->setGeometry(twipsRect(9930, 5940 + kDocumentsPanelHeight + 90, 3855, 810));
    Pix1->setScaledContents(true);
    loadPixmap(Pix1, QStringLiteral("\\bmp\\launcher_logo.png"));

    const QRect panelPlaces[4] = {twipsRect(3420, 1500, 10515, 1005), twipsRect(3420, 2580, 10515, 885),
                                  twipsRect(3420, 3540, 10515, 2295),
                                  twipsRect(3420, 5940, 10485, kDocumentsPanelHeight)};
    const char *icons[4] = {"icono_abrir.png", "icono_nuevo.png", "icono_diagnostico.png", "icono_documentos.png"};
    const QFont captionFont = sizedFont(base, 9.75, true);
    for (int p = 0; p < 4; ++p) {
        MyFrame1[p] = new LauncherPanel(this);
        MyFrame1[p]->setObjectName(indexedName("MyFrame1", p));
        MyFrame1[p]->setGeometry(panelPlaces[p]);
        // The index is captured by value, because the loop variable is gone when the click
        // arrives. The other loops here do the same.
        connect(MyFrame1[p], &LauncherPanel::clicked, this, [this, p] { MyFrame1_Click(p); });

        Pb_Icono[p] = new LauncherLabel(MyFrame1[p]);
        Pb_Icono[p]->setObjectName(indexedName("Pb_Icono", p));
        Pb_Icono[p]->setGeometry(twipsRect(210, 240, 360, 405));
        Pb_Icono[p]->setScaledContents(true);
        loadPixmap(Pb_Icono[p], QStringLiteral("\\bmp\\") + QLatin1String(icons[p]));
    }

    // Sets a position but no final size: PonerMensajes fits the titles to their text, and the
    // wrapped captions get their width below.
    auto caption = [&](QWidget *parent, const char *name, int index, int left, int top) {
        auto *label = new LauncherLabel(parent);
        label->setObjectName(indexedName(name, index));
        label->move(tw(left), tw(top));
        label->setFont(captionFont);
        setTextColour(label, kGrey);
        return label;
    };

    Lbl_Titulo[0] = caption(MyFrame1[0], "Lbl_Titulo", 0, 810, 300);
    Lbl_Titulo[2] = caption(MyFrame1[3], "Lbl_Titulo", 2, 810, 330);
    for (int i : {0, 2}) {
        connect(Lbl_Titulo[i], &LauncherLabel::clicked, this, [this, i] { Lbl_Titulo_Click(i); });
        connect(Lbl_Titulo[i], &LauncherLabel::hovered, this, [this, i] { Lbl_Titulo_MouseMove(i); });
    }

    // The second panel's caption and the third panel's heading wrap before the pictures.
    Texto_Boton1[0] = caption(MyFrame1[1], "Texto_Boton1", 0, 750, 270);
    Texto_Boton1[0]->setWordWrap(true);
    // The width runs from the caption's left edge at 750 to 60 twips before the picture at 3150:
    // 2340 twips, or 156 pixels. The height is provisional, as PonerMensajes works it out again
    // from the text.
    Texto_Boton1[0]->resize(tw(3150 - 750 - 60), tw(285));
    Texto_Boton3[0] = caption(MyFrame1[2], "Texto_Boton3", 0, 780, 210);
    Texto_Boton3[0]->setWordWrap(true);
    Texto_Boton3[0]->resize(tw(3180 - 780 - 90), tw(285));
    // The footnote ends under the right-hand pictures, so that long translations fit.
    Texto_Boton1[1] = caption(MyFrame1[2], "Texto_Boton1", 1, 4560, 1980);
    Texto_Boton1[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The right edge is that of the right-hand pictures, 6840 + 3570 = 10410. Less the left edge
    // at 4560, this leaves 5850 twips, or 390 pixels.
    Texto_Boton1[1]->resize(tw(6840 + 3570 - 4560), tw(285));
    for (int i = 0; i < 2; ++i)
        connect(Texto_Boton1[i], &LauncherLabel::hovered, this, [this, i] { Texto_Boton1_MouseMove(i); });

    // Index order is not screen order. Picture 0 belongs to the second panel; in the third, 2 and
    // 1 form the upper row from left to right, and 4 and 3 the lower one.
    const QPoint picturePlaces[kPictureCount] = {QPoint(3150, 120), QPoint(6840, 210), QPoint(3180, 210),
                                                 QPoint(6840, 1200), QPoint(3180, 1200)};
    for (int i = 0; i < kPictureCount; ++i) {
        Image2[i] = new LauncherLabel(MyFrame1[i == 0 ? 1 : 2]);
        Image2[i]->setObjectName(indexedName("Image2", i));
        Image2[i]->setGeometry(twipsRect(picturePlaces[i].x(), picturePlaces[i].y(), 3570, 675));
        Image2[i]->setScaledContents(true);
        Image2[i]->setCursor(Qt::PointingHandCursor);
        connect(Image2[i], &LauncherLabel::clicked, this, [this, i] { Image2_Click(i); });
        connect(Image2[i], &LauncherLabel::hovered, this, [this, i] { Image2_MouseMove(i); });
        connect(Image2[i], &LauncherLabel::focused, this, [this, i] { Image2_MouseMove(i); }); // lit as under the mouse
    }

    Pb_Info = new QPushButton(QStringLiteral("Info"), MyFrame1[2]);
    Pb_Info->setObjectName(QStringLiteral("Pb_Info"));
    Pb_Info->setGeometry(twipsRect(3180, 1980, 1305, 285));
    Pb_Info->setFont(sizedFont(base, 8.25, true));
    connect(Pb_Info, &QPushButton::clicked, this, &Frm_Inicio_NewDesign::Pb_Info_Click);

    const QFont entryFont = sizedFont(base, 9.75, false);
    for (int i = 0; i < 8; ++i) {
        auto *entry = new LauncherLabel(MyFrame1[3]);
        entry->setObjectName(indexedName("Texto_Boton2", i));
        entry->setGeometry(twipsRect(810, kEntryTops[i], kEntryWidth, 285));
        entry->setFont(entryFont);
        setTextColour(entry, kGrey);
        Texto_Boton2[i] = entry;
        connect(entry, &LauncherLabel::clicked, this, [this, i] { Texto_Boton2_Click(i); });
        connect(entry, &LauncherLabel::hovered, this, [this, i] { Texto_Boton2_MouseMove(i); });
        connect(entry, &LauncherLabel::focused, this, [this, i] { Texto_Boton2_MouseMove(i); });
    }

    // The choices by keyboard, in their order on screen.
    QList<QWidget *> order = {Lst_Idioma, Lbl_Titulo[0], Image2[0], Image2[2], Image2[1], Image2[4], Image2[3],
                              Pb_Info, Lbl_Titulo[2]};
    for (LauncherLabel *entry : Texto_Boton2)
        order.append(entry);
    order.append(Pb_Salir);
    // Only labels in this list become reachable by keyboard. The cast skips the combo box and the
    // push buttons, which take focus by themselves.
    for (QWidget *choice : order)
        if (auto *label = qobject_cast<LauncherLabel *>(choice))
            label->setKeyboardChoice(true);
    // Links each choice to the next, so a new control must be added to the list at its place on
    // screen. The arrow keys in LauncherLabel follow this same chain.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Rewrites the window's texts for the current Idioma. It runs at construction and again after each
// language change, so it must be repeatable. Pictures are left to the callers.
void Frm_Inicio_NewDesign::PonerMensajes()
{
    // Refilling and selecting the list must not count as the user's choice.
    Modo_Lista_Idioma = QStringLiteral("SALIR");
    QtTranslation::install(Idioma);
    Lst_Idioma->clear();
    Lbl_Idioma->setText(Cargar_Texto_Idioma(kTextLanguageLabel));
    for (int number : languageListTexts())
        Lst_Idioma->addItem(Cargar_Texto_Idioma(number));
    // Works only once the entries exist. List positions differ from language indexes: Idioma 0
    // selects position 2. An index outside the list gives -1, which leaves nothing selected.
    Lst_Idioma->setCurrentIndex(listPositionOfLanguage(Idioma));
    Modo_Lista_Idioma = QStringLiteral("ENTRAR");

    const QString title = Cargar_Texto_Idioma(kTextTitle);
    setWindowTitle(title);
    titleLine->setText(title);

    Lbl_Titulo[0]->setText(Cargar_Texto_Idioma(kTextOpenProjectTitle));
    Lbl_Titulo[2]->setText(Cargar_Texto_Idioma(kTextDocumentsTitle));

    for (int i = 0; i < 8; ++i) {
        Texto_Boton2[i]->setText(Cargar_Texto_Idioma(kTextFirstDocument + i));
        // Hides just the eighth entry, the web document, and just for language index 5. Setting
        // visibility on each pass brings it back when another language is chosen.
        Texto_Boton2[i]->setVisible(i != 7 || Idioma != 5);
    }

    Texto_Boton1[0]->setText(Cargar_Texto_Idioma(kTextNewProjectCaption));
    // The footnote mark stays with the last word, and each word, the mark with it, fits the
    // caption's width (a long German word takes a smaller font).
    Texto_Boton3[0]->setText(Cargar_Texto_Idioma(kTextDiagnosticsHeading) + QStringLiteral("\u00A0*"));
    {
        // Starts from the title's font, which is not shrunk, instead of the heading's own.
        // Otherwise a size reduced for one language would remain for the next.
        QFont font = Lbl_Titulo[0]->font();
        QString widest;
        // Splits at ordinary blanks only, so the no-break space keeps the last word and its
        // asterisk together as one piece to measure.
        for (const QString &word : Texto_Boton3[0]->text().split(u' ', Qt::SkipEmptyParts))
            if (QFontMetrics(font).horizontalAdvance(word) > QFontMetrics(font).horizontalAdvance(widest))
                widest = word;
        // Shrinks in half-point steps until the widest word fits with two pixels to spare. From
        // 9.75 the last step is 7.25 to 6.75, where the loop ends even if the word is still too
        // wide.
        while (font.pointSizeF() > 7 && QFontMetrics(font).horizontalAdvance(widest) + 2 > Texto_Boton3[0]->width())
            font.setPointSizeF(font.pointSizeF() - 0.5);
        Texto_Boton3[0]->setFont(font);
    }
    Texto_Boton1[1]->setText(QStringLiteral("* ") + Cargar_Texto_Idioma(kTextFootnote));

    for (int i = 0; i < kPictureCount; ++i)
        Image2[i]->setToolTip(Cargar_Texto_Idioma(kTextFirstPictureTip + i));

    // Sizes are taken last, because they depend on the texts and fonts set above.
    for (LauncherLabel *label : {Lbl_Titulo[0], Lbl_Titulo[2]})
        label->adjustSize();
    // Keeps the fixed width and lets the height grow with the number of wrapped lines.
    for (LauncherLabel *label : {Texto_Boton1[0], Texto_Boton3[0]})
        label->resize(label->width(), label->heightForWidth(label->width()));
}

void Frm_Inicio_NewDesign::Centrar_Formulario()
{
    ::Centrar_Formulario(this);
}

// True means an edition is running with the file and the launcher should end. False covers both no
// usable file argument and a failed start, which has then already been reported.
bool Frm_Inicio_NewDesign::handOverFileArgument(const QStringList &arguments)
{
    const std::optional<QString> file = fileArgument(arguments);
    if (!file)
        return false;
    const ProgramStart start = fileHandOver(*file, Idioma, ProgramPaths::programFolder());
    // Starts as true, so a start that never gets as far as writing eco.ini is not taken for a lost
    // choice.
    bool choiceKept = true;
    const StartResult result = startProgram(start, services().starter, &choiceKept);
    if (result == StartResult::Started) {
        tellChoiceNotKept(choiceKept);
        normalPointer();
        return true;
    }
    reportStartFailure(result, start.program);
    return false;
}

void Frm_Inicio_NewDesign::tellChoiceNotKept(bool kept)
{
    // Told at most once per window, however many starts fail to store the language.
    if (kept || m_choiceLossTold)
        return;
    m_choiceLossTold = true;
    normalPointer();
    Prompts::instance().message(choiceNotKeptText(), Cargar_Texto_Idioma(kTextTitle), Prompts::Icon::Exclamation);
}

void Frm_Inicio_NewDesign::reportStartFailure(StartResult result, const QString &program)
{
    // Callers may have set the wait pointer, which would otherwise stay over the message.
    normalPointer();
    Prompts::instance().message(startFailureMessage(result, program), Cargar_Texto_Idioma(kTextTitle),
                                Prompts::Icon::Exclamation);
}

void Frm_Inicio_NewDesign::showPicture(int index, const QString &fileName)
{
    // A picture that cannot be loaded keeps what it showed; the tag follows the name all the same.
    loadPixmap(Image2[index], QStringLiteral("\\bmp\\") + fileName);
    // Hovering compares tags, not pixmaps, so a file that failed to load is not read again on
    // every mouse move.
    m_pictureTags[index] = fileName;
    Image2[index]->setProperty("tag", fileName);
}

void Frm_Inicio_NewDesign::MyFrame1_Click(int index)
{
    setPointer(Qt::WaitCursor);
    // The decision is made apart from its execution: panelPlan only says what should happen, and
    // this method carries it out.
    const PanelPlan plan = panelPlan(index, Idioma, Tipo_Proyecto_Elegido, ProgramPaths::programFolder());
    switch (plan.action) {
    case PanelAction::Nothing:
        return;
    case PanelAction::Close:
        normalPointer();
        close();
        return;
    case PanelAction::Start:
        break;
    }

    bool choiceKept = true;
    const StartResult result = startProgram(plan.start, services().starter, &choiceKept);
    // An edition replaces the launcher, but the window closes only once the program has started. A
    // missing or failing program is reported and the window stays, so the user can choose again.
    if (plan.start.isEdition) {
        if (result == StartResult::Started) {
            // Comes before close, while the window is still there to show the message over.
            tellChoiceNotKept(choiceKept);
            normalPointer();
            close();
        } else {
            reportStartFailure(result, plan.start.program);
        }
        return;
    }
    // The selector: the launcher stays open; an absent selector is not an error.
    if (result == StartResult::StartFailed)
        reportStartFailure(result, plan.start.program);
}

void Frm_Inicio_NewDesign::Image2_Click(int index)
{
    // Must be set before the call, because MyFrame1_Click reads the member. Picture 2 gives kind 3
    // and so the argument "NUEVO3"; a click on the panel itself leaves 0.
    Tipo_Proyecto_Elegido = projectKindOfPicture(index);
    MyFrame1_Click(int(Panel::NewProject));
    // When the launcher stays open the kind is not kept for the next click on the panel.
    Tipo_Proyecto_Elegido = 0;
}

void Frm_Inicio_NewDesign::Image2_MouseMove(int index)
{
    // Lights the picture at index and returns the others to plain. Only pictures whose file name
    // changes are reloaded: going from picture 0 to 2 loads those two, and moving within one
    // picture loads none.
    for (int i = 0; i < kPictureCount; ++i) {
        const QString name = pictureFileName(i, i == index, Idioma);
        if (m_pictureTags[i] != name)
            showPicture(i, name);
    }
}

void Frm_Inicio_NewDesign::Lbl_Titulo_Click(int index)
{
    MyFrame1_Click(index);
}

void Frm_Inicio_NewDesign::Lbl_Titulo_MouseMove(int)
{
    // Loaded at the first hover and then kept, the system hand included, so the file is not read
    // on each move.
    if (!m_handPointer) {
        // The installation's hand pointer; the system's hand when that file cannot be loaded.
        const QPixmap hand(ProgramPaths::resolve(QStringLiteral("\\bmp\\HANDL00E.ICO")));
        m_handPointer = hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand);
    }
    setPointer(*m_handPointer);
}

void Frm_Inicio_NewDesign::Texto_Boton1_MouseMove(int)
{
    // Takes back the hand that a title may have left behind.
    normalPointer();
}

void Frm_Inicio_NewDesign::Texto_Boton2_Click(int index)
{
    setPointer(Qt::WaitCursor);
    // Entries count from 0 and documents from 1: entries 0 to 6 are files in pdf/, while entry 7
    // is document 8, a web address.
    const int document = index + 1;
    if (document == kWebDocument) {
        // An empty setting and one that is not an absolute http or https address end in the same
        // message.
        if (const std::optional<QUrl> url = webAddress(sparePartsAddressSetting())) {
            openDocument(*url);
        } else {
            normalPointer();
            Prompts::instance().message(sparePartsAddressMissingMessage(), Cargar_Texto_Idioma(kTextTitle),
                                        Prompts::Icon::Exclamation);
        }
        return;
    }
    openPdf(documentFileName(document, Idioma));
}

void Frm_Inicio_NewDesign::openPdf(const QString &name)
{
    const QString path = existingPdfPath(name);
    // A missing file is named in a message here and never reaches the opener.
    if (path.isEmpty()) {
        normalPointer();
        Prompts::instance().message(documentMissingMessage(name), Cargar_Texto_Idioma(kTextTitle),
                                    Prompts::Icon::Exclamation);
        return;
    }
    // fromLocalFile turns the path into a file URL, so local files and web addresses share one way
    // of opening.
    openDocument(QUrl::fromLocalFile(path));
}

void Frm_Inicio_NewDesign::openDocument(const QUrl &url)
{
    if (!Desktop::openOrSay(url, notOpenedText(), Cargar_Texto_Idioma(kTextTitle), services().opener))
        normalPointer();
}

void Frm_Inicio_NewDesign::setEntryLook(int index, bool highlighted)
{
    // An entry that already has the colour is left alone, underline included.
    LauncherLabel *entry = Texto_Boton2[index];
    const QColor colour = highlighted ? QColor(Qt::black) : kGrey;
    // The text colour doubles as the highlight flag, so repeated moves over one entry change
    // neither palette nor font.
    if (entry->palette().color(QPalette::WindowText) == colour)
        return;
    setTextColour(entry, colour);
    QFont font = entry->font();
    font.setUnderline(highlighted);
    entry->setFont(font);
}

void Frm_Inicio_NewDesign::Texto_Boton2_MouseMove(int index)
{
    normalPointer();
    // Goes through all eight, so highlighting one entry takes the highlight from another. Hovering
    // does not move the keyboard focus, so the focus frame can remain on a different entry.
    for (int i = 0; i < 8; ++i)
        setEntryLook(i, i == index);
}

void Frm_Inicio_NewDesign::Pb_Info_Click()
{
    setPointer(Qt::WaitCursor);
    openPdf(informationSheetName(Idioma));
}

void Frm_Inicio_NewDesign::Lst_Idioma_Click()
{
    if (Modo_Lista_Idioma == QLatin1String("SALIR"))
        return;
    // An empty list has position -1, which maps to -1 and leaves the language alone.
    const int index = languageOfListPosition(Lst_Idioma->currentIndex());
    if (index < 0)
        return;
    // Set before PonerMensajes, which reads it. eco.ini is not touched here; the choice is written
    // when an edition starts or the window closes.
    Idioma = index;
    PonerMensajes();
    // Returns the pictures to plain in the new language. Indexes 1 and 6 share their file names,
    // so switching between them reloads only a picture that was lit.
    for (int i = 0; i < kPictureCount; ++i) {
        const QString name = pictureFileName(i, false, Idioma);
        if (m_pictureTags[i] != name)
            showPicture(i, name);
    }
}

// Moves over a LauncherLabel or LauncherPanel do not arrive here, as both accept them.
void Frm_Inicio_NewDesign::Form_MouseMove()
{
    // Only the colour goes back to grey; the underline stays as it is.
    normalPointer();
    for (LauncherLabel *entry : Texto_Boton2)
        setTextColour(entry, kGrey);
}

void Frm_Inicio_NewDesign::mouseMoveEvent(QMouseEvent *event)
{
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void Frm_Inicio_NewDesign::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the width follows the window; the band keeps its height.
    if (band)
        band->resize(width(), band->height());
}

void Frm_Inicio_NewDesign::closeEvent(QCloseEvent *event)
{
    // The close button, the closing panel action and a started edition all pass through here, so a
    // language picked without starting anything is stored as well.
    Launcher::Guardar_Idioma();
    // The override cursor belongs to the application, not to this window, and would outlast it.
    normalPointer();
    event->accept();
}

// The launcher links only what it uses: its meta-objects are compiled here, not with the
// library's other ones.
#include "moc_launcher_window.cpp"
