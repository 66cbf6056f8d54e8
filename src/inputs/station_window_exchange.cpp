/*
 * Turns the station window's request into command-line arguments and its outcome into one line of
 * JSON, and reads both back. The two directions work in pairs: toArguments feeds fromArguments,
 * and resultLine feeds choiceFromOutput. Each pair shares its key names or its field table, so a
 * renamed key changes both sides together. Both readers are strict and give an empty optional
 * rather than a half-filled structure.
 */
#include "inputs/station_window_exchange.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace StationWindow {

namespace {
const QString programFolderKey = QStringLiteral("program-folder");
const QString settingsKey = QStringLiteral("settings");
const QString languageKey = QStringLiteral("language");
const QString codePageKey = QStringLiteral("code-page");
const QString continentKey = QStringLiteral("continent");
const QString captionKey = QStringLiteral("caption");
const QString fahrenheitKey = QStringLiteral("fahrenheit");
const QString transientKey = QStringLiteral("transient-for");

QString argument(const QString &key, const QString &value)
{
    return QStringLiteral("--") + key + u'=' + value;
}

// Marks the line that carries the result; the reader skips output lines that start otherwise.
const char resultPrefix[] = "result ";

// Ties a JSON key to the Choice text it fills, so that writer and reader walk the same table. A
// new text member of Choice needs a row here, or it is neither sent nor read.
struct Field
{
    const char *name;
    QString Choice::*member;
};
constexpr Field choiceFields[] = {{"fld_te_max", &Choice::fld_te_max},
                                  {"fld_te_min", &Choice::fld_te_min},
                                  {"fld_Humedad", &Choice::fld_Humedad},
                                  {"Fld_Radiacion", &Choice::Fld_Radiacion},
                                  {"fld_h", &Choice::fld_h},
                                  {"caption", &Choice::caption}};
} // namespace

QStringList toArguments(const Request &request)
{
    return {argument(programFolderKey, request.programFolder),
            argument(settingsKey, request.settingsFile),
            argument(languageKey, QString::number(request.language)),
            argument(codePageKey, QString::fromLatin1(request.codePage)),
            argument(continentKey, QString::number(request.continent)),
            argument(captionKey, request.continentCaption),
            argument(fahrenheitKey, request.fahrenheit ? QStringLiteral("1") : QStringLiteral("0")),
            argument(transientKey, QString::number(request.transientFor))};
}

// Arguments may come in any order, and a repeated one replaces the earlier value. Those left out
// keep the defaults of Request, except the program folder, which must be there and not be empty.
std::optional<Request> fromArguments(const QStringList &arguments)
{
    Request request;
    bool haveFolder = false;
    for (const QString &text : arguments) {
        // The first "=" ends the name, so a value may itself hold "=": "--caption=a=b" gives the
        // key "caption" and the value "a=b".
        const qsizetype equals = text.indexOf(u'=');
        if (!text.startsWith(QLatin1String("--")) || equals < 0)
            return std::nullopt;
        const QString key = text.mid(2, equals - 2);
        const QString value = text.mid(equals + 1);
        bool ok = true;
        if (key == programFolderKey) {
            request.programFolder = value;
            haveFolder = !value.isEmpty();
        } else if (key == settingsKey) {
            request.settingsFile = value;
        } else if (key == languageKey) {
            request.language = value.toInt(&ok);
        } else if (key == codePageKey) {
            request.codePage = value.toLatin1();
        } else if (key == continentKey) {
            request.continent = value.toInt(&ok);
        } else if (key == captionKey) {
            request.continentCaption = value;
        } else if (key == fahrenheitKey) {
            ok = value == QLatin1String("0") || value == QLatin1String("1");
            request.fahrenheit = value == QLatin1String("1");
        } else if (key == transientKey) {
            request.transientFor = value.toULongLong(&ok);
        } else {
            return std::nullopt;
        }
        if (!ok)
            return std::nullopt;
    }
    if (!haveFolder)
        return std::nullopt;
    return request;
}

// Compact JSON escapes line breaks inside the texts, so the result stays on one line whatever the
// caption holds.
QByteArray resultLine(const Choice &choice)
{
    QJsonObject object{{QStringLiteral("copies"), choice.copies}, {QStringLiteral("continent"), choice.continent}};
    for (const Field &field : choiceFields)
        object.insert(QLatin1String(field.name), choice.*field.member);
    return resultPrefix + QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<Choice> choiceFromOutput(const QByteArray &output)
{
    const QList<QByteArray> lines = output.split('\n');
    // Searched from the end, so the last result line counts. If that one does not read, the answer
    // is empty; an earlier line is not tried instead.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->startsWith(resultPrefix))
            continue;
        // The array's size counts its closing zero, hence the minus 1: 7 characters are skipped.
        const QJsonDocument document = QJsonDocument::fromJson(line->mid(qsizetype(sizeof resultPrefix) - 1));
        const QJsonObject object = document.object();
        if (!document.isObject() || !object.value(QStringLiteral("copies")).isBool()
            || !object.value(QStringLiteral("continent")).isDouble())
            return std::nullopt;
        Choice choice;
        choice.copies = object.value(QStringLiteral("copies")).toBool();
        choice.continent = object.value(QStringLiteral("continent")).toInt();
        for (const Field &field : choiceFields) {
            const QJsonValue value = object.value(QLatin1String(field.name));
            // A missing key gives an undefined value, which is no string, so an incomplete line is
            // refused here too.
            if (!value.isString())
                return std::nullopt;
            choice.*field.member = value.toString();
        }
        return choice;
    }
    return std::nullopt;
}

} // namespace StationWindow
