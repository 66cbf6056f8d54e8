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
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

namespace {
// Fixture for the guide tests: the opener that would hand an address to the desktop is replaced by
// one that notes it and reports success, so no browser starts and a test can compare what would
// have been opened.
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
        // The opener set in SetUp holds a pointer to this fixture, so it is taken out before the
        // fixture goes; a later call would otherwise reach a dead object.
        HelpGuide::setOpener({});
        MainWindowTest::TearDown();
    }
    // The built guide in the test's program folder, the edition's language in eco.ini and its
    // text table loaded.
    void installGuide(int idioma)
    {
        // Indexed by idioma, 0 to 6. US English (6) has EN here and gets the USA table loaded
        // after it, so its guide and its base texts are the English ones.
        static const char *const tables[] = {"SP", "EN", "FR", "DE", "IT", "RU", "EN"};
        // The texts are shared by the whole process, and the tests below change language in a
        // loop; clearing keeps entries of the previous language out.
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(QLatin1String(tables[idioma])));
        if (idioma == 6)
            Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/USA.tsv"));
        // A link is enough, as the guide is only read. QFile::link fails when the name is taken,
        // which is why the looping tests remove the link at the end of each round.
        QFile::link(QStringLiteral(VETRISOL_PROGRAM_DIR "/help"), folder.file(QStringLiteral("help")));
        QFile eco(folder.file(QStringLiteral("eco.ini")));
        // An ASSERT in a helper leaves the helper alone; the calling test goes on with the failure
        // recorded. Opening for writing also empties the file, so each round holds one language.
        ASSERT_TRUE(eco.open(QIODevice::WriteOnly));
        eco.write(QStringLiteral("[IDIOMA]\r\nIDIOMA=%1\r\n").arg(idioma).toLatin1());
    }
    QUrl guide(const QString &language, const QString &page, const QString &anchor = QString()) const
    {
        // The expected address: guide("en", "workflow.html", "power") is the file
        // help/en/workflow.html with the fragment power. The anchor is set apart because a #
        // inside a local file name would be encoded as part of the name.
        QUrl url = QUrl::fromLocalFile(folder.file(QStringLiteral("help/%1/%2").arg(language, page)));
        if (!anchor.isEmpty())
            url.setFragment(anchor);
        return url;
    }
    // The one address the action opened.
    QUrl openedBy(const std::function<void()> &action)
    {
        // Addresses from earlier actions are dropped first. If the action opens none or several,
        // the result is a made-up address such as "opened:0" or "opened:2", which matches no guide
        // page, so the comparison fails and shows the count.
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
        // An address without a fragment needs only a readable page; otherwise the text id="power",
        // for example, must occur in it.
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

    // Filled by the opener in use, in the order of the calls.
    QList<QUrl> opened;
};
} // namespace

TEST_F(HelpGuideTest, contentsLookForAndF1OpenTheEditionsGuideOnEveryPage)
{
    // guide is the folder the addresses must name; table goes only into the picture names, so that
    // the US pictures do not overwrite the English ones.
    struct Edition { int idioma; const char *guide; const char *table; };
    // Each language opens its own guide; US English reads the English one.
    for (const Edition edition :
         {Edition{1, "en", "en"}, Edition{0, "sp", "sp"}, Edition{2, "fr", "fr"}, Edition{3, "de", "de"},
          Edition{4, "it", "it"}, Edition{5, "ru", "ru"}, Edition{6, "en", "usa"}}) {
        SCOPED_TRACE(edition.idioma);
        installGuide(edition.idioma);
        Frm_Principal_NewDesign &w = start(edition.idioma);
        const QString language = QString::fromLatin1(edition.guide);
        w.activateWindow();
        // Activation is confirmed later by the window system, and keyboard focus and shortcuts
        // depend on it, so F1 must wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

        EXPECT_EQ(openedBy([&] { tool("mnuHelp", "menu_indice")->trigger(); }), guide(language, "index.html"));
        EXPECT_EQ(openedBy([&] { tool("tbStandard", "tHelp")->trigger(); }), guide(language, "index.html"));
        EXPECT_EQ(openedBy([&] { tool("mnuHelp", "menu_buscar")->trigger(); }), guide(language, "keywords.html"));
        EXPECT_TRUE(pageHoldsAnchor(guide(language, "index.html")));
        EXPECT_TRUE(pageHoldsAnchor(guide(language, "keywords.html")));

        // The project is filled before the walk so that the later pages have data to open with.
        // Should a page refuse, the check in the loop prints the prompts that came up.
        fillCoolingProject(w);
        // One anchor for each tab, in tab order: F1 on tab 3 must open workflow.html at power.
        const char *anchors[] = {"project-data", "enclosure", "temperature", "power", "solution", "results", "reports"};
        for (int tab = 0; tab < 7; ++tab) {
            // The US edition offers no cooling units: its run ventilates.
            if (tab == 5)
                (edition.idioma == 6 ? w.solutionPage()->chk_ventilador : w.solutionPage()->chk_climatizacion)->setChecked(true);
            w.Pb_Tab_Principal_Click(tab);
            QApplication::processEvents();
            // The panels are numbered one above the tabs, so tab 0 shows panel 1. This stops the
            // test on failure, because F1 on another page would give a misleading second error.
            ASSERT_TRUE(w.C1Elastic1_Principal[tab + 1]->isVisible()) << tab << qPrintable(prompts.texts().join(u'|'));
            keepPicture(w, QLatin1String(edition.table) + u'_' + QLatin1String(anchors[tab]));
            const QUrl url = pressF1(w);
            EXPECT_EQ(url, guide(language, "workflow.html", QString::fromLatin1(anchors[tab]))) << tab;
            EXPECT_TRUE(pageHoldsAnchor(url)) << qPrintable(url.toString());
        }
        EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join(u'|'));
        // The window goes first, while the guide it reads is still in place; then the link is
        // removed so the next round can make its own.
        window.reset();
        QFile::remove(folder.file(QStringLiteral("help")));
        // The number of enclosures is a global that outlives the window and would carry over into
        // the next edition.
        Numero_Armarios = 0;
    }
}

TEST_F(HelpGuideTest, f1OnTheWorkspaceOfATestProjectOpensTheDataloggerPage)
{
    for (const auto &[idioma, language] : {std::pair{1, "en"}, std::pair{0, "sp"}, std::pair{2, "fr"},
                                           std::pair{3, "de"}, std::pair{4, "it"}, std::pair{5, "ru"}}) {
        SCOPED_TRACE(idioma);
        installGuide(idioma);
        Frm_Principal_NewDesign &w = start(idioma);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // The project kind is a global, set here directly; the call below then fits the screens to
        // it, and it has to come before the tab is clicked.
        Tipo_Proyecto = 3;
        // Points the logger files at an entry in the test's own work folder, so that a folder
        // stored earlier is not used.
        Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, work.filePath(QStringLiteral("none")));
        w.VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto();
        // The same tab 5 that shows the results of a design project shows the workspace here, so
        // F1 must give datalogger.html instead of workflow.html.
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

namespace {
// A page that cannot be opened gives an empty text, which the caller treats as a missing page.
QString readPage(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Gathers what the first group of the pattern matches. Being a set, it ignores order and repeats:
// two pages compare equal when they hold the same anchors, wherever these stand.
QSet<QString> captures(const QString &text, const char *pattern)
{
    QSet<QString> found;
    for (const QRegularExpressionMatch &m : QRegularExpression(QLatin1String(pattern)).globalMatch(text))
        found.insert(m.captured(1));
    return found;
}
} // namespace

// The built guide of every edition is whole and in its language: the pages and anchors of the
// English guide, every link and picture found.
TEST(HelpGuideFolders, everyEditionsGuideHoldsThePagesAndAnchorsOfTheEnglishOne)
{
    const QDir help(QStringLiteral(VETRISOL_PROGRAM_DIR "/help"));
    const QStringList pages = QDir(help.filePath(QStringLiteral("en"))).entryList({QStringLiteral("*.html")}, QDir::Files);
    // The loops below run over this list, so with an empty or missing English folder they would
    // pass without testing anything.
    ASSERT_EQ(pages.size(), 7);
    // The codes expected in the html tag, by idioma. They are not the folder names: Spanish is es
    // here, while its guide folder is sp.
    const char *const languages[] = {"es", "en", "fr", "de", "it", "ru", "en"};
    for (int idioma = 0; idioma <= 6; ++idioma) {
        SCOPED_TRACE(idioma);
        // The path is relative to the program folder and may hold backslashes, which are turned
        // round so that its folder can be found here as well.
        const QString firstPage = HelpGuide::firstPage(idioma).replace(u'\\', u'/');
        const QDir guide = QFileInfo(QStringLiteral(VETRISOL_PROGRAM_DIR "/") + firstPage).absoluteDir();
        // Compares two yes-or-no values, so it fails both when another language falls back to the
        // English folder and when English or US English does not use it.
        EXPECT_EQ(guide.dirName() == QLatin1String("en"), idioma == 1 || idioma == 6);
        for (const QString &page : pages) {
            const QString text = readPage(guide.filePath(page));
            ASSERT_FALSE(text.isEmpty()) << qPrintable(guide.filePath(page));
            EXPECT_TRUE(text.contains(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(languages[idioma]))))
                << qPrintable(page);
            // For English and US English this compares the guide with itself; it has force for the
            // other five.
            EXPECT_EQ(captures(text, "id=\"([^\"]+)\""), captures(readPage(help.filePath(QStringLiteral("en/") + page)), "id=\"([^\"]+)\""))
                << qPrintable(page);
            for (const QString &link : captures(text, "(?:href|src)=\"([^\"]+)\"")) {
                // The link "workflow.html#power" splits into the file workflow.html and the anchor
                // power. A link such as "#power" has no file part and is looked up in the page
                // that holds it. Every link must lead to a file on disk, so one to a web address
                // would fail here.
                const QString file = link.section(u'#', 0, 0);
                const QString target = file.isEmpty() ? guide.filePath(page) : QDir::cleanPath(guide.filePath(file));
                ASSERT_TRUE(QFileInfo(target).isFile()) << qPrintable(page) << " -> " << qPrintable(link);
                const QString anchor = link.section(u'#', 1);
                if (!anchor.isEmpty())
                    EXPECT_TRUE(captures(readPage(target), "id=\"([^\"]+)\"").contains(anchor))
                        << qPrintable(page) << " -> " << qPrintable(link);
            }
        }
    }
}

// A page that an edition's guide lacks opens from the English guide; one that neither has is
// looked for in the edition's guide, so that the message names that file.
TEST(HelpGuideFolders, aPageTheGuideLacksIsReadFromTheEnglishOne)
{
    QTemporaryDir dir;
    const QDir help(dir.path());
    // The pages are left empty, as only their presence decides which guide is taken. French has
    // the index alone, English the index and the workflow.
    for (const char *file : {"en/index.html", "en/workflow.html", "fr/index.html"}) {
        help.mkpath(QFileInfo(help.filePath(QLatin1String(file))).path());
        QFile page(help.filePath(QLatin1String(file)));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    const QString french = help.filePath(QStringLiteral("fr/index.html"));
    struct Case { const char *page, *anchor, *expected; };
    // The index is found in fr, the workflow only in en, where it keeps its anchor power, and the
    // keywords in neither, so that the address stays in fr.
    for (const Case c : {Case{"index.html", "", "fr/index.html"}, Case{"workflow.html", "power", "en/workflow.html"},
                         Case{"keywords.html", "", "fr/keywords.html"}}) {
        QUrl expected = QUrl::fromLocalFile(help.filePath(QLatin1String(c.expected)));
        if (*c.anchor)
            expected.setFragment(QLatin1String(c.anchor));
        EXPECT_EQ(HelpGuide::address(french, {QLatin1String(c.page), QLatin1String(c.anchor)}), expected) << c.page;
    }
}

TEST_F(HelpGuideTest, aMissingGuideGivesOneMessageNamingTheFile)
{
    // No help folder in this program folder; the real message box, closed by a timer.
    Frm_Principal_NewDesign &w = start(1);
    // Takes the place of the fixture's scripted prompts until the end of this test, so that a real
    // message box appears.
    QtPrompts real(&w);
    const ScopedPrompts scoped(real);
    QString shown;
    int boxes = 0;
    // Notes the text of each visible message box and accepts it. Both parts of the test share the
    // count, which is why the second one expects 2.
    const auto closeBox = [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible()) {
                ++boxes;
                shown = box->text();
                box->accept();
            }
    };
    // The box runs its own event loop inside trigger(), so the closing must be queued beforehand.
    // If no box comes, processEvents() runs the timer instead and the count stays at 0: the test
    // fails rather than hangs.
    QTimer::singleShot(0, closeBox);
    tool("mnuHelp", "menu_indice")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(shown.startsWith(Cargar_Texto(31400))) << qPrintable(shown);
    EXPECT_TRUE(shown.endsWith(QDir::toNativeSeparators(folder.file(QStringLiteral("help/en/index.html")))))
        << qPrintable(shown);
    // The missing file must be noticed before the opener is asked, not through a failure of the
    // opener.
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
// Adds the edition to the fixture as a test parameter, so each edition gets a fresh fixture
// instead of a round in a loop.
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
    // Replaces the opener from SetUp with one that still notes the address but reports failure, as
    // a desktop without a fitting program would. TearDown takes it out as well.
    HelpGuide::setOpener([this](const QUrl &url) {
        opened << url;
        return false;
    });
    MessageBoxCloser boxes;
    // Drops the boxes and addresses of the previous entry, so that the counts checked afterwards
    // belong to this entry alone.
    const auto entry = [&](const char *name) {
        boxes.clear();
        opened.clear();
        tool("mnuHelp", name)->trigger();
        QApplication::processEvents();
    };
    // The ASSERTs here leave only the lambda and the test goes on. That is why later lines read
    // with value(0), which gives an empty value where first() on an empty list would be an error.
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
        // The first document has no number in its name: 1 gives menu_catalogo, 2 gives
        // menu_catalogo2. The converted text lives until the call to entry has returned, so the
        // pointer stays valid long enough.
        entry(document == 1 ? "menu_catalogo" : qPrintable(QStringLiteral("menu_catalogo%1").arg(document)));
        expectOneBoxNaming(QStringLiteral("document %1").arg(document));
        EXPECT_EQ(boxes.texts().value(0), Cargar_Texto(kDocumentNotOpenedText)
                                              .arg(QDir::toNativeSeparators(opened.value(0).toLocalFile())));
    }
    ASSERT_FALSE(Cargar_Texto(kDocumentNotOpenedText).trimmed().isEmpty());

    // The maker's web site, with no browser on the path: its message names the address.
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir noBrowsers;
    // An empty folder as PATH hides every browser. The variable counts for the whole process, so
    // it is set back right after the one entry, before an ASSERT can leave the test.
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
