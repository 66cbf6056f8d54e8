/*
 * Produces the list entries and the starting values of the input controls for a new project. Small
 * functions give the entries and the selected rows, and newProjectControlValues gathers them into
 * one ProjectValues keyed by control name. Rows are selected by position, so the order of each
 * entry list and the index that points into it must change together. Language index 6 takes the
 * second row for length, frequency and temperature scale; other indexes take the first.
 */
#include "project/new_project_defaults.h"

#include "common/date_time.h"
#include "common/texts.h"
#include "project/project_values.h"

namespace NewProject {

QStringList lengthUnitEntries()
{
    return {Texts::require(9201), Texts::require(9202)};
}

QStringList voltageEntries()
{
    // The row order matters: VoltageIndex 3 counts from 0 and lands on the 230 V entry, which
    // agrees with the "230" put in fld_tension.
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
    // Derived from materialEntries so that a given row means the same material in both lists.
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

// Must agree with frequencyIndex: the text and the selected row of frequencyEntries describe the
// same value, "60" and row 1 with 6, "50" and row 0 otherwise.
QString frequencyText(int idioma)
{
    return idioma == 6 ? QStringLiteral("60") : QStringLiteral("50");
}

QString todayText()
{
    return DateTime::today().dayMonthYearText(localeDateSeparator());
}

ProjectValues newProjectControlValues(int idioma)
{
    ProjectValues v;
    // The entries go in before the index, so the index is set against the list it refers to; -1
    // stands for no selection.
    const auto list = [&v](const char *name, const QStringList &entries, int index) {
        v.setItems(QLatin1String(name), entries);
        v.setIndex(QLatin1String(name), index);
    };
    // These boxes start empty. The loop has to run before the single values below, because
    // fld_td_max_Fahrenheit is among them and is filled again for language index 6.
    for (const char *box : {"fld_cliente", "fld_responsable", "fld_proyecto", "fld_lugar", "fld_alto2",
                            "fld_ancho2", "fld_profundo2", "fld_precio2", "fld_te_max", "fld_te_min",
                            "fld_te_max_Fahrenheit", "fld_te_min_Fahrenheit", "fld_td_max_Fahrenheit",
                            "fld_td_min_Fahrenheit", "fld_pd_conocida", "fld_pd_desconocida",
                            "fld_pd_desconocida2"})
        v.setText(QLatin1String(box), QString());
    v.setText(QStringLiteral("fld_fecha"), todayText());
    v.setText(QStringLiteral("fld_tension"), QStringLiteral("230"));
    v.setText(QStringLiteral("fld_frecuencia"), frequencyText(idioma));
    v.setText(QStringLiteral("fld_intensidad"), QStringLiteral("200"));
    v.setText(QStringLiteral("fld_td_max"), QStringLiteral("35"));
    v.setText(QStringLiteral("fld_td_min"), QStringLiteral("10"));
    // The same limit as the 35 in fld_td_max: 35 x 9 / 5 + 32 = 95.
    if (idioma == 6)
        v.setText(QStringLiteral("fld_td_max_Fahrenheit"), QStringLiteral("95"));
    v.setText(QStringLiteral("fld_h"), QStringLiteral("1"));
    v.setText(QStringLiteral("fld_Humedad"), QStringLiteral("70"));
    v.setText(QStringLiteral("Fld_Radiacion"), QStringLiteral("1000"));
    v.setText(QStringLiteral("Fld_simultaneidad"), QStringLiteral("80"));

    v.setChecked(QStringLiteral("Chk_TipoProyecto(0)"), false);
    v.setChecked(QStringLiteral("Chk_TipoProyecto(1)"), false);
    v.setChecked(QStringLiteral("Chk_AreaInstalacion(0)"), true);
    v.setChecked(QStringLiteral("Chk_AreaInstalacion(1)"), false);
    // Ticks box 1 alone, the same position that lst_modo_colocacion selects further down through
    // PositionIndex.
    for (int k = 0; k <= 6; ++k)
        v.setChecked(QStringLiteral("Chk_Modo_Colocacion(%1)").arg(k), k == PositionIndex);
    // Exactly one of the pair is ticked, and it matches the row that temperatureScaleIndex selects
    // in Lst_Tipo_Temperatura.
    v.setChecked(QStringLiteral("Chk_Temperatura(0)"), idioma != 6);
    v.setChecked(QStringLiteral("Chk_Temperatura(1)"), idioma == 6);
    v.setChecked(QStringLiteral("chk_conocida"), false);
    v.setChecked(QStringLiteral("chk_desconocida"), true);
    v.setChecked(QStringLiteral("chk_desconocida2"), false);
    for (const char *family : {"chk_ventilador", "chk_climatizacion", "chk_inter_aire", "chk_inter_agua",
                               "chk_calefactoras"})
        v.setChecked(QLatin1String(family), false);

    list("Lst_metros_pulgadas", lengthUnitEntries(), lengthUnitIndex(idioma));
    list("Lst_Tension", voltageEntries(), VoltageIndex);
    list("Lst_Frecuencia", frequencyEntries(), frequencyIndex(idioma));
    // Neither material list has a default; the user has to pick one.
    list("lst_material", materialEntries(), -1);
    list("Lst_Material_Outdoor", outdoorMaterialEntries(), -1);
    list("Lst_Tipo_Temperatura", temperatureScaleEntries(), temperatureScaleIndex(idioma));
    list("Lst_Unidad", powerUnitEntries(), PowerUnitIndex);
    list("Lst_CoeficienteSeguridad", safetyMarginEntries(), SafetyMarginIndex);
    list("lst_modo_colocacion", positionEntries(), PositionIndex);
    // Comes after the last value is set, so that it covers everything written above.
    v.clearChanges();
    return v;
}

} // namespace NewProject
