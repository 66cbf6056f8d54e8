/*
 * Turns a test kind into plain data a window can apply: which controls show, text numbers, picture
 * paths and tops in twips. The functions touch no control and keep no state between calls.
 * kindSetup decides what is visible, and for kinds 3 and 4 stackLimits places the same limit
 * fields from heights its caller has measured. The names are the keys that tie the results to the
 * controls.
 */
#include "datalogger/workspace/test_kinds.h"

namespace {
const QString n(const char *name)
{
    return QString::fromLatin1(name);
}
} // namespace

KindSetup kindSetup(int kind, bool dialog)
{
    if (kind < 1 || kind > 5)
        kind = 1;
    KindSetup s;
    s.kind = kind;
    const bool inside = kind != 1;
    const bool outside = kind != 3;
    auto &v = s.visible;
    v[n("Lbl_USB(0)")] = v[n("Cmb_USB(0)")] = inside;
    v[n("Lbl_USB(1)")] = v[n("Cmb_USB(2)")] = outside;
    v[n("MyFrame3_1")] = inside;
    v[n("MyFrame3_2")] = outside;
    v[n("MyFrame3_3")] = kind == 2;
    v[n("MyFrame3_1_Algo3")] = kind >= 3;
    v[n("MyFrame3_1_Algo32")] = false;
    v[n("MyFrame1_b")] = kind == 3 || kind == 4;
    // Kinds 1 and 2 get no entries for these controls, so a name missing from the map means not
    // set, which differs from hidden.
    if (kind >= 3) {
        const bool three = kind == 3;
        v[n("Fld_Tid")] = v[n("Lbl_Tid")] = v[n("Fld_Tmax")] = v[n("Lbl_Tmax")] = three;
        v[n("Fld_Tp")] = v[n("Lbl_Tp")] = true;
        v[n("Fld_Tc")] = v[n("Lbl_Tc")] = !three;
        v[n("Pb_Info")] = three;
    }
    v[n("Chk_Average")] = kind == 2 || kind == 4;
    v[n("Chk_Ventilador_Climatizador(0)")] = v[n("Chk_Ventilador_Climatizador(1)")] = kind == 4;

    s.captionText = kind == 1 ? 10068 : (kind == 2 && dialog ? 10070 : 0);
    s.icon = QStringLiteral("\\bmp\\0%1_off_mini.gif").arg(kind);
    s.firstOutsideEntry = kind == 3;
    s.conclusionUnderOutside = kind == 3;
    s.conclusionUnderPower = kind == 4 || kind == 5;
    s.tcInLeftColumn = kind == 4 || kind == 5;
    s.fanOptionSelected = kind == 4;
    s.guidanceText = 10067 + 2 * kind;
    s.picture = kind == 4 ? n("\\bmp\\algo4.1_v2_mini.jpg") : QStringLiteral("\\bmp\\algo%1_v2_mini.jpg").arg(kind);
    s.pictureTag = kind == 4 ? n("algo4.1_v2_mini.jpg") : QString();
    s.commentsCaptionText = kind == 1 ? 0 : 10200;
    return s;
}

LimitStack stackLimits(int kind, const std::map<QString, double> &heights)
{
    LimitStack out;
    double y = 0;
    // Records the running top for a control, then moves down by its height. A control without a
    // given height counts as 0, so the next one lands on the same top.
    auto place = [&](const char *name) {
        out.tops[n(name)] = y;
        const auto it = heights.find(n(name));
        y += it == heights.end() ? 0 : it->second;
    };
    if (kind == 3) {
        place("Lbl_Tid");
        place("Fld_Tid");
        place("Lbl_Tmax");
        place("Fld_Tmax");
        out.tops[n("Pb_Info")] = out.tops[n("Fld_Tmax")];
    }
    if (kind == 3 || kind == 4) {
        place("Lbl_Tp");
        place("Fld_Tp");
    }
    if (kind == 4) {
        place("Lbl_Tc");
        place("Fld_Tc");
    }
    // With captions of 255 and fields of 315, kind 3 ends at y = 1710, giving a panel of 1720 and
    // a frame of 1810.
    out.panelHeight = y + 10;
    out.frameHeight = y + 100;
    return out;
}

std::map<QString, double> loggerRowTops(int kind)
{
    // With a single logger row the button moves down to 510 beside it; with two rows it stays at
    // 180.
    if (kind == 1)
        return {{n("Cmb_USB(2)"), 510}, {n("Lbl_USB(1)"), 510}, {n("MyButton1"), 510}};
    if (kind == 3)
        return {{n("Cmb_USB(0)"), 510}, {n("Lbl_USB(0)"), 510}, {n("MyButton1"), 510}};
    return {{n("Cmb_USB(0)"), 180}, {n("Lbl_USB(0)"), 180}, {n("Cmb_USB(2)"), 510}, {n("Lbl_USB(1)"), 510},
            {n("MyButton1"), 180}};
}

QString setupInfoPicture(int kind, const QString &imageTag)
{
    // The tag tells the two pictures of kind 4 apart; any other tag, even an empty one, gives the
    // second.
    if (kind == 4)
        return imageTag == n("algo4.1_v2_mini.jpg") ? n("algo4.1_v2.jpg") : n("algo4.2_v2.jpg");
    if (kind < 1 || kind > 5)
        return QString();
    return QStringLiteral("algo%1_v2.jpg").arg(kind);
}

QString recommendationIcon(int idioma)
{
    switch (idioma) {
    case 0: return n("\\bmp\\01_OFF_ES_MINI.GIF");
    case 2: return n("\\bmp\\01_OFF_FR_MINI.GIF");
    case 3: return n("\\bmp\\01_OFF_DE_MINI.GIF");
    case 4: return n("\\bmp\\01_OFF_IT_MINI.GIF");
    case 5: return n("\\bmp\\01_OFF_RU_MINI.GIF");
    default: return n("\\bmp\\01_OFF_MINI.GIF");
    }
}
