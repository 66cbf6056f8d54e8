#include "project/new_project_defaults.h"

#include "common/date_time.h"
#include "common/texts.h"

namespace NewProject {

QStringList lengthUnitEntries()
{
    return {Texts::require(9201), Texts::require(9202)};
}

QStringList voltageEntries()
{
    const QString dc = Texts::require(4022);
    const QString ac = Texts::require(4023);
    return {QStringLiteral("24 V ") + dc, QStringLiteral("48 V ") + dc, QStringLiteral("115 V ") + ac,
            QStringLiteral("230 V ") + ac, QStringLiteral("400-440 V ") + ac};
}

QStringList frequencyEntries()
{
    return {QStringLiteral("50"), QStringLiteral("60")};
}

QStringList materialEntries()
{
    QStringList entries;
    for (int n = 63; n <= 66; ++n)
        entries.append(Cargar_Texto(n).toUpper());
    return entries;
}

QStringList outdoorMaterialEntries()
{
    QStringList entries;
    for (const QString &material : materialEntries())
        entries.append(QStringLiteral("HD ") + material);
    return entries;
}

QStringList temperatureScaleEntries()
{
    return {Texts::require(6831), Texts::require(6832)};
}

QStringList powerUnitEntries()
{
    return {QStringLiteral("Watt"), QStringLiteral("BTU/h")};
}

QStringList safetyMarginEntries()
{
    return {QStringLiteral("0 %"), QStringLiteral("10 %"), QStringLiteral("20 %"),
            QStringLiteral("30 %"), QStringLiteral("40 %"), QStringLiteral("50 %")};
}

QStringList positionEntries()
{
    QStringList entries;
    for (int n = 120; n <= 126; ++n)
        entries.append(Cargar_Texto(n));
    return entries;
}

int lengthUnitIndex(int idioma) { return idioma == 6 ? 1 : 0; }
int frequencyIndex(int idioma) { return idioma == 6 ? 1 : 0; }
int temperatureScaleIndex(int idioma) { return idioma == 6 ? 1 : 0; }

QString frequencyText(int idioma)
{
    return idioma == 6 ? QStringLiteral("60") : QStringLiteral("50");
}

QString todayText()
{
    return DateTime::today().dayMonthYearText(localeDateSeparator());
}

} // namespace NewProject
