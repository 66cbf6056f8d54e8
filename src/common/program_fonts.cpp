/*
 * Loads the bundled font files and sends family names to them by two routes. Qt substitutions
 * catch named families the machine lacks, while family() also overrides those it has. The
 * installed flag joins the two: it is set once a suitable face has loaded, and until then family()
 * hands names back untouched.
 */
#include "common/program_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {
bool installed = false;
} // namespace

namespace ProgramFonts {
QString bundledFamily() { return QStringLiteral("DejaVu Sans"); }

QStringList namedFamilies()
{
    return {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif"), QStringLiteral("Ms Sans Serif"),
            QStringLiteral("Sans Serif"), QStringLiteral("sans-serif"), QStringLiteral("Helvetica"),
            QStringLiteral("Tahoma"), QStringLiteral("Verdana"), QStringLiteral("Segoe UI")};
}

int install(const QString &folder)
{
    const QDir dir(folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/fonts") : folder);
    int loaded = 0;
    for (const QString &name : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(name));
        // Other fonts in the folder are registered too, but only files holding the bundled family
        // count towards the result.
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(bundledFamily()))
            ++loaded;
    }
    if (loaded == 0)
        return 0;
    installed = true;
    // A family the machine lacks goes to its substitute; one it has is resolved by family().
    for (const QString &named : namedFamilies())
        QFont::insertSubstitution(named, bundledFamily());
    // Starting from the current application font keeps its size and weight; only the family
    // changes.
    QFont font = QGuiApplication::font();
    font.setFamilies({bundledFamily()});
    QGuiApplication::setFont(font);
    return loaded;
}

QString family(const QString &named)
{
    if (!installed)
        return named;
    for (const QString &known : namedFamilies())
        if (named.compare(known, Qt::CaseInsensitive) == 0)
            return bundledFamily();
    // Names outside the list reach this line, so an installed family such as a barcode font keeps
    // its own face.
    return named.isEmpty() || !QFontDatabase::hasFamily(named) ? bundledFamily() : named;
}
} // namespace ProgramFonts
