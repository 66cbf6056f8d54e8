// The windows and dialogs beyond the main window's pages, in every edition, at 1024 x 768 and
// maximised on a Full HD screen: no caption, list entry or header cut. With
// VETRISOL_SCREENSHOT_DIR set, each window is saved there as a PNG file.
#include "../support/caption_check.h"
#include "../support/cooling_project.h"
#include "../support/main_window_fixture.h"
#include "common/safety_coefficient_dialog.h"
#include "launcher/launcher_window.h"
#include "project/new_project_dialog.h"
#include "report/report_pages.h"
#include "results/results_window.h"
#include "selection/heating/control_chooser_widget.h"
#include "selection/heating/control_device_dialog.h"
#include "selection/heating/heater_panel.h"
#include "selection/ventilation/fan_box_panel.h"
#include "thermal/solution_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {
using captioncheck::cutInWindow;
struct Edition { const char *name; int index; };
const Edition editions[] = {{"SP", 0}, {"EN", 1}, {"FR", 2}, {"DE", 3}, {"IT", 4}, {"RU", 5}, {"USA", 6}};

class WindowLayoutTest : public MainWindowTest, public ::testing::WithParamInterface<Edition>
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        const Edition edition = GetParam();
        const QString texts = QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/");
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(texts + (edition.index == 6 ? QStringLiteral("EN") : QString::fromLatin1(edition.name))
                                     + QStringLiteral(".tsv")));
        if (edition.index == 6)
            ASSERT_TRUE(Texts::loadTable(texts + QStringLiteral("USA.tsv")));
        // The report templates and diagrams of the built program folder.
        const QString built = QStringLiteral(VETRISOL_PROGRAM_DIR "/esquemas");
        QDir().mkpath(folder.file(QStringLiteral("esquemas")));
        for (const QString &name : QDir(built).entryList(QDir::Files))
            QFile::copy(built + u'/' + name, folder.file(QStringLiteral("esquemas/") + name));
    }
    void TearDown() override
    {
        Numero_Armarios = 0;
        MainWindowTest::TearDown();
    }

    // The main window at both sizes; `look` checks what is on show at each.
    void atBothSizes(Frm_Principal_NewDesign &w, const std::function<void(const QString &size)> &look)
    {
        w.showNormal();
        w.resize(800, 600); // raised to the 1024 x 768 minimum
        QApplication::processEvents();
        look(QStringLiteral("1024x768"));
        w.showMaximized();
        QApplication::processEvents();
        look(QStringLiteral("maximised"));
        w.showNormal();
        QApplication::processEvents();
    }

    void expectWhole(QWidget *window, const QString &what)
    {
        ASSERT_NE(window, nullptr) << what.toStdString();
        const QStringList found = cutInWindow(window);
        EXPECT_TRUE(found.isEmpty()) << GetParam().name << " " << what.toStdString() << ":\n  "
                                     << found.join(QStringLiteral("\n  ")).toStdString();
        const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            window->grab().save(QStringLiteral("%1/%2_%3.png").arg(shots, QString::fromLatin1(GetParam().name), what));
    }

    // Every report page's cells whole, as the last run left them.
    void expectReportPagesWhole(const QString &what)
    {
        for (int number : {1, 2, 3, 4, 5, 6, 7, 9}) {
            Workbook &grid = reportGrids().grid(number);
            const QStringList found = captioncheck::cutSheetCells(grid.sheet(grid.shownSheet()));
            EXPECT_TRUE(found.isEmpty()) << GetParam().name << " " << what.toStdString() << " report grid " << number
                                         << ":\n  " << found.join(QStringLiteral("\n  ")).toStdString();
            const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOT_DIR");
            if (!shots.isEmpty()) {
                const Sheet &sheet = grid.sheet(grid.shownSheet());
                const SheetGeometry g(sheet);
                QImage image(g.width(), std::min(g.height(), 2400), QImage::Format_RGB32);
                QPainter painter(&image);
                paintSheet(painter, sheet, g, image.rect(), SheetPaintOptions{});
                painter.end();
                image.save(QStringLiteral("%1/%2_%3_grid%4.png").arg(shots, QString::fromLatin1(GetParam().name), what).arg(number));
            }
        }
    }

    // The cold, humid project of the heater family: heaters ticked, the heater page on show.
    Frm_Principal_NewDesign &startColdHumid()
    {
        Frm_Principal_NewDesign &w = start(GetParam().index);
        fillHeaterProject(w);
        for (int tab = 1; tab <= 4; ++tab)
            w.Pb_Tab_Principal_Click(tab);
        QApplication::processEvents();
        return w;
    }
};
} // namespace

// The heater page and its control-device chooser (no control over another), the device dialog opened by its button, and
// the results window of the run.
TEST_P(WindowLayoutTest, heaterPageDeviceDialogAndResultsWindow)
{
    Frm_Principal_NewDesign &w = startColdHumid();
    SolutionPage *page = w.solutionPage();
    ASSERT_TRUE(page->heaterPanel);
    atBothSizes(w, [&](const QString &size) {
        expectWhole(page->heaterPanel, QStringLiteral("heater_page_") + size);
        const QStringList overlaps = captioncheck::overlapsInWindow(page->heaterPanel->chooser);
        EXPECT_TRUE(overlaps.isEmpty()) << GetParam().name << " device chooser " << size.toStdString() << ":\n  "
                                        << overlaps.join(QStringLiteral("\n  ")).toStdString();
    });

    QString dialogProblems = QStringLiteral("no dialog");
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<Frm_DipositivoControl *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogProblems = cutInWindow(dialog).join(QStringLiteral("\n  "));
        const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            dialog->grab().save(QStringLiteral("%1/%2_device_dialog.png").arg(shots, QString::fromLatin1(GetParam().name)));
        dialog->Pb_Aceptar->click();
    });
    page->Pb_SistemaControl[1]->click();
    EXPECT_TRUE(dialogProblems.isEmpty()) << GetParam().name << " device dialog:\n  " << dialogProblems.toStdString();

    w.Pb_Tab_Principal_Click(5);
    QApplication::processEvents();
    atBothSizes(w, [&](const QString &size) { expectWhole(frm_resultados::instance(), QStringLiteral("results_") + size); });
    w.Pb_Tab_Principal_Click(6);
    QApplication::processEvents();
    expectReportPagesWhole(QStringLiteral("heaters"));
}

// The fan-box panel of an outdoor heavy-duty enclosure.
TEST_P(WindowLayoutTest, fanBoxPanel)
{
    Frm_Principal_NewDesign &w = start(GetParam().index);
    fillFanBoxProject(w, Cargar_Texto(63).toUpper());
    w.Pb_Tab_Principal_Click(5);
    SolutionPage *page = w.solutionPage();
    page->chk_ventilador->setEnabled(true);
    page->chk_ventilador->setChecked(true);
    QApplication::processEvents();
    auto *panel = page->Picture_Fanbox->findChild<Frm_Ventiladores_Fanbox *>(QStringLiteral("Frm_Ventiladores_Fanbox"));
    ASSERT_NE(panel, nullptr);
    atBothSizes(w, [&](const QString &size) { expectWhole(panel, QStringLiteral("fan_box_") + size); });
}

// The dialogs of their own: the safety coefficient, the New Project chooser and the launcher
// in the language it shows.
TEST_P(WindowLayoutTest, safetyCoefficientNewProjectAndLauncher)
{
    Frm_Principal_NewDesign &w = start(GetParam().index);
    QComboBox list(&w);
    list.addItems({QStringLiteral("0 %"), QStringLiteral("10 %"), QStringLiteral("20 %"), QStringLiteral("30 %")});
    QPointer<Frm_CoeficienteSeguridad> safety = Frm_CoeficienteSeguridad::open(&list, &w);
    QApplication::processEvents();
    expectWhole(safety, QStringLiteral("safety_coefficient"));
    safety->pb_aceptar->click();
    QApplication::processEvents();

    Frm_Nuevo chooser(&w);
    chooser.show();
    QApplication::processEvents();
    expectWhole(&chooser, QStringLiteral("new_project"));
    chooser.Image2_Click(0);

    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/launcher.tsv")));
    Idioma = GetParam().index;
    Frm_Inicio_NewDesign launcher;
    launcher.show();
    QApplication::processEvents();
    expectWhole(&launcher, QStringLiteral("launcher"));
    launcher.hide();
    Idioma = 1;
}

INSTANTIATE_TEST_SUITE_P(Editions, WindowLayoutTest, ::testing::ValuesIn(editions),
                         [](const ::testing::TestParamInfo<Edition> &info) { return std::string(info.param.name); });

// Each family's run on the cooling project: the options frame of the family on the solution page, the results window's
// grids and every report page's cells.
TEST_P(WindowLayoutTest, eachFamilysOptionsResultsAndReportPages)
{
    Frm_Principal_NewDesign &w = start(GetParam().index);
    fillCoolingProject(w);
    for (int tab = 1; tab <= 4; ++tab)
        w.Pb_Tab_Principal_Click(tab);
    SolutionPage *page = w.solutionPage();
    int runs = 0;
    for (QCheckBox *family : {page->chk_ventilador, page->chk_inter_aire, page->chk_inter_agua, page->chk_climatizacion}) {
        w.Pb_Tab_Principal_Click(4);
        QApplication::processEvents();
        if (!family->isEnabled())
            continue;
        const QString name = family->objectName();
        family->setChecked(true);
        QApplication::processEvents();
        atBothSizes(w, [&](const QString &size) { expectWhole(page, QStringLiteral("solution_%1_").arg(name) + size); });
        prompts.clear();
        w.Pb_Tab_Principal_Click(5);
        QApplication::processEvents();
        if (!frm_resultados::instance()->isVisible())
            continue; // a family that proposes nothing for this project
        ++runs;
        atBothSizes(w, [&](const QString &size) { expectWhole(frm_resultados::instance(), QStringLiteral("results_%1_").arg(name) + size); });
        w.Pb_Tab_Principal_Click(6);
        QApplication::processEvents();
        expectReportPagesWhole(name);
    }
    EXPECT_GE(runs, 2);
}
