#pragma once
// One complete calculation of a design project: the balance, the drawing, the selection of
// each ticked family in a fixed order and the closing rows of the general report page.
#include "common/failure.h"
#include "project/armario.h"

#include <QString>
#include <QtGlobal>
#include <array>

// The twelve values every family selection is given.
struct FamilyArguments
{
    qint16 mode = -1;                     // lst_modo_colocacion
    QString tdMax, teMax, tdMin, teMin;   // fld_td_max, fld_te_max, fld_td_min, fld_te_min
    QString voltage;                      // fld_tension
    QString radiation;                    // Fld_Radiacion
    qint16 show = -1;                     // write the results window, the drawing, the report
    qint16 secondFlag = -1;
    qint16 count = 0;                     // Numero_Armarios
    Armario *set = nullptr;               // Armarios
    qint16 trial = 0;                     // -1: only test whether a solution exists
};

class CalculationRunHost
{
public:
    virtual ~CalculationRunHost() = default;
    virtual FamilyArguments familyArguments() = 0;
    // Ticks of the family boxes, by family (1 fans .. 5 heaters) - 1.
    virtual std::array<bool, 5> familyTicks() const = 0;
    virtual bool powerFromEquipmentList() const = 0;   // chk_desconocida
    virtual void initialCalculations() = 0;            // CalculosIniciales
    // Works out the loaded fan-box and heater panels again when an input they used (the
    // voltage among them) changed since they did; true when one did.
    virtual bool refreshFamilyPanels() { return false; }
    virtual void drawEnclosureSet() = 0;               // CargarPlanoAutocad on VDPro1, shown
    virtual bool admitsFanBox() = 0;                   // Armario_Admite_Fanbox
    virtual qint16 fanBoxArchitecture() const = 0;     // Arquitectura_Fanbox
    virtual void selectAirToAir(FamilyArguments &args) = 0;
    virtual void selectAirToWater(FamilyArguments &args) = 0;
    virtual void selectAirConditioners(FamilyArguments &args) = 0;
    virtual void selectFans(FamilyArguments &args) = 0;
    virtual void selectFanBox(FamilyArguments &args) = 0;
    virtual void selectHeaters(FamilyArguments &args) = 0;
    virtual void noArchitectureMessage() = 0;          // text 9858
    virtual void switchTab(int page) = 0;              // the tab handler
    virtual void closingRows() = 0;                    // Rellenar_Informe_Datos_Generales
    virtual void saveEquipmentList() = 0;              // the whole tree, row 13, written
    virtual void setBusyCursor(bool busy) = 0;
    // A failed step of the run: the failure's text alone.
    virtual void reportFailure(const Failure &failure) = 0;
};

// Calculos_Totales.
void Calculos_Totales(CalculationRunHost &host);
