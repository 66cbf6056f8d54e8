#pragma once
// The fan-box panel of the solution page, docked into Picture_Fanbox. Its architectures come
// with the fan-box selection; until then it is an empty frame.
#include <QFrame>

class Frm_Ventiladores_Fanbox : public QFrame
{
    Q_OBJECT
public:
    // Loads the panel into the area (made visible) and sets Pagina_Fanbox_Visible.
    explicit Frm_Ventiladores_Fanbox(QWidget *area);
    // The unload: Pagina_Fanbox_Visible back to 0.
    ~Frm_Ventiladores_Fanbox() override;
};
