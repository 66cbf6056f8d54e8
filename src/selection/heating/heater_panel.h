#pragma once
// The heater panel of the solution page, docked into Picture_Fanbox. Its heater kinds come
// with the heater selection; until then it is an empty frame.
#include <QFrame>

class Frm_ResistenciasCalefactoras : public QFrame
{
    Q_OBJECT
public:
    // Loads the panel into the area (made visible) and sets Pagina_Calefactoras_Visible.
    explicit Frm_ResistenciasCalefactoras(QWidget *area);
    // The unload: Pagina_Calefactoras_Visible back to 0.
    ~Frm_ResistenciasCalefactoras() override;
};
