/*
 * Finds the enclosures of a range in the catalogue and holds the rules for choosing or typing
 * their sizes. The queries share one clause builder, so lists and matches filter alike, and
 * readRangeChoice() chains them into the first state of a choice. The remaining functions keep no
 * state: they pick defaults and photos, judge keys and typed sizes, convert between millimetres
 * and inches and prepare texts.
 */
#include "enclosure/enclosure_choice.h"

#include "common/catalogue.h"
#include "common/failure.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/texts.h"
#include "common/units.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// The range's identifier bound as a number, as ID_SUBFAMILIA holds it; an identifier that is
// no whole number is bound as text and so matches nothing.
QVariant rangeValue(const QString &rangeId)
{
    bool ok = false;
    const qlonglong number = rangeId.trimmed().toLongLong(&ok);
    // " 3010 " is bound as the number 3010, "30A" as the text it is.
    return ok ? QVariant(number) : QVariant(rangeId);
}

// The WHERE part of a range's query with the filter's conditions, and its values.
QString rangeClauses(const QString &rangeId, const DimensionFilter &filter, QVariantList &values)
{
    QString clauses = QStringLiteral("WHERE BORRADO = ? AND REFERENCIA IS NOT NULL AND ID_SUBFAMILIA = ?");
    // Replaces whatever the caller's list held; from here on the values must stay in the order of
    // the question marks.
    values = {QStringLiteral("N"), rangeValue(rangeId)};
    // Column names can't be bound as values, so they come from this fixed table while the sizes
    // are bound.
    const std::pair<const char *, const QString *> conditions[] = {
        {"ALTO", &filter.alto}, {"ANCHO", &filter.ancho}, {"PROFUNDO", &filter.profundo}};
    for (const auto &[column, value] : conditions) {
        // A blank size sets no condition: with alto 2000 and the others blank, the clause gains
        // just " AND ALTO = ?" and the values become N, the range and 2000.
        if (value->trimmed().isEmpty())
            continue;
        clauses += QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral(" = ?");
        values << leadingNumber(value->trimmed());
    }
    return clauses;
}

// Shared by the full list and the first match, so both put the lowest enclosure first, then the
// narrowest, then the shallowest.
const QString orderBySize = QStringLiteral(" ORDER BY ALTO ASC, ANCHO ASC, PROFUNDO ASC");

} // namespace

QList<RangeEnclosure> EnclosureCatalogue::enclosures(const QString &rangeId) const
{
    QVariantList values;
    const QString clauses = rangeClauses(rangeId, {}, values) + orderBySize;
    const CatalogueResult rows = Catalogue(m_path).select(QStringLiteral("ARMARIOS"), clauses, values);
    QList<RangeEnclosure> list;
    list.reserve(rows.size());
    for (const CatalogueRow &row : rows) {
        RangeEnclosure enclosure;
        enclosure.referencia = row.text(QStringLiteral("REFERENCIA"));
        enclosure.alto = row.text(QStringLiteral("ALTO"));
        enclosure.ancho = row.text(QStringLiteral("ANCHO"));
        enclosure.profundo = row.text(QStringLiteral("PROFUNDO"));
        enclosure.idSubfamilia = qint32(row.number(QStringLiteral("ID_SUBFAMILIA")));
        list.append(enclosure);
    }
    return list;
}

// The column is joined into the query text as it stands, so it must be a column name fixed in the
// code and not something typed.
QStringList EnclosureCatalogue::dimensionValues(const QString &rangeId, const QString &column,
                                                const DimensionFilter &filter) const
{
    QVariantList values;
    const QString clauses = rangeClauses(rangeId, filter, values) + QStringLiteral(" ORDER BY ") + column + QStringLiteral(" ASC");
    const CatalogueResult rows = Catalogue(m_path).selectDistinct(QStringLiteral("ARMARIOS"), column, clauses, values);
    QStringList list;
    for (const CatalogueRow &row : rows)
        list << row.text(0);
    return list;
}

QString EnclosureCatalogue::firstMatchingReference(const QString &rangeId, const DimensionFilter &filter) const
{
    QVariantList values;
    const QString clauses = rangeClauses(rangeId, filter, values) + orderBySize;
    const CatalogueResult rows = Catalogue(m_path).select(QStringLiteral("ARMARIOS"), clauses, values);
    // Empty when no enclosure of the range has these sizes.
    return rows.isEmpty() ? QString() : rows.at(0).text(QStringLiteral("REFERENCIA"));
}

QString EnclosureCatalogue::material(qint32 idSubfamilia) const
{
    return Buscar_Valor_Tabla(m_path, QStringLiteral("TREEVIEW_ARMARIOS"), QStringLiteral("ID_ENCLOSURE"),
                              QString::number(idSubfamilia), false, Nombre_Campo_Idioma(QStringLiteral("MATERIAL")), false)
        .toString();
}

// Each list is narrowed by the first entry of those before it. With enclosures of 1000x600x300 and
// 2000x800x400 the heights are 1000 and 2000, but the widths hold just 600 and the depths 300.
RangeChoice readRangeChoice(const EnclosureCatalogue &catalogue, const QString &rangeId)
{
    RangeChoice choice;
    choice.rangeId = rangeId;
    choice.enclosures = catalogue.enclosures(rangeId);
    choice.heights = catalogue.dimensionValues(rangeId, QStringLiteral("ALTO"), {});
    // A range without enclosures has no height to filter by: its other lists stay empty.
    if (!choice.heights.isEmpty()) {
        DimensionFilter filter;
        filter.alto = choice.heights.first();
        choice.widths = catalogue.dimensionValues(rangeId, QStringLiteral("ANCHO"), filter);
        if (!choice.widths.isEmpty()) {
            // The height stays in the filter, so the depths fit both chosen sizes.
            filter.ancho = choice.widths.first();
            choice.depths = catalogue.dimensionValues(rangeId, QStringLiteral("PROFUNDO"), filter);
        }
    }
    if (!choice.enclosures.isEmpty())
        choice.material = catalogue.material(choice.enclosures.first().idSubfamilia);
    return choice;
}

// Sets the flags up to the clicked list to -1 and clears those after it, so a click in Ancho gives
// -1, -1, 0.
DimensionFlags flagsAfterClick(EnclosureList list)
{
    switch (list) {
    case EnclosureList::Alto: return {-1, 0, 0};
    case EnclosureList::Ancho: return {-1, -1, 0};
    default: return {-1, -1, -1};
    }
}

// Indoors decides alone; publicArea counts only when indoor is false.
QString defaultRangeId(bool indoor, bool publicArea)
{
    if (indoor)
        return QStringLiteral("3010");
    return publicArea ? QStringLiteral("2000") : QStringLiteral("2004");
}

QString photoForHeight(const QString &foto, const QString &height)
{
    // Compared as text, so "2000.0" or a value with spaces keeps the usual photo.
    if (height != QLatin1String("2000"))
        return foto;
    if (foto.compare(QLatin1String("ZHD-AntiPosting.jpg"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("ZHD-AntiPosting-2m.jpg");
    if (foto.compare(QLatin1String("ZHD-Plain.jpg"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("ZHD-Plain-2m.jpg");
    return foto;
}

// Leaves 330 above the square, at least 30 below and 15 on either side: a frame of 500 by 800
// gives a side of 440 at x 30. A frame height of 360 or less leaves no room and gives an empty
// rectangle.
QRect photoSquare(int frameWidth, int frameHeight)
{
    const int side = qMin(frameHeight - 330 - 30, frameWidth - 30);
    return QRect((frameWidth - side) / 2, 330, side, side);
}

QString inchText(double millimetres, QChar separator)
{
    QString text = plainNumberText(Milimetros_a_Pulgadas(millimetres));
    // Restores a zero missing before the point: ".5" becomes "0.5" and "-.5" becomes "-0.5". The
    // separator is exchanged afterwards, because these tests look for a point.
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    else if (text.startsWith(QLatin1String("-.")))
        text.insert(1, u'0');
    if (separator != u'.')
        text.replace(u'.', separator);
    return text;
}

// Rounds halves upwards: 12.5 millimetres give 13, and -12.5 give -12.
QString millimetreText(double inches)
{
    return QString::number(qint64(std::floor(Pulgadas_a_Milimetros(inches) + 0.5)));
}

bool millimetreKeyAccepted(const QString &, int keyAscii)
{
    return keyAscii == 9 || Filtrar_Tecla(qint16(keyAscii), QStringLiteral("0123456789"), -1) != 0;
}

// Allows one point and two decimals. "12.3" takes another digit and "12.34" does not, wherever the
// cursor stands, since just the text is known here. Backspace and Tab pass.
bool inchKeyAccepted(const QString &text, int keyAscii)
{
    if (keyAscii == 8 || keyAscii == 9)
        return true;
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != '.')
        return false;
    const qsizetype point = text.indexOf(u'.');
    if (keyAscii == '.')
        return point < 0;
    return point < 0 || text.size() - point - 1 < 2;
}

SizeFieldLeave leaveSizeField(const QString &text, bool inches, bool edited)
{
    SizeFieldLeave leave;
    const QString trimmed = text.trimmed();
    leave.fieldText = text;
    if (!trimmed.isEmpty()) {
        // Takes "12", "12.", ".5" and "-3"; refuses "1,5", "1e3" and a lone point.
        static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
        if (!number.match(trimmed).hasMatch()) {
            leave.outcome = SizeFieldLeave::Outcome::NotANumber;
            leave.fieldText.clear();
            return leave; // the twin keeps its value
        }
        if (leadingNumber(trimmed) < 0) {
            leave.outcome = SizeFieldLeave::Outcome::Negative;
            leave.fieldText = QStringLiteral("0");
            // The field now holds 0 in place of what was typed, so the twin must follow even if
            // the user hadn't edited it.
            edited = true;
        }
    }
    // An unedited field leaves its twin alone, because rounding would alter it: 1 inch shows as 25
    // mm, and 25 mm converted back is about 0.98.
    if (leave.fieldText.trimmed().isEmpty() || !edited)
        return leave;
    const double value = leadingNumber(leave.fieldText.trimmed());
    leave.rewriteTwin = true;
    leave.twinText = inches ? millimetreText(value) : inchText(value);
    return leave;
}

// Gives the number of the message to show, or 0 when the sizes and the material can be accepted.
// Sizes are in millimetres, and the material is only checked for being filled in.
int specialEnclosureMessage(const QString &alto, const QString &ancho, const QString &profundo, const QString &material)
{
    // Blanks are looked for first, so an unfilled field gets its own message and not the one about
    // limits.
    for (const QString *text : {&profundo, &ancho, &alto, &material})
        if (text->trimmed().isEmpty())
            return 9614;
    const double h = leadingNumber(alto.trimmed());
    const double w = leadingNumber(ancho.trimmed());
    const double d = leadingNumber(profundo.trimmed());
    // The limits themselves are accepted: a depth of 150 passes, 149 does not.
    if (h < 200 || h > 3000 || w < 200 || w > 8000 || d < 150 || d > 2000)
        return 9994;
    return 0;
}

QString specialLimitsText(const QString &message, bool inches)
{
    if (!inches)
        return message;
    static const QRegularExpression sizes(QStringLiteral("\\d+(?:[.,]\\d+)?\\s*x\\s*\\d+(?:[.,]\\d+)?\\s*x\\s*\\d+(?:[.,]\\d+)?"));
    QString text;
    qsizetype from = 0;
    // Copies the text between two size triples unchanged and converts each triple as a whole; from
    // marks the end of the last one. Without a triple the message is copied entire after the loop.
    for (const QRegularExpressionMatch &m : sizes.globalMatch(message)) {
        text += message.mid(from, m.capturedStart() - from) + Convertir_Dimensiones_a_Pulgadas(m.captured());
        from = m.capturedEnd();
    }
    text += message.mid(from);
    // The word boundaries keep an "mm" inside a longer word from being changed.
    text.replace(QRegularExpression(QStringLiteral("\\bmm\\b")), QStringLiteral("in"));
    return text;
}

QString colourTip(const QString &caption, double coefficient)
{
    // The fixed 0 suits a coefficient between 0 and 1 written without its leading zero: ".65"
    // reads "k=0.65".
    return caption + QStringLiteral(" - k=0") + generalNumberText(coefficient).trimmed();
}
