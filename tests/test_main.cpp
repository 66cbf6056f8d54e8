// Runs the tests with a QApplication on the offscreen platform.
#include "common/program_fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // the weather map's browser engine
    QApplication app(argc, argv);
    // The faces the program brings, as the programs load them.
    ProgramFonts::install(QStringLiteral(VETRISOL_PROGRAM_DIR "/fonts"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
