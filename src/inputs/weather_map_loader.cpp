#include "inputs/weather_map_loader.h"

#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/texts.h"

#include <QDir>
#include <QLibrary>

namespace WeatherMapModule {

QString path()
{
    return QDir(ProgramPaths::programFolder()).filePath(QStringLiteral("vetrisol_weathermap"));
}

bool runStationWindow(TemperaturePage *target, const QString &continentCaption, QWidget *parent)
{
    // The module stays loaded for the rest of the run: the browser engine does not come apart
    // cleanly. All its symbols are resolved on load, so that a module that does not match the
    // program fails here and not in the middle of the window.
    static WeatherStationWindowEntry entry = nullptr;
    static QString entryPath;
    if (!entry || entryPath != path()) {
        QLibrary library(path());
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        entry = library.load()
                    ? reinterpret_cast<WeatherStationWindowEntry>(library.resolve(weatherStationWindowEntryName))
                    : nullptr;
        if (!entry) {
            const QString error = library.errorString();
            library.unload();
            Prompts::instance().message(Cargar_Texto(30401).arg(error), QString(), Prompts::Icon::Critical);
            return false;
        }
        entryPath = path();
    }
    entry(target, continentCaption, parent);
    return true;
}

} // namespace WeatherMapModule
