#pragma once
// A small file system for full-disk tests: the running test is started again in a mount
// namespace of its own (unshare, as a normal user through a user namespace), with a tmpfs of
// a few hundred kilobytes mounted on a fresh folder. The test body runs in that second
// process; the first one reports its outcome, or skips with the reason where the machine
// forbids namespaces.
//
//     TEST_F(Suite, aFullDisk...) {
//         if (SmallDisk::runsElsewhere())
//             return;
//         const QString disk = SmallDisk::folder();   // the tmpfs
//         ...  SmallDisk::fill(); ...
//     }
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace SmallDisk {

inline const char *const folderVariable = "VETRISOL_SMALL_DISK";

// The folder of the small file system, in the second process; empty in the first.
inline QString folder()
{
    return qEnvironmentVariable(folderVariable);
}

// Runs the current test again on the small file system and reports how it went.
inline void runInNamespace(int kilobytes)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) {
        GTEST_SKIP() << "no unshare program: a small file system cannot be mounted";
    }
    QTemporaryDir mountPoint;
    const QString mount = QStringLiteral("mount -t tmpfs -o size=%1k vetrisol-small-disk \"$0\"").arg(kilobytes);
    // Whether the machine allows a mount namespace at all.
    // A folder that surely exists to start in (an earlier test may have removed the current one).
    QProcess probe;
    probe.setWorkingDirectory(QDir::tempPath());
    probe.start(unshare, {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), mount, mountPoint.path()});
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        GTEST_SKIP() << "this machine forbids a private tmpfs (unshare -rm + mount): "
                     << probe.readAllStandardError().trimmed().toStdString();
    }
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                                      QString::fromUtf8(test->name()));
    QProcess run;
    run.setWorkingDirectory(QDir::tempPath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(folderVariable), mountPoint.path());
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(unshare, {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), mount + QStringLiteral(" && exec \"$@\""),
                        mountPoint.path(), QCoreApplication::applicationFilePath(), filter});
    const bool finished = run.waitForFinished(120000);
    if (!finished) {
        run.kill();
        run.waitForFinished();
    }
    const QByteArray output = run.readAll();
    EXPECT_TRUE(finished) << "the run on the small file system did not end";
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// In the first process: runs the current test again on the small file system and returns
// true (the test body is then left out here). In the second: false, and the body runs.
inline bool runsElsewhere(int kilobytes = 512)
{
    if (!folder().isEmpty())
        return false;
    runInNamespace(kilobytes);
    return true;
}

// Fills the small file system to the brim: afterwards no file on it can grow, except by the
// `spare` bytes left free (rounded to the file system's pages).
inline void fill(qint64 spare = 0)
{
    QFile reserve(folder() + QStringLiteral("/reserve"));
    if (spare > 0) {
        ASSERT_TRUE(reserve.open(QIODevice::WriteOnly));
        ASSERT_EQ(reserve.write(QByteArray(spare, 'r')), spare);
        reserve.close();
    }
    QFile filler(folder() + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
    filler.close();
    if (spare > 0) {
        reserve.remove();
        return;
    }
    QFile probe(folder() + QStringLiteral("/probe"));
    ASSERT_TRUE(probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    ASSERT_NE(probe.write("x", 1), 1) << "the small file system still has room";
    probe.close();
    probe.remove();
}

} // namespace SmallDisk
