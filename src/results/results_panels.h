#pragma once
// The panels of the results window as the balance routines write them: frames with a
// caption, text boxes, by the controls' names. The results window implements it; the
// routines stay free of widgets.
#include <QString>

class ResultsPanels
{
public:
    virtual ~ResultsPanels();

    // Frames (Fld_projecto1, Text7, Text9, ... Fld_Temperatura). An unknown name fails.
    virtual QString caption(const QString &frame) const = 0;
    virtual void setCaption(const QString &frame, const QString &caption) = 0;
    virtual void setCaptionBold(const QString &frame, bool bold) = 0;
    // Text boxes (fld_projecto2, Text8, text2, ... fld_auxiliar2). An unknown name fails.
    virtual QString text(const QString &box) const = 0;
    virtual void setText(const QString &box, const QString &text) = 0;
    virtual void setFontSize(const QString &box, double points) = 0;
    // Frames and boxes alike.
    virtual bool isShown(const QString &control) const = 0;
    virtual void setShown(const QString &control, bool shown) = 0;

    // Appends to the box's text.
    void appendText(const QString &box, const QString &more) { setText(box, text(box) + more); }
};

// The results window of the run; nullptr until it was created.
ResultsPanels *resultsPanels();
void setResultsPanels(ResultsPanels *panels);

// The failure of a name the panels do not know.
[[noreturn]] void unknownResultsControl(const QString &name);
