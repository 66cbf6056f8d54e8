/*
 * Puts the result of an air-to-water selection on report sheet 5 and, if there is one, in the
 * results window. Small composers build the texts, and the writers place them in separate steps,
 * so one failure does not stop the rest. The side unit comes first, then the roof unit or the
 * blanks that replace it, and last the tail, which depends on the row count set before it. Some
 * window texts are read back from cells just written, and several boxes are set once and then
 * appended to, so the order of the steps matters.
 */
#include "selection/cooling/air_to_water_output.h"

#include "common/error_box.h"
#include "common/number_text.h"
#include "common/texts.h"
#include "common/units.h"
#include "enclosure/enclosure_drawing.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/sheet_services.h"
#include "report/temperature_note.h"
#include "selection/cooling/air_conditioner_output.h"
#include "selection/cooling/air_conditioner_window.h"

#include <cmath>

namespace {
const QString crlf = QStringLiteral("\r\n");
const QString procedure = QStringLiteral("Calculo_Intercambiadores_Aire_Agua");

QString T(int n) { return Texts::require(n); } // straight from the table: a missing text fails
QString C(int n) { return Cargar_Texto(n); }   // " " for a missing text
QString up(int n) { return T(n).toUpper(); }

// One step of the output: a failure shows the error box and the next step runs.
void step(const std::function<void()> &f) { runStep(procedure, f); }
// A step on the window, skipped when there is none.
void onWindow(AirConditionerWindow *w, const std::function<void(AirConditionerWindow &)> &f)
{
    step([&] {
        if (w)
            f(*w);
    });
}
// The mounting labels: each in the row right above the diagram it names, in the look of the
// sheet's leading line (row 7).
constexpr int kSideLabelRow = 69;
// Without a roof solution this same row is where the footer begins, so writeTail blanks it only in
// that case.
constexpr int kRoofLabelRow = 100;
void writeMountingLabel(Sheet &sheet, int row, const QString &text)
{
    writeStaticCellLike(sheet, row, 2, text, 7, 2);
}
} // namespace

namespace AirToWaterTexts {
QString flowLine(qint16 caudal) { return C(9900) + u' ' + plainNumberText(caudal) + QStringLiteral(" l/h"); }

QString requiredPowerCell(double watts) { return AirConditionerTexts::wholeText(watts) + QStringLiteral(" W"); }

QString requiredPowerLine(const QString &sangria, double watts)
{
    // The closing line break lets the performance lines be appended to the same box.
    return sangria + C(113) + QStringLiteral(" = ") + requiredPowerCell(watts) + crlf;
}

QString performanceCell(qint32 units, double capacity)
{
    // The total of all units, not of one: 2 units of 1500 W give 3000.
    return powerNumberText(double(units) * capacity) + QStringLiteral(" W");
}

QString performanceLine(const QString &sangria, const QString &cell, bool roof)
{
    // The side line is appended first and ends with a break; the roof line follows it as the last
    // one and has none. The roof text is required, while a missing side text only leaves a blank.
    return roof ? sangria + T(2029) + QStringLiteral(" = ") + cell : sangria + C(2030) + QStringLiteral(" = ") + cell + crlf;
}

QString solutionCell(qint32 units, const QString &model, bool roof)
{
    // Text 182 names the roof mounting and 183 the side. Both are required texts, so a missing one
    // fails the cell instead of leaving empty brackets.
    return generalNumberText(units) + u' ' + Texts::counted(units, 362, 31501) + u' ' + model + QStringLiteral(" (") + up(roof ? 182 : 183) + u')';
}

QString solutionLine(const QString &sangria, const QString &cell, bool roof)
{
    return sangria + QStringLiteral("- ") + cell + (roof ? QString() : crlf);
}

QString sizeCell(const Datos_Equipo &e, int Lst_metros_pulgadas)
{
    return AirConditionerTexts::sizeCell(e, Lst_metros_pulgadas);
}

QString dimensionsLine(const QString &sangria, const QString &cell)
{
    return sangria + T(1049) + QStringLiteral(": ") + cell;
}

QString roofCharacteristics(const QString &sangria, const Datos_Equipo &e)
{
    // Starts with a break for the empty first line and ends with one, so that the dimensions line
    // can follow directly: at once for the side unit, later from writeRoof for the roof unit.
    return crlf + sangria + C(348) + u' ' + plainNumberText(e.Tension) + QStringLiteral(" V") + crlf + sangria + C(355)
        + u' ' + plainNumberText(e.Potencia) + QStringLiteral(" W") + crlf + sangria + C(361) + u' '
        + plainNumberText(e.Ruido) + QStringLiteral(" dB") + crlf;
}

QString sideCharacteristics(const QString &sangria, const Datos_Equipo &e, const QString &cell)
{
    return roofCharacteristics(sangria, e) + dimensionsLine(sangria, cell);
}

QString priceNotes(const QString &sangria)
{
    // Both notes stand on one line, side first, with three indents as the gap between them.
    return sangria + T(1026) + QStringLiteral(" (") + T(183) + u')' + sangria + sangria + sangria + T(1026)
        + QStringLiteral(" (") + T(182) + u')';
}

QString verdictLine(const QString &sangria, qint32 units, const QString &model, bool fits)
{
    // Ends with a break so that the roof's verdict can follow the side's in the same box.
    return sangria + generalNumberText(units) + u' ' + Texts::counted(units, 362, 31501) + u' ' + model + u' ' + C(fits ? 105 : 115) + crlf;
}

QString verdictCell(bool fits) { return up(fits ? 1031 : 1029); }

QString drawingTitle(bool roof) { return T(54) + QStringLiteral(" (") + T(roof ? 182 : 183) + u')'; }

QString voltageText(const Datos_Equipo &side) { return plainNumberText(side.Tension); }

QString voltageLine(const QString &sangria, const QString &voltage)
{
    // The verdict before it already ends with a break, so this one leaves an empty line between
    // them.
    return crlf + sangria + u'(' + up(4112) + u' ' + voltage + QStringLiteral(" V)");
}

QString voltageCell(const QString &voltage) { return u'(' + up(4112) + u' ' + voltage + QStringLiteral(" V)"); }
} // namespace AirToWaterTexts

using namespace AirToWaterTexts;

void writeAirToWaterUnitColumn(Sheet &sheet, int column, const Datos_Equipo &e, bool roof, bool fits)
{
    // The text comes as a function so that it is composed inside the step: a missing text then
    // costs that one cell and not the rest of the column.
    const auto cell = [&](int row, const std::function<QString()> &text) {
        step([&] { writeStaticCell(sheet, row, column, text()); });
    };
    cell(26, [&] { return generalNumberText(e.Peso) + QStringLiteral(" kg"); });
    cell(27, [&] { return generalNumberText(e.Tension) + QStringLiteral(" V"); });
    cell(28, [] { return QStringLiteral("50/60 Hz"); });
    cell(29, [&] { return generalNumberText(e.Potencia) + QStringLiteral(" W"); });
    cell(31, [&] { return generalNumberText(e.Ruido) + QStringLiteral(" dB"); });
    cell(32, [] { return T(3200); });
    cell(33, [&] { return e.IP; });
    cell(34, [&] { return up(roof ? 182 : 183); });
    cell(35, [] { return T(1026); });
    cell(36, [&] { return verdictCell(fits); });
}

namespace {
// Writes the side solution and also the roof entries that share its rows and boxes: total output,
// model, drawing and the first part of Text6x. writeRoof builds on these, so this must run first.
void writeSide(const Seleccion_Intercambiador_Agua &s, double potencia, const AirToWaterChoices &o,
               AirConditionerWindow *w, Workbook &grid)
{
    Sheet &sheet = grid.sheet();
    const QString &sangria = s.Sangria;
    const Datos_Equipo &e = s.lateral();
    // -1 means that there is a roof solution; any other value takes the branches that blank the
    // roof's cells.
    const bool roof = s.Solucion_Techo == -1;
    const auto window = [&](const std::function<void(AirConditionerWindow &)> &f) { onWindow(w, f); };

    // This cell is written directly and not through writeStaticCell, so its type and font are set
    // here before the text.
    step([&] {
        sheet.setCellType(40, 3, CellType::StaticText);
        sheet.editCell(40, 3).font.name = QStringLiteral("Ms Sans Serif");
        sheet.setStaticText(40, 3, flowLine(s.Caudal_Agua));
    });
    window([&](AirConditionerWindow &w) { w.setCaption(QStringLiteral("Text4_1"), C(351)); });
    window([&](AirConditionerWindow &w) { w.setCaption(QStringLiteral("Text6_1"), sangria + C(346)); });

    // setText starts Text3 afresh; the performance lines below are appended and must come after
    // it.
    window([&](AirConditionerWindow &w) { w.setText(QStringLiteral("Text3"), requiredPowerLine(sangria, potencia)); });
    step([&] { writeStaticCell(sheet, 17, 12, requiredPowerCell(potencia)); });

    step([&] { writeStaticCell(sheet, 19, 12, performanceCell(s.Unidades_Necesarias_Lateral, e.Potencia_Calculada)); });
    // Taken back from the sheet so that window and report show the same figure; the cell has to be
    // written before this step.
    window([&](AirConditionerWindow &w) {
        w.appendText(QStringLiteral("Text3"), performanceLine(sangria, sheet.text(19, 12), false));
    });
    if (roof) {
        // The roof's row 18 lies above the side's row 19 on the sheet, but in Text3 its line comes
        // second, hence this order.
        step([&] { writeStaticCell(sheet, 18, 12, performanceCell(s.Unidades_Necesarias_Techo, s.techo().Potencia_Calculada)); });
        step([&] { writeStaticCell(sheet, 18, 2, T(2029)); });
        window([&](AirConditionerWindow &w) {
            w.appendText(QStringLiteral("Text3"), performanceLine(sangria, sheet.text(18, 12), true));
        });
    } else {
        // The grid keeps its contents between calls, so the roof's value and heading are cleared
        // explicitly.
        step([&] {
            writeStaticCell(sheet, 18, 12, QString());
            writeStaticCell(sheet, 18, 2, QString());
        });
    }

    step([&] { writeStaticCell(sheet, 11, 4, solutionCell(s.Unidades_Necesarias_Lateral, e.Modelo, false)); });
    window([&](AirConditionerWindow &w) { w.appendText(QStringLiteral("text2"), solutionLine(sangria, sheet.text(11, 4), false)); });
    step([&] { writeStaticCell(sheet, 23, 8, e.Modelo); });
    if (roof) {
        step([&] { writeStaticCell(sheet, 13, 4, solutionCell(s.Unidades_Necesarias_Techo, s.techo().Modelo, true)); });
        window([&](AirConditionerWindow &w) { w.appendText(QStringLiteral("text2"), solutionLine(sangria, sheet.text(13, 4), true)); });
        step([&] { writeStaticCell(sheet, 23, 14, s.techo().Modelo); });
    } else {
        step([&] {
            writeStaticCell(sheet, 13, 4, QString());
            writeStaticCell(sheet, 23, 14, QString());
        });
    }

    // value() gives an empty drawing for an index that is not there. The shared variable holds the
    // side's drawing only until writeRoof, if it runs, replaces it with the roof's.
    step([&] {
        Dibujo_Intercambiador_Agua = s.Dibujos.value(s.Indice_Lateral);
        QString word = QStringLiteral("LATERAL");
        cargar_esquema_fpSpread(Dibujo_Intercambiador_Agua, word, grid, 3);
    });
    step([&] { writeMountingLabel(sheet, kSideLabelRow, T(2018)); });

    // Also the source of the dimensions line in Text6, here or in writeNoRoof, so it must be
    // filled before either.
    step([&] { writeStaticCell(sheet, 25, 9, sizeCell(e, o.Lst_metros_pulgadas)); });
    // An exact match is enough: 2 needed and 2 fitting counts as fitting.
    const bool fits = s.Unidades_Caben_Lateral >= s.Unidades_Necesarias_Lateral;
    writeAirToWaterUnitColumn(sheet, 9, e, false, fits);
    // Starts Text4 afresh; the roof's verdict and the voltage line are appended to it later.
    window([&](AirConditionerWindow &w) {
        w.setText(QStringLiteral("Text4"), verdictLine(sangria, s.Unidades_Necesarias_Lateral, e.Modelo, fits));
    });

    window([&](AirConditionerWindow &w) {
        if (Drawing *d = w.drawing()) {
            CargarPlanoAutocadClimatizador(*d, drawingTitle(false), e.Alto, e.Ancho, QStringLiteral("LATERAL"), 0);
            // The roof unit passes its depth where the side unit passes its height, as its
            // footprint is what the roof takes up.
            if (roof)
                CargarPlanoAutocadClimatizador(*d, drawingTitle(true), s.techo().Profundo, s.techo().Ancho,
                                               QStringLiteral("TECHO"), 0);
        }
    });

    // These boxes are filled here only when both solutions exist; otherwise writeNoRoof sets Text6
    // and its caption.
    if (roof) {
        window([&](AirConditionerWindow &w) { w.setText(QStringLiteral("text5_1"), C(345)); });
        window([&](AirConditionerWindow &w) { w.setText(QStringLiteral("Text5"), priceNotes(sangria)); });
        window([&](AirConditionerWindow &w) { w.setCaption(QStringLiteral("Text6_1"), C(346) + u' ' + e.Modelo); });
        window([&](AirConditionerWindow &w) {
            w.setCaption(QStringLiteral("Text6_1x"), C(346) + u' ' + s.techo().Modelo);
            w.setShown(QStringLiteral("Text6_1x"), true);
        });
        window([&](AirConditionerWindow &w) {
            w.setText(QStringLiteral("Text6"), sideCharacteristics(sangria, e, sheet.text(25, 9)));
        });
        // The dimensions line is still missing here: writeRoof appends it once cell (25, 15) is
        // written.
        window([&](AirConditionerWindow &w) { w.setText(QStringLiteral("Text6x"), roofCharacteristics(sangria, s.techo())); });
    }
}

// Appends to Text6x and Text4, which writeSide has set in the same call; run alone, it would add
// to whatever the boxes held.
void writeRoof(const Seleccion_Intercambiador_Agua &s, const AirToWaterChoices &o, AirConditionerWindow *w,
               Workbook &grid)
{
    Sheet &sheet = grid.sheet();
    const Datos_Equipo &e = s.techo();
    const auto window = [&](const std::function<void(AirConditionerWindow &)> &f) { onWindow(w, f); };
    step([&] { writeStaticCell(sheet, 25, 15, sizeCell(e, o.Lst_metros_pulgadas)); });
    window([&](AirConditionerWindow &w) {
        w.appendText(QStringLiteral("Text6x"), dimensionsLine(s.Sangria, sheet.text(25, 15)));
    });
    const bool fits = s.Unidades_Caben_Techo >= s.Unidades_Necesarias_Techo;
    writeAirToWaterUnitColumn(sheet, 15, e, true, fits);
    window([&](AirConditionerWindow &w) {
        w.appendText(QStringLiteral("Text4"), verdictLine(s.Sangria, s.Unidades_Necesarias_Techo, e.Modelo, fits));
    });
    step([&] {
        Dibujo_Intercambiador_Agua = s.Dibujos.value(s.Indice_Techo);
        QString word = QStringLiteral("TECHO");
        cargar_esquema_fpSpread(Dibujo_Intercambiador_Agua, word, grid, 3);
    });
    step([&] { writeMountingLabel(sheet, kRoofLabelRow, T(2017)); });
    // Sets the count outright, so the rows that writeTail adds do not pile up from call to call. A
    // sheet without a roof gets 100 instead.
    step([&] { sheet.setRowCount(131); });
}

// Completes the side's texts and removes what an earlier call with a roof solution may have left
// in the sheet and window.
void writeNoRoof(const Seleccion_Intercambiador_Agua &s, AirConditionerWindow *w, Workbook &grid)
{
    Sheet &sheet = grid.sheet();
    const Datos_Equipo &e = s.lateral();
    const auto window = [&](const std::function<void(AirConditionerWindow &)> &f) { onWindow(w, f); };
    window([&](AirConditionerWindow &w) { w.setCaption(QStringLiteral("Text6_1"), C(346) + u' ' + e.Modelo); });
    window([&](AirConditionerWindow &w) {
        w.setText(QStringLiteral("Text6"), sideCharacteristics(s.Sangria, e, sheet.text(25, 9)));
    });
    step([&] {
        // No roof column: its heading goes with it.
        writeStaticCell(sheet, 22, 14, QString());
        writeStaticCell(sheet, 23, 14, QString());
        // Runs through row 30 too, which writeAirToWaterUnitColumn does not write.
        for (int row = 25; row <= 36; ++row)
            writeStaticCell(sheet, row, 15, QString());
    });
    // Row 98 lies within the 100 rows kept, so shortening the sheet would not remove this text.
    step([&] { writeStaticCell(sheet, 98, 2, QString()); });
    step([&] { sheet.setRowCount(100); });
    window([&](AirConditionerWindow &w) { w.setShown(QStringLiteral("Text6_1x"), false); });
}

void writeTail(const Seleccion_Intercambiador_Agua &s, const AirToWaterChoices &o, AirConditionerWindow *w,
               Workbook &grid)
{
    Sheet &sheet = grid.sheet();
    step([&] {
        // The footers of an earlier run; the roof label stands where the side's was.
        for (int i = 0; i <= 3; ++i) {
            // Rows 100 to 103 and 131 to 134 are the two places a footer can have stood. With a
            // roof solution row 100 holds the roof label just written, so the first group is left
            // alone.
            if (s.Solucion_Techo != -1)
                writeStaticCell(sheet, 100 + i, 2, QString());
            writeStaticCell(sheet, 131 + i, 2, QString());
        }
    });
    // Makes room for the footer: 100 rows become 104 and 131 become 135. Taking the 4 off again
    // below gives 100 or 131, the first of the rows blanked above.
    step([&] { sheet.setRowCount(sheet.rowCount() + 4); });
    // Over the columns the page prints (16), so that a wrapped line shows whole.
    step([&] { CrearFooter_fpSpread(grid, 5, toInt16(sheet.rowCount() - 4), 1, 16); });

    // The side unit's voltage stands for the whole selection, with or without a roof unit.
    const QString voltage = voltageText(s.lateral());
    onWindow(w, [&](AirConditionerWindow &w) { w.appendText(QStringLiteral("Text4"), voltageLine(s.Sangria, voltage)); });
    step([&] { writeStaticCell(sheet, 15, 3, voltageCell(voltage)); });
    step([&] { Poner_Nota_Temperatura(o.Lst_Tipo_Temperatura, o.Label15); });
    step([&] { writeStaticCell(sheet, 20, 2, o.Label15); });
}
} // namespace

void writeAirToWaterOutput(const Seleccion_Intercambiador_Agua &s, double potencia, const AirToWaterChoices &o,
                           AirConditionerWindow *window, ReportGrids &grids)
{
    Workbook &grid = grids.fpSpread5;
    // Runs before the roof branch, which adds to boxes set here and, without a roof, reads the
    // size cell (25, 9).
    writeSide(s, potencia, o, window, grid);
    if (s.Solucion_Techo == -1)
        writeRoof(s, o, window, grid);
    else
        writeNoRoof(s, window, grid);
    writeTail(s, o, window, grid);
}

void closeAirToWaterCall(AirConditionerWindow *w, ReportGrids &grids)
{
    onWindow(w, [](AirConditionerWindow &w) { w.selectTab(2); });
    step([&] {
        grids.fpSpread5.sheet().setActiveCell(1, 1);
        grids.fpSpread5.setSetting(GridSetting::PageFilled, 1);
    });
    // All of these share one step, so a failure on one control leaves those after it as they were.
    onWindow(w, [](AirConditionerWindow &w) {
        w.setShown(QStringLiteral("Pb_NumeroClimatizadores"), false);
        for (int i = 0; i <= 4; ++i)
            w.setShown(QStringLiteral("Pb_CalculoVoltaje(%1)").arg(i), false);
        w.setShown(QStringLiteral("Label1"), false);
    });
}
