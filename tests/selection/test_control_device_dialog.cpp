// The control-device dialog offscreen, on the shipped catalogue.
#include "selection/heating/control_device_dialog.h"

#include "../support/print_qt.h"
#include "common/catalogue.h"
#include "common/program_paths.h"
#include "common/texts.h"
#include "selection/heating/control_chooser_widget.h"
#include "selection/heating/control_devices.h"

#include <QLabel>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Runs the real dialog with the English words. The two global device texts start with marked
// values, so a test can tell whether the dialog replaced them, kept its own or put the old ones
// back.
class ControlDeviceDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before a dialog is built, because the constructor already reads the
        // catalogue and fills the lists.
        ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv")));
        Idioma = 1;
        Dispositivo_Control = QStringLiteral(" (EARLIER)");
        Dispositivo_Control_2 = QStringLiteral("1 Earlier EARLIER");
    }
    void TearDown() override
    {
        Catalogue::releaseConnections();
        ProgramPaths::setProgramFolder(QString());
        Dispositivo_Control.clear();
        Dispositivo_Control_2.clear();
    }
    // The cast is unchecked and holds as long as the chooser's lists, 0 to 5, are QListWidgets.
    static QListWidget *list(Frm_DipositivoControl &dialog, int i)
    {
        return static_cast<QListWidget *>(dialog.chooser->list(i));
    }
};

TEST_F(ControlDeviceDialog, OkKeepsTheDefaultChoice)
{
    Frm_DipositivoControl dialog(false, nullptr);
    EXPECT_EQ(dialog.windowTitle(), Cargar_Texto(8500));
    EXPECT_EQ(list(dialog, 2)->currentItem()->text(), QStringLiteral("230V"));
    // The constructor's own fill has already replaced the earlier text, before the dialog is shown
    // or anything is picked.
    EXPECT_NE(Dispositivo_Control, QStringLiteral(" (EARLIER)"));
    const QString chosen = Dispositivo_Control;
    EXPECT_TRUE(chosen.startsWith(QStringLiteral(" (")));
    EXPECT_FALSE(dialog.chooser->Lbl_Referencia->text().isEmpty());
    EXPECT_FALSE(dialog.chooser->Pix4->pixmap().isNull());
    dialog.show();
    dialog.grab().save(QStringLiteral(VETRISOL_PROGRAM_DIR "/../control_device_dialog.png"));
    dialog.Pb_Aceptar->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Dispositivo_Control, chosen);
}

TEST_F(ControlDeviceDialog, CancelAfterAChangePutsBackTheTextsOfTheOpening)
{
    Frm_DipositivoControl dialog(false, nullptr);
    const QString first = Dispositivo_Control;
    list(dialog, 0)->setCurrentRow(1); // the user picks the second technology
    EXPECT_NE(Dispositivo_Control, first);
    dialog.Pb_Cancelar->click();
    // The text put back is the one from before the constructor, not the value in first. The dialog
    // therefore has to take its copy ahead of its own first fill.
    EXPECT_EQ(Dispositivo_Control, QStringLiteral(" (EARLIER)"));
    EXPECT_EQ(Dispositivo_Control_2, QStringLiteral("1 Earlier EARLIER"));
}

TEST_F(ControlDeviceDialog, FansTickedOpenOnTheSecondFunction)
{
    Frm_DipositivoControl dialog(true, nullptr);
    // Row 1 exists only with two entries or more; stopping here avoids reading a null current item
    // below.
    ASSERT_GE(list(dialog, 3)->count(), 2);
    EXPECT_EQ(list(dialog, 3)->currentRow(), 1);
    // Widget and model are compared, so a preselection that moved the highlight without the model
    // would fail.
    EXPECT_EQ(list(dialog, 3)->currentItem()->text(), dialog.chooser->model().text(3));
    EXPECT_EQ(list(dialog, 4)->currentItem()->text(), dialog.chooser->model().text(4));
}

} // namespace

#include "selection/heating/heater_panel.h"
#include "selection/heating/heater_state.h"
#include "thermal/calculation_results.h"
#include "common/scripted_prompts.h"

#include <QGroupBox>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Borrows the dialog fixture for its words, program folder and clean-up.
TEST_F(ControlDeviceDialog, HeaterPageOfAColdHumidProject)
{
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    QWidget area;
    area.resize(893, 459);
    Frm_ResistenciasCalefactoras page(&area);
    page.resize(893, 459);
    page.Form_Load({QStringLiteral("-3"), QStringLiteral("80"), QStringLiteral("230"), [] { return 180.25; },
                    [] { return 312.6; }});
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(Tipo_Calefactora, 4);
    EXPECT_FALSE(Ninguna_Gama_Valida);
    // The stored power is 312.6, the second callback's figure and the larger of the two.
    EXPECT_DOUBLE_EQ(Potencia_Calefaccion, 312.6);
    EXPECT_EQ(page.prpMenu->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(page.prpMenu->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(page.prpMenu->topLevelItem(2)->checkState(0), Qt::Unchecked);
    page.chooseTile(3);
    // Tile number and type number differ: loading left type 4, and tile 3 gives type 1.
    EXPECT_EQ(Tipo_Calefactora, 1);
    area.show();
    area.grab().save(QStringLiteral(VETRISOL_PROGRAM_DIR "/../heater_page.png"));

    // At -40 °C only message 9112 shows.
    QWidget area2;
    Frm_ResistenciasCalefactoras severe(&area2);
    // Humidity is blank and the last callback is empty, so the page must get through this load
    // without either.
    severe.Form_Load({QStringLiteral("-45"), QStringLiteral(""), QStringLiteral("230"), [] { return 900.0; }, {}});
    // The list was still empty after the first page loaded, so one entry here means one message
    // from this load.
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(9112)});
    EXPECT_TRUE(Ninguna_Gama_Valida);
    EXPECT_EQ(Tipo_Calefactora, 0);
    EXPECT_FALSE(severe.MyFrame3->isVisibleTo(&severe));
    // TearDown does not reset these two globals, and a later test would inherit them.
    Ninguna_Gama_Valida = false;
    Potencia_Calefaccion = 0;
}

} // namespace

// Every entry of every list shows whole, none behind a scroll bar, in each edition's words,
// and the dialog stays on a 1024 x 768 screen.
TEST_F(ControlDeviceDialog, EveryEntryShowsWholeInEachEdition)
{
    // The position in this array is the Idioma number, so the order must not change.
    static const char *const tables[] = {"SP", "EN", "FR", "DE", "IT", "RU"};
    for (int idioma = 0; idioma < 6; ++idioma) {
        SCOPED_TRACE(tables[idioma]);
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(QLatin1String(tables[idioma]))));
        Idioma = idioma;
        Frm_DipositivoControl dialog(true, nullptr);
        dialog.show();
        // Lets the pending layout work run; before that, scroll bars and item positions are not
        // settled.
        QApplication::processEvents();
        for (int i = 0; i < 6; ++i) {
            QListWidget *entries = list(dialog, i);
            EXPECT_FALSE(entries->horizontalScrollBar()->isVisible()) << i;
            // An entry fits when its left edge plus its text width stays within the viewport: with
            // a left edge of 4 and a text of 90, the viewport needs at least 94.
            for (int row = 0; row < entries->count(); ++row)
                EXPECT_LE(entries->visualItemRect(entries->item(row)).left()
                              + entries->fontMetrics().horizontalAdvance(entries->item(row)->text()),
                          entries->viewport()->width())
                    << i << ": " << entries->item(row)->text().toStdString();
        }
        EXPECT_LE(dialog.frameGeometry().width(), 1024);
        // Pictures are written only when the variable names a folder; the checks do not depend on
        // them.
        if (const QByteArray dir = qgetenv("VETRISOL_SCREENSHOTS"); !dir.isEmpty())
            dialog.grab().save(QStringLiteral("%1/control_device_%2.png").arg(QString::fromLocal8Bit(dir)).arg(idioma));
        dialog.reject();
    }
    // The loop leaves 5 behind, and TearDown does not touch it.
    Idioma = 1;
}
