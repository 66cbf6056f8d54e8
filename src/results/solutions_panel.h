#pragma once
// The right-hand side of the results window: the measurements frame SSFrame_Medidas with its
// grid fpSpread_Medidas, the possible-solutions frame SSFrame_Soluciones with its labels and
// lists, and the bottom row of recalculation commands (Label1, Pb_CalculoVoltaje(0..4),
// Pb_NumeroClimatizadores).
#include "results/recalculation.h"
#include "results/solutions_panels.h"

#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class SheetView;
class Workbook;

class ResultsSolutionsPanel : public QWidget, public SolutionsPanels
{
    Q_OBJECT
public:
    explicit ResultsSolutionsPanel(QWidget *parent = nullptr);
    ~ResultsSolutionsPanel() override;

    QGroupBox *SSFrame_Medidas = nullptr;
    SheetView *fpSpread_Medidas = nullptr;
    QGroupBox *SSFrame_Soluciones = nullptr;
    std::array<QLabel *, 3> Lbl_Solucion{};
    std::array<QLabel *, 3> Lbl_Lateral{};
    std::array<QLabel *, 3> Lbl_Techo{};
    std::array<QComboBox *, 3> Lst_Solucion_Lateral{};
    std::array<QComboBox *, 3> Lst_Solucion_Techo{};
    QWidget *recalculationRow = nullptr;
    QLabel *Label1 = nullptr;
    std::array<QPushButton *, 5> Pb_CalculoVoltaje{};
    QPushButton *Pb_NumeroClimatizadores = nullptr;

    // The Tag of a side-solution list.
    QString solutionTag(int index) const { return m_tags.at(std::size_t(index)); }
    // What the commands change; the default ones reach the main window and the run.
    void setHooks(const RecalculationHooks &hooks) { m_hooks = hooks; }
    static RecalculationHooks programHooks();

    // Hides what belongs to the air-conditioner and heat-exchanger results: the measurements
    // and solutions frames and the unit-count command.
    void hideUnitFitControls();

    // The command events.
    void Pb_CalculoVoltaje_Click(int index);
    void Pb_NumeroClimatizadores_Click();
    void Lst_Solucion_Lateral_Click(int index);

    // SolutionsPanels.
    Sheet &measurementsGrid() override;
    void measurementsGridChanged() override;
    void setPanelShown(const QString &control, bool shown) override;
    bool isPanelShown(const QString &control) const override;
    void setPanelCaption(const QString &control, const QString &caption) override;
    void setSolutionEntries(int index, const QStringList &entries) override;
    void setSolutionTag(int index, const QString &tag) override;

private:
    QWidget *control(const QString &name) const;

    std::unique_ptr<Workbook> m_grid;
    std::array<QString, 3> m_tags;
    RecalculationHooks m_hooks;
};
