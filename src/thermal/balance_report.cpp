/*
 * Runs the thermal balance and writes its results to report page 1 and the results panels. The
 * powers live in global variables: each calculation stores its result there, and the writing code
 * reads it back, so the closing rows make sense only after CalculosIniciales has run. Nearly every
 * write is a guarded step of its own, which lets the rest of the page fill in when one fails. The
 * heating routines reuse the wall power's variable and its panel, so they replace the balance's
 * value until the balance is run again.
 */
#include "thermal/balance_report.h"

#include "common/error_box.h"
#include "common/number_text.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "project/project_state.h"
#include "report/report_captions.h"
#include "report/report_state.h"
#include "report/sheet_services.h"
#include "thermal/balance_steps.h"
#include "thermal/calculation_results.h"
#include "thermal/dissipated_power.h"
#include "thermal/heating_power.h"
#include "thermal/project_header.h"
#include "thermal/wall_exchange.h"

namespace {
// Blanks that set captions and values in from the left edge; a value gets twice the indent of its
// caption.
const QString kIndent(9, u' ');
const QString kValueIndent(18, u' ');

// A power panel: the bold caption of nine blanks and a title in capitals, then the value box
// in size 14 with its text (empty when the value could not be written).
void writePowerPanel(ResultsPanels &panels, const BalanceSteps &step, const QString &frame, const QString &box,
                     const std::function<QString()> &title, const std::optional<QString> &value)
{
    // The title comes as a function so that a failing text lookup happens inside its own step. The
    // value box is still written then, and a missing value empties it, so no figure of an earlier
    // run stays.
    step([&] { panels.setCaptionBold(frame, true); });
    step([&] { panels.setCaption(frame, kIndent + title().toUpper()); });
    step([&] { panels.setFontSize(box, 14); });
    step([&] { panels.setText(box, value.value_or(QString())); });
}

// The text of a value cell, or none after one box when it cannot be written (a power
// beyond the whole form); the caller then blanks the cell and the panel.
std::optional<QString> valueText(const BalanceSteps &step, const std::function<QString()> &text)
{
    std::optional<QString> result;
    // When text() throws, the assignment never takes place and the result stays without a value,
    // which is how callers learn of the failure.
    step([&] { result = text(); });
    return result;
}

void writeCell(Sheet &page, const BalanceSteps &step, int row, int col, const std::function<QString()> &text)
{
    // The text is made inside the step, before the sheet is touched, so a failure leaves the
    // cell's old content. Callers that want a blank cell instead pass a text already made by
    // valueText.
    step([&] { page.setStaticText(row, col, text()); });
}
} // namespace

double Calculo_Potencia_Disipada(qint16 write, const DesignInputs &inputs, BalanceTargets targets)
{
    const BalanceSteps step = BalanceSteps::ofText(1037, true);
    // This is the overload that takes only the power inputs. It leaves its result in
    // Potencia_Disipada, which is why the lines below read the global.
    step([&] { Calculo_Potencia_Disipada(inputs.power); });
    if (write == 0)
        return Potencia_Disipada;
    const double power = Potencia_Disipada;
    const auto cell = valueText(step, [&] {
        return dissipatedPowerCellText(inputs.power, power, Ti_Medida, Te_Medida, inputs.Lst_Tipo_Temperatura);
    });
    writeCell(targets.grids.fpSpread1.sheet(), step, 48, 14, [&] { return cell.value_or(QString()); });
    // The panel text is made from the power itself and not from the cell text, so a cell that
    // could not be written does not by itself blank the panel.
    writePowerPanel(targets.panels, step, QStringLiteral("Text11"), QStringLiteral("Text12"),
                    [] { return Cargar_Texto(83); }, dissipatedPowerPanelText(power));
    return Potencia_Disipada;
}

double Calculo_Potencia_Autoconveccion(const QString &Ta, const QString &Tb, qint16 write, qint16 count,
                                       std::span<const Armario> set, const DesignInputs &inputs,
                                       BalanceTargets targets)
{
    const BalanceSteps step = BalanceSteps::ofText(1036, true);
    Sheet &page = targets.grids.fpSpread1.sheet();
    // The total is global, so it is reset before the surface is worked out and nothing of an
    // earlier set is carried in.
    Superficie_Efectiva_Total = 0;
    Calculo_Superficie_Informe(write, count, set, inputs, targets.panels, page);
    // The overload called here stores the power in Potencia_Autoconveccion. The surface and this
    // step run with write 0 too; only the output below is left out.
    step([&] { Calculo_Potencia_Autoconveccion(Ta, Tb, inputs.lst_modo_colocacion, count, set, K_Usuario); });
    if (write == 0)
        return Potencia_Autoconveccion;
    const double power = Potencia_Autoconveccion;
    const auto cell = valueText(step, [&] { return wallPowerCellText(power); });
    writeCell(page, step, 47, 14, [&] { return cell.value_or(QString()); });
    std::optional<QString> panel;
    // The panel reuses the cell's text, so an unwritable power is reported once and leaves both
    // places blank. With no cell text the panel stays without a value, and not with bare blanks.
    if (cell)
        panel = kValueIndent + *cell;
    writePowerPanel(targets.panels, step, QStringLiteral("Text9"), QStringLiteral("Text10"),
                    [] { return Cargar_Texto(82); }, panel);
    return Potencia_Autoconveccion;
}

void CalculosIniciales(qint16 modo, const QString &te_max, const QString &td_max, const QString &radiacion,
                       qint16 write, qint16 count, std::span<const Armario> set, const DesignInputs &inputs,
                       const OutdoorModelContext &context, BalanceTargets targets)
{
    const QString name = QStringLiteral("CalculosIniciales");
    ResultsPanels &panels = targets.panels;
    // Only -1 hides the temperature frame. Another non-zero value still writes the results but
    // leaves the frame as it is.
    if (write == -1) {
        runStep(name, [&] {
            panels.setCaption(QStringLiteral("Fld_Temperatura"), QStringLiteral("  "));
            panels.setShown(QStringLiteral("Fld_Temperatura"), false);
        });
    }
    // The order of these three steps matters: the dissipated power must be in its global before
    // the third step passes it on. The desired inside temperature goes in as Ta and the outside
    // one as Tb.
    runStep(name, [&] { Calculo_Potencia_Autoconveccion(td_max, te_max, write, count, set, inputs, targets); });
    runStep(name, [&] { Calculo_Potencia_Disipada(write, inputs, targets); });
    runStep(name, [&] {
        // These failures are collected in a list instead of ending the calculation, and are shown
        // one by one after it returns.
        QList<Failure> failures;
        Calcular_Temperatura_Interior_Exterior(modo, leadingNumber(te_max), leadingNumber(td_max), Potencia_Disipada,
                                               leadingNumber(radiacion), !inputs.Chk_TipoProyecto0, count, set,
                                               Potencia_A_Evacuar, context, &failures);
        for (const Failure &failure : failures)
            BalanceSteps::bare().report(failure);
    });
    if (write == 0)
        return;
    runStep(name, [&] {
        poner_mensajes_excel(targets.grids, 0, CaptionInputs{inputs.Chk_TipoProyecto0, inputs.Lst_metros_pulgadas});
    });
    // This runs before the selections write their own results; run after them, it would wipe what
    // they had just written.
    Limpiar_Resultados(panels);
}

void Limpiar_Resultados(ResultsPanels &panels)
{
    const QString name = QStringLiteral("Limpiar_Resultados");
    const auto step = [&](const std::function<void()> &s) { runStep(name, s); };
    step([&] { panels.setCaptionBold(QStringLiteral("Text13"), true); });
    step([&] { panels.setCaption(QStringLiteral("Text13"), kIndent + Cargar_Texto(1022).toUpper()); });
    // Frames are emptied through their caption and boxes through their text, so a control must
    // stay in the group of its kind.
    for (const char *frame : {"Text1"})
        step([&] { panels.setCaption(QString::fromLatin1(frame), QString()); });
    for (const char *box : {"text2", "Text3", "Text4"})
        step([&] { panels.setText(QString::fromLatin1(box), QString()); });
    step([&] { panels.setCaption(QStringLiteral("Text4_1"), QString()); });
    for (const char *box : {"Text5", "text5_1", "Text6"})
        step([&] { panels.setText(QString::fromLatin1(box), QString()); });
    step([&] { panels.setCaption(QStringLiteral("Text6_1x"), QString()); });
    for (const char *box : {"Text6x", "fld_auxiliar1", "fld_auxiliar2"})
        step([&] { panels.setText(QString::fromLatin1(box), QString()); });
    step([&] { panels.setCaption(QStringLiteral("Text6_1"), QString()); });
    step([&] { panels.setFontSize(QStringLiteral("text2"), 12); });
    step([&] { panels.setFontSize(QStringLiteral("Text5"), 8); });
    step([&] { panels.setFontSize(QStringLiteral("Text4"), 8); });
    // The loop above has emptied this box too, so its standing text has to be written after it.
    step([&] { panels.setText(QStringLiteral("text5_1"), Cargar_Texto(345)); });
}

namespace {
// The common steps of the two heating powers; `compute` leaves the power in
// Potencia_Autoconveccion or fails, which keeps the power as it was.
void heatingPower(qint16 count, std::span<const Armario> set, const DesignInputs &inputs, BalanceTargets targets,
                  const std::function<void(const BalanceSteps &)> &compute)
{
    const BalanceSteps step = BalanceSteps::heating();
    // The power found before is kept aside because compute writes straight into the global and may
    // fail after changing it.
    const double provisional = Potencia_Autoconveccion;
    Superficie_Efectiva_Total = 0;
    Calculo_Superficie(count, set, inputs, targets.panels, targets.grids.fpSpread1.sheet());
    // The step returns false when compute throws, and the earlier power is then put back and shown
    // in the panel below under the heating title.
    if (!step([&] { compute(step); }))
        Potencia_Autoconveccion = provisional;
    const double power = Potencia_Autoconveccion;
    const auto panel = valueText(step, [&] { return powerPanelText(power); });
    writePowerPanel(targets.panels, step, QStringLiteral("Text9"), QStringLiteral("Text10"),
                    [] { return Cargar_Texto(4104); }, panel);
}
} // namespace

void calculo_pa_calefactoras(qint16 count, std::span<const Armario> set, const DesignInputs &inputs,
                             BalanceTargets targets)
{
    heatingPower(count, set, inputs, targets, [&](const BalanceSteps &) {
        // Heating is worked out for the minimum temperatures, where CalculosIniciales is given the
        // maximum ones.
        calculo_pa_calefactoras(inputs.fld_td_min, inputs.fld_te_min, inputs.lst_modo_colocacion, count, set,
                                K_Usuario);
    });
}

void calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta(qint16 count, std::span<const Armario> set,
                                                       const DesignInputs &inputs, BalanceTargets targets)
{
    heatingPower(count, set, inputs, targets, [&](const BalanceSteps &step) {
        QList<Failure> failures;
        // Failures put in the list do not throw, so they are reported here while the computed
        // power stands. Only a thrown failure makes heatingPower restore the earlier one.
        calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta(inputs.fld_Humedad, inputs.lst_modo_colocacion, count,
                                                          set, K_Usuario, &failures);
        for (const Failure &failure : failures)
            step.report(failure);
    });
}

bool generalPageShowsMap(bool indoor, const QString &Texto_Ubicacion)
{
    return !indoor && Texto_Ubicacion.size() >= 5;
}

QString requiredPowerText(double potencia) { return wholeNumberText(potencia) + QStringLiteral(" W"); }

void Rellenar_Informe_Datos_Generales(qint16 write, std::span<const Armario> set, const DesignInputs &inputs,
                                      BalanceTargets targets)
{
    if (write == 0)
        return;
    const BalanceSteps step = BalanceSteps::bare();
    Sheet &page = targets.grids.fpSpread1.sheet();
    ResultsPanels &panels = targets.panels;
    const auto cell = [&](int row, int col, const std::function<QString()> &text) {
        writeCell(page, step, row, col, text);
    };
    const auto blank = [&](int row, int col) { cell(row, col, [] { return QString(); }); };

    // The text is made once for the cell and the panel. A power of 40000 is beyond the 16-bit
    // range, so it gives one box, an empty row 49 and an empty Text14.
    const auto required = valueText(step, [] { return requiredPowerText(Potencia_A_Evacuar); });
    cell(49, 14, [&] { return required.value_or(QString()); });
    for (const char *name : {"Text11", "Text12", "Text13", "Text14"})
        step([&] { panels.setShown(QString::fromLatin1(name), true); });
    // Rows 50 and 51 are blanked only when this flag is 0; otherwise their content is left alone.
    if (Informe_Resistencias == 0) {
        for (int row : {50, 51}) {
            blank(row, 3);
            blank(row, 14);
        }
    }
    step([&] { panels.setCaption(QStringLiteral("Text13"), kIndent + Texts::require(1022).toUpper()); });
    step([&] { panels.setFontSize(QStringLiteral("Text14"), 14); });
    step([&] { panels.setText(QStringLiteral("Text14"), required ? kValueIndent + *required : QString()); });

    const bool indoor = inputs.Chk_TipoProyecto0;
    cell(15, 3, [&] { return inputs.MyFrame_1_1_1Caption; });
    cell(15, 11, [&] { return indoor ? inputs.Chk_TipoProyecto0Caption : inputs.Chk_TipoProyecto1Caption; });
    // Indoors the radiation cells are written empty and not skipped, since the sheet may still
    // hold the values of an outdoor run.
    cell(38, 3, [&] { return indoor ? QString() : inputs.Label6_11Caption; });
    cell(38, 14, [&] { return indoor ? QString() : inputs.Fld_Radiacion; });
    cell(16, 3, [&] { return inputs.MyFrame_1_1_2Caption; });
    cell(16, 11, [&] {
        return inputs.Chk_AreaInstalacion0 ? inputs.Chk_AreaInstalacion0Caption : inputs.Chk_AreaInstalacion1Caption;
    });
    // This must follow the two writes to row 16 above, which do not look at the indoor case.
    if (indoor) {
        blank(16, 3);
        blank(16, 11);
    }
    cell(31, 3, [] { return Texts::require(381); });
    cell(31, 11, [&] {
        // Calling front() on an empty span is undefined, so the empty set is turned into a failure
        // that the step can report.
        if (set.empty())
            throw Failure(9, QStringLiteral("Vetrisol"), QStringLiteral("Subscript out of range"));
        return set.front().FAMILIA;
    });
    cell(30, 3, [&] { return indoor ? QString() : Texts::require(9611); });
    cell(30, 11, [&] { return indoor ? QString() : Color_Armario; });
    // Column 2 is cleared at both places where a footer can stand, rows 55 to 58 and 80 to 83.
    for (int i = 0; i < 4; ++i) {
        blank(55 + i, 2);
        blank(80 + i, 2);
    }
    // The footer of the other length is cleared, so no disclaimer of an earlier run stays.
    const bool map = generalPageShowsMap(indoor, Texto_Ubicacion);
    // With a map the footer starts at row 80 of 93, without one at row 55 of 59. The start row and
    // the row count set below have to change together.
    const int footerRow = map ? 80 : 55;
    const int unusedFooterRow = map ? 55 : 80;
    for (int i = 0; i < 4; ++i)
        blank(unusedFooterRow + i, 1);
    if (map) {
        cell(53, 3, [] { return Texts::require(9908); });
        cell(54, 3, [] { return Texto_Ubicacion; });
    } else {
        blank(53, 3);
        blank(54, 3);
    }
    // The map's heading bar shows only with its text.
    step([&] {
        page.setRowHidden(53, !map);
        page.setRowHidden(54, !map);
    });
    // The length is set before the footer is written, so that row 80 already lies within the page
    // in the map case.
    step([&] { page.setRowCount(map ? 93 : 59); });
    step([&] { CrearFooter_fpSpread(targets.grids.fpSpread1, 1, qint16(footerRow), 1, 18); });
}
