#include "selection/ventilation/fan_box_panel.h"

#include "common/window_embedding_widget.h"
#include "selection/ventilation/fan_box.h"

Frm_Ventiladores_Fanbox::Frm_Ventiladores_Fanbox(QWidget *area) : QFrame(area)
{
    setObjectName(QStringLiteral("Frm_Ventiladores_Fanbox"));
    dockForm(this, area, true);
    area->show();
    Pagina_Fanbox_Visible = -1;
}

Frm_Ventiladores_Fanbox::~Frm_Ventiladores_Fanbox()
{
    Pagina_Fanbox_Visible = 0;
}
