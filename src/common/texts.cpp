/*
 * Keeps one program-wide table of numbered texts, filled from tab-separated data, and one language
 * index. loadEdition empties the table, records the edition's language, sets the INI code page and
 * loads the built-in files; the lookups then read that table. Leer_Idioma has to run after it for
 * Idioma to follow the edition, and Nombre_Campo_Idioma uses Idioma as it stands.
 */
#include "common/texts.h"

#include "common/failure.h"
#include "common/ini_file.h"
#include "common/program_paths.h"
#include "common/qt_translation.h"

#include <QFile>
#include <QHash>

#include <algorithm>

int Idioma = 0;

namespace {
// -1 stands for no edition; Leer_Idioma then turns to eco.ini.
int loadedEdition = -1;

QHash<int, QString> &table()
{
    static QHash<int, QString> t;
    return t;
}

// Works in one pass from the left, so an escaped backslash is used up before the next letter: two
// backslashes and an n give one backslash and an n, not a line break. An unknown pair, or a
// backslash at the end, stays as it is.
QString unescape(const QString &raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == u'\\' && i + 1 < raw.size()) {
            const QChar n = raw.at(i + 1);
            if (n == u'n') { out += u'\n'; ++i; continue; }
            if (n == u't') { out += u'\t'; ++i; continue; }
            if (n == u'\\') { out += u'\\'; ++i; continue; }
        }
        out += c;
    }
    return out;
}

QString escape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            out += QLatin1String("\\\\");
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\t')
            out += QLatin1String("\\t");
        else
            out += c;
    }
    return out;
}
} // namespace

namespace Texts {
bool loadTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    loadTableData(file.readAll());
    return true;
}

void loadTableData(const QByteArray &data)
{
    const QString content = QString::fromUtf8(data);
    const auto lines = content.split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf(u'\t');
        // Drops blank lines and lines with nothing before the tab.
        if (tab <= 0)
            continue;
        bool ok = false;
        const int number = line.left(tab).toInt(&ok);
        if (!ok)
            continue;
        // A number already present is replaced, which lets the USA texts override the EN ones.
        table().insert(number, unescape(line.mid(tab + 1)));
    }
}

QByteArray tableData()
{
    // QHash keeps no fixed order; sorting gives the same bytes for the same table.
    QList<int> numbers = table().keys();
    std::sort(numbers.begin(), numbers.end());
    QString out;
    for (const int number : numbers)
        out += QString::number(number) + u'\t' + escape(table().value(number)) + u'\n';
    return out.toUtf8();
}

int editionLanguage() { return loadedEdition; }

bool loadEdition(const QString &edition)
{
    // clear() also resets loadedEdition, so it has to come before the assignment.
    clear();
    loadedEdition = QtTranslation::editionLanguage(edition);
    IniFile::setAnsiCodePage(edition == QLatin1String("RU") ? QByteArrayLiteral("windows-1251")
                                                           : QByteArrayLiteral("windows-1252"));
    if (edition == QLatin1String("USA")) {
        const bool base = loadTable(QStringLiteral(":/texts/EN.tsv"));
        // The USA table is loaded even when EN fails, but the result is true only if both were
        // read.
        return loadTable(QStringLiteral(":/texts/USA.tsv")) && base;
    }
    return loadTable(QStringLiteral(":/texts/%1.tsv").arg(edition));
}

void clear()
{
    table().clear();
    loadedEdition = -1;
}

bool contains(int numero) { return table().contains(numero); }

QString require(int numero)
{
    const auto it = table().constFind(numero);
    if (it == table().constEnd())
        throw Failure(326, QStringLiteral("Vetrisol"),
                      QStringLiteral("Resource with identifier '%1' not found").arg(numero));
    return *it;
}

// Exactly 1 is singular; 0 and 1.5 take the plural.
QString counted(double count, int pluralNumber, int singularNumber)
{
    return require(count == 1 ? singularNumber : pluralNumber);
}
} // namespace Texts

QString Cargar_Texto(int numero)
{
    const auto it = table().constFind(numero);
    return it == table().constEnd() ? QStringLiteral(" ") : *it;
}

int Leer_Idioma()
{
    if (Texts::editionLanguage() >= 0) {
        Idioma = Texts::editionLanguage();
        return Idioma;
    }
    const QString path = ProgramPaths::resolve(QStringLiteral("\\eco.ini"));
    const QString value = IniFile::readString(path, QStringLiteral("IDIOMA"), QStringLiteral("IDIOMA"),
                                              QString(), 255);
    int index = 1;
    // The length is tested first, so an empty value never reaches at(0); "10" keeps the default 1.
    if (value.size() == 1 && value.at(0) >= u'0' && value.at(0) <= u'6')
        index = value.at(0).unicode() - u'0';
    Idioma = index;
    return index;
}

QString Nombre_Campo_Idioma(const QString &base)
{
    if (base != QLatin1String("SUBFAMILIA") && base != QLatin1String("FAMILIA") && base != QLatin1String("MATERIAL"))
        return QString();
    static const char *const suffixes[] = {"-SPANISH", "-ENGLISH", "-FRENCH", "-GERMAN", "-ITALIAN", "-RUSSIAN"};
    const char *suffix = (Idioma >= 0 && Idioma <= 5) ? suffixes[Idioma] : "-ENGLISH";
    return base + QLatin1String(suffix);
}
