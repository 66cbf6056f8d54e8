/*
 * Turns a finished air-to-air exchanger selection into the texts of the results window and the
 * cells, diagram and footer of a report sheet. The AirToAirTexts functions only compose strings
 * from their arguments and the text table, while writeAirToAirOutput works out the figures once
 * and applies the writes in order. Window and sheet share several composers and the same fit flag,
 * which keeps their statements in agreement. The writer also sets the report globals
 * Informe_Intercambiador_Aire and Dibujo_Intercambiador_Aire, the second before the diagram is
 * loaded.
 */
#include "selection/cooling/air_to_air_output.h"

#include "common/error_box.h"
#include "common/number_text.h"
#include "common/texts.h"
#include "common/units.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/sheet_services.h"
#include "selection/cooling/air_conditioner_output.h"
#include "selection/cooling/air_conditioner_window.h"

#include <cmath>

namespace {
const QString crlf = QStringLiteral("\r\n");
const QString procedure = QStringLiteral("Calculo_Intercambiadores_Aire_Aire");

QString T(int n) { return Texts::require(n); }   // straight from the table: a missing text fails
QString C(int n) { return Cargar_Texto(n); }     // " " for a missing text
QString up(int n) { return T(n).toUpper(); }
} // namespace

namespace AirToAirTexts {
using AirConditionerTexts::wholeText;

QString requiredLine(const QString &sangria, double watts)
{
    return sangria + sangria + T(1046).toUpper() + u' ' + wholeText(watts).trimmed() + QStringLiteral(" W") + crlf;
}

// Only the texts from the table are put in capitals; the model keeps its catalogue spelling. The
// unit count drives both counted() calls, so noun and verb agree.
QString solutionLine(const QString &sangria, qint32 units, const QString &model, double watts)
{
    return sangria + sangria + generalNumberText(units) + u' ' + Texts::counted(units, 362, 31501).toUpper() + u' ' + model + u' '
        + Texts::counted(units, 3107, 31674).toUpper() + u' ' + powerNumberText(watts).trimmed() + QStringLiteral(" W") + crlf;
}

// Used for the sheet cell and, through text2, for the window, so a change of wording here reaches
// both.
QString solutionCell(qint32 units, const QString &model)
{
    return generalNumberText(units) + u' ' + Texts::counted(units, 362, 31501) + u' ' + model + QStringLiteral(" (") + C(183)
        + u')';
}

QString text2(const QString &sangria, qint32 units, const QString &model)
{
    return sangria + QStringLiteral("A- ") + solutionCell(units, model);
}

// No amount is composed: the line holds text 1026 with a bracketed note, and the writer puts the
// same text 1026 in row 37.
QString price(const QString &sangria) { return sangria + sangria + T(1026) + u'(' + C(183) + u')'; }
QString priceLabel() { return C(345) + u' ' + T(1048); }

QString title(const QString &model) { return C(346) + u' ' + model; }
QString voltageLine(const Datos_Equipo &e)
{
    return C(348) + u' ' + plainNumberText(e.Tension) + QStringLiteral(" V");
}
QString outputLine(const Datos_Equipo &e)
{
    return C(355) + u' ' + plainNumberText(e.Potencia) + QStringLiteral(" W/K");
}

// A weight of 12.5 becomes 13 here, where half-to-even rounding would give 12. This serves the
// window's weight line; the sheet's weight cell is given Peso unrounded.
double wholeKilograms(double peso) { return std::round(peso); }

QString weightLine(const Datos_Equipo &e)
{
    return C(347) + u' ' + plainNumberText(wholeKilograms(e.Peso)) + QStringLiteral(" kg");
}

QString dimensionsLine(const Datos_Equipo &e, int Lst_metros_pulgadas)
{
    return T(1049) + QStringLiteral(": ") + AirConditionerTexts::sizeCell(e, Lst_metros_pulgadas);
}

// The last line has no line break after it, so text appended later would continue on the
// dimensions line.
QString characteristicsBlock(const QString &sangria, const Datos_Equipo &e, int Lst_metros_pulgadas)
{
    return sangria + voltageLine(e) + crlf + sangria + outputLine(e) + crlf + sangria + weightLine(e) + crlf
        + sangria + dimensionsLine(e, Lst_metros_pulgadas);
}

// Forwards to the air conditioners' composer so both families write sizes in the same form.
QString sizeCell(const Datos_Equipo &e, int Lst_metros_pulgadas) { return AirConditionerTexts::sizeCell(e, Lst_metros_pulgadas); }

// The model is named only when the units fit; the refusal stands alone. The voltage note follows
// in both cases.
QString verdict(const Datos_Equipo &e, bool fits)
{
    const QString first = fits ? e.Modelo + QStringLiteral(" (") + C(183) + u')' + u' ' + C(105).toUpper()
                               : C(107).toUpper();
    return first + crlf + u'(' + up(4112) + u' ' + plainNumberText(e.Tension) + QStringLiteral(" V)");
}
} // namespace AirToAirTexts

using namespace AirToAirTexts;

// Reports the side solution only, so s must hold a chosen side model. w may be null: the window
// texts are then skipped, while the sheet and the report globals are still written.
void writeAirToAirOutput(const Seleccion_Intercambiador_Aire &s, double potencia, const AirConditionerChoices &o,
                         AirConditionerWindow *w, ReportGrids &grids)
{
    Workbook &grid = grids.fpSpread4;
    Sheet &sheet = grid.sheet();
    const Datos_Equipo &e = s.lateral();
    const AirToAirLookups &l = s.consultas();
    const qint32 n = s.Unidades_Necesarias_Lateral;
    // dt must not be 0, since required divides by it. It cancels out there, leaving the power
    // rounded half to even: 431.2 W at dt = 10 gives 431.
    const double dt = s.Td_Max - s.Te_Max;
    const double required = roundHalfEven(dt * (potencia / dt));
    // Potencia_Calculada counts per kelvin here, so it is scaled by dt: 2 units of 23 W/K at dt =
    // 10 give 460 W.
    const double solution = double(n) * e.Potencia_Calculada * dt;
    // Compares with the full count needed: 3 needed and 2 fitting is a refusal, not a partial
    // success.
    const bool fits = s.Unidades_Caben_Lateral >= n;
    const QString &sangria = s.Sangria;
    const auto step = [](const std::function<void()> &f) { runStep(procedure, f); };
    const auto window = [&](const std::function<void(AirConditionerWindow &)> &f) {
        step([&] {
            if (w)
                f(*w);
        });
    };
    // Takes a function instead of a finished string so that the text is composed inside the step;
    // a missing text that makes T() fail then fails within it.
    const auto cell = [&](int row, int col, const std::function<QString()> &text) {
        step([&] { writeStaticCell(sheet, row, col, text()); });
    };
    const auto empty = [] { return QString(); };

    step([] { Informe_Intercambiador_Aire = 1; });
    window([&](AirConditionerWindow &w) { w.setCaption(QStringLiteral("Text1"), sangria + sangria + C(357).toUpper()); });
    window([&](AirConditionerWindow &w) { w.setCaption(QStringLiteral("Text4_1"), C(351)); });
    // Text3 is appended to, unlike the other boxes: what it already holds stays, and the required
    // power must come before the solution line.
    window([&](AirConditionerWindow &w) { w.appendText(QStringLiteral("Text3"), requiredLine(sangria, required)); });
    window([&](AirConditionerWindow &w) {
        w.appendText(QStringLiteral("Text3"), solutionLine(sangria, n, e.Modelo, solution));
    });
    cell(17, 11, [&] { return wholeText(required) + QStringLiteral(" W"); });
    cell(19, 11, [&] { return powerNumberText(solution) + QStringLiteral(" W"); });
    cell(18, 3, empty);
    cell(18, 11, empty);
    window([&](AirConditionerWindow &w) { w.setText(QStringLiteral("text2"), text2(sangria, n, e.Modelo)); });
    cell(11, 5, [&] { return solutionCell(n, e.Modelo); });
    for (int col = 3; col <= 5; ++col)
        cell(13, col, empty);
    cell(18, 3, empty);
    // Text4 stays empty until the verdict is written further down, so no verdict from an earlier
    // run remains in between.
    window([&](AirConditionerWindow &w) { w.setText(QStringLiteral("Text4"), QString()); });
    window([&](AirConditionerWindow &w) { w.setText(QStringLiteral("text5_1"), priceLabel()); });
    window([&](AirConditionerWindow &w) { w.setText(QStringLiteral("Text5"), price(sangria)); });
    cell(23, 9, [&] { return e.Modelo; });
    cell(22, 15, empty);
    cell(23, 15, empty);
    step([&] { Dibujo_Intercambiador_Aire = QStringLiteral("iclmalverton"); });
    step([&] { Dibujo_Intercambiador_Aire = l.MODELO_DIBUJO; });
    // Needs Dibujo_Intercambiador_Aire in its final state, as that global names the diagram to
    // load.
    step([&] {
        QString word = QStringLiteral("LATERAL");
        cargar_esquema_fpSpread(Dibujo_Intercambiador_Aire, word, grid, 2);
    });
    cell(25, 9, [&] { return sizeCell(e, o.Lst_metros_pulgadas); });
    cell(26, 9, [&] { return generalNumberText(e.Peso) + QStringLiteral(" kg"); });
    cell(27, 9, [&] { return generalNumberText(e.Tension) + QStringLiteral(" V"); });
    // A fixed text: the frequency chosen in the options has no effect on this cell.
    cell(28, 9, [] { return QStringLiteral("50/60 Hz"); });
    // The caption carries the unit.
    cell(30, 9, [&] { return wholeText(l.CONSUMO); });
    cell(31, 9, [&] { return generalNumberText(e.Ruido) + QStringLiteral(" dB"); });
    cell(32, 9, [&] { return wholeText(l.CAUDAL_EXTERNO) + u' ' + T(7055); });
    cell(33, 9, [&] { return wholeText(l.CAUDAL_INTERNO) + u' ' + T(7055); });
    // No surface figure is known for the unit: its row stays empty.
    cell(35, 3, empty);
    cell(35, 9, empty);
    // Uses the same flag as the Text4 verdict, so the sheet and the window cannot disagree about
    // the fit.
    cell(36, 9, [&] { return up(fits ? 1031 : 1029); });
    window([&](AirConditionerWindow &w) { w.setText(QStringLiteral("Text4"), verdict(e, fits)); });
    cell(37, 9, [] { return T(1026); });
    cell(38, 9, [&] { return e.IP; });
    window([&](AirConditionerWindow &w) {
        w.setCaption(QStringLiteral("Text6_1"), title(e.Modelo));
        w.setShown(QStringLiteral("Text6_1x"), false);
    });
    window([&](AirConditionerWindow &w) {
        w.setText(QStringLiteral("Text6"), characteristicsBlock(sangria, e, o.Lst_metros_pulgadas));
    });
    window([&](AirConditionerWindow &w) {
        w.setShown(QStringLiteral("Fld_Temperatura"), true);
        w.setCaption(QStringLiteral("Fld_Temperatura"), o.Label15);
    });
    cell(20, 3, [&] { return o.Label15; });
    // The row count has to be set before the footer, whose row is taken from it: 104 - 4 = 100.
    step([&] { sheet.setRowCount(104); });
    step([&] { CrearFooter_fpSpread(grid, 4, qint16(sheet.rowCount() - 4), 1, 18); });
}
