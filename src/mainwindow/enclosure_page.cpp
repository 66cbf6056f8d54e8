/*
 * Builds the enclosure page in one constructor: each control is created, named, placed by computed
 * coordinates and stored in a member for code outside the class to fill and read. The layout runs
 * from the outside in, as the tree width fixes the right-hand area, whose width and height then
 * fix the tiles, data column, basket and picture frames. Several controls share the same place,
 * with one of them hidden at the start. The class holds no selection logic, and the seven position
 * tiles get their pictures from a local drawing helper.
 */
#include "mainwindow/enclosure_page.h"

#include "common/texts.h"
#include "common/tree_list_widget.h"
#include "mainwindow/page_parts_widget.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <QPainter>

using namespace PageParts;

namespace {
// Installation position k seen from above: the enclosure (dark), its neighbours in a row
// (light), a wall behind it (a thick line) and a covered top (hatched).
QPixmap positionPicture(int k)
{
    // Everything below uses this 40 by 40 canvas: the enclosure spans x 14 to 26, and a neighbour
    // is the same box moved by its own width of 12.
    QPixmap picture(40, 40);
    picture.fill(Qt::white);
    QPainter p(&picture);
    // The flags build up with k: 0 stands alone, 1 adds the wall, 2 has a right neighbour, 3 adds
    // the wall to that, 4 has both neighbours, 5 adds the wall, and 6 also adds the cover. The
    // order must match the option and label with the same index.
    const bool wall = k == 1 || k == 3 || k == 5 || k == 6;
    const bool right = k >= 2;
    const bool left = k >= 4;
    const bool covered = k == 6;
    const QRect box(14, 14, 12, 16);
    p.setPen(QColor(150, 160, 165));
    p.setBrush(QColor(225, 230, 232));
    // Neighbours are drawn before the enclosure because they share its edge column. With the right
    // one starting at x 26, the enclosure's darker outline is painted last and stays whole.
    if (right)
        p.drawRect(box.translated(12, 0));
    if (left)
        p.drawRect(box.translated(-12, 0));
    p.setPen(QColor(40, 50, 55));
    p.setBrush(QColor(0, 149, 48));
    p.drawRect(box);
    if (covered) {
        // The pattern brush paints only its diagonal lines, so the fill of the box drawn just
        // before shows through the gaps.
        p.setBrush(QBrush(QColor(40, 50, 55), Qt::BDiagPattern));
        p.drawRect(box);
    }
    if (wall) {
        // At width 3 the line covers about y 10 to 12, which keeps it clear of the box starting at
        // y 14.
        p.setPen(QPen(QColor(90, 70, 50), 3));
        p.drawLine(2, 11, 38, 11);
    }
    return picture;
}
} // namespace

EnclosurePage::EnclosurePage(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("C1Elastic1_Principal(2)"));
    // All positions derive from this 15300 by 9800 area. The tree frame becomes 15300 / 3 - 150 =
    // 4950 wide.
    constexpr int PW = 15300, PH = 9800;

    // Catalogue tree on the left third.
    const int treeFrameWidth = PW / 3 - 150;
    MyFrame_Armarios = frame(this, QStringLiteral("MyFrame_Armarios"), 381, 50, 50, treeFrameWidth, PH - 150);
    dxTreeList2 = new TreeList(MyFrame_Armarios);
    dxTreeList2->setObjectName(QStringLiteral("dxTreeList2"));
    // The tree starts 330 down to leave room for the frame caption and ends 100 above the frame's
    // bottom edge: 9650 - 100 - 330 = 9220 high.
    place(dxTreeList2, 25, 330, treeFrameWidth - 50, PH - 150 - 100 - 330);

    // Installation position across the top on the right.
    const int right = 50 + treeFrameWidth + 50;
    // With the tree at 4950 this gives 10050, so the right-hand frames run from 5050 to 15100.
    const int rightWidth = PW - treeFrameWidth - 300;
    MyFrame2 = frame(this, QStringLiteral("MyFrame2"), 49, right, 50, rightWidth, 1700);
    // Seven equal columns: (10050 - 200) / 7 = 1407. The last starts at 50 + 6 * 1407 = 8492, and
    // its label ends at 9889, inside the frame.
    const int column = (rightWidth - 200) / 7;
    const int tileSize = 420;
    int x = 50;
    for (int i = 0; i < 7; ++i) {
        C1Elastic_Modo_Colocacion[i] = new PictureTile(MyFrame2);
        C1Elastic_Modo_Colocacion[i]->setObjectName(indexed(QStringLiteral("C1Elastic_Modo_Colocacion"), i));
        place(C1Elastic_Modo_Colocacion[i], x, 380, tileSize, tileSize);
        C1Elastic_Modo_Colocacion[i]->setPicture(positionPicture(i));
        Chk_Modo_Colocacion[i] = option(MyFrame2, indexed(QStringLiteral("Chk_Modo_Colocacion"), i), -1,
                                        x + tileSize / 2 - 120, 960, 300, 300);
        // The label takes what the tile leaves of its column, 1407 - 420 - 40 = 947, so a larger
        // tile narrows the text.
        Lbl_Modo_Colocacion[i] = breakingLabel(MyFrame2, indexed(QStringLiteral("Lbl_Modo_Colocacion"), i), 120 + i,
                                       x + tileSize + 30, 350, column - tileSize - 40, 1300);
        // The factor works on a size in points; a font sized in pixels reports -1 here and could
        // not be scaled this way.
        QFont small = Lbl_Modo_Colocacion[i]->font();
        small.setPointSizeF(small.pointSizeF() * 0.72);
        Lbl_Modo_Colocacion[i]->setFont(small);
        x += column;
    }
    // Although hidden, this list must exist: the power page's host reads its current index as the
    // mounting position.
    lst_modo_colocacion = list(MyFrame2, QStringLiteral("lst_modo_colocacion"), 50, 1300, rightWidth - 100);
    lst_modo_colocacion->hide(); // the holder of the position the tiles and options show

    // Enclosure data below it: a left column (reference or special size, colour, basket)
    // and a right column (photo, drawing).
    const int dataHeight = PH - 150 - 1700 - 50;
    // The height is 9800 - 150 - 1700 - 50 = 7900, so this frame ends at 9700, level with the tree
    // frame.
    MyFrame_Armarios2 = frame(this, QStringLiteral("MyFrame_Armarios2"), -1, right, 50 + 1700 + 50, rightWidth, dataHeight);
    const int leftColumn = 5490;

    MyFrame1 = frame(MyFrame_Armarios2, QStringLiteral("MyFrame1"), 9925, 50, 100, leftColumn, 1800);
    Label10 = label(MyFrame1, QStringLiteral("Label10"), 41, 100, 400, 2200, 330);
    Lst_Referencia = list(MyFrame1, QStringLiteral("Lst_Referencia"), 2300, 400, leftColumn - 2400);
    // These three left edges serve both size frames, so catalogue and special dimensions line up
    // when one frame replaces the other. The last column ends at 3700 + 1650 = 5350, within 5490.
    const int dimensionLeft[3] = {100, 1900, 3700};
    const int dimensionWidth = 1650;
    for (int k = 0; k < 3; ++k)
        Label11[7 + k] = label(MyFrame1, indexed(QStringLiteral("Label11"), 7 + k), 46 + k, dimensionLeft[k], 820, dimensionWidth);
    Lst_Alto1 = list(MyFrame1, QStringLiteral("Lst_Alto1"), dimensionLeft[0], 1080, dimensionWidth);
    Lst_Ancho1 = list(MyFrame1, QStringLiteral("Lst_Ancho1"), dimensionLeft[1], 1080, dimensionWidth);
    Lst_Profundo1 = list(MyFrame1, QStringLiteral("Lst_Profundo1"), dimensionLeft[2], 1080, dimensionWidth);
    // The inch lists lie exactly on the lists above. Whoever switches units must hide one set and
    // show the other, or they overlap.
    Lst_Alto1_Pulgadas = list(MyFrame1, QStringLiteral("Lst_Alto1_Pulgadas"), dimensionLeft[0], 1080, dimensionWidth);
    Lst_Ancho1_Pulgadas = list(MyFrame1, QStringLiteral("Lst_Ancho1_Pulgadas"), dimensionLeft[1], 1080, dimensionWidth);
    Lst_Profundo1_Pulgadas = list(MyFrame1, QStringLiteral("Lst_Profundo1_Pulgadas"), dimensionLeft[2], 1080, dimensionWidth);
    for (QComboBox *inches : {Lst_Alto1_Pulgadas, Lst_Ancho1_Pulgadas, Lst_Profundo1_Pulgadas})
        inches->hide();
    Label12[0] = label(MyFrame1, indexed(QStringLiteral("Label12"), 0), 43, 100, 1450, 1700);
    fld_material = label(MyFrame1, QStringLiteral("fld_material"), -1, 2300, 1450, leftColumn - 2400);
    Fld_Material_Outdoor = label(MyFrame1, QStringLiteral("Fld_Material_Outdoor"), -1, 2300, 1450, leftColumn - 2400);
    Fld_Material_Outdoor->hide();

    // Same rectangle as MyFrame1, so only one of the two may be visible at a time.
    MyFrame5 = frame(MyFrame_Armarios2, QStringLiteral("MyFrame5"), 9925, 50, 100, leftColumn, 1800);
    for (int k = 0; k < 3; ++k)
        Label11[1 + k] = label(MyFrame5, indexed(QStringLiteral("Label11"), 1 + k), 46 + k, dimensionLeft[k], 400, dimensionWidth);
    fld_alto2 = field(MyFrame5, QStringLiteral("fld_alto2"), dimensionLeft[0], 660, dimensionWidth);
    fld_ancho2 = field(MyFrame5, QStringLiteral("fld_ancho2"), dimensionLeft[1], 660, dimensionWidth);
    fld_profundo2 = field(MyFrame5, QStringLiteral("fld_profundo2"), dimensionLeft[2], 660, dimensionWidth);
    Fld_Alto2_Pulgadas = field(MyFrame5, QStringLiteral("Fld_Alto2_Pulgadas"), dimensionLeft[0], 660, dimensionWidth);
    Fld_Ancho2_Pulgadas = field(MyFrame5, QStringLiteral("Fld_Ancho2_Pulgadas"), dimensionLeft[1], 660, dimensionWidth);
    Fld_Profundo2_Pulgadas = field(MyFrame5, QStringLiteral("Fld_Profundo2_Pulgadas"), dimensionLeft[2], 660, dimensionWidth);
    for (QLineEdit *inches : {Fld_Alto2_Pulgadas, Fld_Ancho2_Pulgadas, Fld_Profundo2_Pulgadas})
        inches->hide();
    Label12[1] = label(MyFrame5, indexed(QStringLiteral("Label12"), 1), 43, 100, 1100, 1700);
    lst_material = list(MyFrame5, QStringLiteral("lst_material"), 100, 1380, 3500);
    Lst_Material_Outdoor = list(MyFrame5, QStringLiteral("Lst_Material_Outdoor"), 100, 1380, 3500);
    Lst_Material_Outdoor->hide();
    fld_precio2 = field(MyFrame5, QStringLiteral("fld_precio2"), 3700, 1380, dimensionWidth);
    MyFrame5->hide(); // shown in place of MyFrame1 for the special-size node

    MyFrame1_b = frame(MyFrame_Armarios2, QStringLiteral("MyFrame1_b"), 9611, 50, 1950, leftColumn, 1800);
    Label12[2] = label(MyFrame1_b, indexed(QStringLiteral("Label12"), 2), -1, 100, 330, 100);
    Label12[2]->hide();
    // Both colour trees fill the same rectangle, and only index 0 starts visible.
    for (int i = 0; i < 2; ++i) {
        auto *colours = new QTreeWidget(MyFrame1_b);
        colours->setObjectName(indexed(QStringLiteral("PropertiesListColors"), i));
        colours->setColumnCount(2);
        colours->setHeaderHidden(true);
        colours->setRootIsDecorated(false);
        place(colours, 100, 400, leftColumn - 200, 1300);
        PropertiesListColors[i] = colours;
    }
    PropertiesListColors[1]->hide();

    const int basketTop = 1950 + 1800 + 100;
    // The basket takes the height left under the colour frame: 7900 - 3850 - 100 = 3950. Making an
    // upper frame taller means moving basketTop too.
    const int basketHeight = dataHeight - basketTop - 100;
    MyFrame3 = frame(MyFrame_Armarios2, QStringLiteral("MyFrame3"), 9917, 50, basketTop, leftColumn, basketHeight);
    const int gridWidth = leftColumn - 100;
    Pb_Anadir = button(MyFrame3, QStringLiteral("Pb_Anadir"), 9920, 50, 400, (gridWidth - 50) / 2);
    // Each button is (5390 - 50) / 2 = 2670 wide, so the second ends at 5440, flush with the grid
    // below.
    Pb_Eliminar = button(MyFrame3, QStringLiteral("Pb_Eliminar"), 9921, 50 + (gridWidth - 50) / 2 + 50, 400, (gridWidth - 50) / 2);
    for (QPushButton *basketButton : {Pb_Anadir, Pb_Eliminar}) {
        QFont narrow = basketButton->font();
        narrow.setPointSizeF(narrow.pointSizeF() * 0.85);
        basketButton->setFont(narrow);
    }
    fpSpread_Armarios = new QTableWidget(MyFrame3);
    fpSpread_Armarios->setObjectName(QStringLiteral("fpSpread_Armarios"));
    // The columns must exist before the header labels are set, since labels beyond the column
    // count are dropped.
    fpSpread_Armarios->setColumnCount(3);
    fpSpread_Armarios->setHorizontalHeaderLabels({Cargar_Texto(9922), Cargar_Texto(9923), Cargar_Texto(9924)});
    fpSpread_Armarios->horizontalHeader()->setStretchLastSection(true);
    fpSpread_Armarios->verticalHeader()->setDefaultSectionSize(20);
    place(fpSpread_Armarios, 50, 900, gridWidth, basketHeight - 900 - 50);

    // Photo above, drawing below.
    const int photoLeft = 50 + leftColumn + 50;
    const int photoWidth = rightWidth - photoLeft - 50;
    const int photoHeight = dataHeight / 2 - 50 - 100;
    MyFrame6 = frame(MyFrame_Armarios2, QStringLiteral("MyFrame6"), -1, photoLeft, 100, photoWidth, photoHeight);
    // The largest square that fits under the caption: min(3800 - 360, 4410 - 30) = 3440, centred
    // with 485 at the left. As the pixmap is stretched to the label, a picture that is not square
    // gets distorted.
    const int side = qMin(photoHeight - 330 - 30, photoWidth - 30);
    Pix2 = picture(MyFrame6, QStringLiteral("Pix2"), (photoWidth - side) / 2, 330, side, side);
    Pix2->setScaledContents(true);
    MyFrame6b = frame(MyFrame_Armarios2, QStringLiteral("MyFrame6b"), -1, photoLeft, 100 + photoHeight + 50, photoWidth, photoHeight - 50);
    // A view does not own its scene, so the scene is given the frame as parent and is destroyed
    // with it.
    VDPro1 = new QGraphicsView(new QGraphicsScene(MyFrame6b), MyFrame6b);
    VDPro1->setObjectName(QStringLiteral("VDPro1"));
    VDPro1->setBackgroundBrush(Qt::white);
    place(VDPro1, 25, 330, photoWidth - 75, photoHeight - 50 - 330 - 75);
}
