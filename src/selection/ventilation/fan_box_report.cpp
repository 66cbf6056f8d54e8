/*
 * Writes the fan-box solution twice: as texts in the results panels and as cells of a report
 * sheet. fanBoxReport takes the chosen architecture from the sizing, has fanBoxSentence word it,
 * and fills fixed rows and columns that must match the template. Nearly all the work is cut into
 * steps passed to write, so their order matters where one replaces a text and later ones append to
 * it, or where the template must be loaded before cells are filled. Informe_Ventiladores, the two
 * Dibujo_Ventilador names and Dispositivo_Control are shared with the rest of the program.
 */
#include "selection/ventilation/fan_box_report.h"

#include "common/catalogue.h"
#include "common/error_box.h"
#include "common/number_text.h"
#include "common/texts.h"
#include "common/text_cut.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "report/sheet.h"
#include "report/sheet_services.h"
#include "report/temperature_note.h"
#include "report/workbook.h"
#include "results/results_panels.h"
#include "selection/heating/control_devices.h"

namespace {
const QString kProcedure = QStringLiteral("Calculo_Ventiladores_FANBOX_Informe");
const QString kCrLf = QStringLiteral("\r\n");
const QString kIndent = QString(9, u' ');

// Runs one step under the procedure name that runStep is given for all steps here.
void write(const std::function<void()> &step)
{
    runStep(kProcedure, step);
}

QString n(qint16 count)
{
    return QString::number(count);
}

QString T(int number)
{
    return Cargar_Texto(number);
}

// Makes the cell static text before filling it, whatever type it had in the template.
void cell(Sheet &sheet, int row, int col, const QString &text)
{
    sheet.setCellType(row, col, CellType::StaticText);
    sheet.setStaticText(row, col, text);
}

double voltageOf(const QString &voltage)
{
    return leadingNumber(voltage);
}

// 24, 48, 115 or 230 V: the voltages a fan box is made for.
bool fanBoxVoltage(const QString &voltage)
{
    // Exact comparison works because these whole numbers have exact double values; 230.5 is no
    // match.
    const double v = voltageOf(voltage);
    return v == 24 || v == 48 || v == 115 || v == 230;
}

// The airflow a solution supplies, written whole.
QString suppliedText(double airflow)
{
    return airflowNumberText(airflow);
}

// Null when no architecture is chosen. The pointer leads into the inputs' own sizing, so it is
// good for as long as they live.
const FanBoxArchitecture *chosen(const FanBoxReportInputs &in)
{
    return in.architecture >= 1 && in.architecture <= 3 ? &in.sizing.architecture(in.architecture) : nullptr;
}
} // namespace

QString fanBoxReference(const Datos_Fanbox &kit, const QString &voltage)
{
    // The voltages tested here must stay the same as in fanBoxVoltage, which decides whether the
    // reference is printed at all.
    const double v = voltageOf(voltage);
    if (v == 24 || v == 48)
        return kit.A1_REFERENCE_FANBOX_24;
    if (v == 115)
        return kit.A1_REFERENCE_FANBOX_115;
    if (v == 230)
        return kit.A1_REFERENCE_FANBOX_230;
    return QString();
}

// Builds the sentence from numbered texts, counts and catalogue references. The parts are later
// joined without separators, so each carries its own blanks. With architecture 1, 230 V and 2 fan
// boxes, P2 tells 4 grilles with their reference and P4 tells 2 fan boxes with the 230 V
// reference.
FanBoxSentence fanBoxSentence(int architecture, const FanBoxSizing &sizing, const QString &voltage)
{
    FanBoxSentence s;
    if (architecture < 1 || architecture > 3)
        return s;
    const FanBoxArchitecture &a = sizing.architecture(architecture);
    const Datos_Fanbox &kit = sizing.kit;
    const double v = voltageOf(voltage);
    const bool low = v == 24 || v == 48;
    const bool supplied = fanBoxVoltage(voltage);
    const QString reference = fanBoxReference(kit, voltage);
    // The same title texts that head the panel's three labels.
    static const int titles[3] = {9852, 9854, 9856};
    s.P1 = T(titles[architecture - 1]) + QStringLiteral(": ") + T(9859);
    s.P3 = u' ' + T(9861);
    // The bracket stays open here: architecture 1 closes it at once, while 2 and 3 first add the
    // filter reference after a semicolon.
    const QString fanBoxes = u' ' + n(a.fanBoxes) + u' ' + Texts::counted(a.fanBoxes, 9862, 31672) + QStringLiteral(" (") + reference;
    switch (architecture) {
    case 1:
        s.P2 = u' ' + n(a.grilles) + u' ' + Texts::counted(a.grilles, 9860, 31673) + QStringLiteral(" (") + kit.A1_REFERENCE_GRID + u')';
        // At a voltage without a fan box P4 stays empty, and the other parts are still written.
        if (supplied)
            s.P4 = fanBoxes + u')';
        s.P5 = u' ' + T(9863);
        break;
    case 2:
        s.P2 = u' ' + n(a.grilles) + u' ' + Texts::counted(a.grilles, 9860, 31673) + QStringLiteral(" (") + kit.A1_REFERENCE_GRID + QStringLiteral(") ")
               + T(9863);
        // The blanks at the end separate P4 from P5, which starts without one in this case.
        if (supplied)
            s.P4 = fanBoxes + u';' + kit.A2_REFERENCE_FILTER + QStringLiteral(")  ");
        s.P5 = T(9909) + u' ' + n(a.enclosures) + u' ' + T(9910) + QStringLiteral(" (") + kit.A2_REFERENCE_CORVANE
               + QStringLiteral(") ");
        break;
    // Architecture 3, since the guard at the top lets nothing but 1 to 3 through.
    default:
        s.P2 = u' ' + n(a.grilles) + u' ' + T(9865) + QStringLiteral(" (") + kit.A3_REFERENCE_REJILLA + QStringLiteral(") ")
               + T(9911) + u' ' + n(a.enclosures) + u' ' + T(9912) + QStringLiteral(" (") + kit.A3_REFERENCE_ZOCALO1 + u')';
        if (supplied)
            s.P4 = fanBoxes + u';' + kit.A3_REFERENCE_FILTER + (low ? QStringLiteral(")  ") : QStringLiteral(") "));
        s.P5 = T(9909) + u' ' + n(a.enclosures) + u' ' + T(9910) + QStringLiteral(" (") + kit.A3_REFERENCE_CORVANE
               + QStringLiteral(") ");
        break;
    }
    return s;
}

void fanBoxReport(const FanBoxReportInputs &in, ResultsPanels &panels, Workbook &fpSpread7,
                  const FanBoxReportServices &services)
{
    const FanBoxSizing &sizing = in.sizing;
    const Datos_Fanbox &kit = sizing.kit;
    // From here on a null pointer and arch 0 both mean that no architecture is chosen; the steps
    // that need one test for it.
    const FanBoxArchitecture *a = chosen(in);
    const int arch = a ? in.architecture : 0;
    // The number is formatted inside a step of its own, declared outside it: if formatting fails,
    // the text stays empty and the report goes on.
    const QString required = [&] {
        QString text;
        write([&] { text = airflowNumberText(regionalRoundTrip(sizing.Caudal_Necesario_Fanbox)); });
        return text;
    }();
    const QString supplied = suppliedText(a ? a->airflow : 0);
    const QString reference = fanBoxReference(kit, in.Lst_Tension);

    // 1. The template with its captions.
    write([&] {
        // This return leaves the step, not the report. Without a template the colour, captions and
        // initialisation are skipped, yet the cells below are still written.
        if (!services.loadTemplate || !services.loadTemplate(fpSpread7))
            return;
        fpSpread7.setBackColor(QColor(255, 255, 255));
        if (services.captions)
            services.captions();
        inicializar_fpSpread(fpSpread7);
    });
    // Taken after the load: a template replaces the grid's sheets.
    Sheet &page = fpSpread7.sheet();
    // 2, 3.
    write([&] { panels.setText(QStringLiteral("text2"), QString()); });
    write([] { Informe_Ventiladores = 1; });

    // 4. The architecture and the solution sentence.
    if (arch != 0) {
        // P2 and P3 share row 12, so the five parts fill rows 11 to 14.
        write([&] {
            const FanBoxSentence s = fanBoxSentence(arch, sizing, in.Lst_Tension);
            panels.setText(QStringLiteral("text2"), s.joined());
            cell(page, 11, 4, s.P1);
            cell(page, 12, 4, s.P2 + s.P3);
            cell(page, 13, 4, s.P4);
            cell(page, 14, 4, s.P5);
            // Three description lines per architecture for rows 6 to 8; architecture 2 takes 9932,
            // 9933 and 9934.
            static const int texts[3][3] = {{9928, 9929, 9930}, {9932, 9933, 9934}, {9936, 9937, 9938}};
            for (int r = 0; r < 3; ++r)
                cell(page, 6 + r, 3, Texts::require(texts[arch - 1][r]));
        });
    }

    // 5. The two diagrams.
    write([&] {
        // The names are stored in the shared variables before the drawing calls read them. The
        // second diagram is the same for all three architectures; with none chosen both names are
        // empty.
        Dibujo_Ventilador = arch != 0 ? QStringLiteral("arquitectura%1").arg(arch) : QString();
        Dibujo_Ventilador_2 = arch != 0 ? QStringLiteral("fanbox_rejillaip55") : QString();
        QString first = QStringLiteral("LATERAL_FANBOX");
        cargar_esquema_fpSpread(Dibujo_Ventilador, first, fpSpread7, 4);
        QString second = QStringLiteral("LATERAL_FANBOX2");
        cargar_esquema_fpSpread(Dibujo_Ventilador_2, second, fpSpread7, 4);
    });

    // 6, 7. Required and supplied airflow.
    const QString text3 = QStringLiteral("Text3");
    write([&] { panels.setCaption(QStringLiteral("Text1"), kIndent + T(95)); });
    // Sets Text3 anew, while the next two steps append to it, so these three must keep their
    // order.
    write([&] {
        panels.setText(text3, kCrLf + kIndent + T(94) + QStringLiteral(" =  ") + required + u' ' + Texts::require(7055));
    });
    write([&] { panels.appendText(text3, kCrLf); });
    write([&] {
        panels.appendText(text3, kIndent + T(96) + QStringLiteral(" = ") + supplied + u' ' + Texts::require(7055));
    });
    // The figures shown in Text3 go to the page as well: required in row 17, supplied in row 18.
    write([&] { cell(page, 17, 10, required + u' ' + Texts::require(7055)); });
    write([&] { cell(page, 18, 10, supplied + u' ' + Texts::require(7055)); });

    // 8. Protection degree and the temperature note.
    write([&] { cell(page, 19, 3, Texts::require(9940)); });
    write([&] { Poner_Nota_Temperatura(in.Lst_Tipo_Temperatura, in.Label15); });
    write([&] { cell(page, 20, 3, in.Label15); });

    // 9.
    write([&] { panels.setText(QStringLiteral("text5_1"), QString()); });
    write([&] { panels.setText(QStringLiteral("Text5"), QString()); });

    // 11. The characteristics: fan box, grille, roof module, plinth.
    write([&] {
        // Eight values for rows 24 to 31 of column 6; the third, in row 26, is the supply voltage.
        const QString fanBoxRows[] = {QStringLiteral("223 x 223 x 90 mm"), QStringLiteral("1.7 kg"), in.Lst_Tension,
                                      QStringLiteral("50/60 Hz"), QStringLiteral("-"), Texts::require(8509),
                                      QString(), QStringLiteral("G2")};
        for (int r = 0; r < 8; ++r)
            cell(page, 24 + r, 6, fanBoxRows[r]);
        // For any other voltage row 32 keeps what the template holds.
        if (fanBoxVoltage(in.Lst_Tension))
            cell(page, 32, 6, reference);
        cell(page, 33, 6, kit.A1_REFERENCE_GRID);
        // With no architecture chosen, row 34 keeps the template's content, which the grille
        // column copies below.
        if (a)
            cell(page, 34, 6, n(a->fanBoxes));
    });
    write([&] {
        // Architectures 1 and 2 share one grille description. Architecture 3, and also no choice
        // at all, take the other, with the A3 filter reference in row 32.
        const bool ip55 = arch == 1 || arch == 2;
        const QString rows[] = {
            ip55 ? Texts::require(9870) : Texts::require(9871),
            ip55 ? QStringLiteral("300 x 315 x 62 mm") : QStringLiteral("300 x 300 x 40 mm"),
            QStringLiteral("1 kg"), QString(), QString(),
            ip55 ? QStringLiteral("IP55") : QStringLiteral("-"),
            QStringLiteral("G3"), QString(), QString(),
            ip55 ? kit.A1_REFERENCE_GRID : kit.A3_REFERENCE_FILTER,
            QString(),
            a ? n(a->grilles) : page.text(34, 6),
        };
        // The table must keep 12 entries, one for each row from 23 to 34; an entry added or
        // removed shifts all those after it against the template's row titles.
        for (int r = 0; r < 12; ++r)
            cell(page, 23 + r, 9, rows[r]);
    });
    // Declared outside the step because both the roof module and the plinth use them. If the
    // lookup fails they stay empty, and the size lines are written without them.
    QString W, D;
    write([&] {
        auto size = [&](const char *column) {
            // Looks up the enclosure that sizeFanBoxes kept, the last one of the set with a kit. A
            // width of 600 and a depth of 800 give "95 x 600 x 800 mm" for the roof module.
            return plainNumberText(Buscar_Valor_Tabla(in.cataloguePath, QStringLiteral("ARMARIOS"),
                                                      QStringLiteral("REFERENCIA"), sizing.Referencia_Armario_Fanbox,
                                                      false, QLatin1String(column), true)
                                       .toDouble());
        };
        W = size("ANCHO");
        D = size("PROFUNDO");
    });
    // Column 12 is the roof module, which architectures 2 and 3 have; the last row counts the
    // enclosures that got fan boxes.
    if (arch == 2 || arch == 3) {
        write([&] {
            const QString rows[] = {
                Texts::require(9872), QStringLiteral("95 x ") + W + QStringLiteral(" x ") + D + QStringLiteral(" mm"), QStringLiteral("13-18 kg"), QString(),
                QString(), QStringLiteral("-"), Texts::require(9916), QString(), QString(),
                arch == 2 ? kit.A2_REFERENCE_CORVANE : kit.A3_REFERENCE_CORVANE, QString(), n(a->enclosures),
            };
            for (int r = 0; r < 12; ++r)
                cell(page, 23 + r, 12, rows[r]);
        });
    }
    // Column 15 is the plinth, which belongs to architecture 3.
    if (arch == 3) {
        write([&] {
            const QString rows[] = {
                Texts::require(9873), QStringLiteral("200 x ") + W + QStringLiteral(" x ") + D + QStringLiteral(" mm"), QStringLiteral("13-18 kg"), QString(),
                QString(), QStringLiteral("-"), Texts::require(9912), QString(), QString(),
                kit.A3_REFERENCE_ZOCALO1, kit.A3_REFERENCE_ZOCALO2, n(a->enclosures),
            };
            for (int r = 0; r < 12; ++r)
                cell(page, 23 + r, 15, rows[r]);
        });
    } else if (arch == 1 || arch == 2) {
        write([&] {
            // Blanks the columns of parts the solution lacks: both 12 and 15 for architecture 1,
            // just 15 for architecture 2, whose column 12 was filled above.
            for (int r = 23; r <= 34; ++r) {
                if (arch == 1)
                    cell(page, r, 12, QString());
                cell(page, r, 15, QString());
            }
        });
    }
    // 12.
    write([&] { page.setRowCount(103); });

    // 13 to 17. The results frames and the installation conditions.
    const QString text4 = QStringLiteral("Text4");
    write([&] { panels.setCaption(QStringLiteral("Text6_1"), T(346)); });
    write([&] { panels.setText(QStringLiteral("Text6"), QString()); });
    write([&] { panels.setCaption(QStringLiteral("Text6_1x"), QString()); });
    write([&] { panels.setShown(QStringLiteral("Text6_1x"), false); });
    write([&] { panels.setText(QStringLiteral("Text6x"), QString()); });
    write([&] { panels.setCaption(QStringLiteral("Text4_1"), T(351)); });
    // Text4 is emptied here and built up by the appending steps that follow, so this must come
    // before them.
    write([&] { panels.setText(text4, QString()); });
    write([&] { panels.appendText(text4, kIndent + QStringLiteral("- ") + T(105).toUpper() + kCrLf); });
    write([&] { cell(page, 38, 3, T(105).toUpper()); });
    write([&] { panels.appendText(text4, kIndent + QStringLiteral("- ") + T(352).toUpper() + Dispositivo_Control); });
    write([&] {
        // Joined first and capitalised as a whole, because its full length decides how many rows
        // it needs.
        const QString advice = (Texts::require(352) + Dispositivo_Control).toUpper();
        const QString voltageLine = Texts::require(4112).toUpper() + u' ' + in.Lst_Tension;
        // A text of more than 73 characters is split over rows 39 and 40, and the voltage moves
        // down to row 41. With 90 characters and the cut at 74, row 39 holds 74 and row 40 the
        // other 16.
        if (advice.size() > 73) {
            const qsizetype cut = wholeCharacterCut(advice, 74);
            cell(page, 39, 3, advice.left(cut));
            cell(page, 40, 3, advice.mid(cut));
            cell(page, 41, 3, voltageLine);
        } else {
            // The short form fits in row 39, with the device text in its own letter case; row 41
            // is blanked because the voltage stands one row higher.
            cell(page, 39, 3, Texts::require(352).toUpper() + Dispositivo_Control);
            cell(page, 40, 3, voltageLine);
            cell(page, 41, 3, QString());
        }
    });
    write([&] {
        panels.appendText(text4, kCrLf + kIndent + QStringLiteral("- ") + Texts::require(4112).toUpper() + u' '
                                     + in.Lst_Tension);
    });

    // 18 to 20.
    write([&] { cell(page, 15, 5, QString()); });
    write([&] {
        // Calling an empty std::function throws, so a caller that leaves this service out is
        // skipped.
        if (services.hideRecalculation)
            services.hideRecalculation();
    });
    write([&] {
        // Cutting to 103 rows before growing to 108 drops whatever stood below, so the footer,
        // placed with 104, gets newly added rows.
        page.setRowCount(103);
        page.setRowCount(108);
    });
    write([&] { CrearFooter_fpSpread(fpSpread7, 7, 104, 1, 18); });
}
