#include "selection/heating/heater_panel.h"

#include "selection/heating/heater_panel_state.h"

#include <QVBoxLayout>

Frm_ResistenciasCalefactoras::Frm_ResistenciasCalefactoras(QWidget *area) : QFrame(area)
{
    setObjectName(QStringLiteral("Frm_ResistenciasCalefactoras"));
    if (!area->layout()) {
        auto *layout = new QVBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    area->layout()->addWidget(this);
    area->show();
    Pagina_Calefactoras_Visible = -1;
}

Frm_ResistenciasCalefactoras::~Frm_ResistenciasCalefactoras()
{
    Pagina_Calefactoras_Visible = 0;
}
