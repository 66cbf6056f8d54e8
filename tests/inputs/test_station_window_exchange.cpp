// What an edition and the weather-station program hand each other: the request as arguments,
// the choice as the program's result line.
#include "inputs/station_window_exchange.h"

#include <gtest/gtest.h>

using namespace StationWindow;

// Checks the two text forms that cross the process border: a Request turned into arguments and
// read back, and a Choice written as a result line and found again in mixed output. Each is tested
// as a round trip, so a writer and its reader must change together. The readers are strict:
// arguments or output that do not parse in full give no value, not a partly filled struct.
TEST(StationWindowExchange, aRequestReadsBackWhateverItsTexts)
{
    Request request;
    // The caption looks like an option and holds a second equals sign, quotes and a line break.
    // The reader must therefore split the argument at its first equals sign and leave the rest
    // untouched.
    request.continentCaption = QStringLiteral("--caption=Oceania - \"click\" = see\ndata");
    request.fahrenheit = true;
    request.continent = 5;
    request.language = 6;
    request.programFolder = QStringLiteral("/opt/Vetrisol 7/--bin");
    request.settingsFile = QStringLiteral("/home/a b/settings.ini");
    request.codePage = "windows-1251";
    request.transientFor = 0x2a00005;
    std::optional<Request> back = fromArguments(toArguments(request));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->continentCaption, request.continentCaption);
    EXPECT_TRUE(back->fahrenheit);
    EXPECT_EQ(back->continent, 5);
    EXPECT_EQ(back->language, 6);
    EXPECT_EQ(back->programFolder, request.programFolder);
    EXPECT_EQ(back->settingsFile, request.settingsFile);
    EXPECT_EQ(back->codePage, request.codePage);
    EXPECT_EQ(back->transientFor, request.transientFor);

    // An empty caption and a false flag are valid values and must survive the trip, unlike an
    // empty program folder, which is refused below.
    request.continentCaption.clear();
    request.fahrenheit = false;
    back = fromArguments(toArguments(request));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->continentCaption, QString());
    EXPECT_FALSE(back->fahrenheit);
}

TEST(StationWindowExchange, argumentsThatDoNotReadAreRefused)
{
    const QString folder = QStringLiteral("--program-folder=/opt/v");
    // The first row shows that the folder alone is enough. From the fourth row on, one bad
    // argument is added to that valid folder, so a refusal can only come from the added one.
    const struct { QStringList arguments; bool reads; } cases[] = {
        {{folder}, true},
        {{}, false},
        {{QStringLiteral("--program-folder=")}, false},
        {{folder, QStringLiteral("--language=one")}, false},
        {{folder, QStringLiteral("--continent=")}, false},
        {{folder, QStringLiteral("--fahrenheit=yes")}, false},
        {{folder, QStringLiteral("--transient-for=-1")}, false},
        {{folder, QStringLiteral("--colour=red")}, false},
        {{folder, QStringLiteral("--caption")}, false},
        {{folder, QStringLiteral("/etc/passwd")}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(fromArguments(c.arguments).has_value(), c.reads);
    }
}

TEST(StationWindowExchange, theLastResultLineAmongOtherOutputIsTheChoice)
{
    Choice choice;
    choice.copies = true;
    choice.fld_te_max = QStringLiteral("35");
    choice.fld_te_min = QStringLiteral("-3");
    choice.fld_Humedad = QStringLiteral("87.5");
    choice.Fld_Radiacion = QString();
    choice.fld_h = QStringLiteral("658");
    choice.caption = QStringLiteral("(08221)  Madrid \"Centro\"\nresult {}");
    choice.continent = 3;
    const QByteArray line = resultLine(choice);
    EXPECT_TRUE(line.endsWith('\n'));
    // The caption holds a line break, so this count proves it is escaped. A raw one would split
    // the result over two lines.
    EXPECT_EQ(line.count('\n'), 1);

    Choice first;
    first.continent = 1;
    // The earlier result carries continent 1 and the last one 3, so the 3 expected below shows
    // which line wins.
    const std::optional<Choice> back =
        choiceFromOutput(QByteArray(shownLine) + "\nsome engine notice\n" + resultLine(first) + line);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->copies);
    EXPECT_EQ(back->fld_te_max, choice.fld_te_max);
    EXPECT_EQ(back->fld_te_min, choice.fld_te_min);
    EXPECT_EQ(back->fld_Humedad, choice.fld_Humedad);
    EXPECT_EQ(back->Fld_Radiacion, QString());
    EXPECT_EQ(back->fld_h, choice.fld_h);
    EXPECT_EQ(back->caption, choice.caption);
    EXPECT_EQ(back->continent, 3);

    // A missing field, a wrong type or a line cut off halfway must not pass as a choice with empty
    // texts.
    for (const QByteArray &output : {QByteArray(), QByteArray("shown\n"), QByteArray("result \n"),
                                    QByteArray("result {\"copies\":true}\n"),
                                    QByteArray("result {\"copies\":\"yes\",\"continent\":1}\n"),
                                    QByteArray("result [1,2]\n"), line.left(line.size() / 2)}) {
        SCOPED_TRACE(output.toStdString());
        EXPECT_FALSE(choiceFromOutput(output));
    }
}
