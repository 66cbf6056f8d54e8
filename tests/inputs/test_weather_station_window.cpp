// The weather-station window offscreen: the shipped page with the fixture's stations, a marker
// click through the web channel, accept handed over to the temperature page; and the small map.
#include "../common/catalogue_fixture.h"
#include "../support/caption_check.h"
#include "../support/edition_texts.h"
#include "../support/message_box_closer.h"
#include "common/desktop_open.h"
#include "mainwindow/tool_commands.h"
#include "common/catalogue.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "inputs/continent_map_panel.h"
#include "inputs/site_checks.h"
#include "inputs/weather_station_dialog.h"
#include "common/page_parts_widget.h"
#include "inputs/temperature_page.h"
#include "project/project_state.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// Copies a folder with its subfolders by calling itself for each subfolder. It stops at the first
// failure and leaves what was copied so far. QFile::copy refuses a target that already exists, so
// the target has to be fresh. An absent source lists no entries and therefore counts as a success.
bool copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    // Without NoDotAndDotDot the listing would contain the folder itself and its parent, and the
    // recursion would not end.
    for (const QFileInfo &info : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(info.fileName());
        if (info.isDir() ? !copyFolder(info.filePath(), target) : !QFile::copy(info.filePath(), target))
            return false;
    }
    return true;
}

// Turns the asynchronous runJavaScript into a call that returns the script's value. A local event
// loop runs until the callback stores the value and quits it. If no answer comes within 20 seconds
// the result stays an invalid QVariant, which toInt() reads as 0 and toBool() as false.
QVariant runScript(QWebEngineView *view, const QString &script)
{
    QVariant result;
    QEventLoop loop;
    view->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        loop.quit();
    });
    // The loop is the timer's context object, so a timer still pending when the script has
    // answered goes away together with the loop.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

// Polls a condition while events keep running, which the web page and its channel need to make
// progress. Each round handles events for up to about 50 ms. A condition that is never true turns
// the call into a fixed pause, which thePageGoesNowhereElse uses with 500 ms.
template <typename Condition>
bool waitFor(Condition condition, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The condition is asked again rather than assuming a timeout: the last round of events may
    // have fulfilled it just as the time ran out.
    return condition();
}

// Gives each test a temporary program folder holding a catalogue built from the fixture and a copy
// of the shipped map, plus a temperature page to receive the values. The windows under test are
// made by open() and belong to the test; press() plays the part of the caller that passes the
// window's choice on to the page.
class StationWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::make_unique<QTemporaryDir>();
        const QString root = folder->path();
        QDir().mkpath(root + QStringLiteral("/BDD"));
        // build() reports failure as a text, so an empty string means that the catalogue was
        // built.
        ASSERT_EQ(CatalogueFixture::build(root + QStringLiteral("/BDD/VETRISOL6.sqlite"),
                                          {CatalogueFixture::fixtureFile(QStringLiteral("korbane_stations.sql"))}),
                  QString());
        // The map is copied because missingCatalogueOrMapFilesGiveOneBox deletes it from the
        // program folder; the shipped files must survive that.
        ASSERT_TRUE(copyFolder(QStringLiteral(VETRISOL_PROGRAM_DIR "/map"), root + QStringLiteral("/map")));
        ProgramPaths::setProgramFolder(root);
        Settings::setStorageFile(root + QStringLiteral("/settings.ini"));
        // Text table and language index go together: EN.tsv is the table of index 1. Both are in
        // place before the page is built, so captions it looks up while being built are English.
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
        Idioma = 1;
        // The remembered continent is static and outlives a window. Without this reset a test that
        // chose South America, index 5, would decide where the next test's window opens.
        Frm_Internet::continenteActual = 0;
        Texto_Ubicacion.clear();
        page = std::make_unique<TemperaturePage>();
        // The order of the two entries matters: open() treats any index other than 0 as
        // Fahrenheit.
        page->Lst_Tipo_Temperatura->addItems({QStringLiteral("°C"), QStringLiteral("°F")});
        page->Lst_Tipo_Temperatura->setCurrentIndex(0);
    }
    // Takes things down in reverse: the page first, then the catalogue connections, then the
    // global paths and texts that point into the folder. The folder goes last, once the
    // connections to the database file inside it have been released.
    void TearDown() override
    {
        page.reset();
        Catalogue::releaseConnections();
        ProgramPaths::setProgramFolder(QString());
        Settings::setStorageFile(QString());
        Texts::clear();
        folder.reset();
    }
    // Opens the window the way the tests need it: the scale comes from the page's list, and
    // addresses meant for the browser are recorded in opened instead of starting one. The hook
    // captures the fixture, so a window must not outlive its test.
    std::unique_ptr<Frm_Internet> open(const QString &caption = QString())
    {
        auto window = std::make_unique<Frm_Internet>(page->Lst_Tipo_Temperatura->currentIndex() != 0, caption);
        window->openInBrowser = [this](const QUrl &url) { opened.append(url); };
        window->show();
        return window;
    }
    // A button of the window, then the page takes what the window hands over.
    void press(QPushButton *button, Frm_Internet *window)
    {
        // click() runs the button's handlers before it returns, so choice() already holds the
        // outcome. Cancel takes the same path; its choice has copies set to false and the page
        // keeps its values.
        button->click();
        page->takeStation(window->choice());
    }
    // The page loads asynchronously; tests that run scripts in it wait here first, for up to 20
    // seconds.
    static bool loaded(Frm_Internet *window)
    {
        return waitFor([&] { return window->mapLoaded(); });
    }
    // Picks the marker whose text starts with the code followed by " -", so a code that is merely
    // the beginning of a longer one does not match. The code is placed in a single-quoted script
    // string and must hold no quote itself. The event bubbles, so a handler on an enclosing
    // element receives it too. The fields fill later, through the channel, so the caller has to
    // wait for them.
    static void clickMarker(Frm_Internet *window, const QString &code)
    {
        runScript(window->W, QStringLiteral("Array.from(document.querySelectorAll('.marker')).find(function (m) {"
                                            " return m.textContent.indexOf(%1) === 0; })"
                                            ".dispatchEvent(new MouseEvent('click', {bubbles: true}));")
                                 .arg(QStringLiteral("'") + code + QStringLiteral(" -'")));
    }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TemperaturePage> page;
    // Answers and records message boxes, so no test stops at one. It has to be declared before
    // scoped, which is constructed from it and destroyed ahead of it.
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    QList<QUrl> opened;
};

TEST_F(StationWindow, showsOneMarkerPerStationAndAClickFillsTheFields)
{
    auto window = open();
    ASSERT_TRUE(loaded(window.get()));
    EXPECT_EQ(window->windowTitle(), Cargar_Texto(9650)); // the caption alone, also once loaded
    // 15 codes; one has no position.
    EXPECT_EQ(runScript(window->W, QStringLiteral("document.querySelectorAll('.marker').length")).toInt(), 14);
    // Continent 0 is marked because SetUp resets the remembered continent and open() passes no
    // caption.
    EXPECT_EQ(runScript(window->W, QStringLiteral("document.querySelector('#continent-0').classList.contains('chosen')"))
                  .toBool(),
              true);
    // A name is text, never markup.
    EXPECT_EQ(runScript(window->W, QStringLiteral("document.querySelectorAll('b').length")).toInt(), 0);
    // This station's name holds a closing script tag and the start of a bold one. Written raw into
    // the page it would end the script block or create an element; here it has to come back whole
    // as the title's text, while the count of b elements above stays 0.
    EXPECT_TRUE(runScript(window->W, QStringLiteral("Array.from(document.querySelectorAll('.marker title'))"
                                                    ".some(function (t) { return t.textContent.indexOf('SCRIPT - </script><b') === 0; })"))
                    .toBool());

    clickMarker(window.get(), QStringLiteral("ONE"));
    // The values come back through the web channel after the script has returned, hence the wait.
    ASSERT_TRUE(waitFor([&] { return !window->fld_te_max->text().isEmpty(); }));
    EXPECT_EQ(window->fld_te_max->text(), QStringLiteral("35"));
    EXPECT_EQ(window->fld_te_min->text(), QStringLiteral("-3"));
    EXPECT_EQ(window->fld_Humedad->text(), QStringLiteral("87.5"));
    EXPECT_EQ(window->Fld_Radiacion->text(), QStringLiteral("950"));
    EXPECT_EQ(window->fld_h->text(), QStringLiteral("658"));
    // 35 °C x 1.8 + 32 = 95 °F, filled in beside the Celsius value.
    EXPECT_EQ(window->fld_te_max_Fahrenheit->text(), QStringLiteral("95"));
    EXPECT_TRUE(window->MyFrame1_a->caption().endsWith(QStringLiteral(")  Madrid \"Centro\"")));
    EXPECT_EQ(Texto_Ubicacion, QString()); // only accept names the station

    press(window->Pb_Aceptar, window.get());
    EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("35"));
    EXPECT_EQ(page->fld_te_min->text(), QStringLiteral("-3"));
    EXPECT_EQ(page->fld_Humedad->text(), QStringLiteral("87.5"));
    EXPECT_EQ(page->Fld_Radiacion->text(), QStringLiteral("950"));
    EXPECT_EQ(page->fld_h->text(), QStringLiteral("658"));
    EXPECT_EQ(Texto_Ubicacion, window->MyFrame1_a->caption());
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 0);
}

TEST_F(StationWindow, acceptWritesAllValuesThenRunsTheLeaveChecks)
{
    // The old minimum of 40 lies above the new maximum of 35. A check made after writing just the
    // maximum would compare 35 with 40 and complain.
    page->fld_te_max->setText(QStringLiteral("45"));
    page->fld_te_min->setText(QStringLiteral("40"));
    auto window = open();
    // Looks the station up directly instead of clicking a marker, so this test need not wait for
    // the map to load.
    ASSERT_TRUE(window->Buscar_Datos_Estacion(QStringLiteral("ONE")));
    press(window->Pb_Aceptar, window.get());
    // 35 is not refused against the old minimum 40: both were written first.
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 0);
    EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("35"));
    EXPECT_EQ(page->fld_te_min->text(), QStringLiteral("-3"));
    EXPECT_EQ(page->fld_te_max_Fahrenheit->text(), QStringLiteral("95"));
    // -3 °C is 26.6 °F, shown rounded as 27.
    EXPECT_EQ(page->fld_te_min_Fahrenheit->text(), QStringLiteral("27"));
    EXPECT_EQ(page->Fld_h_Pies->text(), Inputs::feetText(QStringLiteral("658")));
    EXPECT_FALSE(page->Fld_h_Pies->text().isEmpty());

    // The window shows the catalogue's altitude of 40000 unchanged; the limit belongs to the page.
    // On accept the page gives one message and brings the value down to 6000, and the field in
    // feet follows the corrected value. The minimum reads -40 in both fields because the two
    // scales meet there.
    auto high = open();
    ASSERT_TRUE(high->Buscar_Datos_Estacion(QStringLiteral("BIGALT")));
    EXPECT_EQ(high->fld_h->text(), QStringLiteral("40000"));
    press(high->Pb_Aceptar, high.get());
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1); // the altitude's range message
    EXPECT_EQ(page->fld_h->text(), QStringLiteral("6000"));
    EXPECT_EQ(page->Fld_h_Pies->text(), Inputs::feetText(QStringLiteral("6000")));
    EXPECT_EQ(page->fld_te_min->text(), QStringLiteral("-40"));
    EXPECT_EQ(page->fld_te_min_Fahrenheit->text(), QStringLiteral("-40"));
}

TEST_F(StationWindow, coldStationsAreCopiedAndNullColumnsLeaveTheProjectAlone)
{
    // Values the station does not supply must survive the accept, so the page gets recognisable
    // ones first: -10 and 70. The maximum, which the station has, is still replaced by 27.
    page->fld_te_min->setText(QStringLiteral("-10"));
    page->fld_Humedad->setText(QStringLiteral("70"));
    auto window = open();
    ASSERT_TRUE(window->Buscar_Datos_Estacion(QStringLiteral("NULLS")));
    press(window->Pb_Aceptar, window.get());
    EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("27"));
    EXPECT_EQ(page->fld_te_min->text(), QStringLiteral("-10")); // Null in every row
    EXPECT_EQ(page->fld_Humedad->text(), QStringLiteral("70"));

    auto cold = open();
    cold->Buscar_Datos_Estacion(QStringLiteral("COLD"));
    press(cold->Pb_Aceptar, cold.get());
    EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("-2"));
    EXPECT_EQ(page->fld_te_min->text(), QStringLiteral("-50"));
}

TEST_F(StationWindow, nothingCopiedWithoutALookupAndCancelKeepsTheLocation)
{
    Texto_Ubicacion = QStringLiteral("earlier station");
    page->fld_te_max->setText(QStringLiteral("30"));
    auto window = open();
    window->Buscar_Datos_Estacion(QStringLiteral("NONE")); // no row: nothing changes, no box
    EXPECT_EQ(window->fld_te_max->text(), QString());
    // Accept without a successful lookup copies nothing: the 30 and the earlier location set above
    // both stay.
    press(window->Pb_Aceptar, window.get());
    EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("30"));
    EXPECT_EQ(Texto_Ubicacion, QStringLiteral("earlier station"));

    auto second = open();
    second->Buscar_Datos_Estacion(QStringLiteral("ONE"));
    second->Lst_Continente->setCurrentIndex(3); // another continent keeps the values
    EXPECT_EQ(second->fld_te_max->text(), QStringLiteral("35"));
    // Cancel drops the values even though a station was found and is still on show in the window.
    press(second->Pb_Cancelar, second.get());
    EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("30"));
    EXPECT_EQ(Texto_Ubicacion, QStringLiteral("earlier station"));
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 0);
}

TEST_F(StationWindow, continentOfTheOpeningAndTheBrowserButton)
{
    // A caption that is exactly a continent's name selects that continent; its index also becomes
    // the fragment of the map's address.
    auto first = open(QStringLiteral("South America"));
    EXPECT_EQ(first->Lst_Continente->currentIndex(), 5);
    EXPECT_EQ(first->mapAddress().fragment(), QStringLiteral("5"));
    EXPECT_EQ(first->mapAddress().query(), QStringLiteral("language=EN"));
    first->Lst_Continente->setCurrentIndex(2); // frames Asia, remembers South America
    EXPECT_EQ(first->mapAddress().fragment(), QStringLiteral("2"));
    press(first->Pb_Cancelar, first.get());
    // Turning the list to Asia moved the map, but the continent remembered for the next window is
    // still the one of the opening, 5.
    EXPECT_EQ(Frm_Internet::continenteActual, 5);
    EXPECT_EQ(first->choice().continent, 5);
    EXPECT_FALSE(first->choice().copies);

    // This caption is more than a continent's name and selects none, so the list stays at the 5
    // remembered from the first window.
    auto hover = open(QStringLiteral("Oceania - click to see data"));
    EXPECT_EQ(hover->Lst_Continente->currentIndex(), 5) << "the continent on show";
    EXPECT_FALSE(hover->Lst_Continente->currentText().isEmpty());
    EXPECT_EQ(hover->mapAddress().fragment(), QStringLiteral("5"));
    hover->Pb_Navegador->click(); // the current continent
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].fragment(), QStringLiteral("5"));
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_TRUE(QFile::exists(opened[0].toLocalFile()));
    // The page handed to the browser has stations.js beside it in the same folder.
    EXPECT_TRUE(QFile::exists(QFileInfo(opened[0].toLocalFile()).dir().filePath(QStringLiteral("stations.js"))));

    // With language index 5 the window opens at continent 2, although 5 is still remembered. SetUp
    // puts the language back for the next test.
    Idioma = 5;
    EXPECT_EQ(open()->mapAddress().fragment(), QStringLiteral("2"));
}

TEST_F(StationWindow, fahrenheitScaleShowsTheFahrenheitFields)
{
    page->Lst_Tipo_Temperatura->setCurrentIndex(1);
    auto window = open();
    EXPECT_FALSE(window->fld_te_max_Fahrenheit->isHidden());
    EXPECT_TRUE(window->fld_te_max->isHidden());
    // The fields of both scales share one place and the scale decides which is visible, so they
    // must have the same position.
    EXPECT_EQ(window->fld_te_max_Fahrenheit->x(), window->fld_te_max->x());
    EXPECT_TRUE(window->Label6[1]->text().contains(QStringLiteral("°F")));
    EXPECT_FALSE(window->Label6[0]->text().contains(QStringLiteral("ºC")));
    window->Buscar_Datos_Estacion(QStringLiteral("ONE"));
    press(window->Pb_Aceptar, window.get());
    EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("35")); // the Celsius fields are copied
}

TEST_F(StationWindow, missingCatalogueOrMapFilesGiveOneBox)
{
    QFile::remove(folder->path() + QStringLiteral("/BDD/VETRISOL6.sqlite"));
    // An open connection could go on serving the deleted file, so it is released and the next
    // window has to open the catalogue anew.
    Catalogue::releaseConnections();
    auto window = open();
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    // The map itself still loads without the catalogue, merely with no markers on it.
    ASSERT_TRUE(loaded(window.get()));
    EXPECT_EQ(runScript(window->W, QStringLiteral("document.querySelectorAll('.marker').length")).toInt(), 0);
    window->reject();

    QDir(folder->path() + QStringLiteral("/map")).removeRecursively();
    // The map folder under the data folder is removed as well, so that no page left there can
    // stand in for the missing one.
    QDir(ProgramPaths::dataFolder() + QStringLiteral("/temp/map")).removeRecursively();
    // The missing catalogue was told once for the run; the missing map now.
    auto bare = open(QStringLiteral("Africa"));
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 2);
    bare->Lst_Continente->setCurrentIndex(3); // no further box
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 2);
}

TEST_F(StationWindow, anUnreachableServerGivesTheShippedMap)
{
    // The address is saved before the window is built. It points to a port of this computer where
    // no server is expected, so the load fails without needing a network.
    Settings::SaveSetting(programTitle, QStringLiteral("Map"), QStringLiteral("ServerAddress"),
                          QStringLiteral("https://127.0.0.1:9"));
    auto window = open(QStringLiteral("Asia"));
    // Read before events run again, this is still the server's page for the continent. The failure
    // is handled in the event loop, which the waitFor below keeps turning until the address has
    // become a local file.
    EXPECT_EQ(window->mapAddress().toString(),
              QStringLiteral("https://127.0.0.1:9/vetrisol6/vetrisol6-google-maps-asia.html?language=EN"));
    ASSERT_TRUE(waitFor([&] { return window->mapAddress().isLocalFile(); }));
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(9656)});
    EXPECT_EQ(window->mapAddress().fragment(), QStringLiteral("2"));
    ASSERT_TRUE(loaded(window.get()));
    EXPECT_EQ(runScript(window->W, QStringLiteral("document.querySelectorAll('.marker').length")).toInt(), 14);
}

TEST_F(StationWindow, thePageGoesNowhereElse)
{
    auto window = open();
    ASSERT_TRUE(loaded(window.get()));
    EXPECT_TRUE(window->mayLoad(window->mapAddress()));
    EXPECT_FALSE(window->mayLoad(QUrl(QStringLiteral("https://example.com/"))));
    EXPECT_FALSE(window->mayLoad(QUrl::fromLocalFile(QStringLiteral("/etc/passwd"))));
    // Lying in the program folder is not enough: a local file that does not belong to the map is
    // refused too.
    EXPECT_FALSE(window->mayLoad(QUrl::fromLocalFile(folder->path() + QStringLiteral("/BDD/VETRISOL6.sqlite"))));
    runScript(window->W, QStringLiteral("window.location.href = 'https://example.com/'; window.open('index.html'); alert('x');"));
    // The condition is always false, so this is a pause of half a second in which a navigation, a
    // new window or an alert from the script would show its effect.
    waitFor([] { return false; }, 500);
    // A local file's address has no host, so an empty host means the view has not moved to the web
    // page.
    EXPECT_EQ(window->W->url().host(), QString());
    EXPECT_EQ(window->W->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(StationWindow, smallMapHoverClickAndLayout)
{
    ContinentMapPanel *map = page->continentMap;
    ASSERT_NE(map, nullptr);
    int openings = 0;
    QString captionSeen;
    // Reads the caption at the moment of opening, since that is the text a window would be opened
    // with.
    map->openStationWindow = [&] {
        ++openings;
        captionSeen = map->MyFrame_Continent->caption();
    };
    map->layOut(14300);
    EXPECT_EQ(map->Image_World->geometry(), QRect(0, 0, 831, 558));
    EXPECT_EQ(map->Image_Continent_Vacio[2]->geometry(), QRect(436, 20, 355, 324));
    EXPECT_EQ(map->MyFrame_Continent->captionPointSize(), 10);
    // The pictures are read when the map first shows.
    EXPECT_TRUE(map->Image_World->pixmap().isNull());
    page->show();
    EXPECT_FALSE(map->Image_World->pixmap().isNull());
    EXPECT_FALSE(map->Image_Continent[5]->pixmap().isNull());

    // Hovering shows the picture of that continent and hides the others; the caption gains the
    // hint. The button then opens with that longer caption, while a click on a continent, further
    // down, opens with the bare name.
    map->Image_Continent_Vacio_MouseMove(1);
    EXPECT_FALSE(map->Image_Continent[1]->isHidden());
    EXPECT_TRUE(map->Image_Continent[0]->isHidden());
    EXPECT_EQ(map->MyFrame_Continent->caption(), QStringLiteral("Africa - click to see data"));
    page->Pb_Internet->click();
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(captionSeen, QStringLiteral("Africa - click to see data"));
    // Index 6 opens no window, so the count stays at 1.
    map->Image_Continent_Vacio_Click(6);
    EXPECT_EQ(openings, 1);
    map->Image_Continent_Vacio_Click(5);
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(captionSeen, QStringLiteral("South America"));

    map->layOut(600); // too narrow: hidden, never negative
    EXPECT_TRUE(map->Image_World->isHidden());
    EXPECT_TRUE(map->Image_Continent_Vacio[0]->isHidden());
}

// The window in every edition's language (the United States one in Fahrenheit), at its own size
// and maximised: no caption, list entry or header cut, no control over another.
TEST_F(StationWindow, captionsWholeInEveryEdition)
{
    struct Edition { const char *name; int idioma; };
    const Edition editions[] = {{"SP", 0}, {"EN", 1}, {"FR", 2}, {"DE", 3}, {"IT", 4}, {"RU", 5}, {"USA", 6}};
    const QString texts = QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/");
    // Unset, the variable gives an empty string and no pictures are saved.
    const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOT_DIR");
    for (const Edition &edition : editions) {
        Texts::clear();
        // The United States edition is the English table with USA.tsv loaded over it, so the
        // second load must add to the first. That is why the table is cleared once per edition,
        // before both loads.
        ASSERT_TRUE(Texts::loadTable(texts + (edition.idioma == 6 ? QStringLiteral("EN") : QString::fromLatin1(edition.name))
                                     + QStringLiteral(".tsv")));
        if (edition.idioma == 6)
            ASSERT_TRUE(Texts::loadTable(texts + QStringLiteral("USA.tsv")));
        Idioma = edition.idioma;
        page->Lst_Tipo_Temperatura->setCurrentIndex(edition.idioma == 6 ? 1 : 0);
        auto window = open();
        QCoreApplication::processEvents();
        // The order counts: the same window is first examined at its own size and then maximised,
        // and it stays maximised.
        for (const char *size : {"own_size", "maximised"}) {
            if (qstrcmp(size, "maximised") == 0) {
                window->showMaximized();
                QCoreApplication::processEvents();
            }
            const QStringList cut = captioncheck::cutInWindow(window.get()) + captioncheck::overlapsInWindow(window.get());
            EXPECT_TRUE(cut.isEmpty()) << edition.name << " " << size << " " << window->width() << "x"
                                       << window->height() << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
            if (!shots.isEmpty())
                window->grab().save(QStringLiteral("%1/%2_station_%3.png").arg(shots, QString::fromLatin1(edition.name),
                                                                               QString::fromLatin1(size)));
        }
        window->Pb_Cancelar->click();
    }
    Idioma = 1;
}

// The same fixture run once per edition; the parameter is the language index given to Idioma.
class StationWindowEdition : public StationWindow, public ::testing::WithParamInterface<int>
{
};

INSTANTIATE_TEST_SUITE_P(Editions, StationWindowEdition, ::testing::ValuesIn(kWalkedEditions));

// With no program to open the map in a browser, the browser button says so, naming the page.
TEST_P(StationWindowEdition, theBrowserButtonSaysWhenNoProgramCouldOpenThePage)
{
    ASSERT_TRUE(loadEditionTexts(GetParam()));
    Idioma = GetParam();
    QList<QUrl> tried;
    // Refuses each address after recording it, as a desktop with no program for the page would.
    Desktop::setOpener([&tried](const QUrl &url) {
        tried << url;
        return false;
    });
    // Built directly and not with open(), whose recorder would replace the window's own way to the
    // browser, so the refusing opener would not be asked.
    auto window = std::make_unique<Frm_Internet>(false, QString());
    window->show();
    // Has to exist before the click, since a box opened by the click would otherwise wait for an
    // answer.
    MessageBoxCloser boxes;
    window->Pb_Navegador->click();
    QApplication::processEvents();
    // The opener refers to the local list tried, so it is taken out before the assertions, which
    // may leave the test early.
    Desktop::setOpener({});
    ASSERT_EQ(tried.size(), 1);
    ASSERT_TRUE(tried[0].isLocalFile());
    EXPECT_EQ(boxes.texts(), QStringList{Cargar_Texto(kDocumentNotOpenedText).arg(QDir::toNativeSeparators(tried[0].toLocalFile()))});
    EXPECT_FALSE(Cargar_Texto(kDocumentNotOpenedText).trimmed().isEmpty());
}

// The window opens inside the available area of its screen, centred, no larger than it (also run
// on a 1024 x 768 screen, where its design height does not fit).
TEST_F(StationWindow, opensInsideTheAvailableAreaOfItsScreen)
{
    auto window = open();
    QApplication::processEvents();
    // The available area excludes panels and docks, and the frame includes the title bar;
    // comparing the two shows that the window can be reached as a whole.
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.width() << "x" << frame.height() << " at " << frame.x() << "," << frame.y();
    // One pixel of difference is allowed because centres are whole numbers: an odd and an even
    // width cannot share one exactly.
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
    EXPECT_TRUE(window->Pb_Aceptar->isVisible());
    EXPECT_TRUE(window->rect().contains(window->Pb_Aceptar->geometry())) << "the buttons inside the window";
}

} // namespace
