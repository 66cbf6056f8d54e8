#pragma once
// The fan-box sizing: how many fan boxes of each of the three architectures (1 S-Line,
// 2 T-Line, 3 I-Line) the enclosure set needs to move the required airflow.
#include "common/failure.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

class Catalogue;

// The fan-box kit of one enclosure reference (a VENTILADORES_FANBOX row). A Null column
// reads as no places or an empty reference.
struct Datos_Fanbox
{
    qint16 A1_NUMBER_GRID_DOOR = 0;
    qint16 A1_NUMBER_GRID_SIDE = 0;
    qint16 A1_NUMBER_FANBOX_DOOR = 0;
    qint16 A1_NUMBER_FANBOX_SIDE = 0;
    QString A1_REFERENCE_GRID;
    QString A1_REFERENCE_FANBOX_24;
    QString A1_REFERENCE_FANBOX_115;
    QString A1_REFERENCE_FANBOX_230;
    qint16 A2_NUMBER_GRID_DOOR = 0;
    qint16 A2_NUMBER_GRID_SIDE = 0;
    qint16 A2_NUMBER_FANBOX_ROOF = 0;
    qint16 A2_NUMBER_CORVANE = 0;
    QString A2_REFERENCE_CORVANE;
    QString A2_REFERENCE_FILTER;
    qint16 A3_NUMBER_REJILLA_INTERIOR = 0;
    qint16 A3_NUMBER_ZOCALO = 0;
    QString A3_REFERENCE_REJILLA;
    QString A3_REFERENCE_ZOCALO1;
    QString A3_REFERENCE_ZOCALO2;
    qint16 A3_NUMBER_FANBOX_ROOF = 0;
    qint16 A3_NUMBER_CORVANE = 0;
    QString A3_REFERENCE_CORVANE;
    QString A3_REFERENCE_FILTER;
};

// The airflow (m³/h) that k fan boxes move, by [k - 1][architecture - 1].
using FanBoxAirflows = std::array<std::array<double, 3>, 4>;

// The VENTILADORES_FANBOX_CAUDAL table in one query; a missing row or a Null value reads 0.
FanBoxAirflows readFanBoxAirflows(const Catalogue &catalogue);
// The kit of a reference; no value for an empty reference or when the table has no row.
// With several rows the last one read wins column by column (a Null keeps the earlier value).
std::optional<Datos_Fanbox> readFanBoxKit(const Catalogue &catalogue, const QString &reference);

// One enclosure of the set, in basket order.
struct FanBoxEnclosure
{
    QString reference;
    std::optional<Datos_Fanbox> kit;
};
// The set's enclosures with their kits, each distinct reference read once.
QList<FanBoxEnclosure> readFanBoxEnclosures(const Catalogue &catalogue, const QStringList &references);

// The solution of one architecture over the set.
struct FanBoxArchitecture
{
    bool found = false;        // the airflow is reached
    bool available = false;    // found, with an installation position chosen
    double airflow = 0;        // Caudal_Solucion_An, m³/h
    qint16 grilles = 0;        // Numero_Rejillas_An
    qint16 fanBoxes = 0;       // Numero_Fanbox_An
    qint16 enclosures = 0;     // Numero_Armarios_An (architectures 2 and 3)
};

struct FanBoxSizing
{
    double Caudal_Necesario_Fanbox = 0;
    std::array<FanBoxArchitecture, 3> architectures{};
    // The kit and reference of the last enclosure with a kit row, as the report prints them.
    Datos_Fanbox kit;
    QString Referencia_Armario_Fanbox;
    // Side counts that left 16 bits while doubled (the value was kept).
    QList<Failure> failures;

    const FanBoxArchitecture &architecture(int n) const { return architectures[n - 1]; }
};

// The free sides of the whole set by installation position: 0 and 1 give 2, 2 and 3 give 1,
// 4 to 6 give 0; no value for no position.
std::optional<int> setFreeSides(int position);

// CalculoVentiladoresFanbox_VariosArmarios over plain values: the enclosures are filled in
// order, each with its largest admissible airflow, until the running airflow reaches V; on
// the enclosure where it is reached the smallest number that reaches it is taken. Each
// enclosure is sized with its own kit only: one without a kit offers no places and is not
// counted as used.
FanBoxSizing sizeFanBoxes(const QList<FanBoxEnclosure> &set, int position, double requiredAirflow,
                          const FanBoxAirflows &airflows);

// The picture code of a range (ARMARIOS_CORRECTION): "ZRTHD" gives "ZHD", "V7NHD" "V7HD",
// "QMHD" "QMHD"; anything else none (empty).
QString fanBoxPictureCode(const QString &family);
// "\bmp\Arquitectura<n>-a-<code>.jpg" ("-OFF" before ".jpg" when unavailable) and the large
// "\bmp\Arquitectura<n>-b-<code>.jpg"; empty without a code.
QString fanBoxTilePicture(int architecture, const QString &code, bool available);
QString fanBoxLargePicture(int architecture, const QString &code);

// What the panel shows of a sizing.
struct FanBoxTile
{
    bool enabled = false;
    QString picture;    // empty: the picture stays as it is
    QString toolTip;    // empty: no tip
};
struct FanBoxTiles
{
    std::array<FanBoxTile, 3> tiles{};
    int preselected = 0;    // the first available architecture, 0 none (message 9858)
};
// The tooltip is `airflowCaption` (text 276), " : " and the solution airflow.
FanBoxTiles fanBoxTiles(const FanBoxSizing &sizing, const QString &family, const QString &airflowCaption);
