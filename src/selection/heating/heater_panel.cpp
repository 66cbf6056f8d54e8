#include "selection/heating/heater_panel.h"

#include "common/window_embedding_widget.h"
#include "selection/heating/heater_panel_state.h"

Frm_ResistenciasCalefactoras::Frm_ResistenciasCalefactoras(QWidget *area) : QFrame(area)
{
    setObjectName(QStringLiteral("Frm_ResistenciasCalefactoras"));
    dockForm(this, area, true);
    area->show();
    Pagina_Calefactoras_Visible = -1;
}

Frm_ResistenciasCalefactoras::~Frm_ResistenciasCalefactoras()
{
    Pagina_Calefactoras_Visible = 0;
}
