#pragma once
// The measurements panel of the results window (fpSpread_Medidas) as plain values: what each
// row shows, its look, whether the units fit and which rows are marked short. And the panel's
// entry point, CargarValores_En_Panel_Medidas_Soluciones_Frm_Resultados, which the cooling
// selections call once at the end of a normal run.
#include "project/armario.h"

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <array>
#include <span>

class Sheet;
class SolutionsPanels;
class SelectionRerun;

// The arguments of the panel, in the order the selections pass them.
struct MeasurementsPanelArgs
{
    qint16 Modo_Colocacion = 0;   // list index of lst_modo_colocacion
    QString Td_Max;               // fld_td_max, °C
    QString Te_Max;               // fld_te_max, °C
    QString Td_Min;               // fld_td_min, passed on only
    QString Te_Min;               // fld_te_min, passed on only
    QString Tension;              // fld_tension, V
    QString Radiacion;            // Fld_Radiacion, W/m²
    QString Tipo_Equipo;          // "CLIMATIZADOR", "INTERCAMBIADORES_AIRE", "INTERCAMBIADORES_AGUA"
    QString Modelo;               // the side unit's model once more; not used
    QString Modelo_Lateral;       // Modelo of the side unit's record (Equipo_Lateral)
    QString Modelo_Techo;         // Modelo of the roof unit's record (Equipo_Techo)
    qint16 Unidades_Detras_Total = 0;
    qint16 Unidades_Puerta_Total = 0;
    qint16 Unidades_Lateral_Total = 0;
    qint16 Unidades_Techo_Total = 0; // side fit; not used
    qint16 Unidades_Total = 0;       // side fit by size
    qint16 Unidades_Necesarias = 0;
    qint16 Solucion_Techo = 0;       // -1 with a roof solution
    qint16 Unidades_Techo_Total_Techo = 0;
    qint16 Unidades_Total_Techo = 0;
    qint16 Unidades_Necesarias_Techo = 0;
    qint16 Numero_Armarios = 0;
    std::span<Armario> Armarios;     // the project's set
    qint16 Recalculo = 0;            // the caller's re-run switch; not used
};

// Row looks of the grid.
enum class MeasurementLook { Title, Heading, Face, Total, TitleShort, TotalShort };

struct MeasurementCellLook
{
    bool bold = false;
    double size = 10;
    QColor text;
    QColor background;
};
MeasurementCellLook measurementCellLook(MeasurementLook look);

// The grid's rows 1..13, columns 1..3 (row 8 never written; column 3 only the heading).
struct MeasurementsContent
{
    static constexpr int Rows = 13;
    struct Row
    {
        MeasurementLook look = MeasurementLook::Face;
        bool written = false;          // false: row 8, and the roof values without a roof solution
        QString column1;
        bool writeValue = false;       // column 2 gets `value`
        QString value;
        QString column3;               // rows 2 and 10 only
    };
    std::array<Row, Rows + 1> rows;    // 1-based
    bool roofShown = false;            // rows 9 to 13
    bool fits = false;                 // the size-only verdict: the solutions panel stays hidden
    bool row6Overflow = false;         // the face sum beyond 16 bits: 32767 shown
};

// Rows, looks and the decision from the arguments (texts through Cargar_Texto).
MeasurementsContent measurementsContent(const MeasurementsPanelArgs &args);

// Shortfall marking from the grid's own texts (column 2): side rows 1, 6, 7 when rows 3 + 4 + 5
// fall below row 7; roof rows 9, 12, 13 when row 12 falls below row 13.
struct MeasurementShortfalls
{
    bool side = false;
    bool roof = false;
};
MeasurementShortfalls measurementShortfalls(const QString &row3, const QString &row4, const QString &row5,
                                            const QString &row7, const QString &row12, const QString &row13);

// Writes the content into the grid model (rows 1..13, columns 1..3) with its looks and marks
// the shortfalls from the cells as they then stand.
void applyMeasurementsContent(Sheet &grid, const MeasurementsContent &content);

// The panel: fills fpSpread_Medidas and SSFrame_Medidas through the panels, and runs the
// possible solutions when the units do not fit. Does nothing while no results window exists.
void CargarValores_En_Panel_Medidas_Soluciones_Frm_Resultados(const MeasurementsPanelArgs &args);
