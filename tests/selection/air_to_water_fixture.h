/*
 * Prepares and runs the air-to-water selection in the same way as the air-conditioner fixture,
 * reusing its FakeHost and FakeWindow. SetUp writes a catalogue and small pictures into a
 * temporary folder, then resets the report flag, the power and the sheet. Tests change the
 * members, call run(), and look at the outcome through sheet5() and box().
 */
#pragma once
// The air-to-water selection on the fixture catalogue, with the air-conditioner stand-ins.
#include "air_conditioner_fakes.h"
#include "report/sheet.h"
#include "selection/cooling/air_to_water_output.h"
#include "selection/cooling/air_to_water_selection.h"

#include <QDir>
#include <QImage>

class AirToWaterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv"));
        ProgramPaths::setProgramFolder(folder.path());
        catalogue = folder.filePath(QStringLiteral("aw.sqlite"));
        ASSERT_EQ(CatalogueFixture::build(catalogue, {CatalogueFixture::fixtureFile(QStringLiteral("air_to_water.sql"))}),
                  QString());
        // The diagram pictures the fixture rows name.
        QDir(folder.path()).mkpath(QStringLiteral("esquemas"));
        // A QImage of this kind starts with undefined pixels, hence the fill before saving.
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // save() does not create folders, so esquemas has to exist by now. The first name becomes
        // esquemas/aws_1000.jpg.
        for (const char *name : {"aws_1000", "aws_1300", "awt_1200"})
            picture.save(folder.filePath(QStringLiteral("esquemas/%1.jpg").arg(QLatin1String(name))), "JPG");
        options.chk_inter_agua = true;
        options.cataloguePath = catalogue;
        options.Caudal_Agua = 300;
        options.Label15 = QStringLiteral("Sin solución térmica = 48 ºC");
        armarios[0].ANCHO = 800;
        armarios[0].PROFUNDO = 600;
        // These globals and the report grid keep their values between tests, so each test starts
        // from zero, 2500 and an emptied sheet.
        Informe_Intercambiador_Agua = 0;
        Potencia_A_Evacuar = 2500;
        reportGrids().fpSpread5.reset(100, 16);
    }
    void TearDown() override
    {
        // Released before the folder member is destroyed and its files are deleted.
        Catalogue::releaseConnections();
        ProgramPaths::setProgramFolder(QString());
    }

    AirToWaterCall run(QString tension = QStringLiteral("230"), qint16 salida = -1, qint16 silencioso = 0,
                       QString ti = QStringLiteral("35"))
    {
        // segundo starts equal to salida; neither is handed back to the test, which sees only the
        // returned call and the recorded output.
        qint16 position = 0, segundo = salida;
        QString te = QStringLiteral("30"), tdMin = QStringLiteral("10"), teMin = QStringLiteral("5"),
                rad = QStringLiteral("0");
        return runAirToWaterSelection(position, ti, te, tdMin, teMin, tension, rad, salida, segundo, numero,
                                      std::span<Armario>(armarios, MaxArmarios), silencioso, options, host, &window,
                                      reportGrids());
    }
    Sheet &sheet5() { return reportGrids().fpSpread5.sheet(); }
    // Gives an empty string both for a box never written and for one written as empty.
    QString box(const char *name) const { return window.texts.value(QLatin1String(name)); }

    QTemporaryDir folder;
    QString catalogue;
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    AirToWaterChoices options;
    FakeHost host;
    FakeWindow window;
    Armario armarios[MaxArmarios];
    qint16 numero = 1;
};
