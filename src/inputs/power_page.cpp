/*
 * Creates the controls of the dissipated-power page and places them at fixed positions in the
 * page's own units. The constructor either builds at once or leaves the page empty; until build()
 * has run, the widget pointers are null and methods that use them must wait. build() puts the
 * choice of method on top and three frames on one rectangle below it, of which the equipment list
 * starts out visible. Its last step hands over to attachBehaviour, which connects the finished
 * widgets to their events.
 */
#include "inputs/power_page.h"

#include "common/texts.h"
#include "common/tree_list_widget.h"
#include "common/page_parts_widget.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace PageParts;

PowerPage::PowerPage(QWidget *parent, bool buildNow) : QFrame(parent)
{
    setObjectName(QStringLiteral("C1Elastic1_Principal(4)"));
    if (buildNow)
        build();
}

void PowerPage::build()
{
    // A second call does nothing. The flag is set before the first widget is made, so a call that
    // comes in during the building does not start another set.
    if (m_built)
        return;
    m_built = true;
    constexpr int PW = 15300, PH = 9800;
    const int width = PW - 300;

    MyFrame4_1 = frame(this, QStringLiteral("MyFrame4_1"), 10226, 50, 50, width, 1750);
    chk_conocida = option(MyFrame4_1, QStringLiteral("chk_conocida"), 34, 200, 400, 6000);
    chk_desconocida = option(MyFrame4_1, QStringLiteral("chk_desconocida"), 3407, 200, 730, 6000);
    chk_desconocida2 = option(MyFrame4_1, QStringLiteral("chk_desconocida2"), 10215, 200, 1060, width - 400);
    Lbl_PotenciaDesconocida = label(MyFrame4_1, QStringLiteral("Lbl_PotenciaDesconocida"), 10217, 520, 1370, width - 720);
    QFont note = Lbl_PotenciaDesconocida->font();
    note.setItalic(true);
    Lbl_PotenciaDesconocida->setFont(note);

    // The three method frames share one rectangle.
    const int top = 50 + 1750 + 50;
    // 7950 high from a top of 1850, so the frames end exactly at PH, 9800.
    const int height = PH - 100 - 1750;

    MyFrame4_2 = frame(this, QStringLiteral("MyFrame4_2"), 33, 50, top, width, height);
    Label7 = label(MyFrame4_2, QStringLiteral("Label7"), 35, 200, 500, 3500, 330);
    fld_pd_conocida = field(MyFrame4_2, QStringLiteral("fld_pd_conocida"), 3800, 500, 1800);
    MyFrame4_2->hide();

    MyFrame4_3 = frame(this, QStringLiteral("MyFrame4_3"), 3407, 50, top, width, height);
    // Above the tree the simultaneity row, above the grid the total of the list; the tree
    // and the grid below them reach down to the frame's bottom.
    const int treeWidth = (width - 150) * 65 / 100;
    const int treeTop = 1230;
    // 7950 - 1230 - 50 = 6670, which ends the tree at 7900, 50 above the frame's bottom.
    const int treeHeight = height - treeTop - 50;
    dxTreeList4_1 = new TreeList(MyFrame4_3);
    dxTreeList4_1->setObjectName(QStringLiteral("dxTreeList4_1"));
    place(dxTreeList4_1, 50, treeTop, treeWidth, treeHeight);
    const int treeBottom = treeTop + treeHeight;
    // With treeWidth = 14850 * 65 / 100 = 9652, the field runs from 8802 to 9702 and so ends flush
    // with the tree; its label ends 100 before it.
    Fld_simultaneidad = field(MyFrame4_3, QStringLiteral("Fld_simultaneidad"), 50 + treeWidth - 900, 780, 900);
    Lbl_simultaneidad = label(MyFrame4_3, QStringLiteral("Lbl_simultaneidad"), 423, 50 + treeWidth - 900 - 4000, 780, 3900, 330);
    Lbl_simultaneidad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int gridLeft = 50 + treeWidth + 50;
    // 35 percent of 14850 is 5197 in whole numbers; with the tree and the gaps the grid ends at
    // 14949, inside the frame's 15000.
    const int gridWidth = (width - 150) * 35 / 100;
    const int pixSide = 2200;
    fpSpread_MaterialDisipaPotencia = new QTableWidget(MyFrame4_3);
    fpSpread_MaterialDisipaPotencia->setObjectName(QStringLiteral("fpSpread_MaterialDisipaPotencia"));
    fpSpread_MaterialDisipaPotencia->setColumnCount(2);
    fpSpread_MaterialDisipaPotencia->setHorizontalHeaderLabels({Cargar_Texto(425), Cargar_Texto(9924)});
    fpSpread_MaterialDisipaPotencia->horizontalHeader()->setStretchLastSection(true);
    fpSpread_MaterialDisipaPotencia->verticalHeader()->setDefaultSectionSize(20);
    // The grid leaves room for the photo: 7900 - 2200 - 1230 - 50 = 4420, so it ends at 5650 and
    // the photo starts at 5700.
    const int gridHeight = treeBottom - pixSide - treeTop - 50;
    place(fpSpread_MaterialDisipaPotencia, gridLeft, treeTop, gridWidth, gridHeight);
    MyFrame4_3_1 = frame(MyFrame4_3, QStringLiteral("MyFrame4_3_1"), 1083, gridLeft, 380, gridWidth - 50, 800);
    Label14 = label(MyFrame4_3_1, QStringLiteral("Label14"), 35, 100, 400, 3000, 330);
    fld_pd_desconocida = field(MyFrame4_3_1, QStringLiteral("fld_pd_desconocida"), 3200, 400, gridWidth - 50 - 3300);
    Pix4 = picture(MyFrame4_3, QStringLiteral("Pix4"), gridLeft, treeBottom - pixSide, pixSide, pixSide);
    Pix4->setScaledContents(true);

    MyFrame4_4 = frame(this, QStringLiteral("MyFrame4_4"), 3404, 50, top, width, height);
    MyFrame4_4_1 = frame(MyFrame4_4, QStringLiteral("MyFrame4_4_1"), 10215, 200, 450, width - 400, 4200);
    // The fields beside these labels start at 200 + 5600 + 100 = 5900, so the three stand in one
    // column.
    const int labelWidth = 5600;
    Lbl_Pot_Temp[0] = label(MyFrame4_4_1, indexed(QStringLiteral("Lbl_Pot_Temp"), 0), 3453, 200, 500, labelWidth, 330);
    Fld_ti = field(MyFrame4_4_1, QStringLiteral("Fld_ti"), 200 + labelWidth + 100, 500, 1500);
    Lbl_Pot_Temp[1] = label(MyFrame4_4_1, indexed(QStringLiteral("Lbl_Pot_Temp"), 1), 3454, 200, 950, labelWidth, 330);
    Fld_te = field(MyFrame4_4_1, QStringLiteral("Fld_te"), 200 + labelWidth + 100, 950, 1500);
    Lbl_Pot_Temp[2] = label(MyFrame4_4_1, indexed(QStringLiteral("Lbl_Pot_Temp"), 2), 3409, 200, 1400, width - 800, 700);
    pb_desconocida2 = button(MyFrame4_4_1, QStringLiteral("pb_desconocida2"), 39, 200, 2250, 3000);
    Label8 = label(MyFrame4_4_1, QStringLiteral("Label8"), 35, 200, 2900, labelWidth, 330);
    fld_pd_desconocida2 = field(MyFrame4_4_1, QStringLiteral("fld_pd_desconocida2"), 200 + labelWidth + 100, 2900, 1500);
    // Only slot 1 is filled; Pb_USB[0] stays null.
    Pb_USB[1] = button(MyFrame4_4_1, indexed(QStringLiteral("Pb_USB"), 1), 9683, 200, 3450, 5000);
    Lbl_Armario = label(MyFrame4_4, QStringLiteral("Lbl_Armario"), 10071, 200, 4800, width - 400, 900);
    MyFrame4_4->hide();

    // Comes last, because it uses the widgets made above without testing them for null.
    attachBehaviour();
}
