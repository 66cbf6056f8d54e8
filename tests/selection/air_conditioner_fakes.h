#pragma once
// Stand-ins for the air-conditioner selection's neighbours, and the fixture catalogue.
#include "../common/catalogue_fixture.h"
#include "../support/print_qt.h"
#include "common/catalogue.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/texts.h"
#include "report/report_pages.h"
#include "report/report_state.h"
#include "selection/cooling/air_conditioner_host.h"
#include "selection/cooling/air_conditioner_selection.h"
#include "selection/cooling/air_conditioner_window.h"
#include "thermal/calculation_results.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

class FakeHost : public AirConditionerHost
{
public:
    FitCounts sideFit{0, 0, 4, 0, 4, 4};
    FitCounts roofFit{0, 0, 0, 3, 3, 3};
    std::function<void(const AlternativesRequest &)> onAlternatives;
    int fits = 0;
    int alternativesCalls = 0;
    int backCalls = 0;
    qint16 fijado = 0;
    qint32 usuario = -1;

    FitCounts fit(qint16, const QString &, const QString &, const QString &mounting, double, double, double, double,
                  double, qint16, std::span<Armario>) override
    {
        ++fits;
        // Only the mounting decides the answer. The enclosures and sizes passed in are ignored, so
        // a test sets the room for units directly through sideFit and roofFit.
        return mounting == QLatin1String("TECHO") ? roofFit : sideFit;
    }
    void alternatives(const AlternativesRequest &r) override
    {
        ++alternativesCalls;
        // The callback is optional, and calling an empty std::function would throw.
        if (onAlternatives)
            onAlternatives(r);
    }
    void backToSolutionPage() override { ++backCalls; }
    qint16 fixedCountFlag() const override { return fijado; }
    qint32 userCount() const override { return usuario; }
    void setUserCount(qint32 count) override { usuario = count; }
};

class FakeWindow : public AirConditionerWindow
{
public:
    QHash<QString, QString> captions, texts, tips;
    // Read with value(), a name that was never set gives false, just like one that was hidden.
    QHash<QString, bool> shown;
    int tab = -1;
    // Counts captions, texts and visibility changes; tooltips and tab selection leave it alone.
    int writes = 0;

    void setCaption(const QString &c, const QString &t) override { ++writes; captions[c] = t; }
    QString text(const QString &b) const override { return texts.value(b); }
    void setText(const QString &b, const QString &t) override { ++writes; texts[b] = t; }
    void setShown(const QString &c, bool s) override { ++writes; shown[c] = s; }
    void addToolTip(const QString &c, const QString &t) override { tips[c] = t; }
    void selectTab(int i) override { tab = i; }
    Drawing *drawing() override { return nullptr; }
};

// The Spanish table, a catalogue of the fixture rows, a program folder, scripted prompts.
class AirConditionerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/SP.tsv"));
        ProgramPaths::setProgramFolder(folder.path());
        catalogue = folder.filePath(QStringLiteral("ac.sqlite"));
        // build() returns an error text, empty on success. A failure ends SetUp and skips the test
        // body, but TearDown still runs.
        ASSERT_EQ(CatalogueFixture::build(catalogue, {CatalogueFixture::fixtureFile(QStringLiteral("air_conditioners.sql"))}),
                  QString());
        options.chk_climatizacion = true;
        options.cataloguePath = catalogue;
        options.fld_td_max_Fahrenheit = QStringLiteral("95");
        // 113 °F is 45 °C, while run() passes 35 for te, so the Fahrenheit test can tell this
        // string from a converted argument.
        options.fld_te_max_Fahrenheit = QStringLiteral("113");
        armarios[0].ANCHO = 800;
        armarios[0].PROFUNDO = 600;
        Informe_Climatizadores = 0;
        Potencia_A_Evacuar = 2500;
        reportGrids().fpSpread3.reset(100, 19);
    }
    void TearDown() override
    {
        // TearDown comes before the members are destroyed, so the catalogue's connections are
        // released while folder still exists.
        Catalogue::releaseConnections();
        ProgramPaths::setProgramFolder(QString());
    }

    AirConditionerCall run(QString tension = QStringLiteral("230"), qint16 salida = -1, qint16 silencioso = 0,
                           QString ti = QStringLiteral("35"), QString te = QStringLiteral("35"))
    {
        // These locals last for one call, whereas numero is a member and carries over to the next
        // run of the same test.
        qint16 position = 0, segundo = salida;
        QString tdMin = QStringLiteral("10"), teMin = QStringLiteral("5"), rad = QStringLiteral("0");
        return runAirConditionerSelection(position, ti, te, tdMin, teMin, tension, rad, salida, segundo, numero,
                                          std::span<Armario>(armarios, MaxArmarios), silencioso, options, host,
                                          &window, reportGrids());
    }
    Sheet &sheet3() { return reportGrids().fpSpread3.sheet(); }

    QTemporaryDir folder;
    QString catalogue;
    ScriptedPrompts prompts;
    // Must stay below prompts, which it is built from: members are created in this order and
    // destroyed in reverse.
    ScopedPrompts scope{prompts};
    AirConditionerChoices options;
    FakeHost host;
    FakeWindow window;
    Armario armarios[MaxArmarios];
    qint16 numero = 1;
};
