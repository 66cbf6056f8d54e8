/*
 * Loads the control device rows and narrows them through six dependent lists, each offering only
 * what agrees with the choices before it. A choice starts a chain: the next list is refilled, an
 * entry is selected in it, and that selection refills the one after, until level 7 writes the
 * reference texts. An empty list ends the chain early. The entries and selected indices are the
 * state the steps share, so the lists must be filled in ascending order.
 */
#include "selection/heating/control_chooser.h"

#include "common/number_text.h"
#include "common/texts.h"
#include "selection/heating/control_devices.h"

namespace {

bool isStringNumberPosition(int p)
{
    return p == 1 || p == 2 || p == 4 || p == 5;
}

int descriptionPosition(int idioma)
{
    switch (idioma) {
    case 0: return 10;
    case 2: return 11;
    case 5: return 14;
    default: return 12;
    }
}

} // namespace

QList<ControlRow> Cargar_Tabla_Control(const Catalogue &catalogue, int idioma)
{
    QString where = QStringLiteral("WHERE ID>?");
    if (idioma == 5)
        where += QStringLiteral(" AND DESCRIPCION_RU IS NOT NULL");
    const CatalogueResult result =
        catalogue.select(QStringLiteral("CONTROL"), where + QStringLiteral(" ORDER BY ID"), {0});
    QList<ControlRow> rows;
    rows.reserve(result.size());
    for (const CatalogueRow &source : result) {
        ControlRow row;
        for (int p = 1; p <= 15 && p < source.columnCount(); ++p) {
            // Null is kept apart from an empty text because a row with Null in a list's column is
            // neither offered nor matched.
            row.null[p] = source.isNull(p);
            if (row.null[p])
                continue;
            if (isStringNumberPosition(p))
                row.cell[p] = Cargar_Texto(int(roundHalfEven(leadingNumber(source.text(p)))));
            else
                row.cell[p] = source.text(p);
        }
        rows.append(row);
    }
    return rows;
}

ControlChooser::ControlChooser(QList<ControlRow> rows, Options options)
    : m_rows(std::move(rows)), m_options(options)
{
}

QString ControlChooser::text(int list) const
{
    const int i = m_selected.at(list);
    return i >= 0 ? m_entries.at(list).at(i) : QString();
}

// Checks the row against the choices of the first lists, list j against column j + 1; with lists 0
// each row matches.
bool ControlChooser::rowMatches(const ControlRow &row, int lists) const
{
    for (int j = 0; j < lists; ++j)
        if (row.null[j + 1] || row.cell[j + 1] != text(j))
            return false;
    return true;
}

void ControlChooser::Filtrar_Listas_Control(int Nivel)
{
    if (Nivel >= 1 && Nivel <= 6)
        refill(Nivel - 1);
    else if (Nivel == 7)
        writeReference();
}

void ControlChooser::choose(int list, int index)
{
    if (list < 0 || list > 5 || index < 0 || index >= m_entries.at(list).size())
        return;
    // Lists count from 0 and levels from 1, so list + 2 is the level of the next list: a choice in
    // list 0 refills list 1, and one in list 5 writes the reference.
    m_selected[list] = index;
    Filtrar_Listas_Control(list + 2);
}

void ControlChooser::refill(int k)
{
    // Taken before the entries are cleared, since text() looks the choice up in them.
    QString previous = text(k);
    // A teMin of -0.6 rounds to -1 and presets "1"; -0.5 rounds to 0 and does not.
    if (k == 5 && m_options.frostDefault && previous.isEmpty() && roundHalfEven(m_options.teMin) < 0)
        previous = QStringLiteral("1");
    m_entries[k].clear();
    m_selected[k] = -1;
    const int column = k + 1;
    for (const ControlRow &row : m_rows) {
        if (row.null[column] || !rowMatches(row, k))
            continue;
        if (!m_entries[k].contains(row.cell[column]))
            m_entries[k].append(row.cell[column]);
    }
    select(k, previous, k == 2 ? QStringLiteral("230V") : QString());
    if (k == 5) {
        // The order pairs with texts 8516 to 8522, so the third name belongs to 8518. Without a
        // match the earlier picture stays.
        static const char *const files[] = {"termostato_NC.jpg", "termostato_NA.jpg", "termostato_doble.jpg",
                                            "termostato_NA_NC.jpg", "higrometro_lcd.jpg", "termostato_lcd.jpg",
                                            "higrometro_lcd.jpg"};
        const QString device = text(4);
        bool found = false;
        for (int i = 0; i < 7 && !found; ++i)
            if (device == Cargar_Texto(8516 + i)) {
                m_picture = QLatin1String(files[i]);
                found = true;
            }
        if (!found && pictureMissing)
            pictureMissing();
    }
}

// A sole entry wins, then the earlier choice, then the fallback. The fallback counts only when
// there was no earlier choice: a "110V" no longer offered leads to the default index, not to
// "230V".
void ControlChooser::select(int k, const QString &previous, const QString &fallback)
{
    const QStringList &entries = m_entries.at(k);
    int choice = -1;
    if (entries.isEmpty()) {
        if (listChanged)
            listChanged(k);
        return;
    }
    if (entries.size() == 1)
        choice = 0;
    else if (!previous.isEmpty())
        choice = int(entries.indexOf(previous));
    else if (!fallback.isEmpty())
        choice = int(entries.indexOf(fallback));
    // Index 1 exists here, because a single entry has already set choice to 0.
    if (choice < 0)
        choice = (k == 1 && m_options.idioma == 6) ? 1 : 0;
    m_selected[k] = choice;
    if (listChanged)
        listChanged(k);
    Filtrar_Listas_Control(k + 2);
}

void ControlChooser::writeReference()
{
    m_reference.clear();
    const QString probes = text(5).trimmed();
    const bool withProbes = leadingNumber(probes) > 0;
    const int description = descriptionPosition(m_options.idioma);
    // If several rows match, the last one overwrites the texts of those before it.
    for (const ControlRow &row : m_rows) {
        if (!rowMatches(row, 6))
            continue;
        const QString R = row.cell[9];
        const QString S = row.cell[13];
        m_reference = QStringLiteral("1x") + R + QStringLiteral(" - ") + row.cell[description];
        if (withProbes)
            m_reference += QStringLiteral("\r\n") + probes + u'x' + S;
        Dispositivo_Control = QStringLiteral(" (") + R;
        if (withProbes)
            Dispositivo_Control += u'+' + probes + u'x' + S;
        Dispositivo_Control += u')';
        const QString device = text(4);
        // Only the first word of the device is kept: "Termostato NC" with R "AB1" gives "1
        // Termostato AB1".
        const qsizetype blank = device.indexOf(u' ');
        Dispositivo_Control_2 = QStringLiteral("1 ") + (blank < 0 ? device : device.left(blank)) + u' ' + R;
    }
}
