#pragma once
// Frm_Internet: the weather-station window. A map of the catalogue's stations in an embedded,
// locked-down browser; a click on a station shows its design values, accept hands them over
// for the temperature page.
#include "inputs/station_window_exchange.h"
#include "inputs/weather_station_lookup.h"

#include <QDialog>
#include <QUrl>
#include <array>
#include <functional>

class PageFrame;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWebChannel;
class QWebEngineProfile;
class QWebEngineView;

// The page's side of the web channel: receives the title of a clicked marker.
class StationBridge : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void stationClicked(const QString &title) { emit clicked(title); }
signals:
    void clicked(const QString &title);
};

class Frm_Internet : public QDialog
{
    Q_OBJECT
public:
    // `fahrenheit`: the temperature page shows Fahrenheit; `continentCaption` is the caption of
    // the main window's MyFrame_Continent.
    Frm_Internet(bool fahrenheit, const QString &continentCaption, QWidget *parent = nullptr);
    ~Frm_Internet() override;

    // The title of a clicked marker: its code is looked up (Buscar_Datos_Estacion).
    void objDoc_onclick(const QString &title);
    // Fills the fields and the frame caption from one station code; false when it has no row.
    bool Buscar_Datos_Estacion(const QString &code);
    void Lst_Continente_Click();
    void Pb_Aceptar_Click();
    void Pb_Cancelar_Click();
    void Pb_Navegador_Click();

    // What accept hands over (nothing to copy until accepted); the continent is always current.
    StationWindow::Choice choice() const;

    // The address the map was last sent to, and the one Pb_Navegador opens.
    QUrl mapAddress() const { return m_address; }
    QUrl browserAddress() const;
    // Where the page may navigate: the map folder of this opening, or the configured server.
    bool mayLoad(const QUrl &url) const;
    // What the page may load: anything on the server, else only the map folder.
    bool mayRequest(const QUrl &url) const;
    // Opens an address in the default browser (tests replace it).
    std::function<void(const QUrl &)> openInBrowser;

    // Kept for the whole run: the continent of the last opening, and the list's guard.
    static int continenteActual;
    static qint16 guardaSeleccion;

    QComboBox *Lst_Continente = nullptr;
    QLabel *Lbl_Navegador = nullptr;
    QPushButton *Pb_Navegador = nullptr;
    QWebEngineView *W = nullptr;
    PageFrame *MyFrame1_a = nullptr;
    std::array<QLabel *, 12> Label6{}; // (0), (1), (2), (7), (11)
    QLineEdit *fld_te_max = nullptr;
    QLineEdit *fld_te_min = nullptr;
    QLineEdit *fld_te_max_Fahrenheit = nullptr;
    QLineEdit *fld_te_min_Fahrenheit = nullptr;
    QLineEdit *fld_Humedad = nullptr;
    QLineEdit *Fld_Radiacion = nullptr;
    QLineEdit *fld_h = nullptr;
    QPushButton *Pb_Aceptar = nullptr;
    QPushButton *Pb_Cancelar = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

public:
    // True once the map page has loaded (the title stays the edition's caption).
    bool mapLoaded() const { return m_mapLoaded; }

private:
    void buildControls();
    void setUpBrowser();
    void Form_Load(const QString &continentCaption);
    void Form_Resize();
    void navigateTo(int continent);
    void loadShippedMap(int continent);
    void pageLoaded(bool ok);

    bool m_fahrenheit;
    bool m_copies = false;
    QWebEngineProfile *m_profile = nullptr;
    QWebChannel *m_channel = nullptr;
    StationBridge *m_bridge = nullptr;
    QString m_server;      // configured https map server, or empty
    bool m_onServer = false;
    bool m_mapLoaded = false;
    bool m_localFailed = false;
    QUrl m_localPage;      // the page written into temp/map, or empty
    QString m_localFolder;
    QUrl m_address;
    bool m_lookedUp = false;
    QString m_stationCaption;
};
