/*
 * Checks the rules behind the main window's commands as plain functions, without building a
 * window. A tool name is first mapped to a command; further functions then read the save mode,
 * step or catalogue number from the same name, and others turn project kind, language or screen
 * size into tabs, file names and sizes. Most tests run a table of cases, chosen mainly at the
 * edges where the answer changes. They share no state, so their order does not matter.
 */
#include "common/failure.h"
#include "common/main_state.h"
#include "mainwindow/project_screens.h"
#include "launcher/launcher_choices.h"
#include "mainwindow/tool_commands.h"
#include "common/window_rules.h"

#include <gtest/gtest.h>

TEST(MainCommands, toolNamesMatchWithoutRegardToCase)
{
    struct Case { const char *name; ToolCommand command; };
    // Near misses matter as much as hits: Paso7 and menu_catalogo9 lie past the last valid number,
    // and tInternetUpdate only begins like a known name. Save and Save As give the same command;
    // savesAs tells them apart.
    const Case cases[] = {
        {"tNew", ToolCommand::New},          {"TNEW", ToolCommand::New},          {"mifnew", ToolCommand::New},
        {"menu_nuevo", ToolCommand::New},    {"TOPEN", ToolCommand::Open},        {"menu_abrir", ToolCommand::Open},
        {"tsave", ToolCommand::Save},        {"TSAVEAS", ToolCommand::Save},      {"menu_guardar_como", ToolCommand::Save},
        {"texit", ToolCommand::Exit},        {"MENU_SALIR", ToolCommand::Exit},   {"Paso4", ToolCommand::Step},
        {"paso1", ToolCommand::Step},        {"Paso7", ToolCommand::Unknown},     {"menu_indice", ToolCommand::HelpContents},
        {"tHelp", ToolCommand::HelpContents}, {"menu_buscar", ToolCommand::HelpSearch},
        {"tInternet", ToolCommand::WebSite}, {"menu_web2", ToolCommand::Documentation},
        {"tInternet2", ToolCommand::Documentation}, {"menu_catalogo", ToolCommand::Catalogue},
        {"MENU_CATALOGO8", ToolCommand::Catalogue}, {"menu_catalogo9", ToolCommand::Unknown},
        {"logo", ToolCommand::About},        {"tLogo", ToolCommand::About},       {"miHAbout", ToolCommand::About},
        {"miFPrint", ToolCommand::Unknown},  {"tInternetUpdate", ToolCommand::Unknown},
        {"02Caso", ToolCommand::Unknown},    {"tVista1", ToolCommand::Unknown},   {"", ToolCommand::Unknown},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toolCommand(QString::fromLatin1(c.name)), c.command) << c.name;
}

TEST(MainCommands, saveAsksForANameOnlyWithoutAProjectFileOrForSaveAs)
{
    struct Case { const char *name; bool saveEnabled; bool asks; };
    // A name is asked for when saving is not enabled or the tool is a Save As. So tSave asks only
    // in the second row, while tSaveAs asks even with saving enabled.
    const Case cases[] = {
        {"tSave", true, false},          {"tSave", false, true},         {"menu_guardar", true, false},
        {"MIFSAVE", true, false},        {"tSaveAs", true, true},        {"TSAVEAS", true, true},
        {"menu_guardar_como", true, true}, {"mifsaveAs", true, true},    {"menu_guardar", false, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(savesAs(QString::fromLatin1(c.name), c.saveEnabled), c.asks) << c.name << " " << c.saveEnabled;
}

TEST(MainCommands, stepAndCatalogueNumbersComeFromTheToolName)
{
    EXPECT_EQ(stepNumber(QStringLiteral("PASO4")), 4);
    EXPECT_EQ(stepNumber(QStringLiteral("Paso1")), 1);
    // The first entry has no digit in its name, so a missing number has to read as 1 and not as 0.
    EXPECT_EQ(catalogueEntry(QStringLiteral("menu_catalogo")), 1);
    EXPECT_EQ(catalogueEntry(QStringLiteral("MENU_CATALOGO")), 1);
    EXPECT_EQ(catalogueEntry(QStringLiteral("menu_catalogo7")), 7);
}

TEST(MainCommands, catalogueDocumentsAreTheLaunchersDocuments)
{
    // Runs 7 languages by 7 entries, 49 pairs, so the two functions cannot drift apart. The fixed
    // names below also pin the result itself, which a comparison of the two could not.
    for (int idioma = 0; idioma <= 6; ++idioma)
        for (int entry = 1; entry <= 7; ++entry)
            EXPECT_EQ(catalogueDocument(entry, idioma), Launcher::documentFileName(entry, idioma)) << idioma << entry;
    EXPECT_EQ(catalogueDocument(1, 0), QStringLiteral("catalogue_es.pdf"));
    EXPECT_EQ(catalogueDocument(7, 3), QStringLiteral("manual_digital_controller.pdf"));
    EXPECT_TRUE(catalogueDocument(8, 1).isEmpty()) << "entry 8 is a link";
}

TEST(MainCommands, helpFileAndIndicatorPicturesByLanguage)
{
    // Each language reads its own guide; the US edition, and any other index, the English one.
    const char *const guides[] = {"sp", "en", "fr", "de", "it", "ru"};
    // The language index is the position in the list: 0 gives "sp", 5 gives "ru".
    for (int idioma = 0; idioma <= 5; ++idioma)
        EXPECT_EQ(helpFileName(idioma), QStringLiteral("\\help\\%1\\index.html").arg(QLatin1String(guides[idioma])));
    for (int idioma : {6, 7, -1})
        EXPECT_EQ(helpFileName(idioma), QStringLiteral("\\help\\en\\index.html")) << idioma;

    struct Case { int k, idioma; const char *picture; };
    // The picture number is k + 1 in two digits, and the language adds its code: k = 4 with
    // language 5 gives 05 and RU. Indexes 1, 6 and 8 add no code.
    const Case cases[] = {
        {0, 0, "\\bmp\\01_OFF_ES_MINI.GIF"}, {0, 1, "\\bmp\\01_OFF_MINI.GIF"}, {4, 6, "\\bmp\\05_OFF_MINI.GIF"},
        {4, 5, "\\bmp\\05_OFF_RU_MINI.GIF"}, {2, 3, "\\bmp\\03_OFF_DE_MINI.GIF"}, {1, 2, "\\bmp\\02_OFF_FR_MINI.GIF"},
        {3, 4, "\\bmp\\04_OFF_IT_MINI.GIF"}, {3, 8, "\\bmp\\04_OFF_MINI.GIF"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(indicatorPicture(c.k, c.idioma), QString::fromLatin1(c.picture));
}

TEST(MainCommands, screensByProjectKind)
{
    const ProjectScreens design = projectScreens(1);
    EXPECT_TRUE(design.known);
    EXPECT_EQ(design.tabVisible, (std::array<bool, 7>{true, true, true, true, true, true, true}));
    EXPECT_EQ(design.resultsTabText, 18);
    EXPECT_EQ(design.indicator, 0);
    for (int kind = 2; kind <= 5; ++kind) {
        const ProjectScreens test = projectScreens(kind);
        // Kinds 2 to 5 lose the three middle tabs, positions 2 to 4 counted from zero.
        EXPECT_EQ(test.tabVisible, (std::array<bool, 7>{true, true, false, false, false, true, true})) << kind;
        EXPECT_EQ(test.resultsTabText, 10025);
        // The indicator counts from zero, so kind 1 has 0 and kind 5 has 4.
        EXPECT_EQ(test.indicator, kind - 1);
    }
    for (int kind : {0, 6, -1})
        EXPECT_FALSE(projectScreens(kind).known) << kind;
    // The number goes into the name as given, unlike indicatorPicture, which adds one.
    EXPECT_EQ(indicatorToolName(3), QStringLiteral("03Caso"));
}

TEST(MainCommands, shownTabsLineUpThirtyTwipsApart)
{
    const QList<int> widths = {1000, 1100, 1200, 1300, 1400, 1500, 1600};
    const QList<int> old = {7, 7, 7, 7, 7, 7, 7};
    // Each left edge is the previous one plus that tab's width plus 30: 30 + 1000 + 30 = 1060,
    // then 1060 + 1100 + 30 = 2190.
    EXPECT_EQ(lineUpTabs(widths, QList<bool>(7, true), old),
              (QList<int>{30, 1060, 2190, 3420, 4750, 6180, 7710}));
    const QList<bool> datalogger = {true, true, false, false, false, true, true};
    // Hidden tabs keep their old position 7 and take up no room, so the sixth tab follows the
    // second directly at 2190.
    EXPECT_EQ(lineUpTabs(widths, datalogger, old), (QList<int>{30, 1060, 7, 7, 7, 2190, 3720}));
}

TEST(MainCommands, firstRunSizeFromTheScreen)
{
    struct Case { QSize screen, window; };
    // The larger size needs a screen at least 800 wide and 600 high. Both limits are inclusive,
    // and one side below its limit is enough for the smaller size: 1024 by 599 and 799 by 900 both
    // fail.
    const Case cases[] = {
        {{1280, 1024}, {1024, 768}}, {{800, 600}, {1024, 768}}, {{640, 480}, {800, 600}},
        {{1024, 599}, {800, 600}},   {{799, 900}, {800, 600}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowRules::firstRunSize(c.screen), c.window) << c.screen.width() << "x" << c.screen.height();
    // Each side is raised on its own, so 1200 by 700 keeps its width and only gains height.
    EXPECT_EQ(WindowRules::raisedToMinimum({900, 700}), QSize(1024, 768));
    EXPECT_EQ(WindowRules::raisedToMinimum({1200, 700}), QSize(1200, 768));
    EXPECT_EQ(WindowRules::raisedToMinimum({1300, 900}), QSize(1300, 900));
}

TEST(MainCommands, storedFirstRunFlag)
{
    // An absent value reads as 0, but text that is no number, or a number too large, throws
    // instead of passing for 0.
    EXPECT_EQ(WindowRules::firstRunFlag(QString()), 0);
    EXPECT_EQ(WindowRules::firstRunFlag(QStringLiteral("1")), 1);
    EXPECT_EQ(WindowRules::firstRunFlag(QStringLiteral("2.5")), 2);
    EXPECT_THROW(WindowRules::firstRunFlag(QStringLiteral("abc")), Failure);
    EXPECT_THROW(WindowRules::firstRunFlag(QStringLiteral("70000")), Failure);
}

TEST(MainCommands, closingKeepsTheWindowOpenUnlessTheWorkIsSafe)
{
    using WindowRules::CloseAnswer;
    struct Case { bool visible; CloseAnswer answer; bool saved; bool closes; };
    // The window closes if it is hidden, if the answer is No, or if it is Yes and the save
    // succeeded. The saved flag matters only with Yes.
    const Case cases[] = {
        {false, CloseAnswer::Cancel, false, true}, // hidden: nothing is asked
        {true, CloseAnswer::No, false, true},
        {true, CloseAnswer::Cancel, false, false},
        {true, CloseAnswer::Yes, true, true},
        {true, CloseAnswer::Yes, false, false},    // Save As cancelled, or the save failed
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowRules::closes(c.visible, c.answer, c.saved), c.closes)
            << c.visible << " " << int(c.answer) << " " << c.saved;
}

TEST(MainCommands, brandFlagNeedsTheExactText)
{
    EXPECT_EQ(brandFlag(QStringLiteral("MALVERTON")), -1);
    EXPECT_EQ(brandFlag(QStringLiteral("MALVERTON ELECTRIC")), -1);
    EXPECT_EQ(brandFlag(QStringLiteral("Malverton Electric")), 0);
    // Neither case nor a trailing blank is forgiven, so the text must not be trimmed or folded
    // before the comparison.
    EXPECT_EQ(brandFlag(QStringLiteral("MALVERTON ")), 0);
    EXPECT_EQ(brandFlag(QStringLiteral(" ")), 0);
}
