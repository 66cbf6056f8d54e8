#include "selection/ventilation/fan_box_panel.h"

#include "selection/ventilation/fan_box.h"

#include <QVBoxLayout>

Frm_Ventiladores_Fanbox::Frm_Ventiladores_Fanbox(QWidget *area) : QFrame(area)
{
    setObjectName(QStringLiteral("Frm_Ventiladores_Fanbox"));
    if (!area->layout()) {
        auto *layout = new QVBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    area->layout()->addWidget(this);
    area->show();
    Pagina_Fanbox_Visible = -1;
}

Frm_Ventiladores_Fanbox::~Frm_Ventiladores_Fanbox()
{
    Pagina_Fanbox_Visible = 0;
}
