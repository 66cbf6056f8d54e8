#pragma once
// The main window: the seven-page wizard with its tab strip, the menus, toolbar and status
// bar, the start-up and the closing of the program.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class CommandBar;
namespace MainLayout {
struct Placement;
struct Result;
}
class EnclosurePage;
class PowerPage;
class ProjectDataPage;
class QFrame;
class QLineEdit;
class ReportsPage;
class ResultsPage;
class SolutionPage;
class TemperaturePage;
class WizardTab;
class clsToolTip;
namespace MainCaptions { struct Entry; }
namespace HelpGuide { struct Topic; }

class Frm_Principal_NewDesign : public QMainWindow
{
    Q_OBJECT
public:
    explicit Frm_Principal_NewDesign(QWidget *parent = nullptr);
    ~Frm_Principal_NewDesign() override;

    // The main window of the run (null before it exists).
    static Frm_Principal_NewDesign *instance();

    // Prepares the program before the window is first shown; commandLine is the text that
    // follows the program name (see commandLineText).
    void Form_Load(const QString &commandLine);
    // Keeps the minimum size of the normal state and gives the page panels their rectangle.
    void Form_Resize();
    // The one way to change the wizard page (tab index 0..6).
    void Pb_Tab_Principal_Click(int Index);
    // The first page of a new project, without the questions of leaving a solution.
    void showFirstPageOfNewProject();
    // Underlines the caption of the tab under the pointer.
    void Pb_Tab_Principal_MouseMove(int Index);
    // Runs the command of a menu, toolbar or step tool, named without regard to case.
    void ActiveBar2_ToolClick(const QString &toolName);
    // Fits the tabs and the project-kind indicator to Tipo_Proyecto.
    void VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto();
    // The layout pass of the pages (-1: the dissipated-power page only).
    void Ajustar_Controles_Pantalla(int Solo_Potencia);
    // The window's texts: menus, tabs, captions, tooltips and fixed lists.
    void cargar_labels();
    void cargar_labels_NoUsados();
    // Work for pages that are not on show at start: done at once once the window is visible,
    // else kept until runWorkAfterShow, which follows the first show.
    void whenShown(std::function<void()> work);
    void runWorkAfterShow();
    // Fills pages (2) to (5); the page accessors and the lookups of controls by name call it,
    // and runWorkAfterShow does at the latest.
    void buildPages();
    // Work on the pages not on show at start: done at once once they are filled, else kept
    // until they are, in the order asked.
    void whenPagesBuilt(std::function<void()> work);
    bool pagesBuilt() const { return m_pagesBuilt; }
    // A control of the window by its object name (null when there is none).
    QWidget *control(const QString &name) const;
    void Salir_Aplicacion();
    // The help guide in the desktop's browser: its first page, its keyword index, and the
    // section of the wizard page on show (F1). A missing page gives one message naming it.
    void Mostrar_Ayuda_Contenido();
    void showHelpIndex();
    void showPageHelp();
    void menu_catalogo_Click(int entry);
    // The heater page's heating powers (normal and high-humidity case) and the project header
    // of the project's set (src/thermal/thermal_balance_window.cpp).
    void Calculo_Superficie();
    void calculo_pa_calefactoras();
    void calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta();

    // The first page of the edition's help guide, set at start-up.
    QString helpFile() const { return m_helpFile; }
    // Whether the last Save command wrote the project.
    bool lastSaveSucceeded() const { return m_lastSaveSucceeded; }
    // The window's tooltips.
    clsToolTip *toolTips() const { return m_toolTips; }

    CommandBar *ActiveBar2 = nullptr;
    QWidget *C1Elastic_TabPrincipal = nullptr;
    std::array<WizardTab *, 7> Pb_Tab_Principal{};
    std::array<QFrame *, 8> C1Elastic1_Principal{};
    QLineEdit *fld_estat = nullptr;              // hidden: "NOU" turns the page checks on

    ProjectDataPage *projectDataPage = nullptr;  // C1Elastic1_Principal(1)
    // Pages (2) to (5) are filled when first asked for, at the latest right after the window's
    // first show: they are not on show at start.
    EnclosurePage *enclosurePage() const;        // (2)
    TemperaturePage *temperaturePage() const;    // (3)
    PowerPage *powerPage() const;                // (4)
    SolutionPage *solutionPage() const;          // (5)
    ResultsPage *resultsPage = nullptr;          // (6)
    ReportsPage *reportsPage = nullptr;          // (7)

    // Where other windows are docked.
    QFrame *Picture_Resultados = nullptr;
    QFrame *Picture_USB = nullptr;
    QFrame *Picture_Informes = nullptr;
    QFrame *Picture_Fanbox() const;

    // -1 only while an "ABRIR" start runs New and Open: they then skip their save question.
    qint16 Omitir_Pregunta_Guardar = 0;

    // Width and height of a tab (twips), and the tab strip's height (pixels).
    static constexpr int tabWidth = 2100;
    static constexpr int tabHeight = 450;
    static constexpr int tabStripHeight = 34;

protected:
    void closeEvent(QCloseEvent *event) override;       // the closing of the program
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;           // activation
    void keyReleaseEvent(QKeyEvent *event) override;    // keys while the window has the focus

private:
    class Navigation;
    void layoutPanels();
    // The window with pages (2) to (5) filled.
    const Frm_Principal_NewDesign &filled() const;
    // A control given the parts of its geometry a layout pass sets.
    void place(const MainLayout::Placement &placement);
    // The layout pass's settings on pages (2) to (5).
    void layOutPages(const MainLayout::Result &out);
    void startupFailure(const class Failure &failure, int step);
    void applyCaptionEntry(const MainCaptions::Entry &entry, const QString &text);
    const QHash<QString, QPointer<QWidget>> &namedControls() const;
    void openHelp(const HelpGuide::Topic &topic);

    Navigation *m_navigation = nullptr;
    clsToolTip *m_toolTips = nullptr;
    QString m_helpFile;
    bool m_lastSaveSucceeded = false;
    QSize m_refusedSize;
    mutable QHash<QString, QPointer<QWidget>> m_controls;
    std::vector<std::function<void()>> m_afterShow;
    std::vector<std::function<void()>> m_afterPages;
    EnclosurePage *m_enclosurePage = nullptr;
    TemperaturePage *m_temperaturePage = nullptr;
    PowerPage *m_powerPage = nullptr;
    SolutionPage *m_solutionPage = nullptr;
    bool m_pagesBuilt = false;
};
