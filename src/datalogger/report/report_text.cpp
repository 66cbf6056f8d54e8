/*
 * Turns HTML into plain text and wraps it into numbered lines for the report. Wrapping ends each
 * line with CR LF, which the splitting relies on to find them.
 */
#include "datalogger/report/report_text.h"

#include <QStringList>

namespace {
const QString crlf = QStringLiteral("\r\n");
}

QString AjustarTextoAncho(const QString &text, qint32 width)
{
    if (text.isEmpty())
        return QString();
    QString result;
    const QStringList sourceLines = text.split(crlf);
    for (const QString &line : sourceLines) {
        if (line.size() <= width) {
            result += line + crlf;
            continue;
        }
        // Each word counts with its blank. At width 10, "alpha beta" makes 6 + 5 = 11, so "beta"
        // moves to the next line.
        qint64 running = 0;
        for (const QString &word : line.split(u' ')) {
            running += word.size() + 1;
            // If the very first word is already too long, the break before it leaves an empty
            // line.
            if (running > width) {
                result += crlf + word + u' ';
                running = word.size() + 1;
            } else {
                result += word + u' ';
            }
        }
        result += crlf;
    }
    return result;
}

void DividirEnLineas(const QString &text, QVector<QString> &lines, qint16 &counter)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'\r' && text.at(i + 1) == u'\n') {
            ++counter;
            if (lines.size() <= counter)
                lines.resize(counter + 1);
            lines[counter] = text.mid(start, i - start);
            start = i + 2;
        }
    }
}

QString QuitarEtiquetasHTML(const QString &text)
{
    QString s = text;
    for (;;) {
        const qsizetype open = s.indexOf(u'<');
        const qsizetype close = s.indexOf(u'>');
        if (open < 0 || close < 0 || close < open)
            break;
        // Removing by text takes out every identical tag in one pass.
        s.remove(s.mid(open, close - open + 1));
    }
    // Done after the tags are gone, so "&lt;b&gt;" ends as a visible "<b>".
    s.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("'"));
    s.replace(QStringLiteral("&#"), QStringLiteral("#"));
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("%20"), QStringLiteral(" "));
    qsizetype from = 0, to = s.size();
    while (from < to && s.at(from) == u' ')
        ++from;
    while (to > from && s.at(to - 1) == u' ')
        --to;
    s = s.mid(from, to - from);
    // Blanks were trimmed before this, so one that follows a leading break stays.
    while (!s.isEmpty() && (s.front() == u'\r' || s.front() == u'\n'))
        s.remove(0, 1);
    return s;
}
