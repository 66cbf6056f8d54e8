#pragma once
// The possible solutions when the chosen units do not fit: another voltage (list 0), another
// number of air conditioners (list 1) and a larger enclosure of the same subfamily (list 2),
// each checked by re-running the selection with its output off.
#include "project/armario.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <span>
#include <vector>

class Sheet;
struct MeasurementsPanelArgs;

// The larger enclosures found, entry k of list 2 standing for element k; always one spare
// element after the last.
extern std::vector<Armario> Armarios_Alternativos;
extern qint16 Numero_Armarios_Alternativos;
// The unit count the air-conditioner selection starts from while Numero_Climatizadores_Fijado is -1.
extern qint32 Numero_Climatizadores_Usuario;

// The inputs of a selection run, as the panel received them.
struct SelectionInputs
{
    qint16 Modo_Colocacion = 0;
    QString Td_Max;
    QString Te_Max;
    QString Td_Min;
    QString Te_Min;
    QString Tension;
    QString Radiacion;
};

// A selection run again with its output off (output switch 0, re-run switch -1) on a set.
class SelectionRerun
{
public:
    virtual ~SelectionRerun();
    // Tipo_Equipo: "CLIMATIZADOR", "INTERCAMBIADORES_AIRE" or "INTERCAMBIADORES_AGUA".
    // -1 when the solution found fits on the set, 0 otherwise (also when no model qualifies).
    virtual qint16 rerun(const QString &Tipo_Equipo, const SelectionInputs &inputs, qint16 Numero_Armarios,
                         std::span<Armario> Armarios) = 0;
};
// The re-runs: the one installed, else the program's selections (output switch 0, re-run -1).
SelectionRerun *selectionRerun();
void setSelectionRerun(SelectionRerun *rerun);

// The required power of a candidate set: sets Potencia_A_Evacuar (and Potencia_Disipada as
// the balance sees it) for it.
class RequiredPower
{
public:
    virtual ~RequiredPower();
    virtual void compute(const SelectionInputs &inputs, qint16 Numero_Armarios, std::span<Armario> Armarios) = 0;
};
// The outdoor sun model over the project's inputs; what it reads of the main window (indoor
// option, range and colour) comes from the context function the results window installs.
RequiredPower &projectRequiredPower();
struct OutdoorModelContext;
void setRequiredPowerContext(std::function<bool(OutdoorModelContext &context)> context); // returns "indoor"
// Chk_TipoProyecto(0) of the project through that function; true while none is installed.
bool projectIndoor();

// What the proposals found: the entries of the three lists (an empty list is hidden with its label).
struct Proposals
{
    QStringList voltage;     // list 0
    QString voltageTag;      // "400" with an entry
    QStringList unitCounts;  // list 1
    bool countsTried = false; // Pb_NumeroClimatizadores is shown
    QStringList enclosures;  // list 2, entry k = Armarios_Alternativos[k]
    bool anyShown() const { return !voltage.isEmpty() || !unitCounts.isEmpty() || !enclosures.isEmpty(); }
};

// Empties the alternatives (count 0, one empty element).
void clearAlternatives();
// The entry text of an enclosure of list 2: "<REFERENCIA> : <ALTO> x <ANCHO> x <PROFUNDO>".
QString alternativeEntryText(const Armario &armario);

// Runs the three proposals for the panel's arguments; fills Armarios_Alternativos. The
// catalogue path is Ruta_Base_Datos() when empty. Potencia_A_Evacuar and Potencia_Disipada
// come back as they were on every way out.
Proposals possibleSolutions(const MeasurementsPanelArgs &args, SelectionRerun &rerun, RequiredPower &power,
                            const QString &cataloguePath = QString());
