/*
 * Builds the widgets of the small world map, places them for a width and turns mouse events into
 * caption, highlight and station window. The constructor makes the widgets without pictures; those
 * are read at the map frame's first Show event. layOut stores the rectangles, clears the state and
 * places everything. After that a hit area reports a hover or click, the state object decides
 * whether anything changed, and showState copies the state to the widgets. A click goes on to
 * openStationWindow, and a station chosen there is handed to the temperature page.
 */
#include "inputs/continent_map_panel.h"

#include "common/external_programs.h"
#include "common/program_paths.h"
#include "inputs/temperature_page.h"
#include "inputs/station_window_process.h"
#include "common/page_parts_widget.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {

// A transparent area that passes the mouse over it and a click on it to the map.
class HitArea : public QWidget
{
public:
    HitArea(QWidget *parent, std::function<void()> moved, std::function<void()> clicked)
        : QWidget(parent), m_moved(std::move(moved)), m_clicked(std::move(clicked))
    {
        // Without tracking, Qt sends move events only while a button is held, and moving inside
        // the area would go unnoticed.
        setMouseTracking(true);
        setAttribute(Qt::WA_NoSystemBackground);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseMoveEvent(QMouseEvent *) override { m_moved(); }
    void enterEvent(QEnterEvent *) override { m_moved(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The widget that got the press also gets the release, even outside its bounds. The rect
        // test lets the user drag off the continent to cancel the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_clicked();
    }

private:
    std::function<void()> m_moved;
    std::function<void()> m_clicked;
};

// Converts at a fixed 15 twips per pixel, the same value layOut leaves as the default in the
// layout call; the two must agree. A width of 1500 twips gives 100 pixels.
QRect pixels(const QRectF &twips)
{
    return QRect(qRound(twips.left() / 15), qRound(twips.top() / 15), qRound(twips.width() / 15),
                 qRound(twips.height() / 15));
}

// Gives a null pixmap when the picture cannot be read.
QPixmap mapPicture(const QString &name)
{
    return QPixmap(ProgramPaths::resolve(QStringLiteral("\\map\\small\\") + name));
}

} // namespace

ContinentMapPanel::ContinentMapPanel(TemperaturePage *page, QWidget *mapFrame)
    : QObject(mapFrame), m_page(page), m_frame(mapFrame)
{
    sea = new QWidget(mapFrame);
    sea->setObjectName(QStringLiteral("sea"));
    sea->setAutoFillBackground(true);
    sea->hide();
    Image_World = new QLabel(mapFrame);
    Image_World->setObjectName(QStringLiteral("Image_World"));
    Image_World->setScaledContents(true);
    for (int i = 0; i < ContinentMap::count; ++i) {
        QLabel *picture = new QLabel(mapFrame);
        picture->setObjectName(PageParts::indexed(QStringLiteral("Image_Continent"), i));
        picture->setScaledContents(true);
        // layOut raises each picture above the hit areas of lower indexes, so where continents
        // overlap a highlight would otherwise take their mouse events.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->hide();
        Image_Continent[i] = picture;
        // The index is captured by value, so each area keeps reporting its own continent after the
        // loop ends.
        auto *area = new HitArea(mapFrame, [this, i] { Image_Continent_Vacio_MouseMove(i); },
                                 [this, i] { Image_Continent_Vacio_Click(i); });
        area->setObjectName(PageParts::indexed(QStringLiteral("Image_Continent_Vacio"), i));
        Image_Continent_Vacio[i] = area;
    }
    MyFrame_Continent = new PageFrame(mapFrame);
    MyFrame_Continent->setObjectName(QStringLiteral("MyFrame_Continent"));
    // Only a default: the member is public and can be replaced after construction.
    openStationWindow = [this] { openWindow(); };
    mapFrame->installEventFilter(this);
}

bool ContinentMapPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is removed before loading, so later Show events do not read the pictures again.
    // Returning false lets the frame handle the event as usual.
    if (watched == m_frame && event->type() == QEvent::Show) {
        m_frame->removeEventFilter(this);
        loadPictures();
    }
    return false;
}

void ContinentMapPanel::loadPictures()
{
    const QPixmap world = mapPicture(QStringLiteral("world.png"));
    Image_World->setPixmap(world);
    // The sea takes the colour of the picture's top left pixel, so the two join without a visible
    // edge. A null picture has no pixel to read, and the palette then stays as it is.
    if (!world.isNull()) {
        QPalette colours = sea->palette();
        colours.setColor(QPalette::Window, world.toImage().pixelColor(0, 0));
        sea->setPalette(colours);
    }
    for (int i = 0; i < ContinentMap::count; ++i)
        Image_Continent[i]->setPixmap(mapPicture(QStringLiteral("continent_%1.gif").arg(i)));
}

void ContinentMapPanel::layOut(double width)
{
    m_layout = ContinentMap::Colocar_Mapa_Continentes(width);
    // The state is cleared even when the map turns out hidden, so no highlight survives from the
    // previous layout.
    m_state.reset();
    const bool shown = m_layout.visible;
    Image_World->setVisible(shown);
    sea->setVisible(shown);
    MyFrame_Continent->setVisible(shown);
    for (int i = 0; i < ContinentMap::count; ++i) {
        Image_Continent[i]->hide();
        Image_Continent_Vacio[i]->setVisible(shown);
    }
    if (!shown)
        return;
    // The map in the middle of its frame, the sea filling the frame on either side.
    const QRect inner = m_frame->contentsRect().adjusted(1, 1, -1, -1);
    // Half the spare width goes to the left: 900 pixels inside the frame and a picture of 831 give
    // 69 / 2 = 34. A frame narrower than the picture gives 0, never a negative shift. The same
    // offset must be applied to picture, continents and caption, or the hit areas would drift from
    // the land they cover.
    const QPoint offset(qMax(0, (inner.width() - pixels(m_layout.world).width()) / 2), 0);
    sea->setGeometry(QRect(inner.left(), pixels(m_layout.world).top(), inner.width(), pixels(m_layout.world).height()));
    // Stacking order matters from here on: sea at the bottom, then the world, the highlights and
    // hit areas, and the caption raised last.
    sea->lower();
    Image_World->setGeometry(pixels(m_layout.world).translated(offset));
    for (int i = 0; i < ContinentMap::count; ++i) {
        Image_Continent[i]->setGeometry(pixels(m_layout.continents[i]).translated(offset));
        Image_Continent[i]->raise();
        Image_Continent_Vacio[i]->setGeometry(pixels(m_layout.continents[i]).translated(offset));
        Image_Continent_Vacio[i]->raise();
    }
    MyFrame_Continent->setGeometry(pixels(m_layout.caption).translated(offset));
    MyFrame_Continent->setCaptionPointSize(qRound(m_layout.captionPointSize));
    MyFrame_Continent->raise();
    showState();
}

void ContinentMapPanel::showState()
{
    MyFrame_Continent->setCaption(m_state.caption());
    const int lit = m_state.highlighted();
    for (int j = 0; j < ContinentMap::count; ++j) {
        // With nothing highlighted, lit is -1 and equals no index, so every highlight is hidden.
        Image_Continent[j]->setVisible(m_layout.visible && j == lit);
        if (lit >= 0)
            Image_Continent[j]->setToolTip(ContinentMap::name(lit));
    }
}

void ContinentMapPanel::Image_Continent_Vacio_MouseMove(int Index)
{
    // Moves arrive in quick succession; the widgets are touched only when the state reports a
    // change.
    if (!m_state.hover(Index))
        return;
    MyFrame_Continent->setFrameColor(Qt::white);
    showState();
}

void ContinentMapPanel::Image_Continent_Vacio_Click(int Index)
{
    if (!m_state.click(Index))
        return;
    MyFrame_Continent->setFrameColor(Qt::white);
    showState();
    Pb_Internet_Click();
}

void ContinentMapPanel::Pb_Internet_Click()
{
    Modificar_Registro_IE11();
    // Calling an empty std::function would throw, so an unset handler simply opens nothing.
    if (openStationWindow)
        openStationWindow();
}

void ContinentMapPanel::openWindow()
{
    const QWidget *top = m_page->window();
    // The window is given the caption as the widget holds it, so showState must have run first, as
    // the click handler sees to. Without a choice the page stays unchanged.
    const std::optional<StationWindow::Choice> choice = StationWindow::run(
        MyFrame_Continent->caption(), m_page->Lst_Tipo_Temperatura->currentIndex() != 0, top->windowHandle());
    if (choice)
        m_page->takeStation(*choice);
}

void Colocar_Mapa_Continentes(TemperaturePage *page, double width)
{
    if (page && page->continentMap)
        page->continentMap->layOut(width);
}
