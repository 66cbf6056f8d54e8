/*
 * Takes the page's decisions as plain functions that receive values and return results, without
 * touching a widget. The field checks start from an untouched FieldCheck, which means accepted,
 * and call reject to add a message and a replacement text. installationView likewise returns a
 * description of what to show, which the caller has to apply.
 */
#include "inputs/project_data_rules.h"
#include "common/regional_locale.h"

#include "common/date_time.h"
#include "common/failure.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/texts.h"
#include "common/units.h"

#include <QDate>
#include <QLocale>

namespace Inputs {

FieldCheck dateCheck(const QString &text)
{
    FieldCheck result;
    const QString trimmed = Quitar_Espacios(text);
    if (trimmed.isEmpty())
        return result;
    // The general date test comes first; the locales are tried only when it fails, the regional
    // one before the application's default, each in short and long form. One match is enough.
    if (DateTime::isDateText(trimmed))
        return result;
    // Also a date in the edition's own words ("1 décembre 2026").
    for (const QLocale &locale : {RegionalLocale::get(), QLocale()})
        if (locale.toDate(trimmed, QLocale::ShortFormat).isValid()
            || locale.toDate(trimmed, QLocale::LongFormat).isValid())
            return result;
    reject(result, Cargar_Texto(69), QString(), false, false);
    return result;
}

InstallationView installationView(bool indoor, const std::optional<QString> &nodeKind, bool heavyDuty)
{
    InstallationView view;
    // An indoor choice does not look at the node at all, so its node-dependent settings are filled
    // even without one. Flags not named here keep their default false, which hides the outdoor
    // controls.
    if (indoor) {
        view.headText = 10221;
        view.scaleHelp = true;
        view.tdMax = QStringLiteral("35");
        view.indoorTool = true;
        view.catalogueMaterial = true;
        view.mapFrame = false;
        view.relayout = true;
        return view;
    }
    view.outdoorOption = true;
    view.areaGroup = true;
    view.radiation = true;
    view.headText = 10220;
    view.colourFrame = true;
    view.colourLists = true;
    view.map = true;
    view.tdMax = QStringLiteral("45");
    // Without a current node the optional members stay empty, meaning "leave as it is", and no new
    // layout is asked for.
    if (!nodeKind)
        return view;
    // Case and outer blanks do not count: " armario " becomes "ARMARIO" and selects the material
    // label. A kind not listed below keeps ColourSource::None.
    const QString kind = nodeKind->trimmed().toUpper();
    if (kind == QLatin1String("ESPECIAL"))
        view.colourSource = InstallationView::ColourSource::SpecialMaterial;
    else if (kind == QLatin1String("MALVERTON") || kind == QLatin1String("ARMARIO"))
        view.colourSource = InstallationView::ColourSource::MaterialLabel;
    view.indoorTool = false;
    // A heavy-duty range outdoors gives false, which switches to the outdoor material controls.
    view.catalogueMaterial = !heavyDuty;
    view.mapFrame = true;
    view.relayout = true;
    return view;
}

QStringList dimensionCaptions(bool imperial)
{
    QStringList captions;
    // Two rounds give 46, 47, 48, 46, 47, 48; callers assign the captions by position, so the
    // order must hold.
    for (int round = 0; round < 2; ++round)
        for (int number : {46, 47, 48}) {
            QString caption = Cargar_Texto(number);
            if (imperial)
                Convertir_Texto_mm_a_Pulgadas(caption);
            captions << caption;
        }
    return captions;
}

QString altitudeCaption(bool imperial)
{
    QString caption = Cargar_Texto(30);
    if (imperial)
        Convertir_Texto_Metros_a_Pies(caption);
    return caption;
}

std::optional<QString> imperialCaption(const QString &metric)
{
    // A copy, because the converters change the text they are given.
    QString caption = metric;
    if (caption.contains(QLatin1String("(mm)")))
        return Convertir_Texto_mm_a_Pulgadas(caption);
    if (caption.contains(QLatin1String("(m)")))
        return Convertir_Texto_Metros_a_Pies(caption);
    return std::nullopt;
}

std::optional<QString> voltageOfPosition(int position)
{
    static const char *const voltages[5] = {"24", "48", "115", "230", "400"};
    // Also covers -1, the index of a combo box with nothing selected. Position 3 gives "230".
    if (position < 0 || position > 4)
        return std::nullopt;
    return QString::fromLatin1(voltages[position]);
}

bool frequencyShown(const QString &voltage)
{
    // The limit itself is excluded: "48" hides the list, "115" shows it.
    return valueOf(voltage) > 48;
}

FieldCheck currentCheck(const QString &text)
{
    FieldCheck result;
    if (Quitar_Espacios(text).isEmpty())
        return result;
    // "abc" is refused with page and focus change, "-5" without, and 0 passes.
    const std::optional<double> number = numberIn(text);
    if (!number)
        reject(result, Cargar_Texto(69), QStringLiteral("200"));
    else if (*number < 0)
        reject(result, Cargar_Texto(69), QStringLiteral("200"), false, false);
    return result;
}

} // namespace Inputs
