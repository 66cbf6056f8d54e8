#include "common/project_file_errors.h"

#include "common/prompts.h"
#include "common/texts.h"

#include <QDir>
#include <QFileInfo>

QString Error_Fichero_Mostrado;

namespace {
std::function<void()> &projectReset()
{
    static std::function<void()> reset;
    return reset;
}
} // namespace

void setProjectResetAfterOpenError(std::function<void()> reset)
{
    projectReset() = std::move(reset);
}

void resetProjectAfterOpenError()
{
    // Registered by the project model (its new-project reset).
    if (projectReset())
        projectReset()();
}

void Mensaje_Error_Guardar(const QString &file)
{
    if (Error_Fichero_Mostrado != QLatin1String("NO")) {
        Error_Fichero_Mostrado = QStringLiteral("SI");
        return;
    }
    Error_Fichero_Mostrado = QStringLiteral("SI");
    // Texts 1073 and 1074 come straight from the table: a missing one fails the caller.
    QString text = Texts::require(1073) + QStringLiteral("\r\n") + Texts::require(1074);
    // A failed save leaves the file on disk as it was: the user knows what he still has.
    if (!file.trimmed().isEmpty())
        text += QStringLiteral("\r\n")
            + Cargar_Texto(QFileInfo::exists(file) ? 31601 : 31602).arg(QDir::toNativeSeparators(file));
    Prompts::instance().message(text, Cargar_Texto(62), Prompts::Icon::Critical,
                                Prompts::Buttons::Ok);
}

void Mensaje_Error_Abrir()
{
    Mensaje_Error_Abrir(Cargar_Texto(61));
}

void Mensaje_Error_Abrir(const QString &cause)
{
    if (Error_Fichero_Mostrado != QLatin1String("NO")) {
        Error_Fichero_Mostrado = QStringLiteral("SI");
        return;
    }
    Error_Fichero_Mostrado = QStringLiteral("SI");
    // Each step that fails is skipped; the reset still runs.
    try {
        Prompts::instance().message(Cargar_Texto(60) + QStringLiteral("\r\n") + cause,
                                    Cargar_Texto(62), Prompts::Icon::Critical,
                                    Prompts::Buttons::Ok);
    } catch (...) {
    }
    try {
        resetProjectAfterOpenError();
    } catch (...) {
    }
}
