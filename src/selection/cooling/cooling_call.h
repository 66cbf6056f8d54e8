#pragma once
// What the cooling selections share within one call: the candidate columns read from a row,
// the catalogue rows kept for the silent calls nested in the outermost one, the result rule
// and the request handed to the alternatives.
#include "selection/cooling/air_conditioner_host.h"
#include "selection/cooling/air_conditioner_selection.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class CatalogueRow;

// The number columns of one candidate row. A required column that is Null or no number makes
// the row unusable; an optional one reads Null or an empty text as 0. Each fault adds
// "model: column" to the problems.
class CandidateColumns
{
public:
    CandidateColumns(const CatalogueRow &row, QStringList &problems);
    void required(const char *column, double &field);
    // Alto, Alto_Taladro, Ancho, Ancho_Taladro and Profundo (required), then Montaje.
    void sizesAndMounting(Datos_Equipo &e);
    double optional(const char *column);
    qint16 optionalWhole(const char *column); // half to even, held in 16 bits
    bool usable() const { return m_usable; }
    const QString &model() const { return m_model; }

private:
    const CatalogueRow &m_row;
    QStringList &m_problems;
    QString m_model;
    bool m_usable = true;
};

// The key of a set of conditions on one catalogue.
QString conditionsKey(const QString &path, const CatalogueConditions &conditions);

// The rows read by the outermost call of a selection, by catalogue and conditions, kept for
// the calls nested in it; the problems are reported once per outermost call. One object per
// call: the first one made opens the call, the last one destroyed forgets the rows.
template <typename Rows>
class NestedCallRows
{
public:
    NestedCallRows() { ++state().depth; }
    ~NestedCallRows()
    {
        if (--state().depth == 0) {
            state().rows.clear();
            state().problemsShown = false;
        }
    }
    NestedCallRows(const NestedCallRows &) = delete;
    NestedCallRows &operator=(const NestedCallRows &) = delete;

    // The rows of these conditions; `read` (which may throw) runs only for conditions not read yet.
    const Rows &rows(const QString &path, const CatalogueConditions &conditions, const std::function<Rows()> &read)
    {
        const QString key = conditionsKey(path, conditions);
        auto found = state().rows.constFind(key);
        if (found == state().rows.constEnd())
            found = state().rows.insert(key, read());
        return *found;
    }
    // True the first time within the outermost call.
    bool firstProblemReport()
    {
        const bool first = !state().problemsShown;
        state().problemsShown = true;
        return first;
    }

private:
    struct State
    {
        int depth = 0;
        QHash<QString, Rows> rows;
        bool problemsShown = false;
    };
    static State &state()
    {
        static State s;
        return s;
    }
};

// -1 when the side units fit by size, or else the roof units do; else 0.
template <typename Selection>
qint16 coolingSelectionResult(const Selection &s)
{
    if (s.Unidades_Caben_Lateral >= s.Unidades_Necesarias_Lateral)
        return -1;
    if (s.Solucion_Techo == -1 && s.Unidades_Caben_Techo >= s.Unidades_Necesarias_Techo)
        return -1;
    return 0;
}

// The parameters of a selection call that the alternatives get back.
struct SelectionCallParameters
{
    qint16 position = 0;
    QString td_max, te_max, td_min, te_min, tension, radiacion;
    qint16 numero = 0;
    std::span<Armario> armarios;
    qint16 silent = 0;
};

// The alternatives' 24 arguments for a selection's side and roof solutions; the four roof
// values are 0 without a roof solution.
template <typename Selection>
AlternativesRequest alternativesRequest(const SelectionCallParameters &p, const QString &kind, const Selection &s,
                                        const FitCounts &sideFit, const FitCounts &roofFit)
{
    AlternativesRequest r;
    r.position = p.position;
    r.td_max = p.td_max;
    r.te_max = p.te_max;
    r.td_min = p.td_min;
    r.te_min = p.te_min;
    r.tension = p.tension;
    r.radiacion = p.radiacion;
    r.kind = kind;
    r.model = s.lateral().Modelo;
    r.side = s.lateral();
    r.roof = s.techo();
    r.sideFit = sideFit;
    r.sideUnits = s.Unidades_Necesarias_Lateral;
    r.roofFound = s.Solucion_Techo;
    if (s.Solucion_Techo == -1) {
        r.roofFaceCount = roofFit.roof;
        r.roofFit = roofFit.fit;
        r.roofUnits = s.Unidades_Necesarias_Techo;
    }
    r.numero = p.numero;
    r.armarios = p.armarios;
    r.silent = p.silent;
    return r;
}
