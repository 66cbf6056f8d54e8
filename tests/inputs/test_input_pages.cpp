// The input pages on the main window, offscreen: typing and leaving fields, the twins, the
// temperature scale, the installation type, the units, the supply and the power methods.
#include "../support/print_qt.h"
#include "../support/edition_texts.h"
#include "../support/main_window_fixture.h"
#include "../support/message_box_closer.h"
#include "common/catalogue_tree_widget.h"
#include "common/tree_list_widget.h"
#include "common/tool_tip_widget.h"
#include "common/catalogue.h"
#include "common/ini_file.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "common/texts.h"
#include "datalogger/workspace/frm_usb_window.h"
#include "inputs/input_field_host.h"
#include "inputs/input_field_widget.h"
#include "inputs/power_page.h"
#include "inputs/power_page_host.h"
#include "inputs/project_data_page.h"
#include "inputs/project_data_page_host.h"
#include "inputs/temperature_checks.h"
#include "inputs/temperature_page.h"
#include "inputs/temperature_page_host.h"
#include "enclosure/enclosure_page.h"
#include "mainwindow/command_bar_widget.h"
#include "mainwindow/main_window.h"
#include "common/page_parts_widget.h"
#include "thermal/solution_page.h"
#include "project/armario.h"
#include "project/company_logo.h"
#include "project/project_file_window.h"
#include "project/project_reset_window.h"
#include "project/new_project_defaults.h"
#include "project/project_state.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QTest>

using Kind = ScriptedPrompts::Kind;

namespace {

// Numero_Armarios is zeroed on both sides of a test, so a test that raises it, as the data-logger
// one does with 1, leaves nothing behind for the next. The three static helpers send their events
// straight to the field, so it needs neither the focus nor a visible page to take them.
class InputPages : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, so the zero written after it is what the test body begins
        // with.
        MainWindowTest::SetUp();
        Numero_Armarios = 0;
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        Numero_Armarios = 0;
    }
    // Types a text key by key, as the keyboard would.
    static void type(QLineEdit *field, const QString &keys)
    {
        // Each character travels as the text of a press and a release with key code 0, so only
        // code that reads the event's text sees it. sendEvent returns once the event is handled,
        // so the field's text can be read straight after the call.
        for (QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &release);
        }
    }
    // Empties a field as a user would (select all, Backspace) and types the text.
    static void retype(QLineEdit *field, const QString &keys)
    {
        field->selectAll();
        // The key code matters here, unlike in type(): QLineEdit deletes a selection on
        // Qt::Key_Backspace. On an empty field there is nothing to select and nothing to delete,
        // so the call is harmless.
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        QApplication::sendEvent(field, &backspace);
        type(field, keys);
    }
    // The focus leaves the field by Tab.
    static void leave(QLineEdit *field)
    {
        // Only the event is sent and the real focus stays where it was, which lets a test "leave"
        // a field that never had the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
        // Runs whatever the leaving put in the event queue before the caller looks at the fields.
        QApplication::processEvents();
    }

};

} // namespace

TEST_F(InputPages, typingAndLeavingShowsTheMessageAndFillsTheTwin)
{
    Frm_Principal_NewDesign &w = start();
    w.fld_estat->clear();  // the page checks off: the pages of an empty project
    TemperaturePage *t = w.temperaturePage();
    // The filter works key by key: "a" and "." are dropped and "8" and "1" stay, so the field
    // holds 81 and is not emptied or refused while typing.
    retype(t->fld_te_max, QStringLiteral("8a.1"));   // the filter lets the digits through
    EXPECT_EQ(t->fld_te_max->text(), QStringLiteral("81"));
    EXPECT_EQ(t->fld_te_max_Fahrenheit->text(), QString()); // typing alone writes no twin
    leave(t->fld_te_max);
    // 81 is refused only on leaving. The whole list is compared, so a second message would fail
    // the check as well as a missing one.
    EXPECT_EQ(prompts.texts(), QStringList{Texts::require(1066)});
    EXPECT_EQ(t->fld_te_max->text(), QString());

    // Forgets the messages so far, so the checks below see only what comes after this point.
    prompts.clear();
    retype(t->fld_te_max, QStringLiteral("30"));
    leave(t->fld_te_max);
    EXPECT_TRUE(prompts.texts().isEmpty());
    // 30 °C x 9 / 5 + 32 = 86 °F.
    EXPECT_EQ(t->fld_te_max_Fahrenheit->text(), QStringLiteral("86"));

    // A No to the question puts the fallback in, and its twin follows at once.
    w.projectDataPage->Chk_TipoProyecto[0]->setChecked(true);
    // The answer has to be ready before leave(), because the question is put while the field is
    // being left.
    prompts.answer(Prompts::Answer::No);
    retype(t->fld_td_max, QStringLiteral("60"));
    leave(t->fld_td_max);
    EXPECT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_EQ(prompts.last().title, Texts::require(1061));
    EXPECT_EQ(prompts.last().defaultButton, Prompts::DefaultButton::Second);
    // 60 is questioned, not refused outright. After the No an indoor installation falls back to 35
    // °C, and 35 x 9 / 5 + 32 gives the twin's 95.
    EXPECT_EQ(t->fld_td_max->text(), QStringLiteral("35"));
    EXPECT_EQ(t->fld_td_max_Fahrenheit->text(), QStringLiteral("95"));

    // Pasted text passes the same check: "12.7" becomes 12 and its twin 54.
    t->fld_te_min->selectAll();
    // insert() sends no key events, so the point gets past the key filter and only the check on
    // leaving can deal with it. The twin is worked out from the 12 left in the field: 53.6 rounds
    // to 54, whereas 12.7 would have given 55.
    t->fld_te_min->insert(QStringLiteral("12.7"));
    leave(t->fld_te_min);
    EXPECT_EQ(t->fld_te_min->text(), QStringLiteral("12"));
    EXPECT_EQ(t->fld_te_min_Fahrenheit->text(), QStringLiteral("54"));

    // Enter is discarded; the feet field takes digits and one point only.
    type(t->fld_h, QStringLiteral("\r"));
    // The field still shows the 1 it started with, so Enter neither adds a character nor clears
    // the value.
    EXPECT_EQ(t->fld_h->text(), QStringLiteral("1"));
    // A third decimal and the minus sign are dropped as they are typed, which leaves 12.34.
    retype(t->Fld_h_Pies, QStringLiteral("12.345-"));
    EXPECT_EQ(t->Fld_h_Pies->text(), QStringLiteral("12.34"));
    leave(t->Fld_h_Pies);
    // 12.34 ft x 0.3048 is about 3.76 m, and the metres field holds the whole number 4.
    EXPECT_EQ(t->fld_h->text(), QStringLiteral("4"));
}

TEST_F(InputPages, switchingToFahrenheitShowsEveryTwinWithItsValue)
{
    Frm_Principal_NewDesign &w = start();
    TemperaturePage *t = w.temperaturePage();
    // setText() goes round both the key filter and the check on leaving, so the change of scale
    // itself has to bring the twins up to date.
    t->fld_te_max->setText(QStringLiteral("40"));   // as the weather window or the reader write it
    t->fld_te_min->setText(QStringLiteral("-10"));
    t->Chk_Temperatura[1]->setChecked(true);
    // The scale has two controls, the option buttons and the list. Here the button is clicked and
    // the list must follow; further down the list is changed and the button must follow.
    EXPECT_EQ(t->Lst_Tipo_Temperatura->currentIndex(), 1);
    // The expected twins follow from C x 9 / 5 + 32: 40 gives 104 and -10 gives 14. The last two
    // fields are not written by this test; their 95 and 50 stand for 35 and 10 °C.
    const struct { QLineEdit *celsius, *twin; const char *value; } pairs[] = {
        {t->fld_te_max, t->fld_te_max_Fahrenheit, "104"}, {t->fld_te_min, t->fld_te_min_Fahrenheit, "14"},
        {t->fld_td_max, t->fld_td_max_Fahrenheit, "95"}, {t->fld_td_min, t->fld_td_min_Fahrenheit, "50"}};
    for (const auto &pair : pairs) {
        EXPECT_TRUE(pair.celsius->isHidden());
        EXPECT_FALSE(pair.twin->isHidden());
        // Both fields of a pair share one place on the page, so exactly one of them may be visible
        // at a time.
        EXPECT_EQ(pair.twin->pos(), pair.celsius->pos());
        EXPECT_EQ(pair.twin->text(), QLatin1String(pair.value));
    }
    // The solution page follows the scale too: the water temperature reads 68 °F here and 20 °C
    // once the scale is switched back.
    EXPECT_EQ(w.solutionPage()->Fld_Temperatura_Agua->text(), QStringLiteral("68"));
    EXPECT_TRUE(w.solutionPage()->SSFrame_Intercambiadores_Aire_Agua03->caption().endsWith(QStringLiteral("°F ?")));

    t->Lst_Tipo_Temperatura->setCurrentIndex(0);
    EXPECT_TRUE(t->Chk_Temperatura[0]->isChecked());
    EXPECT_FALSE(t->fld_te_max->isHidden());
    EXPECT_TRUE(t->fld_te_max_Fahrenheit->isHidden());
    EXPECT_EQ(w.solutionPage()->Fld_Temperatura_Agua->text(), QStringLiteral("20"));
}

TEST_F(InputPages, installationTypeChangesThePages)
{
    Frm_Principal_NewDesign &w = start();
    ProjectDataPage *d = w.projectDataPage;
    TemperaturePage *t = w.temperaturePage();
    d->Chk_TipoProyecto[1]->setChecked(true);
    EXPECT_FALSE(d->MyFrame_1_1_2->isHidden());
    EXPECT_FALSE(t->Fld_Radiacion->isHidden());
    EXPECT_FALSE(t->Pb_Internet->isHidden());
    EXPECT_TRUE(t->DescriptionBox1->isHidden());
    // Choosing outdoors also rewrites the inside maximum to 45 °C, and its twin to 45 x 9 / 5 + 32
    // = 113, without the field being left.
    EXPECT_EQ(t->fld_td_max->text(), QStringLiteral("45"));
    EXPECT_EQ(t->fld_td_max_Fahrenheit->text(), QStringLiteral("113"));

    // Back indoors every change above has to be undone: the outdoor controls go, the description
    // box returns and the inside maximum drops to 35 °C, or 95 °F.
    d->Chk_TipoProyecto[0]->setChecked(true);
    EXPECT_FALSE(d->Chk_TipoProyecto[1]->isChecked());
    EXPECT_TRUE(d->MyFrame_1_1_2->isHidden());
    EXPECT_TRUE(t->Fld_Radiacion->isHidden());
    EXPECT_TRUE(t->Pb_Internet->isHidden());
    EXPECT_TRUE(t->MyFrame3_3->isHidden());
    EXPECT_FALSE(t->DescriptionBox1->isHidden());
    EXPECT_TRUE(w.enclosurePage()->MyFrame1_b->isHidden());
    EXPECT_EQ(t->fld_td_max->text(), QStringLiteral("35"));
    EXPECT_EQ(t->fld_td_max_Fahrenheit->text(), QStringLiteral("95"));

    // The area options exclude each other, like the two installation types.
    d->Chk_AreaInstalacion[1]->setChecked(true);
    EXPECT_FALSE(d->Chk_AreaInstalacion[0]->isChecked());
}

TEST_F(InputPages, supplyListsFillTheirFields)
{
    Frm_Principal_NewDesign &w = start();
    ProjectDataPage *d = w.projectDataPage;
    // The frequency is chosen first, so that the next step can show what becomes of it when its
    // list disappears.
    d->Lst_Frecuencia->setCurrentIndex(1);
    d->Lst_Tension->setCurrentIndex(1);
    // The 48 entry hides the frequency list and its label, yet the frequency field keeps the 60
    // chosen before. Hiding does not clear it.
    EXPECT_EQ(d->fld_tension->text(), QStringLiteral("48"));
    EXPECT_TRUE(d->Lst_Frecuencia->isHidden());
    EXPECT_TRUE(d->Label6[6]->isHidden());
    EXPECT_EQ(d->fld_frecuencia->text(), QStringLiteral("60"));
    // Going back to 400 brings the frequency list into view again.
    d->Lst_Tension->setCurrentIndex(4);
    EXPECT_EQ(d->fld_tension->text(), QStringLiteral("400"));
    EXPECT_FALSE(d->Lst_Frecuencia->isHidden());

    retype(d->fld_intensidad, QStringLiteral("-5"));
    EXPECT_EQ(d->fld_intensidad->text(), QStringLiteral("5")); // "-" cannot be typed
    // setText() puts in letters that could not be typed, so the check on leaving meets a text that
    // is no number: one message, then the fallback of 200.
    d->fld_intensidad->setText(QStringLiteral("12abc"));
    leave(d->fld_intensidad);
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(69)});
    EXPECT_EQ(d->fld_intensidad->text(), QStringLiteral("200"));

    prompts.clear();
    // The date has the right form but February has no 31st day, so it must be checked against the
    // calendar. A refused date leaves the field empty, where a refused current gets a value.
    d->fld_fecha->setText(QStringLiteral("31/02/2020"));
    leave(d->fld_fecha);
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(69)});
    EXPECT_TRUE(d->fld_fecha->text().isEmpty());
}

TEST_F(InputPages, inchesAndFeetInTheUnitedStatesEdition)
{
    Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
    Frm_Principal_NewDesign &w = start(6);
    ProjectDataPage *d = w.projectDataPage;
    TemperaturePage *t = w.temperaturePage();
    EnclosurePage *e = w.enclosurePage();
    // Edition 6 starts with inches already chosen, so the checks that follow need no click first.
    EXPECT_EQ(d->Lst_metros_pulgadas->currentIndex(), 1);
    EXPECT_TRUE(t->fld_h->isHidden());
    EXPECT_FALSE(t->Fld_h_Pies->isHidden());
    EXPECT_EQ(t->Fld_h_Pies->pos(), t->fld_h->pos());
    EXPECT_TRUE(e->Label11[7]->text().endsWith(QStringLiteral("(in)"))) << e->Label11[7]->text().toStdString();
    EXPECT_TRUE(t->Label6[2]->text().contains(QStringLiteral("(ft"))) << t->Label6[2]->text().toStdString();
    EXPECT_FALSE(e->Lst_Alto1_Pulgadas->isHidden());

    // In inches the captions are checked only for their unit. Back in the metric units they must
    // equal the table's texts exactly, with no trace of the inch or foot wording.
    d->Lst_metros_pulgadas->setCurrentIndex(0);
    EXPECT_EQ(e->Label11[7]->text(), Cargar_Texto(46));
    EXPECT_EQ(t->Label6[2]->text(), Cargar_Texto(30));
    EXPECT_FALSE(t->fld_h->isHidden());
    EXPECT_TRUE(e->Lst_Alto1_Pulgadas->isHidden());
    // The fields on show are those of the Fahrenheit scale, with that scale's values.
    EXPECT_FALSE(t->fld_td_min_Fahrenheit->isHidden());
    // The unit of length and the temperature scale are separate choices: going metric leaves the
    // Fahrenheit fields on show, with 50 for 10 °C.
    EXPECT_EQ(t->fld_td_min_Fahrenheit->text(), QStringLiteral("50"));
}

TEST_F(InputPages, powerMethodSwitchesThePanels)
{
    Frm_Principal_NewDesign &w = start();
    PowerPage *p = w.powerPage();
    EXPECT_FALSE(p->MyFrame4_3->isHidden());
    // Puts the panel into its reduced state first, so the checks on Fld_ti and its label show that
    // choosing the method brings them back.
    p->showStabilisedTemperatures(false); // as after a data-logger hand-over
    p->chk_desconocida2->setChecked(true);
    EXPECT_FALSE(p->MyFrame4_4->isHidden());
    EXPECT_FALSE(p->MyFrame4_4_1->isHidden());
    EXPECT_FALSE(p->Fld_ti->isHidden());
    EXPECT_FALSE(p->Lbl_Pot_Temp[1]->isHidden());
    EXPECT_TRUE(p->pb_desconocida2->isEnabled());
    p->chk_conocida->setChecked(true);
    // Each method shows its own panel and hides the other two, and the button of the measured
    // method is enabled only while that method is chosen.
    EXPECT_FALSE(p->MyFrame4_2->isHidden());
    EXPECT_TRUE(p->MyFrame4_3->isHidden());
    EXPECT_TRUE(p->MyFrame4_4->isHidden());
    EXPECT_FALSE(p->pb_desconocida2->isEnabled());

    // 20001 is one above the limit. The field is cut back to the limit of 20000, neither emptied
    // nor given some other default.
    retype(p->fld_pd_conocida, QStringLiteral("20001"));
    leave(p->fld_pd_conocida);
    EXPECT_EQ(prompts.texts(), QStringList{Texts::require(1058)});
    EXPECT_EQ(p->fld_pd_conocida->text(), QStringLiteral("20000"));

    prompts.clear();
    // Too high a percentage is treated differently from too high a power: 101 falls back to 80,
    // not to the nearest allowed value.
    p->Fld_simultaneidad->setText(QStringLiteral("101"));
    leave(p->Fld_simultaneidad);
    EXPECT_EQ(prompts.texts(), QStringList{Texts::require(16001)});
    EXPECT_EQ(p->Fld_simultaneidad->text(), QStringLiteral("80"));
}

TEST_F(InputPages, aProjectReadWithTheKnownPowerShowsItsPanel)
{
    Frm_Principal_NewDesign &w = start();
    const QString path = work.filePath(QStringLiteral("conocida.CLI"));
    // The project is read from a copy in the test's own folder, so the shared fixture stays as it
    // is.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VETRISOL_FIXTURES_DIR "/project/layout1_catalogue_reference.cli"), path));
    // A leftover from an earlier project: reading the new one must clear it, which is checked
    // below.
    w.powerPage()->Fld_ti->setText(QStringLiteral("40"));
    // Proyecto_Abrir() takes no argument and finds the project through Fichero_Proyecto, so the
    // path has to be set first.
    Fichero_Proyecto = path;
    Proyecto_Abrir();
    EXPECT_TRUE(w.powerPage()->chk_conocida->isChecked());
    EXPECT_FALSE(w.powerPage()->MyFrame4_2->isHidden());
    EXPECT_TRUE(w.powerPage()->MyFrame4_3->isHidden());
    EXPECT_TRUE(w.powerPage()->Fld_ti->text().isEmpty());
    // Indoor in that file: the indoor pages.
    EXPECT_TRUE(w.projectDataPage->Chk_TipoProyecto[0]->isChecked());
    EXPECT_TRUE(w.temperaturePage()->Fld_Radiacion->isHidden());
    // 35 °C is 95 °F: reading a project fills the hidden twin too, though no field was left.
    EXPECT_EQ(w.temperaturePage()->fld_te_max_Fahrenheit->text(), QStringLiteral("95"));
}

TEST_F(InputPages, measuredTemperaturesAndTheDataloggerButton)
{
    Frm_Principal_NewDesign &w = start();
    PowerPage *p = w.powerPage();
    p->chk_desconocida2->setChecked(true);
    p->Fld_ti->setText(QStringLiteral("45"));
    p->Fld_te->setText(QStringLiteral("30"));
    // Only the second field is left, yet both measured values must reach their variables.
    leave(p->Fld_te);
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(Ti_Medida, 45);
    EXPECT_EQ(Te_Medida, 30);

    // With no enclosure in the project the button gives a message and opens nothing, and the
    // project kind stays 1.
    p->Pb_USB[1]->click();
    EXPECT_EQ(prompts.texts(), QStringList{Texts::require(9631)});
    EXPECT_EQ(Tipo_Proyecto, 1);
    prompts.clear();
    Numero_Armarios = 1;
    // The workspace opens as a dialog of kind 2; closing it restores kind 1.
    int kindShown = 0;
    QString caption;
    // The click below does not return until the dialog is closed, so the closing has to be queued
    // beforehand. The timer fires inside the dialog's own event loop, notes the kind and the
    // title, and rejects the dialog. Should no dialog be there, kindShown stays 0 and the check
    // after the click fails.
    QTimer::singleShot(0, [&] {
        if (Frm_USB *usb = Frm_USB::instance()) {
            kindShown = Tipo_Proyecto;
            caption = usb->windowTitle();
            usb->reject();
        }
    });
    p->Pb_USB[1]->click();
    EXPECT_EQ(kindShown, 2);
    EXPECT_EQ(caption, Texts::require(10070));
    EXPECT_EQ(Tipo_Proyecto, 1);
    // Closing must also give up the instance, not merely hide it.
    EXPECT_EQ(Frm_USB::instance(), nullptr);
}

TEST_F(InputPages, pagesAsTheUserSeesThem)
{
    // The pictures are for a person to look at and nothing is compared, so the test skips itself
    // before building a window unless a folder is given.
    const QByteArray folderForShots = qgetenv("VETRISOL_SCREENSHOTS");
    if (folderForShots.isEmpty())
        GTEST_SKIP() << "set VETRISOL_SCREENSHOTS to a folder to keep pictures of the pages";
    Frm_Principal_NewDesign &w = start();
    w.resize(1280, 900);
    // These choices bring up controls that depend on a setting: the outdoor fields, the Fahrenheit
    // twins and the panel for measured temperatures.
    w.projectDataPage->Chk_TipoProyecto[1]->setChecked(true);
    w.temperaturePage()->Chk_Temperatura[1]->setChecked(true);
    w.powerPage()->chk_desconocida2->setChecked(true);
    for (int tab : {0, 1, 2, 3}) {
        w.Pb_Tab_Principal_Click(tab);
        // Lets the page just chosen be laid out and painted before it is grabbed. The files are
        // named page0.png to page3.png after the tab numbers.
        QApplication::processEvents();
        w.grab().save(QString::fromLocal8Bit(folderForShots) + QStringLiteral("/page%1.png").arg(tab));
    }
}

TEST_F(InputPages, enterInAMeasuredTemperatureMovesToTheNextFieldOnce)
{
    Frm_Principal_NewDesign &w = start();
    w.fld_estat->clear();  // the page checks off: the pages of an empty project
    PowerPage *p = w.powerPage();
    p->chk_desconocida2->setChecked(true);
    // A widget on a hidden page cannot hold the keyboard focus, so the power page has to be in
    // front first.
    w.Pb_Tab_Principal_Click(3);
    w.activateWindow();
    // hasFocus() is true only in the active window, so the window is made active explicitly.
    QApplication::setActiveWindow(&w);
    p->Fld_ti->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(p->Fld_ti->hasFocus());
    // Press and release are both sent, as one real keystroke would be. If each of them moved the
    // focus, it would end up beyond Fld_te.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(p->Fld_ti, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(p->Fld_ti, &release);
    QApplication::processEvents();
    EXPECT_TRUE(p->Fld_te->hasFocus());
    // Elsewhere Enter only is discarded.
    w.Pb_Tab_Principal_Click(2);
    w.temperaturePage()->fld_Humedad->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    // The same two events can be sent again, since sendEvent() does not take ownership of them.
    QApplication::sendEvent(w.temperaturePage()->fld_Humedad, &press);
    QApplication::sendEvent(w.temperaturePage()->fld_Humedad, &release);
    QApplication::processEvents();
    EXPECT_TRUE(w.temperaturePage()->fld_Humedad->hasFocus());
}

TEST_F(InputPages, logoImportThroughTheButton)
{
    Frm_Principal_NewDesign &w = start();
    ProjectDataPage *d = w.projectDataPage;
    // Cancelled: nothing changes.
    prompts.reply(QString());
    d->MyButton_Importar_Logo_Click();
    ASSERT_EQ(prompts.count(Kind::OpenFile), 1);
    EXPECT_EQ(prompts.last().file.title, Cargar_Texto(9302));
    EXPECT_FALSE(QFileInfo::exists(logoFileToRead()));

    QImage picture(284, 52, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString good = work.filePath(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(picture.save(good, "BMP"));
    // The reply is prepared before the click because the file dialog is answered from inside it.
    prompts.reply(good);
    d->MyButton_Importar_Logo_Click();
    ASSERT_TRUE(QFileInfo::exists(logoFileToRead()));
    EXPECT_FALSE(d->picResized->isHidden());

    // A picture that cannot be read leaves the logo file as it was.
    QFile logo(logoFileToRead());
    ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
    // The bytes are kept to compare with later, and the file is closed so that it can be opened
    // again and read from its start.
    const QByteArray before = logo.readAll();
    logo.close();
    const QString bad = work.filePath(QStringLiteral("roto.jpg"));
    QFile broken(bad);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Plain text under a picture's name: the extension looks right, but decoding fails. Closing
    // the file writes the bytes out before the import reads them.
    broken.write("not a picture");
    broken.close();
    prompts.clear();
    prompts.reply(bad);
    d->MyButton_Importar_Logo_Click();
    // A failed import must say so exactly once and leave the stored logo identical byte for byte.
    EXPECT_EQ(prompts.count(Kind::Message), 1);
    ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
    EXPECT_EQ(logo.readAll(), before);
}

TEST_F(InputPages, installationTypeWithACatalogueRange)
{
    Frm_Principal_NewDesign &w = start();
    ProjectDataPage *d = w.projectDataPage;
    EnclosurePage *e = w.enclosurePage();
    QAction *indoorTool = w.ActiveBar2->tool(QStringLiteral("tbStandard"), QStringLiteral("tVista1"));
    QAction *outdoorTool = w.ActiveBar2->tool(QStringLiteral("tbStandard"), QStringLiteral("tVista2"));
    // A range has to be selected in the tree, as the heavy-duty question below is asked about the
    // selected one.
    ASSERT_NE(e->Nodo_Armario_Seleccionado, nullptr);

    // The command bar has a view tool for each installation type, and only the one that matches
    // may be visible.
    d->Chk_TipoProyecto[1]->setChecked(true);
    EXPECT_TRUE(outdoorTool->isVisible());
    EXPECT_FALSE(indoorTool->isVisible());
    EXPECT_FALSE(w.temperaturePage()->MyFrame3_3->isHidden());
    EXPECT_FALSE(e->MyFrame1_b->isHidden());
    // The material controls follow whether the range is a heavy-duty one.
    EXPECT_EQ(e->Fld_Material_Outdoor->isHidden(), !EsArmarioHeavyDutySeleccionado());
    EXPECT_EQ(e->fld_material->isHidden(), EsArmarioHeavyDutySeleccionado());

    d->Chk_TipoProyecto[0]->setChecked(true);
    EXPECT_TRUE(indoorTool->isVisible());
    EXPECT_FALSE(outdoorTool->isVisible());
    // Indoors the ordinary material field shows whatever the range is, so nothing is asked about
    // heavy duty here.
    EXPECT_FALSE(e->fld_material->isHidden());
    EXPECT_TRUE(e->Fld_Material_Outdoor->isHidden());
    EXPECT_TRUE(w.temperaturePage()->MyFrame3_3->isHidden());
}

namespace {
// The parameter is the edition number, which goes both to the loading of the texts and to start().
class InputPagesEdition : public InputPages, public ::testing::WithParamInterface<int>
{
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Editions, InputPagesEdition, ::testing::ValuesIn(kWalkedEditions));

// On the power page the arrow keys choose among the three methods, round the group, each
// choice showing its panel.
TEST_P(InputPagesEdition, arrowKeysChooseThePowerMethod)
{
    ASSERT_TRUE(loadEditionTexts(GetParam()));
    Frm_Principal_NewDesign &w = start(GetParam());
    w.fld_estat->clear();  // the page checks off: the pages of an empty project
    PowerPage *p = w.powerPage();
    w.Pb_Tab_Principal_Click(3);
    w.activateWindow();
    // Key presses go to the widget that has the focus, which needs an active window, so the test
    // stops here if the window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The two arrays run in parallel: the panel at an index belongs to the option at the same
    // index.
    QRadioButton *const options[3] = {p->chk_conocida, p->chk_desconocida, p->chk_desconocida2};
    QWidget *const panels[3] = {p->MyFrame4_2, p->MyFrame4_3, p->MyFrame4_4};
    const auto chosen = [&] {
        int k = -1, count = 0;
        for (int i = 0; i < 3; ++i)
            if (options[i]->isChecked()) {
                k = i;
                ++count;
            }
        // Every call also checks the panels against the options, so each arrow press below tests
        // both together.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(panels[i]->isHidden(), i != k) << i;
        return count == 1 ? k : -count;
    };
    p->chk_conocida->click();
    p->chk_conocida->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(p->chk_conocida->hasFocus());
    ASSERT_EQ(chosen(), 0);
    // The expected walk from option 0: Down to 1, Down to 2, Down round the end to 0, Up round the
    // start to 2, Left to 1, Right to 2. Left thus counts as Up and Right as Down.
    struct Press { Qt::Key key; int chosen; };
    for (const Press press : {Press{Qt::Key_Down, 1}, Press{Qt::Key_Down, 2}, Press{Qt::Key_Down, 0}, Press{Qt::Key_Up, 2},
                              Press{Qt::Key_Left, 1}, Press{Qt::Key_Right, 2}}) {
        // The key goes to whichever widget has the focus now, so each press carries on from where
        // the one before left it.
        QTest::keyClick(QApplication::focusWidget(), press.key);
        EXPECT_EQ(chosen(), press.chosen) << press.key;
        EXPECT_TRUE(options[press.chosen]->hasFocus()) << press.key;
    }
    // On a new project's page none is chosen yet: the first arrow chooses too.
    for (QRadioButton *option : options) {
        // Qt does not let the checked button of an exclusive group be unchecked directly, so the
        // exclusion is lifted for a moment to reach the state with none chosen.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    p->chk_desconocida->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p->chk_desconocida, Qt::Key_Down);
    // The focus was on the middle option, so Down chooses the last one: with nothing checked, the
    // step is counted from the focus.
    EXPECT_EQ(chosen(), 2);
}

// Photo names of the catalogue with folder parts: one box names those of each tree when the
// program starts, and a click on an equipment whose photo leaves bmp/ shows no picture.
TEST_F(InputPages, photoNamesOfTheCatalogueStayInThePictureFolder)
{
    const QString catalogue = folder.file(QStringLiteral("BDD/VETRISOL6.sqlite"));
    // QFile::copy() does not overwrite an existing file, so the old catalogue is removed first.
    // The copy also takes over the permissions of its source, hence the explicit write permission
    // before the updates.
    QFile::remove(catalogue);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VETRISOL_PROGRAM_DIR "/BDD/VETRISOL6.sqlite"), catalogue));
    QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);
    // A picture that really exists and can be read, one folder above bmp/. If it is not shown, the
    // reason is its name and not a missing file.
    QImage outside(8, 8, QImage::Format_RGB32);
    outside.fill(Qt::red);
    ASSERT_TRUE(outside.save(folder.file(QStringLiteral("outside.png"))));
    {
        // The connection and the query live in a block of their own, because removeDatabase() must
        // be called only when no object uses the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("photos"));
        db.setDatabaseName(catalogue);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Each name that is not empty gets the folder part in front, so armario_sf.jpg becomes
        // ../armario_sf.jpg. Rows without a photo stay without one.
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE TREEVIEW_ARMARIOS SET FOTO = '../' || FOTO WHERE FOTO <> ''")));
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE TREEVIEW_DISSIPATED_POWER SET Foto = '../outside.png' WHERE ID = 1001")));
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE TREEVIEW_DISSIPATED_POWER SET Foto = '../../../../etc/passwd' WHERE ID = 1002")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("photos"));
    // Connections kept open from earlier are let go, so that the window starts from the replaced
    // catalogue.
    Catalogue::releaseConnections();

    // Has to exist before start(), since the boxes come up while the window is being built and
    // would otherwise wait for a click.
    MessageBoxCloser boxes;
    Frm_Principal_NewDesign &w = start();
    // One box per tree, each naming all its refused photos once, though the trees load twice.
    EXPECT_EQ(boxes.texts().size(), 2) << qPrintable(boxes.texts().join(u'|'));
    const QStringList enclosures = boxes.texts().value(0).split(u'\n');
    // Splitting at the line ends took the break off the heading, so it is put back before
    // comparing with the text filled with an empty name.
    EXPECT_EQ(enclosures.first() + u'\n', Cargar_Texto(31475).arg(QString()));
    // The heading and ten different photo names.
    EXPECT_EQ(enclosures.size(), 11);
    EXPECT_TRUE(enclosures.contains(QStringLiteral("../armario_sf.jpg")));
    EXPECT_EQ(boxes.texts().value(1), Cargar_Texto(31475).arg(QStringLiteral("../outside.png\n../../../../etc/passwd")));
    PowerPage *p = w.powerPage();
    // The search hands its result over in Nodo_Encontrado, which the next line selects, so the two
    // belong together.
    ASSERT_TRUE(Buscar_Nodo_ID(p->dxTreeList4_1, nullptr, 1001));
    p->dxTreeList4_1->setCurrentItem(Nodo_Encontrado);
    QApplication::processEvents();
    EXPECT_TRUE(p->Pix4->pixmap().isNull());
    // Row 1004 was not altered and must still show its photo, which proves that the empty picture
    // above comes from the refused name.
    ASSERT_TRUE(Buscar_Nodo_ID(p->dxTreeList4_1, nullptr, 1004));
    p->dxTreeList4_1->setCurrentItem(Nodo_Encontrado);
    QApplication::processEvents();
    EXPECT_FALSE(p->Pix4->pixmap().isNull());
}

// The pages on their own, each with a fake of the window it sits in.
namespace {

// Counts the writes as well as keeping the last text, because writing the same text twice could
// not be told from the text alone.
class FakeFieldHost : public InputFieldHost
{
public:
    QString helpText(const QLineEdit *) const override { return help; }
    bool hasStatusBar() const override { return true; }
    QString statusText() const override { return status; }
    void setStatusText(const QString &text) override
    {
        status = text;
        ++writes;
    }
    QString help = QStringLiteral("The current in amperes");
    QString status;
    int writes = 0;
};

// Answers the indoor question from a member the test sets before the check, and keeps what the
// page sends: how often it was brought forward and the last water temperature.
class FakeTemperatureHost : public TemperaturePageHost
{
public:
    void showTemperaturePage() override { ++shown; }
    bool indoorInstallation() const override { return indoor; }
    void setWaterTemperature(const QString &caption, const QString &text) override
    {
        waterCaption = caption;
        waterText = text;
    }
    bool indoor = false;
    int shown = 0;
    QString waterCaption, waterText;
};

// Gives fixed answers to what the page asks and counts only the calls to step four.
class FakePowerHost : public PowerPageHost
{
public:
    bool focusCommandBar() override { return false; }
    void showStepFour() override { ++stepFour; }
    QString outsideMaxTemperature() const override { return QStringLiteral("35"); }
    int mountingPosition() const override { return 0; }
    int stepFour = 0;
};

// Stands for a window whose other pages do not exist yet: they are null, pagesBuilt() is false,
// and work handed to whenPagesBuilt() is dropped and never runs. The root widget is borrowed from
// the test, which has to set it.
class FakeProjectDataHost : public ProjectDataPageHost
{
public:
    void showProjectDataPage() override { ++shown; }
    bool pagesBuilt() const override { return false; }
    void whenPagesBuilt(std::function<void()>) override {}
    EnclosurePage *enclosurePage() const override { return nullptr; }
    TemperaturePage *temperaturePage() const override { return nullptr; }
    QWidget *windowRoot() const override { return root; }
    QWidget *pagePanel(int) const override { return root; }
    void showInstallationViewTool(bool) override {}
    void layOutWindow() override {}
    QWidget *root = nullptr;
    int shown = 0;
};

// Never calls start(), so no main window is built; the base class still supplies the recorded
// prompts.
class InputPagesOnFakeHosts : public MainWindowTest
{
};

} // namespace

TEST_F(InputPagesOnFakeHosts, aFieldEchoesItsHelpTextToTheHostsStatusBarOnce)
{
    QLineEdit field;
    new InputField(&field, QString());
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &move);   // no host: nothing to echo to

    FakeFieldHost host;
    // The host is shared by all the input fields, and this one lives on the stack, so it is taken
    // away again before the test ends.
    InputFields::setHost(&host);
    QApplication::sendEvent(&field, &move);
    QApplication::sendEvent(&field, &move);
    InputFields::setHost(nullptr);
    EXPECT_EQ(host.status, host.help);
    // Two moves over the field give one write: while the status bar already holds the help text,
    // it is not written again.
    EXPECT_EQ(host.writes, 1);
}

TEST_F(InputPagesOnFakeHosts, theInsideMaximumFallsBackByTheHostsInstallationAndBringsThePageForward)
{
    for (const bool indoor : {true, false}) {
        // A new page and host for each round, so the count of one below belongs to that round
        // alone; the prompts are shared and are cleared at the end of the round.
        TemperaturePage page;
        FakeTemperatureHost host;
        host.indoor = indoor;
        page.setHost(&host);
        page.fld_td_max->setText(QStringLiteral("abc"));
        // The check is called directly, without focus events. "abc" is no number, so the fallback
        // depends on the host's answer: 35 indoors and 45 otherwise.
        page.temperatureLostFocus(Inputs::TemperatureField::td_max);
        EXPECT_EQ(page.fld_td_max->text(), indoor ? QStringLiteral("35") : QStringLiteral("45")) << indoor;
        EXPECT_EQ(host.shown, 1) << indoor;
        EXPECT_EQ(prompts.count(Kind::Message), 1) << indoor;
        prompts.clear();
    }
}

TEST_F(InputPagesOnFakeHosts, theScaleChosenResetsTheHostsWaterTemperature)
{
    TemperaturePage page;
    FakeTemperatureHost host;
    page.setHost(&host);
    // The list as a new project fills it.
    page.Lst_Tipo_Temperatura->addItems(NewProject::temperatureScaleEntries());
    // Filling the empty list selects its first entry, so going to 1 is a real change and sends its
    // signal.
    page.Lst_Tipo_Temperatura->setCurrentIndex(1);
    // The expected caption and text come from the function that defines the reset, so this checks
    // that they reach the host, not what they say.
    const Inputs::WaterTemperature fahrenheit = Inputs::waterTemperatureReset(1);
    EXPECT_EQ(host.waterCaption, fahrenheit.title);
    EXPECT_EQ(host.waterText, fahrenheit.text);
}

TEST_F(InputPagesOnFakeHosts, aKnownPowerAboveTheLimitGoesToStepFourOnce)
{
    PowerPage page;
    FakePowerHost host;
    page.setHost(&host);
    // Well above the limit of 20000. The page must cut the value back, give one message and ask
    // the host for step four a single time.
    page.fld_pd_conocida->setText(QStringLiteral("30000"));
    page.fld_pd_conocida_LostFocus();
    EXPECT_EQ(host.stepFour, 1);
    EXPECT_EQ(page.fld_pd_conocida->text(), QStringLiteral("20000"));
    EXPECT_EQ(prompts.count(Kind::Message), 1);
}

TEST_F(InputPagesOnFakeHosts, aCurrentThatIsNoNumberBringsTheProjectDataPageForward)
{
    ProjectDataPage page;
    FakeProjectDataHost host;
    // The page serves as its own window root, so the fake has a real widget to hand out.
    host.root = &page;
    page.setHost(&host);
    page.fld_intensidad->setText(QStringLiteral("x"));
    page.fld_intensidad_LostFocus();
    EXPECT_EQ(host.shown, 1);
    EXPECT_EQ(page.fld_intensidad->text(), QStringLiteral("200"));
}

// The United States edition in inches: the special sizes' status hints and their limits
// message in inches; in both scales the help text of each temperature gives the bounds its
// check holds to (English and United States editions).
TEST_F(InputPages, theUnitedStatesEditionSpeaksItsOwnUnits)
{
    ASSERT_TRUE(loadEditionTexts(6));
    Frm_Principal_NewDesign &w = start(6);
    EnclosurePage *e = w.enclosurePage();
    ASSERT_EQ(w.projectDataPage->Lst_metros_pulgadas->currentIndex(), 1);
    w.Pb_Tab_Principal_Click(1);
    // The special size chosen in the tree, then the inches chosen again.
    QTreeWidgetItem *special = nullptr;
    // Stops at the first row of the special type. The value is trimmed before comparing, so blanks
    // around it do not matter.
    for (QTreeWidgetItemIterator it(e->dxTreeList2); *it && !special; ++it)
        if (e->dxTreeList2->value(*it, QStringLiteral("TIPO")).toString().trimmed() == QLatin1String("ESPECIAL"))
            special = *it;
    ASSERT_NE(special, nullptr);
    e->dxTreeList2->setCurrentItem(special);
    QApplication::processEvents();
    ASSERT_FALSE(e->MyFrame5->isHidden());
    for (QLineEdit *inches : {e->Fld_Alto2_Pulgadas, e->Fld_Ancho2_Pulgadas, e->Fld_Profundo2_Pulgadas}) {
        SCOPED_TRACE(inches->objectName().toStdString());
        ASSERT_FALSE(inches->isHidden());
        // The pointer is moved and the Enter event is sent as well, so the hint does not depend on
        // the platform noticing the movement.
        QTest::mouseMove(inches, QPoint(5, 5));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(inches, &enter);
        const QString hint = w.ActiveBar2->statusText();
        EXPECT_TRUE(hint.contains(QStringLiteral("(in)"))) << hint.toStdString();
        EXPECT_FALSE(hint.contains(QStringLiteral("mm"))) << hint.toStdString();
    }
    // 100 x 20 x 20 inches is 2540 x 508 x 508 mm; 4 inches is too low.
    e->Fld_Alto2_Pulgadas->setText(QStringLiteral("4"));
    e->fld_alto2->setText(QStringLiteral("102"));
    e->fld_ancho2->setText(QStringLiteral("508"));
    e->fld_profundo2->setText(QStringLiteral("508"));
    e->Fld_Ancho2_Pulgadas->setText(QStringLiteral("20"));
    e->Fld_Profundo2_Pulgadas->setText(QStringLiteral("20"));
    // A material is chosen if there is none, so that its absence cannot be the first complaint.
    if (e->lst_material->currentIndex() < 0)
        e->lst_material->setCurrentIndex(0);
    prompts.clear();
    e->Pb_Anadir_Click();
    ASSERT_FALSE(prompts.texts().isEmpty());
    const QString limits = prompts.texts().first();
    // The limits are metric sizes turned into inches with one decimal: 200 x 200 x 150 mm reads
    // 7.9 x 7.9 x 5.9, and 3000 x 8000 x 2000 mm reads 118.1 x 315 x 78.7.
    EXPECT_TRUE(limits.contains(QStringLiteral("7.9 x 7.9 x 5.9"))) << limits.toStdString();
    EXPECT_TRUE(limits.contains(QStringLiteral("118.1 x 315 x 78.7 in"))) << limits.toStdString();
    EXPECT_FALSE(limits.contains(QStringLiteral("mm"))) << limits.toStdString();
    // Destroys the window before another edition starts. The references and pointers taken from it
    // above must not be used after this.
    window.reset();

    using Inputs::TemperatureField;
    // Picks the two bounds out of the help text in whatever language it is written: a number with
    // its degree sign and scale, some words without digits, then a second such number. The lower
    // bound may be negative.
    const QRegularExpression bounds(QStringLiteral("(-?\\d+)°[CF]\\D+(-?\\d+)°[CF]"));
    for (int idioma : {1, 6}) {
        ASSERT_TRUE(loadEditionTexts(idioma));
        Frm_Principal_NewDesign &edition = start(idioma);
        for (int f = 0; f < 8; ++f) {
            const auto field = TemperatureField(f);
            auto *box = edition.findChild<QLineEdit *>(Inputs::controlName(field));
            ASSERT_NE(box, nullptr) << f;
            const QString tip = edition.toolTips()->ToolText(box);
            SCOPED_TRACE(tip.toStdString());
            const QRegularExpressionMatch m = bounds.match(tip);
            // Without a match both captures would be empty and read as 0, so the test stops here
            // and does not check invented bounds.
            ASSERT_TRUE(m.hasMatch());
            const int low = m.captured(1).toInt(), high = m.captured(2).toInt();
            // Asks the rule itself, with no page or dialog involved, and answers any question it
            // puts with true. A value counts as refused as soon as it yields a notice.
            const auto refused = [&](int value) {
                return !Inputs::temperatureLeaveCheck(field, QString::number(value), QString(), true,
                                                      [](const QString &) { return true; }).notices.isEmpty();
            };
            // The bounds named in the help text are themselves allowed, and two degrees beyond
            // either end are refused. A text and a check that drift apart by more than that fail
            // here.
            EXPECT_FALSE(refused(low)) << low;
            EXPECT_FALSE(refused(high)) << high;
            EXPECT_TRUE(refused(low - 2)) << low - 2;
            EXPECT_TRUE(refused(high + 2)) << high + 2;
        }
        window.reset();
    }
}
