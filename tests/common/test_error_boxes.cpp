// The standard failure box, the start-up box, the scripted prompts and the one-shot file
// error boxes.
#include "common/error_box.h"
#include "common/project_file_errors.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
using Kind = ScriptedPrompts::Kind;

// Loads a small text table for one test; the previous table is not needed afterwards.
void loadTexts(const QString &lines)
{
    // Each line is a number, a tab and a text. The file is closed before loading so that its bytes
    // are on disk, and the old table is cleared first so that a text left out of the new one is
    // really missing. The folder is deleted on return.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.tsv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.toUtf8());
    file.close();
    Texts::clear();
    ASSERT_TRUE(Texts::loadTable(path));
}

// Puts scripted prompts in place of real boxes for each test. The order of the two members
// matters: the scope refers to the prompts, so it must be built after them and destroyed before
// them.
class ErrorBoxes : public ::testing::Test
{
protected:
    // The flag is a global string that outlives a test. Empty is a state of its own, different
    // from both NO and SI, and the save test starts from it.
    void SetUp() override { Error_Fichero_Mostrado.clear(); }
    void TearDown() override
    {
        // The hook set by a test captures a local counter by reference, so it must not stay
        // installed once that test is over.
        setProjectResetAfterOpenError({});
        Texts::clear();
    }
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
};
} // namespace

// A step that throws gives one box and a false result instead of passing the exception on, so the
// caller can go on with the next step. The box names the step, then the number, source and text
// carried by the Failure.
TEST_F(ErrorBoxes, failedStepShowsTheStandardBoxAndTheNextStepRuns)
{
    int ran = 0;
    EXPECT_FALSE(runStep(QStringLiteral("Calculo_Climatizadores"),
                         [] { throw Failure(6, QStringLiteral("Vetrisol7"), QStringLiteral("Overflow")); }));
    EXPECT_TRUE(runStep(QStringLiteral("Calculo_Climatizadores"), [&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(prompts.shown().size(), 1);
    // May refer into the recorded list, so it is read before the next failing step adds a box.
    const auto &box = prompts.last();
    EXPECT_EQ(box.text, QStringLiteral("Error en 'Calculo_Climatizadores' # 6 fue generado por Vetrisol7\rOverflow"));
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    EXPECT_EQ(box.buttons, Prompts::Buttons::Ok);

    // Exceptions of other types are caught too. A standard one has no number or source of its own
    // and is shown as number 5 from Vetrisol with its what() text.
    EXPECT_FALSE(runStep(QStringLiteral("Paso"), [] { throw std::runtime_error("disk gone"); }));
    EXPECT_EQ(prompts.last().text, QStringLiteral("Error en 'Paso' # 5 fue generado por Vetrisol\rdisk gone"));
    EXPECT_FALSE(runStep(QStringLiteral("Paso"), [] { throw 42; }));
    // Three failing steps, three boxes; the step that succeeded added none.
    EXPECT_EQ(prompts.count(Kind::Message), 3);
}

TEST_F(ErrorBoxes, startupBoxJoinsItsTextsAndTheLine)
{
    // The message goes between texts 1019 and 1020, the line number follows, and 1021 begins the
    // title. Here the blanks come from the texts themselves and must not be doubled.
    loadTexts(QStringLiteral("1019\tAn error occurred \n1020\t on the line \n1021\terror\n"));
    EXPECT_FALSE(runStartupStep(120, [] { throw Failure(53, QStringLiteral("Vetrisol"), QStringLiteral("File not found")); }));
    EXPECT_EQ(prompts.last().text, QStringLiteral("An error occurred File not found on the line 120"));
    EXPECT_EQ(prompts.last().title, QStringLiteral("error ; Form_Load"));
    EXPECT_TRUE(runStartupStep(130, [] {}));
    EXPECT_EQ(prompts.shown().size(), 1);

    // The shipped texts have no blanks at their ends; the pieces are still kept apart.
    loadTexts(QStringLiteral("1019\tAn error occurred\n1020\ton the line\n1021\terror\n"));
    EXPECT_FALSE(runStartupStep(7, [] { throw Failure::overflow(); }));
    EXPECT_EQ(prompts.last().text, QStringLiteral("An error occurred Overflow on the line 7"));
}

// Button answers and typed replies wait in two separate queues. Input boxes and file dialogs share
// the reply queue, so replies must be queued in the order in which the calls come.
TEST_F(ErrorBoxes, scriptedPromptsAnswerInOrderAndFallBackToTheDefaults)
{
    prompts.answer(Prompts::Answer::No);
    prompts.reply(QStringLiteral(" 7 "));
    prompts.reply(QStringLiteral("/tmp/a.CLI"));
    auto &p = Prompts::instance();
    EXPECT_EQ(p.question(QStringLiteral("Save?"), QString()), Prompts::Answer::No);
    // The answer queue is empty by now, so the default button decides: the third of Yes, No,
    // Cancel.
    EXPECT_EQ(p.question(QStringLiteral("Save?"), QString(), Prompts::Buttons::YesNoCancel,
                         Prompts::DefaultButton::Third), Prompts::Answer::Cancel);
    EXPECT_EQ(p.inputBox(QStringLiteral("K ?"), QStringLiteral("K"), QStringLiteral("5")), QStringLiteral(" 7 "));
    Prompts::FileRequest open;
    open.title = QStringLiteral("Open File");
    open.filter = QStringLiteral("VetRisol files (*.CLI)|*.CLI|All the files (*.*)|*.*");
    EXPECT_EQ(p.openFileName(open), QStringLiteral("/tmp/a.CLI"));
    EXPECT_EQ(p.saveFileName(open), QString()) << "nothing queued cancels";

    // Two questions, one input box and two file dialogs. Asking for one kind gives a list with its
    // own numbering from 0.
    ASSERT_EQ(prompts.shown().size(), 5);
    EXPECT_EQ(prompts.shown().at(0).icon, Prompts::Icon::Question);
    EXPECT_EQ(prompts.shown(Kind::Input).at(0).defaultAnswer, QStringLiteral("5"));
    EXPECT_EQ(prompts.shown(Kind::OpenFile).at(0).file.filter, open.filter);
    // Neither count can be negative, so a zero sum means that everything queued was used.
    EXPECT_EQ(prompts.pendingAnswers() + prompts.pendingReplies(), 0);
}

TEST(Prompts, defaultAndEscapeAnswersAndFileFilters)
{
    using A = Prompts::Answer;
    using B = Prompts::Buttons;
    EXPECT_EQ(Prompts::defaultAnswer(B::YesNo, Prompts::DefaultButton::Second), A::No);
    // A single-button box has no third button; its only answer is taken.
    EXPECT_EQ(Prompts::defaultAnswer(B::Ok, Prompts::DefaultButton::Third), A::Ok);
    EXPECT_EQ(Prompts::escapeAnswer(B::YesNoCancel), A::Cancel);
    EXPECT_EQ(Prompts::escapeAnswer(B::YesNo), A::No);
    EXPECT_EQ(int(A::Yes), 6);

    // The text holds label and pattern in turn, split by bars. The pattern is repeated in lower
    // case so that files named either way are listed where case matters; the one without letters
    // stays single. In the next case a blank is put before the bracket.
    EXPECT_EQ(Prompts::nameFilters(QStringLiteral("VetRisol files (*.CLI)|*.CLI|All the files (*.*)|*.*")),
              QStringList({QStringLiteral("VetRisol files (*.CLI *.cli)"), QStringLiteral("All the files (*.*)")}));
    EXPECT_EQ(Prompts::nameFilters(QStringLiteral("Excel file(*.XLS)|*.XLS|Format HTML(*.HTM)|*.HTM")),
              QStringList({QStringLiteral("Excel file (*.XLS *.xls)"), QStringLiteral("Format HTML (*.HTM *.htm)")}));
    EXPECT_TRUE(Prompts::nameFilters(QString()).isEmpty());
}

TEST_F(ErrorBoxes, openErrorShowsOneBoxAndResetsOncePerOperation)
{
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv")));
    int resets = 0;
    setProjectResetAfterOpenError([&] { ++resets; });

    // NO arms the box. The first call shows it, runs the reset and sets SI; the next two find SI
    // and do neither, so a read that fails at several levels reports once.
    Error_Fichero_Mostrado = QStringLiteral("NO");
    Mensaje_Error_Abrir();
    Mensaje_Error_Abrir();
    Mensaje_Error_Abrir();
    EXPECT_EQ(prompts.count(Kind::Message), 1);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Error_Fichero_Mostrado, QStringLiteral("SI"));
    const auto &box = prompts.last();
    EXPECT_EQ(box.text, QStringLiteral("Error al intentar abrir el archivo\r\nEs posible que el formato sea incorrecto"));
    EXPECT_EQ(box.title, QStringLiteral("ERROR"));
    EXPECT_EQ(box.icon, Prompts::Icon::Critical);

    Error_Fichero_Mostrado = QStringLiteral("NO"); // the next read arms it again
    Mensaje_Error_Abrir();
    EXPECT_EQ(prompts.count(Kind::Message), 2);
    EXPECT_EQ(resets, 2);
}

TEST_F(ErrorBoxes, saveErrorIsSilentUntilArmedAndThenShowsOnce)
{
    ASSERT_TRUE(Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv")));
    // Even without a box the call leaves SI behind, so a later save error stays silent until
    // something sets NO.
    Mensaje_Error_Guardar(); // flag still empty: no box
    EXPECT_EQ(prompts.shown().size(), 0);
    EXPECT_EQ(Error_Fichero_Mostrado, QStringLiteral("SI"));

    Error_Fichero_Mostrado = QStringLiteral("NO");
    Mensaje_Error_Guardar();
    Mensaje_Error_Guardar();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.last().text, QStringLiteral("Error al intentar salvar el archivo\r\nEs posible que la unidad este protegida o llena."));
    EXPECT_EQ(prompts.last().title, QStringLiteral("ERROR"));
    EXPECT_EQ(prompts.last().icon, Prompts::Icon::Critical);
}

// The table lacks the second half of the save message. That failure goes to the caller before a
// box is shown, unlike the open box, which shows whatever texts it has.
TEST_F(ErrorBoxes, saveErrorFailsToItsCallerWhenItsTextIsMissing)
{
    loadTexts(QStringLiteral("62\tERROR\n1073\tError when trying to save the file \n"));
    Error_Fichero_Mostrado = QStringLiteral("NO");
    EXPECT_THROW(Mensaje_Error_Guardar(), Failure);
    EXPECT_EQ(prompts.shown().size(), 0);

    // The open box takes its texts through Cargar_Texto: missing ones show as a blank.
    Error_Fichero_Mostrado = QStringLiteral("NO");
    Mensaje_Error_Abrir();
    EXPECT_EQ(prompts.last().text, QStringLiteral(" \r\n "));
}
