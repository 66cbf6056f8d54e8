#pragma once
// The checks that guard a move between the wizard pages and the work of entering a page.
#include "common/failure.h"

#include <QString>
#include <array>

// What the completeness tests read of the input pages, as the controls show it.
struct InputPagesState
{
    bool indoor = false, outdoor = false;                        // Chk_TipoProyecto(0), (1)
    QString fld_tension, fld_frecuencia, fld_intensidad;
    int lst_modo_colocacion = -1;
    int enclosureCount = 0;                                      // Numero_Armarios
    QString fld_te_max, fld_td_max, fld_td_min, fld_te_min, fld_h, fld_Humedad, Fld_Radiacion;
    bool chk_conocida = false, chk_desconocida = false, chk_desconocida2 = false;
    QString fld_pd_conocida, fld_pd_desconocida, fld_pd_desconocida2;
};

// Whether input page 0..3 is complete.
bool inputPageComplete(int page, const InputPagesState &state);
// The first incomplete input page, -1 when all four are complete.
int firstIncompleteInputPage(const InputPagesState &state);
// The message of an incomplete page (-1: the general one).
int incompletePageText(int failingPage);

struct FamilyBoxState
{
    bool ticked = false;
    bool enabled = false;
};

// What the page change does on the main window.
class PageChangeHost
{
public:
    virtual ~PageChangeHost() = default;
    virtual int projectKind() const = 0;                 // Tipo_Proyecto
    virtual QString estat() const = 0;                   // fld_estat
    virtual InputPagesState inputPages() const = 0;
    virtual std::array<FamilyBoxState, 5> familyBoxes() const = 0;
    // The tab handler: shows the page and calls the page change again.
    virtual void switchTab(int page) = 0;
    // A message box with an OK button and title text 62.
    virtual void errorMessage(int textNumber) = 0;
    virtual void calculationRun() = 0;                   // Calculos_Totales
    virtual void possibleSolutions() = 0;                // Calcular_Soluciones_Posibles
    virtual void showResults() = 0;                      // Picture_Resultados and frm_resultados shown
    virtual void prepareReportViewer() = 0;              // frm_ver docked on page 1
    virtual void hideReportsArea() = 0;                  // Picture_Informes hidden
    virtual void pageHook(int page) = 0;                 // PonerFotosyTexto
    virtual void layoutPowerPage() = 0;                  // Ajustar_Controles_Pantalla(-1)
    virtual void zoomEnclosureDrawing() = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // Data-logger projects.
    virtual void hideDataloggerArea() = 0;               // Picture_USB hidden
    virtual void showDataloggerWorkspace() = 0;          // Frm_USB docked in Picture_USB
    virtual bool dataloggerAnalysed() const = 0;         // Frm_USB loaded, Pb_Analizar tagged "OK"
    virtual void dataloggerMessage(int textNumber) = 0;  // critical icon, the program's title
    // A failed step: its own text in a box with an OK button.
    virtual void reportFailure(const Failure &failure) = 0;
};

// Validar_Pagina_y_Cambiar: the page left and the page entered (0..6), already different.
void Validar_Pagina_y_Cambiar(PageChangeHost &host, int leftPage, int enteredPage);

// The present flags of the report pages cleared, all but the data logger's.
void clearReportPresentFlags();
