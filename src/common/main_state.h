#pragma once
// State of the main window shared with the rest of the program.
#include <QColor>
#include <QString>
#include <QtGlobal>

// -1 when the edition's text 4001 is "MALVERTON" or "MALVERTON ELECTRIC" exactly, else 0.
extern qint16 Marca_Propia;
// The greens of the window: tab strip background, caption of the selected tab, a third shade.
extern QColor Color_Verde_1;
extern QColor Color_Verde_2;
extern QColor Color_Verde_3;
// 1 while the program is closing; 0 when the user cancels the closing.
extern qint16 Cerrando_Aplicacion;

// The brand flag of a text 4001.
qint16 brandFlag(const QString &text4001);

// "NO" while the program changes the wizard page itself: the page change then skips its
// checks and its page-entry work. Empty counts as "SI".
extern QString Validacion_Paginas;
