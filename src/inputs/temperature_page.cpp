/*
 * Builds the controls of the temperature page and lays them out in two columns: scale, outside and
 * inside conditions on the left, map and data-logger steps on the right. The constructor builds at
 * once or leaves the page empty for a later build(), and until then the control pointers are null.
 * Frame heights derive from one another, so changing one shifts those below it. A value kept in
 * two units has two fields in one place, the second of them hidden at first. The tab chain and
 * attachBehaviour() come last because they need the finished controls.
 */
#include "inputs/temperature_page.h"

#include "inputs/continent_map_panel.h"
#include "common/page_parts_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace PageParts;

TemperaturePage::TemperaturePage(QWidget *parent, bool buildNow) : QFrame(parent)
{
    // Set before the build, so that the page can be found by name even while it is still empty.
    setObjectName(QStringLiteral("C1Elastic1_Principal(3)"));
    if (buildNow)
        build();
}

void TemperaturePage::build()
{
    // Both the constructor and a later caller may ask for the build. A second run would create the
    // controls again over the first set and point the members at the new ones.
    if (m_built)
        return;
    m_built = true;
    constexpr int PW = 15300, PH = 9800;
    const int half = (PW - 250) / 2;

    MyFrame3_0 = frame(this, QStringLiteral("MyFrame3_0"), 6830, 50, 50, half, 1155);
    Lst_Tipo_Temperatura = list(MyFrame3_0, QStringLiteral("Lst_Tipo_Temperatura"), 150, 420, 2800);
    Chk_Temperatura[0] = option(MyFrame3_0, indexed(QStringLiteral("Chk_Temperatura"), 0), 6831, 3300, 440, 2000);
    Chk_Temperatura[1] = option(MyFrame3_0, indexed(QStringLiteral("Chk_Temperatura"), 1), 6832, 5300, 440, 2000);
    Label6[8] = label(MyFrame3_0, indexed(QStringLiteral("Label6"), 8), 6830, 150, 800, half - 300);
    Label6[8]->hide(); // the frame caption says the same

    // Outside conditions: five rows of a label and its field (the Fahrenheit and feet twins
    // share the place of their fields).
    const int outsideTop = 50 + 1155 + 50;
    // What is left under the scale frame, 9800 - 1255 - 100 = 8445, is shared two to one: 5630
    // here and 2815 for the inside frame. The 100 pays for the gap between them and the margin
    // below, so the lower frame ends at 9750.
    const int outsideHeight = (PH - outsideTop - 100) * 2 / 3;
    MyFrame3_1 = frame(this, QStringLiteral("MyFrame3_1"), 9941, 50, outsideTop, half, outsideHeight);
    C1Elastic3_1 = panel(MyFrame3_1, QStringLiteral("C1Elastic3_1"), 80, 400, half - 165, outsideHeight - 610);
    const int fieldWidth = 1500;
    const int fieldLeft = half - 165 - fieldWidth - 100;
    // The field pointer comes in by reference, so the call itself fills the member. The field sits
    // 85 below the top of its label, and the hidden twins repeat that offset by hand.
    auto row = [&](QWidget *in, int labelIndex, int text, int y, QLineEdit *&celsius, const char *name) {
        Label6[labelIndex] = label(in, indexed(QStringLiteral("Label6"), labelIndex), text, 100, y, fieldLeft - 300, 500);
        celsius = field(in, QString::fromLatin1(name), fieldLeft, y + 85, fieldWidth);
    };
    // Five equal rows: (5630 - 610) / 5 = 1004.
    const int step = (outsideHeight - 610) / 5;
    row(C1Elastic3_1, 1, 26, 50, fld_te_max, "fld_te_max");
    row(C1Elastic3_1, 0, 27, 50 + step, fld_te_min, "fld_te_min");
    row(C1Elastic3_1, 7, 9111, 50 + 2 * step, fld_Humedad, "fld_Humedad");
    row(C1Elastic3_1, 2, 30, 50 + 3 * step, fld_h, "fld_h");
    row(C1Elastic3_1, 11, 9610, 50 + 4 * step, Fld_Radiacion, "Fld_Radiacion");
    // Each twin must keep the y of its row plus 85, or the field would jump when the scale
    // changes. Fld_h_Pies, for example, lies at 50 + 3 * 1004 + 85 = 3147, just as fld_h does.
    fld_te_max_Fahrenheit = field(C1Elastic3_1, QStringLiteral("fld_te_max_Fahrenheit"), fieldLeft, 50 + 85, fieldWidth);
    fld_te_min_Fahrenheit = field(C1Elastic3_1, QStringLiteral("fld_te_min_Fahrenheit"), fieldLeft, 50 + step + 85, fieldWidth);
    Fld_h_Pies = field(C1Elastic3_1, QStringLiteral("Fld_h_Pies"), fieldLeft, 50 + 3 * step + 85, fieldWidth);
    for (QLineEdit *twin : {fld_te_max_Fahrenheit, fld_te_min_Fahrenheit, Fld_h_Pies})
        twin->hide();

    // Inside temperatures.
    const int insideTop = outsideTop + outsideHeight + 50;
    const int insideHeight = (PH - outsideTop - 100) / 3;
    MyFrame3_2 = frame(this, QStringLiteral("MyFrame3_2"), 9942, 50, insideTop, half, insideHeight);
    C1Elastic3_2 = panel(MyFrame3_2, QStringLiteral("C1Elastic3_2"), 80, 400, half - 165, insideHeight - 610);
    const int insideStep = (insideHeight - 610) / 2;
    row(C1Elastic3_2, 3, 28, 0, fld_td_max, "fld_td_max");
    row(C1Elastic3_2, 4, 29, insideStep, fld_td_min, "fld_td_min");
    fld_td_max_Fahrenheit = field(C1Elastic3_2, QStringLiteral("fld_td_max_Fahrenheit"), fieldLeft, 85, fieldWidth);
    fld_td_min_Fahrenheit = field(C1Elastic3_2, QStringLiteral("fld_td_min_Fahrenheit"), fieldLeft, insideStep + 85, fieldWidth);
    fld_td_max_Fahrenheit->hide();
    fld_td_min_Fahrenheit->hide();

    // Right column: the weather map above, the data-logger steps below.
    const int mapLeft = 50 + half + 50;
    const int mapWidth = half - 100;
    // Both right-hand frames take half of the left column with its gaps: (1155 + 5630 + 2815 +
    // 100) / 2 = 4850.
    const int mapHeight = (1155 + outsideHeight + insideHeight + 100) / 2;
    MyFrame3_3 = frame(this, QStringLiteral("MyFrame3_3"), 9680, mapLeft, 50, mapWidth, mapHeight);
    C1Elastic1_b = panel(MyFrame3_3, QStringLiteral("C1Elastic1_b"), 25, 330, mapWidth - 50, mapHeight - 330 - 50);
    const int inner = mapWidth - 50;
    Pb_Internet = button(C1Elastic1_b, QStringLiteral("Pb_Internet"), 9681, 30, 60, inner - 60, 480);
    Lbl_Internet = label(C1Elastic1_b, QStringLiteral("Lbl_Internet"), 9682, 30, 600, inner - 60, 1000);
    Lbl_Internet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MyFrame_3_3_1 = frame(C1Elastic1_b, QStringLiteral("MyFrame_3_3_1"), -1, 50, 1650, inner - 60, mapHeight - 330 - 50 - 1650 - 100);
    DescriptionBox1 = label(C1Elastic1_b, QStringLiteral("DescriptionBox1"), -1, 30, 1500, inner - 60, 1200);
    Image_Temperature = picture(C1Elastic1_b, QStringLiteral("Image_Temperature"), 30, 3000, inner - 60, 1000);
    // These two cover the same area as the continent frame, which starts at 1650, so they stay
    // hidden while the map is shown.
    DescriptionBox1->hide();
    Image_Temperature->hide();
    continentMap = new ContinentMapPanel(this, MyFrame_3_3_1);
    continentMap->layOut(inner - 60 - 600);
    connect(Pb_Internet, &QPushButton::clicked, continentMap, [this] { continentMap->Pb_Internet_Click(); });

    MyFrame3_3b = frame(this, QStringLiteral("MyFrame3_3b"), 10017, mapLeft, 50 + mapHeight + 50, mapWidth, mapHeight);
    C1Elastic1_c = panel(MyFrame3_3b, QStringLiteral("C1Elastic1_c"), 25, 330, mapWidth - 50, mapHeight - 330 - 50);
    Pb_USB[0] = button(C1Elastic1_c, indexed(QStringLiteral("Pb_USB"), 0), 9683, 30, 60, inner - 60, 480);
    const int pictureTop = 640;
    const int pictureHeight = mapHeight - 330 - 50 - pictureTop - 100;
    Image_USB[0] = picture(C1Elastic1_c, indexed(QStringLiteral("Image_USB"), 0), 30, pictureTop, 1965, pictureHeight);
    for (int k = 0; k < 4; ++k) {
        // Each label starts 150 above the middle of its quarter of the picture. With a picture
        // height of 3730 the tops are 956, 1888, 2821 and 3753.
        Lbl_USB[k] = label(C1Elastic1_c, indexed(QStringLiteral("Lbl_USB"), k), 10208 + k, 30 + 1965 + 100,
                           pictureTop + pictureHeight / 8 + k * pictureHeight / 4 - 150, inner - 2200, 500);
    }

    // Tab follows the fields on screen: each box then its hidden twin in the same place.
    const QList<QWidget *> order = {Lst_Tipo_Temperatura, Chk_Temperatura[0], Chk_Temperatura[1],
                                    fld_te_max, fld_te_max_Fahrenheit, fld_te_min, fld_te_min_Fahrenheit,
                                    fld_Humedad, fld_h, Fld_h_Pies, Fld_Radiacion,
                                    fld_td_max, fld_td_max_Fahrenheit, fld_td_min, fld_td_min_Fahrenheit,
                                    Pb_Internet};
    // The pairs must be linked from first to last, since each call places its second widget right
    // after its first. Hidden widgets are skipped by Tab, so the twins can stay in the chain.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    attachBehaviour();
}
