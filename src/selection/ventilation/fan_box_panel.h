#pragma once
// The fan-box panel of the solution page, docked into Picture_Fanbox: the three fan-box
// architectures sized for the set at its load, as tiles; the user's choice goes to
// Arquitectura_Fanbox.
#include "selection/ventilation/fan_box_sizing.h"

#include <QFrame>
#include <QPointer>
#include <array>

class PageFrame;
class PictureTile;
class QLabel;
class clsToolTip;
struct FamilyArguments;

class Frm_Ventiladores_Fanbox : public QFrame
{
    Q_OBJECT
public:
    // The load: captions, the sizing on the main window's inputs, the tiles and the
    // preselection, then docked into the area; sets Pagina_Fanbox_Visible.
    explicit Frm_Ventiladores_Fanbox(QWidget *area);
    // The unload: Pagina_Fanbox_Visible back to 0.
    ~Frm_Ventiladores_Fanbox() override;

    // The loaded panel, or nullptr.
    static Frm_Ventiladores_Fanbox *instance();

    void PonerMensajes();
    // The sizing over the main window's set and inputs, with the tiles and the preselection.
    void CalculoVentiladoresFanbox_VariosArmarios();
    // Applies a sizing: tiles, tooltips and preselection (message 9858 when none fits).
    void showSizing(const FanBoxSizing &sizing, const QString &family);
    // A click on tile n (1..3).
    void chooseArchitecture(int n);
    // Before a run: sizes again when an input of the last sizing changed, keeping the chosen
    // architecture while it still fits (no message when none fits: the run tells it). True
    // when it sized again.
    bool refreshForRun();
    // The fan-box solution of the run, from the last sizing.
    void Calculo_Ventiladores_FANBOX_Informe();

    const FanBoxSizing &sizing() const { return m_sizing; }

    PageFrame *MyFrame3 = nullptr;
    QWidget *C1Elastic_2_2 = nullptr;
    std::array<PictureTile *, 3> C1Elastic_2_2_{};   // C1Elastic_2_2_1 .. _3
    std::array<QLabel *, 3> Lbl_Calefactoras{};
    QLabel *Pix5 = nullptr;
    clsToolTip *mclsToolTip = nullptr;

private:
    QPointer<QWidget> m_area;
    FanBoxSizing m_sizing;
    QString m_family;
    QString m_inputs;      // the inputs of the last sizing
    bool m_quiet = false;  // no message 9858 from the sizing
};

// The fan-box branch of the calculation run: the loaded panel's report; it reads none of
// the run's arguments and returns 0.
qint16 Calculo_Ventiladores_FANBOX_Informe(FamilyArguments &args);
