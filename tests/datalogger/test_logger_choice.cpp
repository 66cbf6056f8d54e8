// Listing the loggers, choosing them, the proposed period and the interval chooser.
#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "common/step_errors.h"
#include "datalogger/import/logger_choice.h"
#include "logger_fixture.h"

namespace {
DateTime at(int y, int m, int d, int h = 0, int min = 0)
{
    return DateTime::fromDate(QDate(y, m, d), QTime(h, min));
}

// Texts, IntervalosInterno and IntervalosExterno are shared by the whole test program, so SetUp
// loads the texts and empties both interval lists before each test. A NumIntervalos checked later
// can then come only from the click made in that same test.
class LoggerChoice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loadEnglishTexts();
        state.RutaDataloggers = folders.root;
        IntervalosInterno = {};
        IntervalosExterno = {};
    }
    // Inside logger INSIDE#A1 and outside logger OUTSIDE#B2 chosen.
    VentanaLoggers both()
    {
        VentanaLoggers v;
        // The second value is the position in the logger list, where 0 stands for "NO". Positions
        // 1 and 2 fit a list holding "NO", INSIDE and OUTSIDE, and the text joins folder name and
        // serial with '#'.
        v.listas[0] = {true, 1, QStringLiteral("INSIDE#A1")};
        v.listas[1] = {true, 2, QStringLiteral("OUTSIDE#B2")};
        return v;
    }
    LoggerFolders folders;
    AnalisisUSB state;
    ScriptedPrompts prompts;
    // Must stay declared after prompts: members are built in declaration order and destroyed in
    // reverse, so the object it refers to exists for its whole life.
    ScopedPrompts scoped{prompts};
};
} // namespace

TEST_F(LoggerChoice, listsOneEntryPerLoggerFolder)
{
    // A folder that does not exist still gives a usable list, holding just the "NO" entry.
    EXPECT_EQ(BuscarDirectorios(folders.root + QStringLiteral("missing/")), QStringList{QStringLiteral("NO")});
    // The three files carry different serials, and the one dated 28-05 is written second. The
    // entry expected below has that file's serial, A1234, so the latest date in the file name
    // decides, not the order of writing.
    folders.write(QStringLiteral("LOGGER1"), QStringLiteral("01-05-2014.TXT"), QStringList{}, QStringLiteral("OLD"));
    folders.write(QStringLiteral("LOGGER1"), QStringLiteral("28-05-2014.TXT"), QStringList{}, QStringLiteral("A1234"));
    folders.write(QStringLiteral("LOGGER1"), QStringLiteral("03-05-2014.TXT"), QStringList{}, QStringLiteral("MID"));
    // Content without a serial still lists the folder, under its bare name. The empty file and the
    // folder without files below produce no entry at all.
    folders.write(QStringLiteral("NOSERIAL"), QStringLiteral("01-05-2014.TXT"), QByteArray("a;b\r\n"));
    folders.write(QStringLiteral("EMPTY"), QStringLiteral("01-05-2014.TXT"), QByteArray());
    QDir().mkpath(folders.root + QStringLiteral("NOFILES"));
    EXPECT_EQ(BuscarDirectorios(folders.root),
              (QStringList{QStringLiteral("NO"), QStringLiteral("LOGGER1#A1234"), QStringLiteral("NOSERIAL")}));
    // The name is what stands before '#': nothing when '#' comes first, and the whole text when
    // there is no '#'.
    EXPECT_EQ(NombreDatalogger(QStringLiteral("LOGGER1#A1234")), QStringLiteral("LOGGER1"));
    EXPECT_EQ(NombreDatalogger(QStringLiteral("#A1")), QString());
    EXPECT_EQ(NombreDatalogger(QStringLiteral("PLAIN")), QStringLiteral("PLAIN"));
    // A name that would lead out of the root or into a subfolder gives an empty path instead of a
    // joined one.
    EXPECT_EQ(carpetaLogger(folders.root, QStringLiteral("../x#1")), QString());
    EXPECT_EQ(carpetaLogger(folders.root, QStringLiteral("a/b")), QString());
}

TEST_F(LoggerChoice, foldersFollowTheWindowsLayoutUnlessSet)
{
    // The last part of the desktop path is replaced, and the separators follow those of the input,
    // so both path styles can be checked on one platform.
    EXPECT_EQ(loggerFilesFolderFromDesktop(QStringLiteral("C:\\Users\\Public\\Desktop")),
              QStringLiteral("C:\\Users\\Public\\Malverton\\SondiMera\\Text Files"));
    EXPECT_EQ(loggerFilesFolderFromDesktop(QStringLiteral("/home/user/Desktop")),
              QStringLiteral("/home/user/Malverton/SondiMera/Text Files"));
    EXPECT_EQ(loggerProgramFolderFrom(QStringLiteral("C:\\Program Files")),
              QStringLiteral("C:\\Program Files\\Malverton Electric\\Sondimera"));
}

TEST_F(LoggerChoice, choosingBothProposesTheCommonPeriodAndSteps)
{
    // 481 samples 60 seconds apart span 480 steps, or 8 hours: inside runs from 10:00 to 18:00 and
    // outside from 12:00 to 20:00. The time they share is 12:00 to 18:00.
    folders.write(QStringLiteral("INSIDE"), QStringLiteral("01-03-2020.TXT"),
                  samplesFrom(QStringLiteral("01/03/2020"), 10 * 3600, 481, 60), QStringLiteral("A1"));
    folders.write(QStringLiteral("OUTSIDE"), QStringLiteral("01-03-2020.TXT"),
                  samplesFrom(QStringLiteral("01/03/2020"), 12 * 3600, 481, 60, 20, 40), QStringLiteral("B2"));
    VentanaLoggers v = both();
    int lastDone = 0, lastTotal = 0;
    EXPECT_TRUE(Cmb_USB_Click(0, v, state, {}, [&](int d, int t) { lastDone = d, lastTotal = t; }));
    EXPECT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 0);
    // The values are minimum, maximum and current value. Both pickers get the common window as
    // limits; the first stands at its start and the second at its end.
    EXPECT_EQ(v.pickers[0], (PickerValues{at(2020, 3, 1, 12), at(2020, 3, 1, 18), at(2020, 3, 1, 12)}));
    EXPECT_EQ(v.pickers[1], (PickerValues{at(2020, 3, 1, 12), at(2020, 3, 1, 18), at(2020, 3, 1, 18)}));
    EXPECT_EQ(state.FechaInicioAnalisis, at(2020, 3, 1, 12));
    EXPECT_EQ(state.FechaFinalAnalisis, at(2020, 3, 1, 18));
    EXPECT_EQ(state.PasoSegundosInterno, 60);
    EXPECT_EQ(state.PasoSegundosExterno, 60);
    EXPECT_EQ(v.serial[0], QStringLiteral("A1"));
    EXPECT_EQ(v.serial[1], QStringLiteral("B2"));
    EXPECT_EQ(v.marcador[0], QStringLiteral("1"));
    EXPECT_EQ(lastDone, 2);
    EXPECT_EQ(lastTotal, 2);

    // "NO" changes nothing.
    VentanaLoggers none = v;
    // The changed list now says "NO" while the other still has a logger chosen. The click returns
    // false and the proposed period stays.
    none.listas[0].posicion = 0;
    EXPECT_FALSE(Cmb_USB_Click(0, none, state, {}));
    EXPECT_EQ(none.pickers, v.pickers);
}

TEST_F(LoggerChoice, intervalsThatDoNotOverlapLeaveThePickersAsTheyWere)
{
    // Sixty one-minute samples from midnight end at 00:59, so the two days have no moment in
    // common.
    folders.write(QStringLiteral("INSIDE"), QStringLiteral("01-03-2020.TXT"),
                  samplesFrom(QStringLiteral("01/03/2020"), 0, 60, 60), QStringLiteral("A1"));
    folders.write(QStringLiteral("OUTSIDE"), QStringLiteral("02-03-2020.TXT"),
                  samplesFrom(QStringLiteral("02/03/2020"), 0, 60, 60), QStringLiteral("B2"));
    VentanaLoggers v = both();
    const auto before = v.pickers;
    // The result is still true: both loggers were read and their intervals stored. What is held
    // back is the proposal, so the pickers keep their old values and one message explains why.
    EXPECT_TRUE(Cmb_USB_Click(1, v, state, {}));
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(10102)});
    EXPECT_EQ(v.pickers, before);
    EXPECT_EQ(IntervalosInterno.NumIntervalos, 1);
    EXPECT_EQ(IntervalosExterno.NumIntervalos, 1);
}

TEST_F(LoggerChoice, aLoggerWithoutSamplesOrWithBadFilesChangesNothing)
{
    folders.write(QStringLiteral("INSIDE"), QStringLiteral("01-03-2020.TXT"),
                  QStringList{QStringLiteral("garbage;line;1"), QStringLiteral("xx/yy/zz;10:00;1")});
    VentanaLoggers v = both();
    v.listas[1].posicion = 0;
    // 77 is a marker that no sample here could produce, so an unwanted write to the step would
    // show in the check below.
    state.PasoSegundosInterno = 77;
    const auto before = v.pickers;
    EXPECT_FALSE(Cmb_USB_Click(0, v, state, {}));
    const QStringList texts = prompts.texts();
    // Order matters: first the message naming the logger, then the total of bad lines with the
    // count per file in brackets.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(0), Cargar_Texto(30271).arg(QStringLiteral("INSIDE")));
    EXPECT_TRUE(texts.at(1).startsWith(QStringLiteral("2 lines"))) << texts.at(1).toStdString();
    EXPECT_TRUE(texts.at(1).contains(QStringLiteral("01-03-2020.TXT (2)")));
    EXPECT_EQ(v.pickers, before);
    EXPECT_EQ(state.PasoSegundosInterno, 77);
    EXPECT_EQ(v.serial[0], QString());

    prompts.clear();
    QByteArray noSeparator = loggerFileText(samplesFrom(QStringLiteral("01/03/2020"), 0, 5, 60));
    // Overwrites everything up to the first carriage return, leaving a first line with no ';' in
    // it. The rest of the file is untouched, yet it is refused as a whole with a single message
    // and no count of bad lines.
    noSeparator.replace(0, noSeparator.indexOf('\r'), QByteArray(80, 'x'));
    folders.write(QStringLiteral("INSIDE"), QStringLiteral("01-03-2020.TXT"), noSeparator);
    EXPECT_FALSE(Cmb_USB_Click(0, v, state, {}));
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(10063)});
}

TEST_F(LoggerChoice, bothLoggersWithBadLinesGiveOneMessageAfterTheChoice)
{
    QStringList in = samplesFrom(QStringLiteral("01/03/2020"), 0, 30, 60);
    // Each logger gets one bad line, an impossible time here and a field of 5000 digits below. The
    // two counts are added up in one message, "2 lines", and the good samples still give a period
    // starting at midnight.
    in.insert(5, QStringLiteral("01/03/2020;99:99;1;0;1;0;1"));
    QStringList out = samplesFrom(QStringLiteral("01/03/2020"), 0, 30, 60);
    out.insert(5, QStringLiteral("01/03/2020;00:10:30;") + QString(5000, u'9'));
    folders.write(QStringLiteral("INSIDE"), QStringLiteral("01-03-2020.TXT"), in, QStringLiteral("A1"));
    folders.write(QStringLiteral("OUTSIDE"), QStringLiteral("01-03-2020.TXT"), out, QStringLiteral("B2"));
    VentanaLoggers v = both();
    EXPECT_TRUE(Cmb_USB_Click(0, v, state, {}));
    const QStringList texts = prompts.texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.at(0).startsWith(QStringLiteral("2 lines")));
    EXPECT_EQ(v.pickers[0].value, at(2020, 3, 1));
}

TEST_F(LoggerChoice, garbageLinesNeitherSplitTheIntervalNorShortenThePeriod)
{
    // Two days at one step; the first day holds lines cut short, noise and times gone wrong.
    QStringList first = samplesFrom(QStringLiteral("01/03/2020"), 0, 1440, 60);
    // The inserts go from the highest index down, so an earlier one does not shift the places of
    // those that follow.
    first.insert(700, QStringLiteral("01/03/2020;10:0"));
    first.insert(300, QStringLiteral("01/03/2020;03:15:00;ERR;0;ERR;0;ERR"));
    // Sample 200 of the day is 03:20, so a time of 23:59:10 here is far out of order. Taken as a
    // sample, it would break the even 60-second step.
    first.insert(200, QStringLiteral("01/03/2020;23:59:10"));
    first.insert(100, QStringLiteral("01/03/2020;00:00:10;;0;50"));
    first.insert(50, QStringLiteral("\x7f\x01#;;;"));
    folders.write(QStringLiteral("INSIDE"), QStringLiteral("01-03-2020.TXT"), first, QStringLiteral("A1"));
    // The first day ends at 23:59 and this one starts at 00:00, again 60 seconds later, so the two
    // files must join into one interval ending at 23:59 on the second day.
    folders.write(QStringLiteral("INSIDE"), QStringLiteral("02-03-2020.TXT"),
                  samplesFrom(QStringLiteral("02/03/2020"), 0, 1440, 60), QStringLiteral("A1"));
    VentanaLoggers v = both();
    v.listas[1].posicion = 0;
    ASSERT_TRUE(Cmb_USB_Click(0, v, state, {}));
    ASSERT_EQ(IntervalosInterno.NumIntervalos, 1);
    EXPECT_EQ(IntervalosInterno.Intervalos[0].Paso_Segundos, 60);
    EXPECT_EQ(v.pickers[0].value, at(2020, 3, 1));
    EXPECT_EQ(v.pickers[1].value, at(2020, 3, 2, 23, 59));
    const QStringList texts = prompts.texts();
    ASSERT_EQ(texts.size(), 1);
    // The five inserted lines are all counted against the first day's file.
    EXPECT_TRUE(texts.at(0).contains(QStringLiteral("01-03-2020.TXT (5)"))) << texts.at(0).toStdString();
}

TEST_F(LoggerChoice, aLoggersFolderWithoutLoggersIsNamed)
{
    QTemporaryDir settingsDir;
    Settings::setStorageFile(settingsDir.filePath(QStringLiteral("settings.ini")));
    // root ends with a separator, which is cut off here; the expected message shows the path in
    // the same form.
    Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, folders.root.chopped(1));
    QDir().mkpath(folders.root + QStringLiteral("NOFILES"));
    const ListadoLoggers l = UpdateNombresUSB();
    // Set back before the checks, while the temporary folder still exists, so later tests do not
    // use a settings file that has been deleted.
    Settings::setStorageFile(QString());
    EXPECT_EQ(l.entradas, QStringList{QStringLiteral("NO")});
    // Other messages may come from the same call, so the texts are filtered first; exactly one
    // must be about the loggers folder.
    EXPECT_EQ(prompts.texts().filter(Cargar_Texto(31000)), QStringList{Cargar_Texto(31000) + u' ' + folders.root.chopped(1)});
}

TEST(IntervalChoice, commonWindowOrRefusal)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    loadEnglishTexts();
    auto interval = [](DateTime a, DateTime b, qint32 step) {
        Intervalo_USB i;
        i.Fecha_Inicio = a, i.Fecha_Final = b, i.Paso_Segundos = step;
        return i;
    };
    const Intervalo_USB a = interval(at(2020, 1, 1, 10), at(2020, 1, 1, 18), 60);
    const Intervalo_USB b = interval(at(2020, 1, 1, 12), at(2020, 1, 1, 20), 60);
    // Inside covers 10:00 to 18:00 and outside 12:00 to 20:00, so the window runs from the later
    // start to the earlier end, 12:00 to 18:00.
    SeleccionIntervalo s = SeleccionarIntervalo({&a, &b});
    EXPECT_TRUE(s.aceptar);
    EXPECT_EQ(s.pickers[0], (PickerValues{at(2020, 1, 1, 12), at(2020, 1, 1, 18), at(2020, 1, 1, 12)}));
    EXPECT_EQ(s.pickers[1].value, at(2020, 1, 1, 18));
    // A null pointer means no interval on that side, and the other one's own limits are then used
    // unchanged.
    s = SeleccionarIntervalo({&a, nullptr});
    EXPECT_EQ(s.pickers[0], (PickerValues{at(2020, 1, 1, 10), at(2020, 1, 1, 18), at(2020, 1, 1, 10)}));
    // An interval of a single moment has step 0. It is accepted beside a 60-second one although
    // the steps differ, and the window shrinks to 11:00 for both limits.
    const Intervalo_USB zero = interval(at(2020, 1, 1, 11), at(2020, 1, 1, 11), 0);
    s = SeleccionarIntervalo({&a, &zero});
    EXPECT_TRUE(s.aceptar);
    EXPECT_EQ(s.pickers[0].minimum, s.pickers[0].maximum);
    EXPECT_TRUE(prompts.texts().isEmpty());

    const Intervalo_USB later = interval(at(2020, 1, 2, 10), at(2020, 1, 2, 18), 60);
    const Intervalo_USB slower = interval(at(2020, 1, 1, 12), at(2020, 1, 1, 20), 300);
    // Two reasons for refusal share one message: later has the same step but no common time, while
    // slower overlaps from 12:00 to 18:00 but steps by 300 seconds instead of 60.
    for (const Intervalo_USB *other : {&later, &slower}) {
        prompts.clear();
        s = SeleccionarIntervalo({&a, other});
        EXPECT_FALSE(s.aceptar);
        EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(10102)});
        // A refusal returns the widest limits, not the caller's earlier ones. Callers must look at
        // aceptar before copying the pickers.
        EXPECT_EQ(s.pickers[0], (PickerValues{DateTime::noDate(), DateTime::noEnd(), DateTime::noDate()}));
        EXPECT_EQ(s.pickers[1].value, DateTime::noEnd());
    }
    EXPECT_EQ(intervalRowTexts(interval(at(2020, 1, 1, 10), at(2020, 1, 1, 18), 600)).last(), QStringLiteral("600"));
}

TEST(IntervalChoice, cancelPutsThePickersBackAndAcceptKeepsTheRows)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    IntervalosLogger inside;
    for (int day = 1; day <= 3; ++day) {
        Intervalo_USB i;
        i.Fecha_Inicio = at(2020, 1, day, 8);
        i.Fecha_Final = at(2020, 1, day, 16);
        // Steps of 60, 120 and 180 seconds differ per row, so the step stored later tells which
        // row was accepted.
        i.Paso_Segundos = 60 * day;
        inside.Intervalos.push_back(i);
    }
    inside.NumIntervalos = 3;
    // Rows count from 1, so 3 is the last interval and the row the chooser opens on.
    inside.UltimoIntervalo = 3;
    IntervalosLogger outside;
    VentanaLoggers v;
    v.listas[0] = {true, 1, QStringLiteral("IN")};
    v.listas[1] = {true, 0, QStringLiteral("NO")};
    // The value 09:00 is not the interval's start at 08:00. Cancel therefore has to bring back the
    // saved hour; working it out again from the row would give 08:00 and fail.
    v.pickers[0] = {at(2020, 1, 3, 8), at(2020, 1, 3, 16), at(2020, 1, 3, 9)};
    const auto before = v.pickers;
    AnalisisUSB state;
    {
        IntervalChooser chooser(v, inside, outside);
        EXPECT_TRUE(chooser.shown(0));
        EXPECT_FALSE(chooser.shown(1));
        EXPECT_EQ(chooser.selectedRow(0), 3);
        // Choosing a row moves the chooser's pickers to that interval's start and end, dropping
        // the hour set before.
        chooser.clickRow(0, 1);
        EXPECT_EQ(chooser.pickers()[0].value, at(2020, 1, 1, 8));
        chooser.cancel(v);
    }
    EXPECT_EQ(v.pickers, before);
    EXPECT_EQ(inside.UltimoIntervalo, 3);
    {
        IntervalChooser chooser(v, inside, outside);
        chooser.clickRow(0, 2);
        // Accepting writes to three places: the row number in the interval list, the step in the
        // analysis state (row 2 gives 120) and the pickers in the window.
        chooser.accept(v, state, inside, outside);
    }
    EXPECT_EQ(inside.UltimoIntervalo, 2);
    EXPECT_EQ(state.PasoSegundosInterno, 120);
    EXPECT_EQ(v.pickers[0], (PickerValues{at(2020, 1, 2, 8), at(2020, 1, 2, 16), at(2020, 1, 2, 8)}));
    EXPECT_EQ(v.pickers[1].value, at(2020, 1, 2, 16));
    // A new chooser starts from the row stored by the accepted one.
    IntervalChooser again(v, inside, outside);
    EXPECT_EQ(again.selectedRow(0), 2);
}

TEST_F(LoggerChoice, refreshReadsTheFoldersFromTheSettings)
{
    QTemporaryDir settingsDir;
    Settings::setStorageFile(settingsDir.filePath(QStringLiteral("settings.ini")));
    Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, folders.root.chopped(1));
    Settings::SaveSetting(programTitle, loggerSettingsSection, loggerProgramKey, settingsDir.path());
    // No serial is passed, so the A1234 expected in the entry comes from the fixture's default.
    folders.write(QStringLiteral("LOGGER1"), QStringLiteral("28-05-2014.TXT"), QStringList{});
    const ListadoLoggers l = UpdateNombresUSB();
    Settings::setStorageFile(QString());
    EXPECT_EQ(l.entradas, (QStringList{QStringLiteral("NO"), QStringLiteral("LOGGER1#A1234")}));
    EXPECT_EQ(l.carpetaPrograma, settingsDir.path());
    const QStringList texts = prompts.texts();
    ASSERT_FALSE(texts.isEmpty());
    // The message about the program folder must come last; earlier ones are left open.
    EXPECT_EQ(texts.last(), Cargar_Texto(10064) + u' ' + settingsDir.path());
}

// The first entry is shown as text 1082 of the edition and read back as "NO".
TEST(LoggerListEntries, theNoEntryIsShownInTheEditionsLanguageAndReadAsNo)
{
    Texts::clear();
    // A row is the text number, a tab and the text. The table is shared, so it is emptied before
    // and after to keep other languages out.
    Texts::loadTableData(QByteArray("1082\tNEIN\n"));
    EXPECT_EQ(shownLoggerEntry(QStringLiteral("NO")), QStringLiteral("NEIN"));
    // The whole entry is compared, so a logger whose name merely begins with "NO" is not
    // translated.
    EXPECT_EQ(shownLoggerEntry(QStringLiteral("NOSERIAL")), QStringLiteral("NOSERIAL"));
    // The second argument is the stored entry, which wins over the translated text shown. Without
    // one, the shown text itself is the entry.
    EXPECT_EQ(loggerEntryOf(QStringLiteral("NEIN"), QStringLiteral("NO")), QStringLiteral("NO"));
    EXPECT_EQ(loggerEntryOf(QStringLiteral("IN#A1"), QString()), QStringLiteral("IN#A1"));
    Texts::clear();
    // With no text 1082 loaded, the entry falls back to "NO" rather than an empty line.
    EXPECT_EQ(shownLoggerEntry(QStringLiteral("NO")), QStringLiteral("NO"));
}
