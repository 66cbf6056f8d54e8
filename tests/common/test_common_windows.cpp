/*
 * Exercises the shared dialogs, tooltips, docking, external programs, Qt translations and fonts,
 * mostly by working real widgets and reading their state back. Work that waits in the event queue
 * gets its turn through processEvents before the result is checked. Modal boxes block the caller,
 * so a zero timer is queued beforehand to read and answer them from inside their own loop. The
 * text table, the program folder and the installed Qt translation are process-wide: a test sets
 * what it needs first, and what it leaves behind is what the next one meets.
 */
#include "common/about_dialog.h"
#include "common/display_check.h"
#include "common/external_programs.h"
#include "common/failure.h"
#include "common/input_box_dialog.h"
#include "common/program_fonts.h"
#include "common/program_paths.h"
#include "common/qt_prompts_dialog.h"
#include "common/qt_translation.h"
#include "common/safety_coefficient.h"
#include "common/safety_coefficient_dialog.h"
#include "common/texts.h"
#include "common/tool_tip_widget.h"
#include "common/window_embedding_widget.h"
#include "enclosure/drawing.h"
#include "report/report_viewer_window.h"
#include "report/sheet_painter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QRegularExpression>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
class CommonWindows : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, not before each one. A test that loads another
    // language leaves it loaded, so tests that compare English words have to run before such a
    // test or load EN.tsv themselves.
    static void SetUpTestSuite()
    {
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
    }
};

// Stands in for the main window's margin list. The item index times 10 is the margin, and it
// starts at index 2, which is 20 %. The parent owns the list.
QComboBox *marginList(QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->addItems({QStringLiteral("0 %"), QStringLiteral("10 %"), QStringLiteral("20 %"), QStringLiteral("30 %"),
                    QStringLiteral("40 %"), QStringLiteral("50 %")});
    list->setCurrentIndex(2);
    return list;
}
} // namespace

TEST_F(CommonWindows, safetyMarginTable)
{
    // The margin starts at 30, rises by 10 with each step of the first index and falls by 10 with
    // each step of the second: [2][0] gives 30 + 20 = 50, [0][2] gives 30 - 20 = 10.
    const int expected[3][3] = {{30, 20, 10}, {40, 30, 20}, {50, 40, 30}}; // [filter change][pollution]
    for (int f = 0; f < 3; ++f)
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(safetyMargin(f, p), expected[f][p]) << f << " " << p;
            EXPECT_EQ(safetyListIndex(safetyMargin(f, p)), expected[f][p] / 10);
        }
    // The assistant opens on the list's margin: some pair gives every step from 10 to 50.
    for (int margin = 0; margin <= 60; margin += 5) {
        // Steps of 5 also try values that no pair gives, such as 0, 15 and 60, for which the
        // function has to return false.
        int f = -1, p = -1;
        const bool found = safetyOptionsFor(margin, f, p);
        EXPECT_EQ(found, margin >= 10 && margin <= 50 && margin % 10 == 0) << margin;
        // The pair itself is not compared, because several can give one margin: 30 comes from
        // (0,0), (1,1) and (2,2). It is enough that the pair found leads back to the margin.
        if (found)
            EXPECT_EQ(safetyMargin(f, p), margin);
    }
}

// Follows the assistant through its whole life: opening it locks the main window, a click on an
// option updates the title, and Accept writes the margin to the list, unlocks the main window and
// destroys the dialog.
TEST_F(CommonWindows, safetyDialogSetsTheListAndFreesTheMainWindow)
{
    QMainWindow main;
    QComboBox *list = marginList(&main);
    main.show();

    // A QPointer turns null when the dialog is destroyed, which is what lets the test check for it
    // later; a plain pointer would dangle.
    QPointer<Frm_CoeficienteSeguridad> dialog = Frm_CoeficienteSeguridad::open(list, &main);
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(dialog->isEnabled()) << "the assistant itself takes input";
    // It opens on the list's 20 %.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Coefficient of security: 20%"));
    // Shows which pair was chosen for 20 %. Both (0,1) and (1,2) give 20, but this click sets the
    // second index to 2, and only from the first pair does that give 10; from (1,2) the title
    // would stay at 20.
    dialog->Option2[2]->click(); // low pollution, filters changed often
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Coefficient of security: 10%"));
    dialog->pb_aceptar->click();
    QApplication::processEvents();
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(dialog.isNull()) << "the assistant is gone after Accept";

    // Index 5 is 50 %, which only the pair (2,0) gives, so here the checked buttons can be named.
    // Accepting without a change has to leave the list where it was.
    list->setCurrentIndex(5);
    dialog = Frm_CoeficienteSeguridad::open(list, &main);
    EXPECT_TRUE(dialog->Option1[2]->isChecked());
    EXPECT_TRUE(dialog->Option2[0]->isChecked());
    dialog->pb_aceptar->click();
    EXPECT_EQ(list->currentIndex(), 5);
}

TEST_F(CommonWindows, safetyDialogClosedAnyOtherWayFreesTheMainWindowToo)
{
    QMainWindow main;
    QComboBox *list = marginList(&main);
    for (int way = 0; way < 3; ++way) {
        // The main window and the list are reused for the three ways, so a lock left by one would
        // carry over to the next. The third way deletes the dialog without closing it, which means
        // that unlocking must not depend on reject or close being called.
        QPointer<Frm_CoeficienteSeguridad> dialog = Frm_CoeficienteSeguridad::open(list, &main);
        ASSERT_FALSE(main.isEnabled());
        if (way == 0)
            dialog->reject(); // Escape
        else if (way == 1)
            dialog->close();
        else
            delete dialog;
        QApplication::processEvents();
        EXPECT_TRUE(main.isEnabled()) << way;
        EXPECT_EQ(list->currentIndex(), 2) << "only Accept changes the margin";
    }
}

TEST_F(CommonWindows, inputBoxShowsTheTrimmedDefaultAndReturnsWhatWasTyped)
{
    // The texts reach the box through static members, so they have to be set before the box is
    // constructed.
    Frm_Inputbox2::Message_Aux = QStringLiteral("Number of units");
    Frm_Inputbox2::Title_Aux = QStringLiteral("Title");
    Frm_Inputbox2::Default_Aux = QStringLiteral("  5 ");
    {
        // Lives in its own block so that it is gone before InputBox2 opens a modal box of its own.
        Frm_Inputbox2 box;
        box.show();
        EXPECT_EQ(box.Text1->text(), QStringLiteral("5"));
        // The default comes up selected, so that typing replaces it.
        EXPECT_EQ(box.Text1->selectedText(), QStringLiteral("5"));
        EXPECT_EQ(box.Label1->text(), QStringLiteral("Number of units"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Title"));
        EXPECT_EQ(box.Pb_Aceptar->text(), QStringLiteral("Accept"));
        EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
    }

    // InputBox2 returns only once its box is closed, so the answer is queued first and runs inside
    // the modal loop, where it finds the open box. The assertion sits in the inner lambda because
    // ASSERT needs a function that returns nothing, and the outer one returns the typed text.
    auto answer = [](const QString &typed, bool accept) {
        QTimer::singleShot(0, [typed, accept] {
            auto *box = qobject_cast<Frm_Inputbox2 *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->Text1->setText(typed);
            (accept ? box->Pb_Aceptar : box->Pb_Cancelar)->click();
        });
        return Frm_Inputbox2::InputBox2(QStringLiteral("K"), QStringLiteral("T"), QStringLiteral("7"));
    };
    // Only the default is trimmed. What the user typed, here " 12 ", is returned with its blanks.
    EXPECT_EQ(answer(QStringLiteral(" 12 "), true), QStringLiteral(" 12 ")) << "blanks come back unchanged";
    // Cancel gives the same empty text as accepting an empty field, so a caller cannot tell the
    // two apart.
    EXPECT_EQ(answer(QStringLiteral("12"), false), QString());
    EXPECT_EQ(answer(QString(), true), QString());
}

TEST_F(CommonWindows, displayCheckRuleAndWarning)
{
    struct Case { int bits, width; bool insufficient; };
    // The cases sit on both limits: 8 bits are enough and 4 are not, a width of 800 is enough and
    // 799 is not. Falling short in one of the two is sufficient, as with 32 bits at a width of
    // 640.
    for (const Case &c : {Case{8, 1024, false}, Case{4, 1024, true}, Case{32, 640, true}, Case{24, 800, false},
                          Case{24, 799, true}})
        EXPECT_EQ(displayInsufficient(Numero_Colores(1, c.bits), c.width), c.insufficient) << c.bits << " " << c.width;

    // Each number carries one leading blank, which explains the double blank after the x here and
    // after the colons in the warning below.
    EXPECT_EQ(resolutionText(1024, 768), QStringLiteral(" 1024 x  768"));
    // With 32 bits the count is 2^32 = 4294967296, one more than an unsigned 32-bit number can
    // hold, so a narrower type would break the last line of the warning.
    const QString warning = displayWarningText(resolutionText(640, 480), Numero_Colores(1, 32));
    EXPECT_TRUE(warning.startsWith(QStringLiteral("NOTE: \r\n\r\nThe current configuration of the screen is: \r\n")));
    EXPECT_TRUE(warning.contains(QStringLiteral("Screen resolution:  640 x  480\r\n")));
    EXPECT_TRUE(warning.contains(QStringLiteral("Number of colors:  4294967296\r\n\r\n")));
}

// The lookup, the start and the desktop handler are passed in as functions, so the test controls
// which browsers exist and whether they start, and no real program is launched.
TEST_F(CommonWindows, browsersAreTriedInOrderThenTheDesktopHandler)
{
    QStringList started;
    // Makes a lookup that answers with a path for an installed name and with an empty string for
    // the others. The list is captured by value because the returned function outlives the call.
    auto finder = [](QStringList installed) {
        return [installed](const QString &name) {
            return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        };
    };
    auto failingStart = [&started](const QString &program, const QStringList &) {
        started << program;
        return false;
    };
    QStringList desktop;
    // Fails as well, so that the first openAddress below has nothing left to try and must return
    // false.
    auto opener = [&desktop](const QString &address) {
        desktop << address;
        return false;
    };

    // Firefox there but failing: Chrome next; then the open build; then the desktop handler.
    EXPECT_FALSE(ExternalPrograms::openAddress(QStringLiteral("https://example.org"),
                                               finder({"firefox", "google-chrome", "chromium"}), failingStart, opener));
    EXPECT_EQ(started, (QStringList{"/usr/bin/firefox", "/usr/bin/google-chrome", "/usr/bin/chromium"}));
    // The desktop handler gets the address once, after the three browsers have failed.
    EXPECT_EQ(desktop, QStringList{"https://example.org"});

    started.clear();
    auto goodStart = [&started](const QString &program, const QStringList &arguments) {
        started << program + u' ' + arguments.join(u' ');
        return true;
    };
    // With only firefox-esr installed the search has to go on past the plain name. The first good
    // start ends it, and the address is the single argument.
    EXPECT_TRUE(ExternalPrograms::openAddress(QStringLiteral("https://example.org"), finder({"firefox-esr"}),
                                              goodStart, opener));
    EXPECT_EQ(started, QStringList{"/usr/bin/firefox-esr https://example.org"});
}

TEST_F(CommonWindows, systemInformationProgramOfTheDesktop)
{
    auto only = [](const QString &installed) {
        return [installed](const QString &name) { return name == installed ? QStringLiteral("/usr/bin/") + name : QString(); };
    };
    // The result is a command as a list, the program's path first and its arguments after it. Here
    // the second item selects the page to open, while kinfocenter below needs none; an empty list
    // means that no program was found.
    EXPECT_EQ(ExternalPrograms::systemInfoCommand(only(QStringLiteral("gnome-control-center"))),
              (QStringList{"/usr/bin/gnome-control-center", "info-overview"}));
    EXPECT_EQ(ExternalPrograms::systemInfoCommand(only(QStringLiteral("kinfocenter"))),
              QStringList{"/usr/bin/kinfocenter"});
    EXPECT_TRUE(ExternalPrograms::systemInfoCommand(only(QStringLiteral("none"))).isEmpty());
}

TEST_F(CommonWindows, aboutBoxNeedsItsLogo)
{
    // The folder is a process-wide setting, and the box reads its logo from there while it is
    // constructed.
    ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
    {
        frm_acercade box;
        EXPECT_EQ(box.windowTitle(), QStringLiteral("About VetRisol"));
        EXPECT_FALSE(box.Pix1->pixmap().isNull());
        EXPECT_EQ(box.Pix1->x(), 240);
    }
    QTemporaryDir empty;
    ProgramPaths::setProgramFolder(empty.path());
    // Without the logo the constructor itself throws, so a caller must expect the failure on
    // creating the box, not on showing it.
    EXPECT_THROW(frm_acercade box, Failure);
    // The setting outlives the test and the temporary folder does not, so it must not go on
    // pointing there.
    ProgramPaths::setProgramFolder(QString());
}

// The about box only closes: its button carries each edition's word for close (German and
// Russian once showed their words for accepting), whole on the button, and closes the box.
TEST_F(CommonWindows, aboutBoxClosesWithTheEditionsWordForClose)
{
    ProgramPaths::setProgramFolder(QStringLiteral(VETRISOL_PROGRAM_DIR));
    struct Case { const char *table; const char *close; };
    const Case cases[] = {{"SP", "Cerrar"}, {"EN", "Close"}, {"FR", "Fermer"}, {"DE", "Schließen"},
                          {"IT", "Chiudi"}, {"RU", "Закрыть"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        // The table of the previous pass is dropped first, so that a word missing from this
        // edition cannot be covered by the one before.
        Texts::clear();
        ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/%1.tsv").arg(QLatin1String(c.table))));
        frm_acercade box;
        box.show();
        QApplication::processEvents();
        // The expected words hold letters outside ASCII, such as the ß in Schließen, so they are
        // decoded as UTF-8 before the comparison.
        EXPECT_EQ(box.SSCommand1->text(), QString::fromUtf8(c.close));
        // The word's drawn width plus 12 pixels must fit in the button. The box was shown and
        // events were processed first, so the font and the size are the final ones.
        EXPECT_LE(box.SSCommand1->fontMetrics().horizontalAdvance(box.SSCommand1->text()) + 12, box.SSCommand1->width());
        box.SSCommand1->click();
        QApplication::processEvents();
        EXPECT_FALSE(box.isVisible());
    }
    ProgramPaths::setProgramFolder(QString());
}

TEST_F(CommonWindows, toolTipsKeepOneTextPerControl)
{
    QWidget form;
    auto *field = new QLineEdit(&form);
    auto *other = new QLineEdit(&form);
    // Declared after the form, so it is destroyed before the controls it refers to.
    clsToolTip tips;
    EXPECT_FALSE(tips.AddTool(field, QStringLiteral("early"))) << "nothing before Create";
    EXPECT_EQ(tips.ToolCount(), 0);
    ASSERT_TRUE(tips.Create(&form));

    EXPECT_TRUE(tips.AddTool(field, QStringLiteral("Temperature between -40 °C and 90 °C")));
    EXPECT_FALSE(tips.AddTool(field, QStringLiteral("second"))) << "a control has one tool";
    EXPECT_EQ(tips.ToolText(field), QStringLiteral("Temperature between -40 °C and 90 °C"));
    // setToolText changes only a control that already has a tool, unlike AddTool, which creates
    // one. A second AddTool on the same control is refused and keeps the first text.
    tips.setToolText(field, QStringLiteral("changed"));
    EXPECT_EQ(tips.ToolText(field), QStringLiteral("changed"));
    tips.setToolText(other, QStringLiteral("none"));
    EXPECT_FALSE(tips.HasToolTip(other)) << "writing a text adds no tool";
    tips.setToolText(field, QString());
    EXPECT_FALSE(tips.HasToolTip(field)) << "an empty text removes the tool";

    // An empty text means two things: AddTool registers the control with nothing to show, while
    // setToolText with an empty text takes the tool away, as just seen on the field.
    EXPECT_TRUE(tips.AddTool(other, QString()));
    EXPECT_TRUE(tips.HasToolTip(other));
    EXPECT_EQ(tips.ToolText(other), QString());

    tips.setToolTipHeader(QStringLiteral("Header"));
    // The field lost its tool above, so it can be added again. The header is joined in front of
    // the text with a line break, and ToolText returns both.
    tips.AddTool(field, QStringLiteral("text"));
    EXPECT_EQ(tips.ToolText(field), QStringLiteral("Header\r\ntext"));
    tips.setToolTipHeader(QString());
    EXPECT_TRUE(tips.ToolTipHeaderShow());

    // Zero is stored as 65535, while 240 is kept as given.
    tips.setMaxTipWidth(0);
    EXPECT_EQ(tips.MaxTipWidth(), 65535);
    tips.setMaxTipWidth(240);
    EXPECT_EQ(tips.MaxTipWidth(), 240);
    // There is no margin number 7: writing it is ignored and reading it gives 0.
    tips.setMargin(7, 5);
    EXPECT_EQ(tips.Margin(7), 0);

    // Two tools are registered at this point, for the field and the other control, so one has to
    // remain.
    delete field;
    EXPECT_EQ(tips.ToolCount(), 1) << "a destroyed control leaves no tool behind";
}

TEST_F(CommonWindows, toolTipTextIsEchoedWhenThePointerEntersTheControl)
{
    QWidget form;
    auto *field = new QLineEdit(&form);
    clsToolTip tips;
    tips.Create(&form);
    tips.AddTool(field, QStringLiteral("Customer Name"));
    QStringList echoed;
    tips.setStatusEcho([&echoed](const QString &text) { echoed << text; });
    // The event is made by hand and sent straight to the control, so the test does not depend on
    // where the real pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(field, &enter);
    EXPECT_EQ(echoed, QStringList{QStringLiteral("Customer Name")});
}

TEST_F(CommonWindows, dockedWindowFillsItsContainer)
{
    QWidget main;
    auto *container = new QWidget(&main);
    container->setGeometry(10, 10, 200, 100); // 3000 x 1500 twips
    auto *viewer = new QWidget;
    // A size different from the container's, so the geometry check proves that docking changed it.
    viewer->resize(500, 400);
    // Docking makes the viewer a child of the container. From then on the container owns it, and
    // the test must not delete it.
    dockForm(viewer, container, true);
    main.show();
    QApplication::processEvents();
    EXPECT_EQ(viewer->parentWidget(), container);
    EXPECT_FALSE(viewer->isWindow());
    EXPECT_EQ(viewer->geometry(), QRect(0, 0, 200, 100));
    EXPECT_TRUE(viewer->isVisible());

    // The docked window has to follow later changes too, not just take the size it found when it
    // was docked.
    container->resize(300, 120);
    QApplication::processEvents();
    EXPECT_EQ(viewer->geometry(), QRect(0, 0, 300, 120));
}

// Qt's own buttons in the edition's language: a real message box, read while it is open and
// closed by a timer. English installs none; a missing translation leaves English and goes on.
TEST_F(CommonWindows, messageBoxButtonsSpeakTheEditionsLanguage)
{
    struct Case { int idioma; const char *yes; const char *no; };
    // The order matters: 6 and 1 come after Russian, so their English buttons also show that
    // installing an English edition takes the earlier translation away.
    const Case cases[] = {{2, "&Oui", "&Non"}, {3, "&Ja", "&Nein"}, {5, "&Да", "&Нет"}, {6, "&Yes", "&No"},
                          {1, "&Yes", "&No"}};
    for (const Case &c : cases) {
        ASSERT_TRUE(QtTranslation::install(c.idioma)) << QtTranslation::filePath(c.idioma).toStdString();
        QStringList shown;
        // Queued before message() blocks. Capturing by reference holds because the call does not
        // return until the box is closed, so the list is still there when the timer fires. The No
        // click both closes the box and becomes its answer.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton *button : box->buttons())
                shown << button->text();
            box->button(QMessageBox::No)->click();
        });
        QtPrompts prompts;
        EXPECT_EQ(prompts.message(QStringLiteral("?"), QStringLiteral("t"), Prompts::Icon::Question,
                                  Prompts::Buttons::YesNo), Prompts::Answer::No);
        // Looks for the two words without regard to position, since the order of the buttons
        // depends on the platform's style.
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.yes)) && shown.contains(QString::fromUtf8(c.no)))
            << c.idioma << ": " << shown.join(u',').toStdString();
    }
    // English has no file to load, which is why its path is empty although install succeeded
    // above. Edition 0 takes Qt's Spanish file.
    EXPECT_EQ(QtTranslation::filePath(1), QString());
    EXPECT_EQ(QtTranslation::filePath(0).section(u'/', -1), QStringLiteral("qtbase_es.qm"));
    EXPECT_EQ(QtTranslation::editionLanguage(QStringLiteral("USA")), 6);
    EXPECT_EQ(QtTranslation::editionLanguage(QStringLiteral("RU")), 5);
}

// A translation folder without Qt's file: the install fails, the one installed before is gone
// (Qt's buttons English again), and the edition's own texts load all the same.
TEST_F(CommonWindows, missingQtTranslationLeavesEnglishAndTheProgramsTexts)
{
    // French goes in first, so the failed install below has something to remove.
    ASSERT_TRUE(QtTranslation::install(2));
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(QtTranslation::install(2, empty.path()));
    // A folder that does not exist fails in the same way as an empty one.
    EXPECT_FALSE(QtTranslation::install(5, empty.path() + QStringLiteral("/none")));
    // The path is put together without a look at the disk: it names a file that is not there.
    EXPECT_EQ(QtTranslation::filePath(5, empty.path()), empty.path() + QStringLiteral("/qtbase_ru.qm"));
    // English needs no file, so it succeeds even with an empty folder.
    EXPECT_TRUE(QtTranslation::install(1, empty.path()));

    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/FR.tsv")));
    EXPECT_EQ(Cargar_Texto(8504), QStringLiteral("Température"));
    // Fails after the French texts were loaded. The box below then has a French message, which
    // does not depend on Qt's file, and English buttons.
    EXPECT_FALSE(QtTranslation::install(2, empty.path()));
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *button : box->buttons())
            shown << button->text();
        box->button(QMessageBox::Yes)->click();
    });
    QtPrompts prompts;
    EXPECT_EQ(prompts.message(Cargar_Texto(8504), QStringLiteral("t"), Prompts::Icon::Question,
                              Prompts::Buttons::YesNo), Prompts::Answer::Yes);
    EXPECT_TRUE(shown.contains(QStringLiteral("&Yes")) && shown.contains(QStringLiteral("&No"))) << shown.join(u',').toStdString();
}

// Every family the windows, the templates and the drawings name is drawn with the face the
// program brings, whatever fonts the machine has (run the suite with and without a desktop's
// fonts: Liberation or URW faces take "Arial" otherwise).
TEST_F(CommonWindows, everyNamedFamilyIsDrawnWithTheBundledFace)
{
    const QString bundled = ProgramFonts::bundledFamily();
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral(VETRISOL_PROGRAM_DIR "/fonts/DejaVuSans.ttf")));
    QStringList families = ProgramFonts::namedFamilies();
    // The families of the report templates' cells.
    const QRegularExpression fontName(QStringLiteral("\"font\"\\s*:\\s*\\{[^}]*\"name\"\\s*:\\s*\"([^\"]+)\""));
    // The pattern above stays inside one "font" object, because it does not run past a closing
    // brace, and captures the name given there. Names found in the templates join the list once
    // each.
    const QDir templates(QStringLiteral(VETRISOL_RESOURCES_DIR "/esquemas"));
    for (const QString &name : templates.entryList({QStringLiteral("*.json")})) {
        QFile file(templates.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const auto &match : fontName.globalMatch(QString::fromUtf8(file.readAll())))
            if (!families.contains(match.captured(1)))
                families << match.captured(1);
    }
    // Guards the loop below, which would pass without checking anything if the list were empty.
    EXPECT_TRUE(families.contains(QStringLiteral("Arial")));
    for (const QString &named : families) {
        SCOPED_TRACE(named.toStdString());
        for (const bool bold : {false, true}) {
            // The two routes a name can take: here it is resolved by the program before the font
            // is made, further down the raw name goes to QFont and depends on Qt's substitution.
            QFont resolved(ProgramFonts::family(named));
            resolved.setBold(bold);
            EXPECT_EQ(QFontInfo(resolved).family().toStdString(), bundled.toStdString());
            // QFontInfo tells which family was matched, QRawFont the face that is really loaded,
            // so both are asked. Case is levelled because only the name matters.
            EXPECT_EQ(QRawFont::fromFont(resolved).familyName().toLower().toStdString(), bundled.toLower().toStdString());
            QFont substituted(named); // a style sheet's or a widget's family
            substituted.setBold(bold);
            EXPECT_EQ(QRawFont::fromFont(substituted).familyName().toLower().toStdString(), bundled.toLower().toStdString());
        }
    }
    // The faces the program actually draws with: the windows' default, the report cells, the
    // drawing's dimensions and the report viewer.
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), bundled.toStdString());
    EXPECT_EQ(QFontInfo(cellQFont(CellFont{QStringLiteral("Arial"), 8.25})).family().toStdString(), bundled.toStdString());
    EXPECT_EQ(QFontInfo(cellQFont(CellFont{QStringLiteral("Ms Sans Serif"), 8.25, true})).family().toStdString(), bundled.toStdString());
    EXPECT_EQ(QFontInfo(drawingTextFont(10)).family().toStdString(), bundled.toStdString());
    frm_ver viewer;
    EXPECT_EQ(QFontInfo(viewer.font()).family().toStdString(), bundled.toStdString());
    QLabel label(QStringLiteral("Arial"));
    label.setStyleSheet(QStringLiteral("QLabel { font-family: 'MS Sans Serif'; font-size: 8pt; }"));
    // A style sheet's font reaches the widget when it is polished, normally on showing. The label
    // is never shown, so without this call its font would still be the default.
    label.ensurePolished();
    EXPECT_EQ(QRawFont::fromFont(label.font()).familyName().toLower().toStdString(), bundled.toLower().toStdString());
}

// Families the program does not name: one the machine lacks is drawn with the bundled face
// (not with whatever the machine's font configuration picks), one the machine has keeps its
// own face; the report cells resolve theirs the same way.
TEST_F(CommonWindows, unnamedFamiliesTakeTheBundledFaceOnlyWhereTheMachineLacksThem)
{
    const QString bundled = ProgramFonts::bundledFamily();
    const QString lacking = QStringLiteral("Vetrisol No Such Face");
    const QString serif = QStringLiteral("DejaVu Serif"); // fonts-dejavu-core, beside the bundled face
    // The cases mean something only under these conditions: one family is missing from the
    // machine, the other is installed and is not among the names the program maps itself.
    ASSERT_FALSE(QFontDatabase::hasFamily(lacking));
    ASSERT_TRUE(QFontDatabase::hasFamily(serif));
    ASSERT_FALSE(ProgramFonts::namedFamilies().contains(serif));
    // A missing family and an unnamed one both fall back to the bundled face; the installed serif
    // keeps its own.
    const struct
    {
        QString named;
        QString drawn;
    } cases[] = {{lacking, bundled}, {QString(), bundled}, {serif, serif}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        EXPECT_EQ(ProgramFonts::family(c.named), c.drawn);
        const QFont cell = cellQFont(CellFont{c.named, 8.25});
        // The first check is the family the cell asks for, the second the one Qt matched. If they
        // differed, the machine's font configuration would have stepped in.
        EXPECT_EQ(cell.family(), c.drawn);
        EXPECT_EQ(QFontInfo(cell).family(), c.drawn);
    }
}
