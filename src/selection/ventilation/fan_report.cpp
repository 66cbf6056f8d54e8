/*
 * Decides whether fans can remove the heat, chooses them from the catalogue, and writes the
 * solution to the results panels and report page 3. A run passes the heat and temperature checks,
 * computes the airflow, opens the catalogue and chooses; only then does it write the report and
 * call the completion. Failures before the choice end the run, whereas each write is a step of its
 * own, so one failed text does not hold back the rest. The heat load and control device come in
 * through shared globals, and the report flag and drawing name go out the same way.
 */
#include "selection/ventilation/fan_report.h"
#include "common/regional_locale.h"

#include "common/error_box.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "common/units.h"
#include "common/text_cut.h"
#include "report/report_state.h"
#include "report/sheet.h"
#include "report/temperature_note.h"
#include "results/results_panels.h"
#include "selection/heating/control_devices.h"
#include "selection/ventilation/airflow.h"
#include "thermal/calculation_results.h"

#include <QLocale>

namespace {
const QString kProcedure = QStringLiteral("Calculo_Ventiladores");
const QString kCrLf = QStringLiteral("\r\n");
const QString kIndent = QString(9, u' ');

// Drops the step's result, so the following writes go ahead after a failure. Code that depends on
// a step's success calls runStep directly and tests what it returns.
void write(const std::function<void()> &step)
{
    runStep(kProcedure, step);
}

void cell(Sheet &sheet, int row, int col, const QString &text)
{
    sheet.setCellType(row, col, CellType::StaticText);
    sheet.setStaticText(row, col, text);
}

// A field that must hold a number: Null fails as a Null in arithmetic does.
double requiredNumber(const CatalogueRow &row, const QString &field)
{
    if (row.isNull(field))
        throw Failure(94, kProcedure, QStringLiteral("Invalid use of Null"));
    return row.number(field);
}

// A value as the grid writes it: a number in the user's format, a text as it stands.
QString storedText(const CatalogueRow &row, const QString &field)
{
    // A Null is not caught here and would come out as the number 0, so callers test isNull first.
    const QVariant value = row.value(field);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    // No thousands separator and at most 15 significant digits: 1234.5 reads "1234,5" where the
    // decimal sign is a comma.
    QLocale locale = RegionalLocale::get();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value.toDouble(), 'g', 15);
}

// Carries its own leading plus sign, so callers can append it unconditionally; without a hood it
// adds nothing.
QString hoodPart(const Seleccion_Ventilador &s)
{
    return s.Capo.isEmpty() ? QString() : u'+' + s.Capo;
}
} // namespace

// s.Fila must be set, since it is dereferenced at once. Several steps append to a text or read
// back a cell written by an earlier one, so their order matters.
void Rellenar_Informe_Ventiladores(const Seleccion_Ventilador &s, const FanReportInputs &in, ResultsPanels &panels,
                                   Sheet &page3)
{
    const CatalogueRow &row = *s.Fila;
    const double n = s.Numero;
    const bool filter = hasSeparateFilter(s);
    const bool device = !Dispositivo_Control.isEmpty();
    // A lambda rather than a value, so that a failure while converting the airflow falls inside
    // the step that uses it and not outside all of them.
    auto R = [&] { return generalNumberText(toInt32(s.Caudal_Necesario)); };

    // Text3 is built only on a required airflow that could be written whole.
    const bool text3 = runStep(kProcedure, [&] {
        panels.setText(QStringLiteral("Text3"), kCrLf + kIndent + Cargar_Texto(94) + QStringLiteral(" =  ") + R() + u' '
                                                    + Texts::require(7055));
    });
    write([&] { panels.setCaption(QStringLiteral("Text1"), kIndent + Cargar_Texto(95)); });
    const QString text2 = QStringLiteral("text2");
    // Emptied before the new text is composed: if a text lookup fails, the panel is left blank
    // instead of showing the previous run's fan.
    write([&] {
        panels.setText(text2, QString());
        panels.setText(text2, generalNumberText(n) + u' ' + Texts::counted(n, 1042, 31502) + u' ' + s.Ventilador);
    });
    write([&] { panels.appendText(text2, hoodPart(s) + kCrLf); });
    write([&] {
        panels.appendText(text2, QStringLiteral(" +") + plainNumberText(grilleCount(s)) + u' ' + Texts::require(1043)
                                     + u' ' + s.Rejilla);
    });
    // The hood is named a second time because it follows the grille as well as the fan; page 3
    // repeats it likewise in rows 11 and 12.
    write([&] { panels.appendText(text2, hoodPart(s)); });
    if (filter) {
        write([&] {
            panels.appendText(text2, u'+' + plainNumberText(filterCount(s)) + u' ' + Texts::require(7008).toLower()
                                         + u' ' + s.Filtro);
        });
    }
    // The control device on a line of its own, as after a heater result.
    if (device)
        write([&] { panels.appendText(text2, kCrLf + QStringLiteral(" +") + Dispositivo_Control_2); });

    write([&] {
        cell(page3, 11, 4, Quitar_Espacios(generalNumberText(n) + u' ' + Texts::counted(n, 1042, 31502) + u' ' + s.Ventilador
                                           + hoodPart(s)));
    });
    write([&] {
        cell(page3, 12, 4, QString());
        cell(page3, 12, 4, u'+' + plainNumberText(grilleCount(s)) + u' ' + Texts::require(1043) + u' ' + s.Rejilla
                               + hoodPart(s));
    });
    // Cleared in a step of its own because the filter and the control device both append to this
    // cell. With both present they share it, each after a plus sign; with neither it stays empty.
    write([&] { cell(page3, 13, 4, QString()); });
    if (filter) {
        write([&] {
            cell(page3, 13, 4, page3.text(13, 4) + u'+' + plainNumberText(filterCount(s)) + u' ' + Texts::require(7008)
                                   + u' ' + s.Filtro);
        });
    }
    if (device)
        write([&] { cell(page3, 13, 4, page3.text(13, 4) + u'+' + Dispositivo_Control_2); });

    // Set only once a solution is being written. The run starts by resetting it to 0, so a run
    // that ends early leaves it at 0.
    write([&] { Informe_Ventiladores = 1; });
    write([&] {
        Dibujo_Ventilador = Buscar_Valor_Tabla(in.cataloguePath, QStringLiteral("VENTILADORES"),
                                               QStringLiteral("VENTILADOR_RAL7032_NOXEL"), s.Ventilador_Noxel, false,
                                               QStringLiteral("MODELO_DIBUJO"), false)
                                .toString();
    });
    write([&] { Dibujo_Ventilador_2.clear(); });

    // Skipped when the first line of Text3 failed, as appending would then extend whatever text
    // the panel held before.
    if (text3)
        write([&] { panels.appendText(QStringLiteral("Text3"), kCrLf); });
    write([&] { cell(page3, 17, 10, R() + u' ' + Texts::require(7055)); });
    // The airflow of one fan at the chosen frequency times the number of fans: 2 fans of 300 give
    // 600, followed by the 2 in brackets. A Null airflow fails before either target is touched, so
    // Text3 and row 18 both keep what they had.
    write([&] {
        const QString provided = airflowNumberText(requiredNumber(row, airflowColumn(in.frequency)) * n) + u' '
                                 + Texts::require(7055) + QStringLiteral(" (") + plainNumberText(n) + u' ' + Texts::counted(n, 1042, 31502)
                                 + u')';
        if (text3)
            panels.appendText(QStringLiteral("Text3"), kIndent + Cargar_Texto(96) + QStringLiteral(" = ") + provided.trimmed());
        cell(page3, 18, 10, provided);
    });
    write([&] { Poner_Nota_Temperatura(in.Lst_Tipo_Temperatura, in.Label15); });
    write([&] {
        panels.setText(QStringLiteral("text5_1"), Cargar_Texto(345) + u' ' + Texts::require(1044) + u' '
                                                      + generalNumberText(n) + u' ' + Texts::counted(n, 1042, 31502));
    });
    write([&] {
        panels.setText(QStringLiteral("Text5"), QString());
        panels.setText(QStringLiteral("Text5"), kIndent + kIndent + Texts::require(1026));
    });

    // The characteristics.
    write([&] {
        // Index 0 keeps the catalogue's millimetres, which is also the result when the units list
        // is absent, since its fallback is 0.
        const QString dimension = row.text(QStringLiteral("dimension"));
        cell(page3, 24, 7, in.Lst_metros_pulgadas == 0 ? dimension + QStringLiteral(" mm")
                                                       : Convertir_Dimensiones_a_Pulgadas(dimension) + QStringLiteral(" in"));
    });
    // A missing weight leaves the cell blank, while a missing grille weight, power or current is
    // shown as a dash. The voltage has no such substitute: a Null there fails its step.
    write([&] {
        cell(page3, 25, 7, row.isNull(QStringLiteral("peso"))
                               ? QString()
                               : Formatear_Decimal(generalNumberText(row.number(QStringLiteral("peso")))) + QStringLiteral(" kg"));
    });
    write([&] { cell(page3, 26, 7, generalNumberText(requiredNumber(row, QStringLiteral("voltaje"))) + QStringLiteral(" V")); });
    write([&] { cell(page3, 27, 7, in.frequency + QStringLiteral(" Hz")); });
    write([&] { cell(page3, 28, 7, row.text(QStringLiteral("ip"))); });
    write([&] { cell(page3, 29, 7, row.text(QStringLiteral("funcion"))); });
    write([&] {
        cell(page3, 30, 7, row.isNull(QStringLiteral("peso_rejilla"))
                               ? QStringLiteral("-")
                               : Formatear_Decimal(generalNumberText(row.number(QStringLiteral("peso_rejilla"))))
                                     + QStringLiteral(" kg"));
    });
    write([&] {
        // The standard filter is recognised by comparing captions, not option numbers, so both
        // must come from the same buttons in the same language. Two empty captions also count as
        // equal.
        const QString kind = QStringLiteral(" (") + s.Texto_Tipo_Filtro + u')';
        cell(page3, 31, 7, in.standardFilterCaption == s.Texto_Tipo_Filtro ? Texts::require(7009) + kind
                                                                           : row.text(QStringLiteral("filtro")) + kind);
    });
    write([&] { cell(page3, 32, 7, Texts::require(1026)); });
    // The init-captures copy the structured bindings, which a plain [&] cannot portably capture
    // before C++20.
    for (const auto &[r, field] : {std::pair{33, QStringLiteral("potencia")}, std::pair{34, QStringLiteral("imax")}})
        write([&, r = r, field = field] { cell(page3, r, 7, row.isNull(field) ? QStringLiteral("-") : storedText(row, field)); });
    // Blanks the second value column beside the same rows, 24 to 34, that were just filled in
    // column 7.
    for (int r = 24; r <= 34; ++r)
        write([&] { cell(page3, r, 14, QString()); });
    write([&] { page3.setRowCount(59); });

    write([&] { panels.setCaption(QStringLiteral("Text6_1"), Cargar_Texto(346)); });
    const QString text6 = QStringLiteral("Text6");
    write([&] { panels.setText(text6, QString()); });
    if (!row.isNull(QStringLiteral("peso"))) {
        write([&] {
            panels.appendText(text6, kIndent + Cargar_Texto(347) + u' ' + generalNumberText(row.number(QStringLiteral("peso")))
                                         + QStringLiteral(" kg") + kCrLf);
        });
    }
    write([&] {
        panels.appendText(text6, kIndent + Cargar_Texto(348) + u' '
                                     + generalNumberText(requiredNumber(row, QStringLiteral("voltaje"))) + QStringLiteral(" V ")
                                     + kCrLf);
    });
    // Reads the protection text back from the page, so it has to come after the step that writes
    // row 28.
    write([&] { panels.appendText(text6, kIndent + Cargar_Texto(349) + u' ' + page3.text(28, 7) + kCrLf); });
    write([&] { panels.setCaption(QStringLiteral("Text6_1x"), QString()); });
    write([&] { panels.setText(QStringLiteral("Text6x"), QString()); });
    write([&] { panels.setShown(QStringLiteral("Text6_1x"), false); });

    const QString text4 = QStringLiteral("Text4");
    write([&] { panels.setCaption(QStringLiteral("Text4_1"), Cargar_Texto(351)); });
    write([&] { panels.setText(text4, QString()); });
    write([&] { panels.appendText(text4, kIndent + QStringLiteral("- ") + Cargar_Texto(105).toUpper() + kCrLf); });
    write([&] { cell(page3, 38, 3, Cargar_Texto(105).toUpper()); });
    write([&] { panels.appendText(text4, kIndent + QStringLiteral("- ") + Cargar_Texto(352).toUpper() + Dispositivo_Control); });

    // Declared outside the steps because three later ones share them. If the voltage is Null they
    // stay empty and false, and the advice is still written, without a figure or the extra note.
    QString v;
    bool recalculation = false;
    write([&] {
        v = plainNumberText(requiredNumber(row, QStringLiteral("voltaje")));
        // Only 400 V and 115 V add the note of text 4113, on the page and in Text4 alike.
        recalculation = leadingNumber(v) == 400 || leadingNumber(v) == 115;
    });
    write([&] {
        const QString advice = (Texts::require(352) + Dispositivo_Control).toUpper();
        // Measured after upper-casing, which can change the length. Up to 73 characters fit row
        // 39, leaving row 40 for the voltage and row 41 for the note. Longer advice takes rows 39
        // and 40, so voltage and note share row 41: 80 plain characters split into 74 and 6,
        // provided the cut stays at 74.
        if (advice.size() > 73) {
            // The cut goes through wholeCharacterCut because a fixed index could split a character
            // stored as two UTF-16 units.
            const qsizetype cut = wholeCharacterCut(advice, 74);
            cell(page3, 39, 3, advice.left(cut));
            cell(page3, 40, 3, advice.mid(cut));
            cell(page3, 41, 3, Texts::require(4112) + u' ' + v + QStringLiteral(" V"));
            if (recalculation)
                cell(page3, 41, 3, page3.text(41, 3) + QStringLiteral(" (") + Texts::require(4113) + u')');
        } else {
            cell(page3, 39, 3, Texts::require(352).toUpper() + Dispositivo_Control);
            cell(page3, 40, 3, Texts::require(4112).toUpper() + u' ' + v + QStringLiteral(" V"));
            if (recalculation)
                cell(page3, 41, 3, u'(' + Texts::require(4113).toUpper() + u')');
        }
    });
    write([&] { panels.appendText(text4, kCrLf + kIndent + QStringLiteral("- ") + Texts::require(4112).toUpper() + u' ' + v + QStringLiteral(" V")); });
    if (recalculation)
        write([&] { panels.appendText(text4, kCrLf + kIndent + u'(' + Texts::require(4113).toUpper() + u')'); });
}

// The order of the voltages is the order of the buttons that receive the tips. Each literal starts
// with a space because it is joined directly to the text.
FanCompletion fanCompletion()
{
    FanCompletion c;
    static constexpr const char *volts[] = {" 24 V", " 48 V", " 115 V", " 230 V", " 400 V"};
    for (int i = 0; i < 5; ++i)
        c.voltageTips[i] = Texts::require(4114) + QLatin1String(volts[i]);
    c.label1 = Texts::require(4115);
    return c;
}

// Returns 0 on every path, so the result says nothing about success. A solution shows in the
// panels, in Informe_Ventiladores being 1 and in the callback being called.
qint16 Calculo_Ventiladores(const FanSelectionInputs &in, ResultsPanels &panels, Sheet &page3,
                            const std::function<void(const FanCompletion &)> &applyFanCompletion)
{
    Informe_Ventiladores = 0;
    // Replaces only text2; page 3 and the other panels are left as they were.
    auto noSolution = [&](int text) { write([&] { panels.setText(QStringLiteral("text2"), Cargar_Texto(text)); }); };
    // A fan solution only where there is heat to remove and the outside air is cooler.
    if (Potencia_A_Evacuar <= 0) {
        noSolution(9010);
        return 0;
    }
    double inside = 0, outside = 0;
    // Run directly rather than through write, because without both temperatures there is nothing
    // to compare and the run has to stop.
    if (!runStep(kProcedure, [&] {
            inside = leadingNumber(in.fld_td_max);
            outside = leadingNumber(in.fld_te_max);
        }))
        return 0;
    // Equal temperatures are refused too: 35 inside and 35 outside ends here, 35 and 34 goes on.
    if (inside <= outside) {
        noSolution(9019);
        return 0;
    }
    // A copy, because the inputs are const and the airflow is known only after the temperature
    // check.
    FanChoiceInputs choice = in.choice;
    if (!runStep(kProcedure, [&] {
            choice.airflow = Calcular_Caudal_Necesario(in.fld_h, in.fld_td_max, in.fld_te_max, in.Lst_CoeficienteSeguridad);
        }))
        return 0;

    // Opened only after the checks that need no catalogue, so a run refused for heat or
    // temperature never depends on the file.
    const Catalogue catalogue(in.report.cataloguePath);
    if (!catalogue.isOpen()) {
        showErrorBox(kProcedure, Failure(Catalogue::OpenFailed, QStringLiteral("Catalogue"), catalogue.errorText()));
        return 0;
    }
    std::optional<Seleccion_Ventilador> chosen;
    // Two outcomes are kept apart: a failure while choosing ends the run here, while a search that
    // completes without a match leaves `chosen` empty and brings up message 7056.
    if (!runStep(kProcedure, [&] { chosen = chooseFans(catalogue, choice); }))
        return 0;
    if (!chosen) {
        Prompts::instance().message(Texts::require(7056), programTitle, Prompts::Icon::Information);
        return 0;
    }
    write([&] { cell(page3, 15, 5, QString()); });
    Rellenar_Informe_Ventiladores(*chosen, in.report, panels, page3);

    write([&] { cell(page3, 20, 3, in.report.Label15); });
    // Called after the report is filled, and in a step of its own, so a failure in the window code
    // does not undo the written solution or skip the last step.
    write([&] { applyFanCompletion(fanCompletion()); });
    write([&] { page3.setActiveCell(1, 1); });
    return 0;
}
