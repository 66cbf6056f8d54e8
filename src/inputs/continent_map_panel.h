#pragma once
// The small world map inside the temperature page's MyFrame_3_3_1: the world picture, the
// continent highlights, their transparent hit areas and the caption frame that names the
// continent under the mouse.
#include "inputs/continent_map.h"

#include <QObject>
#include <array>
#include <functional>

class PageFrame;
class QLabel;
class QWidget;
class TemperaturePage;

class ContinentMapPanel : public QObject
{
    Q_OBJECT
public:
    ContinentMapPanel(TemperaturePage *page, QWidget *mapFrame);

    // Lays the map out for a width in twips (the caller passes Pb_Internet's width - 600).
    void layOut(double width);
    const ContinentMap::Layout &layout() const { return m_layout; }
    const ContinentMap::State &state() const { return m_state; }

    void Image_Continent_Vacio_MouseMove(int Index);
    void Image_Continent_Vacio_Click(int Index);
    void Pb_Internet_Click();

    // Opens the weather-station window modally (tests replace it).
    std::function<void()> openStationWindow;

    QLabel *Image_World = nullptr;
    QWidget *sea = nullptr; // the map's sea behind it, over the whole frame
    std::array<QLabel *, ContinentMap::count> Image_Continent{};
    std::array<QWidget *, ContinentMap::count> Image_Continent_Vacio{};
    PageFrame *MyFrame_Continent = nullptr;

protected:
    // The pictures are read when the map first shows, not while the program starts.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showState();
    void openWindow();
    void loadPictures();

    TemperaturePage *m_page;
    QWidget *m_frame;
    ContinentMap::Layout m_layout;
    ContinentMap::State m_state;
};

// The map of a temperature page laid out for a width (twips); nothing without a page or map.
void Colocar_Mapa_Continentes(TemperaturePage *page, double width);
