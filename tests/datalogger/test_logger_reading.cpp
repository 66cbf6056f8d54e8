// The line reader, logged numbers, the daily window and the recording intervals of a logger.
#include "datalogger/import/csv_parse.h"
#include "datalogger/import/logged_numbers.h"
#include "datalogger/import/logger_files.h"
#include "logger_fixture.h"

#include <QTemporaryFile>

namespace {
QString textFile(QTemporaryDir &dir, const QByteArray &bytes, const QString &name = QStringLiteral("f.txt"))
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // Without the Text flag the bytes reach the disk as given, so "\r\n" and "\n" stay distinct on
    // every platform. WriteOnly also empties an existing file, which lets a test reuse the default
    // name; the QFile destructor closes it before the caller opens the path.
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QStringList fieldsOf(const CSVParse &p)
{
    // Field numbers start at 1 and end at FieldCount() itself; 0 is out of range and would give an
    // empty string.
    QStringList out;
    for (int i = 1; i <= p.FieldCount(); ++i)
        out.append(p.GetField(i));
    return out;
}

DateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return DateTime::fromDate(QDate(y, m, d), QTime(h, min, s));
}
} // namespace

TEST(LineReader, newReaderAndSeparator)
{
    CSVParse p;
    EXPECT_EQ(p.FieldSeperator(), QStringLiteral(","));
    // Status is 0 while no file is open and -1 once one is, so success is the non-zero value here.
    EXPECT_EQ(p.status(), 0);
    EXPECT_EQ(p.FieldCount(), 0);
    EXPECT_EQ(p.GetField(1), QString());
    // The setter trims the blanks around the separator.
    p.setFieldSeperator(QStringLiteral(" ; "));
    EXPECT_EQ(p.FieldSeperator(), QStringLiteral(";"));
}

TEST(LineReader, splitsLinesWithEitherBreakAndKeepsTheLastLineAtTheEnd)
{
    QTemporaryDir dir;
    CSVParse p;
    p.setFieldSeperator(QStringLiteral(";"));
    // Five lines, each for one rule: a separator at the end opens one more empty field, an empty
    // line has no fields, blanks around a field are dropped, quotes do not protect a separator,
    // and a last line without a break still counts.
    p.setFileName(textFile(dir, "a;;b;\r\n\n  12,5 ; x\n\"a;b\";c\nlast\xb0"));
    EXPECT_EQ(p.status(), -1);
    EXPECT_EQ(p.GetErrorMessage(), QString());
    ASSERT_EQ(p.LoadNextLine(), -1);
    EXPECT_EQ(fieldsOf(p), (QStringList{"a", "", "b", ""}));
    ASSERT_EQ(p.LoadNextLine(), -1);
    EXPECT_EQ(p.FieldCount(), 0);
    EXPECT_EQ(p.GetField(1), QString());
    ASSERT_EQ(p.LoadNextLine(), -1);
    EXPECT_EQ(fieldsOf(p), (QStringList{"12,5", "x"}));
    EXPECT_EQ(p.GetField(0), QString());
    EXPECT_EQ(p.GetField(-1), QString());
    EXPECT_EQ(p.GetField(3), QString());
    ASSERT_EQ(p.LoadNextLine(), -1);
    EXPECT_EQ(fieldsOf(p), (QStringList{"\"a", "b\"", "c"}));
    ASSERT_EQ(p.LoadNextLine(), -1);
    EXPECT_EQ(p.GetField(1), QString::fromUtf8("last°")); // Windows-1252
    EXPECT_EQ(p.LoadNextLine(), 0);
    EXPECT_EQ(p.GetField(1), QString::fromUtf8("last°"));
    EXPECT_EQ(p.lineNumber(), 5);
}

TEST(LineReader, missingFileAndOverlongLine)
{
    CSVParse missing;
    missing.setFileName(QStringLiteral("/nonexistent/folder/x.txt"));
    EXPECT_EQ(missing.status(), 0);
    EXPECT_TRUE(missing.GetErrorMessage().endsWith(QStringLiteral(" in AccessTargetFile.")));
    EXPECT_EQ(missing.LoadNextLine(), 0);

    QTemporaryDir dir;
    CSVParse p;
    p.setFieldSeperator(QStringLiteral(";"));
    // Both overlong lines, 200,000 bytes in the middle and 5,000 at the end, come back as lines
    // with the flag set and no fields. The middle one must be skipped up to its break, or its
    // remainder would turn up in place of "c;d".
    p.setFileName(textFile(dir, "a;b\n" + QByteArray(200000, 'x') + "\nc;d\n" + QByteArray(5000, ';')));
    ASSERT_EQ(p.LoadNextLine(), -1);
    EXPECT_FALSE(p.lineTooLong());
    ASSERT_EQ(p.LoadNextLine(), -1);
    EXPECT_TRUE(p.lineTooLong());
    EXPECT_EQ(p.FieldCount(), 0);
    ASSERT_EQ(p.LoadNextLine(), -1);
    EXPECT_EQ(fieldsOf(p), (QStringList{"c", "d"}));
    ASSERT_EQ(p.LoadNextLine(), -1);
    EXPECT_TRUE(p.lineTooLong()); // the last line, without a break
    EXPECT_EQ(p.LoadNextLine(), 0);
}

TEST(LoggedNumbers, readsEveryWayTheLoggersWrite)
{
    const LoggedNumberFormat celsius;
    // The first member switches the conversion on, and it applies to temperatures alone: 70 gives
    // (70 - 32) * 5 / 9 = 21.11 as a temperature and stays 70 otherwise.
    const LoggedNumberFormat fahrenheit{true, QStringLiteral(",")};
    // Values are rounded to two decimals with halves away from zero, so 0.125 gives 0.13 and
    // -0.125 gives -0.13. Point and comma both work as the decimal sign, and reading stops at a
    // second one: "1.234,5" is taken as 1.234 and gives 1.23. Empty or blank text gives 0 even for
    // Fahrenheit, not the -17.78 that converting 0 would give.
    struct Case
    {
        const char *text;
        bool temperature;
        // Points at the two formats above, which must outlive the table.
        const LoggedNumberFormat *format;
        double value;
    } cases[] = {
        {"", true, &fahrenheit, 0},       {"   ", true, &fahrenheit, 0},   {"21.50", true, &celsius, 21.5},
        {"21,5", true, &celsius, 21.5},   {"7", false, &celsius, 7},       {"abc", true, &celsius, 0},
        {"-3,25", true, &celsius, -3.25}, {"-0,50", true, &celsius, -0.5}, {"23.456", true, &celsius, 23.46},
        {"0.125", true, &celsius, 0.13},  {"-0.125", true, &celsius, -0.13}, {"1.234,5", true, &celsius, 1.23},
        {"70", true, &fahrenheit, 21.11}, {"70", false, &fahrenheit, 70},  {" 12.5 ", false, &celsius, 12.5},
        {"1.5E1", false, &celsius, 15},
    };
    for (const Case &c : cases) {
        const LoggedNumber n = ConvierteTextoADouble(QByteArrayView(c.text), c.temperature, *c.format);
        EXPECT_FALSE(n.overflow) << c.text;
        EXPECT_DOUBLE_EQ(n.value, c.value) << c.text;
    }
    // A 1 with 400 zeros is beyond the largest double, about 1.8e308. The flag is the only sign of
    // it, since the value comes back as 0 and not as infinity.
    const LoggedNumber huge = ConvierteTextoADouble(QStringLiteral("1") + QString(400, u'0'), true, celsius);
    EXPECT_TRUE(huge.overflow);
    EXPECT_EQ(huge.value, 0);
}

TEST(DailyWindow, closedPeriodAndTimesOfDay)
{
    // Both ends of the period belong to it: midnight of 2 March is inside and one second later is
    // outside. The time limits run from 00:00:00 to 23:59:59, written as a fraction of a day, so
    // they refuse neither sample.
    AnalysisWindow w{at(2015, 3, 1), at(2015, 3, 2), DateTime(), DateTime(86399.0 / 86400.0)};
    EXPECT_TRUE(ComprovarIntervaloFechasCorrecto(at(2015, 3, 2), DateTime(), w));
    EXPECT_FALSE(ComprovarIntervaloFechasCorrecto(at(2015, 3, 2, 0, 0, 1), at(1899, 12, 30, 0, 0, 1), w));
    // Day zero of DateTime is 30/12/1899, so a time on that date is a plain time of day and
    // compares directly with timePart().
    w = {at(2015, 1, 1), at(2016, 1, 1), DateTime::fromDate(QDate(1899, 12, 30), QTime(8, 0)),
         DateTime::fromDate(QDate(1899, 12, 30), QTime(17, 0))};
    const struct
    {
        QTime time;
        bool inside;
    } cases[] = {{QTime(8, 0), true}, {QTime(17, 0), true}, {QTime(7, 59, 59), false}, {QTime(17, 0, 1), false}};
    for (const auto &c : cases) {
        const DateTime sample = DateTime::fromDate(QDate(2015, 6, 1), c.time);
        EXPECT_EQ(ComprovarIntervaloFechasCorrecto(sample, sample.timePart(), w), c.inside) << c.time.toString().toStdString();
    }
    std::swap(w.horaInicio, w.horaFinal); // 17:00 to 08:00 reaches no time of day
    // 23:00 is past the start but also past the end, and a sample has to meet both limits; the
    // window does not wrap round midnight.
    EXPECT_FALSE(ComprovarIntervaloFechasCorrecto(at(2015, 6, 1, 23), at(1899, 12, 30, 23), w));
}

TEST(LoggerFiles, namesSortByTheirDatesAcrossAMonthEnd)
{
    LoggerFolders f;
    EXPECT_EQ(NombreSinExtension(QStringLiteral("a.b.TXT")), QStringLiteral("a.b"));
    EXPECT_EQ(NombreSinExtension(QStringLiteral("README")), QStringLiteral("README"));
    // Sorted as text, 01-06 would come before 28-05. The list takes .txt in either case and leaves
    // notes.csv out.
    for (const char *name : {"05-06-2014.TXT", "28-05-2014.txt", "31-05-2014.TXT", "01-06-2014.TXT", "notes.csv"})
        f.write(QStringLiteral("L"), QString::fromLatin1(name), QStringList{});
    QStringList files = listLoggerFiles(f.folder(QStringLiteral("L")));
    OrdenarFicherosPorFecha(files);
    QStringList names;
    for (const QString &p : files)
        names.append(QFileInfo(p).fileName());
    EXPECT_EQ(names, (QStringList{"28-05-2014.txt", "31-05-2014.TXT", "01-06-2014.TXT", "05-06-2014.TXT"}));
}

// The order of the sort is the one its shell sort gives comparing the keys themselves,
// ties (one date written two ways, names alike but for case) and mixed names included.
TEST(LoggerFiles, dateSortOrdersAsComparingTheKeysWould)
{
    // A name that reads as a whole day becomes yyyy-MM-dd, whose text order is the order of the
    // dates. A name with no date in it, or with a time of day as well, is its own key.
    const auto keyOf = [](const QString &path) {
        const QString base = NombreSinExtension(QFileInfo(path).fileName());
        const auto date = DateTime::parse(base);
        if (!date || date->days() != std::floor(date->days()))
            return base;
        return date->date().toString(QStringLiteral("yyyy-MM-dd"));
    };
    // A plain model of the sort, to compare the real one with. The exact sequence of swaps matters
    // because the sort is not stable: equal keys are not swapped with each other, but a swap over
    // a wide gap can still carry one past the other. The keys are swapped along with the paths to
    // stay matched.
    const auto byKeys = [&](QStringList paths, Qt::CaseSensitivity cs) {
        QStringList keys;
        for (const QString &p : paths)
            keys.append(keyOf(p));
        const qsizetype h = paths.size() - 1;
        // Twelve names give h = 11 and gaps of 5, 2 and 1. With fewer than two names h is below 1
        // and nothing runs.
        for (qsizetype gap = std::max<qsizetype>(h / 2, 1); h >= 1 && gap > 0; gap /= 2) {
            for (qsizetype limit = h - gap;;) {
                qsizetype lastSwap = -1;
                for (qsizetype i = 0; i <= limit; ++i) {
                    if (QString::compare(keys[i], keys[i + gap], cs) > 0) {
                        paths.swapItemsAt(i, i + gap);
                        keys.swapItemsAt(i, i + gap);
                        lastSwap = i;
                    }
                }
                // -1 means no swap in this pass, and 0 means the first pair was the last one
                // swapped, with no pair before it left to check.
                if (lastSwap <= 0)
                    break;
                // Pairs beyond the last swap are already in order, so the next pass ends earlier.
                // The limit may fall below 0, as with a gap of 5 and a last swap at 3; that pass
                // then does nothing and ends the loop.
                limit = lastSwap - gap;
            }
        }
        return paths;
    };
    QStringList names{"01-02-2025.TXT", "1-2-2025.txt", "notes.TXT", "NOTES.txt", "31-01-2025.TXT", "b.TXT",
                      "A.TXT", "15-01-2024.TXT", "a.txt", "02-02-2025.TXT", "Zeta.TXT", "01-02-2025 (2).TXT"};
    quint32 seed = 5;
    for (int round = 0; round < 20; ++round) {
        for (qsizetype i = names.size() - 1; i > 0; --i) {
            // The product wraps modulo 2^32, which is well defined for unsigned numbers, so the
            // orders are the same on every platform. Each round shuffles the result of the round
            // before.
            seed = seed * 1664525u + 1013904223u;
            names.swapItemsAt(i, qsizetype(seed % quint32(i + 1)));
        }
        QStringList paths;
        for (const QString &n : names)
            paths.append(QStringLiteral("/logs/L/") + n);
        // Ignoring case makes "notes" tie with "NOTES" and "A" with "a"; respecting it gives each
        // of them a place of its own.
        for (const Qt::CaseSensitivity cs : {Qt::CaseInsensitive, Qt::CaseSensitive}) {
            QStringList sorted = paths;
            OrdenarFicherosPorFecha(sorted, cs);
            EXPECT_EQ(sorted, byKeys(paths, cs)) << "round " << round;
        }
    }
}

TEST(LoggerFiles, formatCheckLooksAtTheFirstLargeTextFile)
{
    LoggerFolders f;
    f.write(QStringLiteral("small"), QStringLiteral("01-01-2020.TXT"), QByteArray("no separator\r\n"));
    // -1 is the answer for a good format, but also for a folder whose text file is too small to
    // judge, so it does not prove that a separator was found.
    EXPECT_EQ(ComprobarFormatoDatalogger(f.folder(QStringLiteral("small")), SeparadorCampos), -1);
    QByteArray bad = loggerFileText(samplesFrom(QStringLiteral("01/01/2020"), 0, 5, 60));
    // Just the first line, up to its '\r', loses its separators. The sample lines keep theirs and
    // the check still answers 0.
    bad.replace(0, bad.indexOf('\r'), QByteArray(60, 'x'));
    f.write(QStringLiteral("bad"), QStringLiteral("01-01-2020.TXT"), bad);
    EXPECT_EQ(ComprobarFormatoDatalogger(f.folder(QStringLiteral("bad")), SeparadorCampos), 0);
    f.write(QStringLiteral("good"), QStringLiteral("01-01-2020.TXT"), samplesFrom(QStringLiteral("01/01/2020"), 0, 5, 60));
    EXPECT_EQ(ComprobarFormatoDatalogger(f.folder(QStringLiteral("good")), SeparadorCampos), -1);
}

namespace {
struct Expected
{
    QTime start, end;
    // In seconds; 0 for an interval of a single sample, which has no step to measure.
    qint32 step;
    qint32 line;
};

void expectIntervals(const LecturaLogger &r, const QDate &day, const std::vector<Expected> &expected, int chosen)
{
    // A failed ASSERT leaves this helper but not the test that called it. It has to come before
    // the loop, which indexes the intervals by the expected count.
    ASSERT_EQ(r.tabla.NumIntervalos, qint32(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Intervalo_USB &iv = r.tabla.Intervalos[i];
        EXPECT_EQ(iv.Fecha_Inicio, DateTime::fromDate(day, expected[i].start)) << i;
        EXPECT_EQ(iv.Fecha_Final, DateTime::fromDate(day, expected[i].end)) << i;
        EXPECT_EQ(iv.Paso_Segundos, expected[i].step) << i;
        EXPECT_EQ(iv.Linea_Inicio, expected[i].line) << i;
    }
    // The chosen interval is counted from 1, so 0 is free to mean that there is none.
    EXPECT_EQ(r.tabla.UltimoIntervalo, chosen);
}

QStringList atMinutes(const QString &date, std::initializer_list<int> minutes)
{
    // Minutes count from midnight: 125 becomes 02:05:00.
    QStringList out;
    for (int m : minutes)
        out.append(sample(date, QStringLiteral("%1:%2:00").arg(m / 60, 2, 10, QChar(u'0')).arg(m % 60, 2, 10, QChar(u'0')), 20));
    return out;
}
} // namespace

TEST(LoggerIntervals, aChangeOfStepOrAPauseEndsTheInterval)
{
    const QDate day(2014, 5, 28);
    const QString d = QStringLiteral("28/05/2014");
    struct Case
    {
        // Brace-initialising the array directly keeps the numbers behind this list alive as long
        // as the array. Going through a constructor or a copied list would leave it dangling.
        std::initializer_list<int> minutes;
        std::vector<Expected> expected;
        // The third case leaves minute 7 alone in an interval with step 0. The choice then falls
        // on interval 2, the last one that has a step, not on the last of all.
        int chosen;
    } cases[] = {
        {{0, 1, 2, 4, 6, 8}, {{QTime(0, 0), QTime(0, 2), 60, 10}, {QTime(0, 4), QTime(0, 8), 120, 13}}, 2},
        {{0, 1, 2, 5, 6, 7}, {{QTime(0, 0), QTime(0, 2), 60, 10}, {QTime(0, 5), QTime(0, 7), 60, 13}}, 2},
        {{0, 1, 3, 6, 7},
         {{QTime(0, 0), QTime(0, 1), 60, 10}, {QTime(0, 3), QTime(0, 6), 180, 12}, {QTime(0, 7), QTime(0, 7), 0, 14}},
         2},
    };
    for (const Case &c : cases) {
        // A new folder for each case, so that files of earlier cases do not join the reading.
        LoggerFolders f;
        f.write(QStringLiteral("L"), QStringLiteral("28-05-2014.TXT"), atMinutes(d, c.minutes));
        expectIntervals(LeerIntervalosDatalogger(f.folder(QStringLiteral("L")), {}), day, c.expected, c.chosen);
    }
}

TEST(LoggerIntervals, filesContinueEachOtherUnlessTheirFirstStepDiffers)
{
    LoggerFolders f;
    // Continuing files, and a missing day between them: one interval.
    f.write(QStringLiteral("L"), QStringLiteral("01-03-2020.TXT"), samplesFrom(QStringLiteral("01/03/2020"), 0, 1440, 60));
    f.write(QStringLiteral("L"), QStringLiteral("02-03-2020.TXT"), samplesFrom(QStringLiteral("02/03/2020"), 0, 1440, 60));
    // The 600 samples end at 09:59. The whole of 3 March is missing before them, yet the interval
    // goes on: a gap between files does not count as a pause, as one inside a file does.
    f.write(QStringLiteral("L"), QStringLiteral("04-03-2020.TXT"), samplesFrom(QStringLiteral("04/03/2020"), 0, 600, 60));
    // The next file is logged every 5 minutes: the interval ends at the last sample before it.
    f.write(QStringLiteral("L"), QStringLiteral("05-03-2020.TXT"), samplesFrom(QStringLiteral("05/03/2020"), 0, 100, 300));
    const LecturaLogger r = LeerIntervalosDatalogger(f.folder(QStringLiteral("L")), {});
    ASSERT_EQ(r.tabla.NumIntervalos, 2);
    EXPECT_EQ(r.tabla.Intervalos[0].Fecha_Inicio, at(2020, 3, 1));
    EXPECT_EQ(r.tabla.Intervalos[0].Fecha_Final, at(2020, 3, 4, 9, 59));
    EXPECT_EQ(r.tabla.Intervalos[0].Paso_Segundos, 60);
    EXPECT_EQ(r.tabla.Intervalos[0].Nombre_Fichero, QStringLiteral("01-03-2020.TXT"));
    EXPECT_EQ(r.tabla.Intervalos[1].Fecha_Inicio, at(2020, 3, 5));
    // The last of 100 samples lies 99 * 300 = 29,700 s after midnight, at 08:15.
    EXPECT_EQ(r.tabla.Intervalos[1].Fecha_Final, at(2020, 3, 5, 8, 15));
    EXPECT_EQ(r.tabla.Intervalos[1].Paso_Segundos, 300);
    // The line is counted within the file where the interval starts, not through the folder.
    EXPECT_EQ(r.tabla.Intervalos[1].Linea_Inicio, 10);
    EXPECT_EQ(r.tabla.UltimoIntervalo, 2);
    EXPECT_EQ(r.serial, QStringLiteral("A1234"));
    EXPECT_TRUE(r.conHumedad);
    EXPECT_EQ(r.muestras, 1440 * 2 + 600 + 100);
}

TEST(LoggerIntervals, badLinesAreCountedAndPassedOver)
{
    LoggerFolders f;
    // Of the nine lines in the end, five are samples, three are bad and one is neither. The
    // additions go in after the second sample, and 00:01 and 00:02 are still 60 s apart, so the
    // interval is not broken.
    QStringList lines = samplesFrom(QStringLiteral("01/03/2020"), 0, 4, 60);
    lines.insert(2, QStringLiteral("32/13/2020;00:01:30;20;0;50;0;10"));       // no such date
    lines.insert(3, QStringLiteral("01/03/2020;25:00:00;20;0;50;0;10"));       // no such time
    lines.insert(4, QStringLiteral("01/03/2020;00:01:40;1") + QString(400, u'0') + QStringLiteral(";0;50;0;1"));
    lines.insert(5, QStringLiteral(";;;"));                                    // no sample, not bad
    lines.append(QStringLiteral("01/03/2020;00:04:00;20;0;;0;"));              // no humidity
    f.write(QStringLiteral("L"), QStringLiteral("01-03-2020.TXT"), lines);
    const LecturaLogger r = LeerIntervalosDatalogger(f.folder(QStringLiteral("L")), {});
    EXPECT_EQ(r.malas.total, 3);
    // The list has an entry for the file, not for each of its bad lines.
    EXPECT_EQ(r.malas.files.size(), 1);
    EXPECT_EQ(r.muestras, 5);
    // One sample without humidity is enough to clear the flag, though the four before it have one.
    EXPECT_FALSE(r.conHumedad);
    ASSERT_EQ(r.tabla.NumIntervalos, 1);
    EXPECT_EQ(r.tabla.Intervalos[0].Fecha_Final, at(2020, 3, 1, 0, 4));
}

TEST(LoggerIntervals, leftOutLinesKeepTheIntervalGoingWhereAPauseStillEndsIt)
{
    // Two days every 300 s: one unreadable temperature at 15/01 09:00, eight unreadable lines
    // on 16/01 (values or dates), and a file whose first two lines have one bad line between.
    LoggerFolders f;
    QStringList day1 = samplesFrom(QStringLiteral("15/01/2025"), 0, 288, 300);
    // Index 108 is 108 * 300 s = 09:00.
    day1[108] = QStringLiteral("15/01/2025;09:00:00;ERR;0;50;0;10");
    QStringList day2 = samplesFrom(QStringLiteral("16/01/2025"), 0, 288, 300);
    // The samples around the hole are 08:15 and 09:00, 2,700 s or nine steps apart. Eight lines
    // left out explain just that much, so it is no pause. Lines with an unreadable date count as
    // well as those without a temperature.
    for (int i = 100; i < 108; ++i)
        day2[i] = i % 2 ? QStringLiteral("16/01/2025;08:20:00;;0;50;0;10") : QStringLiteral("xx/01/2025;?;20;0;50;0;10");
    f.write(QStringLiteral("L"), QStringLiteral("15-01-2025.TXT"), day1);
    f.write(QStringLiteral("L"), QStringLiteral("16-01-2025.TXT"), day2);
    QStringList day3 = samplesFrom(QStringLiteral("17/01/2025"), 0, 20, 300);
    // The first two good samples are 600 s apart with one bad line between them, so the file's
    // step has to come out as 300. Taken as 600, it would differ from the running interval and
    // split it.
    day3[1] = QStringLiteral("17/01/2025;00:05:00;-;0;50;0;10");
    f.write(QStringLiteral("L"), QStringLiteral("17-01-2025.TXT"), day3);
    const LecturaLogger r = LeerIntervalosDatalogger(f.folder(QStringLiteral("L")), {});
    EXPECT_EQ(r.malas.total, 10);
    EXPECT_EQ(r.malas.files.size(), 3);
    ASSERT_EQ(r.tabla.NumIntervalos, 1);
    EXPECT_EQ(r.tabla.Intervalos[0].Fecha_Inicio, at(2025, 1, 15));
    EXPECT_EQ(r.tabla.Intervalos[0].Fecha_Final, at(2025, 1, 17, 1, 35));
    EXPECT_EQ(r.tabla.Intervalos[0].Paso_Segundos, 300);
    EXPECT_EQ(r.tabla.UltimoIntervalo, 1);

    // More room than the lines left out is a pause: a new interval after it.
    LoggerFolders g;
    QStringList lines = samplesFrom(QStringLiteral("15/01/2025"), 0, 10, 300);
    lines.removeAt(5);
    lines.removeAt(5);
    lines.insert(5, QStringLiteral("15/01/2025;00:25:00;ERR;0;50;0;10"));
    g.write(QStringLiteral("L"), QStringLiteral("15-01-2025.TXT"), lines);
    const LecturaLogger p = LeerIntervalosDatalogger(g.folder(QStringLiteral("L")), {});
    expectIntervals(p, QDate(2025, 1, 15), {{QTime(0, 0), QTime(0, 20), 300, 10}, {QTime(0, 35), QTime(0, 45), 300, 16}}, 2);
}

TEST(LoggerIntervals, aValueThatIsNoNumberOrBeyondWhatALoggerRecordsMakesABadLine)
{
    const LoggedNumberFormat celsius;
    const LoggedNumberFormat fahrenheit{true, QStringLiteral(".")};
    // The third member makes the humidity values compulsory: "20;0;;0;" is bad here and a good
    // sample for celsius.
    const LoggedNumberFormat humidityTest{false, QStringLiteral("."), true};
    const struct
    {
        const char *line; // after "01/03/2020;00:00:30;"
        const LoggedNumberFormat *format;
        // A field with no number in it makes the line bad, while "21.5x" passes on its leading
        // number. 350 °F is 176.67 °C and passes; 400 °F is 204.44 °C and does not.
        bool bad;
    } cases[] = {
        {"", &celsius, true},                   // cut after the time
        {"ERR;0;50;0;10", &celsius, true},      {";0;50;0;10", &celsius, true},
        {"1e30;0;50;0;10", &celsius, true},     {"-150;0;50;0;10", &celsius, true},
        {"20;0;150;0;10", &celsius, true},      {"20;0;-1;0;10", &celsius, true},
        {"20;0;ERR;0;10", &celsius, true},      {"20;0;50;0;x", &celsius, true},
        {"20;0;50;0;250", &celsius, true},      {"400;0;50;0;50", &fahrenheit, true},
        {"20;0;;0;", &humidityTest, true},      {"20;0;50;0;", &humidityTest, true},
        {"200;0;100;0;-100", &celsius, false},  {"-20,5;0;0;0;-30", &celsius, false},
        {"20;0;;0;", &celsius, false},          // a logger of temperatures only
        {"350;0;50;0;50", &fahrenheit, false},  {"21.5x;0;50.5;0;10", &celsius, false},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        // The first sample is good and reads 25, so a lowest value of 0 could come only from the
        // line under test having been let through.
        const QStringList lines{sample(QStringLiteral("01/03/2020"), QStringLiteral("00:00:00"), 25),
                                QStringLiteral("01/03/2020;00:00:30;") + QLatin1String(c.line)};
        const QString path = textFile(dir, loggerFileText(lines));
        LoggerFileReader reader(path, *c.format);
        LoggerLine line;
        int samples = 0;
        double lowest = 1000;
        while (reader.next(line)) {
            if (line.kind == LoggerLine::Kind::Sample) {
                ++samples;
                lowest = std::min(lowest, line.temperatura);
            }
        }
        EXPECT_EQ(reader.badLines(), c.bad ? 1 : 0) << c.line;
        EXPECT_EQ(samples, c.bad ? 1 : 2) << c.line;
        if (c.bad)
            EXPECT_NE(lowest, 0) << c.line << ": a bad line never reads as 0 °C";
    }
}

TEST(LoggerIntervals, emptyAndMissingFolders)
{
    LoggerFolders f;
    // A folder that does not exist gives an empty result rather than an error.
    EXPECT_EQ(LeerIntervalosDatalogger(f.folder(QStringLiteral("none")), {}).tabla.NumIntervalos, 0);
    // The empty list leaves a file with its header alone, from which the serial is still read
    // although there is no sample.
    f.write(QStringLiteral("L"), QStringLiteral("01-03-2020.TXT"), QStringList{});
    const LecturaLogger r = LeerIntervalosDatalogger(f.folder(QStringLiteral("L")), {});
    EXPECT_EQ(r.tabla.NumIntervalos, 0);
    EXPECT_EQ(r.tabla.UltimoIntervalo, 0);
    EXPECT_EQ(r.serial, QStringLiteral("A1234"));
}
