#pragma once
// The fan selection: the smallest number of identical fans of one catalogue model that move
// the required airflow, with their grilles, filters and IP 55 hood.
#include "common/catalogue.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// The fan options of the solution page and the supply, as plain values.
struct FanChoiceInputs
{
    double airflow = 0;          // Caudal_Necesario, m³/h
    QString frequency;           // fld_frecuencia
    QString voltage;             // fld_tension
    bool ral7032 = false;        // Chk_Color(0), else RAL 7035
    bool ip55 = false;           // Chk_IP(1), else IP 54
    int filterKind = -1;         // chk_ventilador2 index chosen, -1 none
    QString filterCaption;       // caption of the chosen filter option
    qint16 hoodKind = 0;         // Lst_TipoCapoIP55 index
};

struct Seleccion_Ventilador
{
    qint16 Numero = 0;
    double Caudal_Necesario = 0;
    std::optional<CatalogueRow> Fila;
    QString Ventilador;
    QString Ventilador_Noxel;
    QString Rejilla;
    QString Filtro;
    QString Capo;
    QString Texto_Tipo_Filtro;
};

// True when the frequency text reads as exactly 50 (the 50 Hz columns), else 60 Hz.
bool isFiftyHertz(const QString &frequency);
// The airflow column of the project's frequency.
QString airflowColumn(const QString &frequency);

// The active rows that qualify by colour, protection, voltage and filter kind, in the order
// of their airflow at the frequency, then rowid. Throws a Failure when the query fails.
CatalogueResult qualifyingFans(const Catalogue &catalogue, const FanChoiceInputs &in);

// The smallest count n (1..32767) and the first row of `rows` whose airflow at the
// frequency is at least airflow / n; a Null airflow never qualifies. No value when no row
// ever qualifies; throws Failure::overflow() when n would pass 32767.
struct FanCount
{
    qint16 count = 0;
    int row = -1;
};
std::optional<FanCount> smallestFanCount(const CatalogueResult &rows, const QString &column, double airflow);

// Obtener_Referencia_Capo_IP55: the CAPOIP55 of the first active IP 55 hood row of the kind
// (0: TIPO -2, 1: TIPO -3, other: any) keyed by the NOXEL reference up to its first "/";
// empty when there is none or on any failure.
QString Obtener_Referencia_Capo_IP55(const Catalogue &catalogue, const QString &noxel, qint16 hoodKind);

// The fan choice over the catalogue. No value when no fan qualifies at all.
std::optional<Seleccion_Ventilador> chooseFans(const Catalogue &catalogue, const FanChoiceInputs &in);

// The quantities of a selection: NUM_REJILLAS x n grilles and, with a filter (neither "-"
// nor empty), NUM_REJILLAS x n + n filters. A Null NUM_REJILLAS throws Failure::typeMismatch().
double grilleCount(const Seleccion_Ventilador &s);
double filterCount(const Seleccion_Ventilador &s);
bool hasSeparateFilter(const Seleccion_Ventilador &s);
