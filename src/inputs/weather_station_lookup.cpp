/*
 * Turns the catalogue rows of one station code into display texts. A Fold for each numeric column
 * keeps the extreme value over the rows, while the caption comes from a single row. The folded
 * numbers are then limited, rounded and written as text, and the Fahrenheit texts are made from
 * the finished Celsius ones, so they must come last.
 */
#include "inputs/weather_station_lookup.h"

#include "common/catalogue.h"
#include "common/number_text.h"
#include "common/texts.h"
#include "common/units.h"

#include <cmath>
#include <optional>

namespace {

// Folds one column over the rows, starting from the first value that is not Null.
struct Fold
{
    std::optional<double> value;
    void larger(const CatalogueRow &row, const char *column)
    {
        if (row.isNull(QLatin1String(column)))
            return;
        const double v = row.number(QLatin1String(column));
        // The first value is taken whatever its sign; starting from 0 instead would turn a highest
        // value of -5 into 0.
        if (!value || v > *value)
            value = v;
    }
    void smaller(const CatalogueRow &row, const char *column)
    {
        if (row.isNull(QLatin1String(column)))
            return;
        const double v = row.number(QLatin1String(column));
        if (!value || v < *value)
            value = v;
    }
};

QString fahrenheitTwin(const QString &celsiusText)
{
    if (celsiusText.isEmpty())
        return QString();
    return plainNumberText(toInt16(Celsius_a_Fahrenheit(leadingNumber(celsiusText))));
}

} // namespace

double roundTiesTowardZero(double value)
{
    const double whole = std::trunc(value);
    // The fraction keeps the sign of the value: -12.6 splits into -12 and -0.6, which steps away
    // from zero to -13.
    const double fraction = value - whole;
    if (fraction > 0.5)
        return whole + 1;
    if (fraction < -0.5)
        return whole - 1;
    return whole;
}

QString trimmedStationCodeSql()
{
    // SQLite's TRIM strips only spaces unless given a list, and NOCASE folds only ASCII letters.
    return QStringLiteral("TRIM(CODE, char(32, 9, 10, 11, 12, 13)) COLLATE NOCASE");
}

bool Buscar_Datos_Estacion(const Catalogue &catalogue, const QString &code, StationValues &values)
{
    const CatalogueResult rows = catalogue.query(QStringLiteral("SELECT * FROM KORBANE WHERE ") + trimmedStationCodeSql()
                                                     + QStringLiteral(" = ? ORDER BY rowid"),
                                                 {code.trimmed()});
    if (rows.isEmpty())
        return false;

    Fold maxTemp, minTemp, humidity, radiation, altitude;
    QString caption;
    for (const CatalogueRow &row : rows) {
        maxTemp.larger(row, "MAXTEMP");
        minTemp.smaller(row, "MINTEMP");
        humidity.larger(row, "MAXRELATIVEHUMIDITY");
        radiation.larger(row, "MAXGHR");
        altitude.larger(row, "ALTITUDE");
        if (!row.isNull(QStringLiteral("LATITUDE")) && !row.isNull(QStringLiteral("LONGITUDE"))
            && !row.isNull(QStringLiteral("NAME"))) {
            // Each complete row overwrites the caption, so it may describe another row than the
            // extremes; the rowid order keeps the choice repeatable.
            caption = Cargar_Texto(9651) + u' ' + Cargar_Texto(9659) + QStringLiteral(": (")
                      + plainNumberText(row.number(QStringLiteral("LATITUDE"))) + u','
                      + plainNumberText(row.number(QStringLiteral("LONGITUDE"))) + QStringLiteral(")  ")
                      + row.text(QStringLiteral("NAME"));
        }
    }

    StationValues out;
    // Only the upper limit applies here: 93.4 becomes 90, but -70 stays -70.
    if (maxTemp.value)
        out.fld_te_max = plainNumberText(roundTiesTowardZero(std::min(*maxTemp.value, 90.0)));
    if (minTemp.value)
        out.fld_te_min = plainNumberText(roundTiesTowardZero(std::clamp(*minTemp.value, -60.0, 90.0)));
    if (humidity.value)
        out.fld_Humedad = plainNumberText(*humidity.value);
    if (radiation.value)
        out.Fld_Radiacion = plainNumberText(*radiation.value);
    out.fld_h = plainNumberText(roundHalfEven(altitude.value.value_or(0.0)));
    // Converting the shown text keeps both units in step: 35.5 is shown as 35 and converts to 95,
    // not 95.9.
    out.fld_te_max_Fahrenheit = fahrenheitTwin(out.fld_te_max);
    out.fld_te_min_Fahrenheit = fahrenheitTwin(out.fld_te_min);
    out.caption = caption;
    // Assigned only once everything has succeeded, so a missing code or a thrown Failure leaves
    // the caller's values as they were.
    values = out;
    return true;
}
