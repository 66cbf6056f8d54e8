/*
 * Builds and drives the heater page: a risk list, four range tiles, a picture of the chosen range
 * and the control-device chooser. The constructor creates and docks the widgets; Form_Load turns
 * the input texts into decisions and shows them; chooseTile serves both clicks and loads;
 * Form_Resize fits the frames to the solution page. Results leave through the globals
 * Tipo_Calefactora, Ninguna_Gama_Valida and Potencia_Calefaccion, which the calculation run reads,
 * so a load has to come before a run that depends on this page.
 */
#include "selection/heating/heater_panel.h"

#include "common/window_embedding_widget.h"
#include "common/page_parts_widget.h"
#include "selection/heating/heater_panel_state.h"

#include "common/number_text.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "selection/heating/control_chooser_widget.h"
#include "selection/heating/heater_page_rules.h"
#include "selection/heating/heater_state.h"
#include "thermal/calculation_results.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

namespace {
// Both tables are indexed by tile number, entry 0 being unused. The digits in the file names are
// not tile numbers: tile 1 shows resistencia03. For a range that is not valid, Form_Load adds "b"
// to the tile picture's name.
const char *const tilePictures[5] = {"", "resistencia03", "resistencia01", "resistencia02", "resistencia05"};
const char *const operationPictures[5] = {"", "resistencias_funcionamiento_1", "resistencias_funcionamiento_2",
                                          "resistencias_funcionamiento_4", "resistencias_funcionamiento_5"};

// A picture of the bmp folder. One that cannot be read gives a plain placeholder of the given
// size and stops nothing.
QPixmap bmp(const QString &name, const char *extension, QSize placeholder)
{
    QPixmap picture(ProgramPaths::resolve(QStringLiteral("\\bmp\\") + name + QLatin1String(extension)));
    if (!picture.isNull())
        return picture;
    picture = QPixmap(placeholder);
    picture.fill(QColor(236, 238, 240));
    QPainter painter(&picture);
    painter.setPen(QColor(159, 160, 164));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
    // rectangle is shortened to keep the right and bottom edges inside the picture.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}
const QSize tileSize(61, 61), operationSize(92, 123), iconSize(16, 16);
// The band of the outer frame's caption above the three frames, in twips.
const int captionBand = 300;

// A widget that is not found counts as width 0, which Form_Resize takes to mean that the solution
// page is absent.
int widthOf(const QWidget *top, const char *name)
{
    const auto *widget = top->findChild<QWidget *>(QLatin1String(name));
    return widget ? widget->width() : 0;
}
// Breaks the texts of a tree's rows at blanks to the width of their columns, whenever the
// tree is resized, so that a long text shows whole on two or more lines.
class RowTextWrapper : public QObject
{
public:
    // The tree becomes the parent and deletes the wrapper with itself, so the caller need not keep
    // the pointer.
    explicit RowTextWrapper(QTreeWidget *tree) : QObject(tree), m_tree(tree)
    {
        tree->installEventFilter(this);
        // An event filter sees a resize before the tree has handled it, while the columns still
        // have their old widths. This signal repeats the wrapping once a column has its new width.
        connect(tree->header(), &QHeaderView::sectionResized, this, [this] { wrap(); });
    }
    // Refills each cell line by line, adding words while they fit. It starts from the unbroken
    // text kept in the item's data, so a wider column joins lines again instead of keeping old
    // breaks.
    void wrap()
    {
        const QFontMetrics fm(m_tree->font());
        for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = m_tree->topLevelItem(i);
            for (int c = 0; c < m_tree->columnCount(); ++c) {
                QVariant whole = item->data(c, WholeTextRole);
                // The first pass stores the text as it stands, so the rows must be filled with
                // unbroken texts before it runs. A text set on an item later would be replaced by
                // the stored one.
                if (!whole.isValid()) {
                    whole = item->text(c);
                    item->setData(c, WholeTextRole, whole);
                }
                const int icon = item->icon(c).isNull() ? 0 : m_tree->iconSize().width() + 6;
                const int check = item->data(c, Qt::CheckStateRole).isValid() ? 22 : 0;
                // Icon, check box and padding take their share of the column. With icons 16 pixels
                // wide, a checked column of 400 leaves 400 - 22 - 22 - 10 = 346 for text.
                const int width = m_tree->columnWidth(c) - icon - check - 10;
                QStringList lines;
                for (const QString &word : whole.toString().split(u' ', Qt::SkipEmptyParts)) {
                    // A word wider than the column gets a line of its own and is not broken. If
                    // the width left is zero or negative, this puts one word on each line.
                    if (!lines.isEmpty() && fm.horizontalAdvance(lines.last() + u' ' + word) <= width)
                        lines.last() += u' ' + word;
                    else
                        lines << word;
                }
                const QString shown = lines.join(u'\n');
                // Writing only a changed text keeps a pass that alters nothing from raising item
                // changes, and with them another layout of the tree.
                if (item->text(c) != shown)
                    item->setText(c, shown);
            }
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_tree && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            wrap();
        // Returning false lets the tree handle the event itself as well.
        return false;
    }

private:
    static constexpr int WholeTextRole = Qt::UserRole + 9;
    QTreeWidget *m_tree;
};
} // namespace

Frm_ResistenciasCalefactoras::~Frm_ResistenciasCalefactoras()
{
    // Pairs with the -1 set at the end of the constructor: the shared flag is non-zero while a
    // page exists.
    Pagina_Calefactoras_Visible = 0;
}

Frm_ResistenciasCalefactoras::Frm_ResistenciasCalefactoras(QWidget *area) : QFrame(area)
{
    using PageParts::place;
    setObjectName(QStringLiteral("Frm_ResistenciasCalefactoras"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral(
        "Frm_ResistenciasCalefactoras { background: white; }"
        "QGroupBox#MyFrame_ResistenciasCalefactoras { background: white; border: none; font: bold 12pt;"
        " color: rgb(0, 155, 62); }"
        "QGroupBox#MyFrame_ResistenciasCalefactoras::title { subcontrol-origin: padding; left: 2px; top: 0px; }"
        "QGroupBox#MyFrame2, QGroupBox#MyFrame3, QGroupBox#MyFrame4 { background: white; font-weight: bold;"
        " border: 1px solid rgb(196, 214, 202); border-radius: 3px; margin-top: 0px; color: rgb(0, 149, 48); }"
        "QGroupBox#MyFrame2::title, QGroupBox#MyFrame3::title, QGroupBox#MyFrame4::title"
        " { subcontrol-origin: padding; left: 4px; top: 2px; }"));

    // The outer frame; its caption takes the band above the three frames.
    MyFrame_ResistenciasCalefactoras = new QGroupBox(Cargar_Texto(251), this);
    MyFrame_ResistenciasCalefactoras->setObjectName(QStringLiteral("MyFrame_ResistenciasCalefactoras"));
    // Positions and sizes are in twips, 15 to the pixel. With the caption band this frame measures
    // 13245 x 5745, or 883 x 383 pixels, the same size Form_Resize falls back on.
    place(MyFrame_ResistenciasCalefactoras, 0, 0, 13245, 5445 + captionBand);
    QWidget *outer = MyFrame_ResistenciasCalefactoras;

    MyFrame2 = new QGroupBox(QStringLiteral("  ") + Cargar_Texto(9053), outer);
    MyFrame2->setObjectName(QStringLiteral("MyFrame2"));
    place(MyFrame2, 30, 30 + captionBand, 13080, 1485);
    MyFrame1 = new QLabel(u' ' + Cargar_Texto(9052), MyFrame2);
    MyFrame1->setStyleSheet(QStringLiteral("color: rgb(0, 149, 48); font-weight: bold;"));
    MyFrame1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(MyFrame1, 7950, 30, 2415, 255);
    Lbl_PotenciaTotal = new QLabel(MyFrame2);
    Lbl_PotenciaTotal->setObjectName(QStringLiteral("Lbl_PotenciaTotal"));
    Lbl_PotenciaTotal->setAlignment(Qt::AlignCenter);
    Lbl_PotenciaTotal->setStyleSheet(QStringLiteral("font-weight: bold;"));
    place(Lbl_PotenciaTotal, 10410, 30, 2295, 255);
    prpMenu = new QTreeWidget(MyFrame2);
    prpMenu->setObjectName(QStringLiteral("prpMenu"));
    prpMenu->setColumnCount(2);
    prpMenu->setHeaderHidden(true);
    prpMenu->setRootIsDecorated(false);
    // A long risk or advice wraps in its row; the list scrolls when the rows need more room.
    prpMenu->setUniformRowHeights(false);
    prpMenu->setTextElideMode(Qt::ElideNone);
    prpMenu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    prpMenu->setFocusPolicy(Qt::NoFocus);
    prpMenu->setSelectionMode(QAbstractItemView::NoSelection);
    prpMenu->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    prpMenu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    prpMenu->setStyleSheet(QStringLiteral("QTreeWidget { border: 1px solid rgb(196, 214, 202); font-weight: normal; }"
                                          " QTreeWidget::item { min-height: 19px; }"));
    place(prpMenu, 450, 270, 12585, 1185);
    // Both columns stretch, so they share the width evenly and change with each resize of the
    // list, which the wrapper below follows.
    prpMenu->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    prpMenu->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    const char *icons[4] = {"iconohumedad16x16", "iconotemperatura116x16", "iconotemperatura216x16",
                            "iconotemperatura316x16"};
    for (int r = 0; r < 4; ++r) {
        // Each row takes two consecutive texts, risk and advice: row 0 uses 9054 and 9055, row 3
        // uses 9060 and 9061. Form_Load finds the row of risk r at r - 1, so this order must match
        // the risk numbers.
        auto *item = new QTreeWidgetItem(prpMenu, {Cargar_Texto(9054 + 2 * r), Cargar_Texto(9055 + 2 * r)});
        item->setData(0, Qt::UserRole, QStringLiteral("General%1").arg(r));
        item->setIcon(0, QIcon(bmp(QLatin1String(icons[r]), ".png", iconSize)));
        // The tool tips keep the unbroken texts, as wrapping changes only the item's own text.
        item->setToolTip(0, Cargar_Texto(9054 + 2 * r));
        item->setToolTip(1, Cargar_Texto(9055 + 2 * r));
    }
    // Created once the rows have their texts, and owned by the tree.
    new RowTextWrapper(prpMenu);

    MyFrame3 = new QGroupBox(QStringLiteral("  ") + Cargar_Texto(9070), outer);
    MyFrame3->setObjectName(QStringLiteral("MyFrame3"));
    place(MyFrame3, 30, 1560 + captionBand, 9990, 1935);
    const int tileLeft[4] = {60, 2265, 4545, 6900}, labelLeft[4] = {150, 2370, 4710, 7080};
    // Tiles count from 1, as in the range rules, but their captions and position tables count from
    // 0, hence the t - 1 below.
    for (int t = 1; t <= 4; ++t) {
        auto *tile = new QToolButton(MyFrame3);
        tile->setObjectName(QStringLiteral("C1Elastic_2_2_%1").arg(t));
        place(tile, 150 + tileLeft[t - 1], 300 + 40, 930, 930);
        tile->setIconSize(tileSize);
        tile->setToolTip(Cargar_Texto(9074 + t));
        connect(tile, &QToolButton::clicked, this, [this, t] {
            // Only a click on a valid tile is remembered. Tiles chosen by a load go straight to
            // chooseTile, so a preselection never passes for the user's wish.
            if (t >= 1 && t <= 4 && m_valid[t])
                m_clicked = t;
            chooseTile(t);
        });
        C1Elastic_2_2[t] = tile;
        QLabel *label = new QLabel(Cargar_Texto(9070 + t), MyFrame3);
        label->setObjectName(QStringLiteral("Lbl_Calefactoras(%1)").arg(t - 1));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setStyleSheet(QStringLiteral("color: rgb(98, 100, 105); font-weight: normal;"));
        // Three lines of caption under the tile, to the frame's foot.
        place(label, labelLeft[t - 1] - 150, 1290, 2175, 630);
        Lbl_Calefactoras[t - 1] = label;
    }
    Pix5 = new QLabel(outer);
    Pix5->setObjectName(QStringLiteral("Pix5"));
    Pix5->setScaledContents(true);
    place(Pix5, 10110, 1590 + captionBand, 1380, 1845);

    MyFrame4 = new QGroupBox(QStringLiteral("  ") + Cargar_Texto(9090), outer);
    MyFrame4->setObjectName(QStringLiteral("MyFrame4"));
    place(MyFrame4, 30, 3510 + captionBand, 13080, 1845);
    chooser = new ControlChooserWidget(ControlChooserWidget::Kind::DropDown, MyFrame4);
    chooser->setGeometry(MyFrame4->rect());

    // Docking comes after the child widgets are built, because a resize event during it runs
    // Form_Resize, which uses the frames and the chooser.
    if (area) {
        dockForm(this, area, true);
        area->show();
    }
    Pagina_Calefactoras_Visible = -1;
}

// Brings the page in line with new inputs. The valid ranges must be stored before a tile is
// chosen, since chooseTile refuses a tile that m_valid does not allow.
void Frm_ResistenciasCalefactoras::Form_Load(const HeaterPageInputs &inputs)
{
    // Stays 0 when no range is valid. As 0 is also the type of tile 2, Ninguna_Gama_Valida has to
    // tell the two apart.
    Tipo_Calefactora = 0;
    const auto number = [](const QString &text) {
        double value = 0;
        // A text that makes leadingNumber fail counts as 0 without a message. For the voltage this
        // means no valid range; for the outside temperature it means 0 °C and so risk row 2.
        runGuarded([&] { value = leadingNumber(text); }, [](const Failure &) {});
        return value;
    };
    const double te = number(inputs.fld_te_min);
    const HeaterPageDecisions d = heaterPageDecisions(
        te, number(inputs.fld_Humedad), number(inputs.fld_tension),
        [&] { return inputs.normalCase ? inputs.normalCase() : 0.0; },
        [&] { return inputs.humidCase ? inputs.humidCase() : 0.0; }, localeDecimalSeparator().at(0));

    for (int r = 1; r <= 4; ++r) {
        QTreeWidgetItem *item = prpMenu->topLevelItem(r - 1);
        // A risk that is present gets black text on a light row and a tick; an absent one gets
        // white text on grey.
        const QColor colour = d.risks.Riesgo[r] ? QColor(246, 246, 246) : QColor(159, 160, 164);
        for (int c = 0; c < 2; ++c) {
            item->setBackground(c, colour);
            item->setForeground(c, d.risks.Riesgo[r] ? QColor(Qt::black) : QColor(Qt::white));
        }
        item->setCheckState(0, d.risks.Riesgo[r] ? Qt::Checked : Qt::Unchecked);
    }

    m_valid = d.valid;
    for (int t = 1; t <= 4; ++t) {
        QToolButton *tile = C1Elastic_2_2[t];
        tile->setEnabled(d.valid[t]);
        const QString picture = QLatin1String(tilePictures[t]) + (d.valid[t] ? QString() : QStringLiteral("b"));
        tile->setIcon(QIcon(bmp(picture, ".jpg", tileSize)));
        tile->setStyleSheet(d.valid[t] ? QString() : QStringLiteral("QToolButton { color: rgb(255, 0, 0); }"));
    }
    Ninguna_Gama_Valida = d.tile == 0;
    // The last valid click outranks the preselection and survives loads where it does not apply.
    // At 5 °C, a user who clicked tile 3 at 230 V gets tile 1 at 24 V, and tile 3 again on
    // returning to 230 V.
    if (m_clicked != 0 && d.valid[m_clicked])
        chooseTile(m_clicked);
    else if (d.tile)
        chooseTile(d.tile);
    if (d.messages.noValidRange)
        Prompts::instance().message(Cargar_Texto(9112), programTitle);

    Potencia_Calefaccion = d.power.P;
    Lbl_PotenciaTotal->setText(d.label);
    // This message can follow the one above: a voltage without any range, combined with no risk,
    // shows both.
    if (d.messages.noHeatingNeeded)
        Prompts::instance().message(Cargar_Texto(9102), programTitle);
    const bool hide = d.messages.hideFrames();
    MyFrame3->setVisible(!hide);
    MyFrame4->setVisible(!hide);
    Pix5->setVisible(!hide);
    if (!d.messages.noHeatingNeeded) {
        // A new load on the same outside minimum keeps the devices chosen in the chooser.
        if (!m_chooserLoaded || m_chooserTe != te) {
            // The temperature is compared and passed unrounded, so going from 4.6 to 5 °C reloads
            // the lists and drops the user's devices, although the risks treat both as 5.
            chooser->load({Idioma, true, te});
            m_chooserLoaded = true;
            m_chooserTe = te;
        }
        Form_Resize();
    }
}

void Frm_ResistenciasCalefactoras::chooseTile(int tile)
{
    // Uses the ranges of the last load, so nothing changes for a tile that was not valid then.
    if (tile < 1 || tile > 4 || !m_valid[tile])
        return;
    for (int t = 1; t <= 4; ++t)
        C1Elastic_2_2[t]->setStyleSheet(t == tile ? QStringLiteral("QToolButton { background: rgb(0, 149, 48); }")
                                                  : (m_valid[t] ? QStringLiteral("QToolButton { background: white; }")
                                                                : QStringLiteral("QToolButton { color: rgb(255, 0, 0); }")));
    // Tile and type numbers differ: tile 1 stores type 2 and tile 3 stores type 1.
    Tipo_Calefactora = qint16(heaterTypeOfTile(tile));
    Pix5->setPixmap(bmp(QLatin1String(operationPictures[tile]), ".jpg", operationSize));
}

// Docks the page again and sizes its frames from the solution page's widgets, found by name in the
// top-level window. It runs on each resize and after a load that needs heating.
void Frm_ResistenciasCalefactoras::Form_Resize()
{
    // Showing the area and docking can resize this widget and lead back here through resizeEvent.
    // The flag ends that recursion.
    if (m_resizing)
        return;
    m_resizing = true;
    if (QWidget *area = parentWidget()) {
        area->show();
        dockForm(this, area, true);
    }
    const QWidget *top = window();
    const int height = [&] {
        const auto *picture = top->findChild<QWidget *>(QStringLiteral("Picture_Resistencias_Calefactoras"));
        return picture ? picture->height() : 0;
    }();
    const int tiles = widthOf(top, "MyFrame5_2"), heaterTile = widthOf(top, "MyFrame5_3");
    // Outside the solution page the frame keeps its design size.
    const QSize frame = tiles > 0 && height > 0
                            ? heaterFrameSize(tiles, heaterTile, height, size())
                            : QSize(13245 / 15, (5445 + captionBand) / 15).boundedTo(size()).expandedTo(QSize(0, 0));
    // On the solution page, tile frames 640 and 200 wide ask for 640 + 200 + 3 = 843 pixels.
    // Elsewhere the fixed size applies, cut down to the page's own size.
    MyFrame_ResistenciasCalefactoras->resize(frame);
    // The inner frames are 3 pixels narrower than the outer one, so 883 leaves 880; a very narrow
    // page gives 0 rather than a negative width.
    const int inner = std::max(frame.width() - qRound(50 / 15.0), 0);
    MyFrame2->setGeometry(MyFrame2->x(), MyFrame2->y(), inner, MyFrame2->height());
    // This frame only moves into line and keeps its width, since the picture stands to its right.
    MyFrame3->move(MyFrame2->x(), MyFrame3->y());
    MyFrame4->setGeometry(MyFrame2->x(), MyFrame4->y(), inner, MyFrame4->height());
    // The chooser has no layout around it and must be resized by hand to follow its frame.
    chooser->setGeometry(MyFrame4->rect());
    m_resizing = false;
}

void Frm_ResistenciasCalefactoras::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The base class handles the event first, and the frames are then fitted to the new size.
    Form_Resize();
}
