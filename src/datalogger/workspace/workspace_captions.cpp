/*
 * Holds the workspace's text numbers, key rules and series styles in tables and small lookups, so
 * that the window code needs no literals of its own. Captions and tooltips are found by control
 * name, chart texts by chart, and legend rows by text number or by the loaded caption.
 * legendPicture and seriesStyle read the same legend table, so a series box and its line agree on
 * the picture. The tables are built on first use and not changed afterwards.
 */
#include "datalogger/workspace/workspace_captions.h"

#include "common/input_helpers.h"
#include "common/texts.h"

namespace {
using P = CaptionEntry::Property;
CaptionEntry cap(const char *name, int text)
{
    return {QString::fromLatin1(name), P::Caption, text, {}};
}
CaptionEntry tip(const char *name, int text)
{
    return {QString::fromLatin1(name), P::ToolTip, text, {}};
}
// Text number 0 marks the entry as a copy: the tooltip takes the caption of the source control
// instead of a text of its own.
CaptionEntry tipOf(const char *name, const char *source)
{
    return {QString::fromLatin1(name), P::ToolTip, 0, QString::fromLatin1(source)};
}
} // namespace

// The order matters when the entries are applied one after another: each source's caption stands
// before the tooltips that copy it, as Lbl_Tid does before Fld_Tid. A new tooltip copy belongs
// after its source.
const std::vector<CaptionEntry> &workspaceCaptions()
{
    static const std::vector<CaptionEntry> table = {
        tip("MyButton1", 10111),
        cap("MyFrame1_a", 10026),
        cap("Lbl_USB(0)", 10027),
        cap("Lbl_USB(1)", 10028),
        cap("Lbl_USB(2)", 10029),
        cap("Lbl_USB(3)", 10030),
        tipOf("DTPicker1(0)", "Lbl_USB(2)"),
        tipOf("DTPicker1(1)", "Lbl_USB(2)"),
        tipOf("DTPicker1(2)", "Lbl_USB(3)"),
        tipOf("DTPicker1(3)", "Lbl_USB(3)"),
        cap("Chk_Average", 10031),
        tipOf("Chk_Average", "Chk_Average"),
        cap("Lbl_Tid", 10032),
        tipOf("Lbl_Tid", "Lbl_Tid"),
        tipOf("Fld_Tid", "Lbl_Tid"),
        cap("Lbl_Tmax", 10033),
        tipOf("Lbl_Tmax", "Lbl_Tmax"),
        tipOf("Fld_Tmax", "Lbl_Tmax"),
        cap("Lbl_Tp", 10034),
        tipOf("Lbl_Tp", "Lbl_Tp"),
        tipOf("Fld_Tp", "Lbl_Tp"),
        cap("Lbl_Tc", 10035),
        tipOf("Lbl_Tc", "Lbl_Tc"),
        tipOf("Fld_Tc", "Lbl_Tc"),
        cap("Pb_Analizar", 10039),
        cap("Pb_Boton2(0)", 10040),
        cap("Pb_Boton2(1)", 10041),
        cap("Pb_Boton2(2)", 10042),
        cap("Pb_Boton3(0)", 10043),
        cap("Pb_Boton3(1)", 10044),
        cap("Label6(2)", 10079),
        cap("MyFrame3_1", 10047),
        cap("Label6(3)", 10048),
        cap("Label6(4)", 10049),
        cap("MyFrame3_2", 10050),
        cap("Label6(1)", 10051),
        cap("Label6(0)", 10052),
        cap("Label6(7)", 10053),
        cap("Label6(8)", 10053),
        cap("MyFrame3_1_Algo3", 10054),
        cap("MyFrame3_1_Algo32", 10054),
        cap("MyFrame3_3", 10058),
        cap("Label6(5)", 10059),
        cap("Label6(6)", 10060),
        cap("Pb_Aceptar", 1005),
        cap("Pb_Cancelar", 198),
        cap("Pb_Intervals", 10121),
        cap("MyFrame_Comentarios", 10200),
        cap("Chk_Ventilador_Climatizador(0)", 52),
        cap("Chk_Ventilador_Climatizador(1)", 55),
        tipOf("Chk_Ventilador_Climatizador(0)", "Chk_Ventilador_Climatizador(0)"),
        tipOf("Chk_Ventilador_Climatizador(1)", "Chk_Ventilador_Climatizador(1)"),
        cap("Lbl_Temperatura", 10206),
        tip("Image_Armario", 10219),
        tip("ActiveBar22", 10219),
    };
    return table;
}

ChartTexts chartTexts(WorkspaceChart chart)
{
    switch (chart) {
    case WorkspaceChart::Indoor: return {10146, 10148, 10053, {10153, 10154, 10156, 10157, 10158}};
    case WorkspaceChart::Outdoor: return {10146, 10148, 10053, {10153, 10154, 10155, 10156}};
    case WorkspaceChart::Potencias: return {10146, 10141, 0, {10159, 10160}};
    }
    // Reached only by a value outside the enumeration; it yields the default x title and no series
    // labels.
    return {};
}

QString allowedKeys(const QString &name)
{
    // Temperatures and powers may be negative, so these fields also take the minus sign. The names
    // are compared with case, and an unknown name falls back to digits only.
    static const QStringList signedFields = {QStringLiteral("fld_te_max"), QStringLiteral("fld_te_min"),
                                             QStringLiteral("fld_td_max"), QStringLiteral("fld_td_min"),
                                             QStringLiteral("Fld_Power_Max"), QStringLiteral("Fld_Power_Min")};
    return signedFields.contains(name) ? QStringLiteral("-0123456789") : QStringLiteral("0123456789");
}

bool acceptsKey(const QString &name, QChar key)
{
    // A result of 0 from the filter means the key is dropped; any other value keeps it.
    return Filtrar_Tecla(qint16(key.unicode()), allowedKeys(name), -1) != 0;
}

int fieldMaxLength(const QString &name)
{
    // Five characters leave room for a power such as -9999, three for a value such as -20 or 100.
    return name.startsWith(QLatin1String("Fld_Power")) ? 5 : 3;
}

namespace {
struct LegendEntry
{
    int text;
    const char *picture;
    QColor color;
    bool dashed;
};
// One row per series label: its legend picture and the colour drawn in it.
const std::vector<LegendEntry> &legendEntries()
{
    static const QColor blue(0, 90, 200), red(210, 30, 30), green(0, 150, 70), brown(150, 80, 0), purple(120, 0, 160);
    // The power labels 10159 and 10160 reuse the pictures and colours of 10153 and 10154, so a
    // picture alone does not identify a series.
    static const std::vector<LegendEntry> entries = {
        {10153, "\\bmp\\01-temp-min.jpg", blue, false},  {10154, "\\bmp\\02-temp-max.jpg", red, false},
        {10155, "\\bmp\\04-hum-min.jpg", green, true},   {10156, "\\bmp\\03-hum-max.jpg", green, false},
        {10157, "\\bmp\\05-twall.jpg", brown, false},    {10158, "\\bmp\\06-dew-point.jpg", purple, false},
        {10159, "\\bmp\\01-temp-min.jpg", blue, false},  {10160, "\\bmp\\02-temp-max.jpg", red, false}};
    return entries;
}
} // namespace

QString legendPicture(const QString &caption)
{
    for (const LegendEntry &e : legendEntries())
        if (Cargar_Texto(e.text) == caption)
            return QString::fromLatin1(e.picture);
    return QString();
}

SeriesStyle seriesStyle(int labelText)
{
    // Matches by number, so unlike legendPicture the result does not depend on the language.
    for (const LegendEntry &e : legendEntries())
        if (e.text == labelText)
            return {QString::fromLatin1(e.picture), e.color, e.dashed};
    return {QString(), QColor(90, 90, 90), false};
}

QString hoverText(WorkspaceChart chart, double value, QChar decimalSeparator)
{
    if (chart == WorkspaceChart::Potencias) {
        QString t = QString::number(value, 'f', 1);
        // QString::number writes a point whatever the locale, so replacing it is enough: 12.34
        // becomes 12.3, or 12,3 with a comma.
        return t.replace(u'.', decimalSeparator);
    }
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
    return QString::number(value, 'g', 15);
}
