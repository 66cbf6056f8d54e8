/*
 * Reads a picture by its content, shows it at full size in one label and a fitted copy in the
 * other, then saves that copy as the logo file. The fitted image passes from the fitting step to
 * the saving step through a shared local, so their order matters.
 */
#include "inputs/company_logo_panel.h"

#include "common/error_box.h"
#include "common/failure.h"
#include "common/picture_format.h"
#include "common/prompts.h"
#include "common/texts.h"
#include "project/company_logo.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

void Reescalar_Pictures(const QString &path, QLabel *original, QLabel *resized)
{
    // A file the logo check refuses, or a missing label, ends the import without a message.
    if (!isLogoPictureFile(path) || !original || !resized)
        return;
    const QString procedure = QStringLiteral("Reescalar_Pictures");
    original->clear();
    const QImage picture = readPictureByContent(path);
    if (picture.isNull()) {
        // This failure is built for its number and texts and is not thrown.
        const Failure failure(481, QStringLiteral("Vetrisol"), QStringLiteral("Invalid picture"));
        Prompts::instance().message(Cargar_Texto(2902) + QStringLiteral(" # ") + QString::number(failure.number())
                                        + u' ' + failure.source() + u'\r' + failure.description(),
                                    QStringLiteral("Error"), Prompts::Icon::None, Prompts::Buttons::Ok);
        return;
    }
    original->setPixmap(QPixmap::fromImage(picture));
    original->resize(picture.size());

    QImage logo;
    runStep(procedure, [&] {
        logo = fittedLogo(picture);
        resized->clear();
        resized->resize(logo.size());
        resized->setPixmap(QPixmap::fromImage(logo));
    });
    runStep(procedure, [&] { resized->show(); });
    runStep(procedure, [&] {
        // A false result becomes a Failure, so it reaches runStep the way a thrown error does.
        if (!saveLogoFile(logo, logoFileToWrite()))
            throw Failure(75, QStringLiteral("Vetrisol"), QStringLiteral("Path/File access error"));
    });
}
