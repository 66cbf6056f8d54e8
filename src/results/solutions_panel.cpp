/*
 * Builds the measurements grid, the candidate-solution lists and the recalculation buttons, and
 * turns the user's choices there into calls on the recalculation routines. The constructor creates
 * the widgets and registers the panel with setSolutionsPanels; callers then fill it through the
 * SolutionsPanels interface, addressing controls by object name. Clicks go the other way: a
 * handler passes its index, and for a list also the chosen entry and stored tag, together with
 * m_hooks. The default hooks reach the results host and queue the new run.
 */
#include "results/solutions_panel.h"

#include "common/input_box_dialog.h"
#include "common/texts.h"
#include "enclosure/enclosure_page.h"
#include "thermal/calculation_window.h"
#include "project/project_state.h"
#include "report/sheet_view.h"
#include "report/workbook.h"
#include "thermal/outdoor_model.h"
#include "results/possible_solutions.h"
#include "results/results_host.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A twip is 1/1440 inch, so 15 of them make one pixel at 96 dpi.
constexpr double TwipsPerPixel = 15;

// Adding one half before the cast rounds to the nearest pixel: 4305 twips give 287, and 100 give 7
// (6.67 + 0.5, cut off). Meant for sizes from zero up.
int px(double twips)
{
    return int(twips / TwipsPerPixel + 0.5);
}

// The position in this table is the index a button passes to the recalculation, so the order must
// match what selectVoltage expects.
const char *const voltageCaptions[5] = {"24 V", "48 V", "115 V", "230 V", "400 V"};

// indexed("Lbl_Solucion", 2) gives "Lbl_Solucion(2)", the exact string by which control() later
// finds the widget.
QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

ResultsSolutionsPanel::ResultsSolutionsPanel(QWidget *parent) : QWidget(parent), m_grid(std::make_unique<Workbook>())
{
    setObjectName(QStringLiteral("ResultsSolutionsPanel"));
    m_hooks = programHooks();
    m_grid->reset(13, 3);
    m_grid->setBorderStyle(0);
    m_grid->setSetting(GridSetting::RowHeaders, 0);
    m_grid->setSetting(GridSetting::ColumnHeaders, 0);
    Sheet &grid = m_grid->sheet();
    grid.setColumnWidth(1, 2450);
    grid.setColumnWidth(2, 3050);
    grid.setColumnWidth(3, 1800);
    grid.setDefaultRowHeight(300);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(210));

    SSFrame_Medidas = new QGroupBox(this);
    SSFrame_Medidas->setObjectName(QStringLiteral("SSFrame_Medidas"));
    SSFrame_Medidas->setMinimumSize(px(6195), px(4305));
    auto *medidas = new QVBoxLayout(SSFrame_Medidas);
    fpSpread_Medidas = new SheetView(SSFrame_Medidas);
    fpSpread_Medidas->setObjectName(QStringLiteral("fpSpread_Medidas"));
    // The panel keeps ownership of the workbook; the view gets a bare pointer.
    fpSpread_Medidas->setWorkbook(m_grid.get());
    // With both scroll bars off, cells beyond the frame have no bar to reach them, so the frame
    // size has to suit the grid.
    fpSpread_Medidas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fpSpread_Medidas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fpSpread_Medidas->setFrameShape(QFrame::NoFrame);
    medidas->addWidget(fpSpread_Medidas);
    layout->addWidget(SSFrame_Medidas);

    SSFrame_Soluciones = new QGroupBox(this);
    SSFrame_Soluciones->setObjectName(QStringLiteral("SSFrame_Soluciones"));
    SSFrame_Soluciones->setMinimumSize(px(6180), px(3255));
    auto *soluciones = new QGridLayout(SSFrame_Soluciones);
    // Each solution takes three layout rows: for i = 2 the heading is in row 6, the side list in
    // row 7 and the roof list in row 8.
    for (int i = 0; i < 3; ++i) {
        Lbl_Solucion[i] = new QLabel(SSFrame_Soluciones);
        Lbl_Solucion[i]->setObjectName(indexed("Lbl_Solucion", i));
        Lbl_Solucion[i]->setWordWrap(true);
        Lbl_Lateral[i] = new QLabel(SSFrame_Soluciones);
        Lbl_Lateral[i]->setObjectName(indexed("Lbl_Lateral", i));
        Lbl_Techo[i] = new QLabel(SSFrame_Soluciones);
        Lbl_Techo[i]->setObjectName(indexed("Lbl_Techo", i));
        // The roof controls start hidden and take no room in the layout until setPanelShown shows
        // them by name.
        Lbl_Techo[i]->hide();
        Lst_Solucion_Lateral[i] = new QComboBox(SSFrame_Soluciones);
        Lst_Solucion_Lateral[i]->setObjectName(indexed("Lst_Solucion_Lateral", i));
        Lst_Solucion_Lateral[i]->setEditable(false);
        Lst_Solucion_Techo[i] = new QComboBox(SSFrame_Soluciones);
        Lst_Solucion_Techo[i]->setObjectName(indexed("Lst_Solucion_Techo", i));
        Lst_Solucion_Techo[i]->hide();
        soluciones->addWidget(Lbl_Solucion[i], 3 * i, 0, 1, 2);
        soluciones->addWidget(Lbl_Lateral[i], 3 * i + 1, 0);
        soluciones->addWidget(Lst_Solucion_Lateral[i], 3 * i + 1, 1);
        soluciones->addWidget(Lbl_Techo[i], 3 * i + 2, 0);
        soluciones->addWidget(Lst_Solucion_Techo[i], 3 * i + 2, 1);
        // Only the user's choice counts, never a fill by code.
        connect(Lst_Solucion_Lateral[i], &QComboBox::activated, this, [this, i] { Lst_Solucion_Lateral_Click(i); });
    }
    soluciones->setColumnStretch(1, 1);
    // Row 9 follows the last used row and takes the spare height, which keeps the entries together
    // at the top.
    soluciones->setRowStretch(9, 1);
    layout->addWidget(SSFrame_Soluciones);
    SSFrame_Soluciones->hide();

    recalculationRow = new QWidget(this);
    recalculationRow->setObjectName(QStringLiteral("recalculationRow"));
    auto *row = new QHBoxLayout(recalculationRow);
    row->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Recalcular a:"), recalculationRow);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    row->addWidget(Label1);
    for (int i = 0; i < 5; ++i) {
        Pb_CalculoVoltaje[i] = new QPushButton(QString::fromLatin1(voltageCaptions[i]), recalculationRow);
        Pb_CalculoVoltaje[i]->setObjectName(indexed("Pb_CalculoVoltaje", i));
        Pb_CalculoVoltaje[i]->setFixedSize(px(1035), px(315));
        Pb_CalculoVoltaje[i]->hide();
        row->addWidget(Pb_CalculoVoltaje[i]);
        // i is captured by value because the loop variable is gone by the time a click arrives.
        connect(Pb_CalculoVoltaje[i], &QPushButton::clicked, this, [this, i] { Pb_CalculoVoltaje_Click(i); });
    }
    Pb_NumeroClimatizadores = new QPushButton(recalculationRow);
    Pb_NumeroClimatizadores->setObjectName(QStringLiteral("Pb_NumeroClimatizadores"));
    Pb_NumeroClimatizadores->setText(Cargar_Texto(6805));
    Pb_NumeroClimatizadores->setToolTip(Cargar_Texto(3456));
    Pb_NumeroClimatizadores->setMinimumSize(px(3165), px(375));
    Pb_NumeroClimatizadores->hide();
    connect(Pb_NumeroClimatizadores, &QPushButton::clicked, this, [this] { Pb_NumeroClimatizadores_Click(); });
    row->addWidget(Pb_NumeroClimatizadores);
    row->addStretch(1);
    layout->addWidget(recalculationRow);
    layout->addStretch(1);

    // The rules reach the panel's descendants only; a recalculation row moved to another parent
    // takes its style from there.
    setStyleSheet(QStringLiteral(
        "QGroupBox { color: #696462; font-weight: bold; border: 1px solid #b5c9bb; border-radius: 3px;"
        " margin-top: 10px; background: #ffffff; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
        "QLabel { color: #696462; }"));
    // The controls exist by now, so whoever gets the panel from solutionsPanels() can address them
    // by name.
    setSolutionsPanels(this);
    // The candidate enclosures' required power reads the installation and the chosen range.
    setRequiredPowerContext([](OutdoorModelContext &context) {
        // These values are read at each call, not at registration, so later changes count. Nothing
        // of the panel is captured, so the callback may outlive it.
        context.K_Usuario = K_Usuario;
        context.Coeficiente_Solar_Color = Coeficiente_Solar_Color;
        context.heavyDuty = EsArmarioHeavyDutySeleccionado();
        context.unpainted = EsArmarioSinPintarSeleccionado();
        ResultsHost *host = resultsHost();
        // Without a results host the project counts as indoor.
        return !host || host->isIndoorProject();
    });
}

// Withdraws the registration only if it is still this panel's; a panel registered later stays in
// place.
ResultsSolutionsPanel::~ResultsSolutionsPanel()
{
    if (solutionsPanels() == this)
        setSolutionsPanels(nullptr);
}

// The hooks look up resultsHost() when they run, so they can be built before a host exists.
// Without one, selectVoltage and takeAlternative return false.
RecalculationHooks ResultsSolutionsPanel::programHooks()
{
    RecalculationHooks hooks;
    hooks.selectVoltage = [](int index) {
        ResultsHost *host = resultsHost();
        return host && host->selectVoltage(index);
    };
    hooks.takeAlternative = [] {
        ResultsHost *host = resultsHost();
        if (!host || !host->hasDesignWindow())
            return false;
        ActualizarVariableGlobalArmarios(-1);
        return true;
    };
    // The run starts once the click handler has returned.
    hooks.startRun = [] { QTimer::singleShot(0, [] { Calculos_Totales(); }); };
    hooks.askText = [](const QString &message, const QString &title, const QString &preset) {
        return Frm_Inputbox2::InputBox2(message, title, preset);
    };
    return hooks;
}

// The voltage buttons and Label1 keep their present state.
void ResultsSolutionsPanel::hideUnitFitControls()
{
    SSFrame_Medidas->hide();
    SSFrame_Soluciones->hide();
    Pb_NumeroClimatizadores->hide();
}

// Index 3, for example, comes from the "230 V" button. Passing m_hooks lets setHooks replace what
// the click acts on.
void ResultsSolutionsPanel::Pb_CalculoVoltaje_Click(int index)
{
    recalculateWithVoltage(index, m_hooks);
}

void ResultsSolutionsPanel::Pb_NumeroClimatizadores_Click()
{
    recalculateWithUnitCount(m_hooks);
}

// at() throws std::out_of_range for an index outside 0 to 2; a negative one becomes a huge
// std::size_t and fails the same way.
void ResultsSolutionsPanel::Lst_Solucion_Lateral_Click(int index)
{
    QComboBox *list = Lst_Solucion_Lateral.at(std::size_t(index));
    applySideSolution(index, list->currentText(), list->currentIndex(), m_tags.at(std::size_t(index)), m_hooks);
}

Sheet &ResultsSolutionsPanel::measurementsGrid()
{
    return m_grid->sheet();
}

// Call it after writing to the grid. update() only queues a repaint, so several calls in a row
// cost one paint.
void ResultsSolutionsPanel::measurementsGridChanged()
{
    fpSpread_Medidas->viewport()->update();
}

// Never returns null: an unknown name throws Failure 424, which is why the callers use the result
// unchecked. The match is exact, including case and the index in parentheses.
QWidget *ResultsSolutionsPanel::control(const QString &name) const
{
    // findChild searches descendants only, so the panel's own name needs a separate test.
    if (name == QLatin1String("ResultsSolutionsPanel"))
        return const_cast<ResultsSolutionsPanel *>(this);
    // The recalculation row may live outside the panel (the results window lays it along its
    // bottom edge), so its controls are looked up there too.
    QWidget *found = findChild<QWidget *>(name);
    // The row itself is compared first, again because findChild would not return it, and then its
    // buttons and label.
    if (!found && recalculationRow)
        found = recalculationRow->objectName() == name ? recalculationRow : recalculationRow->findChild<QWidget *>(name);
    if (!found)
        throw Failure(424, QStringLiteral("frm_resultados"), QStringLiteral("Object required: ") + name);
    return found;
}

void ResultsSolutionsPanel::setPanelShown(const QString &name, bool shown)
{
    control(name)->setVisible(shown);
}

bool ResultsSolutionsPanel::isPanelShown(const QString &name) const
{
    // isHidden() reads the control's own state, so a control that was shown still counts as shown
    // while the window around it is hidden; isVisible() would then return false.
    return !control(name)->isHidden();
}

// A control of another type, such as a list, is found but left unchanged.
void ResultsSolutionsPanel::setPanelCaption(const QString &name, const QString &caption)
{
    QWidget *w = control(name);
    if (auto *box = qobject_cast<QGroupBox *>(w))
        box->setTitle(caption);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(caption);
    else if (auto *button = qobject_cast<QPushButton *>(w))
        button->setText(caption);
}

void ResultsSolutionsPanel::setSolutionEntries(int index, const QStringList &entries)
{
    QComboBox *list = Lst_Solucion_Lateral.at(std::size_t(index));
    // Adding items to an empty list makes Qt select row 0, hence the reset to -1 after filling.
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(-1); // no entry preselected
}

// Refilling the entries leaves the old tag in place, so a caller with new entries must set the tag
// as well.
void ResultsSolutionsPanel::setSolutionTag(int index, const QString &tag)
{
    m_tags.at(std::size_t(index)) = tag;
}
