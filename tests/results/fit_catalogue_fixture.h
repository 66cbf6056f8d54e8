/*
 * Builds a catalogue database from mounting_fit.sql once per suite and gives the tests its path,
 * while the prompts are recorded anew for each test. A failed build stops the suite's setup with
 * the builder's error text.
 */
#pragma once
// A test suite over the fixture catalogue of the mounting fit (mounting_fit.sql), built once.
#include "../common/catalogue_fixture.h"

#include "common/catalogue.h"
#include "common/scripted_prompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class FitCatalogueTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        path = dir->filePath(QStringLiteral("VETRISOL6.sqlite"));
        const QString error = CatalogueFixture::build(path, {CatalogueFixture::fixtureFile(QStringLiteral("mounting_fit.sql"))});
        ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    }
    static void TearDownTestSuite()
    {
        // Has to come before the delete, which removes the directory and the database file the
        // connections refer to.
        Catalogue::releaseConnections();
        delete dir;
    }

    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    // Both derived suites use these statics and set them anew when they start.
    static inline QTemporaryDir *dir = nullptr;
    static inline QString path;
};
