// Checks the catalogue that ships with the program: every consistency rule is a query that
// must return no rows, and every selection finds products for the inputs a user can give.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Name under which catalogue() registers its connection with Qt; finding it registered is how
// later calls know that the database is open and its side tables are loaded.
const char *const kConnection = "shipped_catalogue";

// Ties a text table to the catalogue columns of the same language. Both fields go into
// temp.editions, where the rules pick a column by the language name and a string by the edition
// code: SP reads SP.tsv and the columns that end in -SPANISH.
struct Edition {
    const char *code;     // text table file
    const char *language; // catalogue language column suffix
};
// The order has no effect on the rules, but the names do: their CASE expressions list the
// languages and leave RUSSIAN to the ELSE branch. A further edition would therefore be compared
// with the Russian column until each such CASE gets a branch for it. ENGLISH and the code EN are
// also named in R04_languageColumnsAreTranslated, as the wording with which the other languages
// are compared.
const Edition kEditions[] = {{"SP", "SPANISH"}, {"EN", "ENGLISH"}, {"FR", "FRENCH"},
                             {"DE", "GERMAN"},  {"IT", "ITALIAN"}, {"RU", "RUSSIAN"}};

QString sqlError(const QSqlQuery &query)
{
    return query.lastError().text();
}

// For the set-up statements, where going on after a failure would make later results meaningless.
// The exception carries the statement and the driver's message, and GoogleTest reports it as a
// failure of the test that is running.
void run(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        throw std::runtime_error((sql + QStringLiteral(": ") + sqlError(query)).toStdString());
}

// Fills temp.strings with the six edition tables and temp.files with the program's pictures,
// so that the rules can join them.
void loadSideTables(QSqlDatabase db)
{
    // Temporary tables belong to the connection and are kept apart from the catalogue file, so
    // they can be created even where that file is opened read-only. For the same reason each new
    // connection has to go through this function again.
    QSqlQuery q(db);
    run(q, QStringLiteral("CREATE TEMP TABLE editions (edition TEXT, lang TEXT)"));
    run(q, QStringLiteral("CREATE TEMP TABLE strings (edition TEXT, number INTEGER, text TEXT, upper_text TEXT)"));
    run(q, QStringLiteral("CREATE TEMP TABLE files (folder TEXT, name TEXT)"));
    // One transaction spans all the inserts, which number one per string and edition plus one per
    // picture, so that SQLite does not open and close a transaction for each row.
    db.transaction();
    // Prepared once and run for many rows. addBindValue fills the question marks from left to
    // right, so the calls below have to follow the column order of the tables above.
    QSqlQuery insertEdition(db), insertString(db), insertFile(db);
    insertEdition.prepare(QStringLiteral("INSERT INTO temp.editions VALUES (?, ?)"));
    insertString.prepare(QStringLiteral("INSERT INTO temp.strings VALUES (?, ?, ?, ?)"));
    insertFile.prepare(QStringLiteral("INSERT INTO temp.files VALUES (?, ?)"));
    for (const Edition &e : kEditions) {
        insertEdition.addBindValue(QString::fromLatin1(e.code));
        insertEdition.addBindValue(QString::fromLatin1(e.language));
        insertEdition.exec();
        // The edition has been entered by now, so a table that cannot be opened leaves an edition
        // without strings. The rules that look for a string in every edition, such as
        // R28_referencedStringsExist, then name that edition in missing_in instead of the set-up
        // stopping here.
        QFile file(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(QString::fromLatin1(e.code)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw);
            // A usable line is a whole number, a tab and the text. Blank lines and lines that
            // start with anything but a number are skipped. Without a tab, left(-1) returns the
            // whole line, which may well be a number, so the tab is tested as well as the
            // conversion.
            const int tab = line.indexOf(QLatin1Char('\t'));
            bool ok = false;
            const int number = line.left(tab).toInt(&ok);
            if (tab < 0 || !ok)
                continue;
            QString text = line.mid(tab + 1);
            // The table writes line breaks and tabs as a backslash and a letter, since a real line
            // break would end the line in the split above. They become real characters here, so
            // the rules see the text as it is meant.
            text.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\t"), QStringLiteral("\t"));
            // Splitting at the line feed leaves the carriage return of a CRLF file at the end of
            // the text, where it would make exact comparisons fail.
            if (text.endsWith(QLatin1Char('\r')))
                text.chop(1);
            insertString.addBindValue(QString::fromLatin1(e.code));
            insertString.addBindValue(number);
            insertString.addBindValue(text);
            // Upper-cased by Qt because SQLite's built-in upper() changes only ASCII letters and
            // would leave Cyrillic and accented ones as they are. R04_materialIsAnEditionString
            // compares this column with the catalogue's material exactly as it stands, so the
            // catalogue has to hold these words in capitals: 'Steel sheet' can never equal an
            // upper-cased string.
            insertString.addBindValue(text.toUpper());
            insertString.exec();
        }
    }
    for (const char *folder : {"bmp", "esquemas"}) {
        const QDir dir(QStringLiteral(VETRISOL_PROGRAM_DIR "/") + QString::fromLatin1(folder));
        for (const QString &name : dir.entryList(QDir::Files)) {
            insertFile.addBindValue(QString::fromLatin1(folder));
            // Names are stored in lower case, and R30_picturesExist lowers the catalogue's names
            // as well, so a difference in case alone is not reported. A folder that does not exist
            // gives an empty list, and then the pictures expected in it are reported.
            insertFile.addBindValue(name.toLower());
            insertFile.exec();
        }
    }
    db.commit();
}

// The built catalogue, opened read-only once for the whole run.
QSqlDatabase catalogue()
{
    // The rules and the coverage queries come through here, so the side tables are built once per
    // process and later calls only look up the connection.
    if (QSqlDatabase::contains(QString::fromLatin1(kConnection)))
        return QSqlDatabase::database(QString::fromLatin1(kConnection));
    const QString path = QStringLiteral(VETRISOL_PROGRAM_DIR "/BDD/VETRISOL6.sqlite");
    // Checked before addDatabase, so that a missing build product is named plainly and no
    // connection stays registered under the shared name.
    if (!QFileInfo::exists(path))
        throw std::runtime_error(("catalogue not built: " + path).toStdString());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(kConnection));
    db.setDatabaseName(path);
    // Set before open(), since Qt reads the options while opening. With the shipped file
    // read-only, the breakage tests have to work on a copy.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        throw std::runtime_error(db.lastError().text().toStdString());
    loadSideTables(db);
    return db;
}

// Runs a query and describes its rows, "col=value, ..." one row a line (at most 30 lines).
QString offendingRows(const QSqlDatabase &db, const QString &sql, int *count)
{
    QSqlQuery q(db);
    // The rows are read once from first to last, so Qt need not cache them.
    q.setForwardOnly(true);
    // A query that cannot run gives -1, not 0, so a misspelt column cannot pass for a rule without
    // offending rows; the returned text then shows the SQL.
    if (!q.exec(sql)) {
        *count = -1;
        return QStringLiteral("query failed: ") + sqlError(q) + QStringLiteral("\n") + sql;
    }
    QStringList lines;
    int n = 0;
    while (q.next()) {
        // Rows after the thirtieth are still counted but not described: the breakage tests compare
        // exact counts, and a rule that already returns many rows has to show one more. With 42
        // rows the text ends in "... and 12 more".
        if (++n > 30)
            continue;
        QStringList cells;
        const QSqlRecord record = q.record();
        for (int i = 0; i < record.count(); ++i) {
            const QVariant v = q.value(i);
            // Null is written without quotes to tell it from an empty text, which appears as ''.
            // The difference decides some rules, such as R08, where HAYARMARIOS and MARCA have to
            // be Null.
            cells << record.fieldName(i) + QLatin1Char('=')
                         + (v.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + v.toString() + QLatin1Char('\''));
        }
        lines << QStringLiteral("  ") + cells.join(QStringLiteral(", "));
    }
    if (n > 30)
        lines << QStringLiteral("  ... and %1 more").arg(n - 30);
    *count = n;
    return lines.join(QLatin1Char('\n'));
}

// One consistency check. The query has to select faults, not good rows: an empty result is the
// pass. The columns it selects are what the failure message prints, so they should identify the
// row and show the values at odds. Rules that share a number look at different sides of the same
// subject.
struct Rule {
    // Becomes part of the GoogleTest name, which allows only letters, digits and underscores and
    // has to be unique; kBreakages refers to the rule by this exact text.
    std::string name; // test name: rule number and what it checks
    // A single SELECT, run unchanged on the shipped catalogue and on the broken copies. It may
    // join temp.strings, temp.editions and temp.files, because both kinds of connection have gone
    // through loadSideTables.
    std::string sql;  // returns the offending rows
};

// GoogleTest finds this overload by argument type and prints the name for a parameter; without it
// the report would show the raw bytes of the struct.
void PrintTo(const Rule &rule, std::ostream *os)
{
    *os << rule.name;
}

// Rows of `table` where one of `columns` is Null (or an empty text).
std::string noEmpty(const std::string &table, const std::string &key, const std::vector<std::string> &columns,
                    const std::string &where = "1")
{
    // COALESCE turns Null into '', so one comparison catches both, while the number 0 is not equal
    // to '' and passes. Columns a and b of T give SELECT ID FROM T WHERE (1) AND (COALESCE(a, '')
    // = '' OR COALESCE(b, '') = ''). The parentheses keep the caller's condition apart from the
    // ORs. At least one column is required, or the last pair would be empty. When the result is
    // joined to another SELECT by UNION ALL, key has to list as many columns as that one.
    std::string cond;
    for (const std::string &c : columns)
        cond += (cond.empty() ? "" : " OR ") + ("COALESCE(" + c + ", '') = ''");
    return "SELECT " + key + " FROM " + table + " WHERE (" + where + ") AND (" + cond + ")";
}

// Lines of the equipment tree with the kind of their nearest ancestor that has one.
const std::string kLineKinds =
    "WITH RECURSIVE tree AS (SELECT * FROM TREEVIEW_DISSIPATED_POWER WHERE ID > 0),"
    " lines AS (SELECT * FROM tree t WHERE NOT EXISTS (SELECT 1 FROM tree c WHERE c.PARENTID = t.ID)),"
    " walk(line, node, kind) AS (SELECT ID, PARENTID, NULL FROM lines"
    "   UNION ALL SELECT w.line, p.PARENTID, NULLIF(p.Texto_IdPanel, 0) FROM walk w"
    "   JOIN tree p ON p.ID = w.node WHERE w.kind IS NULL),"
    " kinds AS (SELECT line, MAX(kind) AS kind FROM walk GROUP BY line) ";

// Every "{n;...}" reference of the equipment tree: the text, where it sits and its number.
const std::string kReferences =
    "WITH RECURSIVE texts(id, col, t) AS ("
    "   SELECT ID, 'Qty', Qty FROM TREEVIEW_DISSIPATED_POWER WHERE ID > 0 AND instr(Qty, '{') > 0"
    "   UNION ALL SELECT ID, 'Potencia', Potencia FROM TREEVIEW_DISSIPATED_POWER WHERE ID > 0 AND instr(Potencia, '{') > 0"
    "   UNION ALL SELECT ID, 'Descripcion', Descripcion FROM TREEVIEW_DISSIPATED_POWER"
    "     WHERE ID > 0 AND instr(Descripcion, '{') > 0),"
    " refs AS (SELECT id, col, t, instr(t, '{') AS a, instr(t, ';') AS b, instr(t, '}') AS c FROM texts),"
    " parsed AS (SELECT id, col, t, a, b, c, substr(t, a + 1, b - a - 1) AS digits FROM refs) ";

// Capacity of an air conditioner at outside Te and inside Ti.
std::string acCapacity(int te, int ti)
{
    // Builds SQL text, not a number: a straight line in the outside temperature, shifted by
    // Coef_50 for each degree by which the inside temperature differs from 35. acCapacity(50, 35)
    // gives (m_50 * 50 + n_50 + (35 - 35) * Coef_50), where the last term is zero, so R17 can hold
    // the result against POTENCIA_L50_50HZ. The outer parentheses let callers put a comparison or
    // an alias after it. The air conditioner coverage test computes the same formula in C++, so
    // both have to change together.
    return "(m_50 * " + std::to_string(te) + " + n_50 + (" + std::to_string(ti) + " - 35) * Coef_50)";
}

// A dimension text "H x W x D" split into its three parts.
const std::string kFanDimensions =
    "WITH d AS (SELECT rowid AS r, VENTILADOR_RAL7032_NOXEL AS noxel, dimension,"
    "   substr(dimension, 1, instr(dimension, ' x ') - 1) AS a,"
    "   substr(dimension, instr(dimension, ' x ') + 3) AS rest FROM ventiladores WHERE TIPO BETWEEN 0 AND 3),"
    " e AS (SELECT r, noxel, dimension, a, substr(rest, 1, instr(rest, ' x ') - 1) AS b,"
    "   substr(rest, instr(rest, ' x ') + 3) AS c, instr(rest, ' x ') AS p FROM d) ";

// Built anew on each call: for the Shipped suite and again inside every breakage test. The texts
// kLineKinds, kReferences and kFanDimensions start with WITH, so they have to open a query and are
// followed directly by SELECT. kLineKinds climbs from each leaf's parent upwards until a node has
// a non-zero Texto_IdPanel; a leaf whose ancestors have none ends with a Null kind, which
// R28_everyLineHasAKind reports.
std::vector<Rule> rules()
{
    // Spliced into the rules that need the range code of an enclosure. The family number is cast
    // to text because the tree's ID_ENCLOSURE is compared as text. The join expects ARMARIOS under
    // the alias a and adds the tree leaf as t, hence t.ARMARIOS_CORRECTION in those queries. Being
    // an inner join, it drops a family without a leaf and doubles one that has two, so R10, R11,
    // R12 and R24 lean on R01_everyFamilyHasOneLeaf to report those cases.
    const std::string leafOf = " JOIN TREEVIEW_ARMARIOS t ON t.TIPO = 'ARMARIO' AND t.ID_ENCLOSURE = CAST(a.ID_SUBFAMILIA AS TEXT) ";
    // Null decides how the conditions are written. NOT (a < b) is Null, not true, when a value is
    // Null, so it does not select the row; R15_coolingRowsHaveNoNull covers those columns for R16,
    // R17 and R18. Where Null itself is the fault, tests such as IS NOT, COALESCE or typeof are
    // used. A COALESCE result no longer carries the column's collation, so 'lateral' in R15 and
    // 'no' in R03_referenceRowsAreComplete are reported even if the column ignores case. COLLATE
    // BINARY does the same in R07, where 'zrthd' must not pass for 'ZRTHD'.
    std::vector<Rule> r = {
        // Enclosures and tree
        {"R01_everyFamilyHasOneLeaf",
         "SELECT a.ID_SUBFAMILIA, (SELECT COUNT(*) FROM TREEVIEW_ARMARIOS t WHERE t.TIPO = 'ARMARIO'"
         " AND t.ID_ENCLOSURE = CAST(a.ID_SUBFAMILIA AS TEXT)) AS leaves FROM ARMARIOS a WHERE a.BORRADO = 'N'"
         " GROUP BY a.ID_SUBFAMILIA HAVING leaves <> 1"},
        {"R01_leafCountsItsReferences",
         "SELECT t.ID, t.ID_ENCLOSURE, t.CANTIDAD, (SELECT COUNT(*) FROM ARMARIOS a WHERE a.BORRADO = 'N'"
         " AND CAST(a.ID_SUBFAMILIA AS TEXT) = t.ID_ENCLOSURE) AS refs FROM TREEVIEW_ARMARIOS t"
         " WHERE t.TIPO = 'ARMARIO' AND (refs = 0 OR t.CANTIDAD IS NOT refs)"},
        {"R02_familyNumbersAndCodes",
         "SELECT 'ARMARIOS' AS source, REFERENCIA AS row, ID_SUBFAMILIA AS value FROM ARMARIOS"
         " WHERE typeof(ID_SUBFAMILIA) <> 'integer' OR ID_SUBFAMILIA NOT BETWEEN 1 AND 32767"
         "   OR ID_SUBFAMILIA BETWEEN 1035 AND 1092"
         " UNION ALL SELECT 'TREEVIEW_ARMARIOS', ID, ID_ENCLOSURE FROM TREEVIEW_ARMARIOS"
         " WHERE (TIPO = 'ARMARIO' AND (COALESCE(ID_ENCLOSURE, '') = '' OR ID_ENCLOSURE GLOB '*[^0-9]*'))"
         "   OR (TIPO IS NOT 'ARMARIO' AND COALESCE(ID_ENCLOSURE, '') <> '')"},
        {"R03_referencesAreUnique",
         "SELECT REFERENCIA, COUNT(*) AS cnt FROM ARMARIOS GROUP BY REFERENCIA HAVING cnt > 1"},
        {"R03_referenceRowsAreComplete",
         "SELECT REFERENCIA, BORRADO, ALTO, ANCHO, PROFUNDO, precio, InstalacionEnPuerta, InstalacionLateral,"
         " InstalacionDetras, InstalacionEnTecho FROM ARMARIOS"
         " WHERE COALESCE(REFERENCIA, '') = '' OR instr(REFERENCIA, '''') > 0 OR BORRADO IS NULL"
         "   OR typeof(ALTO) <> 'integer' OR typeof(ANCHO) <> 'integer' OR typeof(PROFUNDO) <> 'integer'"
         "   OR ALTO <= 0 OR ANCHO <= 0 OR PROFUNDO <= 0 OR precio IS NULL"
         "   OR COALESCE(InstalacionEnPuerta, '') NOT IN ('SI', 'NO') OR COALESCE(InstalacionLateral, '') NOT IN ('SI', 'NO')"
         "   OR COALESCE(InstalacionDetras, '') NOT IN ('SI', 'NO') OR COALESCE(InstalacionEnTecho, '') NOT IN ('SI', 'NO')"},
        {"R04_languageColumnsFilled",
         noEmpty("TREEVIEW_ARMARIOS", "ID, TIPO",
                 {"\"FAMILIA-SPANISH\"", "\"FAMILIA-ENGLISH\"", "\"FAMILIA-FRENCH\"", "\"FAMILIA-GERMAN\"",
                  "\"FAMILIA-ITALIAN\"", "\"FAMILIA-RUSSIAN\""})
             + " UNION ALL "
             + noEmpty("TREEVIEW_ARMARIOS", "ID, TIPO",
                       {"\"SUBFAMILIA-SPANISH\"", "\"SUBFAMILIA-ENGLISH\"", "\"SUBFAMILIA-FRENCH\"",
                        "\"SUBFAMILIA-GERMAN\"", "\"SUBFAMILIA-ITALIAN\"", "\"SUBFAMILIA-RUSSIAN\"",
                        "\"MATERIAL-SPANISH\"", "\"MATERIAL-ENGLISH\"", "\"MATERIAL-FRENCH\"", "\"MATERIAL-GERMAN\"",
                        "\"MATERIAL-ITALIAN\"", "\"MATERIAL-RUSSIAN\"", "ARMARIOS_CORRECTION", "CANTIDAD"},
                       "TIPO = 'ARMARIO'")
             + " UNION ALL SELECT ID, TIPO FROM TREEVIEW_ARMARIOS WHERE TIPO = 'ARMARIO'"
               " AND COALESCE(CONJUNTOS, '') NOT IN ('SI', 'NO')"},
        {"R04_materialIsAnEditionString",
         "SELECT t.ID, e.edition, CASE e.lang WHEN 'SPANISH' THEN t.\"MATERIAL-SPANISH\""
         " WHEN 'ENGLISH' THEN t.\"MATERIAL-ENGLISH\" WHEN 'FRENCH' THEN t.\"MATERIAL-FRENCH\""
         " WHEN 'GERMAN' THEN t.\"MATERIAL-GERMAN\" WHEN 'ITALIAN' THEN t.\"MATERIAL-ITALIAN\""
         " ELSE t.\"MATERIAL-RUSSIAN\" END AS material,"
         " (SELECT group_concat(s.upper_text, ' | ') FROM temp.strings s WHERE s.edition = e.edition"
         "   AND s.number BETWEEN 63 AND 66) AS strings_63_66"
         " FROM TREEVIEW_ARMARIOS t CROSS JOIN temp.editions e WHERE t.TIPO = 'ARMARIO'"
         " AND NOT EXISTS (SELECT 1 FROM temp.strings s WHERE s.edition = e.edition AND s.number BETWEEN 63 AND 66"
         "   AND s.upper_text = material)"},
        // A language column that repeats the English words, where the edition's table has its own
        // word for one of them ("POLYESTER" in Italian is "POLIESTERE").
        {"R04_languageColumnsAreTranslated",
         "SELECT r.ID, r.field, r.edition, r.translated, en.number, tr.text AS edition_word FROM ("
         " SELECT t.ID, 'FAMILIA' AS field, e.edition, t.\"FAMILIA-ENGLISH\" AS english,"
         "   CASE e.lang WHEN 'SPANISH' THEN t.\"FAMILIA-SPANISH\" WHEN 'FRENCH' THEN t.\"FAMILIA-FRENCH\""
         "   WHEN 'GERMAN' THEN t.\"FAMILIA-GERMAN\" WHEN 'ITALIAN' THEN t.\"FAMILIA-ITALIAN\""
         "   ELSE t.\"FAMILIA-RUSSIAN\" END AS translated FROM TREEVIEW_ARMARIOS t CROSS JOIN temp.editions e"
         "   WHERE e.lang <> 'ENGLISH'"
         " UNION ALL SELECT t.ID, 'SUBFAMILIA' AS field, e.edition, t.\"SUBFAMILIA-ENGLISH\" AS english,"
         "   CASE e.lang WHEN 'SPANISH' THEN t.\"SUBFAMILIA-SPANISH\" WHEN 'FRENCH' THEN t.\"SUBFAMILIA-FRENCH\""
         "   WHEN 'GERMAN' THEN t.\"SUBFAMILIA-GERMAN\" WHEN 'ITALIAN' THEN t.\"SUBFAMILIA-ITALIAN\""
         "   ELSE t.\"SUBFAMILIA-RUSSIAN\" END AS translated FROM TREEVIEW_ARMARIOS t CROSS JOIN temp.editions e"
         "   WHERE e.lang <> 'ENGLISH'"
         " UNION ALL SELECT t.ID, 'MATERIAL' AS field, e.edition, t.\"MATERIAL-ENGLISH\" AS english,"
         "   CASE e.lang WHEN 'SPANISH' THEN t.\"MATERIAL-SPANISH\" WHEN 'FRENCH' THEN t.\"MATERIAL-FRENCH\""
         "   WHEN 'GERMAN' THEN t.\"MATERIAL-GERMAN\" WHEN 'ITALIAN' THEN t.\"MATERIAL-ITALIAN\""
         "   ELSE t.\"MATERIAL-RUSSIAN\" END AS translated FROM TREEVIEW_ARMARIOS t CROSS JOIN temp.editions e"
         "   WHERE e.lang <> 'ENGLISH'"
         " ) r JOIN temp.strings en ON en.edition = 'EN' AND length(en.text) >= 4"
         "   AND ' ' || upper(r.english) || ' ' LIKE '% ' || en.upper_text || ' %'"
         " JOIN temp.strings tr ON tr.edition = r.edition AND tr.number = en.number AND tr.upper_text <> en.upper_text"
         " WHERE r.translated = r.english"},
        {"R05_parentsComeFirst",
         "SELECT ID, PARENTID FROM TREEVIEW_ARMARIOS t WHERE PARENTID IS NULL OR (PARENTID <> 0 AND NOT EXISTS"
         " (SELECT 1 FROM TREEVIEW_ARMARIOS p WHERE p.ID = t.PARENTID AND p.ID < t.ID)) OR NOT ID > 0"},
        {"R05_rootIsTheFirstTopNode",
         "SELECT 'MALVERTON nodes' AS what, cnt FROM (SELECT COUNT(*) AS cnt FROM TREEVIEW_ARMARIOS"
         " WHERE TIPO = 'MALVERTON') WHERE cnt <> 1"
         " UNION ALL SELECT 'first top-level node ' || ID, TIPO FROM TREEVIEW_ARMARIOS"
         " WHERE ID = (SELECT MIN(ID) FROM TREEVIEW_ARMARIOS WHERE PARENTID = 0) AND TIPO IS NOT 'MALVERTON'"},
        {"R05_nodeKindsAndPictures",
         "SELECT ID, TIPO, IMAGEINDEX, EXPANDED FROM TREEVIEW_ARMARIOS"
         " WHERE COALESCE(TIPO, '') NOT IN ('MALVERTON', 'CAPITULO', 'ARMARIO', 'ESPECIAL')"
         "   OR typeof(IMAGEINDEX) <> 'integer' OR EXPANDED IS NULL OR EXPANDED NOT IN (-1, 0)"},
        {"R06_nodeDIsTheIndoorDefault",
         "WITH root AS (SELECT ID FROM TREEVIEW_ARMARIOS WHERE PARENTID = 0 ORDER BY ID LIMIT 1),"
         " c1 AS (SELECT ID FROM TREEVIEW_ARMARIOS WHERE PARENTID = (SELECT ID FROM root) ORDER BY ID LIMIT 1),"
         " c2 AS (SELECT ID FROM TREEVIEW_ARMARIOS WHERE PARENTID = (SELECT ID FROM c1) ORDER BY ID LIMIT 1),"
         " d AS (SELECT ID, ID_ENCLOSURE FROM TREEVIEW_ARMARIOS WHERE PARENTID = (SELECT ID FROM c2)"
         "   ORDER BY ID LIMIT 1)"
         " SELECT 'node D' AS node, (SELECT ID FROM d) AS id, (SELECT ID_ENCLOSURE FROM d) AS code"
         " WHERE code IS NOT '3010'"},
        {"R06_defaultCodesOccurOnce",
         "SELECT column1 AS code, (SELECT COUNT(*) FROM TREEVIEW_ARMARIOS WHERE TIPO = 'ARMARIO'"
         " AND ID_ENCLOSURE = column1) AS leaves FROM (VALUES ('3010'), ('2000'), ('2001'), ('2004'), ('2005'))"
         " WHERE leaves <> 1"},
        {"R06_privateAreaOpensASecondNode",
         "WITH leaf AS (SELECT PARENTID FROM TREEVIEW_ARMARIOS WHERE TIPO = 'ARMARIO' AND ID_ENCLOSURE = '2004'),"
         " gp AS (SELECT PARENTID AS ID FROM TREEVIEW_ARMARIOS WHERE ID = (SELECT PARENTID FROM leaf)),"
         " third AS (SELECT ID FROM TREEVIEW_ARMARIOS WHERE PARENTID = (SELECT ID FROM gp) ORDER BY ID"
         "   LIMIT 1 OFFSET 2)"
         " SELECT 'third child of the grandparent of 2004' AS node, (SELECT ID FROM third) AS id"
         " WHERE NOT EXISTS (SELECT 1 FROM TREEVIEW_ARMARIOS WHERE PARENTID = (SELECT ID FROM third))"},
        {"R07_heavyDutyRangeCodes",
         "SELECT ID, ID_ENCLOSURE, ARMARIOS_CORRECTION FROM TREEVIEW_ARMARIOS WHERE TIPO = 'ARMARIO' AND ("
         " (ID_ENCLOSURE IN ('2000', '2001') AND ARMARIOS_CORRECTION IS NOT 'ZRTHD' COLLATE BINARY)"
         " OR (ID_ENCLOSURE = '2004' AND ARMARIOS_CORRECTION IS NOT 'V7NHD' COLLATE BINARY)"
         " OR (ID_ENCLOSURE = '2005' AND ARMARIOS_CORRECTION IS NOT 'QMHD' COLLATE BINARY)"
         " OR (ID_ENCLOSURE NOT IN ('2000', '2001', '2004', '2005') AND ARMARIOS_CORRECTION IN ('ZRTHD', 'V7NHD', 'QMHD')))"},
        {"R08_everyRowPassesTheLoadFilter",
         "SELECT ID, HAYARMARIOS, MARCA, CANTIDAD FROM TREEVIEW_ARMARIOS"
         " WHERE NOT COALESCE(HAYARMARIOS IS NULL AND MARCA <> 'BORRADO' OR MARCA IS NULL AND CANTIDAD > 0, 0)"
         "   OR HAYARMARIOS IS NOT NULL OR MARCA IS NOT NULL"},
        {"R09_everyRangeHasCorrections",
         "SELECT t.ID, t.ARMARIOS_CORRECTION FROM TREEVIEW_ARMARIOS t WHERE t.TIPO = 'ARMARIO' AND NOT EXISTS"
         " (SELECT 1 FROM ARMARIOS_CORRECCION_DIMENSIONES d WHERE d.GAMA_ARMARIOS = t.ARMARIOS_CORRECTION)"
         " UNION ALL SELECT GAMA_ARMARIOS, NULL FROM ARMARIOS_CORRECCION_DIMENSIONES WHERE NOT (Correction_Rear >= 0"
         "   AND Correction_Door >= 0 AND Correction_Side >= 0 AND Correction_Roof >= 0)"},
        {"R10_everySizeHasOneWeightRow",
         "WITH sizes AS (SELECT DISTINCT t.ARMARIOS_CORRECTION AS code, a.ALTO AS h, a.ANCHO AS w, a.PROFUNDO AS d"
         " FROM ARMARIOS a" + leafOf + "WHERE a.BORRADO = 'N')"
         " SELECT code, h, w, d, (SELECT COUNT(*) FROM ARMARIOS_CORRECCION_PESOS p WHERE p.GAMA_ARMARIOS = code"
         "   AND p.HEIGHT = h AND p.WIDTH = w AND p.DEPTH = d) AS cnt FROM sizes WHERE cnt <> 1"
         " UNION ALL SELECT GAMA_ARMARIOS, HEIGHT, WIDTH, DEPTH, ORDEN FROM ARMARIOS_CORRECCION_PESOS"
         " WHERE ORDEN IS NULL OR NOT (Weight_Rear > 0 AND Weight_Door > 0 AND Weight_Side > 0 AND Weight_Roof > 0)"},
        {"R11_correctionsLeaveRoomOnEveryFace",
         "WITH r AS (SELECT t.ARMARIOS_CORRECTION AS code, MIN(a.ALTO) AS h, MIN(a.ANCHO) AS w FROM ARMARIOS a"
         + leafOf + "WHERE a.BORRADO = 'N' GROUP BY code)"
         " SELECT d.*, r.h AS smallest_h, r.w AS smallest_w FROM ARMARIOS_CORRECCION_DIMENSIONES d"
         " JOIN r ON r.code = d.GAMA_ARMARIOS"
         " WHERE 2 * MAX(d.Correction_Rear, d.Correction_Door, d.Correction_Side, d.Correction_Roof) >= MIN(r.h, r.w)"},
        {"R12_everySideUnitFitsFloorDoors",
         "WITH cut AS (SELECT MAX(Alto_Taladro) AS ch, MAX(Ancho_Taladro) AS cw FROM CLIMATIZACION"
         "   WHERE BORRADO = 'N' AND Montaje = 'LATERAL')"
         " SELECT a.REFERENCIA, a.ALTO - d.Correction_Door AS free_h, a.ANCHO - d.Correction_Door AS free_w,"
         " cut.ch, cut.cw FROM ARMARIOS a" + leafOf +
         " JOIN ARMARIOS_CORRECCION_DIMENSIONES d ON d.GAMA_ARMARIOS = t.ARMARIOS_CORRECTION, cut"
         " WHERE a.BORRADO = 'N' AND t.ARMARIOS_CORRECTION IN ('SF', 'XF') AND NOT (cut.ch < free_h AND cut.cw < free_w)"},
        // Colours
        {"R13_oneDefaultColourPerKind",
         "SELECT column1 AS kind, (SELECT COUNT(*) FROM COLORES_ARMARIOS WHERE TIPO_MATERIAL = column1"
         " AND color_ral = 'RAL 7035') AS cnt FROM (VALUES (1), (2)) WHERE cnt <> 1"
         " UNION ALL SELECT 'kind 1 unpainted rows', cnt FROM (SELECT COUNT(*) AS cnt FROM COLORES_ARMARIOS"
         "   WHERE TIPO_MATERIAL = 1 AND lower(color_name) = 'no color' AND color_ral = color_name) WHERE cnt <> 1"},
        {"R13_colourOrderIsDistinct",
         "SELECT TIPO_MATERIAL, ORDEN, COUNT(*) AS cnt FROM COLORES_ARMARIOS GROUP BY TIPO_MATERIAL, ORDEN HAVING cnt > 1"},
        {"R13_colourValues",
         "SELECT TIPO_MATERIAL, ORDEN, color_ral, color_rgb, solar_coeficient FROM COLORES_ARMARIOS"
         " WHERE TIPO_MATERIAL NOT IN (1, 2) OR ORDEN IS NULL OR COALESCE(color_name, '') = '' OR COALESCE(color_ral, '') = ''"
         "   OR NOT (solar_coeficient > 0 AND solar_coeficient < 1)"
         "   OR NOT (color_r BETWEEN 0 AND 255 AND color_g BETWEEN 0 AND 255 AND color_b BETWEEN 0 AND 255)"
         "   OR color_rgb IS NOT (color_r || ',' || color_g || ',' || color_b)"},
        // Cooling units
        {"R14_modelsAreUnique",
         "SELECT 'CLIMATIZACION' AS source, MODELO, COUNT(*) AS cnt FROM CLIMATIZACION GROUP BY MODELO HAVING cnt > 1"
         " UNION ALL SELECT 'INTERCAMBIADORES_AIRE', MODELO, COUNT(*) AS cnt FROM INTERCAMBIADORES_AIRE"
         "   GROUP BY MODELO HAVING cnt > 1"
         " UNION ALL SELECT 'INTERCAMBIADORES_AGUA flow ' || CAUDAL, MODELO, COUNT(*) AS cnt FROM INTERCAMBIADORES_AGUA"
         "   GROUP BY MODELO, CAUDAL HAVING cnt > 1"},
        {"R14_waterModelsDifferOnlyByFlow",
         "SELECT MODELO, COUNT(DISTINCT quote(BORRADO) || quote(MATERIALACEROINOXIDABLE) || quote(CERTIFICACIONUL)"
         " || quote(VOLTAJE) || quote(ORDEN) || quote(Montaje) || quote(Alto) || quote(Ancho) || quote(Profundo)"
         " || quote(Alto_Taladro) || quote(Ancho_Taladro) || quote(Peso) || quote(IP) || quote(Ruido)"
         " || quote(MODELO_DIBUJO)) AS variants FROM INTERCAMBIADORES_AGUA GROUP BY MODELO HAVING variants > 1"},
        {"R15_coolingDomains",
         "SELECT 'CLIMATIZACION' AS source, MODELO, TIPOMODEL, Montaje, TENSION, FRECUENCIA FROM CLIMATIZACION"
         " WHERE COALESCE(Montaje, '') NOT IN ('LATERAL', 'TECHO')"
         "   OR COALESCE(TIPOMODEL, '') NOT IN ('NORMAL', 'SLIM', 'OUTDOOR') COLLATE BINARY"
         "   OR COALESCE(MATERIALACEROINOXIDABLE, 1) NOT IN (-1, 0) OR COALESCE(CERTIFICACIONUL, 1) NOT IN (-1, 0)"
         "   OR COALESCE(TENSION, 0) NOT IN (230, 400) OR COALESCE(FRECUENCIA, '') NOT IN ('50', '60', '50/60')"
         " UNION ALL SELECT 'INTERCAMBIADORES_AGUA', MODELO, NULL, Montaje, VOLTAJE, NULL FROM INTERCAMBIADORES_AGUA"
         " WHERE COALESCE(Montaje, '') NOT IN ('LATERAL', 'TECHO')"
         "   OR COALESCE(MATERIALACEROINOXIDABLE, 1) NOT IN (-1, 0) OR COALESCE(CERTIFICACIONUL, 1) NOT IN (-1, 0)"
         "   OR COALESCE(VOLTAJE, 0) NOT IN (230, 400)"
         " UNION ALL SELECT 'INTERCAMBIADORES_AIRE', MODELO, NULL, Montaje, Voltaje, NULL FROM INTERCAMBIADORES_AIRE"
         " WHERE Montaje IS NOT 'LATERAL' OR COALESCE(Voltaje, 0) NOT IN (230, 400)"},
        {"R15_coolingRowsHaveNoNull",
         noEmpty("CLIMATIZACION", "'CLIMATIZACION' AS source, MODELO",
                 {"MODELO", "BORRADO", "TIPOMODEL", "MATERIALACEROINOXIDABLE", "CERTIFICACIONUL", "TENSION", "FRECUENCIA",
                  "REG_MAX", "reg_min", "POTENCIA_L35_50HZ", "POTENCIA_L50_50HZ", "potencia_l35_el_50HZ",
                  "potencia_l50_el_50HZ", "GAS", "m_50", "n_50", "Coef_50", "Montaje", "Alto", "Ancho", "Profundo",
                  "Alto_Taladro", "Ancho_Taladro", "Peso", "IP", "Ruido", "MODELO_DIBUJO"})
             + " UNION ALL "
             + noEmpty("INTERCAMBIADORES_AGUA", "'INTERCAMBIADORES_AGUA', MODELO",
                       {"MODELO", "BORRADO", "CAUDAL", "MATERIALACEROINOXIDABLE", "CERTIFICACIONUL", "VOLTAJE", "ORDEN",
                        "Potencia", "m", "n", "Coef1", "Coef2", "Montaje", "Alto", "Ancho", "Profundo", "Alto_Taladro",
                        "Ancho_Taladro", "Peso", "IP", "Ruido", "MODELO_DIBUJO"})
             + " UNION ALL "
             + noEmpty("INTERCAMBIADORES_AIRE", "'INTERCAMBIADORES_AIRE', MODELO",
                       {"MODELO", "BORRADO", "Rendimiento", "m_50", "n_50", "Voltaje", "CONSUMO", "CAUDAL_EXTERNO",
                        "CAUDAL_INTERNO", "Montaje", "Alto", "Ancho", "Profundo", "Alto_Taladro", "Ancho_Taladro", "Peso",
                        "IP", "Ruido", "MODELO_DIBUJO"})},
        {"R16_cutOutInsideOutline",
         "SELECT 'CLIMATIZACION' AS source, MODELO, Alto, Ancho, Alto_Taladro, Ancho_Taladro, Peso FROM CLIMATIZACION"
         " WHERE NOT (Alto_Taladro < Alto AND Ancho_Taladro < Ancho AND Peso > 0)"
         " UNION ALL SELECT 'INTERCAMBIADORES_AGUA', MODELO, Alto, Ancho, Alto_Taladro, Ancho_Taladro, Peso"
         " FROM INTERCAMBIADORES_AGUA WHERE NOT (Alto_Taladro < Alto AND Ancho_Taladro < Ancho AND Peso > 0)"
         " UNION ALL SELECT 'INTERCAMBIADORES_AIRE', MODELO, Alto, Ancho, Alto_Taladro, Ancho_Taladro, Peso"
         " FROM INTERCAMBIADORES_AIRE WHERE NOT (Alto_Taladro < Alto AND Ancho_Taladro < Ancho AND Peso > 0)"},
        {"R17_airConditionerCapacityModel",
         "SELECT MODELO, m_50, n_50, Coef_50, POTENCIA_L35_50HZ, POTENCIA_L50_50HZ, " + acCapacity(35, 35)
             + " AS at_35_35, " + acCapacity(50, 35) + " AS at_50_35 FROM CLIMATIZACION WHERE NOT ("
             + acCapacity(20, 20) + " > 0 AND " + acCapacity(20, 55) + " > 0 AND " + acCapacity(55, 20) + " > 0 AND "
             + acCapacity(55, 55) + " > 0 AND " + acCapacity(20, 20) + " < 32767 AND " + acCapacity(20, 55)
             + " < 32767 AND " + acCapacity(55, 20) + " < 32767 AND " + acCapacity(55, 55) + " < 32767"
             " AND abs(at_35_35 - POTENCIA_L35_50HZ) <= 1 AND abs(at_50_35 - POTENCIA_L50_50HZ) <= 0.01 * POTENCIA_L50_50HZ"
             " AND m_50 < 0)"},
        {"R18_waterCapacityModel",
         "SELECT MODELO, CAUDAL, Potencia, m, n, Coef1, Coef2 FROM INTERCAMBIADORES_AGUA"
         " WHERE NOT (m < 0 AND abs(n + 35 * m) <= 0.01 * abs(35 * m) AND abs(10 * m + n - Potencia) <= 0.01 * Potencia"
         "   AND 20 * m + n > 0 AND Coef1 > 0 AND Coef2 > 0)"},
        {"R18_waterCapacityRisesWithFlow",
         "SELECT a.MODELO, a.CAUDAL, a.Potencia, b.CAUDAL AS higher_flow, b.Potencia AS its_potencia"
         " FROM INTERCAMBIADORES_AGUA a JOIN INTERCAMBIADORES_AGUA b ON b.MODELO = a.MODELO AND b.CAUDAL > a.CAUDAL"
         " WHERE NOT a.Potencia < b.Potencia"},
        {"R18_waterOrderFollowsCapacity",
         "SELECT a.CAUDAL, a.MATERIALACEROINOXIDABLE, a.VOLTAJE, a.MODELO, a.ORDEN, a.Potencia, b.MODELO AS other,"
         " b.ORDEN AS other_orden, b.Potencia AS other_potencia FROM INTERCAMBIADORES_AGUA a"
         " JOIN INTERCAMBIADORES_AGUA b ON b.BORRADO = 'N' AND b.CAUDAL = a.CAUDAL"
         "   AND b.MATERIALACEROINOXIDABLE = a.MATERIALACEROINOXIDABLE AND b.CERTIFICACIONUL = a.CERTIFICACIONUL"
         "   AND b.VOLTAJE = a.VOLTAJE AND b.rowid <> a.rowid"
         " WHERE a.BORRADO = 'N' AND (a.ORDEN = b.ORDEN OR (a.ORDEN < b.ORDEN AND a.Potencia > b.Potencia))"},
        {"R19_fourAirToAirUnits",
         "SELECT 'active rows' AS what, cnt FROM (SELECT COUNT(*) AS cnt FROM INTERCAMBIADORES_AIRE WHERE BORRADO = 'N')"
         " WHERE cnt <> 4"},
        {"R19_airToAirOutputModel",
         "WITH RECURSIVE dt(x) AS (SELECT 2 UNION ALL SELECT x + 1 FROM dt WHERE x < 30)"
         " SELECT MODELO, Rendimiento, m_50, n_50, NULL AS dt FROM INTERCAMBIADORES_AIRE"
         "   WHERE abs(m_50 + n_50 / 10.0 - Rendimiento) > 0.5"
         " UNION ALL SELECT MODELO, Rendimiento, m_50, n_50, x FROM INTERCAMBIADORES_AIRE, dt"
         "   WHERE NOT (m_50 + n_50 * 1.0 / x > 0.5)"},
        {"R20_combinationsFitTheCandidateList",
         "SELECT 'CLIMATIZACION' AS source, s, u, t, f AS frequency_or_flow, COUNT(*) AS cnt FROM ("
         "   SELECT MATERIALACEROINOXIDABLE AS s, CERTIFICACIONUL AS u, TENSION AS t, '50' AS f FROM CLIMATIZACION"
         "     WHERE BORRADO = 'N' AND FRECUENCIA LIKE '%50%'"
         "   UNION ALL SELECT MATERIALACEROINOXIDABLE, CERTIFICACIONUL, TENSION, '60' FROM CLIMATIZACION"
         "     WHERE BORRADO = 'N' AND FRECUENCIA LIKE '%60%') GROUP BY s, u, t, f HAVING cnt > 60"
         " UNION ALL SELECT 'INTERCAMBIADORES_AGUA', MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, CAUDAL,"
         "   COUNT(*) AS cnt FROM INTERCAMBIADORES_AGUA WHERE BORRADO = 'N'"
         "   GROUP BY MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, CAUDAL HAVING cnt > 30"},
        // Fans and fan boxes
        {"R21_fanRows",
         "SELECT rowid, VENTILADOR_RAL7032_NOXEL, IP, TIPO, VOLTAJE, VENTILADOR_RAL7032, REJILLA_7032, VENTILADOR_RAL7035,"
         " REJILLA_7035 FROM ventiladores WHERE TIPO BETWEEN 0 AND 3 AND ("
         " COALESCE(IP, '') NOT IN ('IP54', 'IP55') COLLATE BINARY OR TIPO_FILTRO = 'CAPO'"
         " OR NOT (CAUDAL_50 > 0 AND CAUDAL_60 > 0) OR instr(VENTILADOR_RAL7032_NOXEL, '/') = 0"
         " OR (VENTILADOR_RAL7032 = '-') <> (REJILLA_7032 = '-') OR (VENTILADOR_RAL7035 = '-') <> (REJILLA_7035 = '-')"
         " OR (VENTILADOR_RAL7032 = '-' AND VENTILADOR_RAL7035 = '-')"
         " OR (IP = 'IP55' AND (TIPO <> 0 OR VENTILADOR_RAL7032 = '-' OR VENTILADOR_RAL7035 = '-'))"
         " OR NOT NUM_REJILLAS >= 1 OR COALESCE(VOLTAJE, 0) NOT IN (24, 48, 115, 230, 400))"
         " UNION ALL SELECT rowid, VENTILADOR_RAL7032_NOXEL, IP, TIPO, VOLTAJE, NULL, NULL, NULL, NULL FROM ventiladores"
         " WHERE TIPO IS NULL OR TIPO NOT IN (0, 1, 2, 3, -2, -3)"},
        {"R21_fanRowsHaveNoNull",
         noEmpty("ventiladores", "rowid, VENTILADOR_RAL7032_NOXEL",
                 {"BORRADO", "CAUDAL_50", "CAUDAL_60", "VOLTAJE", "IP", "TIPO_FILTRO", "VENTILADOR_RAL7032",
                  "VENTILADOR_RAL7035", "VENTILADOR_RAL7032_NOXEL", "REJILLA_7032", "REJILLA_7035", "NUM_REJILLAS",
                  "FILTRO", "funcion", "dimension", "peso", "peso_rejilla", "potencia", "imax", "MODELO_DIBUJO"},
                 "TIPO BETWEEN 0 AND 3")},
        {"R22_hoodRows",
         "SELECT rowid, VENTILADOR_RAL7032_NOXEL, TIPO, TIPO_FILTRO, CAPOIP55 FROM ventiladores"
         " WHERE (TIPO IN (-2, -3) OR TIPO_FILTRO = 'CAPO') AND NOT (TIPO IN (-2, -3) AND BORRADO = 'N'"
         "   AND IP = 'IP55' COLLATE BINARY AND TIPO_FILTRO = 'CAPO' COLLATE BINARY AND COALESCE(CAPOIP55, '') <> ''"
         "   AND COALESCE(VENTILADOR_RAL7032_NOXEL, '') <> '' AND instr(VENTILADOR_RAL7032_NOXEL, '/') = 0"
         "   AND VENTILADOR_RAL7032 = '-' AND VENTILADOR_RAL7035 = '-' AND CAUDAL_50 = 0 AND CAUDAL_60 = 0"
         "   AND VOLTAJE = 0 AND COALESCE(MODELO_DIBUJO, '') <> '')"},
        {"R22_everyIp55FrameHasBothHoods",
         "WITH frames AS (SELECT DISTINCT substr(VENTILADOR_RAL7032_NOXEL, 1, instr(VENTILADOR_RAL7032_NOXEL, '/') - 1)"
         "   AS frame FROM ventiladores WHERE BORRADO = 'N' AND IP = 'IP55' AND TIPO BETWEEN 0 AND 3)"
         " SELECT frame, column1 AS hood_kind FROM frames, (VALUES (-2), (-3)) WHERE NOT EXISTS"
         " (SELECT 1 FROM ventiladores h WHERE h.BORRADO = 'N' AND h.IP = 'IP55' AND h.TIPO_FILTRO = 'CAPO'"
         "   AND h.TIPO = column1 AND h.VENTILADOR_RAL7032_NOXEL = frame)"
         " UNION ALL SELECT h.VENTILADOR_RAL7032_NOXEL, h.TIPO FROM ventiladores h JOIN ventiladores f"
         "   ON f.VENTILADOR_RAL7032_NOXEL = h.VENTILADOR_RAL7032_NOXEL AND f.TIPO BETWEEN 0 AND 3 WHERE h.TIPO IN (-2, -3)"},
        {"R23_noxelKeysOneDrawing",
         "SELECT VENTILADOR_RAL7032_NOXEL, COUNT(DISTINCT COALESCE(MODELO_DIBUJO, '')) AS drawings FROM ventiladores"
         " GROUP BY VENTILADOR_RAL7032_NOXEL HAVING drawings > 1"},
        {"R23_fanDimensionText",
         kFanDimensions + "SELECT r AS rowid, noxel, dimension FROM e WHERE dimension IS NULL OR p = 0"
         " OR a = '' OR b = '' OR c = '' OR a GLOB '*[^0-9]*' OR b GLOB '*[^0-9]*' OR c GLOB '*[^0-9]*'"},
        {"R24_everyHeavyDutyReferenceHasOneKit",
         "SELECT a.REFERENCIA, t.ARMARIOS_CORRECTION AS code,"
         " (SELECT COUNT(*) FROM VENTILADORES_FANBOX f WHERE f.REFERENCE = a.REFERENCIA) AS kits,"
         " (SELECT f.RANGE FROM VENTILADORES_FANBOX f WHERE f.REFERENCE = a.REFERENCIA) AS range FROM ARMARIOS a"
         + leafOf + "WHERE a.BORRADO = 'N' AND a.ID_SUBFAMILIA IN (2000, 2001, 2004, 2005)"
         " AND (kits <> 1 OR range IS NOT t.ARMARIOS_CORRECTION COLLATE BINARY)"
         " UNION ALL SELECT f.REFERENCE, f.RANGE, NULL, NULL FROM VENTILADORES_FANBOX f WHERE NOT EXISTS"
         " (SELECT 1 FROM ARMARIOS a WHERE a.REFERENCIA = f.REFERENCE AND a.ID_SUBFAMILIA IN (2000, 2001, 2004, 2005))"},
        {"R24_kitCountsAndReferences",
         "SELECT REFERENCE FROM VENTILADORES_FANBOX WHERE NOT ("
         " A1_NUMBER_GRID_DOOR BETWEEN 0 AND 8 AND A1_NUMBER_GRID_SIDE BETWEEN 0 AND 8"
         " AND A1_NUMBER_FANBOX_DOOR BETWEEN 0 AND 8 AND A1_NUMBER_FANBOX_SIDE BETWEEN 0 AND 8"
         " AND A2_NUMBER_GRID_DOOR BETWEEN 0 AND 8 AND A2_NUMBER_GRID_SIDE BETWEEN 0 AND 8"
         " AND A2_NUMBER_FANBOX_ROOF BETWEEN 0 AND 8 AND A2_NUMBER_CORVANE BETWEEN 0 AND 8"
         " AND A3_NUMBER_REJILLA_INTERIOR BETWEEN 0 AND 8 AND A3_NUMBER_ZOCALO BETWEEN 0 AND 8"
         " AND A3_NUMBER_FANBOX_ROOF BETWEEN 0 AND 8 AND A3_NUMBER_CORVANE BETWEEN 0 AND 8"
         " AND typeof(A1_NUMBER_GRID_DOOR) || typeof(A1_NUMBER_GRID_SIDE) || typeof(A1_NUMBER_FANBOX_DOOR)"
         "   || typeof(A1_NUMBER_FANBOX_SIDE) || typeof(A2_NUMBER_GRID_DOOR) || typeof(A2_NUMBER_GRID_SIDE)"
         "   || typeof(A2_NUMBER_FANBOX_ROOF) || typeof(A2_NUMBER_CORVANE) || typeof(A3_NUMBER_REJILLA_INTERIOR)"
         "   || typeof(A3_NUMBER_ZOCALO) || typeof(A3_NUMBER_FANBOX_ROOF) || typeof(A3_NUMBER_CORVANE)"
         "   = 'integerintegerintegerintegerintegerintegerintegerintegerintegerintegerintegerinteger')"
         " UNION ALL "
         + noEmpty("VENTILADORES_FANBOX", "REFERENCE",
                   {"A1_REFERENCE_GRID", "A1_REFERENCE_FANBOX_24", "A1_REFERENCE_FANBOX_115", "A1_REFERENCE_FANBOX_230",
                    "A2_REFERENCE_FILTER", "A2_REFERENCE_CORVANE", "A3_REFERENCE_REJILLA", "A3_REFERENCE_ZOCALO1",
                    "A3_REFERENCE_ZOCALO2", "A3_REFERENCE_FILTER", "A3_REFERENCE_CORVANE"})},
        {"R25_fanBoxAirflowsRise",
         "SELECT 'rows' AS what, cnt, NULL AS other FROM (SELECT COUNT(*) AS cnt FROM VENTILADORES_FANBOX_CAUDAL"
         "   WHERE NUM_FANBOX BETWEEN 1 AND 4) WHERE cnt <> 4"
         " UNION ALL SELECT 'count outside 1..4', NUM_FANBOX, NULL FROM VENTILADORES_FANBOX_CAUDAL"
         "   WHERE NUM_FANBOX NOT BETWEEN 1 AND 4"
         " UNION ALL SELECT 'airflow does not rise', a.NUM_FANBOX, b.NUM_FANBOX FROM VENTILADORES_FANBOX_CAUDAL a"
         "   JOIN VENTILADORES_FANBOX_CAUDAL b ON b.NUM_FANBOX > a.NUM_FANBOX"
         "   WHERE NOT (a.S_LINE < b.S_LINE AND a.T_LINE < b.T_LINE AND a.I_LINE < b.I_LINE)"},
        // Heaters and control devices
        {"R26_heaterModels",
         "SELECT MODELO, COUNT(*) AS cnt FROM calefactoras GROUP BY MODELO HAVING cnt > 1 OR MODELO = '-'"},
        {"R26_heaterRows",
         "SELECT MODELO, TIPO, POTENCIA, VOLTAJE_MIN, VOLTAJE_MAX FROM calefactoras"
         " WHERE COALESCE(TIPO, -1) NOT IN (0, 1, 2, 4)"
         "   OR NOT ((VOLTAJE_MIN = 12 AND VOLTAJE_MAX = 24) OR (VOLTAJE_MIN = 110 AND VOLTAJE_MAX = 250)"
         "     OR (VOLTAJE_MIN = 270 AND VOLTAJE_MAX = 420))"
         "   OR NOT (CASE TIPO WHEN 1 THEN POTENCIA BETWEEN 170 AND 550 WHEN 4 THEN POTENCIA BETWEEN 10 AND 200"
         "     ELSE POTENCIA BETWEEN 10 AND 150 END)"
         " UNION ALL "
         + noEmpty("calefactoras", "MODELO, TIPO, POTENCIA, VOLTAJE_MIN, VOLTAJE_MAX",
                   {"MODELO", "BORRADO", "TIPO", "POTENCIA", "VOLTAJE_MIN", "VOLTAJE_MAX", "intensidad_nominal",
                    "intensidad_arranque", "alto", "ancho", "profundo", "peso"})},
        {"R27_controlColumnsInOrder",
         "WITH expected(cid, name) AS (VALUES (0, 'ID'), (1, 'TECNOLOGIA_ID'), (2, 'TEMPERATURA_ID'),"
         " (3, 'TENSION_APARATO'), (4, 'FUNCION_ID'), (5, 'APARATO_ID'), (6, 'NUM_SONDAS'), (7, 'RANGO_TEMPERATURA'),"
         " (8, 'CONTACTO'), (9, 'REFERENCIA_APARATO'), (10, 'DESCRIPCION_ES'), (11, 'DESCRIPCION_FR'),"
         " (12, 'DESCRIPCION_EN'), (13, 'REFERENCIA_SONDA'), (14, 'DESCRIPCION_RU'), (15, 'OBSERVACIONES'))"
         " SELECT e.cid, e.name AS expected, p.name AS found FROM expected e"
         "   LEFT JOIN pragma_table_info('CONTROL') p ON p.cid = e.cid WHERE p.name IS NOT e.name COLLATE NOCASE"
         " UNION ALL SELECT cid, NULL, name FROM pragma_table_info('CONTROL') WHERE cid > 15"},
        {"R27_controlRows",
         "SELECT 'rows' AS what, cnt AS id, NULL AS value FROM (SELECT COUNT(*) AS cnt FROM CONTROL) WHERE cnt > 120"
         " UNION ALL SELECT 'values', ID, TECNOLOGIA_ID || ' ' || TEMPERATURA_ID || ' ' || TENSION_APARATO || ' '"
         "   || FUNCION_ID || ' ' || APARATO_ID || ' ' || NUM_SONDAS FROM CONTROL"
         " WHERE NOT ID > 0 OR COALESCE(TECNOLOGIA_ID, 0) NOT IN (8502, 8503) OR COALESCE(TEMPERATURA_ID, 0) NOT IN (8505, 8506)"
         "   OR COALESCE(TENSION_APARATO, '') NOT IN ('230V', '115V', '24V') OR COALESCE(FUNCION_ID, 0) NOT IN (8508, 8509, 8510)"
         "   OR COALESCE(APARATO_ID, 0) NOT BETWEEN 8516 AND 8522 OR typeof(NUM_SONDAS) <> 'integer'"
         "   OR NUM_SONDAS NOT BETWEEN 0 AND 2"
         "   OR (NUM_SONDAS > 0 AND COALESCE(REFERENCIA_SONDA, '-') IN ('', '-')) OR (NUM_SONDAS = 0 AND REFERENCIA_SONDA IS NOT '-')"
         " UNION ALL " + noEmpty("CONTROL", "'empty column', ID, NULL",
                                 {"REFERENCIA_APARATO", "DESCRIPCION_ES", "DESCRIPCION_FR", "DESCRIPCION_EN", "DESCRIPCION_RU"})
             + " UNION ALL SELECT 'same positions 1..6', MIN(ID), COUNT(*) FROM CONTROL GROUP BY TECNOLOGIA_ID,"
               " TEMPERATURA_ID, TENSION_APARATO, FUNCION_ID, APARATO_ID, NUM_SONDAS HAVING COUNT(*) > 1"},
        {"R27_controlRowOrder",
         "WITH c AS (SELECT ID, TECNOLOGIA_ID AS tech, TEMPERATURA_ID AS scale, FUNCION_ID AS fn,"
         "   CASE TENSION_APARATO WHEN '230V' THEN 1 WHEN '115V' THEN 2 ELSE 3 END AS volt FROM CONTROL WHERE ID > 0),"
         " firsts AS (SELECT tech, scale, volt, fn, MIN(ID) AS first_id FROM c GROUP BY tech, scale, volt, fn)"
         " SELECT 'technology, scale or voltage out of order' AS what, a.ID, b.ID AS later_id FROM c a JOIN c b"
         "   ON b.ID > a.ID WHERE a.tech > b.tech OR (a.tech = b.tech AND a.scale > b.scale)"
         "   OR (a.tech = b.tech AND a.scale = b.scale AND a.volt > b.volt)"
         " UNION ALL SELECT 'function first appears out of order', x.first_id, y.first_id FROM firsts x JOIN firsts y"
         "   ON y.tech = x.tech AND y.scale = x.scale AND y.volt = x.volt AND y.fn > x.fn WHERE y.first_id < x.first_id"},
        // Equipment tree
        {"R28_elevenTopLevelGroups",
         "SELECT 'top-level nodes' AS what, cnt FROM (SELECT COUNT(*) AS cnt FROM TREEVIEW_DISSIPATED_POWER WHERE ID > 0"
         "   AND PARENTID = 0) WHERE cnt < 11"},
        {"R28_idsAndParents",
         "SELECT ID, PARENTID FROM TREEVIEW_DISSIPATED_POWER t WHERE ID NOT BETWEEN 1000 AND 9999 OR PARENTID IS NULL"
         " OR (PARENTID <> 0 AND NOT EXISTS (SELECT 1 FROM TREEVIEW_DISSIPATED_POWER p WHERE p.ID = t.PARENTID"
         "   AND p.ID < t.ID))"},
        {"R28_everyLineHasAKind",
         kLineKinds + "SELECT l.ID, l.Texto, l.Texto_IdPanel, k.kind FROM lines l JOIN kinds k ON k.line = l.ID"
         " WHERE k.kind IS NULL OR COALESCE(l.Texto_IdPanel, 0) <> 0"},
        {"R28_kindsAndLineNumbers",
         kLineKinds + "SELECT 'kind on several nodes' AS what, Texto_IdPanel AS kind, COUNT(*) AS cnt FROM tree"
         "   WHERE COALESCE(Texto_IdPanel, 0) <> 0 GROUP BY Texto_IdPanel HAVING cnt > 1"
         " UNION ALL SELECT 'kind outside 1..19', Texto_IdPanel, ID FROM tree"
         "   WHERE COALESCE(Texto_IdPanel, 0) NOT BETWEEN 0 AND 19"
         " UNION ALL SELECT 'Qty_Id repeated in kind', k.kind, l.Qty_Id FROM lines l JOIN kinds k ON k.line = l.ID"
         "   GROUP BY k.kind, l.Qty_Id HAVING COUNT(*) > 1"
         " UNION ALL SELECT 'transformer line with Qty_Id 10', k.kind, l.ID FROM lines l JOIN kinds k"
         "   ON k.line = l.ID WHERE k.kind = 12 AND l.Qty_Id = 10"
         " UNION ALL SELECT 'voltage kind not directly under its group', k.kind, l.ID FROM lines l"
         "   JOIN kinds k ON k.line = l.ID JOIN tree p ON p.ID = l.PARENTID WHERE k.kind IN (4, 5)"
         "   AND (p.Texto_IdPanel IS NOT k.kind OR COALESCE(p.Coeficiente_Tension, '') = '')"},
        {"R28_lineNumbersAndTypes",
         kLineKinds + "SELECT ID, Qty, Potencia, Qty_Id, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo FROM lines"
         " WHERE COALESCE(Qty, '') = '' OR Qty GLOB '*[^0-9.]*' OR Qty GLOB '*.*.*' OR Qty GLOB '.*' OR Qty GLOB '*.'"
         "   OR CAST(Qty AS REAL) > 32767"
         "   OR COALESCE(Potencia, '') = '' OR Potencia GLOB '*[^0-9.]*' OR Potencia GLOB '*.*.*' OR Potencia GLOB '.*'"
         "   OR Potencia GLOB '*.' OR CAST(Potencia AS REAL) > 32767"
         "   OR Qty_Id IS NULL OR Qty_Tipo IS NOT 'INTEGER' OR COALESCE(Potencia_Tipo, 'INTEGER') <> 'INTEGER'"
         "   OR COALESCE(Descripcion_Tipo, 'TEXT') <> 'TEXT'"},
        {"R28_nodeTextsAndPictures",
         "SELECT ID, Texto, Texto_IdString, Descripcion_Tipo, Foto, IMAGEINDEX, EXPANDED, Coeficiente_Simultaneidad"
         " FROM TREEVIEW_DISSIPATED_POWER t WHERE ID > 0 AND (typeof(IMAGEINDEX) <> 'integer'"
         "   OR COALESCE(EXPANDED, 1) NOT IN (-1, 0) OR Texto IS NULL OR Texto_IdString IS NULL OR COALESCE(Foto, '') = ''"
         "   OR (Texto_IdString > 0 AND Texto = '') OR (Texto = '' AND Descripcion_Tipo IS NOT 'TEXT')"
         "   OR instr(Texto, '{') > 0"
         "   OR (EXISTS (SELECT 1 FROM TREEVIEW_DISSIPATED_POWER c WHERE c.PARENTID = t.ID)"
         "     AND COALESCE(Coeficiente_Simultaneidad, 0) NOT BETWEEN 50 AND 100))"},
        {"R28_referencesAreWellFormed",
         kReferences + "SELECT id, col, t FROM parsed WHERE NOT (b > a + 1 AND c > b AND digits NOT GLOB '*[^0-9]*'"
         " AND CAST(digits AS INTEGER) > 0 AND instr(substr(t, c + 1), '{') = 0)"},
        {"R28_referencedStringsExist",
         kReferences + "SELECT source, number, group_concat(DISTINCT edition) AS missing_in, MIN(id) AS first_row"
         " FROM (SELECT id, 'reference in ' || col AS source, CAST(digits AS INTEGER) AS number FROM parsed"
         "   UNION ALL SELECT ID, 'Texto_IdString', Texto_IdString FROM TREEVIEW_DISSIPATED_POWER"
         "     WHERE ID > 0 AND Texto_IdString > 0) u, temp.editions e"
         " WHERE NOT EXISTS (SELECT 1 FROM temp.strings s WHERE s.edition = e.edition AND s.number = u.number)"
         " GROUP BY source, number"},
        {"R27_controlStringsExist",
         "SELECT column_name, number, group_concat(DISTINCT edition) AS missing_in, MIN(ID) AS first_row FROM ("
         "   SELECT ID, 'TECNOLOGIA_ID' AS column_name, TECNOLOGIA_ID AS number FROM CONTROL"
         "   UNION ALL SELECT ID, 'TEMPERATURA_ID', TEMPERATURA_ID FROM CONTROL"
         "   UNION ALL SELECT ID, 'FUNCION_ID', FUNCION_ID FROM CONTROL"
         "   UNION ALL SELECT ID, 'APARATO_ID', APARATO_ID FROM CONTROL) u, temp.editions e"
         " WHERE NOT EXISTS (SELECT 1 FROM temp.strings s WHERE s.edition = e.edition AND s.number = u.number)"
         " GROUP BY column_name, number"},
        // Weather stations
        {"R29_stations",
         "SELECT CODE, COUNT(*) AS cnt, NULL AS detail FROM KORBANE GROUP BY CODE HAVING cnt > 1"
         " UNION ALL SELECT CODE, NAME, MAXTEMP || ' / ' || MINTEMP FROM KORBANE"
         " WHERE COALESCE(CODE, '') = '' OR instr(CODE, '-') > 0 OR instr(CODE, ' ') > 0 OR COALESCE(NAME, '') = ''"
         "   OR LATITUDE IS NULL OR LONGITUDE IS NULL OR LATITUDE NOT BETWEEN -90 AND 90"
         "   OR LONGITUDE NOT BETWEEN -180 AND 180 OR NOT MAXTEMP BETWEEN 20 AND 50 OR NOT MINTEMP BETWEEN -39 AND 30"
         "   OR NOT MAXTEMP > MINTEMP OR NOT MAXRELATIVEHUMIDITY BETWEEN 0 AND 100 OR NOT MAXGHR BETWEEN 0 AND 1400"
         "   OR ALTITUDE NOT BETWEEN -3000 AND 6000 OR COALESCE(CONTINENT, -1) NOT BETWEEN 0 AND 5"},
        {"R29_fiveStationsPerContinent",
         "SELECT column1 AS continent, (SELECT COUNT(*) FROM KORBANE WHERE CONTINENT = column1) AS cnt"
         " FROM (VALUES (0), (1), (2), (3), (4), (5)) WHERE cnt < 5"},
        // Files
        {"R30_picturesExist",
         "SELECT 'TREEVIEW_ARMARIOS' AS source, ID AS row, 'bmp/' || FOTO AS file FROM TREEVIEW_ARMARIOS"
         " WHERE COALESCE(FOTO, '') <> '' AND lower(FOTO) NOT IN (SELECT name FROM temp.files WHERE folder = 'bmp')"
         " UNION ALL SELECT 'TREEVIEW_ARMARIOS', ID, 'bmp/' || substr(FOTO, 1, length(FOTO) - 4) || '-2m.jpg'"
         "   FROM TREEVIEW_ARMARIOS WHERE lower(FOTO) IN ('zhd-antiposting.jpg', 'zhd-plain.jpg')"
         "   AND lower(substr(FOTO, 1, length(FOTO) - 4)) || '-2m.jpg' NOT IN (SELECT name FROM temp.files WHERE folder = 'bmp')"
         " UNION ALL SELECT 'TREEVIEW_DISSIPATED_POWER', ID, 'bmp/' || Foto FROM TREEVIEW_DISSIPATED_POWER"
         "   WHERE ID > 0 AND lower(COALESCE(Foto, '')) NOT IN (SELECT name FROM temp.files WHERE folder = 'bmp')"
         " UNION ALL SELECT 'CONTROL', ID, 'bmp/' || COALESCE(pic.column2, '(no picture for ' || APARATO_ID || ')')"
         "   FROM CONTROL LEFT JOIN (VALUES (8516, 'termostato_nc.jpg'), (8517, 'termostato_na.jpg'),"
         "     (8518, 'termostato_doble.jpg'), (8519, 'termostato_na_nc.jpg'), (8520, 'higrometro_lcd.jpg'),"
         "     (8521, 'termostato_lcd.jpg'), (8522, 'higrometro_lcd.jpg')) pic ON pic.column1 = APARATO_ID"
         "   WHERE COALESCE(pic.column2, '') NOT IN (SELECT name FROM temp.files WHERE folder = 'bmp')"
         " UNION ALL SELECT source, row, 'esquemas/' || lower(drawing) || '.jpg' FROM ("
         "   SELECT 'CLIMATIZACION' AS source, MODELO AS row, MODELO_DIBUJO AS drawing FROM CLIMATIZACION"
         "   UNION ALL SELECT 'INTERCAMBIADORES_AGUA', MODELO, MODELO_DIBUJO FROM INTERCAMBIADORES_AGUA"
         "   UNION ALL SELECT 'INTERCAMBIADORES_AIRE', MODELO, MODELO_DIBUJO FROM INTERCAMBIADORES_AIRE"
         "   UNION ALL SELECT 'ventiladores', VENTILADOR_RAL7032_NOXEL, MODELO_DIBUJO FROM ventiladores)"
         "   WHERE lower(COALESCE(drawing, '')) || '.jpg' NOT IN (SELECT name FROM temp.files WHERE folder = 'esquemas')"},
    };
    // The numeric rules allow a small tolerance. In R18_waterCapacityModel m = -100 and n = 3500
    // give 0 at 35 and 2500 at 10, so Potencia has to be within one per cent of 2500. In
    // R19_airToAirOutputModel m_50 = 100 and n_50 = -20 give 98 at a difference of 10, which
    // Rendimiento has to match within 0.5; the 10.0 and 1.0 there keep SQLite from dividing
    // integers and cutting the fraction. A new rule needs its own kBreakages row to be shown able
    // to fail.
    return r;
}

// One test for each rule, so a failure names the rule concerned and the others still run.
class SampleCatalogueRule : public ::testing::TestWithParam<Rule> {};

TEST_P(SampleCatalogueRule, holds)
{
    const Rule &rule = GetParam();
    int count = 0;
    // The text is only for the message; the verdict rests on the count alone. An exception from
    // catalogue(), for instance when the database has not been built, fails each of these tests
    // with the same message.
    const QString rows = offendingRows(catalogue(), QString::fromStdString(rule.sql), &count);
    // The two messages separate a fault in the data, with a positive count, from a query that
    // could not run, with -1.
    EXPECT_EQ(count, 0) << rule.name << (count < 0 ? " could not run:\n" : " fails on these rows:\n")
                        << rows.toStdString();
}

// The lambda names each test after its rule, giving
// Shipped/SampleCatalogueRule.holds/R01_everyFamilyHasOneLeaf, which a GoogleTest filter can pick
// and which stays the same when rules are added or moved.
INSTANTIATE_TEST_SUITE_P(Shipped, SampleCatalogueRule, ::testing::ValuesIn(rules()),
                         [](const ::testing::TestParamInfo<Rule> &info) { return info.param.name; });

// Each rule must see a fault: one broken row in a copy of the catalogue makes it report more rows.
struct Breakage {
    // Has to match a Rule::name letter for letter; the test stops with a failure when no rule has
    // it.
    const char *rule;
    // One statement that changes the catalogue tables, run on the copy only. It has to change
    // something: an UPDATE or DELETE that matches no row runs without an error, leaves the count
    // as it was and so fails the test.
    const char *sql;
};

// Keeps the parameter readable in reports, as the overload for Rule does.
void PrintTo(const Breakage &b, std::ostream *os)
{
    *os << b.rule;
}

// How some of these break their rule: ID_SUBFAMILIA 1035 falls in the excluded range 1035 to 1092;
// VOLTAJE_MAX 230 fits none of the pairs 12/24, 110/250 and 270/420; '12,5' holds a comma where
// only digits and a point are allowed; '204x204x90' has no ' x ' to split at, so instr gives 0;
// '{425;Quantity' has no closing brace, so c is 0 and not above b. Many statements name catalogue
// rows by ID, model or code, so they have to follow when those rows are renamed or renumbered.
const Breakage kBreakages[] = {
    {"R01_everyFamilyHasOneLeaf", "UPDATE TREEVIEW_ARMARIOS SET ID_ENCLOSURE = '3099' WHERE ID_ENCLOSURE = '3021'"},
    {"R01_leafCountsItsReferences", "UPDATE TREEVIEW_ARMARIOS SET CANTIDAD = CANTIDAD + 1 WHERE ID = 1000"},
    {"R02_familyNumbersAndCodes", "UPDATE ARMARIOS SET ID_SUBFAMILIA = 1035 WHERE rowid = 1"},
    {"R03_referencesAreUnique",
     "UPDATE ARMARIOS SET REFERENCIA = lower((SELECT REFERENCIA FROM ARMARIOS WHERE rowid = 2)) WHERE rowid = 1"},
    {"R03_referenceRowsAreComplete", "UPDATE ARMARIOS SET InstalacionDetras = 'no' WHERE rowid = 1"},
    {"R04_languageColumnsFilled", "UPDATE TREEVIEW_ARMARIOS SET \"SUBFAMILIA-GERMAN\" = '' WHERE ID = 1000"},
    {"R04_materialIsAnEditionString", "UPDATE TREEVIEW_ARMARIOS SET \"MATERIAL-ENGLISH\" = 'Steel sheet' WHERE ID = 1000"},
    {"R04_languageColumnsAreTranslated", "UPDATE TREEVIEW_ARMARIOS SET \"MATERIAL-ITALIAN\" = 'POLYESTER' WHERE ID = 1002"},
    {"R05_parentsComeFirst", "UPDATE TREEVIEW_ARMARIOS SET PARENTID = 2020 WHERE ID = 1000"},
    {"R05_rootIsTheFirstTopNode", "UPDATE TREEVIEW_ARMARIOS SET TIPO = 'CAPITULO' WHERE ID = 1"},
    {"R05_nodeKindsAndPictures", "UPDATE TREEVIEW_ARMARIOS SET IMAGEINDEX = NULL WHERE ID = 10"},
    {"R06_nodeDIsTheIndoorDefault", "UPDATE TREEVIEW_ARMARIOS SET ID = 1003 WHERE ID = 1000"},
    {"R06_defaultCodesOccurOnce", "UPDATE TREEVIEW_ARMARIOS SET ID_ENCLOSURE = '2000' WHERE ID = 2001"},
    {"R06_privateAreaOpensASecondNode", "DELETE FROM TREEVIEW_ARMARIOS WHERE ID = 2020"},
    {"R07_heavyDutyRangeCodes", "UPDATE TREEVIEW_ARMARIOS SET ARMARIOS_CORRECTION = 'zrthd' WHERE ID = 2000"},
    {"R08_everyRowPassesTheLoadFilter", "UPDATE TREEVIEW_ARMARIOS SET MARCA = 'BORRADO' WHERE ID = 1012"},
    {"R09_everyRangeHasCorrections", "DELETE FROM ARMARIOS_CORRECCION_DIMENSIONES WHERE GAMA_ARMARIOS = 'PW'"},
    {"R10_everySizeHasOneWeightRow",
     "INSERT INTO ARMARIOS_CORRECCION_PESOS SELECT * FROM ARMARIOS_CORRECCION_PESOS WHERE rowid = 1"},
    {"R11_correctionsLeaveRoomOnEveryFace",
     "UPDATE ARMARIOS_CORRECCION_DIMENSIONES SET Correction_Side = 200 WHERE GAMA_ARMARIOS = 'SW'"},
    {"R12_everySideUnitFitsFloorDoors", "UPDATE CLIMATIZACION SET Ancho_Taladro = 500 WHERE MODELO = 'ACL4000-230'"},
    {"R13_oneDefaultColourPerKind", "DELETE FROM COLORES_ARMARIOS WHERE TIPO_MATERIAL = 2 AND color_ral = 'RAL 7035'"},
    {"R13_colourOrderIsDistinct", "UPDATE COLORES_ARMARIOS SET ORDEN = 1 WHERE TIPO_MATERIAL = 1 AND ORDEN = 2"},
    {"R13_colourValues", "UPDATE COLORES_ARMARIOS SET color_rgb = '203, 208, 204' WHERE TIPO_MATERIAL = 1 AND ORDEN = 1"},
    {"R14_modelsAreUnique", "UPDATE CLIMATIZACION SET MODELO = 'acl300-230' WHERE MODELO = 'ACL500-230'"},
    {"R14_waterModelsDifferOnlyByFlow", "UPDATE INTERCAMBIADORES_AGUA SET Peso = Peso + 1 WHERE rowid = 1"},
    {"R15_coolingDomains", "UPDATE CLIMATIZACION SET Montaje = 'lateral' WHERE rowid = 1"},
    {"R15_coolingRowsHaveNoNull", "UPDATE INTERCAMBIADORES_AIRE SET CONSUMO = NULL WHERE rowid = 1"},
    {"R16_cutOutInsideOutline", "UPDATE INTERCAMBIADORES_AGUA SET Alto_Taladro = Alto WHERE rowid = 1"},
    {"R17_airConditionerCapacityModel", "UPDATE CLIMATIZACION SET m_50 = 0 WHERE rowid = 3"},
    {"R18_waterCapacityModel", "UPDATE INTERCAMBIADORES_AGUA SET n = n * 1.1 WHERE rowid = 1"},
    {"R18_waterCapacityRisesWithFlow", "UPDATE INTERCAMBIADORES_AGUA SET Potencia = 10 WHERE rowid = 2"},
    {"R18_waterOrderFollowsCapacity", "UPDATE INTERCAMBIADORES_AGUA SET ORDEN = 99 WHERE MODELO = 'AWL500-230'"},
    {"R19_fourAirToAirUnits", "UPDATE INTERCAMBIADORES_AIRE SET BORRADO = 'S' WHERE rowid = 1"},
    {"R19_airToAirOutputModel", "UPDATE INTERCAMBIADORES_AIRE SET n_50 = -500 WHERE rowid = 1"},
    {"R20_combinationsFitTheCandidateList",
     "INSERT INTO INTERCAMBIADORES_AGUA SELECT a.* FROM INTERCAMBIADORES_AGUA a, (SELECT 1 UNION ALL SELECT 2"
     " UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5) WHERE a.CAUDAL = 500 AND a.VOLTAJE = 230"
     " AND a.MATERIALACEROINOXIDABLE = 0"},
    {"R21_fanRows", "UPDATE ventiladores SET REJILLA_7032 = '-' WHERE rowid = (SELECT MIN(rowid) FROM ventiladores"
                    " WHERE VENTILADOR_RAL7032 <> '-' AND TIPO BETWEEN 0 AND 3)"},
    {"R21_fanRowsHaveNoNull",
     "UPDATE ventiladores SET imax = NULL WHERE rowid = (SELECT MIN(rowid) FROM ventiladores WHERE TIPO = 0)"},
    {"R22_hoodRows", "UPDATE ventiladores SET CAPOIP55 = NULL WHERE TIPO = -3 AND VENTILADOR_RAL7032_NOXEL = 'FF201'"},
    {"R22_everyIp55FrameHasBothHoods", "DELETE FROM ventiladores WHERE TIPO = -2 AND VENTILADOR_RAL7032_NOXEL = 'FF204'"},
    {"R23_noxelKeysOneDrawing",
     "UPDATE ventiladores SET MODELO_DIBUJO = 'vent_s5' WHERE TIPO = -2 AND VENTILADOR_RAL7032_NOXEL = 'FF204'"},
    {"R23_fanDimensionText", "UPDATE ventiladores SET dimension = '204x204x90' WHERE rowid = (SELECT MIN(rowid)"
                             " FROM ventiladores WHERE TIPO = 0)"},
    {"R24_everyHeavyDutyReferenceHasOneKit", "DELETE FROM VENTILADORES_FANBOX WHERE rowid = 1"},
    {"R24_kitCountsAndReferences", "UPDATE VENTILADORES_FANBOX SET A1_NUMBER_GRID_DOOR = 2.5 WHERE rowid = 1"},
    {"R25_fanBoxAirflowsRise", "UPDATE VENTILADORES_FANBOX_CAUDAL SET T_LINE = 400 WHERE NUM_FANBOX = 3"},
    {"R26_heaterModels", "UPDATE calefactoras SET MODELO = '-' WHERE rowid = 1"},
    {"R26_heaterRows", "UPDATE calefactoras SET VOLTAJE_MAX = 230 WHERE rowid = 1"},
    {"R27_controlColumnsInOrder", "ALTER TABLE CONTROL ADD COLUMN EXTRA TEXT"},
    {"R27_controlRows", "UPDATE CONTROL SET REFERENCIA_SONDA = '-' WHERE NUM_SONDAS = 1"},
    {"R27_controlRowOrder", "UPDATE CONTROL SET ID = 500 WHERE ID = 1"},
    {"R27_controlStringsExist", "UPDATE CONTROL SET APARATO_ID = 8599 WHERE ID = 1"},
    {"R28_elevenTopLevelGroups",
     "UPDATE TREEVIEW_DISSIPATED_POWER SET PARENTID = 1001 WHERE ID IN (1011, 1012, 1013, 1014)"},
    {"R28_idsAndParents", "UPDATE TREEVIEW_DISSIPATED_POWER SET ID = 15 WHERE ID = 1014"},
    {"R28_everyLineHasAKind", "UPDATE TREEVIEW_DISSIPATED_POWER SET Texto_IdPanel = 0 WHERE ID = 1003"},
    {"R28_kindsAndLineNumbers", "UPDATE TREEVIEW_DISSIPATED_POWER SET Qty_Id = 10 WHERE ID = 2011"},
    {"R28_lineNumbersAndTypes", "UPDATE TREEVIEW_DISSIPATED_POWER SET Potencia = '12,5' WHERE ID = 1101"},
    {"R28_nodeTextsAndPictures", "UPDATE TREEVIEW_DISSIPATED_POWER SET Foto = NULL WHERE ID = 1101"},
    {"R28_referencesAreWellFormed", "UPDATE TREEVIEW_DISSIPATED_POWER SET Qty = '{425;Quantity' WHERE ID = 1001"},
    {"R28_referencedStringsExist", "UPDATE TREEVIEW_DISSIPATED_POWER SET Qty = '{99999;x}' WHERE ID = 1001"},
    {"R29_stations", "UPDATE KORBANE SET MAXTEMP = 95 WHERE CODE = 'ESMAD'"},
    {"R29_fiveStationsPerContinent", "DELETE FROM KORBANE WHERE CODE = 'AUPER'"},
    {"R30_picturesExist", "UPDATE CLIMATIZACION SET MODELO_DIBUJO = 'ac_lat_9999' WHERE rowid = 1"},
};

// Runs the rules against known faults, since a query that could not return a row would pass the
// shipped catalogue as well.
class SampleCatalogueRuleCheck : public ::testing::TestWithParam<Breakage> {};

TEST_P(SampleCatalogueRuleCheck, reportsTheBrokenRow)
{
    const Breakage &b = GetParam();
    std::string sql;
    // Looks the query up by name in a freshly built list; an unknown name leaves sql empty, and
    // the assertion below stops the test before a file is copied.
    for (const Rule &rule : rules())
        if (rule.name == b.rule)
            sql = rule.sql;
    ASSERT_FALSE(sql.empty()) << "no rule " << b.rule;
    int before = 0;
    // Counts the rows on the shipped catalogue first, so the test asks whether the breakage adds a
    // row, not whether there is one. It thus still tells something while the shipped data has
    // faults of its own.
    offendingRows(catalogue(), QString::fromStdString(sql), &before);
    // Rules out -1: if the query could not run, the comparison at the end would be made with a
    // number that is no count.
    ASSERT_GE(before, 0);

    // The folder and the copy in it are deleted when dir goes out of scope, also when an assertion
    // leaves the test early.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("broken.sqlite"));
    // The path comes from the open connection, so the copy is of the very file that was just
    // queried. QFile::copy does not overwrite, which is no obstacle in a new folder.
    ASSERT_TRUE(QFile::copy(catalogue().databaseName(), copy));
    // A copy takes over the permissions of its source, so a write-protected catalogue would give a
    // write-protected copy, and the breakage has to write to it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // Each breakage gets a connection name of its own, apart from the shared one, so catalogue()
    // does not hand out the broken database.
    const QString name = QStringLiteral("broken_") + QString::fromLatin1(b.rule);
    int after = 0;
    // Declared outside the block because the final message needs it after the connection is gone.
    QString rows;
    {
        // The block ends the life of db and q before removeDatabase is called: Qt warns and leaves
        // queries invalid when a connection is removed while objects still use it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(copy);
        ASSERT_TRUE(db.open());
        // Needed again because temporary tables do not travel with the copied file. Without them
        // the rules that join temp.strings or temp.files could not run and would give -1.
        loadSideTables(db);
        QSqlQuery q(db);
        // A statement that SQLite rejects stops the test here, so that a typing error in
        // kBreakages is not taken for a rule that misses the fault.
        ASSERT_TRUE(q.exec(QString::fromLatin1(b.sql))) << sqlError(q).toStdString();
        rows = offendingRows(db, QString::fromStdString(sql), &after);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // A strict increase is required, but not by exactly one, as a single broken row may add
    // several offending rows. The test also fails when the query breaks on the changed copy, since
    // -1 is below the earlier count.
    EXPECT_GT(after, before) << b.rule << " missed: " << b.sql << "\n" << rows.toStdString();
}

// Test names come from the rule, and GoogleTest refuses duplicate parameter names, so a rule can
// have just one entry in kBreakages unless this lambda is given more to tell them apart.
INSTANTIATE_TEST_SUITE_P(Broken, SampleCatalogueRuleCheck, ::testing::ValuesIn(kBreakages),
                         [](const ::testing::TestParamInfo<Breakage> &info) { return std::string(info.param.rule); });

// ---- coverage: every input a user can give finds products

QSqlQuery prepared(const QString &sql)
{
    // The coverage queries read the shared read-only connection. A preparation error is thrown, so
    // that a wrong column name appears with its SQL rather than as an input for which no product
    // was found.
    QSqlQuery q(catalogue());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw std::runtime_error((sql + QStringLiteral(": ") + sqlError(q)).toStdString());
    return q;
}

// Throws as prepared() does. Otherwise a failed run would look like an empty result, and the tests
// below would report missing products for what is a fault in the query.
void execOrThrow(QSqlQuery &q)
{
    if (!q.exec())
        throw std::runtime_error((q.lastQuery() + QStringLiteral(": ") + sqlError(q)).toStdString());
}

// One combination of range and options that the coverage test asks for. The flags keep the
// catalogue's own form, -1 for yes and 0 for no, though the query tests only for zero or not zero.
struct AcOption {
    const char *range;
    int stainless; // -1/0
    int ul;        // -1/0
};

// Asks for each of the 8 options at two voltages and two frequencies, 32 queries in all, and
// demands enough usable units in each. R20_combinationsFitTheCandidateList limits the catalogue
// from the other side, to 60 models for one setting of stainless, UL, voltage and frequency over
// all ranges together, so new models have to keep within both.
TEST(SampleCatalogueCoverage, airConditionersForEveryReachableCombination)
{
    // Not the full product of ranges and flags: SLIM in stainless without UL is left out, and
    // OUTDOOR is asked for only in stainless without UL. The catalogue may lack the other
    // combinations without failing here.
    const AcOption options[] = {{"NORMAL", 0, 0}, {"NORMAL", -1, 0}, {"NORMAL", 0, -1}, {"NORMAL", -1, -1},
                                {"SLIM", 0, -1},  {"SLIM", 0, 0},    {"SLIM", -1, -1},  {"OUTDOOR", -1, 0}};
    // Shortfalls are collected, so one run lists every combination that lacks products instead of
    // stopping at the first.
    QStringList failures;
    for (const AcOption &o : options)
        for (int voltage : {230, 400})
            for (int frequency : {50, 60}) {
                // At 60 Hz above Te 50 the selection keeps only models regulated up to Te; check Te 55.
                QString sql = QStringLiteral(
                    "SELECT Montaje, m_50, n_50, Coef_50 FROM CLIMATIZACION WHERE BORRADO = 'N' AND TIPOMODEL = ?"
                    " AND MATERIALACEROINOXIDABLE %1 AND CERTIFICACIONUL %2 AND TENSION = ? AND FRECUENCIA LIKE ?")
                                  .arg(o.stainless ? QStringLiteral("<> 0") : QStringLiteral("= 0"),
                                       o.ul ? QStringLiteral("<> 0") : QStringLiteral("= 0"));
                // The 50 Hz query has no such limit, so a model marked 50/60 with REG_MAX below 55
                // counts there and not here.
                if (frequency == 60)
                    sql += QStringLiteral(" AND REG_MAX >= 55");
                sql += QStringLiteral(" ORDER BY POTENCIA_L35_50HZ, rowid");
                QSqlQuery q = prepared(sql);
                q.addBindValue(QString::fromLatin1(o.range));
                q.addBindValue(voltage);
                // FRECUENCIA is a text, '50', '60' or '50/60'; the wildcards on both sides let a
                // model for both frequencies count in both queries.
                q.addBindValue(frequency == 50 ? QStringLiteral("%50%") : QStringLiteral("%60%"));
                execOrThrow(q);
                int side = 0, roof = 0;
                while (q.next()) {
                    // The capacity is m * te + n + (ti - 35) * c. Being linear in te and ti
                    // without a product of the two, it is lowest at a corner, so the four corners
                    // settle the whole range from 20 to 55. With m = -10, n = 1500 and c = 20 the
                    // lowest value is at te 55 and ti 20: -550 + 1500 - 300 = 650.
                    const double m = q.value(1).toDouble(), n = q.value(2).toDouble(), c = q.value(3).toDouble();
                    bool positive = true;
                    for (int te : {20, 55})
                        for (int ti : {20, 55})
                            positive = positive && m * te + n + (ti - 35) * c > 0;
                    // A unit without output at one of the corners is not counted, so the minimum
                    // below has to be met by units that work over the whole range.
                    if (!positive)
                        continue;
                    const QString mounting = q.value(0).toString();
                    // The comparison adds 1 or 0. LATERAL and TECHO are the mountings that
                    // R15_coolingDomains admits, so no third value is expected here.
                    side += mounting == QLatin1String("LATERAL");
                    roof += mounting == QLatin1String("TECHO");
                }
                const QString what = QStringLiteral("%1 stainless=%2 UL=%3 %4 V %5 Hz")
                                         .arg(QString::fromLatin1(o.range))
                                         .arg(o.stainless)
                                         .arg(o.ul)
                                         .arg(voltage)
                                         .arg(frequency);
                if (side < 3)
                    failures << what + QStringLiteral(": %1 side units").arg(side);
                // Roof units are demanded only of the NORMAL range at 230 V; elsewhere their
                // number is not checked.
                if (QLatin1String(o.range) == QLatin1String("NORMAL") && voltage == 230 && roof < 3)
                    failures << what + QStringLiteral(": %1 roof units").arg(roof);
            }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// Twelve flows, two materials and two voltages give 48 queries. The flow has to equal CAUDAL
// exactly, so a flow missing from the catalogue shows as zero side units, not as the next larger
// one. UL-certified models are not looked at, as the query fixes CERTIFICACIONUL at 0.
TEST(SampleCatalogueCoverage, airToWaterExchangersForEveryFlow)
{
    QStringList failures;
    for (int flow : {100, 150, 200, 300, 400, 500, 600, 700, 800, 1000, 1500, 2000})
        for (int stainless : {0, -1})
            for (int voltage : {230, 400}) {
                // The condition on the material is put in as text before the statement is
                // prepared, because the comparison itself changes; flow and voltage are plain
                // values and are bound.
                QSqlQuery q = prepared(QStringLiteral(
                    "SELECT Montaje, m, n FROM INTERCAMBIADORES_AGUA WHERE BORRADO = 'N' AND CAUDAL = ?"
                    " AND MATERIALACEROINOXIDABLE %1 AND CERTIFICACIONUL = 0 AND VOLTAJE = ? ORDER BY ORDEN, rowid")
                                           .arg(stainless ? QStringLiteral("<> 0") : QStringLiteral("= 0")));
                q.addBindValue(flow);
                q.addBindValue(voltage);
                execOrThrow(q);
                int side = 0, roof = 0;
                while (q.next()) {
                    // The output is m * 20 + n: with m = -100 and n = 3500 it is 1500 and the unit
                    // counts. R18_waterCapacityModel demands the same at 20 degrees, so a row is
                    // left out here only when it breaks that rule too.
                    if (q.value(1).toDouble() * 20 + q.value(2).toDouble() <= 0) // Ti 35, water 20 °C
                        continue;
                    side += q.value(0).toString() == QLatin1String("LATERAL");
                    roof += q.value(0).toString() == QLatin1String("TECHO");
                }
                const QString what = QStringLiteral("%1 l/h stainless=%2 %3 V").arg(flow).arg(stainless).arg(voltage);
                if (side < 2)
                    failures << what + QStringLiteral(": %1 side units").arg(side);
                // Of the flows in the list only 300, 400 and 500 meet this condition, and only
                // without stainless steel at 230 V; in the other cases roof units are not
                // demanded.
                if (!stainless && voltage == 230 && flow >= 300 && flow <= 500 && roof < 2)
                    failures << what + QStringLiteral(": %1 roof units").arg(roof);
            }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// Five voltages, five variants, two colours and two frequencies make 100 queries. IP55 is asked
// for only with TIPO 0, in line with R21_fanRows, which reports IP55 on TIPO 1, 2 and 3.
TEST(SampleCatalogueCoverage, fansForEveryVoltageFilterColourAndFrequency)
{
    struct Variant {
        const char *ip;
        int tipo;
    };
    const Variant variants[] = {{"IP54", 0}, {"IP54", 1}, {"IP54", 2}, {"IP54", 3}, {"IP55", 0}};
    QStringList failures;
    for (int voltage : {24, 48, 115, 230, 400})
        for (const Variant &v : variants)
            for (const char *colour : {"VENTILADOR_RAL7032", "VENTILADOR_RAL7035"})
                for (const char *airflow : {"CAUDAL_50", "CAUDAL_60"}) {
                    // Column names cannot be bound as values, so they go in through arg(), which
                    // replaces %1 in both places. A row with '-' in the colour column is left out.
                    // The hood rows do not match either: their TIPO is -2 or -3, while 0 to 3 is
                    // bound here, and R22_hoodRows demands an airflow of 0 for them.
                    QSqlQuery q = prepared(QStringLiteral(
                        "SELECT VENTILADOR_RAL7032_NOXEL FROM ventiladores WHERE BORRADO = 'N' AND %1 > 0"
                        " AND %2 <> '-' AND IP = ? AND VOLTAJE = ? AND TIPO = ? ORDER BY %1, rowid")
                                               .arg(QString::fromLatin1(airflow), QString::fromLatin1(colour)));
                    q.addBindValue(QString::fromLatin1(v.ip));
                    q.addBindValue(voltage);
                    q.addBindValue(v.tipo);
                    execOrThrow(q);
                    // Holds distinct frames, so several fans on one frame do not hide a lack of
                    // sizes.
                    QStringList frames;
                    while (q.next()) {
                        // The part before the slash is the frame, the same cut that
                        // R22_everyIp55FrameHasBothHoods makes in SQL; A/1 and A/2 are one frame.
                        // A text without a slash would count whole, but R21_fanRows reports such
                        // rows.
                        const QString frame = q.value(0).toString().section(QLatin1Char('/'), 0, 0);
                        if (!frames.contains(frame))
                            frames << frame;
                    }
                    // 115 and 230 V have to offer three different frames; for 24, 48 and 400 V one
                    // is enough.
                    const int wanted = (voltage == 115 || voltage == 230) ? 3 : 1;
                    if (frames.size() < wanted)
                        failures << QStringLiteral("%1 V %2 TIPO %3 %4 %5: %6 frames")
                                        .arg(voltage)
                                        .arg(QString::fromLatin1(v.ip))
                                        .arg(v.tipo)
                                        .arg(QString::fromLatin1(colour), QString::fromLatin1(airflow))
                                        .arg(frames.size());
                }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// Runs 14 queries, one for each voltage and type listed in the cases, and judges them by the
// number of different powers.
TEST(SampleCatalogueCoverage, heatersForEveryVoltageAndRange)
{
    // The band is SQL text because the condition changes with the voltage: fixed limits for 24 and
    // 48 V, a range around the voltage for the others.
    struct Case {
        int voltage;
        const char *band;
        std::vector<int> types;
    };
    // R26_heaterRows admits the limits 12 to 24, 110 to 250 and 270 to 420. So 24 and 48 V both
    // use the first pair, 115 and 230 V both fall in the second, and 400 V takes the third. Types
    // 1 and 4 are asked for only at 115 and 230 V; the catalogue may lack them at the other
    // voltages.
    const Case cases[] = {
        {24, "VOLTAJE_MAX = 24 AND VOLTAJE_MIN = 12", {0, 2}},
        {48, "VOLTAJE_MAX = 24 AND VOLTAJE_MIN = 12", {0, 2}},
        {115, "VOLTAJE_MAX >= 115 AND VOLTAJE_MIN <= 115", {0, 1, 2, 4}},
        {230, "VOLTAJE_MAX >= 230 AND VOLTAJE_MIN <= 230", {0, 1, 2, 4}},
        {400, "VOLTAJE_MAX >= 420 AND VOLTAJE_MIN <= 270", {0, 2}},
    };
    QStringList failures;
    for (const Case &c : cases)
        for (int type : c.types) {
            // Two models of the same power count once, so three models are not enough unless their
            // powers differ.
            QSqlQuery q = prepared(QStringLiteral("SELECT COUNT(DISTINCT POTENCIA) FROM calefactoras WHERE POTENCIA >= 0"
                                                  " AND %1 AND BORRADO = 'N' AND MODELO <> '-' AND TIPO = ?")
                                       .arg(QString::fromLatin1(c.band)));
            q.addBindValue(type);
            execOrThrow(q);
            // COUNT returns a row even when nothing matches, so the fallback 0 only serves if that
            // row cannot be read.
            const int powers = q.next() ? q.value(0).toInt() : 0;
            if (powers < 3)
                failures << QStringLiteral("%1 V type %2: %3 powers").arg(c.voltage).arg(type).arg(powers);
        }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// The codes are string numbers in the edition tables as well as catalogue values, which
// R27_controlStringsExist checks. Of the three functions that R27_controlRows admits, 8508 to
// 8510, two have to be present at 230V for each pair of technology and scale; 115V and 24V are not
// checked here.
TEST(SampleCatalogueCoverage, controlDevicesForEveryTechnologyAndScale)
{
    QStringList failures;
    for (int technology : {8502, 8503})
        for (int scale : {8505, 8506}) {
            QSqlQuery q = prepared(QStringLiteral("SELECT COUNT(DISTINCT FUNCION_ID) FROM CONTROL WHERE ID > 0"
                                                  " AND TECNOLOGIA_ID = ? AND TEMPERATURA_ID = ? AND TENSION_APARATO = '230V'"));
            q.addBindValue(technology);
            q.addBindValue(scale);
            execOrThrow(q);
            const int functions = q.next() ? q.value(0).toInt() : 0;
            if (functions < 2)
                failures << QStringLiteral("%1 / %2: %3 functions at 230V").arg(technology).arg(scale).arg(functions);
        }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// One enclosure alone: its free sides by installation position 0..5, and whether one fan box
// of some architecture is admissible there.
TEST(SampleCatalogueCoverage, fanBoxesForEveryHeavyDutyReferenceAndPosition)
{
    // The LEFT JOIN keeps a reference without a fan-box row, with Null in the joined columns, so
    // the loop can report it by name. An inner join would drop it, and only the count at the end
    // would notice. The values are read below by position, 1 to 7, so the column order has to
    // stay.
    QSqlQuery q = prepared(QStringLiteral(
        "SELECT a.REFERENCIA, f.A1_NUMBER_FANBOX_DOOR, f.A1_NUMBER_FANBOX_SIDE, f.A2_NUMBER_GRID_DOOR,"
        " f.A2_NUMBER_GRID_SIDE, f.A2_NUMBER_FANBOX_ROOF, f.A3_NUMBER_REJILLA_INTERIOR, f.A3_NUMBER_FANBOX_ROOF"
        " FROM ARMARIOS a LEFT JOIN VENTILADORES_FANBOX f ON f.REFERENCE = a.REFERENCIA"
        " WHERE a.BORRADO = 'N' AND a.ID_SUBFAMILIA IN (2000, 2001, 2004, 2005) ORDER BY a.REFERENCIA"));
    execOrThrow(q);
    QStringList failures;
    int references = 0;
    while (q.next()) {
        ++references;
        const QString reference = q.value(0).toString();
        // Null in the first joined column stands for the missing row. toInt() would turn the Nulls
        // into 0, and six messages about positions would hide the real cause.
        if (q.value(1).isNull()) {
            failures << reference + QStringLiteral(": no fan-box row");
            continue;
        }
        for (int position = 0; position <= 5; ++position) {
            // Number of free sides: two for positions 0 and 1, one for 2 and 3, none for 4 and 5.
            const int sideFactor = position <= 1 ? 2 : position <= 3 ? 1 : 0;
            // Door boxes count at each position, side boxes once for each free side. With one at
            // the door and one at the side, positions 0 and 1 give 3, 2 and 3 give 2, and 4 and 5
            // give 1, which is below the two needed.
            const int a1 = q.value(1).toInt() + sideFactor * q.value(2).toInt();
            const int a2Grids = q.value(3).toInt() + sideFactor * q.value(4).toInt();
            // One of three arrangements is enough: two A1 fan boxes, or an A2 grid together with
            // an A2 roof box, or at least one in both A3 columns. The last does not depend on the
            // free sides, so a reference that has it passes at all six positions.
            const bool admissible = 2 <= a1 || (1 <= a2Grids && 1 <= q.value(5).toInt())
                                    || (1 <= q.value(6).toInt() && 1 <= q.value(7).toInt());
            if (!admissible)
                failures << reference + QStringLiteral(": no architecture at position %1").arg(position);
        }
    }
    // Ties the test to the present number of heavy-duty references. An empty result would
    // otherwise pass without checking anything; the number has to be changed when such references
    // are added or withdrawn.
    EXPECT_EQ(references, 90);
    // The airflow for a single fan box has to be there exactly once, with all three lines above
    // zero. R25_fanBoxAirflowsRise checks the rise from 1 to 4 but sets no lower limit, so a zero
    // for one fan box would pass there.
    QSqlQuery flows = prepared(QStringLiteral("SELECT COUNT(*) FROM VENTILADORES_FANBOX_CAUDAL WHERE NUM_FANBOX = 1"
                                              " AND S_LINE > 0 AND T_LINE > 0 AND I_LINE > 0"));
    execOrThrow(flows);
    EXPECT_TRUE(flows.next() && flows.value(0).toInt() == 1) << "no airflow row for one fan box";
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

} // namespace
