/*
 * Runs the page on which a range, a size, a colour and an installation position are chosen and
 * enclosures are added to the project. A tree node leads through readRangeChoice and
 * applyRangeChoice to Seleccionar_Referencia_Armario, which sets the lists and fields that the add
 * button reads. Code writes linked lists while Actualizando_Listas is -1 and moves the tree while
 * m_choosingFromCode is set, so that handlers do not answer the page's own changes. The free
 * routines at the end reach the page through its host and cope with there being none.
 */
#include "enclosure/enclosure_page.h"

#include "common/catalogue.h"
#include "common/catalogue_tree_widget.h"
#include "common/deferred_picture_widget.h"
#include "common/error_box.h"
#include "common/failure.h"
#include "common/input_helpers.h"
#include "common/mouse_pointer_widget.h"
#include "common/number_text.h"
#include "common/picture_format.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "common/tool_tip_widget.h"
#include "common/tree_list_widget.h"
#include "common/units.h"
#include "common/window_helpers_widget.h"
#include "enclosure/drawing_view.h"
#include "enclosure/enclosure_drawing.h"
#include "enclosure/enclosure_page_host.h"
#include "enclosure/enclosure_state.h"
#include "common/page_parts_widget.h"
#include "thermal/page_hook.h"
#include "enclosure/basket_grid_panel.h"
#include "project/enclosure_basket.h"
#include "enclosure/enclosure_colours_panel.h"
#include "project/family_tiles.h"
#include "common/choice_controls_widget.h"
#include "project/project_state.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QKeyEvent>
#include <QTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QTreeWidget>

#include <QPainter>

#include <algorithm>

using namespace PageParts;

namespace {
// Installation position k seen from above: the enclosure (dark), its neighbours in a row
// (light), a wall behind it (a thick line) and a covered top (hatched).
QPixmap positionPicture(int k)
{
    QPixmap picture(40, 40);
    picture.fill(Qt::white);
    QPainter p(&picture);
    // Position 0 stands alone and 1 has a wall; 2 adds a right neighbour and 3 a wall to that; 4
    // has both neighbours, 5 a wall as well, and 6 also the covered top.
    const bool wall = k == 1 || k == 3 || k == 5 || k == 6;
    const bool right = k >= 2;
    const bool left = k >= 4;
    const bool covered = k == 6;
    const QRect box(14, 14, 12, 16);
    p.setPen(QColor(150, 160, 165));
    p.setBrush(QColor(225, 230, 232));
    if (right)
        p.drawRect(box.translated(12, 0));
    if (left)
        p.drawRect(box.translated(-12, 0));
    // The enclosure is painted after its neighbours, so the shared edges take its darker outline.
    p.setPen(QColor(40, 50, 55));
    p.setBrush(QColor(0, 149, 48));
    p.drawRect(box);
    if (covered) {
        // A pattern brush leaves the gaps between its strokes unpainted, so the enclosure's own
        // colour shows through the hatching.
        p.setBrush(QBrush(QColor(40, 50, 55), Qt::BDiagPattern));
        p.drawRect(box);
    }
    if (wall) {
        p.setPen(QPen(QColor(90, 70, 50), 3));
        p.drawLine(2, 11, 38, 11);
    }
    return picture;
}
// Gives the entries of a one-column list the height their wrapped text needs at the list's
// width, whenever the list is resized.
class WrappedEntries : public QObject
{
public:
    // The list is the parent and deletes this object with itself. The filter sits on the viewport
    // because its width, without frame and scroll bar, is what the text gets.
    explicit WrappedEntries(QTreeWidget *list) : QObject(list), m_list(list) { list->viewport()->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            apply();
        // Returning false lets the viewport handle the resize itself as well.
        return false;
    }

    void apply()
    {
        const int width = std::max(1, m_list->viewport()->width() - 8); // the item's text margins
        const QFontMetrics metrics(m_list->font());
        for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
            QTreeWidgetItem *entry = m_list->topLevelItem(i);
            // The 10000 is just a height limit that leaves room for the text to wrap; the measured
            // height plus 4 becomes the row's height. Entries added later are measured at the next
            // resize.
            const QRect text = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, entry->text(0));
            entry->setSizeHint(0, QSize(width, text.height() + 4));
        }
    }

private:
    QTreeWidget *m_list;
};
} // namespace

// With buildNow false the frame stays empty and its control pointers are not to be used until
// build has run.
EnclosurePage::EnclosurePage(QWidget *parent, bool buildNow) : QFrame(parent)
{
    setObjectName(QStringLiteral("C1Elastic1_Principal(2)"));
    if (buildNow)
        build();
}

void EnclosurePage::build()
{
    if (m_built)
        return;
    // Set before any control is made, so a second call returns at once and cannot create a second
    // set of children.
    m_built = true;
    // The design size from which the positions below are worked out. The tree frame becomes 15300
    // / 3 - 150 = 4950 wide, the right side starts at 5050 and is 10050 wide.
    constexpr int PW = 15300, PH = 9800;

    // Catalogue tree on the left third.
    const int treeFrameWidth = PW / 3 - 150;
    MyFrame_Armarios = frame(this, QStringLiteral("MyFrame_Armarios"), 381, 50, 50, treeFrameWidth, PH - 150);
    dxTreeList2 = new TreeList(MyFrame_Armarios);
    dxTreeList2->setObjectName(QStringLiteral("dxTreeList2"));
    dxTreeList2->nodeColoursOverSelection = true; // the chosen enclosure stays grey with white text
    // The installation positions as a list under the tree.
    constexpr int positionListHeight = 3000;
    // The tree gets 9650 - 100 - 330 - 3000 - 50 = 6170, so it ends at 6500 and the position list
    // starts at 6550. A change to positionListHeight moves both.
    place(dxTreeList2, 25, 330, treeFrameWidth - 50, PH - 150 - 100 - 330 - positionListHeight - 50);
    prpMenu = new QTreeWidget(MyFrame_Armarios);
    prpMenu->setObjectName(QStringLiteral("prpMenu"));
    prpMenu->setColumnCount(1);
    prpMenu->setHeaderLabels({Cargar_Texto(49)});
    prpMenu->setRootIsDecorated(false);
    prpMenu->setWordWrap(true);
    prpMenu->setTextElideMode(Qt::ElideNone);
    prpMenu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    prpMenu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    prpMenu->setSelectionMode(QAbstractItemView::SingleSelection);
    prpMenu->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int k = 0; k < 7; ++k) {
        auto *entry = new QTreeWidgetItem(prpMenu, {positionShortText(k)});
        // The key behind the entry, not its translated text, is what prpMenu_ItemSelected
        // compares.
        entry->setData(0, Qt::UserRole, QStringLiteral("General%1").arg(k));
    }
    place(prpMenu, 25, PH - 150 - 100 - positionListHeight, treeFrameWidth - 50, positionListHeight);
    // No pointer is kept, because the object belongs to the list.
    new WrappedEntries(prpMenu);

    // Installation position across the top on the right.
    const int right = 50 + treeFrameWidth + 50;
    const int rightWidth = PW - treeFrameWidth - 300;
    MyFrame2 = frame(this, QStringLiteral("MyFrame2"), 49, right, 50, rightWidth, 1700);
    // Seven equal columns of 9850 / 7 = 1407. In each, the tile takes 420 and the label beside it
    // 947, with the option under the tile.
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
        Lbl_Modo_Colocacion[i] = breakingLabel(MyFrame2, indexed(QStringLiteral("Lbl_Modo_Colocacion"), i), 120 + i,
                                       x + tileSize + 30, 350, column - tileSize - 40, 1250);
        QFont small = Lbl_Modo_Colocacion[i]->font();
        small.setPointSizeF(small.pointSizeF() * 0.72);
        Lbl_Modo_Colocacion[i]->setFont(small);
        x += column;
    }
    lst_modo_colocacion = list(MyFrame2, QStringLiteral("lst_modo_colocacion"), 50, 1300, rightWidth - 100);
    lst_modo_colocacion->hide(); // the holder of the position the tiles and options show

    // Enclosure data below it: a left column (reference or special size, colour, basket)
    // and a right column (photo, drawing).
    const int dataHeight = PH - 150 - 1700 - 50;
    MyFrame_Armarios2 = frame(this, QStringLiteral("MyFrame_Armarios2"), -1, right, 50 + 1700 + 50, rightWidth, dataHeight);
    const int leftColumn = 5490;

    MyFrame1 = frame(MyFrame_Armarios2, QStringLiteral("MyFrame1"), 9925, 50, 100, leftColumn, 1800);
    Label10 = label(MyFrame1, QStringLiteral("Label10"), 41, 100, 400, 2200, 330);
    Lst_Referencia = list(MyFrame1, QStringLiteral("Lst_Referencia"), 2300, 400, leftColumn - 2400);
    const int dimensionLeft[3] = {100, 1900, 3700};
    const int dimensionWidth = 1650;
    // The array Label11 serves two frames: entries 7 to 9 are here and 1 to 3 in MyFrame5, with
    // the same three texts.
    for (int k = 0; k < 3; ++k)
        Label11[7 + k] = label(MyFrame1, indexed(QStringLiteral("Label11"), 7 + k), 46 + k, dimensionLeft[k], 820, dimensionWidth);
    Lst_Alto1 = list(MyFrame1, QStringLiteral("Lst_Alto1"), dimensionLeft[0], 1080, dimensionWidth);
    Lst_Ancho1 = list(MyFrame1, QStringLiteral("Lst_Ancho1"), dimensionLeft[1], 1080, dimensionWidth);
    Lst_Profundo1 = list(MyFrame1, QStringLiteral("Lst_Profundo1"), dimensionLeft[2], 1080, dimensionWidth);
    // Each inch list lies exactly on its millimetre list; showLengthUnitFields makes one of the
    // two visible.
    Lst_Alto1_Pulgadas = list(MyFrame1, QStringLiteral("Lst_Alto1_Pulgadas"), dimensionLeft[0], 1080, dimensionWidth);
    Lst_Ancho1_Pulgadas = list(MyFrame1, QStringLiteral("Lst_Ancho1_Pulgadas"), dimensionLeft[1], 1080, dimensionWidth);
    Lst_Profundo1_Pulgadas = list(MyFrame1, QStringLiteral("Lst_Profundo1_Pulgadas"), dimensionLeft[2], 1080, dimensionWidth);
    for (QComboBox *inches : {Lst_Alto1_Pulgadas, Lst_Ancho1_Pulgadas, Lst_Profundo1_Pulgadas})
        inches->hide();
    Label12[0] = label(MyFrame1, indexed(QStringLiteral("Label12"), 0), 43, 100, 1450, 1700);
    fld_material = label(MyFrame1, QStringLiteral("fld_material"), -1, 2300, 1450, leftColumn - 2400);
    Fld_Material_Outdoor = label(MyFrame1, QStringLiteral("Fld_Material_Outdoor"), -1, 2300, 1450, leftColumn - 2400);
    Fld_Material_Outdoor->hide();
    // These fields are never shown: they hold the values of the reference last chosen.
    // dimensionListClick reads the three sizes back from here, so they are working state and not
    // leftovers.
    fld_referencia = label(MyFrame1, QStringLiteral("fld_referencia"), -1, 100, 1450, 100);
    fld_dimensiones = label(MyFrame1, QStringLiteral("fld_dimensiones"), -1, 100, 1450, 100);
    fld_alto1 = field(MyFrame1, QStringLiteral("fld_alto1"), 100, 1450, 100);
    fld_ancho1 = field(MyFrame1, QStringLiteral("fld_ancho1"), 100, 1450, 100);
    fld_profundo1 = field(MyFrame1, QStringLiteral("fld_profundo1"), 100, 1450, 100);
    for (QWidget *hidden : std::initializer_list<QWidget *>{fld_referencia, fld_dimensiones, fld_alto1, fld_ancho1, fld_profundo1})
        hidden->hide();

    // Lies in the same place as MyFrame1. Which of the two is not hidden tells Pb_Anadir_Click
    // whether a catalogue size or a special size is being added.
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

    // What the two frames above leave goes to the basket: it starts at 3850 and gets 7900 - 3850 -
    // 100 = 3950, of which the grid takes 3000.
    const int basketTop = 1950 + 1800 + 100;
    const int basketHeight = dataHeight - basketTop - 100;
    MyFrame3 = frame(MyFrame_Armarios2, QStringLiteral("MyFrame3"), 9917, 50, basketTop, leftColumn, basketHeight);
    const int gridWidth = leftColumn - 100;
    Pb_Anadir = button(MyFrame3, QStringLiteral("Pb_Anadir"), 9920, 50, 400, (gridWidth - 50) / 2);
    Pb_Eliminar = button(MyFrame3, QStringLiteral("Pb_Eliminar"), 9921, 50 + (gridWidth - 50) / 2 + 50, 400, (gridWidth - 50) / 2);
    for (QPushButton *basketButton : {Pb_Anadir, Pb_Eliminar}) {
        QFont narrow = basketButton->font();
        narrow.setPointSizeF(narrow.pointSizeF() * 0.85);
        basketButton->setFont(narrow);
    }
    fpSpread_Armarios = new QTableWidget(MyFrame3);
    fpSpread_Armarios->setObjectName(QStringLiteral("fpSpread_Armarios"));
    // Tab leaves the grid; the arrows move inside it.
    fpSpread_Armarios->setTabKeyNavigation(false);
    fpSpread_Armarios->setColumnCount(3);
    fpSpread_Armarios->setHorizontalHeaderLabels({Cargar_Texto(9922), Cargar_Texto(9923), Cargar_Texto(9924)});
    fpSpread_Armarios->horizontalHeader()->setStretchLastSection(true);
    fpSpread_Armarios->verticalHeader()->setDefaultSectionSize(20);
    // Few rows fit: the bar shows that a suite of up to ten enclosures scrolls.
    fpSpread_Armarios->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(fpSpread_Armarios, 50, 900, gridWidth, basketHeight - 900 - 50);

    // Photo above, drawing below.
    const int photoLeft = 50 + leftColumn + 50;
    const int photoWidth = rightWidth - photoLeft - 50;
    const int photoHeight = dataHeight / 2 - 50 - 100;
    MyFrame6 = frame(MyFrame_Armarios2, QStringLiteral("MyFrame6"), -1, photoLeft, 100, photoWidth, photoHeight);
    // The same rule as photoSquare, so the picture does not jump when CargarFotoArmario sets its
    // geometry again.
    const int side = qMin(photoHeight - 330 - 30, photoWidth - 30);
    Pix2 = picture(MyFrame6, QStringLiteral("Pix2"), (photoWidth - side) / 2, 330, side, side);
    Pix2->setScaledContents(true);
    MyFrame6b = frame(MyFrame_Armarios2, QStringLiteral("MyFrame6b"), -1, photoLeft, 100 + photoHeight + 50, photoWidth, photoHeight - 50);
    VDPro1 = new DrawingView(MyFrame6b);
    VDPro1->setObjectName(QStringLiteral("VDPro1"));
    place(VDPro1, 25, 330, photoWidth - 75, photoHeight - 50 - 330 - 75);

    // Connected last, so nothing set while building runs a handler.
    connectHandlers();
}

namespace {

EnclosurePageHost *pageHost()
{
    // May be null, so each caller tests it before use.
    return enclosurePageHost();
}

EnclosurePage *mainEnclosurePage()
{
    EnclosurePageHost *w = pageHost();
    return w ? w->enclosurePage() : nullptr;
}

// The page when it is filled; before that its tree is empty and has no current node.
EnclosurePage *filledEnclosurePage()
{
    EnclosurePageHost *w = pageHost();
    // Stricter than mainEnclosurePage: the host must also report its pages as built, because the
    // callers read the tree and the chosen node.
    return w && w->pagesBuilt() ? w->enclosurePage() : nullptr;
}

QString nodeText(const TreeList *tree, const QTreeWidgetItem *node, const char *field)
{
    return tree->value(node, QLatin1String(field)).toString();
}

const QColor nodeGrey(98, 100, 105);
const QColor chosenGrey(159, 160, 164);

// Runs a step; a failure shows its text alone and the next step follows.
void stepOf(const std::function<void()> &step)
{
    // Everything is caught here, so a failed step never stops the ones after it. currentFailure
    // takes no argument and has to be called inside the handler, while the exception is still
    // there.
    try {
        step();
    } catch (...) {
        Prompts::instance().message(currentFailure().description(), QString(), Prompts::Icon::None,
                                    Prompts::Buttons::Ok);
    }
}

// Selects an entry of a list from code; the position it already shows raises nothing.
void selectIndex(QComboBox *list, int index)
{
    if (list->currentIndex() != index)
        list->setCurrentIndex(index);
}

} // namespace

void EnclosurePage::connectHandlers()
{
    // The signal gives the new node first, while the handler takes the previous one first; the
    // swap in the call is intended.
    connect(dxTreeList2, &TreeList::nodeChanged, this, [this](QTreeWidgetItem *node, QTreeWidgetItem *previous) {
        // Code that moves the tree's focus calls the handler itself, so answering the signal too
        // would read the range twice.
        if (m_choosingFromCode || !node)
            return;
        guarded(QStringLiteral("dxTreeList2_OnChangeNode"), [&] { dxTreeList2_OnChangeNode(previous, node); });
    });

    // Index -1 comes from clearing or deselecting a list and is no choice. The handlers also test
    // Actualizando_Listas themselves, because a list changed by code gives a valid index as well.
    auto onIndex = [this](QComboBox *list, const QString &name, void (EnclosurePage::*handler)()) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, name, handler](int index) {
            if (index >= 0)
                guarded(name, [&] { (this->*handler)(); });
        });
    };
    onIndex(Lst_Alto1, QStringLiteral("Lst_Alto1_Click"), &EnclosurePage::Lst_Alto1_Click);
    onIndex(Lst_Ancho1, QStringLiteral("Lst_Ancho1_Click"), &EnclosurePage::Lst_Ancho1_Click);
    onIndex(Lst_Profundo1, QStringLiteral("Lst_Profundo1_Click"), &EnclosurePage::Lst_Profundo1_Click);
    onIndex(Lst_Referencia, QStringLiteral("Lst_Referencia_Click"), &EnclosurePage::Lst_Referencia_Click);
    // An inch entry selects the millimetre entry at its position, which runs that list's click.
    const std::pair<QComboBox *, QComboBox *> twins[] = {
        {Lst_Alto1_Pulgadas, Lst_Alto1}, {Lst_Ancho1_Pulgadas, Lst_Ancho1}, {Lst_Profundo1_Pulgadas, Lst_Profundo1}};
    for (const auto &[inches, millimetres] : twins) {
        // The pointer is captured by value, since the array it comes from is gone by the time the
        // signal arrives.
        connect(inches, &QComboBox::currentIndexChanged, this, [this, millimetres = millimetres](int index) {
            // Without the flag test, filling an inch list would move the millimetre selection. On
            // a real choice the millimetre list's own signal does the rest, so the inch lists need
            // no click handlers.
            if (Actualizando_Listas == 0 && index >= 0)
                selectIndex(millimetres, index);
        });
    }

    // The filter handles focus, keys and hover text of these fields. Mouse tracking is on because
    // Qt otherwise sends move events only while a button is held.
    for (QLineEdit *size : {fld_alto2, fld_ancho2, fld_profundo2, Fld_Alto2_Pulgadas, Fld_Ancho2_Pulgadas,
                            Fld_Profundo2_Pulgadas}) {
        size->installEventFilter(this);
        size->setMouseTracking(true);
    }
    lst_material->installEventFilter(this);
    connect(lst_material, &QComboBox::currentIndexChanged, this, [this] { lst_material_Click(); });
    connect(Lst_Material_Outdoor, &QComboBox::currentIndexChanged, this, [this] { Lst_Material_Outdoor_Click(); });

    connect(Pb_Anadir, &QPushButton::clicked, this, [this] { Pb_Anadir_Click(); });
    connect(Pb_Eliminar, &QPushButton::clicked, this, [this] { Pb_Eliminar_Click(); });
    fpSpread_Armarios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fpSpread_Armarios->setSelectionMode(QAbstractItemView::ContiguousSelection);
    fpSpread_Armarios->installEventFilter(this);
    connect(fpSpread_Armarios, &QTableWidget::cellClicked, this, [this](int row, int) {
        // A click selects the whole enclosure row that the remove command takes.
        fpSpread_Armarios->clearSelection();
        fpSpread_Armarios->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, 2), true);
    });

    // This signal also comes when code sets the current item, for instance when a list is filled
    // with a selected colour, and it can carry null, which the handler ignores.
    for (int k = 0; k < 2; ++k)
        connect(PropertiesListColors[k], &QTreeWidget::currentItemChanged, this,
                [this, k](QTreeWidgetItem *entry) { PropertiesListColors_ItemSelected(k, entry); });
    for (int i = 0; i < 7; ++i) {
        // toggled comes for switching off as well as on; the handler returns at once for the
        // first.
        connect(Chk_Modo_Colocacion[i], &QRadioButton::toggled, this, [this, i] { Chk_Modo_Colocacion_Click(i); });
        // The tile just checks its option, so one path handles both. A click on the tile already
        // chosen changes nothing.
        connect(C1Elastic_Modo_Colocacion[i], &PictureTile::clicked, this, [this, i] { Chk_Modo_Colocacion[i]->setChecked(true); });
    }
    // Chosen by click or by the arrow keys; the current entry that focus alone sets is no choice.
    connect(prpMenu, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem *> chosen = prpMenu->selectedItems();
        if (!chosen.isEmpty())
            prpMenu_ItemSelected(chosen.first());
    });
    // The list holds the position; the options follow it, whoever set it (the user, the
    // project reset or the reader), except the position list, which writes the list alone.
    connect(lst_modo_colocacion, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The range test guards the array of seven options, since a list can also report -1.
        if (m_positionFromList || index < 0 || index > 6)
            return;
        // The chain ends by itself: the list at 3 checks option 3, whose handler sets the list to
        // 3 again, which is no change and raises nothing.
        if (!Chk_Modo_Colocacion[index]->isChecked())
            Chk_Modo_Colocacion[index]->setChecked(true);
    });
    // activated comes for the user's own choice alone, so a position set by code leaves the status
    // text as it was at this point.
    connect(lst_modo_colocacion, &QComboBox::activated, this,
            [this] { setStatusText(Devolver_Texto(lst_modo_colocacion->toolTip())); });
}

void EnclosurePage::guarded(const QString &procedure, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        // A handler that fails halfway may leave the flag at -1, and the lists would then ignore
        // every later click. The busy pointer is likewise put back before the box appears.
        Actualizando_Listas = 0;
        setNormalPointer();
        showErrorBox(procedure, currentFailure());
    }
}

bool EnclosurePage::isIndoor() const
{
    // The option belongs to another part of the window and is found by its object name. If it is
    // not there, the project counts as outdoor.
    const auto *option = window()->findChild<QRadioButton *>(QStringLiteral("Chk_TipoProyecto(0)"));
    return option && option->isChecked();
}

bool EnclosurePage::isPublicArea() const
{
    // A missing option counts as a private area, as an unchecked one does.
    const auto *option = window()->findChild<QRadioButton *>(QStringLiteral("Chk_AreaInstalacion(0)"));
    return option && option->isChecked();
}

qint16 EnclosurePage::lengthUnitIndex() const
{
    // A list without selection gives -1, which becomes 0; index 1 is the one the page treats as
    // inches.
    const auto *units = window()->findChild<QComboBox *>(QStringLiteral("Lst_metros_pulgadas"));
    return qint16(units ? qMax(0, units->currentIndex()) : 0);
}

void EnclosurePage::setStatusText(const QString &text)
{
    if (EnclosurePageHost *w = pageHost())
        w->setStatusText(text);
}

// ---- The catalogue tree ----

void EnclosurePage::loadCatalogueTree()
{
    // Dropped before the tree is filled again, because the node it points to may be deleted by
    // that. Keeping it would leave colourTreeNodes reading a dead item.
    Nodo_Armario_Seleccionado = nullptr;
    m_choosingFromCode = true;
    Cargar_Arbol_Armarios(dxTreeList2);
    m_choosingFromCode = false;
    for (QTreeWidgetItem *node : dxTreeList2->allNodes()) {
        // The long description when the row has one, otherwise the short one, repeated on each
        // column so the tip appears wherever the mouse is.
        const QString tip = nodeText(dxTreeList2, node, "Descripcion_Larga");
        const QString text = tip.isEmpty() ? nodeText(dxTreeList2, node, "Descripcion") : tip;
        for (int column = 0; column < dxTreeList2->columnCount(); ++column)
            node->setToolTip(column, text);
    }
    colourTreeNodes();
}

void EnclosurePage::colourTreeNodes()
{
    // The chosen range is matched by its identifier and not by its node, so each leaf that stands
    // for the same range is marked.
    const QString chosen = Nodo_Armario_Seleccionado ? nodeText(dxTreeList2, Nodo_Armario_Seleccionado, "ID_ENCLOSURE") : QString();
    for (QTreeWidgetItem *node : dxTreeList2->allNodes()) {
        const QString kind = nodeText(dxTreeList2, node, "TIPO");
        // These start values are the look of a CAPITULO node. ARMARIO differs by its normal
        // weight, and the remaining kinds turn to white on grey.
        QColor background = Qt::white, text = nodeGrey;
        bool bold = true;
        if (kind == QLatin1String("ARMARIO")) {
            bold = false;
        } else if (kind != QLatin1String("CAPITULO")) {
            background = nodeGrey;
            text = Qt::white;
        }
        // Tested last so that the mark overrides the colours of the kind. The whole tree is
        // painted on each call, which is also how the previous mark disappears.
        if (Nodo_Armario_Seleccionado && node->childCount() == 0
            && (kind == QLatin1String("ESPECIAL") || kind == QLatin1String("ARMARIO"))
            && nodeText(dxTreeList2, node, "ID_ENCLOSURE") == chosen) {
            background = chosenGrey;
            text = Qt::white;
        }
        dxTreeList2->setNodeColor(node, background, text);
        for (int column = 0; column < dxTreeList2->columnCount(); ++column) {
            QFont font = node->font(column);
            font.setBold(bold);
            node->setFont(column, font);
        }
    }
}

void EnclosurePage::dxTreeList2_OnChangeNode(QTreeWidgetItem *, QTreeWidgetItem *Node)
{
    if (!Node)
        return;
    // Kept so that a failed read can go back to it. The new node is stored before anything else
    // because the steps below, applyRangeChoice among them, read the member and not the parameter.
    QTreeWidgetItem *previous = Nodo_Armario_Seleccionado;
    Nodo_Armario_Seleccionado = Node;
    // A choice made by a caller is the tree's focused node too.
    const auto focus = [this](QTreeWidgetItem *node) {
        if (dxTreeList2->currentItem() == node)
            return;
        m_choosingFromCode = true;
        dxTreeList2->setCurrentItem(node);
        m_choosingFromCode = false;
    };
    focus(Node);
    // The node the new-project reset chooses loses its mark when another range is chosen.
    QTreeWidgetItem *first = dxTreeList2->topLevelItem(0);
    // The first leaf three levels below the first top node; each level is tested because the tree
    // may be empty or shallower.
    QTreeWidgetItem *defaultNode = first && first->child(0) && first->child(0)->child(0)
        ? first->child(0)->child(0)->child(0) : nullptr;
    // A node of the same range keeps its selection, since the range on show has not changed.
    if (defaultNode && defaultNode != Node && defaultNode->isSelected()
        && nodeText(dxTreeList2, defaultNode, "ID_ENCLOSURE") != nodeText(dxTreeList2, Node, "ID_ENCLOSURE"))
        defaultNode->setSelected(false);

    const QString kind = nodeText(dxTreeList2, Node, "TIPO");
    // These nodes stand for no enclosure. With both size frames hidden, Pb_Anadir_Click finds
    // neither and adds nothing.
    if (kind == QLatin1String("MALVERTON") || kind == QLatin1String("CAPITULO")) {
        MyFrame1->hide();
        MyFrame5->hide();
        MyFrame1_b->hide();
        colourTreeNodes();
        return;
    }
    if (kind == QLatin1String("ESPECIAL")) {
        MyFrame1->hide();
        MyFrame5->show();
        MyFrame1_b->hide();
        // The special-size frame takes the exact place of the catalogue frame, wherever the layout
        // has put that by now.
        MyFrame5->setGeometry(MyFrame1->geometry());
        Pix2->hide();
        showLengthUnitFields();
    } else if (kind == QLatin1String("ARMARIO")) {
        // Everything is read first: a failed read leaves the previous range and its node.
        RangeChoice choice;
        try {
            choice = readRangeChoice(EnclosureCatalogue(Ruta_Base_Datos()), nodeText(dxTreeList2, Node, "ID_ENCLOSURE"));
        } catch (...) {
            // The member, the focused node and the colours all go back to the previous range, so
            // the tree agrees with the lists, which have not been touched yet. The failure then
            // goes on to the caller; for a click in the tree that is guarded, which shows it.
            Nodo_Armario_Seleccionado = previous;
            focus(previous);
            colourTreeNodes();
            throw;
        }
        applyRangeChoice(choice);
        showLengthUnitFields();
    }
    // The colour frame follows directly under the size frame. 100 / 15 is integer division and
    // gives a gap of 6 pixels.
    MyFrame1_b->setGeometry(MyFrame1->x(), MyFrame1->y() + MyFrame1->height() + 100 / 15, MyFrame1->width(),
                            MyFrame1->height());
    setNormalPointer();
    colourTreeNodes();
}

void EnclosurePage::showLengthUnitFields()
{
    // The sizes of the frame on show in the project's length unit: in inches the inch twins
    // stand where the millimetre ones stood.
    const bool inches = lengthUnitIndex() == 1;
    const std::pair<QWidget *, QWidget *> twins[] = {
        {Lst_Alto1, Lst_Alto1_Pulgadas}, {Lst_Ancho1, Lst_Ancho1_Pulgadas}, {Lst_Profundo1, Lst_Profundo1_Pulgadas},
        {fld_alto2, Fld_Alto2_Pulgadas}, {fld_ancho2, Fld_Ancho2_Pulgadas}, {fld_profundo2, Fld_Profundo2_Pulgadas}};
    // All six pairs are switched, also those of the frame that is hidden, so either frame shows
    // the right unit when it appears next.
    for (const auto &[millimetres, inch] : twins) {
        // The position is copied on each call and not once in build, because the millimetre
        // control may have been moved since.
        if (inches)
            inch->move(millimetres->pos());
        millimetres->setVisible(!inches);
        inch->setVisible(inches);
    }
}

void EnclosurePage::applyRangeChoice(const RangeChoice &choice)
{
    // 0 means that no dimension is fixed. A choice made in the previous range must not filter the
    // new one.
    Alto_Elegido = Ancho_Elegido = Profundo_Elegido = 0;
    inchListsFollow();
    MyFrame1->show();
    MyFrame5->hide();
    rangeId = choice.rangeId;
    Rs_Gama_Armarios = choice.enclosures;

    fillDimensionList(Lst_Alto1, Lst_Alto1_Pulgadas, choice.heights);
    fillDimensionList(Lst_Ancho1, Lst_Ancho1_Pulgadas, choice.widths);
    fillDimensionList(Lst_Profundo1, Lst_Profundo1_Pulgadas, choice.depths);
    // Adding the first item to an empty combo box makes it current, which would run
    // Lst_Referencia_Click on a half-filled list. The index is therefore put back to -1 before the
    // flag is cleared.
    Actualizando_Listas = -1;
    Lst_Referencia->clear();
    for (const RangeEnclosure &enclosure : choice.enclosures)
        Lst_Referencia->addItem(enclosure.referencia);
    Lst_Referencia->setCurrentIndex(-1);
    Actualizando_Listas = 0;

    // The photo follows the height of the reference the choice ends on.
    const QString foto = nodeText(dxTreeList2, Nodo_Armario_Seleccionado, "FOTO");
    // An active range can be without enclosures. The fields are emptied then, because they would
    // otherwise still show the previous range's reference.
    if (choice.enclosures.isEmpty()) {
        fld_referencia->clear();
        fld_dimensiones->clear();
        fld_material->clear();
        fld_alto1->clear();
        fld_ancho1->clear();
        fld_profundo1->clear();
        Fld_Material_Outdoor->setText(QStringLiteral("HD "));
        CargarFotoArmario(foto);
    } else {
        // Has to be set before the reference is chosen, since Seleccionar_Referencia_Armario
        // copies it into fld_material.
        m_rangeMaterial = choice.material;
        Seleccionar_Referencia_Armario(1);
        // Comes after the reference, because the photo's name depends on the height then selected
        // in Lst_Alto1.
        CargarFotoArmario(foto);
    }
    PonerFotosyTexto(1);
    // Comes last because the colour lists are picked by the text of fld_material, which the steps
    // above have just written.
    showMaterialControls();
}

void EnclosurePage::showMaterialControls()
{
    // An indoor project shows no colour frame and uses the plain material controls, whatever the
    // range.
    if (isIndoor()) {
        MyFrame1_b->hide();
        fld_material->show();
        lst_material->show();
        Fld_Material_Outdoor->hide();
        Lst_Material_Outdoor->hide();
        return;
    }
    MyFrame1_b->show();
    // Beyond showing a list, this also makes that list's selected colour the project's colour, or
    // clears the colour when no list is shown.
    ColoresArmarioVisualizar(fld_material->text(), PropertiesListColors[0], PropertiesListColors[1]);
    // For heavy duty ranges the outdoor controls replace the plain ones. Both the label and the
    // list are switched, as they belong to different frames of which one is on show.
    const bool heavy = EsArmarioHeavyDutySeleccionado();
    fld_material->setVisible(!heavy);
    lst_material->setVisible(!heavy);
    Fld_Material_Outdoor->setVisible(heavy);
    Lst_Material_Outdoor->setVisible(heavy);
}

void EnclosurePage::Seleccionar_Armario_Por_Defecto()
{
    // An indoor project never counts as private, even when the area option says so, so the extra
    // step for private areas below is left out for it.
    const bool indoor = isIndoor();
    const bool privateArea = !indoor && !isPublicArea();
    const QString target = defaultRangeId(indoor, !privateArea);
    stepOf([&] { dxTreeList2->collapseAll(); });
    if (dxTreeList2->columnCount() <= 5)
        return;
    QTreeWidgetItem *found = nullptr;
    // Compares leaves alone and goes down five levels, the top nodes being level 1. It does not
    // stop at a match, so the last leaf with the target range is taken.
    const std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *node, int level) {
        if (node->childCount() > 0) {
            if (level < 5)
                for (int i = 0; i < node->childCount(); ++i)
                    walk(node->child(i), level + 1);
            return;
        }
        if (nodeText(dxTreeList2, node, "ID_ENCLOSURE") == target)
            found = node;
    };
    for (int i = 0; i < dxTreeList2->topLevelItemCount(); ++i)
        walk(dxTreeList2->topLevelItem(i), 1);
    if (!found)
        return;
    stepOf([&] { dxTreeList2->scrollToItem(found); });
    stepOf([&] { dxTreeList2->expandItem(found); });
    // The choice is made by a direct call, and the focus is set afterwards under the flag, so the
    // range is read once. Being separate steps, a failed read still lets the scrolling below go
    // on.
    stepOf([&] { dxTreeList2_OnChangeNode(nullptr, found); });
    stepOf([&] {
        m_choosingFromCode = true;
        dxTreeList2->setCurrentItem(found);
        found->setSelected(true);
        m_choosingFromCode = false;
    });
    if (privateArea)
        stepOf([&] {
            // Opens the first node of the third group beside the chosen one. A tree without a
            // grandparent, a third group or a child in it skips this.
            QTreeWidgetItem *grandparent = found->parent() ? found->parent()->parent() : nullptr;
            if (grandparent && grandparent->childCount() > 2 && grandparent->child(2)->childCount() > 0) {
                QTreeWidgetItem *other = grandparent->child(2)->child(0);
                dxTreeList2->scrollToItem(other);
                other->setExpanded(true);
            }
        });
    // Scrolls back to the top at the end, so the first group is what the user sees in spite of the
    // earlier scrolling.
    stepOf([&] {
        QTreeWidgetItem *first = dxTreeList2->topLevelItem(0);
        if (first && first->childCount() > 0)
            dxTreeList2->scrollToItem(first->child(0));
    });
}

bool EnclosurePage::standOnRangeOf(const QString &reference)
{
    // A blank reference stands for a special size, which has no row in the catalogue.
    const bool special = reference.trimmed().isEmpty();
    QString target;
    if (!special) {
        // Going through a number brings the identifier to the form the tree is compared in:
        // "2000.0" becomes "2000". Text that is no number gives 0, and the function returns false
        // before the tree is touched.
        const qint64 id = qint64(Buscar_Valor_Tabla(Ruta_Base_Datos(), QStringLiteral("ARMARIOS"),
                                                    QStringLiteral("Referencia"), reference.trimmed(), false,
                                                    QStringLiteral("ID_SUBFAMILIA"), true)
                                     .toDouble());
        if (id <= 0)
            return false;
        target = QString::number(id);
    }
    QTreeWidgetItem *found = nullptr;
    // Unlike the walk for the default range, this one stops at the first match and has no depth
    // limit.
    const std::function<void(QTreeWidgetItem *)> walk = [&](QTreeWidgetItem *node) {
        for (int i = 0; i < node->childCount() && !found; ++i)
            walk(node->child(i));
        if (found || node->childCount() > 0)
            return;
        const QString kind = nodeText(dxTreeList2, node, "TIPO");
        if (special ? kind == QLatin1String("ESPECIAL")
                    : kind == QLatin1String("ARMARIO") && nodeText(dxTreeList2, node, "ID_ENCLOSURE") == target)
            found = node;
    };
    for (int i = 0; i < dxTreeList2->topLevelItemCount() && !found; ++i)
        walk(dxTreeList2->topLevelItem(i));
    if (!found)
        return false;
    // Everything is closed first and then just the branch of the found node opened, so the tree
    // shows one open path.
    dxTreeList2->collapseAll();
    for (QTreeWidgetItem *up = found->parent(); up; up = up->parent())
        up->setExpanded(true);
    // Choosing the range always ends on its first enclosure; the given reference is selected
    // further down, once the list has been filled.
    dxTreeList2_OnChangeNode(nullptr, found);
    m_choosingFromCode = true;
    dxTreeList2->setCurrentItem(found);
    found->setSelected(true);
    m_choosingFromCode = false;
    dxTreeList2->scrollToItem(found);
    if (!special) {
        // MatchFixedString compares the whole text without regard to case. The index counts from 0
        // and the routine from 1, hence the + 1. If the text is not in the list the range stays on
        // its first enclosure, and the result is still true.
        const int index = Lst_Referencia->findText(reference.trimmed(), Qt::MatchFixedString);
        if (index >= 0)
            Seleccionar_Referencia_Armario(qint16(index + 1));
    }
    return true;
}

bool EnclosurePage::EsArmarioHeavyDutySeleccionado() const
{
    return Nodo_Armario_Seleccionado && isHeavyDutyRange(nodeText(dxTreeList2, Nodo_Armario_Seleccionado, "ID_ENCLOSURE"));
}

bool EnclosurePage::EsArmarioSinPintarSeleccionado() const
{
    // Without a current entry the answer is false.
    const QTreeWidgetItem *entry = PropertiesListColors[0]->currentItem();
    return entry && colourItemOf(entry).unpainted;
}

// ---- Reference and dimension lists ----

void EnclosurePage::inchListsFollow()
{
    const std::pair<QComboBox *, QComboBox *> twins[] = {
        {Lst_Alto1_Pulgadas, Lst_Alto1}, {Lst_Ancho1_Pulgadas, Lst_Ancho1}, {Lst_Profundo1_Pulgadas, Lst_Profundo1}};
    // The inch twin takes over the palette, so both lists of a pair look alike when the unit
    // changes.
    for (const auto &[inches, millimetres] : twins)
        inches->setPalette(millimetres->palette());
}

void EnclosurePage::fillDimensionList(QComboBox *millimetres, QComboBox *inches, const QStringList &values)
{
    // A refilled list has no selection, and filling it runs no handler.
    const qint16 updating = Actualizando_Listas;
    // The old value is put back at the end instead of 0, so this can also be called inside a
    // longer update without ending it early.
    Actualizando_Listas = -1;
    const QChar separator = localeDecimalSeparator().at(0);
    millimetres->clear();
    inches->clear();
    // Both lists are filled in the same order because a pair is linked by position alone: "600"
    // and its 23.62 must have the same index. The separator follows the locale, so that text can
    // also read 23,62.
    for (const QString &value : values) {
        millimetres->addItem(value);
        inches->addItem(inchText(leadingNumber(value), separator));
    }
    // The first item added became current by itself; this takes it back so that the caller decides
    // on the selection.
    millimetres->setCurrentIndex(-1);
    inches->setCurrentIndex(-1);
    Actualizando_Listas = updating;
}

void EnclosurePage::selectListText(QComboBox *list, const QString &text)
{
    // A text that is not in the list gives -1 and so deselects it.
    selectIndex(list, list->findText(text));
}

void EnclosurePage::RellenarDimensionesArmarios()
{
    // Refills the lists that are still free, in the order height, width, depth, because each query
    // needs the values of the lists before it. After a click on a height, the widths are read for
    // that height and then the depths for that height and the first width. After a click on a
    // width, just the depths are read again.
    const EnclosureCatalogue catalogue(Ruta_Base_Datos());
    const auto refill = [this](QComboBox *millimetres, QComboBox *inches, const QStringList &values) {
        fillDimensionList(millimetres, inches, values);
    };
    // The value a list stands for: its first entry while none is selected.
    const auto valueOf = [](const QComboBox *list) {
        // A list that was refilled a moment ago has no selection, so its first entry stands in for
        // it. An empty list gives an empty text, which the steps below take as nothing to query.
        return (list->count() > 0 && list->currentIndex() < 0) ? list->itemText(0).trimmed() : list->currentText().trimmed();
    };
    runStep(QStringLiteral("RellenarDimensionesArmarios"), [&] {
        if (Alto_Elegido != 0)
            return;
        DimensionFilter filter;
        if (Ancho_Elegido == -1)
            filter.ancho = Lst_Ancho1->currentText();
        if (Profundo_Elegido == -1)
            filter.profundo = Lst_Profundo1->currentText();
        refill(Lst_Alto1, Lst_Alto1_Pulgadas, catalogue.dimensionValues(rangeId, QStringLiteral("ALTO"), filter));
    });
    runStep(QStringLiteral("RellenarDimensionesArmarios"), [&] {
        // A fixed list is left alone: refilling it would lose the entry the user has just clicked.
        if (Ancho_Elegido != 0)
            return;
        DimensionFilter filter;
        filter.alto = valueOf(Lst_Alto1);
        // Without a height (a range without enclosures) there are no widths.
        refill(Lst_Ancho1, Lst_Ancho1_Pulgadas, filter.alto.isEmpty() ? QStringList()
               : catalogue.dimensionValues(rangeId, QStringLiteral("ANCHO"), filter));
    });
    runStep(QStringLiteral("RellenarDimensionesArmarios"), [&] {
        if (Profundo_Elegido != 0)
            return;
        DimensionFilter filter;
        filter.alto = valueOf(Lst_Alto1);
        filter.ancho = valueOf(Lst_Ancho1);
        // With an empty text the filter would not restrict that column and would return the depths
        // of other sizes, so the query is skipped.
        refill(Lst_Profundo1, Lst_Profundo1_Pulgadas, filter.alto.isEmpty() || filter.ancho.isEmpty() ? QStringList()
               : catalogue.dimensionValues(rangeId, QStringLiteral("PROFUNDO"), filter));
    });
}

void EnclosurePage::Seleccionar_Referencia_Armario(qint16 n)
{
    setBusyPointer();
    // n counts from 1. A number outside the range's rows gets a message and leaves the lists and
    // fields as they are.
    if (n < 1 || n > Rs_Gama_Armarios.size()) {
        Prompts::instance().message(Cargar_Texto(67), Cargar_Texto(62), Prompts::Icon::Information, Prompts::Buttons::Ok);
        setNormalPointer();
        return;
    }
    // Lst_Referencia was filled from these rows in the same order, so one number serves for both.
    const RangeEnclosure &row = Rs_Gama_Armarios.at(n - 1);
    // Seven lists are changed below, and each change would otherwise start a click handler that
    // runs queries and comes back here. The flag ends at 0 whatever it was before, so a caller
    // with more list changes to make has to raise it again.
    Actualizando_Listas = -1;
    selectIndex(Lst_Referencia, n - 1);
    selectListText(Lst_Alto1, row.alto);
    selectListText(Lst_Ancho1, row.ancho);
    selectListText(Lst_Profundo1, row.profundo);
    // The inch lists are set by position, which avoids comparing rounded inch texts.
    selectIndex(Lst_Alto1_Pulgadas, Lst_Alto1->currentIndex());
    selectIndex(Lst_Ancho1_Pulgadas, Lst_Ancho1->currentIndex());
    selectIndex(Lst_Profundo1_Pulgadas, Lst_Profundo1->currentIndex());
    Actualizando_Listas = 0;
    fld_referencia->setText(row.referencia);
    fld_ancho1->setText(row.ancho);
    fld_alto1->setText(row.alto);
    fld_profundo1->setText(row.profundo);
    // The material belongs to the range and not to the row, so it is the same for each reference
    // here.
    fld_material->setText(m_rangeMaterial);
    Fld_Material_Outdoor->setText(QStringLiteral("HD ") + fld_material->text());
    fld_dimensiones->setText(fld_alto1->text() + QStringLiteral(" x ") + fld_ancho1->text() + QStringLiteral(" x ")
                             + fld_profundo1->text());
    setNormalPointer();
}

void EnclosurePage::RellenarListasAltoAnchoProfundo()
{
    // Finds the reference that fits the dimensions fixed so far. With just height 2000 fixed, the
    // filter holds that one value and the first match is the narrowest and then shallowest
    // enclosure of that height.
    DimensionFilter filter;
    if (Alto_Elegido == -1)
        filter.alto = Lst_Alto1->currentText();
    if (Ancho_Elegido == -1)
        filter.ancho = Lst_Ancho1->currentText();
    if (Profundo_Elegido == -1)
        filter.profundo = Lst_Profundo1->currentText();
    // The query runs before the flag is raised, so a failure in it cannot leave the flag set.
    const QString match = EnclosureCatalogue(Ruta_Base_Datos()).firstMatchingReference(rangeId, filter);
    Actualizando_Listas = -1;
    if (!match.isEmpty() && Lst_Referencia->count() > 0) {
        const int index = Lst_Referencia->findText(match);
        // If nothing matches, the reference chosen before stays, together with its fields.
        if (index >= 0) {
            selectIndex(Lst_Referencia, index);
            Seleccionar_Referencia_Armario(qint16(index + 1));
        }
    }
    Actualizando_Listas = 0;
}

void EnclosurePage::dimensionListClick(EnclosureList clicked)
{
    // Changes made by the page itself end here; what follows is for a choice by the user.
    if (Actualizando_Listas == -1)
        return;
    const DimensionFlags flags = flagsAfterClick(clicked);
    Alto_Elegido = flags.alto, Ancho_Elegido = flags.ancho, Profundo_Elegido = flags.profundo;
    // The free lists are refilled first and the reference is searched afterwards, because
    // selecting the reference looks its sizes up in the refilled lists. With height 2000 clicked,
    // widths and depths are read for it, the first fitting reference is taken, and its width and
    // depth are then selected.
    RellenarDimensionesArmarios();
    RellenarListasAltoAnchoProfundo();
    // The list clicked keeps its entry; the other two show the chosen reference's values.
    const std::tuple<EnclosureList, QComboBox *, QComboBox *, QLineEdit *> lists[] = {
        {EnclosureList::Alto, Lst_Alto1, Lst_Alto1_Pulgadas, fld_alto1},
        {EnclosureList::Ancho, Lst_Ancho1, Lst_Ancho1_Pulgadas, fld_ancho1},
        {EnclosureList::Profundo, Lst_Profundo1, Lst_Profundo1_Pulgadas, fld_profundo1}};
    // Raised again because Seleccionar_Referencia_Armario has put it back to 0.
    Actualizando_Listas = -1;
    for (const auto &[list, millimetres, inches, chosen] : lists) {
        if (list != clicked)
            selectListText(millimetres, chosen->text());
        // Done for the clicked list too: its millimetre entry changed, and the inch twin has to
        // follow.
        selectIndex(inches, millimetres->currentIndex());
    }
    inchListsFollow();
    Actualizando_Listas = 0;
    // The photo can depend on the height.
    if (clicked == EnclosureList::Alto)
        CargarFotoArmario(nodeText(dxTreeList2, Nodo_Armario_Seleccionado, "FOTO"));
}

void EnclosurePage::Lst_Alto1_Click()
{
    dimensionListClick(EnclosureList::Alto);
}

void EnclosurePage::Lst_Ancho1_Click()
{
    dimensionListClick(EnclosureList::Ancho);
}

void EnclosurePage::Lst_Profundo1_Click()
{
    dimensionListClick(EnclosureList::Profundo);
}

void EnclosurePage::Lst_Referencia_Click()
{
    if (Actualizando_Listas == -1)
        return;
    const DimensionFlags flags = flagsAfterClick(EnclosureList::Referencia);
    Alto_Elegido = flags.alto, Ancho_Elegido = flags.ancho, Profundo_Elegido = flags.profundo;
    // A default palette removes any colouring left on the lists; the inch twins copy it in the
    // next call.
    for (QComboBox *list : {Lst_Alto1, Lst_Ancho1, Lst_Profundo1})
        list->setPalette(QPalette());
    inchListsFollow();
    RellenarDimensionesArmarios();
    // Index 0 is enclosure 1. An index of -1 does not get here from the list, because the
    // connection filters it out.
    Seleccionar_Referencia_Armario(qint16(Lst_Referencia->currentIndex() + 1));
}

// ---- The range photo ----

void EnclosurePage::CargarFotoArmario(const QString &foto)
{
    // Reads the height from the list, so callers have to select it before they ask for the photo.
    const QString name = photoForHeight(foto, Lst_Alto1->currentText());
    // The tag holds the name last asked for in capitals. Asking for the same photo again, as a
    // click on another height often does, ends here without touching the disk.
    if (name.toUpper() == Pix2->property("tag").toString())
        return;
    if (name.isEmpty()) {
        runWhenShown(this, nullptr);
        Pix2->clear();
        return;
    }
    Pix2->setProperty("tag", name.toUpper());
    // A name from the catalogue names a file of bmp/ itself, never one elsewhere.
    const QString file = ProgramPaths::plainFileIn(QStringLiteral("bmp"), name);
    // The tag set above stays even when there is no such file, so the same missing name is not
    // looked up again.
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        runWhenShown(this, nullptr);
        Pix2->clear();
        Pix2->hide();
        return;
    }
    // The photo is read when the page is on show: a page behind another reads no picture.
    runWhenShown(this, [this, file] {
        runStep(QStringLiteral("CargarFotoArmario"), [&] {
            // The file name was captured by value, because this can run long after the call that
            // asked for it has returned.
            const QImage image = readPictureByContent(file);
            if (image.isNull())
                throw Failure(481, QStringLiteral("Vetrisol"), QStringLiteral("Invalid picture: ") + file);
            Pix2->setPixmap(QPixmap::fromImage(image));
            Pix2->show();
        });
        runStep(QStringLiteral("CargarFotoArmario"), [&] {
            // photoSquare works in twips, so the pixel sizes are multiplied by 15 and the result
            // divided by it. A frame of 300 x 260 pixels is 4500 x 3900 twips; the side is 3540,
            // which gives a square of 236 pixels at x 32, y 22.
            const QRect square = photoSquare(MyFrame6->width() * 15, MyFrame6->height() * 15);
            Pix2->setGeometry(square.x() / 15, square.y() / 15, square.width() / 15, square.height() / 15);
        });
    });
}

// ---- Special sizes ----

QLineEdit *EnclosurePage::twinOf(QLineEdit *field) const
{
    // Maps both ways, millimetres to inches and back. The null at the end doubles as the test by
    // which eventFilter knows the six size fields from its other controls.
    if (field == fld_alto2) return Fld_Alto2_Pulgadas;
    if (field == fld_ancho2) return Fld_Ancho2_Pulgadas;
    if (field == fld_profundo2) return Fld_Profundo2_Pulgadas;
    if (field == Fld_Alto2_Pulgadas) return fld_alto2;
    if (field == Fld_Ancho2_Pulgadas) return fld_ancho2;
    if (field == Fld_Profundo2_Pulgadas) return fld_profundo2;
    return nullptr;
}

void EnclosurePage::leaveSizeField(QLineEdit *field)
{
    const bool inches = field == Fld_Alto2_Pulgadas || field == Fld_Ancho2_Pulgadas || field == Fld_Profundo2_Pulgadas;
    // The :: calls the free function, which decides from the text alone; this method carries the
    // result out. The edited flag protects typed values from rounding: 39.4 inches gives 1001 mm,
    // and passing through the millimetre field without a change must not turn the inches into
    // 39.41.
    const SizeFieldLeave leave = ::leaveSizeField(field->text(), inches, field->isModified());
    EnclosurePageHost *w = pageHost();
    const auto message69 = [] {
        Prompts::instance().message(Cargar_Texto(69), Cargar_Texto(62), Prompts::Icon::None, Prompts::Buttons::Ok);
    };
    if (leave.outcome == SizeFieldLeave::Outcome::NotANumber) {
        // After a text that is no number, the page is brought back and the field gets the focus,
        // so the user can correct it at once.
        message69();
        if (w)
            w->showEnclosurePage();
        field->setText(leave.fieldText);
        field->setFocus();
    } else if (leave.outcome == SizeFieldLeave::Outcome::Negative) {
        // A negative value is replaced before the message appears, and the focus stays where the
        // user has gone.
        if (w)
            w->showEnclosurePage();
        field->setText(leave.fieldText);
        message69();
    }
    if (leave.rewriteTwin) {
        QLineEdit *twin = twinOf(field);
        twin->setText(leave.twinText);
        // The twin's new text comes from here and not from the user, so leaving the twin next must
        // not convert it back.
        twin->setModified(false);
    }
    // The text now agrees with its twin, so the next edit starts from a clean flag.
    field->setModified(false);
}

bool EnclosurePage::eventFilter(QObject *watched, QEvent *event)
{
    auto *size = qobject_cast<QLineEdit *>(watched);
    if (size && twinOf(size)) {
        const bool inches = size == Fld_Alto2_Pulgadas || size == Fld_Ancho2_Pulgadas || size == Fld_Profundo2_Pulgadas;
        switch (event->type()) {
        case QEvent::FocusIn:
            // Selected after the current event is done, since the mouse press that brought the
            // focus would place the cursor and undo the selection. With the field as context the
            // call is dropped if the field is deleted first.
            QTimer::singleShot(0, size, [size] { size->selectAll(); });
            break;
        case QEvent::FocusOut:
            leaveSizeField(size);
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            const int ascii = keyAsciiCode(*key);
            // Control keys (Enter, the editing shortcuts) pass; a pasted text is checked on leaving.
            if (ascii >= 32 && !(inches ? inchKeyAccepted(size->text(), ascii) : millimetreKeyAccepted(size->text(), ascii)))
                return true;
            break;
        }
        case QEvent::KeyRelease:
            Tecla_Siguiente_Campo(window(), virtualKeyCode(*static_cast<QKeyEvent *>(event)));
            break;
        case QEvent::MouseMove:
        case QEvent::Enter:
            if (EnclosurePageHost *w = pageHost()) {
                // The tip is looked up under the millimetre field in both units and converted
                // afterwards, so no separate text is kept for the inch field.
                QString tip = w->toolTips()->ToolText(inches ? twinOf(size) : size);
                if (inches)
                    tip = Convertir_Texto_mm_a_Pulgadas(tip);
                // Move events come in quick succession; the status text is written just when it
                // differs.
                if (tip != w->statusText())
                    w->setStatusText(tip);
            }
            break;
        default:
            break;
        }
    } else if (watched == lst_material && event->type() == QEvent::FocusIn) {
        if (EnclosurePageHost *w = pageHost())
            setStatusText(w->toolTips()->ToolText(lst_material));
    } else if (watched == fpSpread_Armarios && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // Delete in the grid does the same as the remove button. Returning true keeps the key from
        // the grid itself.
        Pb_Eliminar_Click();
        return true;
    }
    // What was not consumed above goes on as usual, also for the size fields, which still need
    // their own focus and key handling.
    return QFrame::eventFilter(watched, event);
}

// ---- Adding and removing ----

void EnclosurePage::paintDrawingWithVisibleColours()
{
    paintInShownColour(VDPro1->drawing());
}

void EnclosurePage::paintInShownColour(Drawing &drawing) const
{
    // The same test as takeShownColour, a list that is not hidden and has a current entry, but
    // without stopping at the first: with both lists shown the second would decide. The colour is
    // packed into one number here and unpacked again by Pintar_Color_Armario_Plano.
    for (QTreeWidget *list : PropertiesListColors) {
        if (list->isHidden() || !list->currentItem())
            continue;
        const ColourItem colour = selectedColourOf(list);
        Pintar_Color_Armario_Plano(colourValue(colour.value), colour.key, drawing);
    }
}

void EnclosurePage::Pb_Anadir_Click()
{
    // Just a leaf can be added; a group node has no size of its own.
    if (!Nodo_Armario_Seleccionado || Nodo_Armario_Seleccionado->childCount() > 0)
        return;
    const QString correction = nodeText(dxTreeList2, Nodo_Armario_Seleccionado, "ARMARIOS_CORRECTION");
    double alto = 0, ancho = 0, profundo = 0;
    QString material, referencia;
    // The frame's own hidden flag decides, and dxTreeList2_OnChangeNode sets it according to the
    // kind of node.
    if (!MyFrame1->isHidden()) {
        // Every list needs its current entry.
        if (Lst_Alto1->currentIndex() < 0 || Lst_Ancho1->currentIndex() < 0 || Lst_Profundo1->currentIndex() < 0) {
            Prompts::instance().message(Cargar_Texto(9614), QString(), Prompts::Icon::Critical, Prompts::Buttons::Ok);
            return;
        }
        alto = leadingNumber(Lst_Alto1->currentText());
        ancho = leadingNumber(Lst_Ancho1->currentText());
        profundo = leadingNumber(Lst_Profundo1->currentText());
        material = fld_material->text();
        referencia = Lst_Referencia->currentText();
    } else if (!MyFrame5->isHidden()) {
        // The millimetre fields are checked and read in both units. In an inch project they hold
        // what leaveSizeField wrote when the inch field was left, so an inch entry counts once its
        // field has lost the focus.
        const int refusal = specialEnclosureMessage(fld_alto2->text(), fld_ancho2->text(), fld_profundo2->text(),
                                                    lst_material->currentText());
        if (refusal != 0) {
            Prompts::instance().message(specialLimitsText(Cargar_Texto(refusal), lengthUnitIndex() == 1), QString(),
                                        Prompts::Icon::Critical, Prompts::Buttons::Ok);
            return;
        }
        // Any answer but Ok ends here, before the basket or the drawing has changed.
        if (Prompts::instance().message(Cargar_Texto(9993), Cargar_Texto(3452), Prompts::Icon::None,
                                        Prompts::Buttons::OkCancel) != Prompts::Answer::Ok)
            return;
        alto = leadingNumber(fld_alto2->text().trimmed());
        ancho = leadingNumber(fld_ancho2->text().trimmed());
        profundo = leadingNumber(fld_profundo2->text().trimmed());
        // The reference stays empty for a special size, which is the form standOnRangeOf takes as
        // the special node.
        material = lst_material->currentText();
    } else {
        return;
    }
    AnadirArmarioEnCesta(Numero_Armarios, Armarios, alto, ancho, profundo, material, referencia, fpSpread_Armarios,
                         lengthUnitIndex(), correction, catalogueFamilyLookup(Ruta_Base_Datos()));
    // Drawn from the set as it is after the addition. The 0 leaves out dimension lines, roof view
    // and side view.
    CargarPlanoAutocad(Numero_Armarios, Armarios, VDPro1->drawing(), 0);
    // Must follow the drawing, which has just set a white background; this puts the enclosure's
    // colour and its matching background in place.
    paintDrawingWithVisibleColours();
}

void EnclosurePage::Pb_Eliminar_Click()
{
    const QList<QTableWidgetSelectionRange> ranges = fpSpread_Armarios->selectedRanges();
    if (ranges.isEmpty())
        return;
    // Just the first selected block counts, and of it the top row: one call removes one enclosure,
    // even when several rows are selected.
    const QTableWidgetSelectionRange block = ranges.first();
    fpSpread_Armarios->setFocus();
    const int row = block.topRow() + 1; // grid rows count from 1 below the header
    stepOf([&] {
        fpSpread_Armarios->setRangeSelected(block, true);
        fpSpread_Armarios->setFocus();
    });
    // A step of its own, so the drawing below is brought up to date even if this one reports a
    // failure.
    stepOf([&] { EliminarArmarioEnCesta(Numero_Armarios, Armarios, fpSpread_Armarios, lengthUnitIndex(), row); });
    stepOf([&] { CargarPlanoAutocad(Numero_Armarios, Armarios, VDPro1->drawing(), 0); });
}

// ---- Material, colour and position ----

void EnclosurePage::lst_material_Click()
{
    // Works once: whoever changes the material from code sets it to 1, and the one click that
    // follows is swallowed and the flag cleared.
    if (Ignorar_Click_Material == 1) {
        Ignorar_Click_Material = 0;
        return;
    }
    if (isIndoor()) {
        MyFrame1_b->hide();
        return;
    }
    MyFrame1_b->show();
    // The material of the list is used here, not fld_material, because this list belongs to the
    // special sizes. The call can also change the project's colour, as a different list may come
    // on show.
    ColoresArmarioVisualizar(lst_material->currentText(), PropertiesListColors[0], PropertiesListColors[1]);
}

void EnclosurePage::Lst_Material_Outdoor_Click()
{
    // The position is passed on, so both lists must keep the same order. The change then runs
    // lst_material_Click, which does the actual work.
    lst_material->setCurrentIndex(Lst_Material_Outdoor->currentIndex());
}

void EnclosurePage::PropertiesListColors_ItemSelected(int k, QTreeWidgetItem *entry)
{
    if (!entry)
        return;
    const ColourItem colour = colourItemOf(entry);
    PropertiesListColors[k]->setToolTip(colourTip(colour.caption, colour.data));
    // The same two values that takeColourOfList writes, set here directly from the entry of the
    // signal; the drawing is repainted afterwards.
    Coeficiente_Solar_Color = colour.data;
    Color_Armario = colour.secondText;
    paintDrawingWithVisibleColours();
}

void EnclosurePage::Chk_Modo_Colocacion_Click(int Index)
{
    // Ends the call for an option that was switched off, including those switched off by the loop
    // below.
    if (!Chk_Modo_Colocacion[Index]->isChecked())
        return;
    // The list holds the position, so it is set first. Its own handler finds this option already
    // checked and stops there.
    selectIndex(lst_modo_colocacion, Index);
    setStatusText(C1Elastic_Modo_Colocacion[Index]->toolTip());
    // The other six are switched off by hand, so that one position stays checked whatever grouping
    // the buttons have.
    for (int i = 0; i < 7; ++i)
        if (i != Index && Chk_Modo_Colocacion[i]->isChecked())
            setOptionChecked(Chk_Modo_Colocacion[i], false);
}

void EnclosurePage::prpMenu_ItemSelected(QTreeWidgetItem *entry)
{
    if (!entry)
        return;
    // The list's tooltip is emptied; it needs no display switch of its own.
    prpMenu->setToolTip(QString());
    EnclosurePageHost *w = pageHost();
    if (w && w->toolTips())
        w->toolTips()->setToolText(prpMenu, QString());
    // The key written in build: "General3" sets position 3. A key that fits none of the seven
    // leaves the position as it is.
    const QString name = entry->data(0, Qt::UserRole).toString();
    for (int k = 0; k < 7; ++k) {
        if (name == QStringLiteral("General%1").arg(k)) {
            // While this is true the position list's handler leaves the options alone. The
            // rollback restores the old value at the end of the block, also when an exception
            // passes through.
            const QScopedValueRollback<bool> fromList(m_positionFromList, true);
            selectIndex(lst_modo_colocacion, k);
        }
    }
    setStatusText(Devolver_Texto(w && w->toolTips() ? w->toolTips()->ToolText(prpMenu) : prpMenu->toolTip()));
}

// ---- Public routines ----

void Seleccionar_Armario_Por_Defecto()
{
    if (EnclosurePage *page = filledEnclosurePage())
        page->Seleccionar_Armario_Por_Defecto();
}

void showRangeOfLastEnclosure()
{
    EnclosurePage *page = filledEnclosurePage();
    // The count runs from 1, so the last enclosure is at count - 1. Both ends are tested because
    // the count indexes a fixed array.
    if (page && Numero_Armarios > 0 && Numero_Armarios <= qint16(std::size(Armarios)))
        page->standOnRangeOf(Armarios[Numero_Armarios - 1].REFERENCIA);
}

bool EsArmarioHeavyDutySeleccionado()
{
    EnclosurePage *page = filledEnclosurePage();
    return page && page->EsArmarioHeavyDutySeleccionado();
}

bool EsArmarioSinPintarSeleccionado()
{
    EnclosurePage *page = filledEnclosurePage();
    return page && page->EsArmarioSinPintarSeleccionado();
}

void ActualizarVariableGlobalArmarios(qint16 actualizar_cesta)
{
    // Limited to the array: -1 gives 0, and a count above MaxArmariosNuevos gives that maximum.
    // The copy below uses the limited value, so it cannot run past the source.
    Numero_Armarios = qBound<qint16>(0, Numero_Armarios_Nuevos, qint16(MaxArmariosNuevos));
    // Entries from the new count upwards keep their old contents; Numero_Armarios alone tells how
    // many are valid.
    for (int i = 0; i < Numero_Armarios; ++i)
        Armarios[i] = Armarios_Nuevos[i];
    // The grid is refreshed for -1 and for no other value; the set itself has been copied in
    // either case.
    if (actualizar_cesta == -1)
        if (EnclosurePage *page = mainEnclosurePage())
            ActualizarListaCestaDeLaCompra(Numero_Armarios, Armarios, page->fpSpread_Armarios, page->lengthUnitIndex());
}

QString EncontrarNombreFamiliasArmarios()
{
    EnclosurePage *page = filledEnclosurePage();
    // Without a filled page or a chosen node the result is an empty string.
    if (!page || !page->Nodo_Armario_Seleccionado)
        return QString();
    return page->dxTreeList2->value(page->Nodo_Armario_Seleccionado, QStringLiteral("ARMARIOS_CORRECTION")).toString();
}
