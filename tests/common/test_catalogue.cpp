/*
 * Tests lookups in SQLite catalogue files and the handling of the connections behind them. Most
 * cases read one file that the suite builds once from the schema and fixture SQL; the connection
 * tests build small files of their own, and the last test opens the shipped catalogue. Two ways in
 * are covered: Buscar_Valor_Tabla, which answers a failed lookup with 0.0 or an empty text, and
 * Catalogue, which throws a numbered Failure. Lookups keep connections in Qt's process-wide
 * registry, so tests that count them release the kept ones first.
 */
#include "catalogue_fixture.h"

#include "common/catalogue.h"
#include "common/failure.h"
#include "common/program_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <clocale>
#include <functional>
#include "../support/locale_guard.h"

#include <gtest/gtest.h>

namespace {

// Counts by name prefix in Qt's connection registry. The fixture builder names its connections
// "catalogue-fixture-N", so building a file does not change this count.
int keptConnectionCount()
{
    int count = 0;
    for (const QString &name : QSqlDatabase::connectionNames())
        if (name.startsWith(QStringLiteral("vetrisol-catalogue-")))
            ++count;
    return count;
}

// The failure number thrown by a call, or 0 when it does not throw.
int failureNumber(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Failure &f) {
        // Only Failure is turned into a number; another exception type passes through and fails
        // the test that made the call.
        return f.number();
    }
    return 0;
}

// Holds one catalogue file for the whole suite. Tests share it, so a test that changed its rows
// would disturb the others; additional files go beside it in the same folder under other names.
class CatalogueTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Held by pointer so that TearDownTestSuite can remove the folder at a chosen moment,
        // after the connections are released, instead of during static destruction.
        dir = new QTemporaryDir;
        path = dir->filePath(QStringLiteral("fixture.sqlite"));
        const QString error = CatalogueFixture::build(path, {CatalogueFixture::fixtureFile(QStringLiteral("lookup_rows.sql"))});
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    static void TearDownTestSuite()
    {
        // Must come before the folder is deleted: a kept connection may still hold the file open,
        // and some platforms refuse to delete an open file.
        Catalogue::releaseConnections();
        delete dir;
        dir = nullptr;
    }

    // Static because GoogleTest makes a new fixture object for each test, while the file has to
    // outlive them all.
    static QTemporaryDir *dir;
    static QString path;
};

QTemporaryDir *CatalogueTest::dir = nullptr;
QString CatalogueTest::path;

// Collects one column in row order, so comparing the list checks the sorting of a result as well
// as its content.
QStringList texts(const CatalogueResult &result, const QString &column)
{
    QStringList list;
    for (const CatalogueRow &row : result)
        list.append(row.text(column));
    return list;
}

} // namespace

TEST(CatalogueFile, liesInBddBelowTheProgramFolderWithoutDoubledSeparator)
{
    EXPECT_EQ(catalogueFileIn(QStringLiteral("/opt/vetrisol")), QStringLiteral("/opt/vetrisol/BDD/VETRISOL6.sqlite"));
    EXPECT_EQ(catalogueFileIn(QStringLiteral("/opt/vetrisol/")), QStringLiteral("/opt/vetrisol/BDD/VETRISOL6.sqlite"));
    // The root folder is itself a separator, so joining with another "/" would give "//BDD".
    EXPECT_EQ(catalogueFileIn(QStringLiteral("/")), QStringLiteral("/BDD/VETRISOL6.sqlite"));

    // The program folder is a process-wide setting. It is put back at the end, and the check
    // between uses EXPECT, which carries on after a mismatch, so the restoring line is still
    // reached.
    const QString before = ProgramPaths::programFolder();
    ProgramPaths::setProgramFolder(QStringLiteral("/srv/prog"));
    EXPECT_EQ(Ruta_Base_Datos(), QStringLiteral("/srv/prog/BDD/VETRISOL6.sqlite"));
    ProgramPaths::setProgramFolder(before);
}

// One row of the lookup table below. numericKey asks for the key to be compared as a number, and
// numericResult decides whether the answer is a double or a text. For a lookup that finds nothing,
// expected is 0.0 or an empty text accordingly.
struct LookupCase
{
    const char *table;
    const char *keyColumn;
    QVariant key;
    bool numericKey;
    const char *field;
    bool numericResult;
    QVariant expected;
};

TEST_F(CatalogueTest, lookupsReturnTheFieldOfTheMatchingRowOrNotFound)
{
    // A numeric 0.0 is the answer for a missing row, a Null field and a text that is no number
    // alike, so a caller cannot tell these apart from the result. The key "x' OR '1'='1" would
    // match every row if it were pasted into the SQL; the expected 0.0 shows it was compared as
    // plain text.
    const LookupCase cases[] = {
        // found: text and numeric keys, text and numeric results
        {"ARMARIOS", "REFERENCIA", QStringLiteral("SF-2060-40"), false, "ANCHO", true, 600.0},
        {"ARMARIOS", "REFERENCIA", QStringLiteral("SF-2060-40"), false, "precio", false, QStringLiteral("410.5")},
        {"VENTILADORES_FANBOX_CAUDAL", "NUM_FANBOX", 2, true, "S_LINE", true, 340.0},
        {"VENTILADORES_FANBOX_CAUDAL", "NUM_FANBOX", QStringLiteral("2"), true, "T_LINE", false, QStringLiteral("440")},
        {"TREEVIEW_ARMARIOS", "ID_ENCLOSURE", 3010, false, "FAMILIA-SPANISH", false, QStringLiteral("Armarios de pie")},
        {"KORBANE", "LONGITUDE", 0.1 + 0.2, true, "NAME", false, QStringLiteral("ThreeTenths")},
        // names in another case, and a key in another case against a NOCASE column
        {"armarios", "Referencia", QStringLiteral("sf-2060-40"), false, "alto", false, QStringLiteral("2000")},
        {"VENTILADORES", "ventilador_ral7032_noxel", QStringLiteral("F120/1"), false, "modelo_dibujo", false,
         QStringLiteral("fan_120")},
        // a quote in the key is matched as it stands and never changes the query
        {"ARMARIOS", "REFERENCIA", QStringLiteral("O'BRIEN-1"), false, "ID_SUBFAMILIA", true, 3020.0},
        {"ARMARIOS", "REFERENCIA", QStringLiteral("x' OR '1'='1"), false, "ID_SUBFAMILIA", true, 0.0},
        // no row
        {"ARMARIOS", "REFERENCIA", QStringLiteral("NOPE"), false, "ALTO", false, QString()},
        {"VENTILADORES_FANBOX_CAUDAL", "NUM_FANBOX", 7, true, "S_LINE", true, 0.0},
        // Null and empty fields, and a text that is no number
        {"ARMARIOS", "REFERENCIA", QStringLiteral("SF-2080-50"), false, "precio", true, 0.0},
        {"ARMARIOS", "REFERENCIA", QStringLiteral("SF-2080-50"), false, "precio", false, QString()},
        {"KORBANE", "CODE", QStringLiteral("S00"), false, "NAME", true, 0.0},
        {"ARMARIOS", "REFERENCIA", QStringLiteral("SF-2060-40"), false, "InstalacionEnPuerta", true, 0.0},
        // an empty key finds nothing, not even the row whose key is empty
        {"ARMARIOS", "REFERENCIA", QStringLiteral(""), false, "ID_SUBFAMILIA", true, 0.0},
        {"ARMARIOS", "REFERENCIA", QVariant(), false, "ID_SUBFAMILIA", false, QString()},
        // unknown table or column, and a numeric key that is no number
        {"ARMARIO", "REFERENCIA", QStringLiteral("SF-2060-40"), false, "ALTO", true, 0.0},
        {"ARMARIOS", "REF", QStringLiteral("SF-2060-40"), false, "ALTO", true, 0.0},
        {"ARMARIOS", "REFERENCIA", QStringLiteral("SF-2060-40"), false, "ANCHURA", false, QString()},
        {"VENTILADORES_FANBOX_CAUDAL", "NUM_FANBOX", QStringLiteral("2 boxes"), true, "S_LINE", true, 0.0},
    };
    for (const LookupCase &c : cases) {
        const QVariant result = Buscar_Valor_Tabla(path, QString::fromLatin1(c.table), QString::fromLatin1(c.keyColumn),
                                                   c.key, c.numericKey, QString::fromLatin1(c.field), c.numericResult);
        const std::string label = std::string(c.table) + "." + c.field + " by " + c.key.toString().toStdString();
        EXPECT_EQ(result.metaType().id(), c.numericResult ? QMetaType::Double : QMetaType::QString) << label;
        if (c.numericResult)
            EXPECT_DOUBLE_EQ(result.toDouble(), c.expected.toDouble()) << label;
        else
            EXPECT_EQ(result.toString(), c.expected.toString()) << label;
    }
}

TEST_F(CatalogueTest, fractionalKeyComparesAsNumberUnderDecimalCommaLocale)
{
    // Stays in scope to the end of the test, so the lookups below run while it is in place.
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany), "de_DE.UTF-8");

    auto name = [](const QVariant &key) {
        return Buscar_Valor_Tabla(path, QStringLiteral("KORBANE"), QStringLiteral("LATITUDE"), key, true,
                                  QStringLiteral("NAME"), false)
            .toString();
    };
    // With a decimal comma, 2.5 may be written "2,5". The neighbouring rows expose a misreading:
    // cutting at the comma would find "Two", and dropping the separator would find "TwentyFive".
    EXPECT_EQ(name(2.5), QStringLiteral("TwoAndHalf"));
    EXPECT_EQ(name(QStringLiteral("2.5")), QStringLiteral("TwoAndHalf"));
    EXPECT_EQ(name(2.0), QStringLiteral("Two"));
    EXPECT_EQ(name(25), QStringLiteral("TwentyFive"));
    // The opposite direction: a fractional field returned as text must keep the point, "2.5" and
    // not "2,5".
    EXPECT_EQ(Buscar_Valor_Tabla(path, QStringLiteral("KORBANE"), QStringLiteral("CODE"), QStringLiteral("S25"), false,
                                 QStringLiteral("LATITUDE"), false),
              QVariant(QStringLiteral("2.5")));
}

TEST_F(CatalogueTest, missingOrGarbledFileGivesNotFoundAndIsNeverCreated)
{
    // Neither the file nor its BDD folder exists in the temporary directory, so both absence
    // checks below would notice a lookup that creates them.
    const QString missing = dir->filePath(QStringLiteral("BDD/VETRISOL6.sqlite"));
    EXPECT_EQ(Buscar_Valor_Tabla(missing, QStringLiteral("ARMARIOS"), QStringLiteral("REFERENCIA"),
                                 QStringLiteral("SF-2060-40"), false, QStringLiteral("ALTO"), true),
              QVariant(0.0));
    EXPECT_EQ(Buscar_Valor_Tabla(missing, QStringLiteral("ARMARIOS"), QStringLiteral("REFERENCIA"), QString(), false,
                                 QStringLiteral("ALTO"), false),
              QVariant(QString()));
    // Constructing a Catalogue on a missing file does not throw. The failure shows in isOpen(),
    // and select() then throws OpenFailed.
    const Catalogue closed(missing);
    EXPECT_FALSE(closed.isOpen());
    EXPECT_EQ(failureNumber([&] { closed.select(QStringLiteral("ARMARIOS")); }), Catalogue::OpenFailed);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(QFileInfo::exists(dir->filePath(QStringLiteral("BDD"))));

    const QString garbled = dir->filePath(QStringLiteral("garbled.sqlite"));
    QFile file(garbled);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes are not an SQLite header. SQLite puts off reading the header until the file is
    // first used, so opening the connection alone would not reveal the damage.
    file.write(QByteArray(4096, 'x'));
    file.close();
    EXPECT_FALSE(Catalogue(garbled).isOpen());
    EXPECT_TRUE(Catalogue(garbled).errorText().startsWith(QStringLiteral("Cannot open the catalogue ") + garbled));

    // An empty file is named as such, not as a catalogue without the table asked for.
    const QString empty = dir->filePath(QStringLiteral("empty.sqlite"));
    // The temporary QFile closes at the end of this statement and leaves a file of zero bytes.
    // SQLite accepts such a file as a database without tables, so it needs a check of its own.
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    const Catalogue none(empty);
    EXPECT_FALSE(none.isOpen());
    EXPECT_EQ(none.errorText(), QStringLiteral("The catalogue file is empty or not a catalogue: ") + empty);
    EXPECT_EQ(failureNumber([&] { none.select(QStringLiteral("COLORES_ARMARIOS")); }), Catalogue::OpenFailed);
    // The size must still be 0: opening and querying may not write a database header into the
    // file.
    EXPECT_EQ(QFileInfo(empty).size(), 0);
    EXPECT_EQ(Buscar_Valor_Tabla(garbled, QStringLiteral("ARMARIOS"), QStringLiteral("REFERENCIA"),
                                 QStringLiteral("SF-2060-40"), false, QStringLiteral("ALTO"), false),
              QVariant(QString()));
}

TEST_F(CatalogueTest, selectReadsRowsByNameAndPositionWithDeclaredTypes)
{
    const Catalogue catalogue(path);
    ASSERT_TRUE(catalogue.isOpen()) << catalogue.errorText().toStdString();

    // 'n' matches 'N' through NOCASE; the deleted 'S' row stays out.
    const CatalogueResult rows = catalogue.select(QStringLiteral("armarios"),
                                                  QStringLiteral("where borrado=? and ID_SUBFAMILIA=? order by Alto, ANCHO desc, rowid"),
                                                  {QStringLiteral("N"), 3010});
    // SF-2080-50, 800 wide, comes before SF-2060-40, 600 wide, as "ANCHO desc" asks; sorting by
    // reference would swap them.
    EXPECT_EQ(texts(rows, QStringLiteral("referencia")),
              (QStringList{QStringLiteral("SF-2012-60"), QStringLiteral("SF-2080-50"), QStringLiteral("SF-2060-40")}));

    const CatalogueRow &row = rows.at(1);
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("SF-2080-50"));
    // The text comes back as stored, "n", although the bound value that matched it was "N".
    EXPECT_EQ(row.text(QStringLiteral("BORRADO")), QStringLiteral("n"));
    EXPECT_DOUBLE_EQ(row.number(QStringLiteral("Ancho")), 800.0);
    // isNull() is what separates a missing price from a price of 0, since text() and number() turn
    // Null into an empty text and 0.0.
    EXPECT_TRUE(row.isNull(QStringLiteral("PRECIO")));
    EXPECT_EQ(row.text(QStringLiteral("precio")), QString());
    EXPECT_DOUBLE_EQ(row.number(QStringLiteral("precio")), 0.0);
    EXPECT_EQ(failureNumber([&] { row.value(QStringLiteral("ANCHURA")); }), Catalogue::UnknownColumn);
    // Position 11 lies past the last column and is refused with the same number as an unknown
    // name.
    EXPECT_EQ(failureNumber([&] { row.value(11); }), Catalogue::UnknownColumn);

    // Columns come in declared order, with the type codes the tree loader uses.
    QStringList declared;
    // The column list of the table and that of a result are gathered separately and must agree,
    // because rows can also be read by position.
    for (const CatalogueColumn &column : catalogue.columns(QStringLiteral("ARMARIOS")))
        declared.append(column.name);
    QStringList returned;
    for (const CatalogueColumn &column : rows.columns().list())
        returned.append(column.name);
    EXPECT_EQ(returned, declared);
    EXPECT_EQ(rows.columns().at(rows.columns().indexOf(QStringLiteral("REFERENCIA"))).typeCode, 202);
    EXPECT_EQ(rows.columns().at(rows.columns().indexOf(QStringLiteral("ALTO"))).typeCode, 3);
    EXPECT_EQ(rows.columns().at(rows.columns().indexOf(QStringLiteral("precio"))).typeCode, 5);

    // An empty result still names its columns.
    const CatalogueResult none = catalogue.select(QStringLiteral("CONTROL"), QStringLiteral("WHERE ID>1000"));
    EXPECT_TRUE(none.isEmpty());
    // The same 16 columns are listed by name in the shipped catalogue test at the end; a column
    // added to CONTROL affects both.
    EXPECT_EQ(none.columns().count(), 16);
}

TEST_F(CatalogueTest, filtersKeepTheirPrecedenceOrderAndPositions)
{
    const Catalogue catalogue(path);
    // AND binds tighter than OR, so this reads (HAYARMARIOS IS NULL AND MARCA <> ?) OR (MARCA IS
    // NULL AND CANTIDAD>0). A row with a Null MARCA can pass only through the second half, since
    // comparing Null with <> is not true in SQL.
    const CatalogueResult tree = catalogue.select(
        QStringLiteral("TREEVIEW_ARMARIOS"),
        QStringLiteral(" WHERE HAYARMARIOS IS NULL AND MARCA <> ? OR MARCA IS NULL AND CANTIDAD>0 ORDER BY ID"),
        {QStringLiteral("BORRADO")});
    EXPECT_EQ(texts(tree, QStringLiteral("ID")), (QStringList{QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("1002")}));
    EXPECT_EQ(tree.at(1).text(QStringLiteral("FAMILIA-ENGLISH")), QStringLiteral("Floor-standing"));

    // SQLite may treat a double-quoted name it cannot resolve as a text literal. A literal is not
    // Null, so the filter would then keep every row with ID>0.
    const CatalogueResult control = catalogue.select(
        QStringLiteral("CONTROL"), QStringLiteral("WHERE ID>0 AND \"descripcion_ru\" IS NOT NULL ORDER BY ID"));
    // An ASSERT, because the reads of row 0 below need that row to exist.
    ASSERT_EQ(control.size(), 1);
    // Positions count from 0 in declared order: 3 is TENSION_APARATO, 5 is APARATO_ID and 14 is
    // DESCRIPCION_RU.
    EXPECT_EQ(control.at(0).text(3), QStringLiteral("230V"));
    EXPECT_EQ(control.at(0).text(5), QStringLiteral("8516"));
    EXPECT_EQ(control.at(0).text(14), QStringLiteral("Termostat NZ"));

    // The subfamily has four rows but three distinct widths. The clauses hold no ORDER BY, yet the
    // widths are expected in ascending numeric order; sorted as text, "1200" would come first.
    const CatalogueResult widths = catalogue.selectDistinct(QStringLiteral("ARMARIOS"), QStringLiteral("ancho"),
                                                            QStringLiteral("WHERE ID_SUBFAMILIA=?"), {3010});
    EXPECT_EQ(texts(widths, QStringLiteral("ANCHO")), (QStringList{QStringLiteral("600"), QStringLiteral("800"), QStringLiteral("1200")}));
}

TEST_F(CatalogueTest, unknownNamesAndUnsafeClausesAreRefusedBeforeAnyQuery)
{
    const Catalogue catalogue(path);
    // One refused call: the table, the clauses, the values for the "?" marks and the Failure
    // number expected.
    struct Refused
    {
        const char *table;
        const char *clauses;
        QVariantList values;
        int number;
    };
    // Bare words in a clause are checked as column names, so True and a nested SELECT end as
    // UnknownColumn. Values have to be bound: a quoted literal is refused, and the number of
    // values must equal the number of "?" marks, so one mark with none or two values is an
    // InvalidClause.
    const Refused cases[] = {
        {"ARMARIO", "", {}, Catalogue::UnknownTable},
        {"ARMARIOS", "WHERE NOPE=?", {1}, Catalogue::UnknownColumn},
        {"ARMARIOS", "ORDER BY NOPE", {}, Catalogue::UnknownColumn},
        {"ARMARIOS", "WHERE BORRADO=True", {}, Catalogue::UnknownColumn},
        {"ARMARIOS", "WHERE ALTO IN (SELECT ID FROM CONTROL)", {}, Catalogue::UnknownColumn},
        {"ARMARIOS", "WHERE BORRADO='N'", {}, Catalogue::InvalidClause},
        {"ARMARIOS", "WHERE ALTO=?; DELETE FROM ARMARIOS", {1}, Catalogue::InvalidClause},
        {"ARMARIOS", "WHERE ALTO=? -- comment", {1}, Catalogue::InvalidClause},
        {"ARMARIOS", "WHERE ALTO=?", {}, Catalogue::InvalidClause},
        {"ARMARIOS", "WHERE ALTO=?", {1, 2}, Catalogue::InvalidClause},
        {"ARMARIOS", "WHERE (ALTO=?", {1}, Catalogue::InvalidClause},
        {"ARMARIOS", "WHERE", {}, Catalogue::InvalidClause},
        {"ARMARIOS", "ORDER BY ALTO LIMIT 1", {}, Catalogue::InvalidClause},
    };
    for (const Refused &c : cases)
        EXPECT_EQ(failureNumber([&] {
                      // A call that is accepted by mistake makes failureNumber return 0, which
                      // matches none of the expected numbers; the label then names the case.
                      catalogue.select(QString::fromLatin1(c.table), QString::fromLatin1(c.clauses), c.values);
                  }),
                  c.number)
            << c.table << " " << c.clauses;
    EXPECT_EQ(failureNumber([&] { catalogue.selectDistinct(QStringLiteral("ARMARIOS"), QStringLiteral("ANCHURA")); }),
              Catalogue::UnknownColumn);
}

TEST_F(CatalogueTest, theFileIsOpenedReadOnly)
{
    const Catalogue catalogue(path);
    // query() takes a whole statement instead of a table and clauses, so here the read-only
    // connection has to stop the DELETE. The refusal carries OpenFailed even though the file did
    // open.
    EXPECT_EQ(failureNumber([&] { catalogue.query(QStringLiteral("DELETE FROM ARMARIOS")); }), Catalogue::OpenFailed);
    // The count of 4 shows that the rows survived: three live ones, as selected earlier, and the
    // one marked deleted. COUNT(*) has no plain column name, so it is read by position.
    EXPECT_EQ(catalogue.query(QStringLiteral("SELECT COUNT(*) FROM ARMARIOS WHERE ID_SUBFAMILIA = ?"), {3010}).at(0).number(0),
              4.0);
}

TEST(CatalogueConnection, lookupsShareOneConnectionPerFileAndReleaseIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one.sqlite"));
    ASSERT_EQ(CatalogueFixture::build(path, {}, {QStringLiteral("INSERT INTO KORBANE (CODE, NAME) VALUES ('A', 'first');")}),
              QString());
    // Starts from none, so that connections kept by earlier tests do not enter the count of 1
    // below.
    Catalogue::releaseConnections();
    // The key "a" finds the row stored as "A", so each round also passes through the
    // case-insensitive match. With a new connection kept for each lookup, the count afterwards
    // would be 50.
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(Buscar_Valor_Tabla(path, QStringLiteral("KORBANE"), QStringLiteral("CODE"), QStringLiteral("a"), false,
                                     QStringLiteral("NAME"), false),
                  QVariant(QStringLiteral("first")));
    EXPECT_EQ(keptConnectionCount(), 1);
    Catalogue::releaseConnections();
    EXPECT_EQ(keptConnectionCount(), 0);
}

// Follows one path through four states: missing, built, replaced by another file, and removed. The
// lookup must follow the file now at the path, without a release in between.
TEST(CatalogueConnection, reopensWhenTheFileAppearsOrIsReplaced)
{
    Catalogue::releaseConnections();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cat.sqlite"));
    auto name = [&] {
        return Buscar_Valor_Tabla(path, QStringLiteral("KORBANE"), QStringLiteral("CODE"), QStringLiteral("A"), false,
                                  QStringLiteral("NAME"), false)
            .toString();
    };
    // The file does not exist yet. This failed lookup must not be remembered, or the next one
    // would miss the row just built.
    EXPECT_EQ(name(), QString());
    ASSERT_EQ(CatalogueFixture::build(path, {}, {QStringLiteral("INSERT INTO KORBANE (CODE, NAME) VALUES ('A', 'first');")}),
              QString());
    EXPECT_EQ(name(), QStringLiteral("first"));

    // Built under another name and moved into place, so the path stays the same while the file
    // behind it changes. A connection kept from the old file could go on answering "first".
    const QString replacement = dir.filePath(QStringLiteral("new.sqlite"));
    ASSERT_EQ(CatalogueFixture::build(replacement, {},
                                      {QStringLiteral("INSERT INTO KORBANE (CODE, NAME) VALUES ('A', 'second');")}),
              QString());
    // The old file has to go first, because QFile::rename does not overwrite an existing target.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(replacement, path));
    EXPECT_EQ(name(), QStringLiteral("second"));

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(name(), QString());
    // Nothing has released connections since the start of the test, so the lookup on the removed
    // file must itself have dropped the kept one.
    EXPECT_EQ(keptConnectionCount(), 0);
}

// Reads the catalogue in the program folder instead of a built fixture, so it fails when the
// delivered file departs from the expected tables or CONTROL columns.
TEST(ShippedCatalogue, holdsTheFifteenTablesAndControlColumnsInOrder)
{
    const Catalogue catalogue(QStringLiteral(VETRISOL_PROGRAM_DIR "/BDD/VETRISOL6.sqlite"));
    ASSERT_TRUE(catalogue.isOpen()) << catalogue.errorText().toStdString();
    QStringList tables = catalogue.tables();
    // Sorting makes the check independent of the order in which tables are reported. The sort is
    // case-sensitive, which puts the lower-case "calefactoras" and "ventiladores" after the
    // upper-case names.
    tables.sort();
    EXPECT_EQ(tables, (QStringList{
                          QStringLiteral("ARMARIOS"), QStringLiteral("ARMARIOS_CORRECCION_DIMENSIONES"),
                          QStringLiteral("ARMARIOS_CORRECCION_PESOS"), QStringLiteral("CLIMATIZACION"),
                          QStringLiteral("COLORES_ARMARIOS"), QStringLiteral("CONTROL"),
                          QStringLiteral("INTERCAMBIADORES_AGUA"), QStringLiteral("INTERCAMBIADORES_AIRE"),
                          QStringLiteral("KORBANE"), QStringLiteral("TREEVIEW_ARMARIOS"),
                          QStringLiteral("TREEVIEW_DISSIPATED_POWER"), QStringLiteral("VENTILADORES_FANBOX"),
                          QStringLiteral("VENTILADORES_FANBOX_CAUDAL"), QStringLiteral("calefactoras"),
                          QStringLiteral("ventiladores")}));

    // Left unsorted, unlike the tables: the declared order is part of what is checked, since
    // CONTROL fields are also read by position.
    QStringList control;
    for (const CatalogueColumn &column : catalogue.columns(QStringLiteral("CONTROL")))
        control.append(column.name);
    EXPECT_EQ(control, (QStringList{QStringLiteral("ID"), QStringLiteral("TECNOLOGIA_ID"), QStringLiteral("TEMPERATURA_ID"),
                                    QStringLiteral("TENSION_APARATO"), QStringLiteral("FUNCION_ID"),
                                    QStringLiteral("APARATO_ID"), QStringLiteral("NUM_SONDAS"),
                                    QStringLiteral("RANGO_TEMPERATURA"), QStringLiteral("CONTACTO"),
                                    QStringLiteral("REFERENCIA_APARATO"), QStringLiteral("DESCRIPCION_ES"),
                                    QStringLiteral("DESCRIPCION_FR"), QStringLiteral("DESCRIPCION_EN"),
                                    QStringLiteral("REFERENCIA_SONDA"), QStringLiteral("DESCRIPCION_RU"),
                                    QStringLiteral("OBSERVACIONES")}));
}
