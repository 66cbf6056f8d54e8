/*
 * Tests the numbered text tables: the code that loads them and looks texts up, the language index
 * that goes with them, and the table files themselves. TextsTest cases run in a temporary program
 * folder, and their fixture resets the folder, the loaded table and Idioma, which are shared by
 * the whole process. TextTables cases check the resource files through readTable, which bypasses
 * Texts to see the raw lines; the one on enclosure materials loads them through Texts instead.
 * Faults in the files are gathered in a list and reported together at the end of a test.
 */
#include "common/failure.h"
#include "common/ini_file.h"
#include "common/program_paths.h"
#include "common/texts.h"

#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The macro must be a string literal, since it is joined to "/texts/" at compile time. The closing
// slash lets callers append a file name directly.
const QString kTables = QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/");

// A program folder of its own for each test; restores the real one afterwards.
class TextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ProgramPaths::setProgramFolder(m_dir.path());
        Idioma = 0;
    }
    void TearDown() override
    {
        ProgramPaths::setProgramFolder(QString());
        // The loaded table outlasts the fixture, so without this a later test could find texts it
        // never loaded.
        Texts::clear();
        Idioma = 0;
    }
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        // Without the text flag the bytes are stored as given, line ends included, and an existing
        // file is replaced. The destructor closes the file, so the content is written out when the
        // helper returns.
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir m_dir;
};

// The raw lines of a table file: number -> text as stored (escapes not expanded).
QMap<int, QString> readTable(const QString &edition, QStringList *faults)
{
    QMap<int, QString> rows;
    QFile file(kTables + edition + QStringLiteral(".tsv"));
    if (!file.open(QIODevice::ReadOnly)) {
        faults->append(edition + QStringLiteral(": cannot be read"));
        return rows;
    }
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 decode to a replacement character, so encoding the text again
    // gives other bytes. A lone E9 byte, for example, comes back as three bytes.
    if (text.toUtf8() != bytes)
        faults->append(edition + QStringLiteral(": not UTF-8"));
    int previous = -1;
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        bool ok = false;
        // "5\tHola" has its tab at 1, giving number 5 and the text from position 2. Without a tab,
        // or with one at the start, ok stays false and the line is refused.
        const int number = tab > 0 ? line.left(tab).toInt(&ok) : -1;
        // Stricter than Texts::loadTable, which accepts a carriage return before the line feed:
        // here a line must have a plain end, exactly one tab and some text. A tab inside a text
        // has to be written as an escape.
        if (!ok || line.endsWith(u'\r') || line.indexOf(u'\t', tab + 1) >= 0 || tab + 1 == line.size()) {
            faults->append(edition + QStringLiteral(": bad line: ") + line.left(40));
            continue;
        }
        // Numbers must rise strictly, so a duplicate is reported too; insert would silently
        // replace the earlier text. Starting at -1 lets 0 come first.
        if (number <= previous)
            faults->append(edition + QStringLiteral(": out of order at %1").arg(number));
        previous = number;
        rows.insert(number, line.mid(tab + 1));
    }
    return rows;
}
} // namespace

TEST_F(TextsTest, cargarTextoGivesTheTableTextOrOneBlank)
{
    // Row 7 ends in a carriage return, which is dropped, and its escapes are two characters in the
    // file but one in the loaded text. The blanks round the text of row 8 are kept.
    writeFile(QStringLiteral("t.tsv"), "5\tHola\n7\tdos\\nl\xC3\xADneas\\ty tab\r\n8\t Fin \n");
    ASSERT_TRUE(Texts::loadTable(m_dir.filePath(QStringLiteral("t.tsv"))));
    EXPECT_EQ(Cargar_Texto(5), QStringLiteral("Hola"));
    EXPECT_EQ(Cargar_Texto(7), QStringLiteral("dos\nlíneas\ty tab"));
    EXPECT_EQ(Cargar_Texto(8), QStringLiteral(" Fin "));
    // A missing number gives one blank, not an empty text, and raises nothing; a caller that must
    // have the text uses require, which throws.
    EXPECT_EQ(Cargar_Texto(6), QStringLiteral(" "));
    EXPECT_EQ(Cargar_Texto(-1), QStringLiteral(" "));
    EXPECT_TRUE(Texts::contains(5));
    EXPECT_FALSE(Texts::contains(6));
    EXPECT_EQ(Texts::require(5), QStringLiteral("Hola"));
    EXPECT_THROW(Texts::require(6), Failure);
    EXPECT_FALSE(Texts::loadTable(m_dir.filePath(QStringLiteral("none.tsv"))));
}

// The noun after a count: the singular for exactly one, the plural for every other count,
// zero and fractions included ("0 units", "0.5 units").
TEST_F(TextsTest, onlyACountOfOneTakesTheSingular)
{
    writeFile(QStringLiteral("t.tsv"), "1\tunits\n2\tunit\n");
    ASSERT_TRUE(Texts::loadTable(m_dir.filePath(QStringLiteral("t.tsv"))));
    const std::pair<double, const char *> cases[] = {{0, "units"}, {1, "unit"}, {2, "units"}, {0.5, "units"},
                                                     {1.5, "units"}, {-1, "units"}};
    // counted takes the number of the plural text first, then that of the singular.
    for (const auto &[count, noun] : cases)
        EXPECT_EQ(Texts::counted(count, 1, 2), QString::fromLatin1(noun)) << count;
    // A count of zero picks the plural, number 3, which the table lacks; a missing noun throws
    // instead of giving a blank.
    EXPECT_THROW(Texts::counted(0, 3, 2), Failure);
}

TEST_F(TextsTest, theTableHandedToAnotherProgramReadsBackTheSame)
{
    // Every edition's table, and texts with a backslash before an escape letter, a tab, a line
    // break and a trailing blank.
    const QByteArray odd = "1\tC:\\\\new\\tfolder\\\\\n2\ta\\tb\\nc \n";
    for (const QString &edition : {QStringLiteral("SP"), QStringLiteral("RU"), QStringLiteral("USA"), QString()}) {
        SCOPED_TRACE(edition.toStdString());
        Texts::clear();
        if (edition.isEmpty())
            Texts::loadTableData(odd);
        else
            ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(edition)));
        QHash<int, QString> before;
        // contains is asked first because Cargar_Texto answers a gap with a blank, which would
        // look like a stored text. Numbers of 100000 and above are outside the comparison.
        for (int n = 0; n < 100000; ++n)
            if (Texts::contains(n))
                before.insert(n, Cargar_Texto(n));
        ASSERT_FALSE(before.isEmpty());
        const QByteArray data = Texts::tableData();
        Texts::clear();
        Texts::loadTableData(data);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            EXPECT_EQ(Cargar_Texto(it.key()), it.value()) << it.key();
        EXPECT_EQ(Texts::tableData(), data);
    }
    Texts::clear();
    Texts::loadTableData(odd);
    // Escapes have to be expanded in one pass from the left: a doubled backslash before n in the
    // file is a backslash followed by the letter n, not a backslash and a line break.
    EXPECT_EQ(Cargar_Texto(1), QStringLiteral("C:\\new\tfolder\\"));
    EXPECT_EQ(Cargar_Texto(2), QStringLiteral("a\tb\nc "));
}

TEST_F(TextsTest, leerIdiomaReadsTheIndexFromEcoIni)
{
    struct Case { const char *name; QByteArray content; int expected; };
    // Only 0 to 6 are accepted; 7, -1, an empty value or a missing key give 1. Section and key
    // names match in any letter case. The garbled row passes its length, 12, because the text
    // would otherwise end at its zero byte.
    const Case cases[] = {
        {"zero", "[IDIOMA]\r\nIDIOMA=0\r\n", 0},
        {"six", "[IDIOMA]\r\nIDIOMA=6\r\n", 6},
        {"three, other case and blanks", "[idioma]\r\n  Idioma = 3 \r\n", 3},
        {"seven", "[IDIOMA]\r\nIDIOMA=7\r\n", 1},
        {"leading zero", "[IDIOMA]\r\nIDIOMA=01\r\n", 1},
        {"minus one", "[IDIOMA]\r\nIDIOMA=-1\r\n", 1},
        {"empty value", "[IDIOMA]\r\nIDIOMA=\r\n", 1},
        {"empty file", "", 1},
        {"no such key", "[IDIOMA]\r\nLANG=2\r\n", 1},
        {"garbled", QByteArray("\xFF\xFE\x00[\x01\x02=\x80\x81\n]]", 12), 1},
    };
    for (const Case &c : cases) {
        writeFile(QStringLiteral("eco.ini"), c.content);
        // Starting from 0 shows that the fallback 1 is also stored in Idioma, not just returned.
        Idioma = 0;
        EXPECT_EQ(Leer_Idioma(), c.expected) << c.name;
        EXPECT_EQ(Idioma, c.expected) << c.name;
    }
    QFile::remove(m_dir.filePath(QStringLiteral("eco.ini")));
    Idioma = 0;
    EXPECT_EQ(Leer_Idioma(), 1);
    EXPECT_EQ(Idioma, 1);
}

TEST_F(TextsTest, leerIdiomaFindsEcoIniWhateverItsLetterCase)
{
    writeFile(QStringLiteral("ECO.INI"), "[IDIOMA]\r\nIDIOMA=4\r\n");
    // Getting 4 and not the fallback 1 shows that the file was found.
    EXPECT_EQ(Leer_Idioma(), 4);
}

TEST_F(TextsTest, nombreCampoIdiomaNamesTheLanguageColumn)
{
    struct Case { int idioma; const char *base; const char *expected; };
    // Index 6 shares the English column with 1, and numbers outside 0 to 6 fall back to it. The
    // base name must match exactly: another letter case, a leading blank or another field gives an
    // empty text.
    const Case cases[] = {
        {0, "FAMILIA", "FAMILIA-SPANISH"},     {1, "FAMILIA", "FAMILIA-ENGLISH"},
        {2, "FAMILIA", "FAMILIA-FRENCH"},      {3, "SUBFAMILIA", "SUBFAMILIA-GERMAN"},
        {4, "MATERIAL", "MATERIAL-ITALIAN"},   {5, "MATERIAL", "MATERIAL-RUSSIAN"},
        {6, "SUBFAMILIA", "SUBFAMILIA-ENGLISH"}, {7, "FAMILIA", "FAMILIA-ENGLISH"},
        {-1, "MATERIAL", "MATERIAL-ENGLISH"},
        {2, "Familia", ""},                    {0, "DESCRIPCION", ""},
        {0, " FAMILIA", ""},                   {0, "", ""},
    };
    for (const Case &c : cases) {
        Idioma = c.idioma;
        EXPECT_EQ(Nombre_Campo_Idioma(QString::fromLatin1(c.base)), QString::fromLatin1(c.expected))
            << c.idioma << " " << c.base;
    }
}

TEST_F(TextsTest, loadingAnEditionSetsItsCodePageForIniFiles)
{
    Texts::loadEdition(QStringLiteral("RU"));
    EXPECT_EQ(IniFile::ansiCodePage(), QByteArray("windows-1251"));
    Texts::loadEdition(QStringLiteral("FR"));
    EXPECT_EQ(IniFile::ansiCodePage(), QByteArray("windows-1252"));
}

TEST(TextTables, everyEditionParsesAndHasEverySpanishNumber)
{
    QStringList faults;
    const QMap<int, QString> spanish = readTable(QStringLiteral("SP"), &faults);
    EXPECT_GT(spanish.size(), 700);
    const QMap<int, QString> english = readTable(QStringLiteral("EN"), &faults);
    for (const char *edition : {"EN", "FR", "DE", "IT", "RU"}) {
        const QString name = QString::fromLatin1(edition);
        const QMap<int, QString> table = readTable(name, &faults);
        // Together with the loop after it this checks both directions, so an edition may neither
        // lack a number of SP nor add one.
        for (auto it = spanish.cbegin(); it != spanish.cend(); ++it) {
            if (!table.contains(it.key()))
                faults.append(name + QStringLiteral(": lacks %1").arg(it.key()));
        }
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (!spanish.contains(it.key()))
                faults.append(name + QStringLiteral(": %1 is not in SP").arg(it.key()));
        }
    }
    // The US table only overrides English texts.
    const QMap<int, QString> usa = readTable(QStringLiteral("USA"), &faults);
    for (auto it = usa.cbegin(); it != usa.cend(); ++it) {
        if (!english.contains(it.key()))
            faults.append(QStringLiteral("USA: %1 is not in EN").arg(it.key()));
        else if (english.value(it.key()) == it.value())
            faults.append(QStringLiteral("USA: %1 is the same as EN").arg(it.key()));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(TextTables, translationsKeepTheMarksTheCodeLooksFor)
{
    // A mark in the Spanish text must stand in every edition (unit rewriting, markup, filters).
    const QStringList marks = {QStringLiteral("°C"), QStringLiteral("ºC"), QStringLiteral("(m)"),
                               QStringLiteral("(mm)"), QStringLiteral("%"), QStringLiteral("\\n"),
                               QStringLiteral("<b>"), QStringLiteral("|")};
    QStringList faults;
    const QMap<int, QString> spanish = readTable(QStringLiteral("SP"), &faults);
    for (const char *edition : {"FR", "DE", "IT", "RU"}) {
        const QString name = QString::fromLatin1(edition);
        const QMap<int, QString> table = readTable(name, &faults);
        for (auto it = spanish.cbegin(); it != spanish.cend(); ++it) {
            // A number the edition lacks gives an empty text here and is reported for each mark.
            // readTable leaves escapes alone, so the line-break mark is searched for as a
            // backslash and n. The two degree marks use different characters and count separately.
            const QString text = table.value(it.key());
            for (const QString &mark : marks) {
                if (it.value().contains(mark) && !text.contains(mark))
                    faults.append(name + QStringLiteral(" %1 lacks %2").arg(it.key()).arg(mark));
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(TextTables, aFigureStandsApartFromTheWordOfItsUnit)
{
    // "4 meters", not "4meters"; and each singular of a count the code writes exists.
    const QRegularExpression glued(QStringLiteral("\\d(meters|metres|mètres|Meter|metri|metros|метра|metre)"));
    QStringList faults;
    for (const char *edition : {"SP", "EN", "FR", "DE", "IT", "RU", "USA"}) {
        const QString name = QString::fromLatin1(edition);
        const QMap<int, QString> table = readTable(name, &faults);
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            if (glued.match(it.value()).hasMatch())
                faults.append(name + QStringLiteral(" %1: ").arg(it.key()) + it.value());
        // USA is exempt because it holds only overrides of EN. Trimming makes a blank text count
        // as missing.
        if (name != QLatin1String("USA"))
            for (int singular = 31501; singular <= 31504; ++singular)
                if (table.value(singular).trimmed().isEmpty())
                    faults.append(name + QStringLiteral(" lacks %1").arg(singular));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(TextTables, enclosureMaterialsAreTheCatalogueWords)
{
    const QMap<QString, QStringList> expected = {
        {QStringLiteral("SP"), {"CHAPA ACERO", "ACERO INOXIDABLE", "POLYESTER", "ALUMINIO"}},
        {QStringLiteral("EN"), {"STEEL SHEET", "STAINLESS STEEL", "POLYESTER", "ALUMINUM"}},
        {QStringLiteral("FR"), {"TÔLE ACIER", "ACIER INOXYDABLE", "POLYESTER", "ALUMINIUM"}},
        {QStringLiteral("DE"), {"STAHLBLECH", "EDELSTAHL", "POLYESTER", "ALUMINIUM"}},
        {QStringLiteral("IT"), {"LAMIERA ACCIAIO", "ACCIAIO INOSSIDABILE", "POLIESTERE", "ALLUMINIO"}},
        {QStringLiteral("RU"), {"СТАЛЬНОЙ ЛИСТ", "НЕРЖАВЕЮЩАЯ СТАЛЬ", "ПОЛИЭСТЕР", "АЛЮМИНИЙ"}},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // Keeps one edition's words from standing in for a number that the next one lacks.
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(kTables + it.key() + QStringLiteral(".tsv")));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Cargar_Texto(63 + i), it.value().at(i)) << it.key().toStdString() << " " << 63 + i;
    }
    Texts::clear();
}

// Spelling of the tables: none of the misspellings users met stands in any table, the launcher's
// English language names are English, and one unit has a word of its own.
TEST(TextTables, noKnownMisspellingAndOneUnitInTheSingular)
{
    QStringList faults;
    // Matching is case-sensitive, and the blank at the end of "Healt " matters: without it
    // "Health" would be reported too.
    const QStringList wrong = {QStringLiteral("Farenheit"), QStringLiteral("Centigrados"), QStringLiteral("º Cent"),
                               QStringLiteral("éstas condiciones"), QStringLiteral("dissipating loses"),
                               QStringLiteral("Healt "), QStringLiteral("installations projects")};
    for (const char *name : {"SP", "EN", "FR", "DE", "IT", "RU", "USA", "launcher"}) {
        const QMap<int, QString> table = readTable(QString::fromLatin1(name), &faults);
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            for (const QString &w : wrong)
                if (it.value().contains(w))
                    faults.append(QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(name)).arg(it.key()).arg(it.value()));
    }
    const QMap<int, QString> launcher = readTable(QStringLiteral("launcher"), &faults);
    for (int english : {290, 291, 292, 293, 298, 299, 282}) // the English language names
        EXPECT_NE(launcher.value(english), QStringLiteral("Deutsch")) << english;
    EXPECT_EQ(launcher.value(293), QStringLiteral("German"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();

    // The test on figures and units only asks that 31501 is not blank; this pins the French word
    // itself.
    EXPECT_EQ(readTable(QStringLiteral("FR"), &faults).value(31501), QStringLiteral("appareil"));
}
