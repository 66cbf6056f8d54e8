/*
 * Picks the heaters for the required heating power and writes the solution to the results panels
 * and to report pages 1 and 8. The run first settles whether there is anything to propose, then
 * reads the catalogue once and chooses a model and its count n. From there a chain of small steps
 * fills the texts, all working on the same chosen row, count and fit result. Several panel texts
 * are built up piece by piece and some are read back later, so the order of the steps matters.
 */
#include "selection/heating/heater_run.h"

#include "common/catalogue.h"
#include "common/error_box.h"
#include "common/step_errors.h"
#include "common/number_text.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "common/units.h"
#include "common/main_state.h"
#include "report/report_captions.h"
#include "report/sheet_services.h"
#include "selection/heating/heater_state.h"
#include "thermal/calculation_results.h"
#include "thermal/calculation_run.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/workbook.h"
#include "results/mounting_fit.h"
#include "results/results_panels.h"
#include "selection/heating/control_devices.h"
#include "selection/heating/heater_advice.h"
#include "selection/heating/heater_page_rules.h"
#include "selection/heating/heater_selection.h"

#include <QColor>
#include <QFileInfo>
#include <cmath>

namespace {

const QString procedure = QStringLiteral("Calculo_Resistencias_Calefactoras");
const QString crlf = QStringLiteral("\r\n");
const QString nine = QString(9, u' ');

// Runs one piece of work under this procedure's name and tells whether it completed. Only the
// catalogue read looks at the answer; after the other steps the run goes on with the next one, so
// one missing value costs its own text and not the whole solution.
bool step(const std::function<void()> &s)
{
    return runStep(procedure, s);
}

// Makes the cell static text before filling it. An empty text is how the run blanks a cell of the
// template.
void cell(Workbook &grid, int row, int col, const QString &text)
{
    Sheet &sheet = grid.sheet();
    sheet.setCellType(row, col, CellType::StaticText);
    sheet.setStaticText(row, col, text);
}

QString str(double value) { return generalNumberText(value); }
QString trimmed(double value) { return plainNumberText(value); }

// A catalogue value that is Null fails the step that reads it.
double value(const CatalogueRow &row, const QString &name)
{
    if (row.isNull(name))
        throw Failure(94, procedure, QStringLiteral("Invalid use of Null"));
    return row.number(name);
}
QString textValue(const CatalogueRow &row, const QString &name)
{
    if (row.isNull(name))
        throw Failure(94, procedure, QStringLiteral("Invalid use of Null"));
    return row.text(name);
}

QString inches(double mm)
{
    return inchesText(mm);
}

// The mounting fit of the heater model on the side faces: the units that fit by size.
qint16 heaterUnitsThatFit(const HeaterRunContext &c, const Datos_Equipo &unit)
{
    MountingFitServices services;
    services.cataloguePath = c.cataloguePath;
    // heaterCandidate gives the drill sizes the same values as the outer sizes, so the outline
    // tested here is also the cut-out.
    const MountingUnit outline{unit.Alto, unit.Ancho, unit.Alto_Taladro, unit.Ancho_Taladro, unit.Peso};
    return CalculosSiEntraPorMedidas(c.Modo_Colocacion, QStringLiteral("RESISTENCIAS"), unit.Modelo, QStringLiteral("LATERAL"),
                                     outline, c.Numero_Armarios, c.Armarios, c.Modo_Colocacion, services)
        .Unidades_Total;
}

// The diagram of the heater range under the heading of row 44; without its picture the
// heading goes, so that no heading stands over empty rows.
void placeHeaterDiagram(Workbook &page8, int tipo)
{
    // Indexed by the heater type. Type 3 has no picture, so its empty name keeps the ultrathin one
    // at index 4.
    const QString names[] = {QStringLiteral("calefactora_aislada"), QStringLiteral("calefactora_ventilador"),
                             QStringLiteral("calefactora_aluminio"), QString(), QStringLiteral("calefactora_ultrafina")};
    // The range check keeps an unknown type from reading outside the array; it then gets an empty
    // name and ends like a missing picture, with the heading cleared.
    QString name = tipo >= 0 && tipo <= 4 ? names[tipo] : QString();
    const QString file = name.isEmpty() ? QString() : diagramPictureFile(name);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        cell(page8, 44, 3, QString());
        return;
    }
    QString word = tipo == 4 ? QStringLiteral("CALEFACTORA_ULTRAFINA") : QStringLiteral("CALEFACTORA");
    cargar_esquema_fpSpread(name, word, page8, 6);
}

} // namespace

qint16 heaterSelectionRun(HeaterRunContext &c)
{
    ResultsPanels &panels = *c.panels;
    Workbook &page1 = *c.fpSpread1;
    Workbook &page8 = *c.fpSpread6;
    const double P = c.Potencia_Calefaccion;

    // Nothing to propose: the page's message, no page 8.
    const HeaterProposal proposal = heaterProposal(c.Ninguna_Gama_Valida, P);
    // Decided before the catalogue is opened, so without a valid range or a heating need there is
    // neither a database read nor a template load.
    if (proposal != HeaterProposal::Propose) {
        step([&] { panels.setText(QStringLiteral("text2"), crlf + nine + Texts::require(heaterProposalMessage(proposal))); });
        return 0;
    }

    // One read of the heaters of the band and range; the count is found in memory.
    CatalogueResult heaters;
    // Everything below needs these rows, so this is the one step whose failure ends the run. The
    // result is declared outside the step to outlive it.
    bool readable = step([&] {
        Catalogue catalogue(c.cataloguePath.isEmpty() ? Ruta_Base_Datos() : c.cataloguePath);
        heaters = qualifyingHeaters(catalogue, leadingNumber(c.fld_tension), c.Tipo_Calefactora);
    });
    if (!readable)
        return 0;
    // Empty both when no heater matches the voltage and type and when no count up to 32767 reaches
    // P. Both cases end with the same message.
    const std::optional<HeaterChoice> choice = chooseHeaters(heaters, P);
    if (!choice) {
        Prompts::instance().message(Cargar_Texto(9113), programTitle, Prompts::Icon::Exclamation);
        return 0;
    }
    // The row is taken from heaters, which therefore has to stay unchanged until the end of the
    // run.
    const CatalogueRow &row = heaters.at(choice->rowIndex);
    const int n = choice->n;
    const bool thin = c.Tipo_Calefactora == 4;

    // 1-3: template, page flag and opening texts.
    step([&] {
        // The thin heaters have a template of their own with 92 rows instead of 60; the footer
        // position at the end is worked out from that row count.
        const QString path = thin ? thinHeaterTemplate() : heaterTemplate();
        const bool loaded = c.loadTemplate ? c.loadTemplate(page8, path) : loadReportTemplate(page8, path);
        if (loaded) {
            page8.setBackColor(QColor(255, 255, 255));
            if (c.writeCaptions)
                c.writeCaptions();
            inicializar_fpSpread(page8);
            page8.sheet().setRowCount(thin ? 92 : 60);
            // Comes after the template and the captions, so that clearing the heading of row 44 is
            // the last write to it in this step.
            placeHeaterDiagram(page8, c.Tipo_Calefactora);
        }
    });
    // Set only once a heater is chosen; the early returns above leave the flag as it was.
    Informe_Resistencias = 1;
    // The heating power the selection works with, in the power form; page 1 shows the same figure.
    const QString pText = powerNumberText(regionalRoundTrip(P)) + QStringLiteral(" W");
    step([&] {
        panels.setFontSize(QStringLiteral("text2"), 10);
        for (const char *name : {"Text11", "Text13", "Text12", "Text14"})
            panels.setShown(QLatin1String(name), false);
    });
    step([&] { panels.setCaption(QStringLiteral("Text1"), nine + Cargar_Texto(370).toUpper()); });
    step([&] { cell(page1, 50, 3, Texts::require(4104)); });
    step([&] { cell(page1, 50, 14, pText); });
    if (c.Marca_Propia == 0)
        step([&] { cell(page1, 51, 3, Texts::require(4105)); });
    step([&] { panels.setCaption(QStringLiteral("Text6_1"), Cargar_Texto(369) + u' '); });
    step([&] {
        panels.setText(QStringLiteral("Text3"), crlf + nine + Cargar_Texto(371).toUpper() + u' ' + pText + crlf);
    });
    // Text4 is emptied here, set with the fit result further down and then extended by the advice,
    // the breaker note and the voltage. Should the step that sets it fail, the later pieces still
    // do not land behind the text of an earlier run.
    step([&] { panels.setText(QStringLiteral("Text4"), QString()); });
    step([&] { cell(page8, 39, 3, QString()); });
    // fld_auxiliar1 and fld_auxiliar2 start as bare labels. The weight and the voltage are
    // appended to them later, and Text6 is then put together from both, so setting them again
    // after that point would lose the values.
    step([&] { panels.setText(QStringLiteral("fld_auxiliar1"), Cargar_Texto(347)); });
    step([&] { panels.setText(QStringLiteral("fld_auxiliar2"), Cargar_Texto(348)); });
    step([&] { cell(page8, 17, 9, pText); });
    step([&] { panels.setCaption(QStringLiteral("Text4_1"), Cargar_Texto(351)); });
    step([&] { panels.setShown(QStringLiteral("Text6_1x"), false); });

    // The fit of n heaters of the model.
    qint16 result = 0;
    // Starts as not fitting, so a fit calculation that fails gives result 0 and the texts for
    // heaters that do not fit.
    bool fits = false;
    step([&] {
        const Datos_Equipo unit = heaterCandidate(row);
        const qint16 total = c.unitsThatFit ? c.unitsThatFit(unit) : heaterUnitsThatFit(c, unit);
        // All n heaters must find a place: with n = 3 and room for 2 the result is 0, with room
        // for 3 or more it is -1.
        fits = total >= n;
        result = fits ? -1 : 0;
    });

    // 4-14: the chosen heaters.
    const QString nText = trimmed(n);
    // The plural text comes first and the singular second, as in the provide helper below.
    const QString units = Texts::counted(n, 362, 31501).toUpper();
    // The fit result selects the wording: texts 1030 or 1028 on the panel here, 1031 or 1029 on
    // page 8 in the next step.
    step([&] {
        panels.setText(QStringLiteral("Text4"), nText + u' ' + units + u' ' + textValue(row, "MODELO") + QStringLiteral(" : ")
                                                    + Texts::require(fits ? 1030 : 1028).toUpper() + u' ' + crlf);
    });
    step([&] {
        cell(page8, 39, 3, nText + u' ' + units + u' ' + textValue(row, "MODELO") + u' '
                               + Texts::require(fits ? 1031 : 1029).toUpper());
    });
    // The installed power, not the required one: for P = 1000 W met by three heaters of 400 W this
    // gives 1200 W, while pText keeps showing the 1000 W.
    const auto totalPower = [&] { return powerNumberText(value(row, "POTENCIA") * n) + QStringLiteral(" W"); };
    // "provides" for one heater, "provide" for more.
    const auto provide = [&](int plural) { return Texts::counted(n, plural, 31674); };
    step([&] {
        QString text = crlf + nine + nText + u' ' + units + u' ' + textValue(row, "MODELO").toUpper() + u' '
                     + provide(3107).toUpper() + u' ' + totalPower().trimmed();
        // Dispositivo_Control decides whether the extra line appears, but Dispositivo_Control_2 is
        // the text shown. Row 13 of page 8 follows the same rule below.
        if (!Dispositivo_Control.isEmpty())
            text += crlf + nine + u'+' + Dispositivo_Control_2;
        panels.setText(QStringLiteral("text2"), text);
    });
    step([&] { page1.sheet().editCell(12, 5).font.name = QStringLiteral("Ms Sans Serif"); });
    step([&] {
        cell(page8, 12, 5, str(n) + u' ' + Texts::counted(n, 1025, 31504) + QStringLiteral(" (") + textValue(row, "MODELO")
                               + QStringLiteral(") ") + provide(356) + u' ' + totalPower().trimmed());
    });
    if (!Dispositivo_Control.isEmpty())
        step([&] { cell(page8, 13, 5, u'+' + Dispositivo_Control_2); });
    step([&] { cell(page8, 11, 5, QString()); });
    step([&] { cell(page8, 18, 9, totalPower()); });
    step([&] { cell(page8, 23, 11, textValue(row, "MODELO")); });
    step([&] { cell(page8, 32, 9, Texts::require(1026)); });
    step([&] {
        panels.appendText(QStringLiteral("Text5"), QString(27, u' ') + Texts::require(169) + QStringLiteral(" : ")
                                                       + Texts::require(1026));
    });
    step([&] { cell(page8, 18, 12, QString()); });
    step([&] { cell(page8, 23, 15, QString()); });
    // Blanks column 15 in the rows whose column 9 receives size, weight, voltage, frequency and
    // currents below.
    for (int r = 26; r <= 31; ++r)
        step([&] { cell(page8, r, 15, QString()); });
    // Replaces the caption given to Text6_1 near the start, now with the model name.
    step([&] { panels.setCaption(QStringLiteral("Text6_1"), Cargar_Texto(346) + QString(6, u' ') + textValue(row, "MODELO")); });

    // The heater's size: "h x w x d mm", or in inches.
    const auto sizeText = [&] {
        // All three sizes are read before any text is made, so a Null in one of them fails the
        // calling step and no partial size is written.
        const double h = value(row, "Alto"), w = value(row, "Ancho"), d = value(row, "Profundo");
        return c.Lst_metros_pulgadas == 0
                   ? trimmed(h) + QStringLiteral(" x ") + trimmed(w) + QStringLiteral(" x ") + trimmed(d) + QStringLiteral(" mm")
                   : inches(h) + QStringLiteral(" x ") + inches(w) + QStringLiteral(" x ") + inches(d) + QStringLiteral(" in");
    };
    step([&] { cell(page8, 26, 9, sizeText()); });
    step([&] {
        const QString text = Formatear_Decimal(str(value(row, "Peso"))) + QStringLiteral(" kg");
        cell(page8, 27, 9, text);
        // Extends the label set earlier; Text6 picks up the label and weight together.
        panels.appendText(QStringLiteral("fld_auxiliar1"), u' ' + text.trimmed());
    });
    step([&] {
        const QString text = trimmed(value(row, "VOLTAJE_MIN")) + u'-' + trimmed(value(row, "VOLTAJE_MAX")) + QStringLiteral(" V");
        cell(page8, 28, 9, text);
        panels.appendText(QStringLiteral("fld_auxiliar2"), u' ' + text);
    });
    step([&] { cell(page8, 29, 9, QStringLiteral("50/60 Hz")); });
    // The init captures give the lambda plain copies of the structured bindings, which not every
    // compiler lets a lambda capture directly.
    for (const auto &[r, name] : {std::pair{30, "intensidad_arranque"}, std::pair{31, "intensidad_nominal"}})
        step([&, r = r, name = name] {
            const double amps = value(row, QLatin1String(name));
            // A current stored as 0 is shown as a dash, whereas a Null fails the step and leaves
            // the cell as it was.
            cell(page8, r, 9, amps == 0 ? QStringLiteral("-") : Formatear_Decimal(str(amps)) + QStringLiteral(" A"));
        });
    step([&] {
        const QString size = sizeText();
        // Reads back the two auxiliary fields, so it has to run after the weight and voltage
        // steps. The size goes on a third line.
        panels.setText(QStringLiteral("Text6"), panels.text(QStringLiteral("fld_auxiliar1")) + crlf
                                                    + panels.text(QStringLiteral("fld_auxiliar2")) + crlf
                                                    + Texts::require(1049) + QStringLiteral(": ") + size);
    });
    step([&] {
        // Page 8 has two rows for the advice, so the text is split for rows 41 and 42; without a
        // second part row 42 is blanked. The panel takes the text unsplit, with only the fixed
        // part in capitals.
        const HeaterAdviceRows advice = splitHeaterAdvice(Texts::require(1032) + Dispositivo_Control);
        cell(page8, 41, 3, advice.first);
        cell(page8, 42, 3, advice.second.value_or(QString()));
        panels.appendText(QStringLiteral("Text4"), Texts::require(1032).toUpper() + Dispositivo_Control);
    });
    // The breaker note of the thin heaters has its own row, right under the advice.
    if (hasBreakerNote(c.Tipo_Calefactora, c.Idioma))
        step([&] {
            panels.appendText(QStringLiteral("Text4"), crlf + breakerNote());
            // Splits the same text as the step above to learn whether row 42 is taken. If the
            // advice text changes there, it has to change here too, or the note's row no longer
            // matches.
            const bool twoRows = splitHeaterAdvice(Texts::require(1032) + Dispositivo_Control).second.has_value();
            cell(page8, breakerNoteRow(twoRows), 3, breakerNote());
        });

    // 15-18: voltage line, closing texts and footer.
    step([&] {
        const double low = value(row, "VOLTAJE_MIN"), high = value(row, "VOLTAJE_MAX");
        // Equal limits give a single figure: 115 and 115 read "115 V", while 110 and 250 read
        // "110-250 V".
        const QString v = low != high ? trimmed(low) + u'-' + trimmed(high) + QStringLiteral(" V") : trimmed(low) + QStringLiteral(" V");
        panels.appendText(QStringLiteral("Text4"), crlf + Texts::require(4112) + u' ' + v);
        cell(page8, 15, 4, u'(' + Texts::require(4112) + u' ' + v + u')');
    });
    step([&] {
        panels.setCaption(QStringLiteral("Fld_Temperatura"), QStringLiteral("  "));
        panels.setShown(QStringLiteral("Fld_Temperatura"), false);
    });
    step([&] { cell(page8, 20, 14, QString()); });
    // Called after the panel texts are complete, so the solution is shown with its final contents.
    step([&] {
        if (c.showSolution)
            c.showSolution();
    });
    step([&] { page8.sheet().setActiveCell(1, 1); });
    step([&] {
        // With the row counts set above, the footer starts at row 88 for the thin heaters (92 - 4)
        // and at row 56 for the others (60 - 4).
        if (c.footer)
            c.footer(page8, page8.sheet().rowCount() - 4);
    });
    return result;
}
