/*
 * Writes the project header, meaning client data, temperatures, enclosure and effective surface,
 * into both the results panels and the first report sheet. Two entry functions share one writer:
 * the report variant describes the set by its last position, the other by its first.
 * Superficie_Efectiva_Total links calculation and output, so it has to be stored before the
 * surface section is written; the report variant does this up front, the other inside the
 * enclosure section. Panel boxes are built line by line, so the order of the sections and of the
 * writes in them matters.
 */
#include "thermal/project_header.h"

#include "common/number_text.h"
#include "common/texts.h"
#include "common/units.h"
#include "enclosure/enclosure_choice.h"
#include "report/sheet.h"
#include "thermal/balance_steps.h"
#include "thermal/calculation_results.h"
#include "thermal/effective_surface.h"

#include <cmath>

namespace {
const QString kIndent(9, u' ');

// S in m² as the header shows it: at most two decimals, the locale's separator, none when
// there is no fraction ("5.07", "5").
QString surfaceText(double squareMetres)
{
    QString text = fixedDecimalsText(squareMetres, 2, localeDecimalSeparator().at(0));
    // The separator stops the trimming, so zeros of the whole part survive: "10.00" becomes "10."
    // and then "10", while "5.10" becomes "5.1".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(localeDecimalSeparator()))
        text.chop(1);
    return text;
}

// A dimension of the header in mm: plain digits.
QString millimetreText(double mm) { return plainNumberText(mm); }
const QString kLineEnd = QStringLiteral("\r\n");

// The line end is left out for a box's last line, so no blank line follows it.
QString line(const QString &label, const QString &value, bool lineEnd = true)
{
    return kIndent + label + QStringLiteral(" : ") + value + (lineEnd ? kLineEnd : QString());
}

// The values of the set the header shows, gathered in one pass.
struct SetSummary
{
    // Stays true for an empty set, which the report variant therefore shows as a special
    // enclosure.
    bool special = true;
    QString reference; // last position
    QString firstReference;
    QString material;  // last position
    QString firstMaterial;
    double height = 0, width = 0, depth = 0;
};

SetSummary summarise(qint16 count, std::span<const Armario> set)
{
    SetSummary s;
    if (count < 1)
        return s;
    // Called only for its failure; the result is dropped. It must precede the indexing below,
    // which has no range check of its own.
    setDimensions(count, set); // fails for a count beyond the set
    s.special = set[0].REFERENCIA.isEmpty();
    s.firstReference = set[0].REFERENCIA;
    s.firstMaterial = set[0].MATERIAL;
    for (qint16 i = 0; i < count; ++i) {
        // Widths add up while the other values are overwritten, so the last position wins:
        // enclosures 600 and 800 wide, 2000 and 1800 high, give 1400 by 1800.
        s.width += set[i].ANCHO;
        s.height = set[i].ALTO;
        s.depth = set[i].PROFUNDO;
        s.reference = set[i].REFERENCIA;
        s.material = set[i].MATERIAL;
    }
    return s;
}

// Holds references to the inputs, outputs and step object, so these must outlive it; both callers
// use it as a temporary. The single flag selects the first position's reference and material, and
// storing the surface during the write.
class HeaderWriter
{
public:
    HeaderWriter(const DesignInputs &in, ResultsPanels &panels, Sheet &page, const BalanceSteps &step, bool single)
        : in(in), panels(panels), page(page), step(step), single(single)
    {
    }

    void write(qint16 count, std::span<const Armario> set, const SetSummary &s)
    {
        projectPanel();
        temperaturePanel();
        enclosurePanel(count, set, s);
        // Must follow enclosurePanel, which begins this box with a replacing write and would wipe
        // out the line if it came later.
        step([&] { panels.appendText(QStringLiteral("fld_armario2"), kIndent + in.lst_modo_colocacionText.toUpper()); });
        cell(29, 11, [&] { return in.lst_modo_colocacionText; });
        // Comes last because with single set the total it shows is stored at the end of
        // enclosurePanel.
        surface();
    }

private:
    // Takes a function instead of a finished text so that a failing text lookup happens inside the
    // step. Callers capture loop variables and locals by reference, so the function has to run
    // before this returns.
    void cell(int row, int col, const std::function<QString()> &text)
    {
        step([&] { page.setStaticText(row, col, text()); });
    }
    // Replaces the content of the box, whereas append adds to it. Each box needs this for its
    // first line, or the text of an earlier run would stay in front.
    void first(const QString &box, const std::function<QString()> &text)
    {
        step([&] { panels.setText(box, text()); });
    }
    void append(const QString &box, const std::function<QString()> &text)
    {
        step([&] { panels.appendText(box, text()); });
    }

    void projectPanel()
    {
        const QString box = QStringLiteral("fld_projecto2");
        step([&] { panels.setCaption(QStringLiteral("Fld_projecto1"), kIndent + Cargar_Texto(13).toUpper()); });
        const QString values[5] = {in.fld_cliente, in.fld_responsable, in.fld_proyecto, in.fld_lugar, in.fld_fecha};
        for (int i = 0; i < 5; ++i) {
            // Labels are texts 19 to 23 and go with sheet rows 8 to 12 in the order of the values;
            // i < 4 leaves the last line without a line end.
            const auto text = [&] { return line(Cargar_Texto(19 + i), values[i], i < 4); };
            if (i == 0)
                first(box, text);
            else
                append(box, text);
            if (i == 0 && single) {
                for (int row = 9; row <= 13; ++row)
                    step([&] { page.editCell(row, 11).font.name = QStringLiteral("MS Sans Serif"); });
            }
            cell(8 + i, 11, [&] { return values[i]; });
        }
    }

    QString temperatureUnit() const { return Texts::require(in.Lst_Tipo_Temperatura == 0 ? 7052 : 7053); }

    void temperaturePanel()
    {
        const QString box = QStringLiteral("fld_temperatura2");
        step([&] { panels.setCaption(QStringLiteral("Fld_Temperatura1"), kIndent + Cargar_Texto(481)); });
        // Both scales have their own input fields, so the text is picked and not converted. It
        // must follow the same test as temperatureUnit, or a value would appear with the wrong
        // unit.
        const bool celsius = in.Lst_Tipo_Temperatura == 0;
        const struct { int label; QString value; int row; } temperatures[4] = {
            {26, celsius ? in.fld_te_max : in.fld_te_max_Fahrenheit, 35},
            {27, celsius ? in.fld_te_min : in.fld_te_min_Fahrenheit, 36},
            {28, celsius ? in.fld_td_max : in.fld_td_max_Fahrenheit, 40},
            {29, celsius ? in.fld_td_min : in.fld_td_min_Fahrenheit, 41},
        };
        for (int i = 0; i < 4; ++i) {
            const auto &t = temperatures[i];
            const auto text = [&] { return line(Cargar_Texto(t.label), t.value + u' ' + temperatureUnit()); };
            if (i == 0)
                first(box, text);
            else
                append(box, text);
            cell(t.row, 14, [&] { return t.value + u' ' + temperatureUnit(); });
        }
        const bool metric = in.Lst_metros_pulgadas == 0;
        append(box, [&] {
            QString label = Cargar_Texto(30);
            // The label is adapted together with the value, since text 30 is written for metres.
            if (!metric)
                label = Convertir_Texto_Metros_a_Pies(label);
            return line(label, metric ? in.fld_h + QStringLiteral(" m") : in.Fld_h_Pies + QStringLiteral(" ft"));
        });
        cell(43, 14, [&] { return metric ? in.fld_h + QStringLiteral(" m") : in.Fld_h_Pies + QStringLiteral(" ft"); });
        append(box, [&] { return line(in.Label6_7Caption, in.fld_Humedad); });
        cell(37, 14, [&] { return in.fld_Humedad; });
        append(box, [&] { return line(Cargar_Texto(31), in.fld_tension + QStringLiteral(" V")); });
        cell(19, 11, [&] { return in.fld_tension + QStringLiteral(" V"); });
        bool frequency = false;
        // The frequency appears only above 48 V: "230" shows it, "48" does not.
        step([&] { frequency = leadingNumber(in.fld_tension) > 48; });
        if (frequency) {
            append(box, [&] { return line(Texts::require(32), in.fld_frecuencia + QStringLiteral(" Hz")); });
            cell(21, 11, [&] { return in.fld_frecuencia + QStringLiteral(" Hz"); });
            cell(21, 3, [&] { return Texts::require(32); });
        } else {
            // Blanked explicitly so that label and value of an earlier run with a higher voltage
            // do not remain on the sheet.
            cell(21, 11, [] { return QString(); });
            cell(21, 3, [] { return QString(); });
        }
        cell(20, 11, [] { return QString(); });
        cell(20, 3, [] { return QString(); });
    }

    QString dimension(double mm, bool hasSet) const
    {
        // In inches as the enclosure page shows the size, to the hundredth.
        if (in.Lst_metros_pulgadas != 0)
            return inchText(mm) + QStringLiteral(" in");
        // Without a set only the unit is shown, not a 0 that would look like a real size. The inch
        // form above makes no such distinction.
        return (hasSet ? millimetreText(mm) : QString()) + QStringLiteral(" mm");
    }

    void enclosurePanel(qint16 count, std::span<const Armario> set, const SetSummary &s)
    {
        Q_UNUSED(set);
        const QString box = QStringLiteral("fld_armario2");
        const QString frame = QStringLiteral("Fld_Armario1");
        const bool hasSet = count > 0;
        step([&] { panels.setCaption(frame, kIndent + Cargar_Texto(14).toUpper()); });
        // With single set the reference line is written even when the reference is empty, so the
        // special wording belongs to the report variant alone.
        const bool special = !single && s.special;
        if (special) {
            step([&] { panels.setCaption(frame, kIndent + Cargar_Texto(90)); });
            cell(24, 11, [] { return Texts::require(1039); });
        } else {
            const QString reference = single ? s.firstReference : s.reference;
            first(box, [&] { return line(Cargar_Texto(86), reference); });
            cell(24, 11, [&] { return reference; });
        }
        const double dims[3] = {s.height, s.width, s.depth};
        for (int i = 0; i < 3; ++i) {
            const auto text = [&] { return line(Cargar_Texto(87 + i), dimension(dims[i], hasSet)); };
            // A special enclosure has no reference line, so the height line has to start the box;
            // otherwise it follows the reference.
            if (i == 0 && special)
                first(box, text);
            else
                append(box, text);
            if (single)
                cell(25 + i, 11, [&] { return dimension(dims[i], hasSet); });
        }
        // The same cells as in the single case, but filled after all three panel lines are done.
        if (!single) {
            for (int i = 0; i < 3; ++i)
                cell(25 + i, 11, [&] { return dimension(dims[i], hasSet); });
        }
        // One name for the material wherever the set is written: "HD " before it outdoors with a
        // heavy-duty range, as the enclosure page names it.
        QString material = single ? s.firstMaterial : s.material;
        // The prefix test keeps a material already named "HD ..." from becoming "HD HD ...".
        if (!in.Chk_TipoProyecto0 && in.heavyDuty && !material.startsWith(QLatin1String("HD ")))
            material = QStringLiteral("HD ") + material;
        append(box, [&] { return line(Cargar_Texto(211), material); });
        cell(28, 11, [&] { return material; });
        // The report variant stored the surface before writing began; here it is stored now, in
        // time for surface().
        if (single)
            step([&] { Calculo_Superficie(in.lst_modo_colocacion, count, set); });
    }

    void surface()
    {
        // Reads the shared total when called, not when the lambda is created, so cell and panel
        // show the value stored last.
        const auto text = [] { return surfaceText(Superficie_Efectiva_Total) + u' ' + Texts::require(7054); };
        cell(46, 14, text);
        step([&] { panels.setCaptionBold(QStringLiteral("Text7"), true); });
        step([&] { panels.setCaption(QStringLiteral("Text7"), kIndent + Cargar_Texto(91).toUpper()); });
        step([&] { panels.setFontSize(QStringLiteral("Text8"), 14); });
        step([&] { panels.setText(QStringLiteral("Text8"), QString(18, u' ') + text()); });
    }

    const DesignInputs &in;
    ResultsPanels &panels;
    Sheet &page;
    const BalanceSteps &step;
    bool single;
};
} // namespace

double Calculo_Superficie_Informe(qint16 header, qint16 count, std::span<const Armario> set,
                                  const DesignInputs &inputs, ResultsPanels &panels, Sheet &page1)
{
    const BalanceSteps step = BalanceSteps::ofText(1041, true);
    SetSummary summary;
    // Three arguments select the function of effective_surface.h, so this is no recursion. It runs
    // before the header test because the surface is wanted in both cases.
    step([&] { Calculo_Superficie_Informe(inputs.lst_modo_colocacion, count, set); });
    // With header 0 the caller gets just the number; panels and sheet stay untouched.
    if (header == 0)
        return Superficie_Efectiva_Total;
    step([&] { summary = summarise(count, set); });
    HeaderWriter(inputs, panels, page1, step, false).write(count, set, summary);
    return Superficie_Efectiva_Total;
}

void Calculo_Superficie(qint16 count, std::span<const Armario> set, const DesignInputs &inputs,
                        ResultsPanels &panels, Sheet &page1)
{
    const BalanceSteps step = BalanceSteps::ofText(1041, false);
    SetSummary summary;
    // Assigned inside the step, so a failing summarise leaves the defaults: zero sizes and empty
    // names.
    step([&] { summary = summarise(count, set); });
    HeaderWriter(inputs, panels, page1, step, true).write(count, set, summary);
}
