// The help guide from the main window: Contents, Look for and F1 on every page, per edition.
#include "../support/cooling_project.h"
#include "../support/edition_texts.h"
#include "../support/main_window_fixture.h"
#include "../support/message_box_closer.h"
#include "common/desktop_open.h"
#include "common/qt_prompts_dialog.h"
#include "common/step_errors.h"
#include "datalogger/import/logger_choice.h"
#include "mainwindow/command_bar_widget.h"
#include "mainwindow/help_guide.h"
#include "launcher/launcher_choices.h"
#include "mainwindow/tool_commands.h"
#include "thermal/solution_page.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

namespace {
class HelpGuideTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        HelpGuide::setOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        HelpGuide::setOpener({});
        MainWindowTest::TearDown();
    }
    // The built guide in the test's program folder, the edition's language in eco.ini and its
    // text table loaded.
    void installGuide(int idioma)
    {
        static const char *const tables[] = {"SP", "EN", "FR", "DE", "IT", "RU", "EN"};
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(QLatin1String(tables[idioma])));
        if (idioma == 6)
            Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/USA.tsv"));
        QFile::link(QStringLiteral(VETRISOL_PROGRAM_DIR "/help"), folder.file(QStringLiteral("help")));
        QFile eco(folder.file(QStringLiteral("eco.ini")));
        ASSERT_TRUE(eco.open(QIODevice::WriteOnly));
        eco.write(QStringLiteral("[IDIOMA]\r\nIDIOMA=%1\r\n").arg(idioma).toLatin1());
    }
    QUrl guide(const QString &language, const QString &page, const QString &anchor = QString()) const
    {
        QUrl url = QUrl::fromLocalFile(folder.file(QStringLiteral("help/%1/%2").arg(language, page)));
        if (!anchor.isEmpty())
            url.setFragment(anchor);
        return url;
    }
    // The one address the action opened.
    QUrl openedBy(const std::function<void()> &action)
    {
        opened.clear();
        action();
        QApplication::processEvents();
        return opened.size() == 1 ? opened.first() : QUrl(QStringLiteral("opened:%1").arg(opened.size()));
    }
    QUrl pressF1(Frm_Principal_NewDesign &w)
    {
        return openedBy([&w] { QTest::keyClick(&w, Qt::Key_F1); });
    }
    // The page exists and holds the anchor the address names.
    static bool pageHoldsAnchor(const QUrl &url)
    {
        QFile page(url.toLocalFile());
        if (!page.open(QIODevice::ReadOnly))
            return false;
        return url.fragment().isEmpty()
            || QString::fromUtf8(page.readAll()).contains(QStringLiteral("id=\"%1\"").arg(url.fragment()));
    }
    // With VETRISOL_SCREENSHOTS set, the window as the guide shows it.
    static void keepPicture(QWidget &w, const QString &name)
    {
        if (!qEnvironmentVariableIsEmpty("VETRISOL_SCREENSHOTS"))
            w.grab().scaledToWidth(640, Qt::SmoothTransformation)
                .save(qEnvironmentVariable("VETRISOL_SCREENSHOTS") + u'/' + name + QStringLiteral(".png"), "PNG", 0);
    }
    QAction *tool(const char *band, const char *name)
    {
        return window->ActiveBar2->tool(QString::fromLatin1(band), QString::fromLatin1(name));
    }

    QList<QUrl> opened;
};
} // namespace

TEST_F(HelpGuideTest, contentsLookForAndF1OpenTheEditionsGuideOnEveryPage)
{
    struct Edition { int idioma; const char *guide; const char *table; };
    // French and US English have no guide of their own and open the English one.
    for (const Edition edition :
         {Edition{1, "en", "en"}, Edition{0, "sp", "sp"}, Edition{2, "en", "fr"}, Edition{6, "en", "usa"}}) {
        SCOPED_TRACE(edition.idioma);
        installGuide(edition.idioma);
        Frm_Principal_NewDesign &w = start(edition.idioma);
        const QString language = QString::fromLatin1(edition.guide);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

        EXPECT_EQ(openedBy([&] { tool("mnuHelp", "menu_indice")->trigger(); }), guide(language, "index.html"));
        EXPECT_EQ(openedBy([&] { tool("tbStandard", "tHelp")->trigger(); }), guide(language, "index.html"));
        EXPECT_EQ(openedBy([&] { tool("mnuHelp", "menu_buscar")->trigger(); }), guide(language, "keywords.html"));
        EXPECT_TRUE(pageHoldsAnchor(guide(language, "index.html")));
        EXPECT_TRUE(pageHoldsAnchor(guide(language, "keywords.html")));

        fillCoolingProject(w);
        const char *anchors[] = {"project-data", "enclosure", "temperature", "power", "solution", "results", "reports"};
        for (int tab = 0; tab < 7; ++tab) {
            // The US edition offers no cooling units: its run ventilates.
            if (tab == 5)
                (edition.idioma == 6 ? w.solutionPage()->chk_ventilador : w.solutionPage()->chk_climatizacion)->setChecked(true);
            w.Pb_Tab_Principal_Click(tab);
            QApplication::processEvents();
            ASSERT_TRUE(w.C1Elastic1_Principal[tab + 1]->isVisible()) << tab << qPrintable(prompts.texts().join(u'|'));
            keepPicture(w, QLatin1String(edition.table) + u'_' + QLatin1String(anchors[tab]));
            const QUrl url = pressF1(w);
            EXPECT_EQ(url, guide(language, "workflow.html", QString::fromLatin1(anchors[tab]))) << tab;
            EXPECT_TRUE(pageHoldsAnchor(url)) << qPrintable(url.toString());
        }
        EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join(u'|'));
        window.reset();
        QFile::remove(folder.file(QStringLiteral("help")));
        Numero_Armarios = 0;
    }
}

TEST_F(HelpGuideTest, f1OnTheWorkspaceOfATestProjectOpensTheDataloggerPage)
{
    for (const auto &[idioma, language] : {std::pair{1, "en"}, std::pair{0, "sp"}}) {
        SCOPED_TRACE(idioma);
        installGuide(idioma);
        Frm_Principal_NewDesign &w = start(idioma);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        Tipo_Proyecto = 3;
        Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, work.filePath(QStringLiteral("none")));
        w.VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto();
        w.Pb_Tab_Principal_Click(5);
        QApplication::processEvents();
        ASSERT_TRUE(w.Picture_USB->isVisible()) << qPrintable(prompts.texts().join(u'|'));
        keepPicture(w, QLatin1String(language) + QStringLiteral("_workspace"));
        const QUrl url = pressF1(w);
        EXPECT_EQ(url, guide(QLatin1String(language), "datalogger.html", QStringLiteral("workspace")));
        EXPECT_TRUE(pageHoldsAnchor(url));
        window.reset();
        QFile::remove(folder.file(QStringLiteral("help")));
    }
}

TEST_F(HelpGuideTest, aMissingGuideGivesOneMessageNamingTheFile)
{
    // No help folder in this program folder; the real message box, closed by a timer.
    Frm_Principal_NewDesign &w = start(1);
    QtPrompts real(&w);
    const ScopedPrompts scoped(real);
    QString shown;
    int boxes = 0;
    const auto closeBox = [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible()) {
                ++boxes;
                shown = box->text();
                box->accept();
            }
    };
    QTimer::singleShot(0, closeBox);
    tool("mnuHelp", "menu_indice")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(shown.startsWith(Cargar_Texto(31400))) << qPrintable(shown);
    EXPECT_TRUE(shown.endsWith(QDir::toNativeSeparators(folder.file(QStringLiteral("help/en/index.html")))))
        << qPrintable(shown);
    EXPECT_TRUE(opened.isEmpty());

    // F1 names the page it looked for.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTimer::singleShot(0, closeBox);
    QTest::keyClick(&w, Qt::Key_F1);
    QApplication::processEvents();
    EXPECT_EQ(boxes, 2);
    EXPECT_TRUE(shown.endsWith(QDir::toNativeSeparators(folder.file(QStringLiteral("help/en/workflow.html")))))
        << qPrintable(shown);
    EXPECT_TRUE(opened.isEmpty());
}

namespace {
class HelpGuideEdition : public HelpGuideTest, public ::testing::WithParamInterface<int>
{
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Editions, HelpGuideEdition, ::testing::ValuesIn(kWalkedEditions));

// On a computer where no program opens the guide or the documents (no browser, no PDF viewer),
// every Help entry gives one message that names the file.
TEST_P(HelpGuideEdition, everyEntryNoProgramCouldOpenSaysSoNamingTheFile)
{
    installGuide(GetParam());
    QFile::link(QStringLiteral(VETRISOL_PROGRAM_DIR "/pdf"), folder.file(QStringLiteral("pdf")));
    Frm_Principal_NewDesign &w = start(GetParam());
    HelpGuide::setOpener([this](const QUrl &url) {
        opened << url;
        return false;
    });
    MessageBoxCloser boxes;
    const auto entry = [&](const char *name) {
        boxes.clear();
        opened.clear();
        tool("mnuHelp", name)->trigger();
        QApplication::processEvents();
    };
    const auto expectOneBoxNaming = [&](const QString &what) {
        ASSERT_EQ(opened.size(), 1) << qPrintable(what);
        ASSERT_EQ(boxes.texts().size(), 1) << qPrintable(what) << qPrintable(boxes.texts().join(u'|'));
        const QString file = QDir::toNativeSeparators(opened.first().toLocalFile());
        EXPECT_TRUE(boxes.texts().first().contains(file)) << qPrintable(boxes.texts().first());
    };
    entry("menu_indice");
    expectOneBoxNaming(QStringLiteral("contents"));
    EXPECT_TRUE(boxes.texts().value(0).startsWith(Cargar_Texto(31401)));
    entry("menu_buscar");
    expectOneBoxNaming(QStringLiteral("look for"));
    for (int document = 1; document <= 7; ++document) {
        entry(document == 1 ? "menu_catalogo" : qPrintable(QStringLiteral("menu_catalogo%1").arg(document)));
        expectOneBoxNaming(QStringLiteral("document %1").arg(document));
        EXPECT_EQ(boxes.texts().value(0), Cargar_Texto(kDocumentNotOpenedText)
                                              .arg(QDir::toNativeSeparators(opened.value(0).toLocalFile())));
    }
    ASSERT_FALSE(Cargar_Texto(kDocumentNotOpenedText).trimmed().isEmpty());

    // The maker's web site, with no browser on the path: its message names the address.
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir noBrowsers;
    qputenv("PATH", noBrowsers.path().toLocal8Bit());
    entry("menu_web");
    qputenv("PATH", path);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts().first().startsWith(Cargar_Texto(9996))) << qPrintable(boxes.texts().first());
    EXPECT_TRUE(boxes.texts().first().endsWith(Cargar_Texto(9012).trimmed())) << qPrintable(boxes.texts().first());

    // F1 as well.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    boxes.clear();
    opened.clear();
    QTest::keyClick(&w, Qt::Key_F1);
    QApplication::processEvents();
    expectOneBoxNaming(QStringLiteral("F1"));
    QFile::remove(folder.file(QStringLiteral("pdf")));
    QFile::remove(folder.file(QStringLiteral("help")));
}
