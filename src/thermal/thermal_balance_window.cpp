/*
 * Collects the design window's controls, found by object name, into one DesignInputs and passes it
 * to the calculation routines together with the enclosure data and the results window they write
 * to. Each run function shows the busy pointer first and then reads the controls afresh, so edits
 * made since the previous run are picked up. Two of them find the window through the design window
 * host, while the surface and heater runs take it from their caller. A missing window or control
 * yields a default value instead of stopping the run.
 */
#include "thermal/thermal_balance_window.h"

#include "common/mouse_pointer_widget.h"
#include "enclosure/enclosure_page.h"
#include "common/page_parts_widget.h"
#include "project/project_state.h"
#include "results/results_window.h"
#include "thermal/design_window_host.h"
#include "thermal/project_header.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace {
// The search covers all nested children and needs both the object name and the type to match. No
// window, no such name and a control of another type all give null, which the readers below turn
// into their defaults.
template <typename T>
T *child(QWidget *window, const QString &name)
{
    return window ? window->findChild<T *>(name) : nullptr;
}

QString fieldText(QWidget *window, const char *name)
{
    auto *field = child<QLineEdit>(window, QString::fromLatin1(name));
    return field ? field->text() : QString();
}

// The fallback stands in only for a missing control; one that exists but is not checked still
// returns false.
bool optionChosen(QWidget *window, const char *name, bool fallback)
{
    auto *option = child<QAbstractButton>(window, QString::fromLatin1(name));
    return option ? option->isChecked() : fallback;
}

QString buttonCaption(QWidget *window, const char *name)
{
    auto *option = child<QAbstractButton>(window, QString::fromLatin1(name));
    return option ? option->text() : QString();
}

QString labelCaption(QWidget *window, const char *name)
{
    auto *label = child<QLabel>(window, QString::fromLatin1(name));
    return label ? label->text() : QString();
}

QString frameCaption(QWidget *window, const char *name)
{
    auto *frame = child<PageFrame>(window, QString::fromLatin1(name));
    return frame ? frame->caption() : QString();
}

// A missing list reads as 0, the same as its first entry, whereas an existing list with nothing
// selected gives -1.
int listIndex(QWidget *window, const char *name)
{
    auto *list = child<QComboBox>(window, QString::fromLatin1(name));
    return list ? list->currentIndex() : 0;
}

// Busy pointer while a routine runs.
auto busyWhileRunning()
{
    setBusyPointer();
    // The caller must keep the returned guard in a named variable: the pointer goes back to normal
    // when the guard is destroyed, which also covers an early return or an exception. A discarded
    // guard would restore it at once.
    return qScopeGuard([] { setNormalPointer(); });
}

QWidget *designWindow()
{
    // Without a host the result is null, which readDesignInputs accepts.
    DesignWindowHost *host = designWindowHost();
    return host ? host->window() : nullptr;
}
} // namespace

// Field texts are copied as typed, with no parsing or unit conversion, so number handling is left
// to the routines that receive them. With a null window the texts stay empty and the choices take
// their fallbacks.
DesignInputs readDesignInputs(QWidget *w)
{
    DesignInputs in;
    in.fld_cliente = fieldText(w, "fld_cliente");
    in.fld_responsable = fieldText(w, "fld_responsable");
    in.fld_proyecto = fieldText(w, "fld_proyecto");
    in.fld_lugar = fieldText(w, "fld_lugar");
    in.fld_fecha = fieldText(w, "fld_fecha");
    // With the fallback true, the first option of each pair counts as chosen when its control is
    // absent.
    in.Chk_TipoProyecto0 = optionChosen(w, "Chk_TipoProyecto(0)", true);
    in.Chk_AreaInstalacion0 = optionChosen(w, "Chk_AreaInstalacion(0)", true);
    in.Chk_TipoProyecto0Caption = buttonCaption(w, "Chk_TipoProyecto(0)");
    in.Chk_TipoProyecto1Caption = buttonCaption(w, "Chk_TipoProyecto(1)");
    in.Chk_AreaInstalacion0Caption = buttonCaption(w, "Chk_AreaInstalacion(0)");
    in.Chk_AreaInstalacion1Caption = buttonCaption(w, "Chk_AreaInstalacion(1)");
    in.MyFrame_1_1_1Caption = frameCaption(w, "MyFrame_1_1_1");
    in.MyFrame_1_1_2Caption = frameCaption(w, "MyFrame_1_1_2");
    in.Lst_metros_pulgadas = listIndex(w, "Lst_metros_pulgadas");
    in.fld_tension = fieldText(w, "fld_tension");
    in.fld_frecuencia = fieldText(w, "fld_frecuencia");
    // Looked up directly because both index and text are needed from the same list; if it is
    // absent, both members keep the values DesignInputs starts with.
    if (auto *mode = child<QComboBox>(w, QStringLiteral("lst_modo_colocacion"))) {
        in.lst_modo_colocacion = qint16(mode->currentIndex());
        in.lst_modo_colocacionText = mode->currentText();
    }
    // Not read from w: this flag comes from a separate query, so it does not depend on which
    // window was passed.
    in.heavyDuty = EsArmarioHeavyDutySeleccionado();
    in.Lst_Tipo_Temperatura = listIndex(w, "Lst_Tipo_Temperatura");
    in.fld_te_max = fieldText(w, "fld_te_max");
    in.fld_te_min = fieldText(w, "fld_te_min");
    in.fld_td_max = fieldText(w, "fld_td_max");
    in.fld_td_min = fieldText(w, "fld_td_min");
    in.fld_te_max_Fahrenheit = fieldText(w, "fld_te_max_Fahrenheit");
    in.fld_te_min_Fahrenheit = fieldText(w, "fld_te_min_Fahrenheit");
    in.fld_td_max_Fahrenheit = fieldText(w, "fld_td_max_Fahrenheit");
    in.fld_td_min_Fahrenheit = fieldText(w, "fld_td_min_Fahrenheit");
    in.fld_h = fieldText(w, "fld_h");
    in.Fld_h_Pies = fieldText(w, "Fld_h_Pies");
    in.fld_Humedad = fieldText(w, "fld_Humedad");
    in.Fld_Radiacion = fieldText(w, "Fld_Radiacion");
    // The parentheses and number are part of the object name, so the string must match it exactly.
    in.Label6_7Caption = labelCaption(w, "Label6(7)");
    in.Label6_11Caption = labelCaption(w, "Label6(11)");
    // Here the fallback is false, so absent controls leave none of the three power choices
    // selected.
    in.power.chk_conocida = optionChosen(w, "chk_conocida", false);
    in.power.chk_desconocida = optionChosen(w, "chk_desconocida", false);
    in.power.chk_desconocida2 = optionChosen(w, "chk_desconocida2", false);
    in.power.fld_pd_conocida = fieldText(w, "fld_pd_conocida");
    in.power.fld_pd_desconocida = fieldText(w, "fld_pd_desconocida");
    in.power.fld_pd_desconocida2 = fieldText(w, "fld_pd_desconocida2");
    return in;
}

// The results window is dereferenced unchecked, so instance() must return a valid one whenever a
// calculation starts.
BalanceTargets balanceTargets() { return BalanceTargets{*frm_resultados::instance(), reportGrids()}; }

OutdoorModelContext outdoorModelContext()
{
    // Filled anew on each call, so a changed coefficient or enclosure choice takes effect at the
    // next calculation.
    OutdoorModelContext context;
    context.K_Usuario = K_Usuario;
    context.Coeficiente_Solar_Color = Coeficiente_Solar_Color;
    context.heavyDuty = EsArmarioHeavyDutySeleccionado();
    context.unpainted = EsArmarioSinPintarSeleccionado();
    return context;
}

void runCalculosIniciales()
{
    // Held until the function returns, so the pointer stays busy through both the reading and the
    // calculation.
    const auto busy = busyWhileRunning();
    const DesignInputs in = readDesignInputs(designWindow());
    // The placement mode, two temperatures and radiation are passed separately as well as inside
    // in; taking them from the same snapshot keeps the two copies in agreement.
    CalculosIniciales(in.lst_modo_colocacion, in.fld_te_max, in.fld_td_max, in.Fld_Radiacion, -1, Numero_Armarios,
                      Armarios, in, outdoorModelContext(), balanceTargets());
}

void runRellenarInformeDatosGenerales()
{
    const auto busy = busyWhileRunning();
    const DesignInputs in = readDesignInputs(designWindow());
    Rellenar_Informe_Datos_Generales(-1, Armarios, in, balanceTargets());
}

void runCalculoSuperficie(QWidget *window)
{
    // Declared before the call so that reading the window's controls, done while the arguments are
    // evaluated, also happens under the busy pointer.
    const auto busy = busyWhileRunning();
    ::Calculo_Superficie(Numero_Armarios, Armarios, readDesignInputs(window), *frm_resultados::instance(),
                         reportGrids().fpSpread1.sheet());
}

void runHeaterWallExchange(QWidget *window, bool highHumidity)
{
    const auto busy = busyWhileRunning();
    // Exactly one of the two routines runs, and both receive the same enclosures, inputs and
    // targets; the flag selects the method, not the data.
    if (highHumidity)
        ::calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta(Numero_Armarios, Armarios, readDesignInputs(window),
                                                            balanceTargets());
    else
        ::calculo_pa_calefactoras(Numero_Armarios, Armarios, readDesignInputs(window), balanceTargets());
}
