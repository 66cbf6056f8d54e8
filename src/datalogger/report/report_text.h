#pragma once
// Plain-text helpers of the data-logger report page: word wrap, cutting into lines, HTML to text.
#include <QString>
#include <QVector>

// The text wrapped to lines of at most `width` characters, each ended by CR LF. A line that
// fits is copied as it is; a wrapped line holds whole words each followed by one blank; a
// word of `width` characters or more stands alone on its own line. Empty text: empty result.
QString AjustarTextoAncho(const QString &text, qint32 width);

// Stores each CR LF-ended line of the text at lines[counter + 1], lines[counter + 2], ...
// (growing the list when needed); counter ends at the last index used. What follows the last
// CR LF is dropped. The caller sets counter.
void DividirEnLineas(const QString &text, QVector<QString> &lines, qint16 &counter);

// The text without its HTML tags, with &nbsp; &amp; &quot; &# &lt; &gt; %20 replaced,
// trimmed of blanks and then of leading CR and LF.
QString QuitarEtiquetasHTML(const QString &text);
