#pragma once
// The dialog's accept: the measured results handed to the design inputs through the design
// fields' own leave checks.
#include <QString>

// The design inputs as the hand-over sees them; the main window's pages stand behind it.
class HandOverTarget
{
public:
    enum class Field { OutsideMax, OutsideMin, OutsideMaxF, OutsideMinF, Humidity, Power };

    virtual ~HandOverTarget() = default;
    // True when the temperature page shows °C (Lst_Tipo_Temperatura at 0).
    virtual bool showsCelsius() const = 0;
    virtual void setText(Field field, const QString &text) = 0;
    // The field's own check on leaving, as if the user had typed the text and left it.
    virtual void leave(Field field) = 0;
    // Hides the power page's stabilised temperatures Fld_ti and Fld_te with their labels.
    virtual void hideStabilisedTemperatures() = 0;
};

// The workspace's results on screen.
struct HandOverSource
{
    qint32 tipoProyecto = 1;
    bool outsideLoggerVisible = false;  // Cmb_USB(2) visible
    int outsideLoggerIndex = 0;         // 0: "NO"
    QString teMax, teMin, humedad;      // fld_te_max, fld_te_min, fld_Humedad
    QString powerMax, powerMin;         // Fld_Power_Max, Fld_Power_Min
    bool average = false;               // Chk_Average ticked
};

// Pb_Aceptar's copy. Kind 1 with an outside logger: both outside temperatures are written in
// the scale shown before either check runs, then the humidity and its check. Kind 2: the
// maximum or mean power, a 32-bit whole number, into the power field and its check; the
// stabilised temperatures are hidden. Empty results are skipped. The caller closes.
void handOverResults(const HandOverSource &source, HandOverTarget &design);
