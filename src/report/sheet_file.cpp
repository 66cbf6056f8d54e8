/*
 * Reads and writes the JSON form of a workbook's sheets. On loading, loadSheetFile checks the
 * size, parses the text and builds each sheet with readSheet, handing the sheets to the workbook
 * only when every one has been read. readSheet works from the general to the particular: size and
 * defaults, then formats, cells, spans and pictures, so later steps overwrite earlier ones. On
 * saving, sheetObject and cellObject write mostly what differs from the defaults, relying on the
 * reader to fill in the rest. The parse and text helpers come in pairs whose words must stay in
 * step, since unknown words quietly become a default. Ranges that start outside the sheet are
 * thrown as a Refusal, which turns down the whole file.
 */
#include "report/sheet_file.h"

#include "common/program_paths.h"
#include "common/save_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <climits>
#include <map>

namespace {
struct Range
{
    int col = 0, row = 0, col2 = 0, row2 = 0;  // 0: open (whole rows or columns)
};

// A sheet file that does not fit its sheet.
struct Refusal
{
    // Ends the sentence built in loadSheetFile ("The sheet file ... was refused: %2."), so it
    // starts in lower case and has no full stop.
    QString reason;
};

// A row number of a file: 0 when it is none, INT_MAX for any beyond that.
int rowNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString t = text.trimmed();
    if (!digits.match(t).hasMatch())
        return 0;
    // The pattern has let only digits through, so a failed conversion can only mean overflow. Both
    // that and a value above INT_MAX become INT_MAX, which callers treat as beyond the sheet and
    // not as a malformed number.
    bool ok = false;
    const qulonglong value = t.toULongLong(&ok);
    return !ok || value > qulonglong(INT_MAX) ? INT_MAX : int(value);
}

// A column name of a file: 0 when it is none, INT_MAX for one beyond the grid's last column.
int columnNumber(const QString &text)
{
    const QString n = text.trimmed();
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]+$"));
    if (!letters.match(n).hasMatch())
        return 0;
    // columnFromName gives 0 both for a bad name and for one past the last column. The letters
    // were checked above, so 0 here means past the end: "XFD" gives 16384, "XFE" gives INT_MAX.
    const int col = columnFromName(n);
    return col > 0 ? col : INT_MAX;
}

// Splits a reference into (column, row), where 0 marks the part that was left out: "B5" gives (2,
// 5), "B" gives (2, 0) and "5" gives (0, 5). An empty text is no reference.
std::optional<std::pair<int, int>> parseRef(const QString &ref)
{
    static const QRegularExpression re(QStringLiteral("^([A-Za-z]*)([0-9]*)$"));
    const auto m = re.match(ref.trimmed());
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return std::nullopt;
    const int col = m.captured(1).isEmpty() ? 0 : columnNumber(m.captured(1));
    const int row = m.captured(2).isEmpty() ? 0 : rowNumber(m.captured(2));
    // A row that is written but is zero must be turned away here. Otherwise "A0" would give (1,
    // 0), which parseRange reads as the whole of column A.
    if (!m.captured(2).isEmpty() && row == 0)
        return std::nullopt;
    return std::make_pair(col, row);
}

// A range clipped to the sheet; nullopt when it is no range; a refusal when it lies wholly
// outside the sheet.
std::optional<Block> parseRange(const QString &text, const Sheet &sheet)
{
    // Without a colon the list has one part, which serves as both ends, so "B5" is one cell and
    // "B" is a whole column. More than one colon is no range.
    const QStringList parts = text.split(u':');
    if (parts.isEmpty() || parts.size() > 2)
        return std::nullopt;
    const auto a = parseRef(parts.first());
    const auto b = parseRef(parts.last());
    if (!a || !b)
        return std::nullopt;
    Block block;
    // A missing start becomes 1 and a missing end becomes the sheet's last row or column. In a
    // sheet of 100 rows "B:C" becomes B1:C100.
    block.col = a->first ? a->first : 1;
    block.row = a->second ? a->second : 1;
    block.col2 = b->first ? b->first : sheet.columnCount();
    block.row2 = b->second ? b->second : sheet.rowCount();
    // Ends in the wrong order, such as "C5:A1", are not swapped; the range counts as none and the
    // callers skip it.
    if (!block.isValid())
        return std::nullopt;
    // Only the start decides on refusal; an end that reaches too far is cut below. With 100 rows
    // and 26 columns, "Y90:AB200" becomes Y90:Z100, while "AA1" (column 27) is refused.
    if (block.col > sheet.columnCount() || block.row > sheet.rowCount())
        throw Refusal{QStringLiteral("the range %1 lies outside the sheet of %2 rows and %3 columns")
                          .arg(text).arg(sheet.rowCount()).arg(sheet.columnCount())};
    block.col2 = std::min(block.col2, sheet.columnCount());
    block.row2 = std::min(block.row2, sheet.rowCount());
    return block;
}

// The rows or columns first..last of a list clipped to count of them; nullopt when the entry
// names none; a refusal when they lie wholly beyond the count.
std::optional<std::pair<int, int>> clippedList(const QString &entry, int first, int last, int count,
                                               const char *what)
{
    // A first of 0 means that rowNumber or columnNumber found no number or name. Such entries and
    // reversed ones are skipped without failing the file.
    if (first < 1 || last < first)
        return std::nullopt;
    // As with ranges, only the start can cause a refusal. With a count of 100, rows 90 to 200 give
    // 90 to 100, while 101 to 200 throws.
    if (first > count)
        throw Refusal{QStringLiteral("the %1 %2 lie outside the sheet's %3 %1")
                          .arg(QLatin1String(what), entry).arg(count)};
    return std::make_pair(first, std::min(last, count));
}

// A missing, non-text or unknown colour gives an invalid QColor, which in a cell stands for the
// default colour.
QColor parseColor(const QJsonValue &v)
{
    const QColor c = QColor::fromString(v.toString());
    return c.isValid() ? c : QColor();
}

// Gives "#rrggbb" and so drops any alpha. An invalid colour would come out as black, which is why
// cellObject tests fore and back before calling this.
QString colorText(const QColor &c) { return c.name(QColor::HexRgb); }

// One table serves both directions: parseBorder looks up the name and borderText searches for the
// value. A new BorderLine needs an entry here, or it is saved as "none".
const std::map<QString, BorderLine> &borderNames()
{
    static const std::map<QString, BorderLine> names{
        {QStringLiteral("none"), BorderLine::None},     {QStringLiteral("thin"), BorderLine::Thin},
        {QStringLiteral("medium"), BorderLine::Medium}, {QStringLiteral("thick"), BorderLine::Thick},
        {QStringLiteral("dashed"), BorderLine::Dashed}, {QStringLiteral("dotted"), BorderLine::Dotted},
        {QStringLiteral("double"), BorderLine::Double}};
    return names;
}

// Reads "line colour", for example "thin #ff0000". An unknown line name leaves None, and a missing
// colour leaves the black of a new CellBorder.
CellBorder parseBorder(const QString &text)
{
    CellBorder border;
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (!words.isEmpty()) {
        const auto it = borderNames().find(words.first().toLower());
        if (it != borderNames().end())
            border.line = it->second;
    }
    if (words.size() > 1)
        border.color = QColor::fromString(words.at(1));
    return border;
}

QString borderText(const CellBorder &b)
{
    for (const auto &[name, line] : borderNames())
        if (line == b.line)
            return name + u' ' + colorText(b.color);
    return QStringLiteral("none");
}

// Case matters here, unlike in border names: "Number" is not "number" and gives General. The words
// must match those of typeText.
CellType parseType(const QString &t)
{
    if (t == QLatin1String("static")) return CellType::StaticText;
    if (t == QLatin1String("number")) return CellType::Number;
    if (t == QLatin1String("picture")) return CellType::Picture;
    return CellType::General;
}

QString typeText(CellType t)
{
    switch (t) {
    case CellType::StaticText: return QStringLiteral("static");
    case CellType::Number: return QStringLiteral("number");
    case CellType::Picture: return QStringLiteral("picture");
    case CellType::General: break;
    }
    return QStringLiteral("general");
}

HAlign parseAlign(const QString &t)
{
    if (t == QLatin1String("left")) return HAlign::Left;
    if (t == QLatin1String("center")) return HAlign::Center;
    if (t == QLatin1String("right")) return HAlign::Right;
    return HAlign::General;
}

QString alignText(HAlign a)
{
    switch (a) {
    case HAlign::Left: return QStringLiteral("left");
    case HAlign::Center: return QStringLiteral("center");
    case HAlign::Right: return QStringLiteral("right");
    case HAlign::General: break;
    }
    return QStringLiteral("general");
}

// Anything unknown gives Center, which is also the default of a cell, so a misspelt value acts as
// the default.
VAlign parseVAlign(const QString &t)
{
    if (t == QLatin1String("top")) return VAlign::Top;
    if (t == QLatin1String("bottom")) return VAlign::Bottom;
    return VAlign::Center;
}

QString vAlignText(VAlign a)
{
    switch (a) {
    case VAlign::Top: return QStringLiteral("top");
    case VAlign::Bottom: return QStringLiteral("bottom");
    case VAlign::Center: break;
    }
    return QStringLiteral("center");
}

// Lays the members present over the font passed in, so a partial object changes only what it
// names. An explicit false can therefore switch off a bold set earlier.
CellFont parseFont(const QJsonObject &o, CellFont font)
{
    if (o.contains(QLatin1String("name"))) font.name = o.value(QLatin1String("name")).toString();
    if (o.contains(QLatin1String("size"))) font.size = o.value(QLatin1String("size")).toDouble();
    if (o.contains(QLatin1String("bold"))) font.bold = o.value(QLatin1String("bold")).toBool();
    if (o.contains(QLatin1String("italic"))) font.italic = o.value(QLatin1String("italic")).toBool();
    if (o.contains(QLatin1String("underline"))) font.underline = o.value(QLatin1String("underline")).toBool();
    return font;
}

// Leaves out whatever equals an empty CellFont. For a cell this loses nothing, because parseFont
// then starts from a cell font with the same empty values.
QJsonObject fontObject(const CellFont &f)
{
    QJsonObject o;
    if (!f.name.isEmpty()) o.insert(QLatin1String("name"), f.name);
    if (f.size > 0) o.insert(QLatin1String("size"), f.size);
    if (f.bold) o.insert(QLatin1String("bold"), true);
    if (f.italic) o.insert(QLatin1String("italic"), true);
    if (f.underline) o.insert(QLatin1String("underline"), true);
    return o;
}

// Properties other than borders, applied to one cell.
void applyCellProperties(Cell &cell, const QJsonObject &p)
{
    if (p.contains(QLatin1String("type"))) cell.type = parseType(p.value(QLatin1String("type")).toString());
    if (p.contains(QLatin1String("text"))) cell.text = p.value(QLatin1String("text")).toString();
    // The presence of the member counts, not its amount: a value of 0 still sets hasValue, which
    // tells a written zero from a cell without a number.
    if (p.contains(QLatin1String("value"))) {
        cell.value = p.value(QLatin1String("value")).toDouble();
        cell.hasValue = true;
    }
    if (p.contains(QLatin1String("formula"))) cell.formula = p.value(QLatin1String("formula")).toString();
    if (p.contains(QLatin1String("decimals"))) cell.decimals = p.value(QLatin1String("decimals")).toInt();
    if (p.contains(QLatin1String("min"))) cell.minimum = p.value(QLatin1String("min")).toDouble();
    if (p.contains(QLatin1String("max"))) cell.maximum = p.value(QLatin1String("max")).toDouble();
    // The cell's present font is the starting point, so a cell entry that names only "bold" keeps
    // the name and size given by an earlier format entry.
    if (p.contains(QLatin1String("font"))) cell.font = parseFont(p.value(QLatin1String("font")).toObject(), cell.font);
    if (p.contains(QLatin1String("fore"))) cell.fore = parseColor(p.value(QLatin1String("fore")));
    if (p.contains(QLatin1String("back"))) cell.back = parseColor(p.value(QLatin1String("back")));
    if (p.contains(QLatin1String("align"))) cell.hAlign = parseAlign(p.value(QLatin1String("align")).toString());
    if (p.contains(QLatin1String("valign"))) cell.vAlign = parseVAlign(p.value(QLatin1String("valign")).toString());
    if (p.contains(QLatin1String("wrap"))) cell.wordWrap = p.value(QLatin1String("wrap")).toBool();
}

void applyBorders(Sheet &sheet, const Block &b, const QJsonObject &borders)
{
    // QJsonObject yields its keys in sorted order, not in file order. "all" thus comes before
    // "inside" and "outline", and a thin "all" with a thick "outline" gives thin inner lines and a
    // thick frame.
    for (auto it = borders.begin(); it != borders.end(); ++it) {
        const QString side = it.key();
        const CellBorder border = parseBorder(it.value().toString());
        for (int r = b.row; r <= b.row2; ++r) {
            for (int c = b.col; c <= b.col2; ++c) {
                // Sides are judged by the cell's place in the block. For "outline" on B2:D4, B2
                // gets left and top, C2 only top, and C3 nothing. For "inside" the tests are
                // reversed, so two neighbours both store the line between them and a single cell
                // gets none.
                const bool edgeL = c == b.col, edgeR = c == b.col2, edgeT = r == b.row, edgeB = r == b.row2;
                bool l = false, t = false, rt = false, bt = false;
                if (side == QLatin1String("all")) {
                    l = t = rt = bt = true;
                } else if (side == QLatin1String("outline")) {
                    l = edgeL; rt = edgeR; t = edgeT; bt = edgeB;
                } else if (side == QLatin1String("inside")) {
                    l = !edgeL; rt = !edgeR; t = !edgeT; bt = !edgeB;
                } else if (side == QLatin1String("left")) {
                    l = edgeL;
                } else if (side == QLatin1String("right")) {
                    rt = edgeR;
                } else if (side == QLatin1String("top")) {
                    t = edgeT;
                } else if (side == QLatin1String("bottom")) {
                    bt = edgeB;
                }
                // Cells without a side to set are passed over before editCell, so a frame round a
                // large block does not touch its interior. An unknown side name ends here for
                // every cell.
                if (!(l || t || rt || bt))
                    continue;
                Cell &cell = sheet.editCell(r, c);
                if (l) cell.left = border;
                if (t) cell.top = border;
                if (rt) cell.right = border;
                if (bt) cell.bottom = border;
            }
        }
    }
}

// A style object may name a base style ("style") whose properties come first.
QJsonObject resolvedProperties(const QJsonObject &entry, const QJsonObject &styles, int depth = 0)
{
    QJsonObject out;
    const QString base = entry.value(QLatin1String("style")).toString();
    // The depth limit ends styles that name each other in a circle; the call at depth 8 no longer
    // follows its base. A name missing from styles gives an empty object and adds nothing.
    if (!base.isEmpty() && depth < 8)
        out = resolvedProperties(styles.value(base).toObject(), styles, depth + 1);
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() == QLatin1String("style") || it.key() == QLatin1String("range"))
            continue;
        // Fonts and borders are merged member by member, other properties are replaced whole. A
        // base font of Arial, bold, under an entry font with only bold false gives Arial, not
        // bold.
        if (it.key() == QLatin1String("font") || it.key() == QLatin1String("border")) {
            QJsonObject merged = out.value(it.key()).toObject();
            const QJsonObject add = it.value().toObject();
            for (auto f = add.begin(); f != add.end(); ++f)
                merged.insert(f.key(), f.value());
            out.insert(it.key(), merged);
        } else {
            out.insert(it.key(), it.value());
        }
    }
    return out;
}

// Borders are split off because they depend on where a cell lies in the block, while the other
// properties are the same for each cell. When only a border is given, editBlock is not called and
// applyBorders touches just the cells that get a line.
void applyToBlock(Sheet &sheet, const Block &b, const QJsonObject &props)
{
    QJsonObject cellProps = props;
    cellProps.remove(QLatin1String("border"));
    if (!cellProps.isEmpty())
        sheet.editBlock(b, [&](Cell &c) { applyCellProperties(c, cellProps); });
    if (props.contains(QLatin1String("border")))
        applyBorders(sheet, b, props.value(QLatin1String("border")).toObject());
}

// A template's picture is a file of esquemas/ itself, named plainly or as "\esquemas\<name>";
// any other name, absolute or with folder parts, gives no picture.
QString picturePath(const QString &file)
{
    QString name = file.trimmed();
    const QString folder = QStringLiteral("\\esquemas\\");
    // The prefix has to go before the lookup, because its backslashes would count as folder parts:
    // "\esquemas\a.png" is looked up as "a.png".
    if (name.startsWith(folder, Qt::CaseInsensitive))
        name = name.mid(folder.size());
    return ProgramPaths::plainFileIn(QStringLiteral("esquemas"), name);
}

Sheet readSheet(const QJsonObject &o, int index)
{
    // The defaults apply when the member is missing, is not a number or is not whole, so "rows":
    // 2.5 gives 100 rows. The limits are tested before the Sheet is made, and these counts bound
    // the loops that follow.
    const int rowCount = o.value(QLatin1String("rows")).toInt(100);
    const int columnCount = o.value(QLatin1String("columns")).toInt(26);
    if (rowCount < 1 || rowCount > MaxSheetFileRows || columnCount < 1 || columnCount > MaxSheetFileColumns)
        throw Refusal{QStringLiteral("sheet %1 declares %2 rows and %3 columns; a sheet file holds 1 to %4 rows "
                                     "and 1 to %5 columns")
                          .arg(index).arg(rowCount).arg(columnCount).arg(MaxSheetFileRows).arg(MaxSheetFileColumns)};
    Sheet sheet(rowCount, columnCount);
    sheet.setName(o.value(QLatin1String("name")).toString(QString::number(index)));
    if (o.contains(QLatin1String("font")))
        sheet.setDefaultFont(parseFont(o.value(QLatin1String("font")).toObject(), sheet.defaultFont()));
    if (o.contains(QLatin1String("rowHeight")))
        sheet.setDefaultRowHeight(o.value(QLatin1String("rowHeight")).toDouble());
    if (o.contains(QLatin1String("columnWidth")))
        sheet.setDefaultColumnWidth(o.value(QLatin1String("columnWidth")).toDouble());

    // A key is one name or two ends: "B" covers column 2 and "B:D" columns 2 to 4. The lambda
    // throws a Refusal when the first lies beyond the sheet.
    const auto columns = [&](const QString &entry) {
        const QStringList ends = entry.split(u':');
        return clippedList(entry, columnNumber(ends.first()), columnNumber(ends.last()), columnCount, "columns");
    };
    const auto rows = [&](const QString &entry) {
        const QStringList ends = entry.split(u':');
        return clippedList(entry, rowNumber(ends.first()), rowNumber(ends.last()), rowCount, "rows");
    };
    const QJsonObject widths = o.value(QLatin1String("columnWidths")).toObject();
    // Keys come in sorted order, so where they overlap the later key wins: "A:C" is applied after
    // "A".
    for (auto it = widths.begin(); it != widths.end(); ++it)
        if (const auto span = columns(it.key()))
            for (int c = span->first; c <= span->second; ++c)
                sheet.setColumnWidth(c, it.value().toDouble());
    const QJsonObject heights = o.value(QLatin1String("rowHeights")).toObject();
    for (auto it = heights.begin(); it != heights.end(); ++it)
        if (const auto span = rows(it.key()))
            for (int r = span->first; r <= span->second; ++r)
                sheet.setRowHeight(r, it.value().toDouble());
    // Going through QVariant accepts both 5 and "5", since toString on a numeric QJsonValue would
    // give an empty text. sheetObject writes the text form.
    for (const QJsonValue v : o.value(QLatin1String("hiddenRows")).toArray())
        if (const auto span = rows(v.toVariant().toString()))
            for (int r = span->first; r <= span->second; ++r)
                sheet.setRowHidden(r, true);
    for (const QJsonValue v : o.value(QLatin1String("hiddenColumns")).toArray())
        if (const auto span = columns(v.toString()))
            for (int c = span->first; c <= span->second; ++c)
                sheet.setColumnHidden(c, true);

    const QJsonObject styles = o.value(QLatin1String("styles")).toObject();
    // Format entries apply in the order of the array, so a later entry overrides an earlier one
    // where they overlap. They must come before the cells, whose own properties take precedence.
    for (const QJsonValue v : o.value(QLatin1String("format")).toArray()) {
        const QJsonObject entry = v.toObject();
        const auto block = parseRange(entry.value(QLatin1String("range")).toString(), sheet);
        if (block)
            applyToBlock(sheet, *block, resolvedProperties(entry, styles));
    }
    const QJsonObject cells = o.value(QLatin1String("cells")).toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const auto block = parseRange(it.key(), sheet);
        if (!block)
            continue;
        // A bare string is short for an object with only "text". A key may also be a range, in
        // which case each cell of it gets the same properties.
        QJsonObject props = it.value().isString() ? QJsonObject{{QStringLiteral("text"), it.value()}}
                                                  : resolvedProperties(it.value().toObject(), styles);
        applyToBlock(sheet, *block, props);
    }
    for (const QJsonValue v : o.value(QLatin1String("spans")).toArray()) {
        const auto block = parseRange(v.toString(), sheet);
        if (block)
            sheet.addSpan(block->col, block->row, block->columns(), block->rows());
    }
    for (const QJsonValue v : o.value(QLatin1String("pictures")).toArray()) {
        const QJsonObject p = v.toObject();
        const auto block = parseRange(p.value(QLatin1String("range")).toString(), sheet);
        if (!block)
            continue;
        const QString file = p.value(QLatin1String("file")).toString();
        const QString path = picturePath(file);
        // Without a usable path the image is null, but the block is still set up with the file
        // name. The name is passed as the file wrote it, not as the resolved path, so saving
        // writes the same name back.
        const QImage image = path.isEmpty() ? QImage() : QImage(path);
        sheet.setBlockPicture(*block, image, file);
        const bool stretch = p.value(QLatin1String("stretch")).toBool(true);
        const bool keep = p.value(QLatin1String("keepAspect")).toBool(true);
        // Set after setBlockPicture, which knows nothing of these two options. Both are true when
        // the file leaves them out, although a new Cell has them false.
        sheet.editBlock(*block, [&](Cell &c) {
            c.pictureStretch = stretch;
            c.pictureKeepAspect = keep;
        });
    }
    sheet.setActiveCell(1, 1);
    return sheet;
}

// Lists what differs from a new Cell, so an empty object means that the cell has nothing of its
// own to save. Picture details are left to sheetObject.
QJsonObject cellObject(const Cell &c)
{
    const Cell d;
    QJsonObject o;
    if (c.type != d.type) o.insert(QLatin1String("type"), typeText(c.type));
    if (!c.text.isEmpty()) o.insert(QLatin1String("text"), c.text);
    if (c.hasValue) o.insert(QLatin1String("value"), c.value);
    if (!c.formula.isEmpty()) o.insert(QLatin1String("formula"), c.formula);
    // For number cells these three are written even at their defaults. For other types they are
    // left out, so changed limits on a text cell are not saved.
    if (c.type == CellType::Number) {
        o.insert(QLatin1String("decimals"), c.decimals);
        o.insert(QLatin1String("min"), c.minimum);
        o.insert(QLatin1String("max"), c.maximum);
    }
    if (!(c.font == d.font)) o.insert(QLatin1String("font"), fontObject(c.font));
    if (c.fore.isValid()) o.insert(QLatin1String("fore"), colorText(c.fore));
    if (c.back.isValid()) o.insert(QLatin1String("back"), colorText(c.back));
    if (c.hAlign != d.hAlign) o.insert(QLatin1String("align"), alignText(c.hAlign));
    if (c.vAlign != d.vAlign) o.insert(QLatin1String("valign"), vAlignText(c.vAlign));
    if (c.wordWrap) o.insert(QLatin1String("wrap"), true);
    QJsonObject borders;
    if (c.left.line != BorderLine::None) borders.insert(QLatin1String("left"), borderText(c.left));
    if (c.top.line != BorderLine::None) borders.insert(QLatin1String("top"), borderText(c.top));
    if (c.right.line != BorderLine::None) borders.insert(QLatin1String("right"), borderText(c.right));
    if (c.bottom.line != BorderLine::None) borders.insert(QLatin1String("bottom"), borderText(c.bottom));
    if (!borders.isEmpty()) o.insert(QLatin1String("border"), borders);
    return o;
}

// The inverse of parseRange for a closed block: a single cell gives "B2" and a larger block
// "B2:D4".
QString blockText(const Block &b)
{
    const QString a = columnName(b.col) + QString::number(b.row);
    if (b.col == b.col2 && b.row == b.row2)
        return a;
    return a + u':' + columnName(b.col2) + QString::number(b.row2);
}

// Pairs are gathered in a list of these first, because objectOf needs to sort them before any goes
// into the object.
struct Member
{
    QString key;
    QJsonValue value;
};

// An object of many members made in one go: the members in key order, so that each one is
// added at the end (a key inserted amid the others moves all that follow it).
QJsonObject objectOf(QList<Member> members)
{
    std::sort(members.begin(), members.end(), [](const Member &a, const Member &b) { return a.key < b.key; });
    QJsonObject object;
    for (const Member &m : members)
        object.insert(m.key, m.value);
    return object;
}

QJsonObject sheetObject(const Sheet &s)
{
    QJsonObject o;
    o.insert(QLatin1String("name"), s.name());
    o.insert(QLatin1String("rows"), s.rowCount());
    o.insert(QLatin1String("columns"), s.columnCount());
    o.insert(QLatin1String("font"), fontObject(s.defaultFont()));
    o.insert(QLatin1String("rowHeight"), s.defaultRowHeight());
    o.insert(QLatin1String("columnWidth"), s.defaultColumnWidth());
    QList<Member> widths, heights;
    QJsonArray hiddenRows, hiddenColumns;
    for (int c = 1; c <= s.columnCount(); ++c) {
        // Only sizes unlike the sheet's default are listed, so the rowHeight and columnWidth
        // members above must be written for the rest to come back.
        if (s.columnWidth(c) != s.defaultColumnWidth())
            widths.append({columnName(c), s.columnWidth(c)});
        if (s.isColumnHidden(c))
            hiddenColumns.append(columnName(c));
    }
    for (int r = 1; r <= s.rowCount(); ++r) {
        if (s.rowHeight(r) != s.defaultRowHeight())
            heights.append({QString::number(r), s.rowHeight(r)});
        if (s.isRowHidden(r))
            hiddenRows.append(QString::number(r));
    }
    o.insert(QLatin1String("columnWidths"), objectOf(std::move(widths)));
    o.insert(QLatin1String("rowHeights"), objectOf(std::move(heights)));
    o.insert(QLatin1String("hiddenRows"), hiddenRows);
    o.insert(QLatin1String("hiddenColumns"), hiddenColumns);
    QList<Member> cells;
    for (const auto &[at, cell] : s.cellsInOrder()) {
        Cell plain = *cell;
        // Works on the copy: with the type set to General, cellObject writes no "type". A picture
        // cell with id 0 belongs to no entry of the pictures list and keeps its type.
        if (plain.type == CellType::Picture && plain.pictureId != 0)
            plain.type = CellType::General;  // the pictures list below restores these
        QJsonObject co = cellObject(plain);
        // In the address pair the row is first and the column second. A picture cell is listed
        // even when its object is empty; on reading, an empty object changes nothing.
        if (!co.isEmpty() || cell->type == CellType::Picture)
            cells.append({columnName(at.second) + QString::number(at.first), std::move(co)});
    }
    o.insert(QLatin1String("cells"), objectOf(std::move(cells)));
    QJsonArray spans;
    for (const Block &b : s.spans())
        spans.append(blockText(b));
    o.insert(QLatin1String("spans"), spans);
    // Pictures: one entry per block of cells that got the picture together.
    QJsonArray pictures;
    // Grows one rectangle per picture id: cells B2, C2, B3 and C3 with the same id start as B2:B2
    // and end as B2:C3. The first cell met supplies the file name and options for all. The
    // pointers lead into the sheet, which must not change while the map is in use.
    std::map<int, std::pair<Block, const Cell *>> byId;
    for (const auto &[at, cell] : s.cellsInOrder()) {
        if (cell->type != CellType::Picture || cell->pictureId == 0)
            continue;
        const auto found = byId.find(cell->pictureId);
        if (found == byId.end()) {
            byId.emplace(cell->pictureId, std::make_pair(Block{at.second, at.first, at.second, at.first}, cell));
        } else {
            Block &b = found->second.first;
            b = Block{std::min(b.col, at.second), std::min(b.row, at.first), std::max(b.col2, at.second),
                      std::max(b.row2, at.first)};
        }
    }
    for (const auto &[id, entry] : byId) {
        QJsonObject p;
        p.insert(QLatin1String("range"), blockText(entry.first));
        // Only the name is saved, not the image; readSheet loads it again through picturePath.
        p.insert(QLatin1String("file"), entry.second->pictureFile);
        p.insert(QLatin1String("stretch"), entry.second->pictureStretch);
        p.insert(QLatin1String("keepAspect"), entry.second->pictureKeepAspect);
        pictures.append(p);
    }
    o.insert(QLatin1String("pictures"), pictures);
    return o;
}
} // namespace

int columnFromName(const QString &name)
{
    const QString n = name.trimmed().toUpper();
    if (n.isEmpty())
        return 0;
    int col = 0;
    for (const QChar ch : n) {
        if (ch < u'A' || ch > u'Z')
            return 0;
        // Letters are digits of base 26 running from 1 to 26, with no zero: "AB" gives 1 * 26 + 2
        // = 28. Testing the limit after each letter also keeps a long name from overflowing the
        // int.
        col = col * 26 + (ch.unicode() - u'A' + 1);
        if (col > Sheet::kMaxColumns)
            return 0;
    }
    return col;
}

QString columnName(int col)
{
    QString name;
    while (col > 0) {
        // Taking 1 off first makes up for the missing zero digit. For 52, 51 % 26 = 25 gives Z and
        // 51 / 26 = 1 gives A, hence "AZ". A column below 1 gives an empty name.
        const int rem = (col - 1) % 26;
        name.prepend(QChar(u'A' + rem));
        col = (col - 1) / 26;
    }
    return name;
}

// Returns true only after the grid was replaced; on failure the grid is left as it was. The
// refusal text is set only for a file that is too large or does not fit its sheet. A file that
// cannot be opened, is not valid JSON or has no sheets gives a plain false, so a caller should
// clear the text beforehand.
bool loadSheetFile(Workbook &grid, const QString &path, QString *refusal)
{
    const auto refuse = [&](const QString &reason) {
        // Both values go into one arg call, so a percent sign with a digit in the file name is not
        // taken for the second placeholder.
        if (refusal)
            *refusal = QStringLiteral("The sheet file %1 was refused: %2.").arg(QFileInfo(path).fileName(), reason);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The size is checked before a byte is read; a file that grows meanwhile is cut and refused.
    const QString tooLarge = QStringLiteral("it is larger than %1 bytes").arg(MaxSheetFileSize);
    if (file.size() > MaxSheetFileSize)
        return refuse(tooLarge);
    // Asking for one byte more than allowed is what reveals a file that grew after the size test.
    const QByteArray bytes = file.read(MaxSheetFileSize + 1);
    if (bytes.size() > MaxSheetFileSize)
        return refuse(tooLarge);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonArray list = doc.object().value(QLatin1String("sheets")).toArray();
    if (list.isEmpty())
        return false;
    std::vector<Sheet> sheets;
    try {
        int index = 1;
        // Sheets are numbered from 1, for the refusal text and as the name of a sheet without one.
        // An entry that is not an object is read as an empty one and gives a sheet of default
        // size.
        for (const QJsonValue v : list)
            sheets.push_back(readSheet(v.toObject(), index++));
    } catch (const Refusal &r) {
        return refuse(r.reason);
    } catch (const std::exception &) {
        return false;
    }
    // Comes last so that an error in any sheet leaves none of the file's sheets in the workbook.
    grid.replaceSheets(std::move(sheets));
    return true;
}

// The workbook numbers its sheets from 1. Anything but Written from saveFileReplacing counts as
// failure, and the reason is not passed on.
bool saveSheetFile(const Workbook &grid, const QString &path)
{
    QJsonArray sheets;
    for (int i = 1; i <= grid.sheetCount(); ++i)
        sheets.append(sheetObject(grid.sheet(i)));
    QJsonObject root;
    root.insert(QLatin1String("sheets"), sheets);
    return saveFileReplacing(path, QJsonDocument(root).toJson(QJsonDocument::Indented)) == ProjectWriteResult::Written;
}
