// Damaged logger files: the interval reader and the evaluation return with the same count
// of bad lines, whatever the bytes.
#include "common/scripted_prompts.h"
#include "datalogger/import/file_evaluation.h"
#include "datalogger/import/logger_files.h"
#include "logger_fixture.h"

#include <random>

namespace {
QByteArray damaged(const QByteArray &original, std::mt19937 &random, int kind)
{
    QByteArray b = original;
    // n must be at least 1, because the range is 0 to n - 1 and a distribution with its upper
    // bound below its lower one is undefined. Callers pass the size of a filled array or a
    // constant.
    auto pick = [&](qsizetype n) { return qsizetype(std::uniform_int_distribution<qint64>(0, n - 1)(random)); };
    switch (kind) {
    case 0: // cut short
        b.truncate(pick(b.size()));
        break;
    case 1: // random bytes over random places
        for (int i = 0; i < 40; ++i)
            b[pick(b.size())] = char(random() & 0xff);
        break;
    case 2: // NULs
        for (int i = 0; i < 30; ++i)
            b.insert(pick(b.size()), '\0');
        break;
    case 3: // one huge line
        b.insert(pick(b.size()), QByteArray(300000 + pick(100000), 'x'));
        break;
    case 4: { // 40,000 lines, time running backwards
        // What stands before the first sample is kept, so the new lines still follow the header.
        // With i = 40000 the first is 11:6:40 at 20.5, and each one after it is a second earlier,
        // down to 0:0:1, without leading zeros.
        QByteArray big = b.left(b.indexOf("01/03/2020"));
        for (int i = 40000; i > 0; --i)
            big += "01/03/2020;" + QByteArray::number(i / 3600 % 24) + ":" + QByteArray::number(i / 60 % 60) + ":"
                + QByteArray::number(i % 60) + ";2" + QByteArray::number(i % 10) + ".5;0;55;0;9\n";
        b = big;
        break;
    }
    case 5: // thousands of fields, and a last line of more than 4 KiB without a break
        b += "01/03/2020;10:00:00;" + QByteArray(3000, ';') + "\n" + QByteArray(6000, ';') + QByteArray(20, '1');
        break;
    case 6: // pure noise
        // Sizes run from 1 to 20000; the + 1 rules out an empty file.
        b.resize(pick(20000) + 1);
        for (char &c : b)
            c = char(random() & 0xff);
        break;
    default: // lines swapped about
    {
        // The header takes part in the shuffle, so samples may stand above it.
        QList<QByteArray> lines = b.split('\n');
        std::shuffle(lines.begin(), lines.end(), random);
        b = lines.join('\n');
    }
    }
    return b;
}
} // namespace

TEST(LoggerFuzz, damagedFilesOnlyAddToTheBadLineCount)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    LoggerFolders folders;
    const QByteArray original = loggerFileText(samplesFrom(QStringLiteral("01/03/2020"), 0, 300, 60));
    const QString outside = folders.write(QStringLiteral("OUT"), QStringLiteral("base.TXT"), original);
    // A fixed seed repeats the same damage on each run, but std::shuffle and the distributions may
    // draw differently in another standard library. The expectations below therefore hold for a
    // whole kind, not for particular bytes.
    std::mt19937 random(20260127);
    ParametrosAnalisis params;
    params.tipoProyecto = 5;
    params.ventana = {DateTime::noDate(), DateTime::noEnd(), DateTime(), DateTime(86399.0 / 86400.0)};
    params.limites = limitesDe(QStringLiteral("35"), QStringLiteral("40"), QStringLiteral("60"), QStringLiteral("35"));
    qint64 totalBad = 0;
    // Each of the eight kinds comes up 40 times, and the generator runs on between copies, so two
    // copies of one kind differ.
    for (int copy = 0; copy < 320; ++copy) {
        const int kind = copy % 8;
        const QByteArray bytes = damaged(original, random, kind);
        const QString path = folders.write(QStringLiteral("IN"), QStringLiteral("copy.TXT"), bytes);
        const LecturaLogger reading = leerIntervalosFicheros({path}, {});
        AnalisisUSB state;
        state.PasoSegundosInterno = 60;
        Workbook indoor, outdoor;
        BadLines inside, paired;
        ProcesarFicheroDatalogger(state, params, path, QString(), false, indoor, outdoor, inside);
        ProcesarFicheroDatalogger(state, params, path, outside, true, indoor, outdoor, paired);
        ProcesarFicheroDatalogger(state, params, outside, path, true, indoor, outdoor, paired);
        EXPECT_EQ(reading.malas.total, inside.total) << "copy " << copy << " kind " << kind;
        // The damaged file went through two paired calls, once on each side, and base.TXT must add
        // nothing: 3 bad lines alone make 6 here.
        EXPECT_EQ(paired.total, 2 * inside.total) << "copy " << copy;
        if (kind == 3 || kind == 5)
            EXPECT_GE(reading.malas.total, 1) << "copy " << copy;
        // Time running backwards is no reason to drop a line: all 40,000 count as samples.
        if (kind == 4)
            EXPECT_EQ(reading.muestras, 40000);
        totalBad += reading.malas.total;
    }
    // Without this, a reader that found no bad line at all would pass the comparisons above as 0
    // == 0.
    EXPECT_GT(totalBad, 0);
    EXPECT_TRUE(prompts.texts().isEmpty()); // never a box per line
}

TEST(LoggerFuzz, scrambledTimesOnBothSidesPairInOnePass)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    LoggerFolders folders;
    std::mt19937 random(7);
    const QByteArray base = loggerFileText(samplesFrom(QStringLiteral("01/03/2020"), 0, 300, 60));
    QByteArray big = damaged(base, random, 4);
    QList<QByteArray> lines = big.split('\n');
    // The nine header lines stay in place. The text ends in a break, so split() leaves an empty
    // last item that is shuffled in among the samples.
    std::shuffle(lines.begin() + 9, lines.end(), random);
    big = lines.join('\n');
    const QString in = folders.write(QStringLiteral("IN"), QStringLiteral("a.TXT"), big);
    // Shuffling the same lines again gives both sides the same samples in different orders, so
    // neither file can be walked in step with the other.
    std::shuffle(lines.begin() + 9, lines.end(), random);
    const QString out = folders.write(QStringLiteral("OUT"), QStringLiteral("a.TXT"), lines.join('\n'));
    ParametrosAnalisis params;
    params.tipoProyecto = 2;
    AnalisisUSB state;
    state.PasoSegundosInterno = 1;
    Workbook indoor, outdoor;
    BadLines bad;
    ProcesarFicheroDatalogger(state, params, in, out, true, indoor, outdoor, bad);
    EXPECT_EQ(state.FilaIndoor, 3);
    EXPECT_TRUE(state.IncrementoMax.hay);
}
