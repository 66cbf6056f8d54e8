/*
 * Reads one catalogue row column by column into a candidate, collecting faults on the way, and
 * builds the key under which the rows of a query are kept. A faulty required column marks the row
 * unusable without stopping the reading, so a caller reads the columns first and tests usable()
 * afterwards.
 */
#include "selection/cooling/cooling_call.h"

#include "common/catalogue.h"
#include "common/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// A number column: nullopt for Null, an empty text or a text that is no number.
std::optional<double> numberIn(const CatalogueRow &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}
} // namespace

CandidateColumns::CandidateColumns(const CatalogueRow &row, QStringList &problems)
    : m_row(row), m_problems(problems), m_model(row.text(QStringLiteral("Modelo")))
{
}

void CandidateColumns::required(const char *column, double &field)
{
    if (const auto v = numberIn(m_row, column)) {
        field = *v;
    } else {
        m_usable = false;
        m_problems << m_model + QStringLiteral(": ") + QLatin1String(column);
    }
}

void CandidateColumns::sizesAndMounting(Datos_Equipo &e)
{
    required("Alto", e.Alto);
    required("Alto_Taladro", e.Alto_Taladro);
    required("Ancho", e.Ancho);
    required("Ancho_Taladro", e.Ancho_Taladro);
    required("Profundo", e.Profundo);
    e.Montaje = m_row.text(QStringLiteral("Montaje"));
}

// A blank gives 0 silently; a text such as "n/a" also gives 0 but is listed, and the row stays
// usable.
double CandidateColumns::optional(const char *column)
{
    const QVariant v = m_row.value(QLatin1String(column));
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
        return 0.0;
    const auto d = numberIn(m_row, column);
    if (!d)
        m_problems << m_model + QStringLiteral(": ") + QLatin1String(column);
    return d.value_or(0.0);
}

qint16 CandidateColumns::optionalWhole(const char *column)
{
    // Clamped before the cast, which has no defined result outside 16 bits: 40000 becomes 32767.
    return qint16(std::clamp(roundHalfEven(optional(column)), -32768.0, 32767.0));
}

QString conditionsKey(const QString &path, const CatalogueConditions &c)
{
    // The clauses hold question marks for the bound values, so only the values tell a query for
    // 300 l/h from one for 400.
    QString key = path + u'|' + c.clauses;
    for (const QVariant &v : c.values)
        key += u'|' + v.toString();
    return key;
}
