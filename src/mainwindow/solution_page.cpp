/*
 * Builds the solution page in one constructor: a heading, five product family tiles with a check
 * box each, and below them the option panels, which start hidden. A click on a tile runs
 * C1Elastic_5_2_Click, which colours the tile and ticks its box; a box that changes state clears
 * the shared Aparato_Leido. Families are numbered 1 to 5 in the click handler and in the tile and
 * check lookups, but 0 to 4 in the construction loop. Positions are relative to the parent passed
 * to each helper.
 */
#include "mainwindow/solution_page.h"

#include "common/safety_coefficient_dialog.h"
#include "common/texts.h"
#include "mainwindow/page_parts_widget.h"
#include "project/project_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace PageParts;

SolutionPage::SolutionPage(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("C1Elastic1_Principal(5)"));
    constexpr int PW = 15300, PH = 9800;
    // 15300 - 250 = 15050 units, the full width used by the rows of the page; with the left margin
    // of 50 they end at 15100.
    const int headingWidth = PW - 250;

    Shape1 = frame(this, QStringLiteral("Shape1"), -1, 50, 50, headingWidth, 600);
    Label15 = label(Shape1, QStringLiteral("Label15"), 51, 150, 120, headingWidth - 250, 360);
    QFont heading = Label15->font();
    heading.setBold(true);
    Label15->setFont(heading);

    // The tiles: four cooling and ventilation families, then the heaters.
    const int tilesTop = 50 + 600 + 50;
    // Holds title, tile and check box: the tile starts at 520 and is 1650 high, the box follows 40
    // lower with a height of 520, ending at 2730 of the 2800.
    const int tilesHeight = 2800;
    const int tileWidth = 2750, tileHeight = 1650, tileTop = 520;
    // Four tiles with a gap of 100 before, between and after them: 4 * 2750 + 500 = 11500.
    const int fourWidth = 4 * tileWidth + 5 * 100;
    MyFrame5_2 = frame(this, QStringLiteral("MyFrame5_2"), -1, 50, tilesTop, fourWidth, tilesHeight);
    // Takes what the four tiles leave: it starts at 11600 and is 15050 - 11500 - 50 = 3500 wide,
    // so its right edge meets that of the heading at 15100.
    MyFrame5_3 = frame(this, QStringLiteral("MyFrame5_3"), -1, 50 + fourWidth + 50, tilesTop, headingWidth - fourWidth - 50, tilesHeight);
    Lbl_Titulo[0] = label(MyFrame5_2, indexed(QStringLiteral("Lbl_Titulo"), 0), 8805, 100, 20, fourWidth - 200, 480);
    Lbl_Titulo[1] = label(MyFrame5_3, indexed(QStringLiteral("Lbl_Titulo"), 1), 8806, 100, 20, headingWidth - fourWidth - 50 - 200, 480);
    for (QLabel *title : Lbl_Titulo) {
        // font() gives a copy to work on, so the changed font has to be set back on the label.
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
    }

    // Holds the addresses of the member pointers, not their values: the members get their widgets
    // only in the loop below, which writes through these addresses.
    struct Family { PictureTile **tile; const char *tileName; QCheckBox **check; const char *checkName; int text; const char *picture; };
    const Family families[5] = {
        {&C1Elastic_5_2_1, "C1Elastic_5_2_1", &chk_ventilador, "chk_ventilador", 52, "\\bmp\\ventiladores_malverton.jpg"},
        {&C1Elastic_5_2_2, "C1Elastic_5_2_2", &chk_climatizacion, "chk_climatizacion", 55, "\\bmp\\climatizadores.jpg"},
        {&C1Elastic_5_2_3, "C1Elastic_5_2_3", &chk_inter_aire, "chk_inter_aire", 53, "\\bmp\\IntercambiadoresAire.jpg"},
        {&C1Elastic_5_2_4, "C1Elastic_5_2_4", &chk_inter_agua, "chk_inter_agua", 54, "\\bmp\\IntercambiadoresAgua.jpg"},
        {&C1Elastic_5_2_5, "C1Elastic_5_2_5", &chk_calefactoras, "chk_calefactoras", 251, "\\bmp\\Resistencias.jpg"},
    };
    for (int i = 0; i < 5; ++i) {
        const Family &family = families[i];
        QWidget *row = i < 4 ? static_cast<QWidget *>(MyFrame5_2) : MyFrame5_3;
        // The first four stand 2850 apart, so i = 2 starts at 100 + 2 * 2850 = 5800. The fifth is
        // centred in its own frame: (3500 - 2750) / 2 = 375.
        const int left = i < 4 ? 100 + i * (tileWidth + 100) : (headingWidth - fourWidth - 50 - tileWidth) / 2;
        auto *tile = new PictureTile(row);
        tile->setObjectName(QString::fromLatin1(family.tileName));
        place(tile, left, tileTop, tileWidth, tileHeight);
        tile->setPictureFile(QString::fromLatin1(family.picture));
        tile->setBottomMargin(32);
        *family.tile = tile;
        *family.check = check(row, QString::fromLatin1(family.checkName), family.text, left, tileTop + tileHeight + 40, tileWidth, 520);
        Lbl_Productos[i] = label(tile, indexed(QStringLiteral("Lbl_Productos"), i), -1, 60, tileHeight - 480, tileWidth - 120, 450);
        // Takes its caption from the check box, so the box must be created first. The text is
        // copied once; a later change of the box's text does not reach this label by itself.
        Lbl_Productos[i]->setText((*family.check)->text());
        Lbl_Productos[i]->setAlignment(Qt::AlignCenter);
        // The label lies over the tile and would otherwise take the mouse clicks meant for it.
        Lbl_Productos[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        // i is captured by value, as the loop variable is gone when the click comes; the + 1 turns
        // the array index into the family number 1 to 5.
        connect(tile, &PictureTile::clicked, this, [this, i] { C1Elastic_5_2_Click(i + 1); });
        // Any change of a family box replaces the family the open file held.
        connect(*family.check, &QCheckBox::toggled, this, [] { Aparato_Leido = 0; });
    }

    // The options of the families share one rectangle below the tiles.
    const int optionsTop = tilesTop + tilesHeight + 50;
    // The tiles end at 3500, so the options start at 3550 and get 9800 - 3550 - 100 = 6150,
    // leaving 100 free at the bottom.
    const int optionsHeight = PH - optionsTop - 100;

    SSFrame_Ventiladores = frame(this, QStringLiteral("SSFrame_Ventiladores"), 52, 50, optionsTop, fourWidth, optionsHeight);
    // Radio buttons exclude one another only among siblings, so each group of options gets a frame
    // of its own; moving an option to another frame changes which choices it competes with.
    SSFrame3 = frame(SSFrame_Ventiladores, QStringLiteral("SSFrame3"), 7000, 100, 400, 3600, 1750);
    // Text numbers and positions both run with k: the last option has text 7004 and stands at 400
    // + 3 * 320 = 1360.
    for (int k = 0; k < 4; ++k)
        chk_ventilador2[k] = option(SSFrame3, indexed(QStringLiteral("chk_ventilador2"), k), 7001 + k, 150, 400 + k * 320, 3300);
    SSFrame4 = frame(SSFrame_Ventiladores, QStringLiteral("SSFrame4"), 7005, 100, 2250, 3600, 1150);
    Chk_Color[0] = option(SSFrame4, indexed(QStringLiteral("Chk_Color"), 0), 7006, 150, 420, 3300);
    Chk_Color[1] = option(SSFrame4, indexed(QStringLiteral("Chk_Color"), 1), 7007, 150, 740, 3300);
    // Hidden by itself, so showing SSFrame_Ventiladores does not bring it up; it needs its own
    // show().
    SSFrame4->hide();
    SSFrame6 = frame(SSFrame_Ventiladores, QStringLiteral("SSFrame6"), 8090, 3800, 400, 3800, 1750);
    Chk_IP[0] = option(SSFrame6, indexed(QStringLiteral("Chk_IP"), 0), 8091, 150, 400, 1600);
    Chk_IP[1] = option(SSFrame6, indexed(QStringLiteral("Chk_IP"), 1), 8092, 1900, 400, 1600);
    Label16 = label(SSFrame6, QStringLiteral("Label16"), 8093, 150, 750, 3500, 450);
    Lst_TipoCapoIP55 = list(SSFrame6, QStringLiteral("Lst_TipoCapoIP55"), 150, 1230, 3500);
    SSFrame7 = frame(SSFrame_Ventiladores, QStringLiteral("SSFrame7"), 8600, 7700, 400, 3700, 1750);
    Lst_CoeficienteSeguridad = list(SSFrame7, QStringLiteral("Lst_CoeficienteSeguridad"), 150, 450, 3400);
    Pb_CoeficienteSeguridad = button(SSFrame7, QStringLiteral("Pb_CoeficienteSeguridad"), 8602, 150, 1000, 3400);
    SSFrame8 = frame(SSFrame_Ventiladores, QStringLiteral("SSFrame8"), 8500, 7700, 2250, 3700, 1150);
    Pb_SistemaControl[0] = button(SSFrame8, indexed(QStringLiteral("Pb_SistemaControl"), 0), 8500, 150, 450, 3400);
    // An explicit hide() keeps the panel out of sight when the page itself is shown. The three
    // left-hand panels have the same rectangle, so one should be hidden before another is shown.
    SSFrame_Ventiladores->hide();

    SSFrame_Climatizadores = frame(this, QStringLiteral("SSFrame_Climatizadores"), 55, 50, optionsTop, fourWidth, optionsHeight);
    SSFrame_Climatizadores01 = frame(SSFrame_Climatizadores, QStringLiteral("SSFrame_Climatizadores01"), 9707, 100, 400, 3600, 1500);
    for (int k = 0; k < 3; ++k)
        Chk_ClimatizadorTipo[k] = option(SSFrame_Climatizadores01, indexed(QStringLiteral("Chk_ClimatizadorTipo"), k), 9708 + k, 150, 400 + k * 320, 3300);
    SSFrame_Climatizadores02 = frame(SSFrame_Climatizadores, QStringLiteral("SSFrame_Climatizadores02"), 9701, 3800, 400, 3600, 1200);
    // Uses the same texts, 9702 and 9703, as Chk_Material_Intercambiador in the water panel, but
    // the two arrays are separate widgets: ticking one does not change the other.
    Chk_Material_Intercambiador2[0] = option(SSFrame_Climatizadores02, indexed(QStringLiteral("Chk_Material_Intercambiador2"), 0), 9702, 150, 400, 3300);
    Chk_Material_Intercambiador2[1] = option(SSFrame_Climatizadores02, indexed(QStringLiteral("Chk_Material_Intercambiador2"), 1), 9703, 150, 720, 3300);
    SSFrame_Climatizadores03 = frame(SSFrame_Climatizadores, QStringLiteral("SSFrame_Climatizadores03"), 9704, 7500, 400, 3900, 1200);
    Chk_Certificacion2[0] = option(SSFrame_Climatizadores03, indexed(QStringLiteral("Chk_Certificacion2"), 0), 9705, 150, 400, 3600);
    Chk_Certificacion2[1] = option(SSFrame_Climatizadores03, indexed(QStringLiteral("Chk_Certificacion2"), 1), 9706, 150, 720, 3600);
    Lbl_Unidad = label(SSFrame_Climatizadores, QStringLiteral("Lbl_Unidad"), 6850, 3800, 1715, 1800, 500);
    Lst_Unidad = list(SSFrame_Climatizadores, QStringLiteral("Lst_Unidad"), 5600, 1800, 1800);
    SSFrame9 = frame(SSFrame_Climatizadores, QStringLiteral("SSFrame9"), 8500, 7500, 1800, 3900, 1150);
    Pb_SistemaControl[1] = button(SSFrame9, indexed(QStringLiteral("Pb_SistemaControl"), 1), 8500, 150, 450, 3600);
    SSFrame_Climatizadores->hide();

    SSFrame_Intercambiadores_Aire_Agua = frame(this, QStringLiteral("SSFrame_Intercambiadores_Aire_Agua"), 9700, 50, optionsTop, fourWidth, optionsHeight);
    QWidget *water = SSFrame_Intercambiadores_Aire_Agua;
    SSFrame_Intercambiadores_Aire_Agua01 = frame(water, QStringLiteral("SSFrame_Intercambiadores_Aire_Agua01"), 9701, 100, 400, 3250, 1200);
    Chk_Material_Intercambiador[0] = option(SSFrame_Intercambiadores_Aire_Agua01, indexed(QStringLiteral("Chk_Material_Intercambiador"), 0), 9702, 150, 400, 3000);
    Chk_Material_Intercambiador[1] = option(SSFrame_Intercambiadores_Aire_Agua01, indexed(QStringLiteral("Chk_Material_Intercambiador"), 1), 9703, 150, 720, 3000);
    SSFrame_Intercambiadores_Aire_Agua02 = frame(water, QStringLiteral("SSFrame_Intercambiadores_Aire_Agua02"), 9704, 3450, 400, 3250, 1200);
    Chk_Certificacion[0] = option(SSFrame_Intercambiadores_Aire_Agua02, indexed(QStringLiteral("Chk_Certificacion"), 0), 9705, 150, 400, 3000);
    Chk_Certificacion[1] = option(SSFrame_Intercambiadores_Aire_Agua02, indexed(QStringLiteral("Chk_Certificacion"), 1), 9706, 150, 720, 3000);
    SSFrame_Intercambiadores_Aire_Agua03 = frame(water, QStringLiteral("SSFrame_Intercambiadores_Aire_Agua03"), 109, 6800, 400, 4600, 1200);
    Fld_Temperatura_Agua = field(SSFrame_Intercambiadores_Aire_Agua03, QStringLiteral("Fld_Temperatura_Agua"), 150, 500, 1500);
    SSFrame_Intercambiadores_Aire_Agua04 = frame(water, QStringLiteral("SSFrame_Intercambiadores_Aire_Agua04"), 261, 100, 1700, fourWidth - 200, 1150);
    // Twelve options in two rows of six: k = 7 falls in column 1 of row 1, at 150 + 1850 = 2000
    // across and 730 down. The last column ends at 11150, inside the frame's 11300.
    for (int k = 0; k < 12; ++k) {
        Chk_Caudal[k] = option(SSFrame_Intercambiadores_Aire_Agua04, indexed(QStringLiteral("Chk_Caudal"), k), -1,
                               150 + (k % 6) * 1850, 400 + (k / 6) * 330, 1750);
    }
    water->hide();

    // Stands below the heater tile with the same left edge and width as MyFrame5_3, so it can be
    // visible beside any of the left-hand panels without overlapping them.
    SSFrame_Resistencias = frame(this, QStringLiteral("SSFrame_Resistencias"), 4024, 50 + fourWidth + 50, optionsTop,
                                 headingWidth - fourWidth - 50, 1800);
    // The first three take texts 6900 to 6902; the fourth is given -1 and is hidden below, so
    // showing the panel alone does not reveal it.
    for (int k = 0; k < 4; ++k)
        Chk_Resistencia[k] = option(SSFrame_Resistencias, indexed(QStringLiteral("Chk_Resistencia"), k), k < 3 ? 6900 + k : -1,
                                    150, 400 + k * 320, headingWidth - fourWidth - 50 - 300);
    Chk_Resistencia[3]->hide();
    SSFrame_Resistencias->hide();

    // This area and Picture_Fanbox span the full 15050 units of the options row. Being created
    // last, they cover both the left-hand panels and the heater options when shown.
    Picture_Resistencias_Calefactoras = new QFrame(this);
    Picture_Resistencias_Calefactoras->setObjectName(QStringLiteral("Picture_Resistencias_Calefactoras"));
    place(Picture_Resistencias_Calefactoras, 50, optionsTop, headingWidth, optionsHeight);
    Picture_Resistencias_Calefactoras->hide();
    Picture_Fanbox = new QFrame(this);
    Picture_Fanbox->setObjectName(QStringLiteral("Picture_Fanbox"));
    place(Picture_Fanbox, 50, optionsTop, headingWidth, optionsHeight);
    Picture_Fanbox->hide();

    // The list and the top-level window are looked up at the click, so the dialog gets the window
    // the page is in by then, not the one it had during construction.
    connect(Pb_CoeficienteSeguridad, &QPushButton::clicked, this,
            [this] { Frm_CoeficienteSeguridad::open(Lst_CoeficienteSeguridad, window()); });
}

// Numbers outside 1 to 5 give null, which C1Elastic_5_2_Click uses as its range check.
PictureTile *SolutionPage::tile(int number) const
{
    switch (number) {
    case 1: return C1Elastic_5_2_1;
    case 2: return C1Elastic_5_2_2;
    case 3: return C1Elastic_5_2_3;
    case 4: return C1Elastic_5_2_4;
    case 5: return C1Elastic_5_2_5;
    default: return nullptr;
    }
}

// Must accept the same numbers as tile(): the click handler tests only the tile and then uses the
// check box without a test of its own.
QCheckBox *SolutionPage::familyCheck(int number) const
{
    switch (number) {
    case 1: return chk_ventilador;
    case 2: return chk_climatizacion;
    case 3: return chk_inter_aire;
    case 4: return chk_inter_agua;
    case 5: return chk_calefactoras;
    default: return nullptr;
    }
}

// Gives the chosen tile its colour and the other four the normal one, then ticks the family's box.
// The other boxes are not touched here, so several families can be ticked while one tile is
// coloured.
void SolutionPage::C1Elastic_5_2_Click(int number)
{
    if (!tile(number))
        return;
    tile(number)->setBackgroundColor(chosenTileColor);
    for (int other = 1; other <= 5; ++other)
        if (other != number)
            tile(other)->setBackgroundColor(tileColor);
    // Ticking, never toggling: an already ticked box raises no change.
    familyCheck(number)->setChecked(true);
}
