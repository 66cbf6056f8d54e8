#pragma once
// The two right-hand panels of the results window as the panel routine writes them: the
// measurements grid and the possible-solutions lists. The results window implements it.
#include <QString>
#include <QStringList>

class Sheet;

class SolutionsPanels
{
public:
    virtual ~SolutionsPanels();

    // fpSpread_Medidas.
    virtual Sheet &measurementsGrid() = 0;
    virtual void measurementsGridChanged() = 0;
    // SSFrame_Medidas, SSFrame_Soluciones, Pb_NumeroClimatizadores, Lbl_Solucion(i), Lbl_Lateral(i),
    // Lbl_Techo(i), Lst_Solucion_Lateral(i), Lst_Solucion_Techo(i) by their object names.
    virtual void setPanelShown(const QString &control, bool shown) = 0;
    virtual bool isPanelShown(const QString &control) const = 0;
    virtual void setPanelCaption(const QString &control, const QString &caption) = 0;
    // Lst_Solucion_Lateral(index): entries without a preselected one, and the Tag.
    virtual void setSolutionEntries(int index, const QStringList &entries) = 0;
    virtual void setSolutionTag(int index, const QString &tag) = 0;
};

// The panels of the results window; nullptr until it was created.
SolutionsPanels *solutionsPanels();
void setSolutionsPanels(SolutionsPanels *panels);
