/*
 * Reads fan-box data from the catalogue, sizes three architectures for a row of enclosures and
 * derives the panel's tiles from the result. The readers deliver an airflow table and an optional
 * kit per enclosure. sizeFanBoxes then walks the enclosures in order, adding fan boxes to each
 * architecture until the required airflow is reached, and fanBoxTiles turns the outcome into
 * tooltips, pictures and a preselection. The sizing works on values alone and needs no open
 * catalogue.
 */
#include "selection/ventilation/fan_box_sizing.h"

#include "common/catalogue.h"
#include "common/number_text.h"

#include <QHash>

namespace {
// Enclosures after the sixteenth are left out of the sizing.
constexpr int kMaxEnclosures = 16;
// Fan boxes per enclosure; the airflow table is indexed with k - 1, so it needs a row for each k
// up to this.
constexpr int kMaxFanBoxes = 4;

// A count column: 16 bits, halves to even; Null or unreadable leaves the value held.
void readCount(const CatalogueRow &row, const char *column, qint16 &value)
{
    const QString name = QLatin1String(column);
    if (row.indexOf(name) < 0 || row.isNull(name))
        return;
    try {
        value = toInt16(row.number(name));
    } catch (...) {
    }
}

// The rule of readCount for texts: a missing or Null column leaves the value held, but an empty
// text that is not Null replaces it.
void readText(const CatalogueRow &row, const char *column, QString &value)
{
    const QString name = QLatin1String(column);
    if (row.indexOf(name) < 0 || row.isNull(name))
        return;
    value = row.text(name);
}

// Writes over the kit it is given, so with several rows for one reference a later row replaces
// just the columns it fills.
void readKitRow(const CatalogueRow &row, Datos_Fanbox &k)
{
    readCount(row, "A1_NUMBER_GRID_DOOR", k.A1_NUMBER_GRID_DOOR);
    readCount(row, "A1_NUMBER_GRID_SIDE", k.A1_NUMBER_GRID_SIDE);
    readCount(row, "A1_NUMBER_FANBOX_DOOR", k.A1_NUMBER_FANBOX_DOOR);
    readCount(row, "A1_NUMBER_FANBOX_SIDE", k.A1_NUMBER_FANBOX_SIDE);
    readText(row, "A1_REFERENCE_GRID", k.A1_REFERENCE_GRID);
    readText(row, "A1_REFERENCE_FANBOX_24", k.A1_REFERENCE_FANBOX_24);
    readText(row, "A1_REFERENCE_FANBOX_115", k.A1_REFERENCE_FANBOX_115);
    readText(row, "A1_REFERENCE_FANBOX_230", k.A1_REFERENCE_FANBOX_230);
    readCount(row, "A2_NUMBER_GRID_DOOR", k.A2_NUMBER_GRID_DOOR);
    readCount(row, "A2_NUMBER_GRID_SIDE", k.A2_NUMBER_GRID_SIDE);
    readCount(row, "A2_NUMBER_FANBOX_ROOF", k.A2_NUMBER_FANBOX_ROOF);
    readCount(row, "A2_NUMBER_CORVANE", k.A2_NUMBER_CORVANE);
    readText(row, "A2_REFERENCE_CORVANE", k.A2_REFERENCE_CORVANE);
    readText(row, "A2_REFERENCE_FILTER", k.A2_REFERENCE_FILTER);
    readCount(row, "A3_NUMBER_REJILLA_INTERIOR", k.A3_NUMBER_REJILLA_INTERIOR);
    readCount(row, "A3_NUMBER_ZOCALO", k.A3_NUMBER_ZOCALO);
    readText(row, "A3_REFERENCE_REJILLA", k.A3_REFERENCE_REJILLA);
    readText(row, "A3_REFERENCE_ZOCALO1", k.A3_REFERENCE_ZOCALO1);
    readText(row, "A3_REFERENCE_ZOCALO2", k.A3_REFERENCE_ZOCALO2);
    readCount(row, "A3_NUMBER_FANBOX_ROOF", k.A3_NUMBER_FANBOX_ROOF);
    readCount(row, "A3_NUMBER_CORVANE", k.A3_NUMBER_CORVANE);
    readText(row, "A3_REFERENCE_CORVANE", k.A3_REFERENCE_CORVANE);
    readText(row, "A3_REFERENCE_FILTER", k.A3_REFERENCE_FILTER);
}

// A side count by the set's free sides S and the enclosure's own L: 0 when either is 0,
// doubled when both are 2.
void adjustSide(qint16 &value, int S, int L, QList<Failure> &failures)
{
    if (S == 0 || L == 0) {
        value = 0;
    } else if (S == 2 && L == 2) {
        try {
            // If the doubled count leaves 16 bits, the failure is kept for the caller to show and
            // the sizing goes on with the count as it was.
            value = toInt16(2.0 * value);
        } catch (const Failure &failure) {
            failures.append(failure);
        }
    }
}

// The enclosure's free sides: 2 alone, 1 at either end of a suite, 0 in between.
int enclosureFreeSides(int n, int count)
{
    if (count == 1)
        return 2;
    return n == 1 || n == count ? 1 : 0;
}

// Tells whether one enclosure can take k fan boxes. Architecture 1 needs two places for each k:
// with 1 on the door and 2 on the side, k = 1 fits (2 <= 3) and k = 2 does not (4 > 3).
// Architectures 2 and 3 are limited by the grilles and by the roof places, whichever are fewer.
bool admissible(int architecture, int k, const Datos_Fanbox &kit)
{
    switch (architecture) {
    case 1:
        return 2 * k <= kit.A1_NUMBER_FANBOX_DOOR + kit.A1_NUMBER_FANBOX_SIDE;
    case 2:
        return k <= kit.A2_NUMBER_GRID_DOOR + kit.A2_NUMBER_GRID_SIDE && k <= kit.A2_NUMBER_FANBOX_ROOF;
    default:
        return k <= kit.A3_NUMBER_REJILLA_INTERIOR && k <= kit.A3_NUMBER_FANBOX_ROOF;
    }
}

// k fan boxes of the architecture added to its solution; one more enclosure used.
void addFanBoxes(FanBoxArchitecture &a, int architecture, int k)
{
    a.fanBoxes = qint16(a.fanBoxes + k);
    if (architecture == 1) {
        // Derived from the running total, so it is assigned, not added to; enclosures are not
        // counted for architecture 1.
        a.grilles = qint16(2 * a.fanBoxes);
    } else {
        a.grilles = qint16(a.grilles + k);
        a.enclosures = qint16(a.enclosures + 1);
    }
}

// Adds one enclosure's share to an architecture. The smallest k that brings the running airflow up
// to V ends the search for good; failing that, the enclosure gives its strongest k and the next
// one goes on from there. Example: V is 1000, k = 1 gives 300, k = 2 gives 550 and no more fit.
// The first enclosure adds 550; in the second, 550 + 300 falls short and 550 + 550 = 1100
// suffices, which makes 4 fan boxes in all.
void sizeArchitecture(FanBoxArchitecture &a, int architecture, const Datos_Fanbox &kit, double V,
                      const FanBoxAirflows &airflows)
{
    double best = 0;
    int bestK = 0;
    for (int k = 1; k <= kMaxFanBoxes; ++k) {
        const bool fits = admissible(architecture, k, kit);
        const double q = fits ? airflows[k - 1][architecture - 1] : 0;
        if (fits && !a.found && a.airflow + q >= V) {
            a.airflow += q;
            addFanBoxes(a, architecture, k);
            a.found = true;
        }
        // The strict comparison keeps the smaller k when two give the same airflow, and an airflow
        // of 0 is never taken as the best.
        if (best < q) {
            best = q;
            bestK = k;
        }
    }
    if (!a.found && bestK > 0) {
        a.airflow += best;
        addFanBoxes(a, architecture, bestK);
    }
}
} // namespace

// Fills the table by number of fan boxes and architecture. Entries without a row stay 0, a Null
// column counts as 0, and of two rows for one number the later rowid wins.
FanBoxAirflows readFanBoxAirflows(const Catalogue &catalogue)
{
    FanBoxAirflows airflows{};
    static const char *const columns[3] = {"S_LINE", "T_LINE", "I_LINE"};
    const CatalogueResult rows = catalogue.select(QStringLiteral("VENTILADORES_FANBOX_CAUDAL"),
                                                  QStringLiteral("ORDER BY rowid"));
    for (const CatalogueRow &row : rows) {
        if (row.isNull(QStringLiteral("NUM_FANBOX")))
            continue;
        const double k = row.number(QStringLiteral("NUM_FANBOX"));
        // Also refuses fractions such as 2.5, which the conversion to int below would turn into a
        // valid index.
        if (k != 1 && k != 2 && k != 3 && k != 4)
            continue;
        for (int a = 0; a < 3; ++a) {
            const QString column = QLatin1String(columns[a]);
            airflows[int(k) - 1][a] = row.isNull(column) ? 0 : row.number(column);
        }
    }
    return airflows;
}

// No value means that the reference is empty or has no row in the catalogue; such an enclosure is
// still part of the set.
std::optional<Datos_Fanbox> readFanBoxKit(const Catalogue &catalogue, const QString &reference)
{
    if (reference.isEmpty())
        return std::nullopt;
    const CatalogueResult rows = catalogue.select(QStringLiteral("VENTILADORES_FANBOX"),
                                                  QStringLiteral("WHERE REFERENCE=? ORDER BY rowid"), {reference});
    if (rows.isEmpty())
        return std::nullopt;
    Datos_Fanbox kit;
    for (const CatalogueRow &row : rows)
        readKitRow(row, kit);
    return kit;
}

QList<FanBoxEnclosure> readFanBoxEnclosures(const Catalogue &catalogue, const QStringList &references)
{
    // Each reference is read once, whatever its letter case, and one without a kit is remembered
    // too. The set itself keeps every enclosure, repeated ones included, with its own spelling.
    QHash<QString, std::optional<Datos_Fanbox>> read;
    QList<FanBoxEnclosure> set;
    for (const QString &reference : references) {
        const QString key = reference.toUpper();
        auto found = read.constFind(key);
        if (found == read.constEnd())
            found = read.insert(key, readFanBoxKit(catalogue, reference));
        set.append({reference, *found});
    }
    return set;
}

std::optional<int> setFreeSides(int position)
{
    if (position < 0 || position > 6)
        return std::nullopt;
    // Positions 0 and 1 leave two sides free, 2 and 3 one, 4 to 6 none.
    return position <= 1 ? 2 : position <= 3 ? 1 : 0;
}

FanBoxSizing sizeFanBoxes(const QList<FanBoxEnclosure> &set, int position, double requiredAirflow,
                          const FanBoxAirflows &airflows)
{
    FanBoxSizing s;
    s.Caudal_Necesario_Fanbox = requiredAirflow;
    const int count = int(std::min<qsizetype>(set.size(), kMaxEnclosures));
    const std::optional<int> S = setFreeSides(position);
    for (int n = 1; n <= count; ++n) {
        const FanBoxEnclosure &enclosure = set[n - 1];
        Datos_Fanbox kit;
        if (enclosure.kit) {
            // The side counts are adjusted on this local copy, while the result keeps the kit as
            // read. Kit and reference in the result end up being those of the last enclosure that
            // has one.
            kit = *enclosure.kit;
            s.kit = *enclosure.kit;
            s.Referencia_Armario_Fanbox = enclosure.reference;
        }
        const int L = enclosureFreeSides(n, count);
        // An unknown position counts as no free side, so door and roof places are still sized; the
        // availability test below then rules all architectures out.
        const int sides = S.value_or(0);
        adjustSide(kit.A1_NUMBER_GRID_SIDE, sides, L, s.failures);
        adjustSide(kit.A1_NUMBER_FANBOX_SIDE, sides, L, s.failures);
        adjustSide(kit.A2_NUMBER_GRID_SIDE, sides, L, s.failures);
        for (int a = 1; a <= 3; ++a)
            sizeArchitecture(s.architectures[a - 1], a, kit, requiredAirflow, airflows);
    }
    for (FanBoxArchitecture &a : s.architectures)
        a.available = a.found && S.has_value() && count > 0;
    return s;
}

QString fanBoxPictureCode(const QString &family)
{
    // The comparison is case-sensitive; a family not listed gives an empty code, and the picture
    // functions then return an empty name.
    if (family == QLatin1String("ZRTHD"))
        return QStringLiteral("ZHD");
    if (family == QLatin1String("V7NHD"))
        return QStringLiteral("V7HD");
    if (family == QLatin1String("QMHD"))
        return QStringLiteral("QMHD");
    return QString();
}

QString fanBoxTilePicture(int architecture, const QString &code, bool available)
{
    if (code.isEmpty())
        return QString();
    // Architecture 2 with code ZHD that is not available gives \bmp\Arquitectura2-a-ZHD-OFF.jpg.
    return QStringLiteral("\\bmp\\Arquitectura%1-a-%2%3.jpg")
        .arg(architecture)
        .arg(code, available ? QString() : QStringLiteral("-OFF"));
}

QString fanBoxLargePicture(int architecture, const QString &code)
{
    if (code.isEmpty())
        return QString();
    return QStringLiteral("\\bmp\\Arquitectura%1-b-%2.jpg").arg(architecture).arg(code);
}

FanBoxTiles fanBoxTiles(const FanBoxSizing &sizing, const QString &family, const QString &airflowCaption)
{
    FanBoxTiles t;
    const QString code = fanBoxPictureCode(family);
    for (int n = 1; n <= 3; ++n) {
        const FanBoxArchitecture &a = sizing.architecture(n);
        FanBoxTile &tile = t.tiles[n - 1];
        // Depends on found, not on available: when the position is unknown, a disabled tile can
        // still tell its airflow.
        if (a.found)
            tile.toolTip = airflowCaption + QStringLiteral(" : ") + airflowNumberText(a.airflow).trimmed();
        tile.enabled = a.available;
        tile.picture = fanBoxTilePicture(n, code, a.available);
        // The lowest-numbered available architecture wins; 0 is left when there is none.
        if (a.available && t.preselected == 0)
            t.preselected = n;
    }
    return t;
}
