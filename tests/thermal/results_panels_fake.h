/*
 * Stands in for the results window: the setters store captions, bold flags, texts and font sizes
 * under the control's name, and the test reads the stored values back. Each access through the
 * interface first passes its name through a check, which turns away unknown names, names of the
 * wrong kind and the name in `failing`. The hashes are public, so a test can also seed and read
 * them without that check.
 */
#pragma once
// Results panels held in memory (tests): the frames and boxes of the results window by name,
// one name failing on demand.
#include "common/failure.h"
#include "results/results_panels.h"

#include <QHash>
#include <QSet>
#include <QStringList>

class MemoryPanels : public ResultsPanels
{
public:
    // Names match by exact case, so "text2" and "Text3" have to be spelled as listed.
    MemoryPanels()
    {
        for (const char *f : {"Fld_projecto1", "Fld_Temperatura1", "Fld_Armario1", "Text7", "Text9", "Text11",
                              "Text13", "Text1", "Text4_1", "Text6_1", "Text6_1x", "Fld_Temperatura"})
            frames.insert(QString::fromLatin1(f));
        for (const char *b : {"fld_projecto2", "fld_temperatura2", "fld_armario2", "Text8", "Text10", "Text12",
                              "Text14", "text2", "Text3", "Text4", "Text5", "text5_1", "Text6", "Text6x",
                              "fld_auxiliar1", "fld_auxiliar2"})
            boxes.insert(QString::fromLatin1(b));
    }
    QString failing; // every access to this name fails

    QString caption(const QString &f) const override { return captions.value(checkFrame(f)); }
    void setCaption(const QString &f, const QString &c) override { captions[checkFrame(f)] = c; }
    void setCaptionBold(const QString &f, bool b) override { bold[checkFrame(f)] = b; }
    QString text(const QString &b) const override { return texts.value(checkBox(b)); }
    void setText(const QString &b, const QString &t) override { texts[checkBox(b)] = t; }
    void setFontSize(const QString &b, double p) override { sizes[checkBox(b)] = p; }
    bool isShown(const QString &c) const override { return !hidden.contains(check(c)); }
    void setShown(const QString &c, bool s) override
    {
        if (s)
            hidden.remove(check(c));
        else
            hidden.insert(check(c));
    }
    // Lines of a box split at its line ends.
    QStringList lines(const QString &b) const { return texts.value(b).split(QStringLiteral("\r\n")); }

    QSet<QString> frames, boxes, hidden;
    // Reading with [] on a missing name adds an empty entry, so a test that expects an empty hash
    // must look at isEmpty() first.
    QHash<QString, QString> captions, texts;
    QHash<QString, bool> bold;
    QHash<QString, double> sizes;

private:
    const QString &check(const QString &name) const
    {
        if (name == failing || (!frames.contains(name) && !boxes.contains(name)))
            unknownResultsControl(name);
        return name;
    }
    const QString &checkFrame(const QString &name) const
    {
        // Keeps a box name out of the frame calls, which check() alone would let through.
        if (!frames.contains(name))
            unknownResultsControl(name);
        return check(name);
    }
    const QString &checkBox(const QString &name) const
    {
        if (!boxes.contains(name))
            unknownResultsControl(name);
        return check(name);
    }
};
