#pragma once
// The fan-box fixture catalogue at BDD/VETRISOL6.sqlite of a folder (fan-box tests).
#include "../common/catalogue_fixture.h"

#include <QDir>
#include <QTemporaryDir>

// The catalogue's path; empty when it could not be built.
inline QString buildFanBoxCatalogue(const QTemporaryDir &dir)
{
    QDir(dir.path()).mkpath(QStringLiteral("BDD"));
    const QString path = dir.filePath(QStringLiteral("BDD/VETRISOL6.sqlite"));
    const QString error = CatalogueFixture::build(path, {CatalogueFixture::fixtureFile(QStringLiteral("fan_boxes.sql"))});
    return error.isEmpty() ? path : QString();
}
