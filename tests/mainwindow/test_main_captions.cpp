/*
 * Checks how a window takes its captions, tips and list items from numbered text tables, and that
 * the tables hold the numbers the caption code asks for. The first tests call the helpers and
 * tables directly; the later ones start a whole window through a fixture and read its controls
 * back. They share process-wide state: the loaded table, the prompt handler, the settings file and
 * the language index Idioma. A table has to be loaded before a window starts, and a global that a
 * test changes has to be set back or set again before the next test.
 */
#include "common/failure.h"
#include "common/number_text.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "common/tool_tip_widget.h"
#include "common/units.h"
#include "mainwindow/command_bar_widget.h"
#include "mainwindow/main_captions.h"
#include "common/main_state.h"
#include "mainwindow/main_window.h"
#include "common/page_parts_widget.h"
#include "inputs/power_page.h"
#include "thermal/solution_page.h"
#include "inputs/temperature_page.h"
#include "project/project_state.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <memory>

using namespace MainCaptions;

namespace {
const QString textsDir = QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/");

// A table file of the given lines, loaded over an empty table.
void loadLines(const QStringList &lines)
{
    // The file must outlive the load, because QTemporaryFile deletes it from disk when the object
    // goes out of scope. A failed assertion returns from this helper only, so the calling test
    // still goes on.
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The unnamed stream is destroyed at the end of this statement, which flushes the text before
    // the file is closed and read again by name.
    QTextStream(&file) << lines.join(u'\n') << '\n';
    file.close();
    // A load adds to the entries already there, which is how the US texts go over the English
    // ones. Without the clear, an entry left by an earlier test could fill a gap that a test made
    // on purpose.
    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(file.fileName()));
}

// Every table as number -> text (the US one over the English).
QMap<QString, QMap<int, QString>> allTables()
{
    QMap<QString, QMap<int, QString>> tables;
    for (const char *edition : {"SP", "EN", "FR", "DE", "IT", "RU", "USA"}) {
        // The map is new for each edition, so a number lacking in one edition cannot be hidden by
        // another. For USA both files fill the same map, and the later file replaces equal
        // numbers.
        QMap<int, QString> table;
        const QStringList files = QString::fromLatin1(edition) == u"USA"
            ? QStringList{QStringLiteral("EN.tsv"), QStringLiteral("USA.tsv")}
            : QStringList{QString::fromLatin1(edition) + QStringLiteral(".tsv")};
        for (const QString &name : files) {
            QFile file(textsDir + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
                // Only the first tab separates number and text, so a text may hold further tabs.
                const qsizetype tab = line.indexOf(u'\t');
                table[line.left(tab).toInt()] = line.mid(tab + 1);
            }
        }
        tables[QString::fromLatin1(edition)] = table;
    }
    return tables;
}

QList<double> numbersIn(const QString &text)
{
    // Reads "between -45°C and 80°C" as -45 and 80. A hyphen directly before a digit counts as a
    // minus sign, so "20-30" reads as 20 and -30; this does no harm where both sides of a
    // comparison are read the same way.
    QList<double> numbers;
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers << it.next().captured().toDouble();
    return numbers;
}
} // namespace

// Runs six entries through applyTable with two callbacks, one that records what is applied and one
// that counts failures. The control names are mere labels here, so no window is needed.
TEST(MainCaptions, tableEntriesRunOneByOneAndAMissingDirectTextFailsOnlyItsEntry)
{
    loadLines({QStringLiteral("10\tTen"), QStringLiteral("20\tTwenty")});
    const Entry entries[] = {
        {"a", Set::Caption, 10},
        {"b", Set::Caption, 99},             // missing, through Cargar_Texto: a blank
        {"c", Set::Caption, 99, true},       // missing, loaded directly: the entry fails
        {"d", Set::Tip, 20, true},
        {"e", Set::Caption, -1},             // no number: an empty text
        {"f", Set::AddItem, -1, false, 0, "Watt"},
    };
    QStringList applied;
    int failures = 0;
    applyTable(entries, [&](const Entry &e, const QString &text) {
        applied << QString::fromLatin1(e.control) + u'=' + text;
    }, [&](const Failure &f) {
        ++failures;
        EXPECT_EQ(f.number(), 326);
    });
    // Entry c is absent because its failure comes before the apply step. Entry b is still applied,
    // with a single blank, and f takes its literal text because it has no number.
    EXPECT_EQ(applied, (QStringList{QStringLiteral("a=Ten"), QStringLiteral("b= "), QStringLiteral("d=Twenty"),
                                    QStringLiteral("e="), QStringLiteral("f=Watt")}));
    EXPECT_EQ(failures, 1);

    // A failure inside the apply step is reported the same way, and the next entry runs.
    applied.clear();
    failures = 0;
    applyTable(entries, [&](const Entry &e, const QString &) {
        if (e.set == Set::Tip)
            throw Failure(438, QStringLiteral("Vetrisol"), QStringLiteral("no tip here"));
        applied << QString::fromLatin1(e.control);
    }, [&](const Failure &) { ++failures; });
    // The two failures are c, whose text is missing, and d, the one Tip entry, which throws inside
    // the apply step. Neither stops the entries after it.
    EXPECT_EQ(applied, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("e"), QStringLiteral("f")}));
    EXPECT_EQ(failures, 2);
}

TEST(MainCaptions, sentenceCaseAndWaterFlowCaptions)
{
    // The first letter is raised and the rest lowered. The next two cases have no rest to lower,
    // or no letter at all, and must come through without reading past the end.
    EXPECT_EQ(sentenceCase(QStringLiteral("ELEMENTS THAT DISSIPATE POWER")), QStringLiteral("Elements that dissipate power"));
    EXPECT_EQ(sentenceCase(QStringLiteral("é")), QStringLiteral("É"));
    EXPECT_EQ(sentenceCase(QString()), QString());
    EXPECT_EQ(waterFlowCaption(100), QStringLiteral("100 l/h"));
    EXPECT_EQ(waterFlowCaption(2000), QStringLiteral("2000 l/h"));
}

TEST(MainCaptions, everyNumberTheTablesNameIsInEveryEdition)
{
    const auto tables = allTables();
    // A set, because several entries may name the same number and one check per edition is enough.
    QSet<int> numbers;
    for (Table table : {menuBar(), toolbarTips(), tabs(), projectDataPage(), enclosurePage(), temperaturePage(),
                        powerPage(), temperatureScale(), powerCaptions(), enclosureCaptions(), solutionFamilies(),
                        humidityCaption(), inputTips(), coolingOptions(), heaterOptions(), fanOptions(), waterOptions(),
                        familyTiles()})
        for (const Entry &entry : table)
            if (entry.text >= 0)
                numbers << entry.text;
    // The texts the caption pass loads besides its tables.
    numbers << 62 << 63 << 65 << 4207 << 4208 << 9610 << 9616 << 425 << 9924;
    // USA was merged over English, so a number that USA.tsv leaves out still counts as present
    // there. The other editions have no such fallback and must hold each number themselves.
    for (auto it = tables.cbegin(); it != tables.cend(); ++it)
        for (int number : numbers)
            EXPECT_TRUE(it.value().contains(number)) << it.key().toStdString() << " lacks " << number;
}

TEST(MainCaptions, everyCelsiusTextOfEveryTableRewritesWithItsNumbersIntact)
{
    const auto tables = allTables();
    // The number is captured apart from the optional blank, so that the replacement below can drop
    // the blank along with the old unit.
    static const QRegularExpression celsius(QStringLiteral("(-?\\d+(\\.\\d+)?)(\\s?)°C"));
    int rewritten = 0;
    for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
        for (auto it = table.value().cbegin(); it != table.value().cend(); ++it) {
            if (!it.value().contains(QStringLiteral("°C")))
                continue;
            // The rewriter takes the three characters before the unit: a number written with a
            // blank before "°C" would be cut.
            EXPECT_FALSE(it.value().contains(QRegularExpression(QStringLiteral("\\d\\s°C"))))
                << table.key().toStdString() << " " << it.key();
            QString expected = it.value();
            // At most two temperatures are converted. The first pass turns its match into °F, so
            // the second finds the next one: "-45°C and 80°C" becomes "-49°F and 80°C", then
            // "-49°F and 176°F". With one temperature the second pass finds nothing and leaves the
            // loop.
            for (int pass = 0; pass < 2; ++pass) {
                const QRegularExpressionMatch m = celsius.match(expected);
                if (!m.hasMatch())
                    break;
                const double f = Celsius_a_Fahrenheit(m.captured(1).toDouble());
                expected.replace(m.capturedStart(), m.capturedLength(), generalNumberText(f) + QStringLiteral("°F"));
            }
            QString text = it.value();
            const QString result = Convertir_Texto_Celsius_a_Fahrenheit(text);
            // Only the numbers are compared, so a difference in wording, blanks or unit would not
            // fail here.
            EXPECT_EQ(numbersIn(result), numbersIn(expected))
                << table.key().toStdString() << " " << it.key() << ": " << result.toStdString();
            ++rewritten;
        }
    }
    // Guards against an empty run: if the tables held no "°C", the loop would skip every text and
    // the test would pass without checking anything. A text counts once for each edition that has
    // it.
    EXPECT_GT(rewritten, 70);
}

// The caption pass of a started window.
class CaptionPassTest : public ::testing::Test
{
protected:
    // Points the globals at test versions before any window exists, since Form_Load runs with
    // them. Settings go to a file in a temporary folder, so a run neither reads nor changes the
    // stored settings of a user.
    void SetUp() override
    {
        ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
        Settings::setStorageFile(settings.filePath(QStringLiteral("settings.ini")));
        Prompts::setInstance(&prompts);
        Tipo_Proyecto = 0;
        Cerrando_Aplicacion = 0;
    }
    void TearDown() override
    {
        // The window goes first, while the prompts and settings it was started with are still in
        // place. After that the prompt pointer is cleared, because it points to a member that dies
        // with the fixture.
        window.reset();
        Prompts::setInstance(nullptr);
        Settings::setStorageFile(QString());
        ProgramPaths::setProgramFolder(QString());
    }
    // Starts a window over the English table less the given numbers.
    Frm_Principal_NewDesign &start(const QList<int> &missing = {})
    {
        Texts::clear();
        Texts::loadTable(textsDir + QStringLiteral("EN.tsv"));
        QStringList lines;
        QFile file(textsDir + QStringLiteral("EN.tsv"));
        file.open(QIODevice::ReadOnly);
        // The number is the field before the first tab; a line whose number is in the missing list
        // is dropped, which makes that text missing for the window.
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
            if (!missing.contains(line.section(u'\t', 0, 0).toInt()))
                lines << line;
        loadLines(lines);
        window = std::make_unique<Frm_Principal_NewDesign>();
        // Form_Load runs the caption pass, so boxes it raises are already recorded in prompts when
        // start returns. The returned reference holds until the window is reset or start is called
        // again.
        window->Form_Load(QString());
        return *window;
    }
    QString tipOf(const char *name) const { return window->toolTips()->ToolText(window->control(QLatin1String(name))); }

    QTemporaryDir settings;
    ScriptedPrompts prompts;
    std::unique_ptr<Frm_Principal_NewDesign> window;
};

TEST_F(CaptionPassTest, startUpCaptionsTipsAndListsInTheEnglishEdition)
{
    Frm_Principal_NewDesign &w = start();
    // No box means that no directly loaded text was missing; the tests further down remove numbers
    // to provoke one.
    EXPECT_EQ(prompts.texts(), QStringList());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("VetRisol 7.1")); // the program's one name
    EXPECT_EQ(w.ActiveBar2->tool(QStringLiteral("mnuMain"), QStringLiteral("mnuHelp"))->text(),
              w.ActiveBar2->tool(QStringLiteral("mnuHelp"), QStringLiteral("menu_indice"))->text());
    EXPECT_FALSE(w.ActiveBar2->tool(QStringLiteral("mnuFile"), QStringLiteral("miFExport"))->isVisible());
    EXPECT_EQ(tipOf("Pb_Internet"), Cargar_Texto(9616));
    EXPECT_EQ(qobject_cast<QPushButton *>(w.control(QStringLiteral("Pb_Internet")))->text(), Cargar_Texto(9681));
    EXPECT_EQ(tipOf("fld_te_max"), QStringLiteral("Temperature between -45°C and 80°C"));
    // The Fahrenheit field carries the converted tip: -45 × 1.8 + 32 = -49 and 80 × 1.8 + 32 =
    // 176.
    EXPECT_EQ(tipOf("fld_te_max_Fahrenheit"), QStringLiteral("Temperature between -49°F and 176°F"));
    EXPECT_EQ(tipOf("Fld_Radiacion"), Cargar_Texto(9610));
    EXPECT_EQ(tipOf("fld_referencia"), QString());
    EXPECT_EQ(w.powerPage()->MyFrame4_3_1->caption(), QStringLiteral("Elements that dissipate power"));
    // isHidden tells whether the widget itself was hidden, so the check does not depend on the
    // window being on screen. The text is filled in all the same.
    EXPECT_TRUE(w.temperaturePage()->DescriptionBox1->isHidden());
    EXPECT_EQ(w.temperaturePage()->DescriptionBox1->text(), Cargar_Texto(4207) + QStringLiteral("\r\n\r\n") + Cargar_Texto(4208));
    EXPECT_TRUE(w.temperaturePage()->Image_Temperature->isHidden());
    SolutionPage *s = w.solutionPage();
    EXPECT_TRUE(s->Chk_Resistencia[3]->isHidden());
    EXPECT_EQ(s->Chk_Resistencia[3]->text(), QString());
    EXPECT_TRUE(s->SSFrame4->isHidden());
    EXPECT_EQ(s->SSFrame_Climatizadores->pos(), s->SSFrame_Ventiladores->pos());
    EXPECT_EQ(s->SSFrame_Intercambiadores_Aire_Agua->pos(), s->SSFrame_Ventiladores->pos());
    EXPECT_EQ(s->SSFrame_Ventiladores->caption(), s->chk_ventilador->text());
    EXPECT_EQ(s->SSFrame_Climatizadores->caption(), s->chk_climatizacion->text());
    const QCheckBox *families[5] = {s->chk_ventilador, s->chk_climatizacion, s->chk_inter_aire, s->chk_inter_agua,
                                    s->chk_calefactoras};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s->Lbl_Productos[i]->text(), families[i]->text()) << i;
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(s->Chk_Caudal[k]->property("tag").toString(), QString::number(waterFlows[k]));
        EXPECT_EQ(s->Chk_Caudal[k]->text(), QString::number(waterFlows[k]) + QStringLiteral(" l/h"));
    }
    // The lists hold their items once, also after a second run.
    for (int run = 0; run < 2; ++run) {
        // A second pass must not append to the lists: without emptying them first, the counts
        // would be 4 instead of 2.
        if (run == 1)
            w.cargar_labels_NoUsados();
        EXPECT_EQ(s->Lst_TipoCapoIP55->count(), 2);
        EXPECT_EQ(s->Lst_TipoCapoIP55->itemText(0), Cargar_Texto(8095));
        EXPECT_EQ(s->Lst_TipoCapoIP55->itemText(1), Cargar_Texto(8096));
        EXPECT_EQ(s->Lst_TipoCapoIP55->currentIndex(), 0);
        EXPECT_EQ(s->Lst_Unidad->count(), 2);
        EXPECT_EQ(s->Lst_Unidad->itemText(0), QStringLiteral("Watt"));
        EXPECT_EQ(s->Lst_Unidad->itemText(1), QStringLiteral("BTU/h"));
    }
}

TEST_F(CaptionPassTest, aMissingDirectTextShowsOneBoxAndKeepsTheCaption)
{
    Frm_Principal_NewDesign &w = start({423});
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(62)});
    EXPECT_EQ(prompts.last().title, Cargar_Texto(62));
    EXPECT_EQ(prompts.last().icon, Prompts::Icon::Information);
    // Run again over a caption of its own: the control keeps it, the later steps still run.
    prompts.clear();
    // Two marks set by hand: the first must survive because text 423 is missing, the second must
    // be overwritten because its step comes after the failure.
    w.powerPage()->Lbl_simultaneidad->setText(QStringLiteral("as designed"));
    w.solutionPage()->Chk_Caudal[0]->setText(QString());
    w.cargar_labels();
    EXPECT_EQ(prompts.texts(), QStringList{Cargar_Texto(62)});
    EXPECT_EQ(w.powerPage()->Lbl_simultaneidad->text(), QStringLiteral("as designed"));
    EXPECT_EQ(w.solutionPage()->Chk_Caudal[0]->text(), QStringLiteral("100 l/h"));
}

TEST_F(CaptionPassTest, aMissingTextOfTheRemainingCaptionsShowsItsStandardTextUnderTheProgramTitle)
{
    Frm_Principal_NewDesign &w = start({7001, 9305});
    // Two numbers are missing but only 7001 raises a box; 9305 goes through Cargar_Texto and turns
    // into a blank.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.last().title, programTitle);
    EXPECT_TRUE(prompts.last().text.contains(QStringLiteral("7001")));
    EXPECT_EQ(w.solutionPage()->chk_ventilador2[1]->text(), Cargar_Texto(7002));
    // Through Cargar_Texto a missing number is one blank and no box.
    EXPECT_EQ(qobject_cast<QPushButton *>(w.control(QStringLiteral("MyButton_Importar_Logo")))->text(), QStringLiteral(" "));
}

TEST_F(CaptionPassTest, theRussianEditionHidesTheLastCatalogueEntryOnly)
{
    Frm_Principal_NewDesign &w = start();
    QAction *last = w.ActiveBar2->tool(QStringLiteral("mnuHelp"), QStringLiteral("menu_catalogo8"));
    for (int language : {0, 1, 2, 3, 4, 6, 5}) {
        // Shown again before each pass, so that a hidden entry can only come from the pass just
        // run. The English table stays loaded; only the index changes.
        last->setVisible(true);
        Idioma = language;
        w.cargar_labels();
        EXPECT_EQ(last->isVisible(), language != 5) << language;
        EXPECT_TRUE(w.ActiveBar2->tool(QStringLiteral("mnuHelp"), QStringLiteral("menu_catalogo7"))->isVisible());
    }
    // The fixture does not reset Idioma, so it is put back to English here for the tests that
    // follow.
    Idioma = 1;
    EXPECT_EQ(prompts.texts(), QStringList());
}

// Tooltips never show a menu's mnemonic (the help button's tip is the Help menu's caption, text
// 233), in any edition; the window's title is the program's one name.
TEST_F(CaptionPassTest, tooltipsShowNoMnemonicInAnyEdition)
{
    // Matches an ampersand directly before a character that is neither a blank nor another
    // ampersand. A plain "A & B" is therefore no mnemonic.
    const QRegularExpression mnemonic(QStringLiteral("&[^&\\s]"));
    for (const char *edition : {"SP", "EN", "FR", "DE", "IT", "RU", "USA"}) {
        SCOPED_TRACE(edition);
        Texts::clear();
        const bool usa = QByteArray(edition) == "USA";
        ASSERT_TRUE(Texts::loadTable(textsDir + QString::fromLatin1(usa ? "EN" : edition) + QStringLiteral(".tsv")));
        if (usa)
            ASSERT_TRUE(Texts::loadTable(textsDir + QStringLiteral("USA.tsv")));
        // Each edition gets a new window, because the texts are taken over when Form_Load runs.
        window = std::make_unique<Frm_Principal_NewDesign>();
        window->Form_Load(QString());
        EXPECT_EQ(window->windowTitle(), programTitle);
        // Without an ampersand in the source text, the comparison below would hold even if nothing
        // were removed.
        ASSERT_TRUE(Cargar_Texto(233).contains(u'&'));
        const QString help = window->ActiveBar2->tool(QStringLiteral("tbStandard"), QStringLiteral("tHelp"))->toolTip();
        EXPECT_EQ(help, withoutMnemonic(Cargar_Texto(233)));
        QStringList shown;
        for (const QAction *action : window->findChildren<QAction *>())
            if (action->toolTip().contains(mnemonic))
                shown << action->objectName() + QStringLiteral(": ") + action->toolTip();
        // A tip can sit in Qt's own property or in the window's tool tip widget, so both are
        // searched.
        for (QWidget *w : window->findChildren<QWidget *>())
            for (const QString &tip : {w->toolTip(), window->toolTips()->ToolText(w)})
                if (tip.contains(mnemonic))
                    shown << w->objectName() + QStringLiteral(": ") + tip;
        EXPECT_TRUE(shown.isEmpty()) << shown.join(QStringLiteral(" | ")).toStdString();
        window.reset();
    }
    // The ampersands before "y" and "á" go, the doubled one becomes a single one, and the last
    // stays because no character follows it.
    EXPECT_EQ(withoutMnemonic(QStringLiteral("A&yuda && m&ás&")), QStringLiteral("Ayuda & más&"));
}
