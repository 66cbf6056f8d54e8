#pragma once
// The controls of the results window that the air-conditioner output writes, by name:
// frames (Text1, Text4_1, Text6_1, Text6_1x), boxes (text2, Text3, Text4, Text5, text5_1,
// Text6, Text6x, fld_auxiliar1..3), buttons (Pb_NumeroClimatizadores, Pb_CalculoVoltaje(0..4))
// and the label Label1.
#include <QString>

#include <functional>

class Drawing;

class AirConditionerWindow
{
public:
    virtual ~AirConditionerWindow();
    virtual void setCaption(const QString &control, const QString &caption) = 0;
    virtual QString text(const QString &box) const = 0;
    virtual void setText(const QString &box, const QString &text) = 0;
    virtual void setShown(const QString &control, bool shown) = 0;
    virtual void addToolTip(const QString &control, const QString &tip) = 0;
    // frm_resultados.Pb_Boton2.Click
    virtual void selectTab(int index) = 0;
    // VDPro1's drawing; nullptr when there is none.
    virtual Drawing *drawing() = 0;

    void appendText(const QString &box, const QString &more) { setText(box, text(box) + more); }
};

// The window the output writes to: the one set, else the one the source gives (the results
// window, made when first needed), else nullptr.
AirConditionerWindow *airConditionerWindow();
void setAirConditionerWindow(AirConditionerWindow *window);
void setAirConditionerWindowSource(std::function<AirConditionerWindow *()> source);
