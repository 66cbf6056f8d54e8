/*
 * Writes sheets to an .xlsx workbook through libxlsxwriter. The constructor opens the book,
 * addSheet() writes sizes and cells and notes the pictures, setPageSetup() applies to the sheet
 * added last, and close() inserts the pictures and saves. Pictures are encoded beside the cell
 * writing, so preparePictures() gains most when called early. Formats are shared through a table
 * keyed by look, and failures leave as a Failure.
 */
#include "report/xlsx_writer.h"

#include "common/failure.h"
#include "common/text_cut.h"
#include "report/sheet_painter.h"
#include "report/xlsx_library.h"

#include <cerrno>
#include <cstring>
#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>


#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <list>
#include <optional>

namespace {
// Excel's limit for the text of one cell, counted in UTF-16 units as QString::size() does.
constexpr int kMaxTextLength = 32767;

Failure writeFailure(const QString &reason)
{
    return Failure(75, QStringLiteral("Vetrisol"), reason);
}

Failure lxwFailure(lxw_error error)
{
    return writeFailure(QString::fromUtf8(xlsxLibrary().lxw_strerror(error)));
}

lxw_color_t lxwColor(const QColor &color)
{
    // The mask drops the alpha byte. A plain 0 means "no colour set" to libxlsxwriter, so black
    // needs its own constant.
    const lxw_color_t rgb = color.rgb() & 0xFFFFFF;
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;
}

uint8_t lxwBorder(BorderLine line)
{
    switch (line) {
    case BorderLine::None: return LXW_BORDER_NONE;
    case BorderLine::Thin: return LXW_BORDER_THIN;
    case BorderLine::Medium: return LXW_BORDER_MEDIUM;
    case BorderLine::Thick: return LXW_BORDER_THICK;
    case BorderLine::Dashed: return LXW_BORDER_DASHED;
    case BorderLine::Dotted: return LXW_BORDER_DOTTED;
    case BorderLine::Double: return LXW_BORDER_DOUBLE;
    }
    return LXW_BORDER_NONE;
}

// Everything a cell format holds.
struct Look
{
    CellFont font;
    QColor fore;
    QColor back;
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Center;
    bool wrap = false;
    CellBorder left, top, right, bottom;
    // -1 leaves the number format alone; 0 or more sets that many decimals.
    int decimals = -1;  // number cells only
};

// What tells two formats apart: colours by their RGB value, borders without a line alike
// whatever their colour.
struct LookKey
{
    QString fontName;
    double fontSize = 0;
    quint32 flags = 0;
    QRgb fore = 0, back = 0;
    std::array<QRgb, 4> borderColors{};
    int decimals = -1;
    bool operator==(const LookKey &) const = default;

    // A new field of Look must also enter this key, its hash and Private::format(); otherwise two
    // different looks would share the first one's format.
    explicit LookKey(const Look &look) : fontName(look.font.name), fontSize(look.font.size), decimals(look.decimals)
    {
        const auto color = [](const QColor &c) { return c.isValid() ? c.rgb() : QRgb(0); };
        fore = color(look.fore);
        back = color(look.back);
        // Bits 0 to 3 hold the switches, 4 and 5 whether the colours are valid, 6 to 8 and 9 to 11
        // the alignments, 12 to 23 the four border lines. Each enum has three bits, so its values
        // must stay below 8.
        flags = quint32(look.font.bold) | quint32(look.font.italic) << 1 | quint32(look.font.underline) << 2
                | quint32(look.wrap) << 3 | quint32(look.fore.isValid()) << 4 | quint32(look.back.isValid()) << 5
                | quint32(look.hAlign) << 6 | quint32(look.vAlign) << 9;
        const CellBorder *sides[] = {&look.left, &look.top, &look.right, &look.bottom};
        for (int i = 0; i < 4; ++i) {
            flags |= quint32(sides[i]->line) << (12 + 3 * i);
            // The colour of an absent line is dropped, so cells that look alike do not get
            // separate formats.
            borderColors[size_t(i)] = sides[i]->line == BorderLine::None ? QRgb(0) : sides[i]->color.rgb();
        }
    }
};

size_t qHash(const LookKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.fontName, k.fontSize, k.flags, k.fore, k.back, k.borderColors[0], k.borderColors[1],
                      k.borderColors[2], k.borderColors[3], k.decimals);
}

Look lookOf(const Sheet &sheet, const Cell &cell)
{
    Look look;
    look.font = sheet.effectiveFont(cell);
    look.fore = cell.fore;
    look.back = cell.back;
    look.hAlign = cell.hAlign;
    look.vAlign = cell.vAlign;
    look.wrap = cell.wordWrap;
    look.left = cell.left;
    look.top = cell.top;
    look.right = cell.right;
    look.bottom = cell.bottom;
    // Text cells keep -1, so a change of decimals on them makes no new format.
    if (cell.type == CellType::Number)
        look.decimals = std::clamp(cell.decimals, 0, 15);
    return look;
}

// The number a text writes in the plain form: an optional "-", digits, an optional point with
// digits and an optional exponent, nothing else.
std::optional<double> plainNumberOf(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    // "-1.5e3" passes; "+5", ".5" and "1,5" stay text. The length is tested before the pattern,
    // which spares long texts the match.
    if (text.isEmpty() || text.size() > 40 || !plain.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A text too large for a double, such as "1e999", stays text.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QByteArray utf8(const QString &text)
{
    QString t = text;
    // The pair goes first; replacing the single "\r" first would turn one line end into two. The
    // length is cut afterwards, as the replacement shortens the text.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    if (t.size() > kMaxTextLength)
        t.truncate(wholeCharacterCut(t, kMaxTextLength));
    return t.toUtf8();
}

// The same pixels as an 8-bit indexed picture when they hold at most 256 colours (drawings
// mostly do: smaller and much faster to encode), else nothing.
std::optional<QImage> indexedCopy(const QImage &image)
{
    const QImage::Format format = image.format();
    if (format == QImage::Format_Indexed8)
        return image;
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32)
        return std::nullopt;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    // Without memory for the copy the caller encodes the original picture.
    if (indexed.isNull())
        return std::nullopt;
    QList<QRgb> table;
    table.reserve(256);
    // A small open-addressed hash from colour to index; 1024 indexAt for at most 256 colours.
    std::array<QRgb, 1024> keys{};
    std::array<qint16, 1024> indexAt;
    // -1 marks a free slot; the key cannot, because 0 is also a colour, fully transparent black.
    indexAt.fill(-1);
    // The product wraps at 32 bits and its top 10 bits give a slot from 0 to 1023.
    const auto slotOf = [](QRgb rgb) { return (rgb * 2654435761u) >> 22; };
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        QRgb last = 0;
        int lastIndex = -1;
        for (int x = 0; x < width; ++x) {
            // The top byte of an RGB32 pixel carries no meaning, so it is set to opaque; otherwise
            // one colour could take several table entries.
            const QRgb rgb = format == QImage::Format_RGB32 ? (in[x] | 0xff000000u) : in[x];
            // A run of equal pixels reuses the last index without a lookup. The index is tested
            // too, since the first pixel may equal the initial 0.
            if (rgb != last || lastIndex < 0) {
                quint32 slot = slotOf(rgb);
                // Probing ends because at most 256 of the 1024 slots are ever taken.
                while (indexAt[slot] >= 0 && keys[slot] != rgb)
                    slot = (slot + 1) & 1023;
                if (indexAt[slot] < 0) {
                    // The 257th colour ends the attempt, as an 8-bit index has no room for it.
                    if (table.size() == 256)
                        return std::nullopt;
                    keys[slot] = rgb;
                    indexAt[slot] = qint16(table.size());
                    table.push_back(rgb);
                }
                last = rgb;
                lastIndex = indexAt[slot];
            }
            out[x] = uchar(lastIndex);
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

// The picture as PNG bytes at 96 dpi (so that Excel sizes it by its pixels).
QByteArray pngBytes(const QImage &image)
{
    QImage copy = indexedCopy(image).value_or(image);
    // 96 dots per inch / 0.0254 m = 3779.5, rounded to whole dots per metre.
    copy.setDotsPerMeterX(3780);
    copy.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!copy.save(&buffer, "PNG"))
        throw writeFailure(QStringLiteral("Invalid picture"));
    return bytes;
}
} // namespace

struct XlsxBookWriter::Private
{
    // Taken first, so a library that cannot be loaded stops the writer before a book exists.
    const XlsxLibrary &lib = xlsxLibrary();
    lxw_workbook *book = nullptr;
    lxw_worksheet *current = nullptr;
    bool screenGridLines = false;
    bool numericTexts = false;
    QHash<LookKey, lxw_format *> formats;
    QByteArray path;
    QByteArray tempFolder;
    // A list keeps its elements in place as it grows, so the references returned by emplace_back()
    // stay valid.
    std::list<QByteArray> keepAlive;  // texts and picture bytes libxlsxwriter points at
    // Each picture is encoded once per workbook, on a thread of its own while the cells are
    // written, and put on its sheet when the workbook is closed.
    struct PendingPicture
    {
        lxw_worksheet *sheet;
        lxw_row_t row;
        lxw_col_t col;
        lxw_image_options options;
        qint64 picture;
    };
    // Keyed by QImage::cacheKey(), which copies sharing the same pixels have in common. A future
    // from std::async makes its last owner wait for the thread, so destroying the writer waits for
    // running encoders.
    QHash<qint64, std::shared_future<QByteArray>> pictures;
    std::vector<PendingPicture> pending;

    // Returns the book's one format for this look, creating it at the first request. The book owns
    // the formats, so the pointers in the table are good until it is closed.
    lxw_format *format(const Look &look)
    {
        const LookKey key(look);
        if (lxw_format *f = formats.value(key))
            return f;
        lxw_format *f = lib.workbook_add_format(book);
        const QByteArray &name = keepAlive.emplace_back(look.font.name.toUtf8());
        lib.format_set_font_name(f, name.constData());
        // A size of 0 or less falls back to 10 points.
        lib.format_set_font_size(f, look.font.size > 0 ? look.font.size : 10);
        if (look.font.bold)
            lib.format_set_bold(f);
        if (look.font.italic)
            lib.format_set_italic(f);
        if (look.font.underline)
            lib.format_set_underline(f, LXW_UNDERLINE_SINGLE);
        if (look.fore.isValid())
            lib.format_set_font_color(f, lxwColor(look.fore));
        if (look.back.isValid()) {
            // A background colour shows only with a fill pattern, so the solid one is set with it.
            lib.format_set_pattern(f, LXW_PATTERN_SOLID);
            lib.format_set_bg_color(f, lxwColor(look.back));
        }
        switch (look.hAlign) {
        case HAlign::Left: lib.format_set_align(f, LXW_ALIGN_LEFT); break;
        case HAlign::Center: lib.format_set_align(f, LXW_ALIGN_CENTER); break;
        case HAlign::Right: lib.format_set_align(f, LXW_ALIGN_RIGHT); break;
        // No alignment is set, which leaves Excel's own rule: texts to the left, numbers to the
        // right.
        case HAlign::General: break;
        }
        switch (look.vAlign) {
        case VAlign::Top: lib.format_set_align(f, LXW_ALIGN_VERTICAL_TOP); break;
        case VAlign::Center: lib.format_set_align(f, LXW_ALIGN_VERTICAL_CENTER); break;
        case VAlign::Bottom: lib.format_set_align(f, LXW_ALIGN_VERTICAL_BOTTOM); break;
        }
        if (look.wrap)
            lib.format_set_text_wrap(f);
        // Pairs each border with its two setters, so that one loop serves the four sides.
        const std::pair<const CellBorder *, std::pair<void (*)(lxw_format *, uint8_t), void (*)(lxw_format *, lxw_color_t)>>
            sides[] = {{&look.left, {lib.format_set_left, lib.format_set_left_color}},
                       {&look.top, {lib.format_set_top, lib.format_set_top_color}},
                       {&look.right, {lib.format_set_right, lib.format_set_right_color}},
                       {&look.bottom, {lib.format_set_bottom, lib.format_set_bottom_color}}};
        for (const auto &[border, setters] : sides) {
            if (border->line == BorderLine::None)
                continue;
            setters.first(f, lxwBorder(border->line));
            setters.second(f, lxwColor(border->color.isValid() ? border->color : QColor(0, 0, 0)));
        }
        if (look.decimals >= 0) {
            // 0 decimals give "0", 2 give "0.00".
            const QByteArray &pattern = keepAlive.emplace_back(
                look.decimals == 0 ? QByteArray("0") : QByteArray("0.") + QByteArray(look.decimals, '0'));
            lib.format_set_num_format(f, pattern.constData());
        }
        formats.insert(key, f);
        return f;
    }

    void encode(const QImage &image)
    {
        if (pictures.contains(image.cacheKey()))
            return;
        constexpr qsizetype kEncoders = 8;  // more pictures are encoded when they are needed
        // The first eight distinct pictures start on threads at once. A deferred one runs inside
        // get(), on the thread that asks for it, which bounds the number of threads.
        const auto policy = pictures.size() < kEncoders ? std::launch::async : std::launch::deferred;
        // The lambda holds its own QImage, so the sheet may go away while the thread works. An
        // exception of pngBytes() is kept in the future and comes out at get().
        pictures.insert(image.cacheKey(), std::async(policy, [image] { return pngBytes(image); }).share());
    }
    void insertPictures();

    void writeCells(const Sheet &sheet);
    void writeSizes(const Sheet &sheet);
    void writePictures(const Sheet &sheet);
};

XlsxBookWriter::XlsxBookWriter(const QString &path, const QString &tempFolder) : d(std::make_unique<Private>())
{
    d->path = QFileInfo(path).absoluteFilePath().toUtf8();
    d->tempFolder = tempFolder.toUtf8();
    lxw_workbook_options options{};
    // The cells stay in memory until the book is closed. Constant-memory mode demands rows in
    // ascending order, while writeCells() returns to earlier rows for the merged spans.
    options.constant_memory = LXW_FALSE;
    // A null folder lets the library use the system's own; otherwise the bytes live in `d`, as
    // long as the writer.
    options.tmpdir = tempFolder.isEmpty() ? nullptr : d->tempFolder.data();
    d->book = d->lib.workbook_new_opt(d->path.constData(), &options);
    if (!d->book)
        throw writeFailure(QStringLiteral("The workbook could not be started"));
}

XlsxBookWriter::~XlsxBookWriter()
{
    // The book is still set when close() was not called or failed while inserting pictures.
    // workbook_close() also frees it; its result is dropped, as a destructor has no caller to
    // tell.
    if (d->book)
        d->lib.workbook_close(d->book);
}

void XlsxBookWriter::preparePictures(std::span<const Sheet> sheets)
{
    // Only starts the encoding; writePictures() later finds the same cache keys and does not
    // encode again.
    for (const Sheet &sheet : sheets)
        for (const PictureRegion &region : sheet.pictureRegions())
            if (!region.image.isNull())
                d->encode(region.image);
}

void XlsxBookWriter::addSheet(const QString &name, const Sheet &sheet, bool showGridLines)
{
    const QByteArray &sheetName = d->keepAlive.emplace_back(name.toUtf8());
    // Checked before the sheet is added, because workbook_add_worksheet() answers a bad name with
    // null and no reason.
    if (const lxw_error e = d->lib.workbook_validate_sheet_name(d->book, sheetName.constData()); e != LXW_NO_ERROR)
        throw lxwFailure(e);
    d->current = d->lib.workbook_add_worksheet(d->book, sheetName.constData());
    if (!d->current)
        throw writeFailure(QStringLiteral("The sheet %1 could not be added").arg(name));
    // Kept for setPageSetup(), which has to repeat the choice when it adds printed grid lines.
    d->screenGridLines = showGridLines;
    d->lib.worksheet_gridlines(d->current, showGridLines ? LXW_SHOW_SCREEN_GRIDLINES : LXW_HIDE_ALL_GRIDLINES);
    d->writeSizes(sheet);
    d->writeCells(sheet);
    d->writePictures(sheet);
}

void XlsxBookWriter::setNumericTextsAsNumbers(bool on)
{
    // Read while cells are written, so it affects the sheets added after this call.
    d->numericTexts = on;
}

void XlsxBookWriter::Private::writeSizes(const Sheet &sheet)
{
    // Heights are in twips and the library takes points, 20 twips each: 255 twips become 12.75
    // points.
    lib.worksheet_set_default_row(current, sheet.defaultRowHeight() / 20.0, LXW_FALSE);
    for (int r = 1; r <= sheet.rowCount(); ++r) {
        const bool hidden = sheet.isRowHidden(r);
        const double twips = sheet.rowHeight(r);
        // Rows of default height need no entry of their own; a hidden row does, whatever its
        // height.
        if (!hidden && twips == sheet.defaultRowHeight())
            continue;
        lxw_row_col_options options{};
        options.hidden = hidden ? 1 : 0;
        lib.worksheet_set_row_opt(current, lxw_row_t(r - 1), twips / 20.0, nullptr, &options);
    }
    for (int c = 1; c <= sheet.columnCount(); ++c) {
        lxw_row_col_options options{};
        options.hidden = sheet.isColumnHidden(c) ? 1 : 0;
        // Column widths go over in pixels, which spares a conversion into Excel's unit of
        // character widths.
        lib.worksheet_set_column_pixels_opt(current, lxw_col_t(c - 1), lxw_col_t(c - 1),
                                        uint32_t(twipsToPixels(sheet.columnWidth(c))), nullptr, &options);
    }
}

void XlsxBookWriter::Private::writeCells(const Sheet &sheet)
{
    // The one place that chooses how a value is stored. A number cell without a value takes the
    // text branch, and an empty text is written as a blank, which keeps the cell's format.
    auto write = [&](int row, int col, const Cell &cell, lxw_format *f) {
        const lxw_row_t r = lxw_row_t(row - 1);
        const lxw_col_t c = lxw_col_t(col - 1);
        lxw_error e = LXW_NO_ERROR;
        if (cell.type == CellType::Number && cell.hasValue) {
            e = lib.worksheet_write_number(current, r, c, cell.value, f);
        } else {
            const QString text = cell.displayText();
            if (const std::optional<double> number = numericTexts ? plainNumberOf(text) : std::nullopt) {
                e = lib.worksheet_write_number(current, r, c, *number, f);
            } else if (text.isEmpty()) {
                e = lib.worksheet_write_blank(current, r, c, f);
            } else {
                const QByteArray bytes = utf8(text);
                e = lib.worksheet_write_string(current, r, c, bytes.constData(), f);
            }
        }
        if (e != LXW_NO_ERROR)
            throw lxwFailure(e);
    };

    // A picture span with texts under it (a caption written over a diagram) is not merged:
    // its cells are written one by one, so that every text stays, and the picture lies over
    // them as it does on the page.
    const auto textsUnder = [&](const Block &span) {
        const Cell *anchor = sheet.cell(span.row, span.col);
        if (!anchor || anchor->type != CellType::Picture)
            return false;
        for (int r = span.row; r <= std::min(span.row2, sheet.rowCount()); ++r)
            for (int c = span.col; c <= std::min(span.col2, sheet.columnCount()); ++c)
                if (const Cell *under = sheet.cell(r, c); under && !under->displayText().isEmpty())
                    return true;
        return false;
    };
    std::vector<Block> merged;
    // The spans left out here have their cells written singly by the loop below.
    for (const Block &span : sheet.spans())
        if (!textsUnder(span))
            merged.push_back(span);
    const auto inMerged = [&](int row, int col) {
        return std::any_of(merged.begin(), merged.end(), [&](const Block &b) { return b.contains(row, col); });
    };

    for (const auto &[at, cell] : sheet.cellsInOrder()) {
        const auto [row, col] = at;
        // Cells beyond the sheet's current size are left out; those in a merged span follow in the
        // second loop.
        if (row > sheet.rowCount() || col > sheet.columnCount() || inMerged(row, col))
            continue;
        write(row, col, *cell, format(lookOf(sheet, *cell)));
    }

    // A span takes the look of its first cell; each cell keeps its own borders on the span's
    // outer edges.
    for (const Block &span : merged) {
        if (span.row > sheet.rowCount() || span.col > sheet.columnCount())
            continue;
        // Cut to the sheet's size, so a span reaching past the end merges only the part that
        // exists. A Block takes columns before rows.
        const Block b{span.col, span.row, std::min(span.col2, sheet.columnCount()), std::min(span.row2, sheet.rowCount())};
        const Cell anchor = sheet.cellOrDefault(b.row, b.col);
        Look anchorLook = lookOf(sheet, anchor);
        auto lookAt = [&](int r, int c) {
            Look look = anchorLook;
            const Cell own = sheet.cellOrDefault(r, c);
            // Inner sides lose their line. In a span of rows 2 to 4 and columns 1 to 3, cell (2,
            // 1) keeps left and top, (3, 3) only right.
            look.left = c == b.col ? own.left : CellBorder{};
            look.right = c == b.col2 ? own.right : CellBorder{};
            look.top = r == b.row ? own.top : CellBorder{};
            look.bottom = r == b.row2 ? own.bottom : CellBorder{};
            return look;
        };
        // libxlsxwriter refuses to merge a single cell, and cutting may have left just one.
        if (b.columns() > 1 || b.rows() > 1) {
            const lxw_error e = lib.worksheet_merge_range(current, lxw_row_t(b.row - 1), lxw_col_t(b.col - 1),
                                                      lxw_row_t(b.row2 - 1), lxw_col_t(b.col2 - 1), "",
                                                      format(lookAt(b.row, b.col)));
            if (e != LXW_NO_ERROR)
                throw lxwFailure(e);
        }
        // The cells on the edges carry the borders; the ones inside show nothing of their own.
        for (int r = b.row; r <= b.row2; ++r) {
            const bool edgeRow = r == b.row || r == b.row2;
            // Edge rows visit each column; rows between jump from the first column to the last:
            // for columns 3 to 6, c is 3, then 6, then 7, which ends the loop. In a span one
            // column wide the jump would be 0 and never end, but there c equals b.col2 and the
            // step is 1.
            for (int c = b.col; c <= b.col2; c += (edgeRow || c == b.col2) ? 1 : b.col2 - b.col)
                if (r != b.row || c != b.col)
                    lib.worksheet_write_blank(current, lxw_row_t(r - 1), lxw_col_t(c - 1), format(lookAt(r, c)));
        }
        // Comes after the merge, which puts an empty text into the first cell and would overwrite
        // the value.
        write(b.row, b.col, anchor, format(lookAt(b.row, b.col)));
    }
}

// Works out place and scale of each picture and queues it; the bytes are not needed until
// insertPictures().
void XlsxBookWriter::Private::writePictures(const Sheet &sheet)
{
    const SheetGeometry g(sheet);
    for (const PictureRegion &region : sheet.pictureRegions()) {
        if (region.image.isNull() || region.block.row > g.rowCount() || region.block.col > g.columnCount())
            continue;
        const QRect target = g.blockRect(region.block);
        if (target.isEmpty())
            continue;
        const QSize natural = region.image.size();
        QRect where;
        // Only a stretched picture that may lose its proportions fills the block. Others are
        // centred across it and start at its top: 200 by 100 in a block of 300 by 300 becomes 300
        // by 150 when stretched, else keeps its size 50 pixels from the left.
        if (region.stretch && !region.keepAspect) {
            where = target;
        } else {
            where = QRect(QPoint(0, 0), region.stretch ? natural.scaled(target.size(), Qt::KeepAspectRatio) : natural);
            where.moveCenter(target.center());
            where.moveTop(target.top());
        }
        if (where.isEmpty())
            continue;
        encode(region.image);
        lxw_image_options options{};
        // A picture wider than its block would start left of it; the offset is held at 0 instead.
        options.x_offset = std::max(0, where.left() - target.left());
        options.y_offset = std::max(0, where.top() - target.top());
        options.x_scale = double(where.width()) / natural.width();
        options.y_scale = double(where.height()) / natural.height();
        options.object_position = LXW_OBJECT_MOVE_AND_SIZE;
        // The sheet is stored with the picture, since `current` moves on with the next addSheet().
        pending.push_back({current, lxw_row_t(region.block.row - 1), lxw_col_t(region.block.col - 1), options,
                           region.image.cacheKey()});
    }
}

void XlsxBookWriter::Private::insertPictures()
{
    for (PendingPicture &p : pending) {
        // Waits for a running encoder or runs a deferred one now. A picture used in several places
        // is encoded once and its bytes are inserted at each.
        const QByteArray bytes = pictures.value(p.picture).get();
        const lxw_error e = lib.worksheet_insert_image_buffer_opt(
            p.sheet, p.row, p.col, reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()),
            &p.options);
        if (e != LXW_NO_ERROR)
            throw lxwFailure(e);
    }
    pending.clear();
}

void XlsxBookWriter::setPageSetup(const XlsxPageSetup &s)
{
    lxw_worksheet *ws = d->current;
    // Without a sheet added before, the call does nothing.
    if (!ws)
        return;
    d->lib.worksheet_set_margins(ws, s.marginLeft, s.marginRight, s.marginTop, s.marginBottom);
    lxw_header_footer_options header{};
    // The header and footer margins can be set only along with a text, hence the empty ones.
    header.margin = s.marginHeader;
    d->lib.worksheet_set_header_opt(ws, "", &header);
    lxw_header_footer_options footer{};
    footer.margin = s.marginFooter;
    d->lib.worksheet_set_footer_opt(ws, "", &footer);
    if (s.printHeadings)
        d->lib.worksheet_print_row_col_headers(ws);
    // This call replaces the setting made by addSheet(), so the screen choice is combined with the
    // printed lines.
    if (s.printGridLines)
        d->lib.worksheet_gridlines(ws, d->screenGridLines ? LXW_SHOW_ALL_GRIDLINES : LXW_SHOW_PRINT_GRIDLINES);
    if (s.centerHorizontally)
        d->lib.worksheet_center_horizontally(ws);
    if (s.centerVertically)
        d->lib.worksheet_center_vertically(ws);
    if (s.landscape)
        d->lib.worksheet_set_landscape(ws);
    else
        d->lib.worksheet_set_portrait(ws);
    d->lib.worksheet_set_paper(ws, uint8_t(s.paper));
    if (s.acrossThenDown)
        d->lib.worksheet_print_across(ws);
    // Excel ignores manual row breaks when fitting to pages, so with breaks present the scale
    // applies instead. A 0 in one direction lets the pages run on as needed there.
    if ((s.fitPagesWide > 0 || s.fitPagesTall > 0) && s.rowBreaks.empty())
        d->lib.worksheet_fit_to_pages(ws, uint16_t(std::max(0, s.fitPagesWide)), uint16_t(std::max(0, s.fitPagesTall)));
    else if (s.printScale != 100)
        d->lib.worksheet_set_print_scale(ws, uint16_t(std::clamp(s.printScale, 10, 400)));
    if (s.printArea.isValid())
        d->lib.worksheet_print_area(ws, lxw_row_t(s.printArea.row - 1), lxw_col_t(s.printArea.col - 1),
                             lxw_row_t(s.printArea.row2 - 1), lxw_col_t(s.printArea.col2 - 1));
    if (!s.rowBreaks.empty()) {
        // Zero-based: a break at n falls between rows n and n + 1 counted from 1.
        std::vector<lxw_row_t> breaks;
        for (const int row : s.rowBreaks)
            if (row > 1)
                breaks.push_back(lxw_row_t(row - 1));
        // The library reads the list up to a 0, so the end mark is always added and a list of one
        // holds no break. A row of 5 is stored as 4, which starts a new page at row 5.
        breaks.push_back(0);
        if (breaks.size() > 1)
            d->lib.worksheet_set_h_pagebreaks(ws, breaks.data());
    }
    if (s.repeatFirst > 0 && s.repeatLast >= s.repeatFirst)
        d->lib.worksheet_repeat_rows(ws, lxw_row_t(s.repeatFirst - 1), lxw_row_t(s.repeatLast - 1));
}

void XlsxBookWriter::close()
{
    // Pictures must be in before the book is saved. If one fails, the book is still set and the
    // destructor closes it.
    d->insertPictures();
    lxw_workbook *book = d->book;
    // Cleared before the call, because workbook_close() frees the book even when it fails and the
    // destructor must not close it again.
    d->book = nullptr;
    // Reset so that an error left by an earlier call is not taken for this one, and read right
    // after the close, before other calls can change it.
    errno = 0;
    const lxw_error e = d->lib.workbook_close(book);
    const int systemError = errno;
    if (e != LXW_NO_ERROR) {
        // The system's own reason (a full disk, no permission) where it gave one.
        Failure failure = lxwFailure(e);
        if (systemError != 0)
            failure = writeFailure(failure.description() + QStringLiteral(": ")
                                   + QString::fromLocal8Bit(std::strerror(systemError)));
        throw failure;
    }
}
