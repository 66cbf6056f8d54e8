#pragma once
// Frm_ResistenciasCalefactoras: the heater page of the thermal-solution page. Shows the
// installation risks, the heating power and the heater ranges, and hosts the control-device
// chooser. Sets Potencia_Calefaccion, Tipo_Calefactora and Ninguna_Gama_Valida.
#include <QFrame>
#include <QString>
#include <array>
#include <functional>

class ControlChooserWidget;
class QGroupBox;
class QLabel;
class QToolButton;
class QTreeWidget;

struct HeaterPageInputs
{
    QString fld_te_min, fld_Humedad, fld_tension; // read as numbers; empty reads 0
    std::function<double()> normalCase;           // calculo_pa_calefactoras, W
    std::function<double()> humidCase;            // calculo_pa_calefactoras_Caso_Humedad_Relativa_Alta, W
};

class Frm_ResistenciasCalefactoras : public QFrame
{
    Q_OBJECT
public:
    // Loads the panel into the area (made visible) and sets Pagina_Calefactoras_Visible.
    explicit Frm_ResistenciasCalefactoras(QWidget *area);
    // The unload: Pagina_Calefactoras_Visible back to 0.
    ~Frm_ResistenciasCalefactoras() override;

    // The load sequence: risks, ranges with preselection, power, messages, chooser.
    void Form_Load(const HeaterPageInputs &inputs);
    // Choosing range tile 1..4 (a tile that is not valid takes no click).
    void chooseTile(int tile);
    // Docks the panel into its area again and sizes its frame from the solution page's tile
    // frames (MyFrame5_2, MyFrame5_3) and Picture_Resistencias_Calefactoras.
    void Form_Resize();

    QGroupBox *MyFrame_ResistenciasCalefactoras = nullptr;
    QGroupBox *MyFrame2 = nullptr, *MyFrame3 = nullptr, *MyFrame4 = nullptr;
    QTreeWidget *prpMenu = nullptr;
    QLabel *MyFrame1 = nullptr;
    QLabel *Lbl_PotenciaTotal = nullptr;
    std::array<QToolButton *, 5> C1Elastic_2_2{}; // tiles 1..4
    std::array<QLabel *, 4> Lbl_Calefactoras{};
    QLabel *Pix5 = nullptr;
    ControlChooserWidget *chooser = nullptr;
    // The inputs of the last load, as the caller keys them (a run loads again on others).
    QString loadedInputs;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::array<bool, 5> m_valid{};
    bool m_chooserLoaded = false;
    double m_chooserTe = 0;
    int m_clicked = 0; // the tile the user chose, kept by a new load while it stays valid
    bool m_resizing = false;
};
