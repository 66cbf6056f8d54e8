// Runs the tests with a QApplication on the offscreen platform, a 1280 x 1024 screen by default.
#include "common/program_fonts.h"
#include "common/window_helpers_widget.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VETRISOL_FIXTURES_DIR "/screen/sxga.json");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // the weather map's browser engine
    QApplication app(argc, argv);
    // The faces the program brings, as the programs load them.
    ProgramFonts::install(QStringLiteral(VETRISOL_PROGRAM_DIR "/fonts"));
    // Every window placed on its screen when first shown, as in the programs.
    installWindowPlacement();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
