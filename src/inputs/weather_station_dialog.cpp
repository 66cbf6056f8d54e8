/*
 * Runs the modal weather-station window: a web view with a continent map above a frame of locked
 * result fields. Form_Load() picks the continent and the map source, and navigateTo() loads the
 * server's page or, with no server set, the shipped map. A click on a marker travels from the
 * injected script over the web channel to objDoc_onclick(), which looks the station up in the
 * catalogue and fills the fields. Accepting decides whether these values count, and the caller
 * then reads them through choice(). The page and the request filter ask the window through
 * mayLoad() and mayRequest(), so the map source must be recorded before a load starts.
 */
#include "inputs/weather_station_dialog.h"

#include "common/catalogue.h"
#include "common/desktop_open.h"
#include "common/error_box.h"
#include "common/failure.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/settings.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "inputs/weather_map.h"
#include "common/page_parts_widget.h"
#include "common/window_rules.h"
#include "project/project_state.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

using namespace PageParts;

// Static, so the next opening can start from the continent of the last one when the caption does
// not name any.
int Frm_Internet::continenteActual = 0;
// While this is -1, Lst_Continente_Click() does nothing, which lets code change the list without
// loading a page.
qint16 Frm_Internet::guardaSeleccion = 0;

namespace {

// A page that opens no window, shows no script dialog and goes nowhere else.
class StationPage : public QWebEnginePage
{
public:
    // The page is a child of the view passed as parent. The window pointer is borrowed and must
    // outlive the page.
    StationPage(QWebEngineProfile *profile, const Frm_Internet *window, QObject *parent)
        : QWebEnginePage(profile, parent), m_window(window)
    {
    }

protected:
    // Asked for navigations only; the images, scripts and other resources of a page go through
    // LocalOnly.
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override { return m_window->mayLoad(url); }
    // A null page makes the engine drop the request for a new window.
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }
    void javaScriptAlert(const QUrl &, const QString &) override {}
    // Answers as if the user had cancelled, so a script never waits for a dialog.
    bool javaScriptConfirm(const QUrl &, const QString &) override { return false; }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override { return false; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override {}

private:
    const Frm_Internet *m_window;
};

// Keeps the local map's requests inside its folder (the server's page may load what it needs).
class LocalOnly : public QWebEngineUrlRequestInterceptor
{
public:
    LocalOnly(const Frm_Internet *window, QObject *parent) : QWebEngineUrlRequestInterceptor(parent), m_window(window) {}
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        // Requests that are not blocked here go on unchanged.
        if (!m_window->mayRequest(info.requestUrl()))
            info.block(true);
    }

private:
    const Frm_Internet *m_window;
};

// The click hook, in a world of its own: the title of the marker clicked reaches the window.
const char clickHook[] = R"JS(
(function () {
  var bridge = null;
  new QWebChannel(qt.webChannelTransport, function (channel) { bridge = channel.objects.stationBridge; });
  document.addEventListener('click', function (event) {
    for (var el = event.target; el && el.nodeType === 1; el = el.parentNode) {
      var title = el.getAttribute('title');
      if (title === null) {
        for (var i = 0; i < el.children.length; ++i)
          if (String(el.children[i].tagName).toLowerCase() === 'title') { title = el.children[i].textContent; break; }
      }
      if (title !== null) {
        event.preventDefault();
        if (bridge) bridge.stationClicked(String(title).slice(0, 256));
        return;
      }
    }
  }, true);
})();
)JS";

QString celsiusToFahrenheitLabel(QString text)
{
    // The texts may hold either the ordinal sign or the degree sign, which look alike, so both are
    // replaced: "Max. (ºC)" and "Max. (°C)" both end as "Max. (°F)". Text with neither is returned
    // as it came.
    return text.replace(QStringLiteral("ºC"), QStringLiteral("°F")).replace(QStringLiteral("°C"), QStringLiteral("°F"));
}

QString mapWorkFolder()
{
    return QDir(ProgramPaths::dataFolder()).filePath(QStringLiteral("temp/map"));
}

QString shippedMapFolder()
{
    return ProgramPaths::resolve(QStringLiteral("\\map"));
}

} // namespace

// The order matters: buildControls() creates the view, setUpBrowser() gives it its page, and only
// then can Form_Load() start a load.
Frm_Internet::Frm_Internet(bool fahrenheit, const QString &continentCaption, QWidget *parent)
    : QDialog(parent), m_fahrenheit(fahrenheit)
{
    setObjectName(QStringLiteral("Frm_Internet"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    // Kept as a member, so that another action can take its place; Pb_Navegador_Click() tests it
    // before the call.
    openInBrowser = [](const QUrl &url) {
        Desktop::openOrSay(url, Cargar_Texto(kDocumentNotOpenedText), programTitle);
    };
    buildControls();
    setUpBrowser();
    resize(WindowRules::pixels(13335), WindowRules::pixels(13125));
    Form_Load(continentCaption);
}

// The page is a child of W and goes with it, while the profile is a child of the dialog and would
// be destroyed later. Deleting here also means that the members read by mayLoad() still exist
// while the page shuts down.
Frm_Internet::~Frm_Internet()
{
    // The page goes before its profile.
    delete W;
    W = nullptr;
}

void Frm_Internet::buildControls()
{
    Lst_Continente = list(this, QStringLiteral("Lst_Continente"), 100, 0, 4300, 315);
    Lbl_Navegador = label(this, QStringLiteral("Lbl_Navegador"), 10250, 4530, 0, 5565, 315);
    Pb_Navegador = button(this, QStringLiteral("Pb_Navegador"), 10251, 10110, 0, 3165, 315);
    W = new QWebEngineView(this);
    W->setObjectName(QStringLiteral("W"));
    W->setContextMenuPolicy(Qt::NoContextMenu);
    place(W, 0, 330, 13305, 7200);

    MyFrame1_a = frame(this, QStringLiteral("MyFrame1_a"), 9651, 0, 7470, 13350, 2535);
    constexpr int labelLeft = 150, fieldLeft = 6400, fieldWidth = 900, first = 400, step = 330;
    // The fields are locked: their lengths (3 to 5) bound typing only, so they are not set here,
    // where they would cut what the lookup writes ("87.5").
    auto row = [&](int labelIndex, int text, int k, QLineEdit *&box, const char *name) {
        Label6[labelIndex] = label(MyFrame1_a, indexed(QStringLiteral("Label6"), labelIndex), text, labelLeft,
                                   first + k * step + 30, fieldLeft - labelLeft - 100, 255);
        box = field(MyFrame1_a, QString::fromLatin1(name), fieldLeft, first + k * step, fieldWidth, 300);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
        // The fields can be clicked, to select and copy a value, but Tab passes them by.
        box->setFocusPolicy(Qt::ClickFocus);
    };
    row(1, 9652, 0, fld_te_max, "fld_te_max");
    row(0, 9653, 1, fld_te_min, "fld_te_min");
    row(7, 9654, 2, fld_Humedad, "fld_Humedad");
    row(11, 9655, 3, Fld_Radiacion, "Fld_Radiacion");
    row(2, 30, 4, fld_h, "fld_h");
    // The tuples hold the addresses of the members, so the loop can assign them. Rows 0 and 1 are
    // those of the Celsius fields, and Form_Load() decides which of the two sets is visible.
    for (auto [box, name, k] : {std::tuple{&fld_te_max_Fahrenheit, "fld_te_max_Fahrenheit", 0},
                                std::tuple{&fld_te_min_Fahrenheit, "fld_te_min_Fahrenheit", 1}}) {
        *box = field(MyFrame1_a, QString::fromLatin1(name), fieldLeft, first + k * step, fieldWidth, 300);
        (*box)->setReadOnly(true);
        (*box)->setAlignment(Qt::AlignCenter);
        (*box)->setFocusPolicy(Qt::ClickFocus);
        (*box)->hide();
    }
    Pb_Aceptar = button(MyFrame1_a, QStringLiteral("Pb_Aceptar"), 9657, 8200, first, 4000, 600);
    Pb_Cancelar = button(MyFrame1_a, QStringLiteral("Pb_Cancelar"), 9658, 8200, first + 800, 4000, 600);
    Pb_Aceptar->setDefault(true);

    // This signal also comes when code changes the selection, hence the guardaSeleccion check in
    // the handler.
    connect(Lst_Continente, &QComboBox::currentIndexChanged, this, [this] { Lst_Continente_Click(); });
    connect(Pb_Aceptar, &QPushButton::clicked, this, [this] { Pb_Aceptar_Click(); });
    connect(Pb_Cancelar, &QPushButton::clicked, this, [this] { Pb_Cancelar_Click(); });
    connect(Pb_Navegador, &QPushButton::clicked, this, [this] { Pb_Navegador_Click(); });
}

void Frm_Internet::setUpBrowser()
{
    m_profile = new QWebEngineProfile(this); // no storage name: off the record
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    // Installed on the profile, so it sees the requests for page resources as well as for the page
    // itself.
    m_profile->setUrlRequestInterceptor(new LocalOnly(this, m_profile));
    // Made a child of the view, so that deleting W in the destructor also deletes the page.
    auto *page = new StationPage(m_profile, this, W);
    QWebEngineSettings *s = page->settings();
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, true);

    m_bridge = new StationBridge(this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("stationBridge"), m_bridge);
    // The channel lives in the application world, so the scripts of the page itself cannot reach
    // the bridge. The hook below must run in that same world to find it.
    page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QString source;
    if (channelScript.open(QIODevice::ReadOnly))
        source = QString::fromUtf8(channelScript.readAll());
    QWebEngineScript hook;
    hook.setName(QStringLiteral("stationClick"));
    // The channel library comes first because the hook uses QWebChannel at once. The hook then
    // climbs from the clicked element to the nearest one with a title attribute or a title child,
    // as SVG shapes have, and sends at most 256 characters of it.
    hook.setSourceCode(source + QString::fromLatin1(clickHook));
    // Runs before the content of the page. The listener is in the capture phase, so it sees a
    // click before the handlers on the elements inside.
    hook.setInjectionPoint(QWebEngineScript::DocumentCreation);
    hook.setWorldId(QWebEngineScript::ApplicationWorld);
    hook.setRunsOnSubFrames(false);
    page->scripts().insert(hook);
    // Set last, so that the first load already has the channel and the hook.
    W->setPage(page);

    connect(m_bridge, &StationBridge::clicked, this, [this](const QString &title) { objDoc_onclick(title); });
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) { pageLoaded(ok); });

}

bool Frm_Internet::mayLoad(const QUrl &url) const
{
    // The path is cleaned first, so ".." cannot lead out of the folder: temp/map/../x becomes
    // temp/x and is refused. The added slash keeps a neighbour such as temp/map2 from matching.
    // Until the local map is ready the folder is empty and no file is let through.
    if (url.isLocalFile())
        return !m_localFolder.isEmpty() && QDir::cleanPath(url.toLocalFile()).startsWith(m_localFolder + u'/');
    if (url.scheme() == QLatin1String("qrc") || url.scheme() == QLatin1String("data"))
        return true;
    if (!m_onServer)
        return false;
    const QUrl origin(m_server);
    // The default of 443 makes an address that spells out the port equal to one that leaves it
    // out.
    return url.scheme() == QLatin1String("https") && url.host() == origin.host() && url.port(443) == origin.port(443);
}

bool Frm_Internet::mayRequest(const QUrl &url) const
{
    // A server page may fetch from other hosts, but moving to another page still has to pass
    // mayLoad().
    return m_onServer || mayLoad(url);
}

void Frm_Internet::Form_Load(const QString &continentCaption)
{
    const QString procedure = QStringLiteral("Frm_Internet.Load");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    runStep(procedure, [this] {
        // Adding the first item to an empty combo box selects it and sends the signal, which would
        // start a load before the continent is known. The selection is then cleared again.
        guardaSeleccion = -1;
        Lst_Continente->clear();
        for (int i = 0; i < WeatherMap::continentCount; ++i)
            Lst_Continente->addItem(WeatherMap::continentName(i));
        Lst_Continente->setCurrentIndex(-1);
        guardaSeleccion = 0;
    });
    runStep(procedure, [this, &continentCaption] {
        const WeatherMap::Opening opening = WeatherMap::openingContinent(continentCaption, Idioma, continenteActual);
        continenteActual = opening.continent;
        // Muted once more, since selecting the row would load the map here and navigateTo() below
        // would load it a second time.
        guardaSeleccion = -1;
        // The list names the continent on show, also when the caption named none.
        Lst_Continente->setCurrentIndex(opening.listSelection >= 0 ? opening.listSelection : opening.continent);
        guardaSeleccion = 0;
    });
    runStep(procedure, [this] {
        // Must come before navigateTo(), which chooses between server and shipped map by whether
        // m_server is empty.
        m_server = WeatherMap::configuredServer(
            Settings::GetSetting(programTitle, QStringLiteral("Map"), QStringLiteral("ServerAddress")));
    });
    navigateTo(continenteActual);
    QApplication::restoreOverrideCursor();
    runStep(procedure, [this] {
        // Centres on the screen of the parent, leaving out task bars. With a free area of 1920 x
        // 1040 and a window of 900 x 800 the corner goes to (959 - 449, 519 - 399) = (510, 120).
        if (const QScreen *screen = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()))
            move(screen->availableGeometry().center() - rect().center());
    });
    runStep(procedure, [this] {
        setWindowTitle(Cargar_Texto(9650));
        MyFrame1_a->setCaption(Cargar_Texto(9651));
        Label6[7]->setText(Cargar_Texto(9654));
        Label6[11]->setText(Cargar_Texto(9655));
        Label6[2]->setText(Cargar_Texto(30));
        Pb_Aceptar->setText(Cargar_Texto(9657));
        Pb_Cancelar->setText(Cargar_Texto(9658));
        Lbl_Navegador->setText(Cargar_Texto(10250));
        Pb_Navegador->setText(Cargar_Texto(10251));
    });
    runStep(procedure, [this] {
        // Just the visibility depends on the scale. A lookup fills both sets, and choice() reads
        // the Celsius fields even when they are hidden.
        const bool celsius = !m_fahrenheit;
        fld_te_max_Fahrenheit->setVisible(!celsius);
        fld_te_min_Fahrenheit->setVisible(!celsius);
        fld_te_max->setVisible(celsius);
        fld_te_min->setVisible(celsius);
        Label6[1]->setText(celsius ? Cargar_Texto(9652) : celsiusToFahrenheitLabel(Cargar_Texto(9652)));
        Label6[0]->setText(celsius ? Cargar_Texto(9653) : celsiusToFahrenheitLabel(Cargar_Texto(9653)));
    });
}

void Frm_Internet::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void Frm_Internet::Form_Resize()
{
    const int listHeight = Lst_Continente->height();
    Lst_Continente->move(WindowRules::pixels(100), 0);
    // The hint beside the list takes the lines it needs; the map gives up the extra height.
    const int strip = std::max(listHeight, Lbl_Navegador->wordWrap()
                                               ? Lbl_Navegador->heightForWidth(Lbl_Navegador->width())
                                               : listHeight);
    Lbl_Navegador->resize(Lbl_Navegador->width(), strip);
    // What the strip gains over the list is taken off the map, so its lower edge stays put. With a
    // list of 21 pixels and a hint of 34, the map starts 13 lower and is 13 shorter.
    W->setGeometry(0, strip, width(), std::max(0, height() - WindowRules::pixels(3000) - (strip - listHeight)));
    // Starts just under the map. The list height is taken off here and was part of the top edge,
    // so it cancels out and the frame ends at the same distance from the bottom of the window.
    MyFrame1_a->setGeometry(WindowRules::pixels(5), W->y() + W->height() + WindowRules::pixels(50), std::max(0, W->width() - WindowRules::pixels(100)),
                            std::max(0, WindowRules::pixels(2550 - 150) - listHeight));
}

void Frm_Internet::navigateTo(int continent)
{
    if (!m_server.isEmpty()) {
        // Set before setUrl(), because the navigation check and the request filter read it as soon
        // as the load begins.
        m_onServer = true;
        m_address = QUrl(WeatherMap::serverPageAddress(m_server, continent, Idioma));
        W->setUrl(m_address);
        return;
    }
    loadShippedMap(continent);
}

void Frm_Internet::loadShippedMap(int continent)
{
    m_onServer = false;
    // The files are prepared once per window; later continents reuse them with another fragment.
    // After a failure m_localFailed prevents both a new attempt and a second error box.
    if (m_localPage.isEmpty() && !m_localFailed) {
        QList<WeatherMap::Station> stations;
        runStep(QStringLiteral("Frm_Internet.Load"), [&stations] {
            Catalogue catalogue(Ruta_Base_Datos());
            if (!catalogue.isOpen())
                throw Failure(Catalogue::OpenFailed, QStringLiteral("Vetrisol"), catalogue.errorText());
            // Declared outside the step, the list is simply empty if nothing was read, and the map
            // is then prepared without markers.
            stations = WeatherMap::readStations(catalogue);
        });
        QString error;
        // Cleaned, and so without a closing slash, because mayLoad() compares cleaned paths
        // against it.
        const QString folder = QDir::cleanPath(mapWorkFolder());
        m_localPage = WeatherMap::prepareLocalMap(shippedMapFolder(), folder, stations, continent, Idioma, &error);
        if (m_localPage.isEmpty()) {
            m_localFailed = true;
            Prompts::instance().message(error, QString(), Prompts::Icon::Critical);
        } else {
            // Recorded only on success and before setUrl() below, as mayLoad() would otherwise
            // refuse the local page.
            m_localFolder = folder;
        }
    }
    // The preparation failed and the user has been told; the view keeps what it shows.
    if (m_localPage.isEmpty())
        return;
    m_address = WeatherMap::localPageAddress(m_localPage, continent, Idioma);
    W->setUrl(m_address);
}

void Frm_Internet::pageLoaded(bool ok)
{
    if (ok) {
        m_mapLoaded = true;
        return;
    }
    if (m_onServer) {
        // The configured server cannot be reached: the shipped map instead.
        m_server.clear();
        Prompts::instance().message(Cargar_Texto(9656), QString(), Prompts::Icon::Critical);
        // Takes the list's selection first, since the user may have changed the continent after
        // the opening. loadShippedMap() clears m_onServer, so a failed local load does not come
        // back into this branch.
        loadShippedMap(WeatherMap::browserContinent(Lst_Continente->currentIndex(), continenteActual));
    }
}

void Frm_Internet::objDoc_onclick(const QString &title)
{
    const QString code = WeatherMap::stationCodeFromTitle(title);
    if (code.isEmpty())
        return;
    // The title is page content, so only a code that passed stationCodeFromTitle() gets as far as
    // the lookup.
    runStep(QStringLiteral("objDoc_onclick"), [this, &code] { Buscar_Datos_Estacion(code); });
}

// Returns true only when the station was found and the fields were filled. On a miss or a failure
// the fields keep the previous station, since nothing is written until the lookup has succeeded.
bool Frm_Internet::Buscar_Datos_Estacion(const QString &code)
{
    StationValues values;
    try {
        Catalogue catalogue(Ruta_Base_Datos());
        if (!catalogue.isOpen())
            throw Failure(Catalogue::OpenFailed, QStringLiteral("Vetrisol"), catalogue.errorText());
        // The leading colons reach the free function; without them the name would mean this
        // member.
        if (!::Buscar_Datos_Estacion(catalogue, code, values))
            return false;
    } catch (const Failure &failure) {
        Prompts::instance().message(failure.description(), QString());
        return false;
    }
    fld_te_max->setText(values.fld_te_max);
    fld_te_min->setText(values.fld_te_min);
    fld_Humedad->setText(values.fld_Humedad);
    Fld_Radiacion->setText(values.Fld_Radiacion);
    fld_h->setText(values.fld_h);
    fld_te_max_Fahrenheit->setText(values.fld_te_max_Fahrenheit);
    fld_te_min_Fahrenheit->setText(values.fld_te_min_Fahrenheit);
    // An empty caption shows the standard frame text, but m_stationCaption stays empty, so
    // choice() does not pass that text on as a station name.
    MyFrame1_a->setCaption(values.caption.isEmpty() ? Cargar_Texto(9651) : values.caption);
    m_stationCaption = values.caption;
    // From now on accepting copies the values even when both temperatures are 0 or below.
    m_lookedUp = true;
    return true;
}

void Frm_Internet::Lst_Continente_Click()
{
    if (guardaSeleccion == -1 || Lst_Continente->currentIndex() < 0)
        return;
    // Loads the map without touching continenteActual, so choice() still reports the continent set
    // at the opening.
    navigateTo(Lst_Continente->currentIndex());
}

void Frm_Internet::Pb_Aceptar_Click()
{
    // Decided before accept() closes the window, because choice() relies on it afterwards.
    m_copies = WeatherMap::acceptCopies(m_lookedUp, fld_te_max->text(), fld_te_min->text());
    accept();
}

StationWindow::Choice Frm_Internet::choice() const
{
    StationWindow::Choice choice;
    // Given back even when no values are copied; copies tells the caller whether the other members
    // hold anything.
    choice.continent = continenteActual;
    if (!m_copies)
        return choice;
    choice.copies = true;
    // The Celsius texts, whatever scale is on show; the Fahrenheit twins are not handed over.
    choice.fld_te_max = fld_te_max->text();
    choice.fld_te_min = fld_te_min->text();
    choice.fld_Humedad = fld_Humedad->text();
    choice.Fld_Radiacion = Fld_Radiacion->text();
    choice.fld_h = fld_h->text();
    choice.caption = m_stationCaption;
    return choice;
}

void Frm_Internet::Pb_Cancelar_Click()
{
    reject();
}

QUrl Frm_Internet::browserAddress() const
{
    const int continent = WeatherMap::browserContinent(Lst_Continente->currentIndex(), continenteActual);
    // Follows the same rule as navigateTo(), so the outside browser opens the source that the
    // window uses.
    if (!m_server.isEmpty())
        return QUrl(WeatherMap::serverPageAddress(m_server, continent, Idioma));
    // The shipped map could not be prepared. The empty address makes Pb_Navegador_Click() do
    // nothing.
    if (m_localPage.isEmpty())
        return QUrl();
    return WeatherMap::localPageAddress(m_localPage, continent, Idioma);
}

void Frm_Internet::Pb_Navegador_Click()
{
    const QUrl address = browserAddress();
    if (!address.isEmpty() && openInBrowser)
        openInBrowser(address);
}
