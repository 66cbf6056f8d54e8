// Every page of every edition, at 1024 x 768 and maximised on a Full HD screen: no control
// outside its container, no caption cut, the report viewer's command bar inside the window
// and, with every report page listed, its eight tabs whole inside it.
// With VETRISOL_SCREENSHOT_DIR set, each view is saved there as a PNG file.
#include "../support/caption_check.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "common/texts.h"
#include "common/main_state.h"
#include "mainwindow/main_window.h"
#include "common/page_parts_widget.h"
#include "mainwindow/wizard_tab_widget.h"
#include "project/project_state.h"
#include "report/report_captions.h"
#include "report/report_state.h"
#include "report/report_viewer_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {
using captioncheck::cutCaption;
// The index is what SetUp writes to eco.ini. The name picks the text table and labels the test,
// its failure messages and its PNG files. USA is the exception: with index 6 it takes EN.tsv first
// and USA.tsv after it.
struct Edition { const char *name; int index; };
const Edition editions[] = {{"SP", 0}, {"EN", 1}, {"FR", 2}, {"DE", 3}, {"IT", 4}, {"RU", 5}, {"USA", 6}};

// One view of a page: the controls that handlers show on it.
struct View
{
    // Part of the PNG file name, so two views with the same name would overwrite each other's
    // picture.
    const char *name;
    int panel;
    // Names for the window's control() lookup. This list is applied before the hidden one, so a
    // name in both ends up hidden.
    QStringList shown;
    QStringList hidden;
    bool outdoor = false;
};

// One window serves all the views in turn, so what a view shows stays shown until a later view
// hides it. Views that share a panel therefore name their rivals: power_list hides MyFrame4_2,
// which power_known had just shown.
QList<View> views()
{
    return {
        {"project", 1, {"MyFrame_1_1_2", "MyButton_Importar_Logo"}, {}},
        {"enclosure", 2, {"MyFrame1", "prpMenu"}, {"MyFrame5"}},
        {"enclosure_special", 2, {"MyFrame5"}, {"MyFrame1"}},
        {"temperature_indoor", 3, {}, {}},
        {"temperature_outdoor", 3, {}, {}, true},
        {"power_known", 4, {"MyFrame4_2"}, {"MyFrame4_3", "MyFrame4_4"}},
        {"power_list", 4, {"MyFrame4_3"}, {"MyFrame4_2", "MyFrame4_4"}},
        {"power_measured", 4, {"MyFrame4_4"}, {"MyFrame4_2", "MyFrame4_3"}},
        {"solution_fans", 5, {"SSFrame_Ventiladores", "SSFrame4"},
         {"SSFrame_Climatizadores", "SSFrame_Intercambiadores_Aire_Agua"}},
        {"solution_cooling", 5, {"SSFrame_Climatizadores"}, {"SSFrame_Ventiladores", "SSFrame_Intercambiadores_Aire_Agua"}},
        {"solution_water", 5, {"SSFrame_Intercambiadores_Aire_Agua"}, {"SSFrame_Ventiladores", "SSFrame_Climatizadores"}},
        {"results", 6, {}, {}},
        {"reports", 7, {}, {}},
    };
}

class PageLayoutTest : public ::testing::TestWithParam<Edition>
{
protected:
    // The window is built last, once the program folder, the texts, the settings file and the
    // prompts have been replaced, so that it loads against the test's own. A failed ASSERT here
    // ends the set-up early and the test body does not run.
    void SetUp() override
    {
        const Edition edition = GetParam();
        const QDir bin(QStringLiteral(VETRISOL_PROGRAM_DIR));
        // The built program folder, but for its language choice.
        for (const QString &folder : bin.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::link(bin.filePath(folder), program.filePath(folder));
        // Only folders are linked above, so this is a plain file in the temporary folder, and
        // writing it leaves the built program's own language choice alone.
        QFile eco(program.filePath(QStringLiteral("eco.ini")));
        ASSERT_TRUE(eco.open(QIODevice::WriteOnly));
        eco.write(QStringLiteral("[IDIOMA]\r\nIDIOMA=%1\r\n").arg(edition.index).toLatin1());
        // Closed before the window loads, so that the buffered text is on disk for whoever reads
        // it.
        eco.close();
        ProgramPaths::setProgramFolder(program.path());
        Texts::clear();
        const QString texts = QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/");
        ASSERT_TRUE(Texts::loadTable(texts + (edition.index == 6 ? QStringLiteral("EN") : QString::fromLatin1(edition.name))
                                     + QStringLiteral(".tsv")));
        if (edition.index == 6)
            ASSERT_TRUE(Texts::loadTable(texts + QStringLiteral("USA.tsv")));
        Settings::setStorageFile(settings.filePath(QStringLiteral("settings.ini")));
        Prompts::setInstance(&prompts);
        Tipo_Proyecto = 0;
        Cerrando_Aplicacion = 0;
        window = std::make_unique<Frm_Principal_NewDesign>();
        window->Form_Load(QString());
        window->show();
        QApplication::processEvents();
    }
    // Also runs when SetUp stopped at an ASSERT, hence the test for a window. The window goes
    // before the prompts and paths are reset, so it is never left alive without them.
    void TearDown() override
    {
        if (window)
            window->hide();
        window.reset();
        // These flags are globals that enterReports() sets to 1; left set, they would list report
        // pages in the next test.
        Informe_Ventiladores = Informe_Climatizadores = Informe_Intercambiador_Agua = 0;
        Informe_Intercambiador_Aire = Informe_Resistencias = Informe_Datalogger = 0;
        Prompts::setInstance(nullptr);
        Settings::setStorageFile(QString());
        ProgramPaths::setProgramFolder(QString());
    }

    void show(const View &view)
    {
        Frm_Principal_NewDesign &w = *window;
        for (int panel = 0; panel < 8; ++panel)
            w.C1Elastic1_Principal[panel]->setVisible(panel == view.panel);
        for (const QString &name : view.shown)
            w.control(name)->show();
        for (const QString &name : view.hidden)
            w.control(name)->hide();
        // Both buttons are set for every view, so the outdoor choice does not leak into the next
        // one: an indoor view gives (0) on and (1) off, temperature_outdoor the reverse.
        qobject_cast<QAbstractButton *>(w.control(QStringLiteral("Chk_TipoProyecto(0)")))->setChecked(!view.outdoor);
        qobject_cast<QAbstractButton *>(w.control(QStringLiteral("Chk_TipoProyecto(1)")))->setChecked(view.outdoor);
        // The layout follows the changes of visibility, and the pending events are run after it,
        // so that problems() measures settled positions.
        w.Ajustar_Controles_Pantalla(0);
        QApplication::processEvents();
    }

    // Problems of the page on show: controls outside their container, cut captions.
    QStringList problems(const View &view) const
    {
        // The wizard's tabs are added to the controls of panel 1 alone, so a fault in them is
        // reported once for each window size and not again for every view.
        QStringList found;
        QWidget *page = window->C1Elastic1_Principal[view.panel];
        QList<QWidget *> controls = page->findChildren<QWidget *>();
        if (view.panel == 1)
            for (WizardTab *tab : window->Pb_Tab_Principal)
                controls << tab;
        for (QWidget *w : controls) {
            // isVisibleTo() asks whether the control would show with the window, so one inside a
            // hidden frame is passed over. Names starting with qt_ belong to Qt's internal
            // children, such as a scroll area's viewport.
            if (w->objectName().isEmpty() || !w->isVisibleTo(window.get()) || w->objectName().startsWith(u"qt_"))
                continue;
            const QString name = w->objectName();
            // The report viewer lays out its own inside; here only its place counts.
            const bool insideViewer = isInsideViewer(w);
            // Geometry is relative to the parent, so the parent's size at origin 0,0 is the room.
            // One pixel of overhang is allowed on each side: in a container 200 wide, a control at
            // x 0 may be 201 wide but not 202.
            const QRect room(QPoint(0, 0), w->parentWidget()->size());
            if (!insideViewer && !room.adjusted(-1, -1, 1, 1).contains(w->geometry()))
                found << QStringLiteral("%1 outside its container: %2,%3 %4x%5 in %6x%7")
                             .arg(name).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                             .arg(room.width()).arg(room.height());
            // Captions are measured inside the report viewer too; only the check of place is
            // waived there.
            const QString cut = cutCaption(w);
            if (!cut.isEmpty())
                found << QStringLiteral("%1 caption cut (%2): %3").arg(name, cut, PageParts::caption(w));
        }
        // Entry lists and headers, named or not.
        if (view.panel != 7)
            for (QWidget *w : page->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(window.get()))
                    continue;
                QString cut;
                if (auto *box = qobject_cast<QComboBox *>(w))
                    cut = captioncheck::cutComboBox(box);
                else if (auto *header = qobject_cast<QHeaderView *>(w))
                    cut = captioncheck::cutHeader(header);
                // The box or header may have no name of its own, so the message gives its class
                // and its parent's name.
                if (!cut.isEmpty())
                    found << QStringLiteral("%1 of %2 cut (%3)").arg(QString::fromLatin1(w->metaObject()->className()),
                                                                    w->parentWidget()->objectName(), cut);
            }
        return found;
    }

    // The search starts at the parent, so the viewer itself does not count as inside and its own
    // place is still checked.
    static bool isInsideViewer(const QWidget *w)
    {
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const frm_ver *>(p))
                return true;
        return false;
    }

    // The size is only a label for messages and files; the caller must have resized the window
    // already. Page problems are reported with EXPECT, so one run lists those of every view.
    void lookAtEveryPage(const QString &size)
    {
        const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOT_DIR");
        for (const View &view : views()) {
            if (view.panel == 7)
                enterReports();
            show(view);
            const QStringList found = problems(view);
            EXPECT_TRUE(found.isEmpty()) << GetParam().name << " " << size.toStdString() << " " << view.name << ":\n  "
                                         << found.join(QStringLiteral("\n  ")).toStdString();
            // An example of the name is SP_1024x768_project.png.
            if (!shots.isEmpty())
                window->grab().save(QStringLiteral("%1/%2_%3_%4.png").arg(shots, QString::fromLatin1(GetParam().name),
                                                                         size, QString::fromLatin1(view.name)));
            if (view.panel == 7) {
                frm_ver *viewer = frm_ver::instance();
                // Each report page as shown, to be looked at.
                if (!shots.isEmpty()) {
                    for (qint16 tab = 0; tab < 8; ++tab) {
                        viewer->Pb_Boton2_Click(tab);
                        QApplication::processEvents();
                        window->grab().save(QStringLiteral("%1/%2_%3_report_%4.png").arg(shots, QString::fromLatin1(GetParam().name), size).arg(tab + 1));
                    }
                    // Back to the first tab, so the checks below meet the same state with or
                    // without screenshots.
                    viewer->Pb_Boton2_Click(0);
                    QApplication::processEvents();
                }
                for (QPushButton *tab : viewer->Pb_Boton2) {
                    EXPECT_TRUE(tab->isVisibleTo(viewer)) << tab->objectName().toStdString();
                    // Unlike the controls of a page, a tab gets no pixel of tolerance. Its
                    // geometry is relative to its parent, so the comparison relies on the tabs
                    // being direct children of the viewer.
                    EXPECT_TRUE(viewer->rect().contains(tab->geometry()))
                        << GetParam().name << " " << size.toStdString() << " " << tab->objectName().toStdString()
                        << " leaves the viewer " << viewer->width() << " wide: " << tab->x() << " + " << tab->width();
                }
                // The viewer's command bar inside the window.
                for (const char *name : {"pb_salvar1", "Pb_Salvar2", "pb_imprimir", "pb_previous1", "pb_next1"}) {
                    QWidget *tool = window->findChild<QWidget *>(QString::fromLatin1(name));
                    ASSERT_NE(tool, nullptr) << name;
                    // The tools may sit several containers deep, so their position is mapped to
                    // the window's coordinates before the comparison.
                    const QRect inWindow(tool->mapTo(window.get(), QPoint(0, 0)), tool->size());
                    EXPECT_TRUE(window->rect().contains(inWindow))
                        << GetParam().name << " " << size.toStdString() << " " << name << " at " << inWindow.y()
                        << " in a window " << window->height() << " high";
                }
            }
        }
    }

    // Every report page present, the ventilation page of a fan box (the longer tab caption),
    // and the viewer entered as the reports page does.
    void enterReports()
    {
        Informe_Ventiladores = Informe_Climatizadores = Informe_Intercambiador_Agua = 1;
        Informe_Intercambiador_Aire = Informe_Resistencias = Informe_Datalogger = 1;
        qobject_cast<QAbstractButton *>(window->control(QStringLiteral("chk_desconocida")))->setChecked(true);
        qobject_cast<QLineEdit *>(window->control(QStringLiteral("fld_pd_desconocida")))->setText(QStringLiteral("250"));
        window->control(QStringLiteral("chk_ventilador"))->setProperty("tag", QStringLiteral("FANBOX"));
        frm_ver *viewer = frm_ver::instance();
        viewer->poner_mensajes_excel(7.1);
        viewer->fld_numero1->setText(QStringLiteral("1"));
        viewer->posicionar(1);
        viewer->inicio();
        // With all six flags set the viewer must count eight pages; with fewer, the tab checks
        // would not cover the fullest row.
        ASSERT_EQ(viewer->fld_total1->text(), QStringLiteral("8"));
    }

    QTemporaryDir program;
    QTemporaryDir settings;
    ScriptedPrompts prompts;
    // Declared last and so destroyed first, before the prompts and folders it works with.
    std::unique_ptr<Frm_Principal_NewDesign> window;
};
} // namespace

TEST_P(PageLayoutTest, everyPageFitsAt1024x768AndMaximised)
{
    window->showNormal();
    window->resize(800, 600); // raised to the 1024 x 768 minimum
    QApplication::processEvents();
    // The minimum size has to hold before any page is judged, as results at another size would say
    // nothing about 1024 x 768.
    ASSERT_EQ(window->frameGeometry().size(), QSize(1024, 768));
    lookAtEveryPage(QStringLiteral("1024x768"));

    window->showMaximized();
    QApplication::processEvents();
    // A Full HD screen is 1920 wide, so this leaves 120 pixels to spare while still catching a
    // window that did not maximise.
    ASSERT_GT(window->width(), 1800);
    lookAtEveryPage(QStringLiteral("maximised"));

    // A page area smaller than the design: sizes clamp at 0 and no box is shown.
    for (const QSize tiny : {QSize(40, 30), QSize(0, 0)}) {
        window->C1Elastic1_Principal[1]->resize(tiny);
        window->Ajustar_Controles_Pantalla(0);
        window->Ajustar_Controles_Pantalla(-1);
    }
    // Read after the last round, with the page area at 0 x 0; a size computed by subtracting
    // margins must not have gone below zero.
    EXPECT_EQ(window->control(QStringLiteral("MyFrame_Armarios"))->width(), 0);
    // Covers the whole test: no message may have come up at either size or during the shrinking.
    EXPECT_EQ(prompts.texts(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Editions, PageLayoutTest, ::testing::ValuesIn(editions),
                         [](const ::testing::TestParamInfo<Edition> &info) { return std::string(info.param.name); });
