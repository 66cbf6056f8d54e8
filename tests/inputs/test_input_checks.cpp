// The checks of the input fields on leaving, the twin rules, the installation view, the
// supply and the data-logger buttons, as plain functions.
#include "../support/print_qt.h"
#include "common/failure.h"
#include "common/ini_file.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "common/units.h"
#include "inputs/datalogger_entry.h"
#include "inputs/power_checks.h"
#include "inputs/project_data_rules.h"
#include "inputs/site_checks.h"
#include "inputs/temperature_checks.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <deque>

using namespace Inputs;
using TF = TemperatureField;

namespace {

// Feeds typed values to the input checks and compares what comes back: the replacement text, the
// text for the twin field, the notices and the focus and page flags. Most tests walk a table of
// cases, and the helpers below turn message numbers into expected texts, so wording is mainly
// compared with the loaded table rather than with literals. Questions are answered by Answers, the
// data-logger window is a fake, and message boxes raised by its buttons go to scripted prompts.
// The loaded texts and Idioma are shared between tests, so SetUp puts them in a known state before
// each one.
class InputChecks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Emptied before loading because a test may leave the texts in another state:
        // altitudeAndFeet clears them halfway and relies on this reload for the tests that follow.
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv"));
        IniFile::setAnsiCodePage("windows-1252");
        Idioma = 0;
    }
};

// Usable only once SetUp has loaded the table, which is why the case tables that call it are built
// inside the test bodies and not at namespace scope.
QString text(int number)
{
    return Texts::require(number);
}

// Expected message for a Fahrenheit field: the Celsius text from the table, passed through the
// program's own converter. An error in the converter would therefore show on both sides of a
// comparison, so fahrenheitMessagesAsShown also holds two results against literal texts.
QString fahrenheitText(int number)
{
    QString t = text(number);
    return Convertir_Texto_Celsius_a_Fahrenheit(t);
}

// Drops titles and icons so that a whole list can be compared at once: an empty list means no box
// at all, and an extra or reordered box fails the comparison.
QStringList noticeTexts(const FieldCheck &check)
{
    QStringList texts;
    for (const Notice &notice : check.notices)
        texts << notice.text;
    return texts;
}

// Answers questions from a script and keeps what was asked.
struct Answers
{
    std::deque<bool> script;
    QStringList asked;
    // The returned callable keeps a pointer to this object, so the Answers must outlive the check
    // that uses it. An exhausted script answers no, and unused answers go unnoticed here; a
    // missing or surplus question is caught by comparing the asked list.
    Ask ask()
    {
        return [this](const QString &question) {
            asked << question;
            const bool yes = script.empty() ? false : script.front();
            if (!script.empty())
                script.pop_front();
            return yes;
        };
    }
};

// One leave of a temperature field with everything it should cause. The two text pointers separate
// three outcomes: nullptr for a field that is not touched, "" for one that is cleared, and any
// other string for the exact new content.
struct TemperatureCase
{
    TF field;
    const char *typed;
    // Text of the opposite bound in the same scale, the minimum for a maximum field and the
    // reverse. Blank switches the order check off.
    const char *partner;
    // Matters where an inside maximum is refused: the fallback is 35 when true and 45 when false.
    bool indoor;
    // Replies in the order the questions come. Cases that expect no question leave it empty, so an
    // unexpected question would be refused as well as recorded.
    std::deque<bool> answers;
    const char *text;        // nullptr: left as it was
    const char *twin;        // nullptr: twin left as it was
    QList<int> questions;    // the warnings asked, in order
    QString notice;          // the one message box ("" none)
    bool pageForward;
    bool focusBack;
};

} // namespace

// Cases sit in pairs around each limit, so moving a limit by one degree fails a row. For the
// outside maximum, 80 passes and 81 is refused, while 55 passes silently and 56 asks first. The
// inside maximum asks between 51 and 89 but not at 90, and again at 19 but not at 20.
TEST_F(InputChecks, temperatureLeaveChecks)
{
    // Twins are converted from the whole number that is kept, not from the raw input: 12.7 is
    // first rounded down to 12, which gives 53.6 and so "54", and -12.7 becomes -13, which gives
    // 8.6 and so "9". Likewise -18 gives -0.4, which must appear as "0" and not as "-0".
    const TemperatureCase cases[] = {
        // Outside maximum: range, the question above 55, order against the minimum.
        {TF::te_max, "80", "", true, {true}, "80", "176", {1068}, {}, false, false},
        {TF::te_max, "81", "", true, {}, "", "", {}, text(1066), true, true},
        {TF::te_max, "55", "", true, {}, "55", "131", {}, {}, false, false},
        {TF::te_max, "56", "", true, {false}, "", "", {1068}, {}, true, true},
        {TF::te_max, "-45", "", true, {}, "-45", "-49", {}, {}, false, false},
        {TF::te_max, "-46", "", true, {}, "", "", {}, text(1066), true, true},
        {TF::te_max, "10", "10", true, {}, "10", "50", {}, {}, false, false},
        {TF::te_max, "9", "10", true, {}, "", "", {}, text(1067), true, true},
        {TF::te_max, "-", "", true, {}, "", "", {}, Cargar_Texto(69), false, true},
        {TF::te_min, "-", "", true, {}, "", "", {}, Cargar_Texto(69), true, true},
        {TF::te_min, "11", "10", true, {}, "", "", {}, text(1067), true, true},
        {TF::te_min, "-61", "", true, {}, "", "", {}, text(9051), true, true},
        // Inside maximum: the two questions and the indoor or outdoor fallback.
        {TF::td_max, "90", "", true, {}, "90", "194", {}, {}, false, false},
        {TF::td_max, "89", "", true, {true}, "89", "192", {1062}, {}, false, false},
        {TF::td_max, "50", "", true, {}, "50", "122", {}, {}, false, false},
        {TF::td_max, "51", "", true, {true}, "51", "124", {1062}, {}, false, false},
        {TF::td_max, "20", "", true, {}, "20", "68", {}, {}, false, false},
        {TF::td_max, "19", "", true, {true}, "19", "66", {4014}, {}, false, false},
        {TF::td_max, "4", "", true, {}, "35", "95", {}, text(1059), true, true},
        {TF::td_max, "4", "", false, {}, "45", "113", {}, text(1059), true, true},
        {TF::td_max, "60", "", true, {false}, "35", "95", {1062}, {}, true, true},
        {TF::td_max, "19", "", false, {false}, "45", "113", {4014}, {}, true, true},
        // The fallback is not checked against the minimum.
        {TF::td_max, "60", "40", true, {false}, "35", "95", {1062}, {}, true, true},
        {TF::td_max, "30", "40", true, {}, "35", "95", {}, text(1060), true, true},
        {TF::td_min, "41", "40", true, {}, "", "", {}, text(1065), true, true},
        // Fahrenheit twins: bounds and thresholds converted, messages rewritten, no fallback.
        {TF::td_max_Fahrenheit, "150", "", true, {false}, "", "", {1062}, {}, true, true},
        {TF::td_max_Fahrenheit, "194", "", true, {}, "194", "90", {}, {}, false, false},
        {TF::td_max_Fahrenheit, "193", "", true, {true}, "193", "89", {1062}, {}, false, false},
        {TF::td_max_Fahrenheit, "67", "", true, {true}, "67", "19", {4014}, {}, false, false},
        {TF::td_max_Fahrenheit, "40", "", true, {}, "", "", {}, fahrenheitText(1059), true, true},
        {TF::te_max_Fahrenheit, "177", "", true, {}, "", "", {}, fahrenheitText(1066), true, true},
        {TF::te_max_Fahrenheit, "132", "", true, {true}, "132", "56", {1068}, {}, false, false},
        {TF::te_max_Fahrenheit, "131", "", true, {}, "131", "55", {}, {}, false, false},
        {TF::te_min_Fahrenheit, "-77", "", true, {}, "", "", {}, fahrenheitText(9051), true, true},
        // Mirrors, ties to even, and pasted decimals rounded down first.
        {TF::te_min, "21", "", true, {}, "21", "70", {}, {}, false, false},
        {TF::te_min, "-18", "", true, {}, "-18", "0", {}, {}, false, false},
        {TF::te_min_Fahrenheit, "100", "", true, {}, "100", "38", {}, {}, false, false},
        {TF::te_min_Fahrenheit, "99", "", true, {}, "99", "37", {}, {}, false, false},
        {TF::te_min_Fahrenheit, "0", "", true, {}, "0", "-18", {}, {}, false, false},
        {TF::te_min_Fahrenheit, "-40", "", true, {}, "-40", "-40", {}, {}, false, false},
        {TF::te_min_Fahrenheit, "101", "", true, {}, "101", "38", {}, {}, false, false},
        {TF::te_min, "38", "", true, {}, "38", "100", {}, {}, false, false},
        {TF::te_min, "12.7", "", true, {}, "12", "54", {}, {}, false, false},
        {TF::te_min, " -12.7 ", "", true, {}, "-13", "9", {}, {}, false, false},
        // Blank: nothing is checked and the twin stays.
        {TF::te_min, "   ", "", true, {}, nullptr, nullptr, {}, {}, false, false},
    };
    for (const TemperatureCase &c : cases) {
        // Names the field and the typed text in any failure message, since all the cases share the
        // same assertion lines.
        SCOPED_TRACE((controlName(c.field) + QStringLiteral(" <- ") + QLatin1String(c.typed)).toStdString());
        Answers answers{c.answers, {}};
        const FieldCheck check = temperatureLeaveCheck(c.field, QLatin1String(c.typed), QLatin1String(c.partner),
                                                       c.indoor, answers.ask());
        // Presence is compared before content, so "left as it was" and "cleared" cannot be
        // mistaken for each other. The guard below then avoids reading an empty optional after a
        // failed expectation.
        EXPECT_EQ(check.text.has_value(), c.text != nullptr);
        if (c.text && check.text) {
            EXPECT_EQ(*check.text, QLatin1String(c.text));
        }
        EXPECT_EQ(check.twin.has_value(), c.twin != nullptr);
        if (c.twin && check.twin) {
            EXPECT_EQ(*check.twin, QLatin1String(c.twin));
        }
        QStringList expectedQuestions;
        for (int warning : c.questions) {
            // Of the warnings, only 1068 is expected with converted figures on a Fahrenheit field;
            // 1062 and 4014 are expected exactly as they stand in the table. Text 1063 follows
            // each warning on a line of its own.
            const QString warningText = isFahrenheit(c.field) && warning == 1068 ? fahrenheitText(1068) : text(warning);
            expectedQuestions << warningText + QStringLiteral("\r\n") + text(1063);
        }
        // Compares number, order and wording of the questions, so a question put for a value that
        // is refused outright, such as 81 in the outside maximum, fails here.
        EXPECT_EQ(answers.asked, expectedQuestions);
        EXPECT_EQ(noticeTexts(check), c.notice.isEmpty() ? QStringList() : QStringList{c.notice});
        if (!check.notices.isEmpty()) {
            EXPECT_EQ(check.notices.first().title, text(62));
        }
        EXPECT_EQ(check.pageForward, c.pageForward);
        EXPECT_EQ(check.focusBack, c.focusBack);
    }
}

TEST_F(InputChecks, fahrenheitMessagesAsShown)
{
    // The rewritten figures keep the blank of the general number form: two blanks after "y".
    const FieldCheck high = temperatureLeaveCheck(TF::te_max_Fahrenheit, QStringLiteral("177"), QString(), true, {});
    EXPECT_EQ(noticeTexts(high), QStringList{QStringLiteral("La temperatura debe encontrarse entre -49°F y 176°F")});
    const FieldCheck low = temperatureLeaveCheck(TF::td_max_Fahrenheit, QStringLiteral("40"), QString(), true, {});
    EXPECT_EQ(noticeTexts(low), QStringList{QStringLiteral("El valor de la temperatura debe estar entre 41°F y 194°F")});
}

TEST_F(InputChecks, outsideMaximumResetsThePointerExceptOnRangeAndOrder)
{
    // The answer is always no, so "60" takes the path of a refused question. The pointer is still
    // reset there, as it is for blank, non-numeric and accepted input; only "81" (range) and "5"
    // against a minimum of 10 (order) leave it alone.
    auto pointer = [](const char *typed, const char *partner) {
        return temperatureLeaveCheck(TF::te_max, QLatin1String(typed), QLatin1String(partner), true,
                                     [](const QString &) { return false; }).pointerReset;
    };
    EXPECT_TRUE(pointer("", ""));
    EXPECT_TRUE(pointer("x", ""));
    EXPECT_TRUE(pointer("30", ""));
    EXPECT_TRUE(pointer("60", ""));
    EXPECT_FALSE(pointer("81", ""));
    EXPECT_FALSE(pointer("5", "10"));
    // The minimum field never resets the pointer on this input, even though 30 is an accepted
    // value and would reset it in the maximum field.
    EXPECT_FALSE(temperatureLeaveCheck(TF::te_min, QStringLiteral("30"), QString(), true, {}).pointerReset);
}

TEST_F(InputChecks, twinRules)
{
    // A twin is the same bound in the other scale, a partner is the other bound in the same scale.
    // Both are tried from a Celsius and from a Fahrenheit field, since the mapping has to work in
    // both directions.
    EXPECT_EQ(twinOf(TF::te_max), TF::te_max_Fahrenheit);
    EXPECT_EQ(twinOf(TF::td_min_Fahrenheit), TF::td_min);
    EXPECT_EQ(partnerOf(TF::td_max), TF::td_min);
    EXPECT_EQ(partnerOf(TF::te_min_Fahrenheit), TF::te_max_Fahrenheit);
    // Blank and unreadable texts give an empty twin rather than the conversion of zero, which
    // would show as a plausible "32".
    EXPECT_EQ(twinText(TF::td_max, QStringLiteral("35")), QStringLiteral("95"));
    EXPECT_EQ(twinText(TF::td_max, QString()), QString());
    EXPECT_EQ(twinText(TF::td_max, QStringLiteral("abc")), QString());
    // 0.5 °F is -17.5 °C: the tie goes to the even -18.
    EXPECT_EQ(twinText(TF::te_min_Fahrenheit, QStringLiteral("0.5")), QStringLiteral("-18"));
    // Both conversions round to whole units: 1 m is 3.28 ft and gives "3", -3000 m is -9842.52 ft
    // and gives "-9843", and 1 ft is 0.3048 m and gives "0". A round trip through both fields can
    // therefore change the value.
    EXPECT_EQ(feetText(QStringLiteral("1")), QStringLiteral("3"));
    EXPECT_EQ(feetText(QStringLiteral("-3000")), QStringLiteral("-9843"));
    EXPECT_EQ(feetText(QStringLiteral("6000")), QStringLiteral("19685"));
    EXPECT_EQ(metresText(QStringLiteral("1")), QStringLiteral("0"));
    EXPECT_EQ(metresText(QStringLiteral("19685.04")), QStringLiteral("6000"));
    EXPECT_EQ(metresText(QStringLiteral("-9842.52")), QStringLiteral("-3000"));
}

// The reset value is the same temperature in either scale, as 20 °C is 68 °F. Any non-zero
// argument tried here, 1 or -1, selects Fahrenheit, so the flag must not be compared with 1 alone.
TEST_F(InputChecks, waterTemperatureFollowsTheScale)
{
    EXPECT_EQ(waterTemperatureReset(0).text, QStringLiteral("20"));
    EXPECT_EQ(waterTemperatureReset(0).title, text(108) + QStringLiteral(" ?"));
    EXPECT_EQ(waterTemperatureReset(1).text, QStringLiteral("68"));
    EXPECT_TRUE(waterTemperatureReset(1).title.endsWith(QStringLiteral("°F ?")));
    EXPECT_EQ(waterTemperatureReset(-1).text, QStringLiteral("68"));
}

// The outside value may equal the inside one but not exceed it, and it is also held against the
// expected outside maximum when that is filled in. With 40 outside, 45 inside and a maximum of 35
// the first rule passes and the second refuses.
TEST_F(InputChecks, measuredTemperatures)
{
    struct Case
    {
        MeasuredField field;
        const char *typed, *other, *teMax;
        const char *text;
        QString notice;
    };
    // Written out in full because the message is put together from captions and both figures, so
    // no single numbered text could be compared with it.
    const QString site = QStringLiteral("Temperatura exterior(40 ºC) > Temperatura máxima esperada en el exterior armario(35 ºC)");
    const Case cases[] = {
        {MeasuredField::Fld_te, "35", "35", "", "35", {}},
        {MeasuredField::Fld_te, "31", "30", "", "", text(3408)},
        {MeasuredField::Fld_ti, "30", "31", "", "", text(3408)},
        {MeasuredField::Fld_te, "40", "45", "35", "", site},
        {MeasuredField::Fld_te, "40", "", " 35 ", "", site},
        {MeasuredField::Fld_te, "35", "", "35", "35", {}},
        {MeasuredField::Fld_te, "40", "45", "", "40", {}},
        {MeasuredField::Fld_ti, "45", "40", "35", "45", {}}, // the site maximum is the outside one's
        {MeasuredField::Fld_ti, "-3.5", "", "", "-4", {}},
        {MeasuredField::Fld_ti, "-40", "", "", "-40", {}},
        {MeasuredField::Fld_ti, "90", "", "", "90", {}},
        // One range, and the message that states it.
        {MeasuredField::Fld_ti, "91", "", "", "", text(3000)},
        {MeasuredField::Fld_te, "-41", "", "", "", text(3000)},
        {MeasuredField::Fld_ti, "abc", "", "", "", Cargar_Texto(69)},
        {MeasuredField::Fld_ti, "  ", "", "", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const FieldCheck check = measuredTemperatureCheck(c.field, QLatin1String(c.typed), QLatin1String(c.other),
                                                          QLatin1String(c.teMax));
        // This check gives a text in every case here, empty when the input is blank or refused.
        // ASSERT ends the test if it is missing, because the next line reads it without a guard.
        ASSERT_TRUE(check.text.has_value());
        EXPECT_EQ(*check.text, QLatin1String(c.text));
        EXPECT_EQ(noticeTexts(check), c.notice.isEmpty() ? QStringList() : QStringList{c.notice});
        // Focus returns exactly when there is something to report, so a blank field can be left
        // without a box and without being held.
        EXPECT_EQ(check.focusBack, !c.notice.isEmpty());
        // The comparison with the site maximum is the one notice here whose title is checked, as
        // it carries text 3452.
        if (c.notice == site) {
            EXPECT_EQ(check.notices.first().title, text(3452));
        }
    }
    // The help text gives the bounds the check holds to.
    EXPECT_TRUE(text(3000).contains(QStringLiteral("-45")));
    EXPECT_TRUE(text(3000).contains(QStringLiteral("80")));
}

// Blank input falls back to 70 silently, while 101 falls back to 70 with a notice. Both ends of
// the range, 0 and 100, are kept, which shows as no replacement text at all.
TEST_F(InputChecks, humidity)
{
    HumidityCheck empty = humidityCheck(QStringLiteral("  "), QString());
    EXPECT_EQ(empty.text, QStringLiteral("70"));
    EXPECT_TRUE(empty.notices.isEmpty());
    EXPECT_FALSE(empty.setsDewPoints);
    for (const char *kept : {"0", "100"})
        EXPECT_FALSE(humidityCheck(QLatin1String(kept), QString()).text.has_value());
    const HumidityCheck high = humidityCheck(QStringLiteral("101"), QString());
    EXPECT_EQ(noticeTexts(high), QStringList{text(3032)});
    EXPECT_TRUE(high.notices.first().title.isEmpty()); // the program's title
    EXPECT_EQ(high.text, QStringLiteral("70"));
    EXPECT_TRUE(high.focusBack && high.pageForward);
    EXPECT_EQ(noticeTexts(humidityCheck(QStringLiteral("7a"), QString())), QStringList{text(3033)});
    // Dew points are set only for a minimum temperature from 2 to 50, both included. A blank or
    // unreadable minimum counts as outside that range, although the humidity of 50 is itself
    // valid.
    for (const char *teMin : {"1", "51", "", "x"})
        EXPECT_FALSE(humidityCheck(QStringLiteral("50"), QLatin1String(teMin)).setsDewPoints) << teMin;
    for (const char *teMin : {"2", "50"})
        EXPECT_TRUE(humidityCheck(QStringLiteral("50"), QLatin1String(teMin)).setsDewPoints) << teMin;
}

// A value beyond a limit is replaced by that limit and the twin is worked out from the
// replacement: -3001 m becomes "-3000" and its twin "-9843". Unreadable input becomes "1" in
// whichever unit was typed, so the twin is "3" from metres and "0" from feet.
TEST_F(InputChecks, altitudeAndFeet)
{
    struct Case
    {
        bool feet;
        const char *typed;
        const char *text;  // nullptr: kept
        const char *twin;  // nullptr: not touched
        QString notice;
    };
    QString seventy = text(70), seventyOne = text(71);
    // The expected feet message keeps the metre text up to its figure, puts the feet figure there
    // and drops whatever followed. A minus sign standing before 3000 stays in the part that is
    // kept, so it is not written again.
    const QString feetLow = seventy.left(seventy.indexOf(QStringLiteral("3000"))) + QStringLiteral("9842 ft");
    const QString feetHigh = seventyOne.left(seventyOne.indexOf(QStringLiteral("6000"))) + QStringLiteral("19685 ft");
    const Case cases[] = {
        {false, "-3000", nullptr, "-9843", {}},
        {false, "6000", nullptr, "19685", {}},
        {false, "-3001", "-3000", "-9843", seventy},
        {false, "6001", "6000", "19685", seventyOne},
        {false, "-", "1", "3", Cargar_Texto(69)},
        {false, "", nullptr, nullptr, {}},
        {true, "19685.04", nullptr, "6000", {}},
        {true, "19685.05", "19685.04", "6000", feetHigh},
        {true, "-9842.53", "-9842.52", "-3000", feetLow},
        {true, "x", "1", "0", Cargar_Texto(69)},
        {true, " ", nullptr, nullptr, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const FieldCheck check = c.feet ? feetCheck(QLatin1String(c.typed)) : altitudeCheck(QLatin1String(c.typed));
        EXPECT_EQ(check.text.has_value(), c.text != nullptr);
        if (c.text && check.text) {
            EXPECT_EQ(*check.text, QLatin1String(c.text));
        }
        // Looser than the presence test for temperatures: a missing twin and an empty one both
        // count as not touched. The blank cases pass either way.
        EXPECT_EQ(check.twin.has_value() && !check.twin->isEmpty(), c.twin != nullptr);
        if (c.twin && check.twin) {
            EXPECT_EQ(*check.twin, QLatin1String(c.twin));
        }
        EXPECT_EQ(noticeTexts(check), c.notice.isEmpty() ? QStringList() : QStringList{c.notice});
    }
    EXPECT_TRUE(feetHigh.endsWith(QStringLiteral("19685 ft")));
    // A text 71 without its figure: no box, the fallback still applies.
    Texts::clear();
    // 30000 is above the upper limit, so the value must still be cut to 19685.04 when no message
    // can be built. The table stays empty from here on, so any later use of text() in this test
    // would have nothing to find.
    const FieldCheck bare = feetCheck(QStringLiteral("30000"));
    EXPECT_TRUE(bare.notices.isEmpty());
    EXPECT_EQ(bare.text, QStringLiteral("19685.04"));
}

// A zero result means the key is swallowed. Digits stop after two decimals, so "12.34" takes no
// further 5, and a second point is refused, yet backspace and tab pass even then; otherwise a full
// field could be neither corrected nor left by keyboard.
TEST_F(InputChecks, feetKeys)
{
    struct Case { const char *text; char key; bool passes; };
    const Case cases[] = {
        {"12.34", '5', false}, {"12.3", '5', true}, {"12", '5', true}, {"12", '.', true},
        {"12.3", '.', false}, {"1.", '.', false}, {"12", '-', false}, {"12", 'a', false},
        {"12.34", '\b', true}, {"12.34", '\t', true}, {"12", 3, false} /* Ctrl+C */,
    };
    for (const Case &c : cases)
        EXPECT_EQ(feetKey(QLatin1String(c.text), qint16(c.key)) != 0, c.passes) << c.text << " + " << int(c.key);
}

// Two different fallbacks: a number above the limit goes down to 1400 with a notice, while a text
// that is no number becomes "1". The limits 0 and 1400 themselves are kept without a replacement.
TEST_F(InputChecks, radiation)
{
    EXPECT_FALSE(radiationCheck(QStringLiteral("1400")).text.has_value());
    EXPECT_FALSE(radiationCheck(QStringLiteral("0")).text.has_value());
    const FieldCheck high = radiationCheck(QStringLiteral("1401"));
    EXPECT_EQ(high.text, QStringLiteral("1400"));
    EXPECT_EQ(noticeTexts(high), QStringList{text(9634)});
    EXPECT_EQ(radiationCheck(QStringLiteral("-")).text, QStringLiteral("1"));
}

TEST_F(InputChecks, dateCheck)
{
    // Covers a well-formed date that does not exist as well as plain words. The list is decoded as
    // UTF-8 because one word has a letter outside ASCII.
    for (const char *bad : {"31/02/2020", "mañana", "tomorrow"}) {
        const FieldCheck check = Inputs::dateCheck(QString::fromUtf8(bad));
        // An optional equals QString() only when it holds an empty text, so this requires the
        // field to be cleared and would fail if it were merely left alone.
        EXPECT_EQ(check.text, QString()) << bad;
        EXPECT_EQ(noticeTexts(check), QStringList{Cargar_Texto(69)});
        // A bad date is reported and cleared, but the user may move on, unlike in most other
        // fields, where a refused value calls the focus back.
        EXPECT_FALSE(check.pageForward || check.focusBack);
    }
    // Blank dates are valid. 29/02/2024 is there as a real leap day, to show that the calendar is
    // consulted and not just a fixed number of days per month.
    for (const char *good : {"", "  ", "19/12/2026", "29/02/2024"})
        EXPECT_TRUE(Inputs::dateCheck(QLatin1String(good)).notices.isEmpty()) << good;
}

// Indoors the node kind and heavy duty change nothing in the results. Outdoors the kind chooses
// where the colours come from, and heavy duty turns the catalogue material off: ARMARIO gives true
// without it and false with it. Without a node the catalogue material is left undecided and no new
// layout is asked for.
TEST_F(InputChecks, installationViewOverNodeKindAndHeavyDuty)
{
    using Source = InstallationView::ColourSource;
    struct Case
    {
        bool indoor;
        std::optional<QString> kind;
        bool heavyDuty;
        std::optional<bool> catalogueMaterial;
        Source colours;
        bool relayout;
    };
    const Case cases[] = {
        {true, std::nullopt, false, true, Source::None, true},
        {true, QStringLiteral("ARMARIO"), true, true, Source::None, true},
        {false, std::nullopt, false, std::nullopt, Source::None, false},
        {false, QStringLiteral("ARMARIO"), false, true, Source::MaterialLabel, true},
        {false, QStringLiteral("ARMARIO"), true, false, Source::MaterialLabel, true},
        {false, QStringLiteral("MALVERTON"), false, true, Source::MaterialLabel, true},
        {false, QStringLiteral("ESPECIAL"), false, true, Source::SpecialMaterial, true},
        {false, QStringLiteral("CAPITULO"), true, false, Source::None, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.kind.value_or(QStringLiteral("(no node)")) + (c.indoor ? " indoor" : " outdoor")).toStdString());
        const InstallationView view = installationView(c.indoor, c.kind, c.heavyDuty);
        EXPECT_EQ(view.outdoorOption, !c.indoor);
        EXPECT_EQ(view.areaGroup, !c.indoor);
        EXPECT_EQ(view.radiation, !c.indoor);
        EXPECT_EQ(view.map, !c.indoor);
        EXPECT_EQ(view.scaleHelp, c.indoor);
        EXPECT_EQ(view.colourFrame, !c.indoor);
        EXPECT_FALSE(view.colourCaption);
        EXPECT_EQ(view.headText, c.indoor ? 10221 : 10220);
        // The same 35 and 45 that temperatureLeaveCheck puts back for a refused inside maximum, so
        // the two must be changed together.
        EXPECT_EQ(view.tdMax, c.indoor ? QStringLiteral("35") : QStringLiteral("45"));
        EXPECT_EQ(view.catalogueMaterial, c.catalogueMaterial);
        EXPECT_EQ(view.colourSource, c.colours);
        EXPECT_EQ(view.relayout, c.relayout);
        // The map frame is decided only together with a new layout; in the outdoor case without a
        // node it must stay unset, so that the caller can tell "leave it" from "hide it".
        EXPECT_EQ(view.mapFrame.has_value(), c.relayout);
        if (view.mapFrame) {
            EXPECT_EQ(*view.mapFrame, !c.indoor);
        }
        // Checked only when present: the test demands that a given value follows the indoor flag,
        // but does not fix when one has to be given.
        if (view.indoorTool) {
            EXPECT_EQ(*view.indoorTool, c.indoor);
        }
    }
}

TEST_F(InputChecks, unitCaptions)
{
    const QStringList metric = dimensionCaptions(false);
    // Stops the test on a wrong count, because the lines below index the list directly.
    ASSERT_EQ(metric.size(), 6);
    EXPECT_EQ(metric[0], text(46));
    EXPECT_EQ(metric[5], text(48));
    const QStringList imperial = dimensionCaptions(true);
    EXPECT_TRUE(imperial[1].endsWith(QStringLiteral("(in)"))) << imperial[1].toStdString();
    // The closing bracket is left out of the search, so the caption may carry more after the unit.
    EXPECT_TRUE(altitudeCaption(true).contains(QStringLiteral("(ft")));
    EXPECT_EQ(altitudeCaption(false), text(30));
    EXPECT_EQ(imperialCaption(QStringLiteral("Alto del armario (mm)")), QStringLiteral("Alto del armario (in)"));
    EXPECT_EQ(imperialCaption(QStringLiteral("Altura (m)")), QStringLiteral("Altura (ft)"));
    // Only captions with a length unit have an imperial form. No unit, or one such as (W), gives
    // no value instead of the unchanged caption, so the caller knows there is nothing to replace.
    EXPECT_FALSE(imperialCaption(QStringLiteral("Comment")).has_value());
    EXPECT_FALSE(imperialCaption(QStringLiteral("Potencia (W)")).has_value());
}

TEST_F(InputChecks, supplyVoltageFrequencyAndCurrent)
{
    const char *voltages[] = {"24", "48", "115", "230", "400"};
    for (int position = 0; position < 5; ++position)
        EXPECT_EQ(voltageOfPosition(position), QLatin1String(voltages[position]));
    // Positions just outside the list on either side give no voltage; -1 is also what Qt reports
    // for a combo box without a selection.
    EXPECT_FALSE(voltageOfPosition(-1).has_value());
    EXPECT_FALSE(voltageOfPosition(5).has_value());
    EXPECT_FALSE(frequencyShown(QStringLiteral("24")));
    EXPECT_FALSE(frequencyShown(QStringLiteral("48")));
    EXPECT_TRUE(frequencyShown(QStringLiteral("115")));
    EXPECT_TRUE(frequencyShown(QStringLiteral("400")));

    // Zero is an accepted current and a blank one is left alone. Negative and unreadable input
    // both become "200", but only the unreadable one, "12abc", turns the page and takes the focus
    // back.
    EXPECT_TRUE(currentCheck(QStringLiteral("0")).notices.isEmpty());
    EXPECT_FALSE(currentCheck(QStringLiteral(" ")).text.has_value());
    const FieldCheck negative = currentCheck(QStringLiteral("-5"));
    EXPECT_EQ(negative.text, QStringLiteral("200"));
    EXPECT_EQ(noticeTexts(negative), QStringList{Cargar_Texto(69)});
    EXPECT_FALSE(negative.pageForward || negative.focusBack);
    const FieldCheck letters = currentCheck(QStringLiteral("12abc"));
    EXPECT_EQ(letters.text, QStringLiteral("200"));
    EXPECT_TRUE(letters.pageForward && letters.focusBack);
}

// A known power above 20000 is cut to that limit, while an unreadable one is cleared instead of
// getting a default. Simultaneity treats both mistakes alike: 101 and "abc" each give 80, with
// different notices.
TEST_F(InputChecks, knownPowerAndSimultaneity)
{
    EXPECT_TRUE(knownPowerCheck(QStringLiteral("20000")).notices.isEmpty());
    EXPECT_TRUE(knownPowerCheck(QStringLiteral("0")).notices.isEmpty());
    const FieldCheck high = knownPowerCheck(QStringLiteral("20001"));
    EXPECT_EQ(high.text, QStringLiteral("20000"));
    EXPECT_EQ(noticeTexts(high), QStringList{text(1058)});
    const FieldCheck letters = knownPowerCheck(QStringLiteral("abc"));
    EXPECT_EQ(letters.text, QString());
    EXPECT_TRUE(letters.pageForward && letters.focusBack);

    struct Case { const char *typed; const char *text; int notice; };
    // A notice of 0 means none is expected. The halves show ties going to the even number: 50.5
    // becomes 50 and 51.5 becomes 52, where ordinary rounding up would give 51 for the first.
    const Case cases[] = {
        {"", "80", 0}, {"100", "100", 0}, {"0", "0", 0}, {"50.5", "50", 0}, {"51.5", "52", 0},
        {"101", "80", 16001}, {"40000", "80", 16001}, {"abc", "80", 184},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const FieldCheck check = simultaneityCheck(QLatin1String(c.typed));
        // A missing replacement counts as the typed text, so for "100" it makes no difference
        // whether the check returns the same text or nothing.
        EXPECT_EQ(check.text.value_or(QLatin1String(c.typed)), QLatin1String(c.text));
        EXPECT_EQ(noticeTexts(check), c.notice ? QStringList{text(c.notice)} : QStringList());
        if (c.notice) {
            EXPECT_EQ(check.notices.first().icon, Prompts::Icon::Information);
            EXPECT_TRUE(check.focusBack);
        }
    }
    EXPECT_TRUE(text(16001).contains(QStringLiteral("0")) && text(16001).contains(QStringLiteral("100")));
    // The total is cut, not rounded: 123.9 shows as 123.
    EXPECT_EQ(equipmentTotalText(123.9), QStringLiteral("123"));
    EXPECT_EQ(equipmentTotalText(0), QStringLiteral("0"));
}

// The same column can have a tip or none depending on the flag: "Qty" gives the first text when it
// is false and nothing when it is true. "Texto" gives the second text with the flag set.
TEST_F(InputChecks, equipmentCellTips)
{
    EXPECT_EQ(equipmentCellTip(QStringLiteral("Qty"), false, QStringLiteral("P"), QStringLiteral("O")), QStringLiteral("P"));
    EXPECT_EQ(equipmentCellTip(QStringLiteral("Potencia"), false, QStringLiteral("P"), QStringLiteral("O")), QStringLiteral("P"));
    EXPECT_FALSE(equipmentCellTip(QStringLiteral("Qty"), true, QStringLiteral("P"), QStringLiteral("O")).has_value());
    EXPECT_EQ(equipmentCellTip(QStringLiteral("Texto"), true, QStringLiteral("P"), QStringLiteral("O")), QStringLiteral("O"));
    EXPECT_FALSE(equipmentCellTip(QStringLiteral("Foto"), false, QStringLiteral("P"), QStringLiteral("O")).has_value());
}

TEST_F(InputChecks, equipmentPanelLayout)
{
    // The tree ends at 50 + 9750 = 9800, and photo and grid start 50 further on, at 9850. The grid
    // is then 15150 - 9850 - 50 = 5250 wide and ends at 380 + 6320 = 6700, which leaves 50 above
    // the photo at 6750.
    const EquipmentPanelLayout layout = Inputs::equipmentPanelLayout(QSize(15150, 9000), 380, QSize(2200, 2200), 900, 3900);
    EXPECT_EQ(layout.tree, QRect(50, 380, 9750, 9000 - 380 - 50));
    EXPECT_EQ(layout.photo.topLeft(), QPoint(9850, 8950 - 2200));
    EXPECT_EQ(layout.grid, QRect(9850, 380, 5250, 8950 - 2200 - 50 - 380));
    EXPECT_EQ(layout.header.width(), 5200);
    // The description column scales with the grid and the fraction is cut: 4500 * 5250 / 5742 is
    // about 4114.4, so 4114.
    EXPECT_EQ(layout.descriptionWidth, int(4500.0 * 5250 / 5742));
    // The simultaneity field ends where the tree does, at 9800, and its label ends where the field
    // begins, giving 8900 and 5000.
    EXPECT_EQ(layout.simultaneityLeft, 9800 - 900);
    EXPECT_EQ(layout.simultaneityLabelLeft, 9800 - 900 - 3900);
}

namespace {
// The data-logger window as the buttons see it: records what happens while it is open.
class FakeDataloggerWindow : public DataloggerWindow
{
public:
    // Points at the caller's variable and is not owned. It and dialogMode must be set before
    // showModal, which reads both without a check.
    qint32 *kind = nullptr;
    qint16 *dialogMode = nullptr;
    bool loaded = false;
    int unloads = 0;
    int shows = 0;
    // Starts at a kind the cases never use, so a window that was not shown cannot look as if it
    // had been.
    qint32 kindWhileShown = -1;
    qint16 modeWhileShown = 0;
    qint32 kindSetByDialog = 0; // the dialog's test-kind field, 0 for untouched
    bool fails = false;
    void unloadIfLoaded() override
    {
        // Counts only unloads of a loaded window, so a second call in the same click would not
        // raise the number.
        if (loaded)
            ++unloads;
        loaded = false;
    }
    void showModal() override
    {
        ++shows;
        // Taken before the dialog's own change below, so it records what the button prepared and
        // not what the dialog left behind.
        kindWhileShown = *kind;
        modeWhileShown = *dialogMode;
        if (kindSetByDialog)
            *kind = kindSetByDialog;
        // Thrown after the kind has been overwritten, so a case that sets both fields would leave
        // the caller's variable changed at the moment of failure.
        if (fails)
            throw Failure(5, QStringLiteral("Vetrisol"), QStringLiteral("Invalid procedure call"));
    }
};
} // namespace

// Button 1 needs kind 1 and at least one enclosure: with 2 enclosures the window opens under kind
// 2, with none message 9631 appears, and with kind 3 nothing happens. Button 0 opens under the
// current kind, 1 or 3, and gives the message for kind 2. Whatever the path, the old window is
// unloaded once and the caller's kind comes back.
TEST_F(InputChecks, dataloggerButtons)
{
    ScriptedPrompts prompts;
    // Declared after the prompts it refers to, so it is destroyed first and the redirection ends
    // while they still exist.
    ScopedPrompts scope(prompts);
    struct Case
    {
        int button;
        qint32 kind;
        qint16 enclosures;
        qint32 setByDialog;
        bool fails;
        int shows;
        qint32 kindWhileShown;
        bool message9631;
    };
    const Case cases[] = {
        {1, 1, 0, 0, false, 0, -1, true},
        {1, 1, 2, 0, false, 1, 2, false},
        {1, 1, 2, 3, false, 1, 2, false},   // the kind comes back however the dialog left it
        {1, 1, 2, 0, true, 1, 2, false},    // also when showing it failed
        {1, 3, 2, 0, false, 0, -1, false},  // not a design project: nothing
        {0, 2, 0, 0, false, 0, -1, true},
        {0, 1, 0, 0, false, 1, 1, false},
        {0, 1, 0, 4, false, 1, 1, false},   // button 0 restores the kind too
        {0, 3, 0, 0, true, 1, 3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " kind " << c.kind << " enclosures " << c.enclosures);
        // The prompts are shared by all the cases, so without this the count of messages below
        // would include those of earlier ones.
        prompts.clear();
        qint32 kind = c.kind;
        // A start value that is neither -1 nor 0, so the checks below prove that the click wrote
        // the mode both times.
        qint16 mode = 5;
        FakeDataloggerWindow window;
        window.kind = &kind;
        window.dialogMode = &mode;
        window.loaded = true;
        window.kindSetByDialog = c.setByDialog;
        window.fails = c.fails;
        Inputs::Pb_Usb_Click(c.button, window, kind, c.enclosures, mode);
        EXPECT_EQ(window.unloads, 1);
        EXPECT_EQ(window.shows, c.shows);
        EXPECT_EQ(kind, c.kind);
        // Expected also where no window opened, so the mode is cleared on the early ways out as
        // well as after showing.
        EXPECT_EQ(mode, 0);
        if (c.shows) {
            EXPECT_EQ(window.kindWhileShown, c.kindWhileShown);
            EXPECT_EQ(window.modeWhileShown, -1);
        }
        const QStringList texts = prompts.texts();
        EXPECT_EQ(texts.contains(text(9631)), c.message9631);
        // A failure while showing must not leave the click as an exception; it ends up as one
        // message box. No case expects both that and 9631, so one is the most that may appear.
        EXPECT_EQ(texts.size(), (c.message9631 || c.fails) ? 1 : 0);
        if (c.fails) {
            // The box must name the handler in which the failure was caught.
            EXPECT_TRUE(texts.first().contains(QStringLiteral("Pb_Usb_Click")));
        }
    }
}
