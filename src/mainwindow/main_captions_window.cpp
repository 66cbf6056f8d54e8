// The caption pass of the main window: its texts, tooltips and fixed lists from the tables
// of main_captions, and the few settings made in the same pass.
#include "mainwindow/main_window.h"

#include "common/catalogue.h"
#include "common/input_helpers.h"
#include "common/mouse_pointer_widget.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "common/tool_tip_widget.h"
#include "common/units.h"
#include "mainwindow/command_bar_widget.h"
#include "enclosure/enclosure_page.h"
#include "mainwindow/main_captions.h"
#include "common/page_parts_widget.h"
#include "thermal/solution_page.h"
#include "inputs/temperature_page.h"
#include "enclosure/enclosure_colours_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace MainCaptions;

namespace {
// Returned, not thrown, so each caller writes its own throw. The control's name ends up in the
// description, which is what the report in cargar_labels_NoUsados shows.
Failure missingControl(const QString &name)
{
    return Failure(424, QStringLiteral("Vetrisol"), QStringLiteral("Object required: ") + name);
}

Failure unsupported()
{
    return Failure(438, QStringLiteral("Vetrisol"), QStringLiteral("Object doesn't support this property or method"));
}

// The caption of a frame, label or button.
QString captionOf(QWidget *w)
{
    if (!PageParts::hasCaption(w))
        throw unsupported();
    return PageParts::caption(w);
}

// Picks the setter by the widget's class. Any class other than these three ends the entry with a
// failure, and applyTable then goes on with the next entry.
void setCaptionOf(QWidget *w, const QString &text)
{
    if (auto *frame = qobject_cast<PageFrame *>(w))
        frame->setCaption(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(text);
    else
        throw unsupported();
}

// The cast gives null for a widget of another class; throwing here means callers can use the
// result without a check.
template <typename T>
T *as(QWidget *w)
{
    if (auto *typed = qobject_cast<T *>(w))
        return typed;
    throw unsupported();
}
} // namespace

// Index of the named children, filled on the first call and reused after that. Where two widgets
// share a name, the first in findChildren order is kept. The entries are guarded pointers, so one
// turns null when its widget is destroyed, and widgets made later are missing; control() covers
// both cases.
const QHash<QString, QPointer<QWidget>> &Frm_Principal_NewDesign::namedControls() const
{
    if (m_controls.isEmpty()) {
        for (QWidget *w : findChildren<QWidget *>())
            if (!w->objectName().isEmpty() && !m_controls.contains(w->objectName()))
                m_controls.insert(w->objectName(), w);
    }
    return m_controls;
}

// Looks in the index, then among the live children, and as a last resort builds the pages and
// starts again. Returns null for an empty name or one that is found nowhere.
QWidget *Frm_Principal_NewDesign::control(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    // An absent name and a destroyed widget both read as null here and fall through to the live
    // search.
    if (QWidget *w = namedControls().value(name))
        return w;
    QWidget *w = findChild<QWidget *>(name);
    // Asking for a control of a page that is not built yet builds the pages at once. The second
    // call ends only because m_pagesBuilt is set by then; without that, an unknown name would
    // recurse without end.
    if (!w && !m_pagesBuilt) {
        const_cast<Frm_Principal_NewDesign *>(this)->buildPages();
        return control(name);
    }
    // Also replaces an entry whose widget has been destroyed.
    if (w)
        m_controls.insert(name, w);
    return w;
}

// Carries out one table entry. Failures are thrown, not handled: applyTable catches them for each
// entry, so an entry that throws leaves the rest of its table unaffected.
void Frm_Principal_NewDesign::applyCaptionEntry(const Entry &entry, const QString &text)
{
    const QString name = QString::fromLatin1(entry.control);
    // For these two kinds `control` names a tool inside the band `other`, not a widget. They are
    // dealt with before the widget lookup, which would otherwise end in a missing-control failure.
    if (entry.set == Set::ToolCaption || entry.set == Set::ToolTip) {
        QAction *tool = ActiveBar2->tool(QString::fromLatin1(entry.other), name);
        if (entry.set == Set::ToolCaption)
            tool->setText(text);
        else
            tool->setToolTip(withoutMnemonic(text)); // text 233 is also the Help menu's caption
        return;
    }
    QWidget *w = control(name);
    if (!w)
        throw missingControl(name);
    switch (entry.set) {
    case Set::Caption:
        setCaptionOf(w, text);
        break;
    case Set::FontSize:
        as<PageFrame>(w)->setCaptionPointSize(entry.arg);
        break;
    case Set::Tip:
        m_toolTips->AddTool(w, text);
        break;
    // Columns count from 1 in the tables and from 0 in Qt: with arg 3, a grid of two columns is
    // widened to three and the text goes to header item 2. The grid takes ownership of the new
    // item.
    case Set::Header: {
        auto *grid = as<QTableWidget>(w);
        if (grid->columnCount() < entry.arg)
            grid->setColumnCount(entry.arg);
        grid->setHorizontalHeaderItem(entry.arg - 1, new QTableWidgetItem(text));
        break;
    }
    case Set::Select:
        as<QAbstractButton>(w)->setChecked(true);
        break;
    case Set::Hide:
        w->setVisible(false);
        break;
    case Set::SentenceCaption:
        setCaptionOf(w, sentenceCase(text));
        break;
    // The conversion works on a local copy because `text` is const.
    case Set::FahrenheitTip: {
        QString range = text;
        m_toolTips->AddTool(w, Convertir_Texto_Celsius_a_Fahrenheit(range));
        break;
    }
    // Copies the caption as it stands now, so the entry that captions `other` has to come earlier
    // in the run. The entry's own text is not used.
    case Set::CaptionFrom: {
        QWidget *from = control(QString::fromLatin1(entry.other));
        if (!from)
            throw missingControl(QString::fromLatin1(entry.other));
        setCaptionOf(w, captionOf(from));
        break;
    }
    // pos() is relative to the parent, so the two corners coincide on screen only when both
    // controls have the same parent.
    case Set::CornerFrom: {
        QWidget *from = control(QString::fromLatin1(entry.other));
        if (!from)
            throw missingControl(QString::fromLatin1(entry.other));
        w->move(from->pos());
        break;
    }
    case Set::ClearItems:
        as<QComboBox>(w)->clear();
        break;
    case Set::AddItem:
        as<QComboBox>(w)->addItem(text);
        break;
    // On an empty list Qt keeps the index at -1, so this entry belongs after the AddItem entries
    // of its list.
    case Set::SelectFirst:
        as<QComboBox>(w)->setCurrentIndex(0);
        break;
    case Set::Flat:
        as<QFrame>(w)->setFrameShape(QFrame::NoFrame);
        break;
    // Already handled before the switch; listed so that every value of Set has a case.
    case Set::ToolCaption:
    case Set::ToolTip:
        break;
    }
}

// Sets the captions in two parts: bars, tabs and the project data page straight away, the other
// pages in the block given to whenPagesBuilt. Each action is its own guarded step, so one failure
// costs that step and not the pass.
void Frm_Principal_NewDesign::cargar_labels()
{
    // A failed step: text 62 as text and title, the information icon; the next step runs.
    const auto report = [](const Failure &) {
        Prompts::instance().message(Cargar_Texto(62), Cargar_Texto(62), Prompts::Icon::Information);
    };
    const auto apply = [this](const Entry &entry, const QString &text) { applyCaptionEntry(entry, text); };
    const auto step = [&report](auto &&action) { runGuarded(action, report); };

    step([this] { whenShown([] { setBusyPointer(); }); });
    // Comes before the tables because their Tip entries add to this tooltip object.
    step([this] {
        m_toolTips->Create(this);
        m_toolTips->setMaxTipWidth(240);
        m_toolTips->setDelayTime(2, 20000);
        m_toolTips->setToolTipHeader(QString());
    });
    step([this] { ActiveBar2->setBandVisible(QStringLiteral("Band2010"), false); });
    applyTable(MainCaptions::menuBar(), apply, report);
    step([this] { ActiveBar2->tool(QStringLiteral("mnuFile"), QStringLiteral("miFExport"))->setVisible(false); });
    step([this] {
        if (Idioma == 5)
            ActiveBar2->tool(QStringLiteral("mnuHelp"), QStringLiteral("menu_catalogo8"))->setVisible(false);
    });
    applyTable(MainCaptions::toolbarTips(), apply, report);
    step([this] { setWindowTitle(programTitle); });
    applyTable(MainCaptions::tabs(), apply, report);
    step([this] { ActiveBar2->setBandVisible(QStringLiteral("shortcuts"), false); });
    applyTable(MainCaptions::projectDataPage(), apply, report);
    // The pages not on show are filled once the window is up, and their captions, lists and
    // tips set then, before its first paint.
    whenPagesBuilt([this, report, apply] {
        // The outer `step` refers to the `report` of this call, which may be gone when the block
        // runs. The block therefore holds copies of `report` and `apply` and makes its own `step`
        // on the copy.
        const auto step = [&report](auto &&action) { runGuarded(action, report); };
        applyTable(MainCaptions::enclosurePage(), apply, report);
        step([this] {
            temperaturePage()->DescriptionBox1->setText(Texts::require(4207) + QStringLiteral("\r\n\r\n")
                                                      + Texts::require(4208));
        });
        step([this] {
            temperaturePage()->DescriptionBox1->hide();
            temperaturePage()->Image_Temperature->hide();
        });
        // The tip is read back from the label, so the label's text must be set first. A failure in
        // one of these lines skips the ones after it.
        step([this] {
            temperaturePage()->Label6[11]->setText(Cargar_Texto(9610));
            m_toolTips->AddTool(temperaturePage()->Fld_Radiacion, temperaturePage()->Label6[11]->text());
            m_toolTips->AddTool(temperaturePage()->Pb_Internet, Cargar_Texto(9616));
        });
        step([this] {
            ColoresArmarioCargar(Cargar_Texto(63).toUpper(), Ruta_Base_Datos(), enclosurePage()->PropertiesListColors[0]);
            ColoresArmarioCargar(Cargar_Texto(65).toUpper(), Ruta_Base_Datos(), enclosurePage()->PropertiesListColors[1]);
        });
        applyTable(MainCaptions::temperaturePage(), apply, report);
        applyTable(MainCaptions::powerPage(), apply, report);
        // Its entries report through that method's own message, so their failures do not reach
        // this step.
        step([this] { cargar_labels_NoUsados(); });
        // One step for each option, with k captured by value. The number is stored as the tag and
        // the caption is built from the tag: k = 9 stores "1000" and gives "1000 l/h".
        for (int k = 0; k < int(waterFlows.size()); ++k) {
            step([this, k] {
                QRadioButton *option = solutionPage()->Chk_Caudal[k];
                option->setProperty("tag", QString::number(waterFlows[k]));
                option->setText(waterFlowCaption(option->property("tag").toInt()));
            });
        }
    });
    step([this] { ActiveBar2->RecalcLayout(); });
}

// Runs eleven further tables with the same apply as cargar_labels but another message. It is
// called from the deferred part of that method, after the enclosure, temperature and power tables,
// so its entries override what those set on the same control.
void Frm_Principal_NewDesign::cargar_labels_NoUsados()
{
    // A failed step: the error's standard text under the program's title, OK only.
    const auto report = [](const Failure &failure) {
        Prompts::instance().message(failure.description(), programTitle);
    };
    const auto apply = [this](const Entry &entry, const QString &text) { applyCaptionEntry(entry, text); };
    for (Table table : {MainCaptions::temperatureScale(), MainCaptions::powerCaptions(), MainCaptions::enclosureCaptions(), MainCaptions::solutionFamilies(),
                        MainCaptions::humidityCaption(), MainCaptions::inputTips(), MainCaptions::coolingOptions(), MainCaptions::heaterOptions(), MainCaptions::fanOptions(),
                        MainCaptions::waterOptions(), MainCaptions::familyTiles()})
        applyTable(table, apply, report);
    // Laid out again here because the call at the end of cargar_labels may already have run before
    // these tables.
    runGuarded([this] { ActiveBar2->RecalcLayout(); }, report);
}
