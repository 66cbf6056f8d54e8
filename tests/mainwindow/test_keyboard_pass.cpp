// A design project from the new project to its report by keys alone, on the real windows:
// every field, tick, tile and page tab reached by Tab and set by typing, Space or the arrows.
#include "../support/main_window_fixture.h"
#include "../support/modal_answers.h"
#include "common/qt_prompts_dialog.h"
#include "enclosure/enclosure_page.h"
#include "inputs/power_page.h"
#include "inputs/project_data_page.h"
#include "inputs/temperature_page.h"
#include "common/page_parts_widget.h"
#include "mainwindow/wizard_tab_widget.h"
#include "report/report_page_list.h"
#include "report/report_state.h"
#include "report/report_viewer_window.h"
#include "results/results_window.h"
#include "thermal/solution_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Fixture that works the windows through the focus alone: keys go to the widget that has it, never
// to one picked by the test, so a control that Tab cannot reach makes the test fail. The message
// boxes are the real ones.
class KeyboardPass : public MainWindowTest
{
protected:
    static QWidget *focus() { return QApplication::focusWidget(); }
    static QString nameOf(const QWidget *w) { return w ? w->objectName() + u'/' + w->metaObject()->className() : QStringLiteral("none"); }

    // One key pressed and released on the widget with the focus, as the keyboard sends it.
    static void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = QString())
    {
        QWidget *target = focus();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, k, modifiers, text);
        QApplication::sendEvent(target, &press);
        // The press may move the focus, as Tab does, so the release goes to the widget that has it
        // afterwards, as with a real keyboard. If the press left no focus, there is no release to
        // send.
        if (QWidget *after = focus()) {
            QKeyEvent release(QEvent::KeyRelease, k, modifiers, text);
            QApplication::sendEvent(after, &release);
        }
        QApplication::processEvents();
    }
    static void type(const QString &text)
    {
        // Digits and letters become the matching key codes: 7 is Key_0 + 7, and both r and R give
        // Key_R. The character itself travels as the text, which is what an edit field inserts, so
        // upper case needs no Shift here.
        for (const QChar c : text)
            key(c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
    // Tab until the widget has the focus; the widgets passed on the way are kept.
    void tabTo(QWidget *target, int limit = 120)
    {
        passed.clear();
        // Sends nothing when the target already has the focus. The limit ends the search when the
        // focus goes round without meeting the target; the failure message then lists the widgets
        // passed.
        for (int i = 0; i < limit && focus() != target; ++i) {
            key(Qt::Key_Tab);
            passed.append(focus());
        }
        QStringList names;
        for (QWidget *w : passed)
            names.append(nameOf(w));
        ASSERT_EQ(focus(), target) << "Tab does not reach " << qPrintable(nameOf(target)) << ": "
                                   << qPrintable(names.join(QStringLiteral(", ")));
    }
    // Leaves the result unchecked; the caller compares the field that the list fills.
    void select(QWidget *box, const QString &text)
    {
        tabTo(box);
        select(text);
    }
    void select(const QString &text)
    {
        for (QChar c : text) // the selection follows the letters typed
            key(c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
    void fill(QLineEdit *box, const QString &text)
    {
        tabTo(box);
        // Selects the old content so that typing replaces it. The comparison afterwards also
        // catches characters that the field refused or changed.
        key(Qt::Key_A, Qt::ControlModifier);
        type(text);
        EXPECT_EQ(box->text(), text) << qPrintable(box->objectName());
    }
    void openPage(int tab)
    {
        tabTo(window->Pb_Tab_Principal[tab]);
        key(Qt::Key_Space);
        // The boxes met so far go into the message, since a page that stays closed may have
        // explained itself in one of them.
        ASSERT_FALSE(window->C1Elastic1_Principal[tab + 1]->isHidden())
            << "page " << tab << " not shown; boxes: " << qPrintable(user.texts.join(u'|'));
    }

    QList<QWidget *> passed;
    // Must be declared before the guard that puts it in use: members are built in this order and
    // destroyed in reverse, so the guard lets go of the prompts while they still exist.
    QtPrompts realBoxes;
    ScopedPrompts real{realBoxes};
    ModalAnswers user;
};

} // namespace

TEST_F(KeyboardPass, fromANewProjectToTheReport)
{
    Frm_Principal_NewDesign &w = start();
    // Qt reports a focus widget only while one of the program's windows is active, and every key
    // here is sent to that widget.
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    // The window starts with the focus in the first field.
    ASSERT_EQ(focus(), w.projectDataPage->fld_cliente);

    // Project data.
    type(QStringLiteral("Talleres Ruiz"));
    EXPECT_EQ(w.projectDataPage->fld_cliente->text(), QStringLiteral("Talleres Ruiz"));
    tabTo(w.projectDataPage->Chk_TipoProyecto[0]);
    key(Qt::Key_Space);
    EXPECT_TRUE(w.projectDataPage->Chk_TipoProyecto[0]->isChecked());
    select(w.projectDataPage->Lst_Tension, QStringLiteral("230"));
    select(w.projectDataPage->Lst_Frecuencia, QStringLiteral("50"));
    fill(w.projectDataPage->fld_intensidad, QStringLiteral("10"));
    // The lists were set by keys, and their choice must have arrived in the fields behind them.
    EXPECT_EQ(w.projectDataPage->fld_tension->text(), QStringLiteral("230"));
    EXPECT_EQ(w.projectDataPage->fld_frecuencia->text(), QStringLiteral("50"));

    // The enclosure: the one proposed goes into the basket; Tab leaves the basket grid.
    openPage(1);
    EnclosurePage *e = w.enclosurePage();
    tabTo(e->Pb_Anadir);
    key(Qt::Key_Space);
    ASSERT_EQ(Numero_Armarios, 1) << qPrintable(user.texts.join(u'|'));
    // A table takes Tab by default to move from cell to cell, which would hold a keyboard user
    // inside the grid.
    tabTo(e->fpSpread_Armarios);
    key(Qt::Key_Tab);
    EXPECT_NE(focus(), e->fpSpread_Armarios);

    // Temperatures, in the order of the fields on screen.
    openPage(2);
    TemperaturePage *t = w.temperaturePage();
    fill(t->fld_te_max, QStringLiteral("30"));
    // Down the two columns of boxes in the order they stand, in °C and in °F.
    const auto boxesDown = [&](QWidget *from) {
        // The starting box is counted without a key, so it must have the focus already. The walk
        // ends at the first widget that is no edit field, lies off this page or was seen before;
        // without that last condition a page of edit fields alone would keep it going for ever.
        QList<QWidget *> seen{from};
        while (true) {
            key(Qt::Key_Tab);
            QWidget *box = focus();
            if (!qobject_cast<QLineEdit *>(box) || !t->isAncestorOf(box) || seen.contains(box))
                break;
            seen.append(box);
        }
        return seen;
    };
    // Screen coordinates, because boxes with different parents cannot be compared by their own
    // positions.
    const auto top = [](QWidget *box) { return box->mapToGlobal(QPoint(0, 0)).y(); };
    // The fill above left the focus in this box, so the walk can start from it.
    const QList<QWidget *> celsius = boxesDown(t->fld_te_max);
    EXPECT_EQ(celsius, (QList<QWidget *>{t->fld_te_max, t->fld_te_min, t->fld_Humedad, t->fld_h, t->fld_td_max,
                                          t->fld_td_min}));
    tabTo(t->Lst_Tipo_Temperatura);
    // One step down the list changes the unit, which hides the Celsius boxes and shows others in
    // their place.
    key(Qt::Key_Down); // °F
    ASSERT_FALSE(t->fld_te_max_Fahrenheit->isHidden());
    tabTo(t->fld_te_max_Fahrenheit);
    const QList<QWidget *> fahrenheit = boxesDown(t->fld_te_max_Fahrenheit);
    EXPECT_GE(fahrenheit.size(), 6);
    // The order is checked by position here: each box must stand strictly lower than the one
    // before it, so Tab never jumps back up.
    for (qsizetype i = 1; i < fahrenheit.size(); ++i)
        EXPECT_GT(top(fahrenheit[i]), top(fahrenheit[i - 1])) << qPrintable(nameOf(fahrenheit[i]));
    EXPECT_TRUE(fahrenheit.contains(t->fld_td_min_Fahrenheit));
    // The unit has to be changed back before the filling, as Tab passes over hidden fields and the
    // Celsius boxes could not be reached.
    tabTo(t->Lst_Tipo_Temperatura);
    key(Qt::Key_Up); // back to °C
    ASSERT_FALSE(t->fld_te_max->isHidden());
    fill(t->fld_te_min, QStringLiteral("10"));
    fill(t->fld_Humedad, QStringLiteral("50"));
    fill(t->fld_h, QStringLiteral("0"));
    fill(t->fld_td_max, QStringLiteral("35"));
    fill(t->fld_td_min, QStringLiteral("5"));

    // Known dissipated power.
    openPage(3);
    tabTo(w.powerPage()->chk_conocida);
    key(Qt::Key_Space);
    EXPECT_TRUE(w.powerPage()->chk_conocida->isChecked());
    fill(w.powerPage()->fld_pd_conocida, QStringLiteral("800"));

    // The air conditioners by their tile.
    openPage(4);
    SolutionPage *s = w.solutionPage();
    // The tile takes the focus and the Space key itself; the tick belonging to it and its colour,
    // compared with the tile beside it, must both follow.
    tabTo(s->C1Elastic_5_2_2);
    key(Qt::Key_Space);
    EXPECT_TRUE(s->chk_climatizacion->isChecked());
    EXPECT_NE(s->C1Elastic_5_2_2->backgroundColor(), s->C1Elastic_5_2_1->backgroundColor()) << "the chosen tile is coloured";
    if (!qEnvironmentVariableIsEmpty("VETRISOL_SCREENSHOTS"))
        w.grab().save(qEnvironmentVariable("VETRISOL_SCREENSHOTS") + QStringLiteral("/keyboard_tile.png"));

    // The results, then the report, whose page tabs the keys turn.
    openPage(5);
    EXPECT_EQ(Informe_Climatizadores, 1) << qPrintable(user.texts.join(u'|'));
    openPage(6);
    frm_ver *viewer = frm_ver::instance();
    ASSERT_TRUE(viewer->isVisible());
    const ReportPageList &list = viewer->pageList();
    EXPECT_TRUE(std::find(list.pagina.begin(), list.pagina.end(), QStringLiteral("4")) != list.pagina.end());
    // The button of the page on show carries the property current. Its index is noted before and
    // after the key.
    int first = -1;
    for (int i = 0; i < 8; ++i)
        if (viewer->Pb_Boton2[i]->property("current").toBool())
            first = i;
    tabTo(viewer->Pb_Boton2[first]);
    key(Qt::Key_PageDown, Qt::ControlModifier);
    if (!qEnvironmentVariableIsEmpty("VETRISOL_SCREENSHOTS"))
        w.grab().save(qEnvironmentVariable("VETRISOL_SCREENSHOTS") + QStringLiteral("/keyboard_report.png"));
    int next = -1;
    for (int i = 0; i < 8; ++i)
        if (viewer->Pb_Boton2[i]->property("current").toBool())
            next = i;
    // Any later button will do, as not every one of the eight needs to have a page in this report.
    EXPECT_GT(next, first);
    EXPECT_EQ(focus(), viewer->Pb_Boton2[next]) << "the focus goes with the page";
    // Sent to the button that now has the focus; one step back must end on the page the walk began
    // with.
    key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_TRUE(viewer->Pb_Boton2[first]->property("current").toBool());
    EXPECT_TRUE(user.done());
    // Adding the enclosure raised this global to 1, and later tests in the same process expect an
    // empty basket.
    Numero_Armarios = 0;
}
