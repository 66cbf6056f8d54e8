#pragma once
// Read-only access to the product catalogue, an SQLite file (BDD/VETRISOL6.sqlite).
//
// A Catalogue opens the file read-only (a missing file is never created) and runs queries whose
// values are always bound parameters. Results are read into memory at once, so no statement
// outlives the call; rows give their fields by position or by name without regard to case.
// Connections are kept for the run, one per file, and opened again when the file changes.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>

class Failure;

// A column of a catalogue table or of a result.
struct CatalogueColumn
{
    QString name;         // spelling as declared
    QString declaredType; // "INTEGER", "REAL", "TEXT"
    int typeCode = 202;   // 3 whole number, 5 number, 202 text (the tree loader's column kinds)
};

// The columns of a result: shared by all its rows.
class CatalogueColumns
{
public:
    explicit CatalogueColumns(QList<CatalogueColumn> columns);
    int count() const { return int(m_columns.size()); }
    const CatalogueColumn &at(int position) const { return m_columns.at(position); }
    const QList<CatalogueColumn> &list() const { return m_columns; }
    // Position of a column by name, without regard to case; -1 when there is none.
    int indexOf(const QString &name) const;

private:
    QList<CatalogueColumn> m_columns;
    QHash<QString, int> m_index; // lower-case name -> first position
};

// One row of a result.
class CatalogueRow
{
public:
    CatalogueRow(std::shared_ptr<const CatalogueColumns> columns, QVariantList values);

    int columnCount() const { return m_columns->count(); }
    const CatalogueColumn &column(int position) const;
    int indexOf(const QString &name) const { return m_columns->indexOf(name); }

    // The stored value (a null QVariant for Null). A position out of range or a name the
    // result lacks throws a Failure.
    QVariant value(int position) const;
    QVariant value(const QString &name) const;
    bool isNull(int position) const;
    bool isNull(const QString &name) const;
    // The value as text: Null gives the empty text, numbers are written with ".".
    QString text(int position) const;
    QString text(const QString &name) const;
    // The value as a number: Null and the empty text give 0; a text that is no number
    // throws Failure::typeMismatch().
    double number(int position) const;
    double number(const QString &name) const;

private:
    int checkedPosition(int position) const;
    int checkedPosition(const QString &name) const;

    std::shared_ptr<const CatalogueColumns> m_columns;
    QVariantList m_values;
};

// The rows of one query, in the order the query gave them.
class CatalogueResult
{
public:
    CatalogueResult();
    CatalogueResult(std::shared_ptr<const CatalogueColumns> columns, QList<CatalogueRow> rows);

    const CatalogueColumns &columns() const { return *m_columns; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int size() const { return int(m_rows.size()); }
    const CatalogueRow &at(int index) const { return m_rows.at(index); }
    QList<CatalogueRow>::const_iterator begin() const { return m_rows.cbegin(); }
    QList<CatalogueRow>::const_iterator end() const { return m_rows.cend(); }

private:
    std::shared_ptr<const CatalogueColumns> m_columns;
    QList<CatalogueRow> m_rows;
};

class Catalogue
{
public:
    // Failure numbers that readers of the catalogue tell apart.
    static constexpr int OpenFailed = -2147467259;    // file missing, unreadable or no catalogue; query failed
    static constexpr int UnknownTable = -2147217865;  // no such table
    static constexpr int UnknownColumn = -2147217904; // no such column
    static constexpr int InvalidClause = -2147217900; // a condition or order that is refused

    // Opens the file read-only. Never throws: see isOpen() and errorText().
    explicit Catalogue(const QString &path);
    ~Catalogue();
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;
    Catalogue(Catalogue &&) noexcept = default;
    Catalogue &operator=(Catalogue &&) noexcept = default;

    // Why a file could not be opened as a catalogue.
    enum class Fault { None, Missing, Empty, Unreadable, Damaged };

    bool isOpen() const { return m_connection != nullptr; }
    const QString &path() const { return m_path; }
    const QString &errorText() const { return m_error; }
    Fault fault() const { return m_fault; }
    // The user's message for the fault, in the edition's words, naming the file; empty when open.
    QString faultMessage() const;
    // For a failure that a reader of a catalogue that cannot be used raised from errorText():
    // shows faultMessage() once for the file and its fault (quiet until the file has opened
    // again) and returns true. False for any other failure.
    static bool tellFaultOf(const Failure &failure);

    // The schema. Names are matched without regard to case; the declared spelling comes back,
    // or the empty text when there is no such table or column.
    QStringList tables() const;
    QString tableName(const QString &name) const;
    QString columnName(const QString &table, const QString &column) const;
    // The columns of a table in their declared order; throws a Failure for an unknown table.
    QList<CatalogueColumn> columns(const QString &table) const;

    // SELECT * FROM <table> [WHERE <condition>] [ORDER BY <columns>].
    // `clauses` is written in code, e.g. "WHERE BORRADO=? AND ID_SUBFAMILIA=? ORDER BY ALTO, rowid":
    // column names (plain or in double quotes), rowid, ?, numbers, comparisons, parentheses and
    // AND OR NOT IS NULL LIKE IN BETWEEN; ASC and DESC after ORDER BY. Every value comes as a ?
    // bound from `values`: quoted text, other words, ";" and comments are refused. The table and
    // every name are checked against the schema, and the count of ? against `values`, before the
    // query runs; a refusal or a failing query throws a Failure.
    CatalogueResult select(const QString &table, const QString &clauses = QString(),
                           const QVariantList &values = QVariantList()) const;
    // SELECT DISTINCT <column> FROM <table> ..., ordered by the column unless `clauses` orders it.
    CatalogueResult selectDistinct(const QString &table, const QString &column,
                                   const QString &clauses = QString(),
                                   const QVariantList &values = QVariantList()) const;
    // Any read-only SQL written in code, with `values` bound to its ? in order. Throws a Failure.
    CatalogueResult query(const QString &sql, const QVariantList &values = QVariantList()) const;

    // The column-type code of a declared type: INTEGER 3, REAL 5, TEXT 202.
    static int typeCode(const QString &declaredType);
    // Closes the connections kept for the run (done at exit; tests use it too).
    static void releaseConnections();

    struct Connection;

private:
    const Connection &connection() const;

    void noteFault(Fault fault, const QString &error);

    QString m_path;
    QString m_error;
    Fault m_fault = Fault::None;
    std::shared_ptr<Connection> m_connection;
};

// Full path of the catalogue file below a program folder: <folder>/BDD/VETRISOL6.sqlite, with no
// doubled separator when the folder already ends in one (the root "/").
QString catalogueFileIn(const QString &programFolder);

// The catalogue file of the program folder. Does not check that it exists.
QString Ruta_Base_Datos();

// The value of `field` in the first row (in table order) of `table` whose `keyColumn` equals
// `keyValue`. With `numericKey` the key is compared as a number (text keys are read with "."),
// else as text. With `numericResult` the value comes back as a double (Null and empty text give 0),
// else as text (Null gives the empty text). An empty key returns at once without opening the file.
// Any failure (file missing or unreadable, unknown table or column, no such row, a value that is
// no number) gives 0 or the empty text, without a message.
QVariant Buscar_Valor_Tabla(const QString &path, const QString &table, const QString &keyColumn,
                            const QVariant &keyValue, bool numericKey, const QString &field,
                            bool numericResult);
