// The events of the dissipated-power page's controls: what each field, option and list does.
#include "inputs/power_page.h"

#include "common/deferred_picture_widget.h"
#include "common/choice_controls_widget.h"
#include "common/error_box.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "common/tree_list_widget.h"
#include "common/window_helpers_widget.h"
#include "datalogger/workspace/frm_usb_info_dialog.h"
#include "datalogger/workspace/frm_usb_window.h"
#include "inputs/datalogger_buttons.h"
#include "inputs/input_field_widget.h"
#include "inputs/power_checks.h"
#include "inputs/power_page_host.h"
#include "inputs/temperature_checks.h"
#include "common/page_parts_widget.h"
#include "common/window_rules.h"
#include "power/equipment_tree_panel.h"
#include "project/project_state.h"
#include "thermal/measured_power.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <vector>
#include <QToolTip>

namespace {
// The tips of the equipment tree's cells.
class EquipmentTipFilter : public QObject
{
public:
    // The tree is the filter's parent, so the filter goes when the tree does and m_tree stays
    // valid for as long as events arrive.
    EquipmentTipFilter(TreeList *tree) : QObject(tree), m_tree(tree) {}

protected:
    // Turns a tooltip event into the tip of the cell under the mouse: position to index, index to
    // node and column name, then the text from Inputs::equipmentCellTip. False leaves the event to
    // the tree's viewport; true ends it once a tip is on show.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = m_tree->indexAt(help->pos());
        QTreeWidgetItem *node = m_tree->itemFromIndex(index);
        const QStringList fields = m_tree->fieldNames();
        if (!node || index.column() >= fields.size())
            return false;
        const QString field = fields.at(index.column());
        std::optional<QString> tip;
        runStep(QStringLiteral("dxtreelist1_OnShowCellTip"), [&] {
            const QString parentValue = node->parent() ? m_tree->value(node->parent(), field).toString() : QString();
            tip = Inputs::equipmentCellTip(field, node->childCount() > 0, parentValue,
                                           m_tree->value(node, field).toString());
        });
        if (!tip)
            return false;
        QToolTip::showText(help->globalPos(), *tip, m_tree->viewport());
        return true;
    }

private:
    TreeList *m_tree;
};

// The arrow keys of an option group choose: each moves to the next (Down, Right) or previous
// (Up, Left) option that can be chosen, round the group, and chooses it.
class ArrowsChoose : public QObject
{
public:
    ArrowsChoose(std::initializer_list<QRadioButton *> options, QObject *parent) : QObject(parent), m_options(options)
    {
        for (QRadioButton *option : m_options)
            option->installEventFilter(this);
    }

protected:
    // Finds the watched option's place in the list, then walks round from there to the first one
    // that can be chosen. Keys other than the arrows go on to the button.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right: step = 1; break;
        case Qt::Key_Up:
        case Qt::Key_Left: step = -1; break;
        default: return false;
        }
        // Arrows of the numeric keypad carry KeypadModifier and count as plain ones; with Shift,
        // Ctrl or Alt the key is left to others.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const int count = int(m_options.size());
        const int from = int(std::find(m_options.begin(), m_options.end(), watched) - m_options.begin());
        if (from >= count)
            return false;
        // k stops before count, so the walk does not come back to where it started. The added
        // count is for C++'s negative remainder: with 3 options, from 0 and step -1, k = 1 gives
        // -1 % 3 = -1, then (-1 + 3) % 3 = 2, the last option.
        for (int k = 1; k < count; ++k) {
            QRadioButton *next = m_options[std::size_t(((from + step * k) % count + count) % count)];
            if (next->isEnabled() && next->isVisibleTo(next->window())) {
                next->setFocus(Qt::TabFocusReason);
                next->click();
                break;
            }
        }
        // Ends the key press even when no other option could be chosen, so that the radio button's
        // own arrow handling does not move the choice as well.
        return true;
    }

private:
    std::vector<QRadioButton *> m_options;
};
} // namespace

// Called once, at the end of build(): it connects widgets that must already exist, and itself adds
// the picture and the toolbar of the measured-temperature frame.
void PowerPage::attachBehaviour()
{
    // Acts on the option that goes on and ignores those going off; chk_Click unchecks the others,
    // and their signals must not start it again.
    for (QRadioButton *option : {chk_conocida, chk_desconocida, chk_desconocida2})
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on)
                chk_Click(option);
        });
    new ArrowsChoose({chk_conocida, chk_desconocida, chk_desconocida2}, this);

    auto *known = new InputField(fld_pd_conocida, QStringLiteral("0123456789"));
    // The selection on entry is left to fld_pd_conocida_GotFocus, which depends on the chosen
    // method and is reached through the page's eventFilter.
    known->selectOnEntry = false;
    known->onLeave = [this] { fld_pd_conocida_LostFocus(); };
    fld_pd_conocida->installEventFilter(this);
    (new InputField(Fld_simultaneidad, QStringLiteral("0123456789")))->onLeave = [this] { Fld_simultaneidad_LostFocus(); };
    for (QLineEdit *total : {fld_pd_desconocida, fld_pd_desconocida2}) {
        auto *shown = new InputField(total, QString());
        shown->selectOnEntry = false;
    }
    for (QLineEdit *measured : {Fld_ti, Fld_te}) {
        auto *behaviour = new InputField(measured, QStringLiteral("-0123456789"));
        behaviour->helpText = nullptr; // their help texts are tooltips only
        behaviour->onLeave = [this, measured] { measuredTemperatureLeft(measured); };
        behaviour->onKeyUp = [this](int key) { Tecla_Siguiente_Campo(window(), key); };
    }
    connect(Pb_USB[1], &QPushButton::clicked, this, [] {
        FrmUsbOpener opener;
        runDataloggerButton(1, opener);
    });

    // The equipment tree and grid.
    connect(dxTreeList4_1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                const QStringList fields = dxTreeList4_1->fieldNames();
                // The column is kept by name. When the tree loses its current cell the last name
                // stays, and equipmentEdited and the editing rule go on using it.
                if (current.isValid() && current.column() < fields.size())
                    Columna_Actual_Potencia = fields.at(current.column());
            });
    dxTreeList4_1->editingAllowed = [this](QTreeWidgetItem *node, const QString &) {
        // Starts as a refusal, so nothing can be edited before a column has had the focus; after
        // that dxtreelist1_OnEditing decides through this variable.
        qint16 allow = 0;
        if (!Columna_Actual_Potencia.isEmpty())
            dxtreelist1_OnEditing(node, allow, dxTreeList4_1, Columna_Actual_Potencia);
        return allow != 0;
    };
    // The tree keeps its column editors (spin boxes, the voltage list); only the look is the page's.
    dxTreeList4_1->cellLook = [this](QTreeWidgetItem *node, const QString &column, QFont &font, QColor &background,
                                     QColor &text) {
        dxtreelist1_OnCustomDrawCell(node, column, font, background, text, dxTreeList4_1);
    };
    dxTreeList4_1->viewport()->installEventFilter(new EquipmentTipFilter(dxTreeList4_1));
    connect(dxTreeList4_1, &TreeList::cellEdited, this, [this](QTreeWidgetItem *node, const QString &field) { equipmentEdited(node, field); });
    connect(dxTreeList4_1, &TreeList::nodeChanged, this,
            [this](QTreeWidgetItem *node) { dxTreeList4_1_OnChangeNode(node); });
    connect(fpSpread_MaterialDisipaPotencia, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { fpSpread_MaterialDisipaPotencia_DblClick(row); });

    // The picture of the data-logger set-up under the note, and its small toolbar.
    Image_Armario = PageParts::picture(MyFrame4_4, QStringLiteral("Image_Armario"), 200, 5750, 2600, 1950);
    setPictureWhenShown(Image_Armario, [] {
        return QPixmap(ProgramPaths::resolve(QStringLiteral("\\bmp\\algo2_v2.jpg")));
    }, true);
    Image_Armario->installEventFilter(this);
    ActiveBar22 = new QToolBar(MyFrame4_4);
    ActiveBar22->setObjectName(QStringLiteral("ActiveBar22"));
    QAction *info = ActiveBar22->addAction(style()->standardIcon(QStyle::SP_MessageBoxInformation), QString());
    info->setObjectName(QStringLiteral("tInfo"));
    // The picture starts at 200 and is 2600 wide, so 200 + 2600 + 100 = 2900 puts the toolbar 100
    // to its right, level with its top at 5750.
    PageParts::place(ActiveBar22, 200 + 2600 + 100, 5750, 600, 600);
    connect(ActiveBar22, &QToolBar::actionTriggered, this, [this] { Image_Armario_DblClick(); });
}

// Watches two widgets for events that have no signal of their own: the focus entering the known
// power and a double click on the picture. Nothing is consumed here, so the widgets still handle
// their events after this.
bool PowerPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == fld_pd_conocida && event->type() == QEvent::FocusIn)
        fld_pd_conocida_GotFocus();
    else if (watched == Image_Armario && event->type() == QEvent::MouseButtonDblClick)
        Image_Armario_DblClick();
    return QFrame::eventFilter(watched, event);
}

// Makes option the sole choice. Everything follows from comparing with this pointer and not from
// the buttons' state, so it must be one of the three; another pointer would uncheck them all and
// hide all three frames.
void PowerPage::chk_Click(QRadioButton *option)
{
    for (QRadioButton *other : {chk_conocida, chk_desconocida, chk_desconocida2})
        if (other != option)
            setOptionChecked(other, false);
    pb_desconocida2->setEnabled(option == chk_desconocida2);
    MyFrame4_2->setVisible(option == chk_conocida);
    MyFrame4_3->setVisible(option == chk_desconocida);
    MyFrame4_4->setVisible(option == chk_desconocida2);
    // The measured temperatures come back after a hand-over hid them.
    showStabilisedTemperatures(true);
}

void PowerPage::showStabilisedTemperatures(bool shown)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl_Pot_Temp[0], Fld_ti, Lbl_Pot_Temp[1], Fld_te})
        w->setVisible(shown);
}

void PowerPage::fld_pd_conocida_GotFocus()
{
    if (chk_conocida->isChecked()) {
        // Runs on the next turn of the event loop, because a selection made at once would be
        // undone by the mouse press that follows the focus. By then the focus may have gone
        // elsewhere, hence the test; the field as context drops the call if it is destroyed first.
        QTimer::singleShot(0, fld_pd_conocida, [this] {
            if (fld_pd_conocida->hasFocus())
                fld_pd_conocida->selectAll();
        });
        return;
    }
    // The known power is not edited while another method is chosen.
    if (m_host)
        QTimer::singleShot(0, this, [this] {
            // The command bar is the first choice for the focus; when it cannot take it, the field
            // simply lets go. m_host is read again because the call runs later than the test
            // above.
            if (m_host && !m_host->focusCommandBar())
                fld_pd_conocida->clearFocus();
        });
}

void PowerPage::fld_pd_conocida_LostFocus()
{
    Inputs::FieldCheck check = Inputs::knownPowerCheck(fld_pd_conocida->text());
    auto stepFour = [this] {
        if (m_host)
            m_host->showStepFour();
    };
    // Above the limit the page comes first, then the message.
    if (check.pageForward && check.text == QStringLiteral("20000")) {
        stepFour();
        // Cleared so that apply, which is handed stepFour too, does not bring the page forward a
        // second time.
        check.pageForward = false;
    }
    InputFields::apply(check, fld_pd_conocida, nullptr, stepFour);
}

void PowerPage::Fld_simultaneidad_LostFocus()
{
    // The check goes first, so that whatever it puts in the field stands before the total and the
    // grid are worked out again.
    InputFields::apply(Inputs::simultaneityCheck(Fld_simultaneidad->text()), Fld_simultaneidad, nullptr, nullptr);
    runStep(QStringLiteral("Fld_simultaneidad_LostFocus"), [this] {
        fld_pd_desconocida->setText(Inputs::equipmentTotalText(dxTreelistPotencia_Recalcular_PD(dxTreeList4_1, nullptr)));
        // The grid's rows carry the simultaneity too: none keeps an old one.
        dxTreelistPotencia_AnadirNodo_Cesta(dxTreeList4_1, nullptr, fpSpread_MaterialDisipaPotencia, true);
    });
}

void PowerPage::Fld_ti_LostFocus() { measuredTemperatureLeft(Fld_ti); }
void PowerPage::Fld_te_LostFocus() { measuredTemperatureLeft(Fld_te); }

// Checks the field just left against its partner and, once both temperatures are given, has the
// dissipated power calculated from them and shows it in fld_pd_desconocida2.
void PowerPage::measuredTemperatureLeft(QLineEdit *field)
{
    const bool inside = field == Fld_ti;
    QLineEdit *other = inside ? Fld_te : Fld_ti;
    const QString teMax = m_host ? m_host->outsideMaxTemperature() : QString();
    const Inputs::FieldCheck check = Inputs::measuredTemperatureCheck(
        inside ? Inputs::MeasuredField::Fld_ti : Inputs::MeasuredField::Fld_te, field->text(), other->text(), teMax);
    InputFields::apply(check, field, nullptr, nullptr);
    // The texts are read from the fields again, as apply may have changed them. With a notice or
    // with one temperature absent, the power shown and the stored temperatures stay as they were.
    if (!check.notices.isEmpty() || Fld_ti->text().trimmed().isEmpty() || Fld_te->text().trimmed().isEmpty())
        return;
    // Filled with the present values first, so that a calculation that fails before setting them
    // writes back below what was already there. Ti_Medida and Te_Medida are shared values, not
    // members of the page.
    MeasuredPower page{fld_pd_desconocida2->text(), Ti_Medida, Te_Medida};
    const qint16 position = m_host ? qint16(m_host->mountingPosition()) : 0;
    runGuarded([&] {
        Calcular_Potencia_Por_Temperatura(Fld_ti->text().trimmed(), Fld_te->text().trimmed(), position, Numero_Armarios,
                                          Armarios, K_Usuario, page);
    }, [](const Failure &failure) { Prompts::instance().message(failure.description(), QString()); });
    fld_pd_desconocida2->setText(page.fld_pd_desconocida2);
    Ti_Medida = page.Ti_Medida;
    Te_Medida = page.Te_Medida;
}

// Shows the photo named in the node's Foto cell and lays the frame out round it. Reading, picture
// and layout are guarded separately and their failures dropped, so trouble with the picture does
// not stop the layout.
void PowerPage::dxTreeList4_1_OnChangeNode(QTreeWidgetItem *node)
{
    auto quiet = [](const Failure &) {};
    QString photo;
    runGuarded([&] { photo = dxTreeList4_1->value(node, QStringLiteral("Foto")).toString().trimmed(); }, quiet);
    if (photo.isEmpty())
        return;
    // A name from the catalogue names a file of bmp/ itself, never one elsewhere.
    const QString path = ProgramPaths::plainFileIn(QStringLiteral("bmp"), photo);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    runGuarded([&] {
        if (Pix4->property("tag").toString() != photo) {
            Pix4->setPixmap(QPixmap(path));
            Pix4->setProperty("tag", photo);
        }
    }, quiet);
    runGuarded([&] {
        using WindowRules::pixels;
        using WindowRules::twips;
        // The layout rule works in twips while Qt gives pixels: sizes are converted on the way in
        // and positions on the way out. Leaving out either conversion would scale the panel
        // wrongly.
        const Inputs::EquipmentPanelLayout layout = Inputs::equipmentPanelLayout(
            QSize(twips(MyFrame4_3->width()), twips(MyFrame4_3->height())), twips(dxTreeList4_1->y()),
            QSize(twips(Pix4->width()), twips(Pix4->height())), twips(Fld_simultaneidad->width()),
            twips(Lbl_simultaneidad->width()));
        auto toPixels = [](const QRect &r) { return QRect(pixels(r.x()), pixels(r.y()), pixels(r.width()), pixels(r.height())); };
        dxTreeList4_1->setGeometry(toPixels(layout.tree));
        Pix4->setGeometry(toPixels(layout.photo));
        fpSpread_MaterialDisipaPotencia->setGeometry(toPixels(layout.grid));
        MyFrame4_3_1->setGeometry(pixels(layout.header.x()), MyFrame4_3_1->y(), pixels(layout.header.width()),
                                  MyFrame4_3_1->height());
        MyFrame4_3_1->setStyleSheet(QStringLiteral("background: white;"));
        QTableWidget *grid = fpSpread_MaterialDisipaPotencia;
        grid->setHorizontalHeaderItem(0, new QTableWidgetItem(Cargar_Texto(425)));
        grid->setHorizontalHeaderItem(1, new QTableWidgetItem(Cargar_Texto(9924)));
        // Columns from 2 on hold data for the code. Hidden cells can still be read, and the double
        // click takes the node's identifier from column 2.
        for (int column = 2; column < grid->columnCount(); ++column)
            grid->setColumnHidden(column, true);
        grid->setColumnWidth(1, pixels(layout.descriptionWidth));
        Fld_simultaneidad->move(pixels(layout.simultaneityLeft), Fld_simultaneidad->y());
        Lbl_simultaneidad->move(pixels(layout.simultaneityLabelLeft), Lbl_simultaneidad->y());
    }, quiet);
}

void PowerPage::equipmentEdited(QTreeWidgetItem *node, const QString &field)
{
    bool refused = false;
    runStep(QStringLiteral("dxTreeList4_1_OnEdited"),
            [&] { refused = refuseLineBeyondTheList(dxTreeList4_1, node, field); });
    if (refused) {
        // Told once the editor has closed, so that the box does not interrupt its commit.
        QTimer::singleShot(0, this, [] {
            Prompts::instance().message(Cargar_Texto(30150), QString(), Prompts::Icon::Exclamation, Prompts::Buttons::Ok);
        });
    }
    double total = 0;
    runStep(QStringLiteral("dxTreeList4_1_OnEdited"), [&] {
        dxTreelistPotencia_Recalcular_Total(node, dxTreeList4_1, Columna_Actual_Potencia, total);
        // Stands in the same step as the calculation: if that fails, the total on show is not
        // replaced by the initial 0.
        fld_pd_desconocida->setText(Inputs::equipmentTotalText(total));
    });
}

// Goes from a grid row back to its equipment: the row's identifier is looked for in the tree's
// Data column, branch by branch, and the first node found is scrolled to and focused.
void PowerPage::fpSpread_MaterialDisipaPotencia_DblClick(int row)
{
    auto quiet = [](const Failure &) {};
    runGuarded([&] {
        QTableWidgetItem *cell = fpSpread_MaterialDisipaPotencia->item(row, 2);
        // item() gives null for a cell that was never filled; that and a blank identifier end the
        // search.
        const QString identifier = cell ? cell->text().trimmed() : QString();
        if (identifier.isEmpty())
            return;
        for (int k = 0; k < dxTreeList4_1->topLevelItemCount(); ++k) {
            QTreeWidgetItem *found = Treelist_BuscarNodo_Tabla(dxTreeList4_1, dxTreeList4_1->topLevelItem(k),
                                                               identifier, QStringLiteral("Data"));
            if (found) {
                dxTreeList4_1->setFocus();
                dxTreeList4_1->scrollToItem(found);
                dxTreeList4_1->setFocusedNode(found);
                return;
            }
        }
    }, quiet);
}

void PowerPage::Image_Armario_DblClick()
{
    showFrmUsbInfo(QStringLiteral("algo2_v2.jpg"), this);
}
