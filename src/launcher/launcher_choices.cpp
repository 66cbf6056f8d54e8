/*
 * Holds the launcher's decisions apart from its window: which program, argument, picture, document
 * or message belongs to a choice and a language. panelPlan and fileHandOver only describe a start;
 * startProgram carries it out through a starter passed in, and startFailureMessage words the
 * result. Some functions take the language as an index, while others read the global Idioma, which
 * must therefore be set before they are called. Apart from saving the language and starting a
 * program, the code only looks things up.
 */
#include "launcher/launcher_choices.h"

#include "common/ini_file.h"
#include "common/program_paths.h"
#include "common/settings.h"
#include "common/step_errors.h"
#include "common/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace Launcher {

namespace {
const QString kSection = QStringLiteral("IDIOMA");
const QString kKey = QStringLiteral("IDIOMA");

QString programFile(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

QString withExeSuffix(const QString &name)
{
#ifdef Q_OS_WIN
    return name + QStringLiteral(".exe");
#else
    return name;
#endif
}
} // namespace

// Gives the data folder's eco.ini even when the lookup finds one elsewhere, so a copy in another
// folder is never the one written to.
QString ecoIniWritePath()
{
    const QString data = QDir(ProgramPaths::dataFolder()).absolutePath();
    const QString found = ProgramPaths::resolve(QStringLiteral("\\eco.ini"));
    if (QFileInfo(found).absolutePath() == data)
        return found;
    return data + QStringLiteral("/eco.ini");
}

int Leer_Idioma()
{
    // The leading :: reaches the global function; without it this one would call itself without
    // end.
    return ::Leer_Idioma();
}

// Saves the current value of the global Idioma, so the new choice must be stored there first.
// False means the write failed.
bool Guardar_Idioma()
{
    return IniFile::writeString(ecoIniWritePath(), kSection, kKey, QString::number(Idioma));
}

QString Cargar_Texto_Idioma(int numero)
{
    // Languages lie 100 numbers apart: text 30 with Idioma 3 is text 330.
    return Cargar_Texto(numero + Idioma * 100);
}

QList<int> languageListTexts()
{
    // In list order, so a change here must be matched in both mappings below.
    return {191, 192, 190, 193, 182, 198, 199};
}

// The inverse of languageOfListPosition: index 0 sits at position 2, and position 2 gives index 0
// again. Both return -1 for a value outside 0 to 6.
int listPositionOfLanguage(int index)
{
    switch (index) {
    case 0: return 2;
    case 1: return 0;
    case 2: return 1;
    case 3: case 4: case 5: case 6: return index;
    default: return -1;
    }
}

int languageOfListPosition(int position)
{
    switch (position) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 0;
    case 3: case 4: case 5: case 6: return position;
    default: return -1;
    }
}

QString pictureFileName(int picture, bool lit, int index)
{
    // Indexes 1 and 6 share the pictures without a suffix. Pictures count from 0 but their files
    // from 1, so picture 0, lit, with index 2 is "01_ON_FR.gif".
    static const char *const suffixes[] = {"_ES", "", "_FR", "_DE", "_IT", "_RU", ""};
    const char *suffix = (index >= 0 && index <= 6) ? suffixes[index] : "";
    return QStringLiteral("0%1_%2%3.gif")
        .arg(picture + 1)
        .arg(lit ? QStringLiteral("ON") : QStringLiteral("OFF"))
        .arg(QLatin1String(suffix));
}

QString picturePath(int picture, bool lit, int index)
{
    return ProgramPaths::resolve(QStringLiteral("\\bmp\\") + pictureFileName(picture, lit, index));
}

int projectKindOfPicture(int picture)
{
    return picture + 1;
}

QString editionProgramName(int index)
{
    static const char *const editions[] = {"SP", "EN", "FR", "DE", "IT", "RU", "USA"};
    // An index outside the table starts the English edition instead of failing.
    const char *edition = (index >= 0 && index <= 6) ? editions[index] : "EN";
    return withExeSuffix(QStringLiteral("vetrisol7_") + QLatin1String(edition));
}

QString selectorProgramName()
{
    return withExeSuffix(QStringLiteral("selector"));
}

QString newProjectArgument(int tipoProyectoElegido)
{
    return QStringLiteral("NUEVO") + QString::number(tipoProyectoElegido);
}

// Starts nothing itself. The chosen project kind matters only for a new project, where kind 3
// becomes the argument "NUEVO3".
PanelPlan panelPlan(int panel, int index, int tipoProyectoElegido, const QString &programFolder)
{
    PanelPlan plan;
    switch (panel) {
    case int(Panel::OpenProject):
    case int(Panel::NewProject):
        plan.action = PanelAction::Start;
        plan.start.program = programFile(programFolder, editionProgramName(index));
        plan.start.arguments = {panel == int(Panel::OpenProject) ? QString::fromLatin1(kOpenArgument)
                                                                 : newProjectArgument(tipoProyectoElegido)};
        plan.start.isEdition = true;
        plan.start.reportMissing = true;
        break;
    case int(Panel::Diagnostics):
        plan.action = PanelAction::Nothing;
        break;
    case int(Panel::Documents):
        // The selector is optional: when it is not there, nothing happens.
        plan.action = PanelAction::Start;
        plan.start.program = programFile(programFolder, selectorProgramName());
        plan.start.arguments = {QString::number(index)};
        break;
    // Any panel number not handled above closes the launcher.
    default:
        plan.action = PanelAction::Close;
        break;
    }
    return plan;
}

std::optional<QString> fileArgument(const QStringList &arguments)
{
    // A path with spaces that was passed unquoted arrives in pieces, so "my" and "project.x" are
    // joined again to "my project.x". Two separate files would also be joined, and then normally
    // name no file.
    const QString text = arguments.join(u' ');
    if (text.isEmpty() || text == QLatin1String("DEBUG") || text == QLatin1String("DESIGN"))
        return std::nullopt;
    if (!QFileInfo(text).isFile())
        return std::nullopt;
    return text;
}

ProgramStart fileHandOver(const QString &file, int index, const QString &programFolder)
{
    ProgramStart start;
    start.program = programFile(programFolder, editionProgramName(index));
    // The whole path is one argument, so its spaces need no quoting.
    start.arguments = {file};
    start.isEdition = true;
    start.reportMissing = true;
    return start;
}

ProgramStarter detachedStarter()
{
    return [](const QString &program, const QStringList &arguments) {
        // A detached program keeps running after the launcher closes; the empty folder lets it
        // inherit the launcher's working folder.
        return QProcess::startDetached(program, arguments, QString());
    };
}

StartResult startProgram(const ProgramStart &start, const ProgramStarter &starter, bool *choiceKept)
{
    const QFileInfo info(start.program);
    // Checked before the language is saved, so a missing program leaves eco.ini unchanged. It also
    // returns before choiceKept is written, so the caller must give that a starting value.
    if (!info.isFile() || !info.isExecutable())
        return StartResult::ProgramMissing;
    // The edition reads eco.ini while it starts: it must find the language just chosen.
    const bool kept = !start.isEdition || Guardar_Idioma();
    // A language that could not be saved does not stop the start; it is only reported here.
    // Programs that are not editions save nothing and count as kept.
    if (choiceKept)
        *choiceKept = kept;
    return starter(start.program, start.arguments) ? StartResult::Started : StartResult::StartFailed;
}

QString startFailureMessage(StartResult result, const QString &program)
{
    const QString name = QFileInfo(program).fileName();
    switch (result) {
    case StartResult::ProgramMissing:
        return Cargar_Texto_Idioma(kTextProgramMissing).arg(name);
    case StartResult::StartFailed:
        return Cargar_Texto_Idioma(kTextProgramNotStarted).arg(name);
    case StartResult::Started:
        break;
    }
    // Empty after a successful start: there is nothing to report.
    return QString();
}

QString informationSheetName(int index)
{
    static const char *const suffixes[] = {"es", "en", "fr", "de", "it", "ru"};
    // Only six sheets exist, so index 6, the USA edition, gets the English one.
    const char *suffix = (index >= 0 && index <= 5) ? suffixes[index] : "en";
    return QStringLiteral("table_vetrisol7_%1.pdf").arg(QLatin1String(suffix));
}

QString documentFileName(int document, int index)
{
    // Language variants of documents 1 to 3 by index 0..6; other indexes take English.
    static const char *const variants[3][7] = {
        {"catalogue_es.pdf", "catalogue_en.pdf", "catalogue_fr.pdf", "catalogue_en.pdf",
         "catalogue_en.pdf", "catalogue_en.pdf", "catalogue_us.pdf"},
        {"thermal_management_es.pdf", "thermal_management_en.pdf", "thermal_management_fr.pdf",
         "thermal_management_en.pdf", "thermal_management_en.pdf", "thermal_management_ru.pdf",
         "thermal_management_us.pdf"},
        {"condensation_en.pdf", "condensation_en.pdf", "condensation_fr.pdf", "condensation_en.pdf",
         "condensation_en.pdf", "condensation_en.pdf", "condensation_us.pdf"},
    };
    static const char *const single[4] = {"manual_air_air_exchanger.pdf", "manual_air_water_exchanger.pdf",
                                          "manual_cooling_unit.pdf", "manual_digital_controller.pdf"};
    if (document >= 1 && document <= 3)
        return QLatin1String(variants[document - 1][(index >= 0 && index <= 6) ? index : 1]);
    // These four have one file for all languages: document 5 is entry 1, the air-water exchanger
    // manual, whatever the index.
    if (document >= 4 && document <= 7)
        return QLatin1String(single[document - 4]);
    return QString();
}

QString existingPdfPath(const QString &fileName)
{
    if (fileName.isEmpty())
        return QString();
    const QString path = ProgramPaths::resolve(QStringLiteral("\\pdf\\") + fileName);
    // An empty path covers both an unknown document and a file that is not there, so callers need
    // only one test.
    return QFileInfo(path).isFile() ? path : QString();
}

QString expectedPdfPath(const QString &fileName)
{
    // Built without looking at the disk, because the message has to name a place where the file
    // was not found.
    return QDir::toNativeSeparators(ProgramPaths::programFolder() + QStringLiteral("/pdf/") + fileName);
}

QString documentMissingMessage(const QString &fileName)
{
    // These texts follow one another by language, so the index is added directly, unlike the steps
    // of 100 in Cargar_Texto_Idioma. An Idioma outside 0 to 6 reads the English text.
    const int index = (Idioma >= 0 && Idioma <= 6) ? Idioma : 1;
    return Cargar_Texto(kTextDocumentMissing + index).arg(expectedPdfPath(fileName));
}

QString choiceNotKeptText()
{
    const int index = (Idioma >= 0 && Idioma <= 6) ? Idioma : 1;
    return Cargar_Texto(kTextChoiceNotKept + index).arg(QDir::toNativeSeparators(ecoIniWritePath()));
}

QString notOpenedText()
{
    const int index = (Idioma >= 0 && Idioma <= 6) ? Idioma : 1;
    return Cargar_Texto(kTextNotOpened + index);
}

QString sparePartsAddressSetting()
{
    const QVariant address = QSettings().value(QLatin1String(kSparePartsAddressKey));
    // Valid means the key exists: an address stored as empty text is returned as it is, and the
    // older name is not tried.
    if (address.isValid())
        return address.toString();
    // The older name, in the editions' program settings.
    return Settings::GetSetting(programTitle, QStringLiteral("Configuracion"), QStringLiteral("EnlaceRecambios"));
}

QString sparePartsAddressMissingMessage()
{
    const int index = (Idioma >= 0 && Idioma <= 6) ? Idioma : 1;
    return Cargar_Texto(kTextSparePartsAddressMissing + index).arg(QLatin1String(kSparePartsAddressKey));
}

std::optional<QUrl> webAddress(const QString &setting)
{
    // Strict parsing refuses a malformed address instead of repairing it. One typed without its
    // scheme parses as relative and is refused by the next test.
    const QUrl url(setting.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    // A file or ftp address that names a host gets this far, so the scheme needs its own test.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

} // namespace Launcher
