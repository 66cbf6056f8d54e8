#pragma once
// Decisions of the enclosure page taken without a window: the range read from the catalogue,
// the dimension lists and their flags, the default range, the range photo, the special-size
// fields and their checks.
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One enclosure of a range.
struct RangeEnclosure
{
    QString referencia;
    QString alto, ancho, profundo; // mm as the catalogue writes them
    qint32 idSubfamilia = 0;
};

// Filters of a dimension query: the fixed values of the other lists (empty: not filtered).
struct DimensionFilter
{
    QString alto, ancho, profundo;
};

// The catalogue's answers for one range.
class EnclosureCatalogue
{
public:
    explicit EnclosureCatalogue(QString cataloguePath) : m_path(std::move(cataloguePath)) {}
    // Active enclosures of the range with a reference, lowest, then narrowest, then shallowest first.
    QList<RangeEnclosure> enclosures(const QString &rangeId) const;
    // Distinct values of ALTO, ANCHO or PROFUNDO of the range, ascending, under the filter.
    QStringList dimensionValues(const QString &rangeId, const QString &column, const DimensionFilter &filter) const;
    // The first reference (in height, width, depth order) with the filter's values; "" for none.
    QString firstMatchingReference(const QString &rangeId, const DimensionFilter &filter) const;
    // Material of the range in the user's language ("" when the tree has no such row).
    QString material(qint32 idSubfamilia) const;

private:
    QString m_path;
};

// Everything a range choice shows, read before anything is switched.
struct RangeChoice
{
    QString rangeId;
    QList<RangeEnclosure> enclosures;
    QStringList heights, widths, depths; // heights unfiltered, the rest of the first height (and width)
    QString material;
};
// Throws a Failure when the catalogue cannot be read.
RangeChoice readRangeChoice(const EnclosureCatalogue &catalogue, const QString &rangeId);

// -1 while the value of a dimension list is fixed by the user.
struct DimensionFlags
{
    qint16 alto = 0, ancho = 0, profundo = 0;
    bool operator==(const DimensionFlags &) const = default;
};
enum class EnclosureList { Alto, Ancho, Profundo, Referencia };
// The flags after a click on a list: a height keeps the height only, a width the height and
// width, a depth or a reference all three.
DimensionFlags flagsAfterClick(EnclosureList list);

// The range a project chooses by default: indoor "3010", outdoor public area "2000", outdoor
// private area "2004".
QString defaultRangeId(bool indoor, bool publicArea);

// The photo shown for a range's FOTO with the height selected: the 2 m variants of the
// ZHD photos for a height of "2000".
QString photoForHeight(const QString &foto, const QString &height);
// The square of the photo in its frame (twips): top 330, side the smaller of height - 360
// and width - 30, centred across.
QRect photoSquare(int frameWidth, int frameHeight);

// A millimetre value (catalogue list entry or special field) in inches for an inch twin,
// with the given decimal separator: 1200 -> "47.24".
QString inchText(double millimetres, QChar separator = u'.');
// Inches to whole millimetres, rounded to the nearest millimetre: 118.11 -> "3000".
QString millimetreText(double inches);

// Keys of the special-size fields: millimetre fields take digits; inch fields digits and one
// point with at most two decimals (judged on the whole text); Backspace and Tab always pass.
bool millimetreKeyAccepted(const QString &text, int keyAscii);
bool inchKeyAccepted(const QString &text, int keyAscii);

// What leaving a special-size field does.
struct SizeFieldLeave
{
    enum class Outcome { Kept, NotANumber, Negative } outcome = Outcome::Kept;
    QString fieldText;     // the field's text afterwards
    bool rewriteTwin = false;
    QString twinText;
};
// `edited`: whether the user changed the text since it was last rewritten; a field that was
// not edited leaves its twin as it is.
SizeFieldLeave leaveSizeField(const QString &text, bool inches, bool edited);

// Checks of a special enclosure on adding: 0, 9614 (a field or the material empty) or 9994
// (outside 200-3000 x 200-8000 x 150-2000 mm).
int specialEnclosureMessage(const QString &alto, const QString &ancho, const QString &profundo,
                            const QString &material);
// The special-size limits message in the units of the fields: with inches, each "h x w x d"
// of millimetres in inches and "mm" as "in".
QString specialLimitsText(const QString &message, bool inches);

// The tooltip of a colour list after a choice: "<caption> - k=0.65".
QString colourTip(const QString &caption, double coefficient);
