/*
 * Turns a finished selection into texts on the results window and cells on the sheet of fpSpread3,
 * then saves that sheet. The side part runs first, the roof part only when Solucion_Techo is -1,
 * and the completion last. The order matters: the side part sets the boxes text2, Text3, Text4 and
 * Text5 afresh, and the later parts append to them. All three parts share one Steps object, so an
 * overflow in one of them also silences those after it. The composers only build strings and touch
 * neither window nor sheet.
 */
#include "selection/cooling/air_conditioner_output.h"

#include "common/error_box.h"
#include "common/number_text.h"
#include "common/program_paths.h"
#include "common/texts.h"
#include "common/units.h"
#include "common/version_helpers.h"
#include "enclosure/enclosure_drawing.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/sheet_file.h"
#include "report/sheet_services.h"
#include "report/temperature_note.h"
#include "selection/cooling/air_conditioner_window.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {
const QString crlf = QStringLiteral("\r\n");
const QString procedure = QStringLiteral("Calculo_Climatizadores");

QString T(int n) { return Texts::require(n); }   // straight from the table: a missing text fails
QString C(int n) { return Cargar_Texto(n); }     // " " for a missing text
QString up(int n) { return T(n).toUpper(); }

// Runs the output's steps: a failing step shows the error box and the next one runs; an
// overflow stops the rest.
class Steps
{
public:
    void operator()(const std::function<void()> &step)
    {
        if (m_stopped)
            return;
        // Nothing is rolled back: what a step wrote before it failed stays written, and the rest
        // of that step is skipped. Work that must survive a neighbour's failure therefore needs a
        // step of its own.
        try {
            step();
        } catch (...) {
            const Failure failure = currentFailure();
            showErrorBox(procedure, failure);
            // The flag is not reset, so after an overflow every later call on this object returns
            // at once, including the one that saves the file.
            if (failure.number() == 6)
                m_stopped = true;
        }
    }
    bool stopped() const { return m_stopped; }
    // A step on the window, skipped when there is none.
    void onWindow(AirConditionerWindow *w, const std::function<void(AirConditionerWindow &)> &f)
    {
        (*this)([&] {
            if (w)
                f(*w);
        });
    }

private:
    bool m_stopped = false;
};

// The longest of the three labels in the texts now loaded, so the padding follows the language. A
// missing text counts as one character, since C gives a blank for it.
int labelWidth()
{
    return int(std::max({C(348).size(), C(347).size(), C(479).size()}));
}
// Pads a label so that its value starts two columns after the longest one. With label lengths 7, 4
// and 10 the width is 10, and the label of 4 gets 10 - 4 + 2 = 8 spaces.
QString gap(int number) { return Cadena_Espacios(qint16(labelWidth() - C(number).size() + 2)); }
} // namespace

namespace AirConditionerTexts {
QString wholeText(double value) { return generalNumberText(double(toInt32(value))); }

QString H1(const QString &sangria)
{
    // Long captions lose their indent: 57 characters are still indented, 58 are not. The length is
    // measured before the change to upper case, which can lengthen some texts.
    const QString text = C(363);
    return (text.size() < 58 ? sangria : QString()) + text.toUpper();
}

QString requiredPower(double watts, int Lst_Unidad)
{
    // Index 0 means watts and any other index BTU/h, the same test as in capacity and ratedPower.
    // Both units are cut to whole numbers here.
    return Lst_Unidad == 0 ? wholeText(watts) + QStringLiteral(" W")
                           : wholeText(Watios_a_BTUh(watts)) + QStringLiteral(" BTU/h");
}

QString T1(double watts, int Lst_Unidad) { return up(1052) + requiredPower(watts, Lst_Unidad) + crlf; }

QString solutionCell(qint32 units, const QString &model, bool roof)
{
    return generalNumberText(units) + u' ' + Texts::counted(units, 1050, 31501) + u' ' + model + QStringLiteral(" (") + T(roof ? 182 : 183)
        + u')';
}

QString S1(const QString &sangria, qint32 units, const QString &model)
{
    return sangria + sangria + QStringLiteral("A- ") + generalNumberText(units) + u' ' + Texts::counted(units, 362, 31501) + u' ' + model
        + QStringLiteral(" (") + T(183) + u')' + crlf;
}

// Carries no line break because it is appended as the last line of text2, after S1, which ends its
// own. T2 and roofCapacityLine, and P1 and roofPrice, pair up in the same way.
QString B1(const QString &sangria, qint32 units, const QString &model)
{
    return sangria + sangria + QStringLiteral("B- ") + generalNumberText(units) + u' ' + Texts::counted(units, 362, 31501) + u' ' + model
        + QStringLiteral(" (") + T(182) + u')';
}

QString characteristics(const QString &model) { return C(346) + u' ' + model; }

// Unlike requiredPower, this formats both units with powerNumberText and does not force the BTU/h
// figure to a whole number.
QString capacity(double totalWatts, int Lst_Unidad)
{
    return Lst_Unidad == 0 ? powerNumberText(totalWatts) + QStringLiteral(" W")
                           : powerNumberText(Watios_a_BTUh(totalWatts)) + QStringLiteral(" BTU/h");
}

QString temperatureBracket(const AirConditionerChoices &o, const AirConditionerTemperatures &t)
{
    const bool celsius = o.Lst_Tipo_Temperatura == 0;
    const QString unit = T(celsius ? 7052 : 7053);
    // Nothing is converted here: the Celsius texts are those the selection received, the
    // Fahrenheit ones those read from the temperature page. An empty Fahrenheit field thus leaves
    // only its unit in the bracket.
    const QString inside = celsius ? t.ti : o.fld_td_max_Fahrenheit;
    const QString outside = celsius ? t.te : o.fld_te_max_Fahrenheit;
    return QStringLiteral(" (") + inside.trimmed() + u' ' + unit + QStringLiteral(", ") + outside.trimmed() + u' ' + unit + u')';
}

QString T2(double totalWatts, const AirConditionerChoices &o, const AirConditionerTemperatures &t)
{
    return up(3104) + QStringLiteral(" A ") + up(367) + QStringLiteral(" :") + capacity(totalWatts, o.Lst_Unidad)
        + temperatureBracket(o, t) + crlf;
}

QString roofCapacityLine(double totalWatts, const AirConditionerChoices &o, const AirConditionerTemperatures &t)
{
    return up(3104) + QStringLiteral(" B ") + up(367) + u' ' + capacity(totalWatts, o.Lst_Unidad)
        + temperatureBracket(o, t);
}

QString verdictStart(bool roof)
{
    // The title must exist in the text table, but a missing side or roof word only leaves a blank
    // in the brackets, because C is used for it instead of T.
    return up(3105) + (roof ? QStringLiteral(" B ") : QStringLiteral(" A ")) + QStringLiteral(" (")
        + C(roof ? 182 : 183) + QStringLiteral(") : ");
}

QString P1(const QString &sangria)
{
    return sangria + T(1034) + u' ' + up(3106) + QStringLiteral(" A :") + T(1026) + crlf;
}

QString roofPrice(const QString &sangria)
{
    return sangria + T(1034) + u' ' + up(3106) + QStringLiteral(" B: ") + T(1026);
}

QString A1(const QString &sangria, const QString &voltage)
{
    return sangria + C(348) + gap(348) + voltage + QStringLiteral(" V");
}

QString A2(const QString &sangria, double peso)
{
    return sangria + C(347) + gap(347) + generalNumberText(peso) + QStringLiteral(" kg");
}

QString A3(const QString &sangria, const QString &sizeCell)
{
    return sangria + C(479) + u':' + gap(479) + sizeCell;
}

// Builds all three lines for one box, with a single space after the label instead of the padding
// that A1 to A3 use.
QString roofCharacteristics(const QString &sangria, const QString &voltage, double peso, const QString &sizeCell)
{
    return sangria + C(348) + u' ' + voltage + QStringLiteral(" V") + crlf + sangria + C(347) + u' '
        + Formatear_Decimal(plainNumberText(peso)) + QStringLiteral(" kg") + crlf + sangria + C(479) + QStringLiteral(": ")
        + sizeCell;
}

QString voltageLine(const QString &voltage) { return u'(' + up(4112) + u' ' + voltage + QStringLiteral(" V)"); }

QString sizeCell(const Datos_Equipo &e, int Lst_metros_pulgadas)
{
    // Index 0 gives millimetres; any other value, including the -1 of a list with nothing chosen,
    // gives inches. The order is height, width, depth in both cases.
    if (Lst_metros_pulgadas == 0)
        return plainNumberText(e.Alto) + QStringLiteral(" x ") + plainNumberText(e.Ancho) + QStringLiteral(" x ")
            + plainNumberText(e.Profundo) + QStringLiteral(" mm");
    return inchesText(e.Alto) + QStringLiteral(" x ") + inchesText(e.Ancho) + QStringLiteral(" x ") + inchesText(e.Profundo)
        + QStringLiteral(" in");
}

QString ratedPower(double watts, int Lst_Unidad)
{
    return Lst_Unidad == 0 ? powerNumberText(watts) + QStringLiteral(" W")
                           : wholeText(Watios_a_BTUh(watts)) + QStringLiteral(" BTU/h");
}

// The limits are shown in °C whatever temperature unit was chosen, as no choice is passed in.
QString regulationRange(double regMin, double regMax)
{
    return u'(' + plainNumberText(regMin) + u',' + plainNumberText(regMax) + QStringLiteral(")(°C)");
}

QString unitVoltage(const Datos_Equipo &e) { return plainNumberText(e.Tension); }

QString auxiliaryReference(double profundo)
{
    // The depth is compared exactly, so only 600 and 800 have a reference of their own. Every
    // other depth falls through to text 9061, as does the 0 that writeRoof passes when there is no
    // enclosure.
    if (profundo == 600)
        return QStringLiteral("QXZDRK17305");
    if (profundo == 800)
        return QStringLiteral("QXZDRK17306");
    return C(9061);
}
} // namespace AirConditionerTexts

using namespace AirConditionerTexts;

void writeStaticCell(Sheet &sheet, int row, int col, const QString &text)
{
    sheet.setCellType(row, col, CellType::StaticText);
    sheet.setStaticText(row, col, text);
}

void writeStaticCellLike(Sheet &sheet, int row, int col, const QString &text, int likeRow, int likeCol)
{
    writeStaticCell(sheet, row, col, text);
    // The source cell is copied before editCell is called, so the edit cannot change the look
    // being taken over. Only font and fore are carried across; other attributes of the target cell
    // stay.
    const Cell like = sheet.cellOrDefault(likeRow, likeCol);
    Cell &cell = sheet.editCell(row, col);
    cell.font = like.font;
    cell.fore = like.fore;
}

void writeUnitColumn(Sheet &sheet, int column, const Datos_Equipo &e, const AirConditionerLookups &l,
                     const AirConditionerChoices &o)
{
    writeStaticCell(sheet, 25, column, sizeCell(e, o.Lst_metros_pulgadas));
    writeStaticCell(sheet, 26, column, generalNumberText(e.Peso) + QStringLiteral(" kg"));
    writeStaticCell(sheet, 27, column, unitVoltage(e) + QStringLiteral(" V"));
    // The frequency is the text read from the project page, not a value of the unit, so both
    // columns show the same one.
    writeStaticCell(sheet, 28, column, o.fld_frecuencia + QStringLiteral(" Hz"));
    writeStaticCell(sheet, 29, column, ratedPower(e.Potencia, o.Lst_Unidad));
    writeStaticCell(sheet, 30, column, ratedPower(l.POTENCIA_L50_50HZ, o.Lst_Unidad));
    writeStaticCell(sheet, 31, column, ratedPower(l.potencia_l35_el_50HZ, o.Lst_Unidad));
    writeStaticCell(sheet, 32, column, ratedPower(l.potencia_l50_el_50HZ, o.Lst_Unidad));
    writeStaticCell(sheet, 33, column, e.IP);
    writeStaticCell(sheet, 34, column, l.GAS);
    writeStaticCell(sheet, 35, column, regulationRange(l.reg_min, l.reg_max));
    writeStaticCell(sheet, 23, column, e.Modelo);
}

QString savedAirConditionerSheetFile()
{
    return QDir(ProgramPaths::dataFolder()).filePath(QStringLiteral("esquemas/tavrum_malverton.json"));
}

namespace {
// Writes the side unit to column 9. It must come before the other parts, because its setText calls
// replace whatever an earlier run left in the boxes that they append to.
void writeSide(Steps &step, const Seleccion_Climatizador &s, double potencia, const AirConditionerChoices &o,
               const AirConditionerTemperatures &t, AirConditionerWindow *w, Workbook &grid)
{
    Sheet &sheet = grid.sheet();
    const Datos_Equipo &e = s.lateral();
    // These lookups run outside the steps, so Indice_Lateral must already be a valid index into
    // Consultas on entry; a failure here would not reach the error box of Steps.
    const AirConditionerLookups &l = s.Consultas.at(s.Indice_Lateral);
    const qint32 n = s.Unidades_Necesarias_Lateral;
    // Capacity of all units together: 3 units of 1500 W give 4500 W. It is this total, not the
    // power of one unit, that is set against the required power.
    const double total = double(n) * e.Potencia_Calculada;
    const auto window = [&](const std::function<void(AirConditionerWindow &)> &f) { step.onWindow(w, f); };
    window([&](AirConditionerWindow &w) { w.setShown(QStringLiteral("Pb_NumeroClimatizadores"), s.Anchura_Conjunto >= 4000); });
    step([] { Informe_Climatizadores = 1; });
    window([&](AirConditionerWindow &w) { w.setCaption(QStringLiteral("Text1"), H1(s.Sangria)); });
    window([&](AirConditionerWindow &w) { w.setText(QStringLiteral("Text3"), T1(potencia, o.Lst_Unidad)); });
    step([&] { writeStaticCell(sheet, 17, 13, requiredPower(potencia, o.Lst_Unidad)); });
    // Cleared ahead of the later step that names the model, so that a stop in between does not
    // leave the previous model on show.
    window([&](AirConditionerWindow &w) {
        w.setCaption(QStringLiteral("Text6_1"), QString());
        w.setCaption(QStringLiteral("Text4_1"), C(351));
    });
    step([&] { writeStaticCell(sheet, 11, 6, solutionCell(n, e.Modelo, false)); });
    window([&](AirConditionerWindow &w) { w.setText(QStringLiteral("text2"), S1(s.Sangria, n, e.Modelo)); });
    step([&] { writeStaticCell(sheet, 18, 13, capacity(total, o.Lst_Unidad) + temperatureBracket(o, t)); });
    window([&](AirConditionerWindow &w) { w.setCaption(QStringLiteral("Text6_1"), characteristics(e.Modelo)); });
    window([&](AirConditionerWindow &w) { w.appendText(QStringLiteral("Text3"), T2(total, o, t)); });
    step([&] {
        Dibujo_Climatizador_Lateral = l.MODELO_DIBUJO;
        QString word = QStringLiteral("LATERAL");
        cargar_esquema_fpSpread(Dibujo_Climatizador_Lateral, word, grid, 1);
    });
    step([&] { writeStaticCell(sheet, 37, 3, T(9914)); });
    // Two separate limits against the same need: how many units fit by size and how many are
    // admitted by weight. With 3 needed, 4 fitting and 2 admitted, Text4 gets the positive line of
    // text 105 and then the warning of text 9950. When the units do not fit, the weight limit is
    // not reported at all.
    const bool fits = s.Unidades_Caben_Lateral >= n;
    const bool admitted = s.Unidades_Admitidas_Lateral >= n;
    window([&](AirConditionerWindow &w) {
        if (fits) {
            w.setText(QStringLiteral("Text4"), verdictStart(false) + C(105).toUpper() + crlf);
            if (!admitted)
                w.appendText(QStringLiteral("Text4"), verdictStart(false) + C(9950).toUpper() + crlf);
        } else {
            w.setText(QStringLiteral("Text4"), verdictStart(false) + C(115).toUpper() + crlf);
        }
    });
    step([&] {
        writeStaticCell(sheet, 36, 9, up(fits ? 1031 : 1029));
        // Row 37 holds a full stop when the units do not fit, nothing when both limits are met,
        // and text 9061 when only the weight limit fails. The roof column uses a dash for the
        // first two cases.
        writeStaticCell(sheet, 37, 9, !fits ? QStringLiteral(".") : admitted ? QString() : C(9061));
    });
    window([&](AirConditionerWindow &w) { w.setText(QStringLiteral("Text5"), P1(s.Sangria)); });
    const QString voltage = unitVoltage(e);
    window([&](AirConditionerWindow &w) {
        w.setText(QStringLiteral("fld_auxiliar1"), A1(s.Sangria, voltage));
        w.setText(QStringLiteral("fld_auxiliar2"), A2(s.Sangria, e.Peso));
    });
    // Must stay ahead of the next step, which reads the size back from row 25 of this column.
    step([&] { writeUnitColumn(sheet, 9, e, l, o); });
    // Text6 is joined from the three auxiliary boxes by reading them back, so all of them have to
    // be filled first.
    window([&](AirConditionerWindow &w) {
        w.setText(QStringLiteral("fld_auxiliar3"), A3(s.Sangria, sheet.text(25, 9)));
        w.setText(QStringLiteral("Text6"), w.text(QStringLiteral("fld_auxiliar1")) + crlf
                                               + w.text(QStringLiteral("fld_auxiliar2")) + crlf
                                               + w.text(QStringLiteral("fld_auxiliar3")) + crlf);
    });
    window([&](AirConditionerWindow &w) {
        if (Drawing *d = w.drawing()) {
            CargarPlanoAutocadClimatizador(*d, C(55) + QStringLiteral(" (") + C(183) + u')', e.Alto, e.Ancho,
                                           QStringLiteral("LATERAL"), 0);
            // The roof plan is loaded here, in the same step as the side plan, so a failure of the
            // first also skips the second. The side unit is drawn height by width, the roof unit
            // depth by width.
            if (s.Solucion_Techo == -1)
                CargarPlanoAutocadClimatizador(*d, C(55) + QStringLiteral(" (") + C(182) + u')', s.techo().Profundo,
                                               s.techo().Ancho, QStringLiteral("TECHO"), 0);
        }
    });
}

// Writes the roof unit to column 15 and appends its lines to the boxes begun by writeSide. Call it
// only when there is a roof solution, since techo() and Indice_Techo are used without a test.
void writeRoof(Steps &step, const Seleccion_Climatizador &s, const AirConditionerChoices &o,
               const AirConditionerTemperatures &t, std::span<const Armario> armarios, AirConditionerWindow *w,
               Workbook &grid)
{
    Sheet &sheet = grid.sheet();
    const Datos_Equipo &e = s.techo();
    const AirConditionerLookups &l = s.Consultas.at(s.Indice_Techo);
    const qint32 n = s.Unidades_Necesarias_Techo;
    const double total = double(n) * e.Potencia_Calculada;
    const auto window = [&](const std::function<void(AirConditionerWindow &)> &f) { step.onWindow(w, f); };
    step([&] { writeStaticCell(sheet, 19, 3, T(2005)); });
    window([&](AirConditionerWindow &w) { w.appendText(QStringLiteral("text2"), B1(s.Sangria, n, e.Modelo)); });
    window([&](AirConditionerWindow &w) {
        w.setCaption(QStringLiteral("Text6_1x"), characteristics(e.Modelo));
        w.setShown(QStringLiteral("Text6_1x"), true);
    });
    window([&](AirConditionerWindow &w) { w.appendText(QStringLiteral("Text3"), roofCapacityLine(total, o, t)); });
    step([&] { writeStaticCell(sheet, 13, 6, solutionCell(n, e.Modelo, true)); });
    step([&] { writeStaticCell(sheet, 19, 13, capacity(total, o.Lst_Unidad) + temperatureBracket(o, t)); });
    step([&] {
        Dibujo_Climatizador_Techo = l.MODELO_DIBUJO;
        QString word = QStringLiteral("TECHO");
        cargar_esquema_fpSpread(Dibujo_Climatizador_Techo, word, grid, 1);
    });
    // The roof layout needs the longer sheet: completePage clears cells down to row 113 and places
    // the footer by the row count.
    step([&] { sheet.setRowCount(114); });
    // The label in the look of the side diagram's (row 49), which the side layout keeps.
    step([&] { writeStaticCellLike(sheet, 83, 5, T(2017), 49, 3); });
    const bool fits = s.Unidades_Caben_Techo >= n;
    const bool admitted = s.Unidades_Admitidas_Techo >= n;
    // Only the first enclosure's depth decides the reference, even when there are several.
    const double depth = armarios.empty() ? 0 : armarios.front().PROFUNDO;
    step([&] {
        const QString start = verdictStart(true);
        if (fits) {
            // The window is tested inside the step, not through onWindow, because the cells of
            // rows 36 and 37 have to be written even without a window.
            if (w)
                w->appendText(QStringLiteral("Text4"), start + C(105).toUpper());
            writeStaticCell(sheet, 36, 15, up(1031));
            if (admitted) {
                writeStaticCell(sheet, 37, 15, QStringLiteral("-"));
            } else {
                const QString reference = auxiliaryReference(depth);
                // The break comes first here, as the verdict line before it was appended without
                // one.
                if (w)
                    w->appendText(QStringLiteral("Text4"), crlf + start + C(9951).toUpper() + u' ' + reference);
                writeStaticCell(sheet, 37, 15, reference);
            }
        } else {
            if (w)
                w->appendText(QStringLiteral("Text4"), start + C(115).toUpper());
            writeStaticCell(sheet, 36, 15, up(1029));
            writeStaticCell(sheet, 37, 15, QStringLiteral("-"));
        }
    });
    window([&](AirConditionerWindow &w) { w.setText(QStringLiteral("text5_1"), C(345)); });
    window([&](AirConditionerWindow &w) { w.appendText(QStringLiteral("Text5"), roofPrice(s.Sangria)); });
    const QString voltage = unitVoltage(e);
    // Comes before the step that fills Text6x, which takes the size from row 25 of this column.
    step([&] { writeUnitColumn(sheet, 15, e, l, o); });
    window([&](AirConditionerWindow &w) {
        w.setText(QStringLiteral("Text6x"), roofCharacteristics(s.Sangria, voltage, e.Peso, sheet.text(25, 15)));
    });
}

void completePage(Steps &step, const Seleccion_Climatizador &s, const AirConditionerChoices &o,
                  AirConditionerWindow *w, Workbook &grid)
{
    Sheet &sheet = grid.sheet();
    const auto window = [&](const std::function<void(AirConditionerWindow &)> &f) { step.onWindow(w, f); };
    const bool roof = s.Solucion_Techo == -1;
    if (!roof) {
        step([&] {
            // Without a roof solution its cells are blanked, so that one written earlier to the
            // same workbook does not show through. Rows 23 to 37 cover the unit column and both
            // verdict rows.
            writeStaticCell(sheet, 13, 6, QString());
            writeStaticCell(sheet, 19, 3, QString());
            writeStaticCell(sheet, 19, 13, QString());
            for (int row = 23; row <= 37; ++row)
                writeStaticCell(sheet, row, 15, QString());
            // Row 83 lies inside the shorter sheet of 87 rows, so cutting the row count would not
            // remove this label.
            writeStaticCell(sheet, 83, 5, QString());
        });
        step([&] { sheet.setRowCount(87); });
        window([&](AirConditionerWindow &w) { w.setShown(QStringLiteral("Text6_1x"), false); });
    }
    // The voltage line of every reporting call; the side verdict already ends its line.
    const QString voltage = unitVoltage(s.lateral());
    window([&](AirConditionerWindow &w) {
        w.appendText(QStringLiteral("Text4"), (roof ? crlf : QString()) + voltageLine(voltage));
    });
    step([&] { writeStaticCell(sheet, 38, 5, voltageLine(voltage)); });

    window([&](AirConditionerWindow &w) { w.selectTab(2); });
    step([&] {
        sheet.setActiveCell(1, 1);
        grid.setSetting(GridSetting::PageFilled, 1);
    });
    window([&](AirConditionerWindow &w) {
        for (int i = 0; i <= 2; ++i)
            w.setShown(QStringLiteral("Pb_CalculoVoltaje(%1)").arg(i), false);
        const QString tip = T(4114);
        w.setShown(QStringLiteral("Pb_CalculoVoltaje(3)"), true);
        w.addToolTip(QStringLiteral("Pb_CalculoVoltaje(3)"), tip + QStringLiteral(" 230 V"));
        w.setShown(QStringLiteral("Pb_CalculoVoltaje(4)"), true);
        w.addToolTip(QStringLiteral("Pb_CalculoVoltaje(4)"), tip + QStringLiteral(" 400 V"));
    });
    window([&](AirConditionerWindow &w) {
        w.setCaption(QStringLiteral("Label1"), T(4115));
        w.setShown(QStringLiteral("Label1"), true);
    });
    step([&] { Poner_Nota_Temperatura(o.Lst_Tipo_Temperatura, o.Label15); });
    step([&] { writeStaticCell(sheet, 20, 3, o.Label15); });
    step([&] {
        // A diagram's anchor stays a picture cell, or its picture would lose its span.
        for (int row : {83, 84, 85, 86, 106, 107, 108, 109, 110, 111, 112, 113})
            if (row <= sheet.rowCount()) {
                const Cell *cell = sheet.cell(row, 2);
                if (!cell || cell->type != CellType::Picture)
                    sheet.setStaticText(row, 2, QString());
            }
    });
    // The footer starts four rows above the row count: at row 110 of 114, or at row 83 of 87. The
    // row count must therefore be final by now.
    step([&] { CrearFooter_fpSpread(grid, 3, qint16(sheet.rowCount() - 4), 2, 18); });
    // Saving comes last so that the file holds the completed page. The result of mkpath is not
    // tested, because a folder that could not be made shows up as a failed save, which Steps
    // reports as failure 75.
    step([&] {
        const QString file = savedAirConditionerSheetFile();
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (!saveSheetFile(grid, file))
            throw Failure(75, QStringLiteral("Vetrisol"),
                          QStringLiteral("The file %1 could not be written").arg(QDir::toNativeSeparators(file)));
    });
}
} // namespace

// A null window is allowed: the steps on the window are then skipped, while the sheet is still
// filled and saved.
void writeAirConditionerOutput(const Seleccion_Climatizador &s, double potencia, const AirConditionerChoices &o,
                               const AirConditionerTemperatures &t, qint16 numero, std::span<const Armario> armarios,
                               AirConditionerWindow *window, ReportGrids &grids)
{
    Q_UNUSED(numero);
    Steps step;
    writeSide(step, s, potencia, o, t, window, grids.fpSpread3);
    if (s.Solucion_Techo == -1)
        writeRoof(step, s, o, t, armarios, window, grids.fpSpread3);
    completePage(step, s, o, window, grids.fpSpread3);
}
