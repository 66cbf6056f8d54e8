// The weather-station window opened through its module: a missing or broken module gives one
// box and changes nothing; the built module opens the real window, its map loaded.
#include "../common/catalogue_fixture.h"
#include "common/catalogue.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "common/texts.h"
#include "inputs/temperature_page.h"
#include "inputs/weather_map_loader.h"
#include "project/project_state.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Opens the station window through its loadable module, from a temporary program folder that
// starts without one. The fixture points the global paths, settings and texts at that folder and
// at the English table, then builds a temperature page with known values. One test leaves the
// module out or replaces it with junk, the other puts the built module, the map and a catalogue in
// place. Message boxes go to a scripted recorder, so the tests can count them. Both tests end by
// checking that the page and the location text kept their values.
class WeatherMapLoader : public ::testing::Test
{
protected:
    // The globals are set before the page is built, so whatever it reads on construction comes
    // from the temporary folder and not from the user's own settings.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ProgramPaths::setProgramFolder(folder.path());
        Settings::setStorageFile(folder.filePath(QStringLiteral("settings.ini")));
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
        Idioma = 1;
        Texto_Ubicacion = QStringLiteral("Madrid");
        page = std::make_unique<TemperaturePage>();
        page->Lst_Tipo_Temperatura->addItems({QStringLiteral("°C"), QStringLiteral("°F")});
        page->Lst_Tipo_Temperatura->setCurrentIndex(0);
        page->fld_te_max->setText(QStringLiteral("35"));
    }
    // The page goes first, while the paths and texts it may use are still in place. Connections
    // are released here because the temporary folder is removed only afterwards, with the members.
    void TearDown() override
    {
        page.reset();
        Catalogue::releaseConnections();
        ProgramPaths::setProgramFolder(QString());
        Settings::setStorageFile(QString());
        Texts::clear();
    }

    QTemporaryDir folder;
    std::unique_ptr<TemperaturePage> page;
    ScriptedPrompts prompts;
    // Declared after the recorder it refers to, so it is destroyed before it.
    ScopedPrompts scoped{prompts};
};

TEST_F(WeatherMapLoader, aModuleThatCannotBeLoadedGivesOneBoxAndChangesNothing)
{
    // No module at all, then a file of that name that is no library.
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken);
        prompts.clear();
        // The pass without a file has to come first, since the junk file stays in the folder once
        // written.
        if (broken) {
            // The module path carries no suffix, so the tests add it themselves.
            QFile file(WeatherMapModule::path() + QStringLiteral(".so"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a library");
        }
        EXPECT_FALSE(WeatherMapModule::runStationWindow(page.get(), QStringLiteral("Europe"), nullptr));
        ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
        EXPECT_TRUE(prompts.last().text.startsWith(QStringLiteral("The weather-station map could not be loaded: ")));
        // Being longer than the bare text, the message must carry some detail after the colon.
        EXPECT_GT(prompts.last().text.size(), Cargar_Texto(30401).size());
        EXPECT_EQ(prompts.last().icon, Prompts::Icon::Critical);
        EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("35"));
        EXPECT_EQ(Texto_Ubicacion, QStringLiteral("Madrid"));
    }
}

TEST_F(WeatherMapLoader, theBuiltModuleOpensTheWindowWithItsMap)
{
    // The program folder with the built module, the shipped map and a fixture catalogue.
    const QString built = QStringLiteral(VETRISOL_PROGRAM_DIR "/vetrisol_weathermap.so");
    ASSERT_TRUE(QFile::copy(built, WeatherMapModule::path() + QStringLiteral(".so")));
    ASSERT_TRUE(QFile::link(QStringLiteral(VETRISOL_PROGRAM_DIR "/map"), folder.filePath(QStringLiteral("map"))));
    QDir().mkpath(folder.filePath(QStringLiteral("BDD")));
    ASSERT_EQ(CatalogueFixture::build(folder.filePath(QStringLiteral("BDD/VETRISOL6.sqlite")),
                                      {CatalogueFixture::fixtureFile(QStringLiteral("korbane_stations.sql"))}),
              QString());

    QString shownName;
    bool mapLoaded = false;
    QTimer poll;
    // The call that opens the window returns only when the window closes, so the timer does the
    // checking and closing from inside its event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *window = QApplication::activeModalWidget();
        if (!window)
            return;
        shownName = window->objectName();
        mapLoaded = window->windowTitle().endsWith(QLatin1String(" Loaded"));
        // Gives up after about 400 ticks of 50 ms, roughly 20 seconds, so a map that never loads
        // fails the check on mapLoaded and does not hang the test.
        if (mapLoaded || poll.property("ticks").toInt() > 400)
            window->close();
        poll.setProperty("ticks", poll.property("ticks").toInt() + 1);
    });
    poll.start(50);
    // The result is true although the window is closed without accepting: it tells that the window
    // ran, not that a station was chosen.
    EXPECT_TRUE(WeatherMapModule::runStationWindow(page.get(), QStringLiteral("Europe"), nullptr));
    poll.stop();
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 0);
    EXPECT_EQ(shownName, QStringLiteral("Frm_Internet"));
    EXPECT_TRUE(mapLoaded);
    // Closed without accept: nothing taken.
    EXPECT_EQ(page->fld_te_max->text(), QStringLiteral("35"));
    EXPECT_EQ(Texto_Ubicacion, QStringLiteral("Madrid"));
}

} // namespace
