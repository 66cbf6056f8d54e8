#include "common/catalogue.h"

#include "common/error_box.h"
#include "common/failure.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/texts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <atomic>
#include <cmath>
#include <optional>

namespace {
const QString kSource = QStringLiteral("Catalogue");

Failure failure(int number, const QString &text)
{
    return Failure(number, kSource, text);
}

// Whoever reads the catalogue, its faults are told by it, once, in the user's words.
void registerCatalogueTeller()
{
    static const bool registered = (setFailureTeller(&Catalogue::tellFaultOf), true);
    Q_UNUSED(registered);
}

// A table the catalogue lacks, by the failure's text: the message in the user's words, told once.
struct MissingTable
{
    QString message;
    bool told = false;
};

QHash<QString, MissingTable> &missingTables()
{
    static QHash<QString, MissingTable> tables;
    return tables;
}

QString quotedName(const QString &name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Numbers as text with ".", whole values without a fraction.
QString numberText(double value)
{
    if (std::isfinite(value) && std::fabs(value) < 1e15)
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString valueText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

bool isNumberType(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

double valueNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0.0;
    if (isNumberType(value))
        return value.toDouble();
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return 0.0;
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (ok && std::isfinite(number))
            return number;
    }
    throw Failure::typeMismatch();
}

// The value as it is bound: whole numbers as integers (so that they also compare equal with
// digits stored as text), yes/no as -1/0, a null text as the empty text.
QVariant boundValue(const QVariant &value)
{
    if (!value.isValid())
        return QVariant();
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return QVariant(qlonglong(value.toBool() ? -1 : 0));
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9007199254740992.0)
            return QVariant(qlonglong(number));
        return QVariant(number);
    }
    case QMetaType::QString:
        if (value.toString().isNull())
            return QVariant(QStringLiteral(""));
        return value;
    default:
        if (isNumberType(value))
            return QVariant(value.toLongLong());
        return value;
    }
}

int typeCodeOfField(const QSqlField &field)
{
    switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return 3;
    case QMetaType::Double:
        return 5;
    default:
        return 202;
    }
}

QString typeNameOfCode(int code)
{
    switch (code) {
    case 3:
        return QStringLiteral("INTEGER");
    case 5:
        return QStringLiteral("REAL");
    default:
        return QStringLiteral("TEXT");
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Columns, rows and results

CatalogueColumns::CatalogueColumns(QList<CatalogueColumn> columns) : m_columns(std::move(columns))
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns.at(i).name.toLower();
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

int CatalogueColumns::indexOf(const QString &name) const
{
    return m_index.value(name.toLower(), -1);
}

CatalogueRow::CatalogueRow(std::shared_ptr<const CatalogueColumns> columns, QVariantList values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
}

int CatalogueRow::checkedPosition(int position) const
{
    if (position < 0 || position >= m_values.size())
        throw failure(Catalogue::UnknownColumn, QStringLiteral("No column at position %1").arg(position));
    return position;
}

int CatalogueRow::checkedPosition(const QString &name) const
{
    const int position = m_columns->indexOf(name);
    if (position < 0 || position >= m_values.size())
        throw failure(Catalogue::UnknownColumn, QStringLiteral("Unknown catalogue column: %1").arg(name));
    return position;
}

const CatalogueColumn &CatalogueRow::column(int position) const
{
    return m_columns->at(checkedPosition(position));
}

QVariant CatalogueRow::value(int position) const
{
    return m_values.at(checkedPosition(position));
}

QVariant CatalogueRow::value(const QString &name) const
{
    return m_values.at(checkedPosition(name));
}

bool CatalogueRow::isNull(int position) const
{
    const QVariant &v = m_values.at(checkedPosition(position));
    return !v.isValid() || v.isNull();
}

bool CatalogueRow::isNull(const QString &name) const
{
    return isNull(checkedPosition(name));
}

QString CatalogueRow::text(int position) const
{
    return valueText(m_values.at(checkedPosition(position)));
}

QString CatalogueRow::text(const QString &name) const
{
    return valueText(m_values.at(checkedPosition(name)));
}

double CatalogueRow::number(int position) const
{
    return valueNumber(m_values.at(checkedPosition(position)));
}

double CatalogueRow::number(const QString &name) const
{
    return valueNumber(m_values.at(checkedPosition(name)));
}

CatalogueResult::CatalogueResult() : m_columns(std::make_shared<const CatalogueColumns>(QList<CatalogueColumn>()))
{
}

CatalogueResult::CatalogueResult(std::shared_ptr<const CatalogueColumns> columns, QList<CatalogueRow> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

// ---------------------------------------------------------------------------------------------
// Connections

struct Catalogue::Connection
{
    struct Table
    {
        QString name;
        std::shared_ptr<const CatalogueColumns> columns;
    };

    QString name;
    QSqlDatabase db;
    QDateTime modified;
    QDateTime changed;
    qint64 size = -1;
    QStringList tableNames;
    QHash<QString, Table> tables; // lower-case name

    ~Connection()
    {
        if (db.isValid())
            db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    const Table *table(const QString &tableName) const
    {
        const auto it = tables.constFind(tableName.toLower());
        return it == tables.constEnd() ? nullptr : &it.value();
    }

    const Table &checkedTable(const QString &tableName) const
    {
        const Table *t = table(tableName);
        if (!t) {
            const QString error = QStringLiteral("Unknown catalogue table: %1").arg(tableName);
            registerCatalogueTeller();
            MissingTable &missing = missingTables()[error];
            const QString message = Cargar_Texto(31603).arg(QDir::toNativeSeparators(db.databaseName()), tableName);
            if (missing.message != message)
                missing = MissingTable{message, false};
            throw failure(Catalogue::UnknownTable, error);
        }
        return *t;
    }

    bool sameFile(const QFileInfo &info) const
    {
        return info.lastModified() == modified && info.metadataChangeTime() == changed && info.size() == size;
    }
};

namespace {
using ConnectionPtr = std::shared_ptr<Catalogue::Connection>;

// Connections kept for the run, by file; only on the application's thread, since a connection
// serves the thread that opened it.
QHash<QString, ConnectionPtr> &keptConnections()
{
    static QHash<QString, ConnectionPtr> kept;
    return kept;
}

bool mayKeepConnections()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void releaseAtExit()
{
    keptConnections().clear();
}

// A file that could not be opened as a catalogue, by file: what its readers raise, what the
// user is told, and whether that was shown (once, until the file opens again).
struct FaultNote
{
    QString error;
    QString message;
    bool told = false;
};

QHash<QString, FaultNote> &faultNotes()
{
    static QHash<QString, FaultNote> notes;
    return notes;
}

Failure queryFailure(const QSqlQuery &query)
{
    return failure(Catalogue::OpenFailed, query.lastError().text());
}

CatalogueResult runQuery(const Catalogue::Connection &connection, const QString &sql, const QVariantList &values,
                         const std::shared_ptr<const CatalogueColumns> &knownColumns)
{
    QSqlQuery query(connection.db);
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!query.prepare(sql))
        throw queryFailure(query);
    for (const QVariant &value : values)
        query.addBindValue(boundValue(value));
    if (!query.exec())
        throw queryFailure(query);

    const QSqlRecord record = query.record();
    std::shared_ptr<const CatalogueColumns> columns = knownColumns;
    if (!columns || columns->count() != record.count()) {
        QList<CatalogueColumn> list;
        list.reserve(record.count());
        for (int i = 0; i < record.count(); ++i) {
            const int code = typeCodeOfField(record.field(i));
            list.append(CatalogueColumn{record.fieldName(i), typeNameOfCode(code), code});
        }
        columns = std::make_shared<const CatalogueColumns>(std::move(list));
    }

    QList<CatalogueRow> rows;
    const int count = record.count();
    while (query.next()) {
        QVariantList rowValues;
        rowValues.reserve(count);
        for (int i = 0; i < count; ++i)
            rowValues.append(query.value(i));
        rows.append(CatalogueRow(columns, std::move(rowValues)));
    }
    if (query.lastError().type() != QSqlError::NoError)
        throw queryFailure(query);
    return CatalogueResult(columns, std::move(rows));
}

void loadSchema(Catalogue::Connection &connection)
{
    QSqlQuery tables(connection.db);
    tables.setForwardOnly(true);
    if (!tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid")))
        throw queryFailure(tables);
    QStringList names;
    while (tables.next()) {
        const QString name = tables.value(0).toString();
        if (!name.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive))
            names.append(name);
    }
    if (tables.lastError().type() != QSqlError::NoError)
        throw queryFailure(tables);
    tables.finish();

    for (const QString &name : std::as_const(names)) {
        QSqlQuery info(connection.db);
        info.setForwardOnly(true);
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(name))))
            throw queryFailure(info);
        QList<CatalogueColumn> columns;
        while (info.next()) {
            const QString declared = info.value(2).toString();
            columns.append(CatalogueColumn{info.value(1).toString(), declared, Catalogue::typeCode(declared)});
        }
        connection.tableNames.append(name);
        connection.tables.insert(name.toLower(),
                                 Catalogue::Connection::Table{name, std::make_shared<const CatalogueColumns>(std::move(columns))});
    }
}

ConnectionPtr openConnection(const QFileInfo &info, QString *error)
{
    static std::atomic<quint64> counter{0};
    auto connection = std::make_shared<Catalogue::Connection>();
    connection->name = QStringLiteral("vetrisol-catalogue-%1").arg(++counter);
    connection->modified = info.lastModified();
    connection->changed = info.metadataChangeTime();
    connection->size = info.size();
    connection->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->name);
    if (!connection->db.isValid()) {
        *error = QStringLiteral("The SQLite driver is not available");
        return nullptr;
    }
    connection->db.setDatabaseName(info.absoluteFilePath());
    connection->db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!connection->db.open()) {
        *error = connection->db.lastError().text();
        return nullptr;
    }
    try {
        loadSchema(*connection);
    } catch (const Failure &f) {
        *error = f.description();
        return nullptr;
    }
    return connection;
}

// ---------------------------------------------------------------------------------------------
// Clauses written in code: checked token by token and written again with the declared names.

struct Token
{
    enum Kind { Word, QuotedName, Number, Placeholder, Symbol };
    Kind kind;
    QString text;
};

Failure clauseFailure(const QString &clauses, const QString &why)
{
    return failure(Catalogue::InvalidClause, QStringLiteral("Refused catalogue clause (%1): %2").arg(why, clauses));
}

QList<Token> tokenize(const QString &clauses)
{
    QList<Token> tokens;
    const int n = int(clauses.size());
    int i = 0;
    auto isWordStart = [](QChar c) { return (c.unicode() < 128 && c.isLetter()) || c == u'_'; };
    auto isWordChar = [](QChar c) { return (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'_'; };
    while (i < n) {
        const QChar c = clauses.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (isWordStart(c)) {
            const int start = i;
            while (i < n && isWordChar(clauses.at(i)))
                ++i;
            tokens.append(Token{Token::Word, clauses.mid(start, i - start)});
        } else if (c == u'"') {
            QString name;
            ++i;
            bool closed = false;
            while (i < n) {
                if (clauses.at(i) == u'"') {
                    if (i + 1 < n && clauses.at(i + 1) == u'"') {
                        name.append(u'"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                name.append(clauses.at(i++));
            }
            if (!closed || name.isEmpty())
                throw clauseFailure(clauses, QStringLiteral("unclosed name"));
            tokens.append(Token{Token::QuotedName, name});
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && clauses.at(i + 1).isDigit())) {
            const int start = i;
            while (i < n && clauses.at(i).isDigit())
                ++i;
            if (i < n && clauses.at(i) == u'.') {
                ++i;
                while (i < n && clauses.at(i).isDigit())
                    ++i;
            }
            if (i < n && isWordChar(clauses.at(i)))
                throw clauseFailure(clauses, QStringLiteral("bad number"));
            tokens.append(Token{Token::Number, clauses.mid(start, i - start)});
        } else if (c == u'?') {
            tokens.append(Token{Token::Placeholder, QStringLiteral("?")});
            ++i;
        } else {
            static const QStringList twoChars = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                                 QStringLiteral("!="), QStringLiteral("==")};
            const QString pair = clauses.mid(i, 2);
            if (pair == QStringLiteral("--"))
                throw clauseFailure(clauses, QStringLiteral("comment"));
            if (twoChars.contains(pair)) {
                tokens.append(Token{Token::Symbol, pair});
                i += 2;
            } else if (QStringLiteral("=<>(),+-").contains(c)) {
                tokens.append(Token{Token::Symbol, QString(c)});
                ++i;
            } else {
                throw clauseFailure(clauses, QStringLiteral("character '%1'").arg(c));
            }
        }
    }
    return tokens;
}

bool isWord(const Token &token, const char *word)
{
    return token.kind == Token::Word && token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// The declared name of a column token (rowid stays rowid), or a failure for a name the table lacks.
QString columnOf(const Catalogue::Connection::Table &table, const Token &token)
{
    if (token.kind == Token::Word && token.text.compare(QStringLiteral("rowid"), Qt::CaseInsensitive) == 0
        && table.columns->indexOf(token.text) < 0)
        return QStringLiteral("rowid");
    const int position = table.columns->indexOf(token.text);
    if (position < 0)
        throw failure(Catalogue::UnknownColumn,
                      QStringLiteral("Unknown column %1 in catalogue table %2").arg(token.text, table.name));
    return quotedName(table.columns->at(position).name);
}

struct CheckedClauses
{
    QString where; // " WHERE ..." or empty
    QString order; // " ORDER BY ..." or empty
};

CheckedClauses checkClauses(const Catalogue::Connection::Table &table, const QString &clauses, int valueCount)
{
    static const QStringList conditionWords = {QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"),
                                               QStringLiteral("IS"), QStringLiteral("NULL"), QStringLiteral("LIKE"),
                                               QStringLiteral("IN"), QStringLiteral("BETWEEN")};
    static const QStringList reserved = {QStringLiteral("WHERE"), QStringLiteral("ORDER"), QStringLiteral("BY"),
                                         QStringLiteral("ASC"), QStringLiteral("DESC")};
    const QList<Token> tokens = tokenize(clauses);
    CheckedClauses checked;
    int placeholders = 0;
    int i = 0;
    const int n = int(tokens.size());

    if (i < n && isWord(tokens.at(i), "WHERE")) {
        ++i;
        QString where;
        int depth = 0;
        const int start = i;
        for (; i < n; ++i) {
            const Token &t = tokens.at(i);
            if (isWord(t, "ORDER"))
                break;
            switch (t.kind) {
            case Token::Word: {
                const QString upper = t.text.toUpper();
                if (conditionWords.contains(upper))
                    where += u' ' + upper;
                else if (reserved.contains(upper))
                    throw clauseFailure(clauses, QStringLiteral("misplaced %1").arg(upper));
                else
                    where += u' ' + columnOf(table, t);
                break;
            }
            case Token::QuotedName:
                where += u' ' + columnOf(table, t);
                break;
            case Token::Placeholder:
                ++placeholders;
                where += QStringLiteral(" ?");
                break;
            case Token::Number:
                where += u' ' + t.text;
                break;
            case Token::Symbol:
                if (t.text == QStringLiteral("("))
                    ++depth;
                else if (t.text == QStringLiteral(")") && --depth < 0)
                    throw clauseFailure(clauses, QStringLiteral("unbalanced parentheses"));
                where += u' ' + t.text;
                break;
            }
        }
        if (i == start)
            throw clauseFailure(clauses, QStringLiteral("empty condition"));
        if (depth != 0)
            throw clauseFailure(clauses, QStringLiteral("unbalanced parentheses"));
        checked.where = QStringLiteral(" WHERE") + where;
    }

    if (i < n && isWord(tokens.at(i), "ORDER")) {
        if (i + 1 >= n || !isWord(tokens.at(i + 1), "BY"))
            throw clauseFailure(clauses, QStringLiteral("ORDER without BY"));
        i += 2;
        QStringList items;
        while (true) {
            if (i >= n || (tokens.at(i).kind != Token::Word && tokens.at(i).kind != Token::QuotedName))
                throw clauseFailure(clauses, QStringLiteral("order needs a column"));
            const Token &t = tokens.at(i);
            if (t.kind == Token::Word && (reserved.contains(t.text.toUpper()) || conditionWords.contains(t.text.toUpper())))
                throw clauseFailure(clauses, QStringLiteral("order needs a column"));
            QString item = columnOf(table, t);
            ++i;
            if (i < n && (isWord(tokens.at(i), "ASC") || isWord(tokens.at(i), "DESC"))) {
                item += u' ' + tokens.at(i).text.toUpper();
                ++i;
            }
            items.append(item);
            if (i < n && tokens.at(i).kind == Token::Symbol && tokens.at(i).text == QStringLiteral(",")) {
                ++i;
                continue;
            }
            break;
        }
        checked.order = QStringLiteral(" ORDER BY ") + items.join(QStringLiteral(", "));
    }

    if (i < n)
        throw clauseFailure(clauses, QStringLiteral("unexpected '%1'").arg(tokens.at(i).text));
    if (placeholders != valueCount)
        throw clauseFailure(clauses, QStringLiteral("%1 placeholders for %2 values").arg(placeholders).arg(valueCount));
    return checked;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Catalogue

Catalogue::Catalogue(const QString &path) : m_path(path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        noteFault(Fault::Missing, QStringLiteral("The catalogue file was not found: %1").arg(path));
        if (!path.isEmpty() && mayKeepConnections())
            keptConnections().remove(info.absoluteFilePath());
        return;
    }
    const QString key = info.absoluteFilePath();
    const bool keep = mayKeepConnections();
    if (keep) {
        const auto it = keptConnections().constFind(key);
        if (it != keptConnections().constEnd()) {
            if (it.value()->sameFile(info)) {
                m_connection = it.value();
                return;
            }
            keptConnections().remove(key);
        }
    }
    ConnectionPtr connection = openConnection(info, &m_error);
    if (!connection) {
        noteFault(info.isReadable() ? Fault::Damaged : Fault::Unreadable,
                  QStringLiteral("Cannot open the catalogue %1: %2").arg(path, m_error));
        return;
    }
    if (connection->tableNames.isEmpty()) {
        // An empty file opens as a database without tables.
        noteFault(info.size() == 0 ? Fault::Empty : Fault::Damaged,
                  QStringLiteral("The catalogue file is empty or not a catalogue: %1").arg(path));
        return;
    }
    faultNotes().remove(key);
    if (keep) {
        static bool registered = false;
        if (!registered) {
            qAddPostRoutine(releaseAtExit);
            registered = true;
        }
        keptConnections().insert(key, connection);
    }
    m_connection = std::move(connection);
}

Catalogue::~Catalogue() = default;

const Catalogue::Connection &Catalogue::connection() const
{
    if (!m_connection)
        throw failure(OpenFailed, m_error);
    return *m_connection;
}

QStringList Catalogue::tables() const
{
    return m_connection ? m_connection->tableNames : QStringList();
}

QString Catalogue::tableName(const QString &name) const
{
    if (!m_connection)
        return QString();
    const Connection::Table *table = m_connection->table(name);
    return table ? table->name : QString();
}

QString Catalogue::columnName(const QString &table, const QString &column) const
{
    if (!m_connection)
        return QString();
    const Connection::Table *t = m_connection->table(table);
    if (!t)
        return QString();
    const int position = t->columns->indexOf(column);
    return position < 0 ? QString() : t->columns->at(position).name;
}

QList<CatalogueColumn> Catalogue::columns(const QString &table) const
{
    return connection().checkedTable(table).columns->list();
}

CatalogueResult Catalogue::select(const QString &table, const QString &clauses, const QVariantList &values) const
{
    const Connection &c = connection();
    const Connection::Table &t = c.checkedTable(table);
    const CheckedClauses checked = checkClauses(t, clauses, int(values.size()));
    const QString sql = QStringLiteral("SELECT * FROM ") + quotedName(t.name) + checked.where + checked.order;
    return runQuery(c, sql, values, t.columns);
}

CatalogueResult Catalogue::selectDistinct(const QString &table, const QString &column, const QString &clauses,
                                          const QVariantList &values) const
{
    const Connection &c = connection();
    const Connection::Table &t = c.checkedTable(table);
    const QString name = columnOf(t, Token{Token::QuotedName, column});
    const CheckedClauses checked = checkClauses(t, clauses, int(values.size()));
    const QString order = checked.order.isEmpty() ? QStringLiteral(" ORDER BY ") + name : checked.order;
    const QString sql = QStringLiteral("SELECT DISTINCT ") + name + QStringLiteral(" FROM ") + quotedName(t.name)
                        + checked.where + order;
    const int position = t.columns->indexOf(column);
    return runQuery(c, sql, values, std::make_shared<const CatalogueColumns>(QList<CatalogueColumn>{t.columns->at(position)}));
}

CatalogueResult Catalogue::query(const QString &sql, const QVariantList &values) const
{
    return runQuery(connection(), sql, values, nullptr);
}

int Catalogue::typeCode(const QString &declaredType)
{
    const QString type = declaredType.toUpper();
    if (type.contains(QStringLiteral("INT")))
        return 3;
    if (type.contains(QStringLiteral("CHAR")) || type.contains(QStringLiteral("CLOB")) || type.contains(QStringLiteral("TEXT")))
        return 202;
    if (type.contains(QStringLiteral("REAL")) || type.contains(QStringLiteral("FLOA")) || type.contains(QStringLiteral("DOUB"))
        || type.contains(QStringLiteral("NUMERIC")) || type.contains(QStringLiteral("DECIMAL")))
        return 5;
    return 202;
}

void Catalogue::releaseConnections()
{
    keptConnections().clear();
    faultNotes().clear();
    missingTables().clear();
}

void Catalogue::noteFault(Fault fault, const QString &error)
{
    m_fault = fault;
    m_error = error;
    if (!mayKeepConnections())
        return;
    registerCatalogueTeller();
    FaultNote &note = faultNotes()[QFileInfo(m_path).absoluteFilePath()];
    if (note.error != error)
        note = FaultNote{error, faultMessage(), false};
}

QString Catalogue::faultMessage() const
{
    int text = 0;
    switch (m_fault) {
    case Fault::None: return QString();
    case Fault::Missing: text = 31471; break;
    case Fault::Empty: text = 31472; break;
    case Fault::Unreadable: text = 31473; break;
    case Fault::Damaged: text = 31474; break;
    }
    return Cargar_Texto(text).arg(QDir::toNativeSeparators(m_path));
}

bool Catalogue::tellFaultOf(const Failure &failure)
{
    if (failure.number() == UnknownTable) {
        const auto missing = missingTables().find(failure.description());
        if (missing == missingTables().end())
            return false;
        if (!missing->told) {
            missing->told = true;
            Prompts::instance().message(missing->message, Cargar_Texto(62), Prompts::Icon::Critical, Prompts::Buttons::Ok);
        }
        return true;
    }
    if (failure.number() != OpenFailed)
        return false;
    for (FaultNote &note : faultNotes()) {
        if (note.error != failure.description())
            continue;
        if (!note.told) {
            note.told = true;
            Prompts::instance().message(note.message, Cargar_Texto(62), Prompts::Icon::Critical, Prompts::Buttons::Ok);
        }
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The catalogue file and the one-field lookup

QString catalogueFileIn(const QString &programFolder)
{
    static const QString file = QStringLiteral("BDD/VETRISOL6.sqlite");
    if (programFolder.endsWith(u'/'))
        return programFolder + file;
    return programFolder + u'/' + file;
}

QString Ruta_Base_Datos()
{
    return catalogueFileIn(ProgramPaths::programFolder());
}

namespace {
bool isEmptyKey(const QVariant &key)
{
    if (!key.isValid() || key.isNull())
        return true;
    return key.metaType().id() == QMetaType::QString && key.toString().isEmpty();
}

// A numeric key as its number literal carried it: "." as the separator, 15 significant digits.
std::optional<double> numericKeyOf(const QVariant &key)
{
    double number = 0.0;
    if (key.metaType().id() == QMetaType::QString) {
        bool ok = false;
        number = key.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else if (isNumberType(key)) {
        number = key.toDouble();
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(number))
        return std::nullopt;
    return QString::number(number, 'g', 15).toDouble();
}
} // namespace

QVariant Buscar_Valor_Tabla(const QString &path, const QString &table, const QString &keyColumn,
                            const QVariant &keyValue, bool numericKey, const QString &field, bool numericResult)
{
    const QVariant notFound = numericResult ? QVariant(0.0) : QVariant(QString());
    if (isEmptyKey(keyValue))
        return notFound;
    try {
        const Catalogue catalogue(path);
        if (!catalogue.isOpen())
            return notFound;
        const QString tableName = catalogue.tableName(table);
        const QString keyName = catalogue.columnName(table, keyColumn);
        const QString fieldName = catalogue.columnName(table, field);
        if (tableName.isEmpty() || keyName.isEmpty() || fieldName.isEmpty())
            return notFound;

        QVariant key;
        if (numericKey) {
            const std::optional<double> number = numericKeyOf(keyValue);
            if (!number)
                return notFound;
            key = *number;
        } else {
            key = valueText(keyValue);
        }

        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
                                .arg(quotedName(fieldName), quotedName(tableName), quotedName(keyName));
        const CatalogueResult rows = catalogue.query(sql, {key});
        if (rows.isEmpty())
            return notFound;
        if (numericResult)
            return QVariant(rows.at(0).number(0));
        return QVariant(rows.at(0).text(0));
    } catch (...) {
        return notFound;
    }
}
