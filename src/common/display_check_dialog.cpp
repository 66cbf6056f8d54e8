/*
 * Measures the primary screen and warns when it falls short, in three guarded steps that share
 * local variables. The first two fill in the colours, the width and the resolution text, which the
 * last one tests and shows, so their order matters.
 */
#include "common/display_check_dialog.h"

#include "common/display_check.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"

#include <QGuiApplication>
#include <QScreen>

void Comprobar_Configuracion_Pantalla(QWidget *parent)
{
    auto report = [](const Failure &failure) { Prompts::instance().message(failure.description(), programTitle); };
    // Without a primary screen these stay 0, which counts as insufficient, so the warning appears.
    double colours = 0;
    int width = 0;
    int height = 0;
    runGuarded([&] {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            colours = Numero_Colores(1, screen->depth());
    }, report);
    runGuarded([&] {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            width = screen->geometry().width();
            height = screen->geometry().height();
        }
        Resolucion_Pantalla = resolutionText(width, height);
    }, report);
    runGuarded([&] {
        if (displayInsufficient(colours, width))
            Prompts::instance().message(displayWarningText(Resolucion_Pantalla, colours), Texts::require(6801),
                                          Prompts::Icon::Exclamation);
    }, report);
}
