/*
 * Turns a sheet into one HTML table with its picture files, or into tab-separated text.
 * sheetToHtml first gathers merged blocks from spans and pictures and marks which block owns each
 * cell. It then walks the visible cells row by row: the first visible cell of a block writes the
 * td for the whole block and the others are skipped. Styles are collected during that walk, so the
 * document's head is put together after the body. sheetToText needs none of this and reads the
 * visible cells directly.
 */
#include "report/html_text_export.h"

#include "report/sheet_painter.h"

#include <QBuffer>
#include <QHash>
#include <QUrl>

#include <optional>

namespace {
QString colorCss(const QColor &c) { return c.name(QColor::HexRgb); }

// An empty result means no line, and cellCss then leaves that side out. A colour that is not valid
// becomes black. Double takes 3px because two lines and the gap between them need at least that.
QString borderCss(const CellBorder &b)
{
    const QString color = colorCss(b.color.isValid() ? b.color : QColor(0, 0, 0));
    switch (b.line) {
    case BorderLine::None: return QString();
    case BorderLine::Thin: return QStringLiteral("1px solid ") + color;
    case BorderLine::Medium: return QStringLiteral("2px solid ") + color;
    case BorderLine::Thick: return QStringLiteral("3px solid ") + color;
    case BorderLine::Dashed: return QStringLiteral("1px dashed ") + color;
    case BorderLine::Dotted: return QStringLiteral("1px dotted ") + color;
    case BorderLine::Double: return QStringLiteral("3px double ") + color;
    }
    return QString();
}

// The name stands between single quotes inside the style element, so quotes, semicolons and angle
// brackets are removed, as they could end the name or the element early. A generic family follows
// for readers without the font.
QString fontFamilyCss(const QString &name)
{
    QString n = name;
    n.remove(u'\'').remove(u'"').remove(u';').remove(u'<').remove(u'>');
    return u'\'' + n + QStringLiteral("', sans-serif");
}

// The style of a cell; the borders are those of the block's outer cells.
QString cellCss(const Sheet &sheet, const Cell &cell, const CellBorder &left, const CellBorder &top,
                const CellBorder &right, const CellBorder &bottom)
{
    const CellFont font = sheet.effectiveFont(cell);
    QStringList css;
    css << QStringLiteral("font-family:") + fontFamilyCss(font.name);
    css << QStringLiteral("font-size:%1pt").arg(font.size);
    if (font.bold)
        css << QStringLiteral("font-weight:bold");
    if (font.italic)
        css << QStringLiteral("font-style:italic");
    if (font.underline)
        css << QStringLiteral("text-decoration:underline");
    if (cell.fore.isValid())
        css << QStringLiteral("color:") + colorCss(cell.fore);
    if (cell.back.isValid())
        css << QStringLiteral("background-color:") + colorCss(cell.back);
    HAlign align = cell.hAlign;
    // General has no CSS counterpart: numbers go right and all other cell types left.
    if (align == HAlign::General)
        align = cell.type == CellType::Number ? HAlign::Right : HAlign::Left;
    css << QStringLiteral("text-align:") +
               (align == HAlign::Center ? QStringLiteral("center")
                                        : align == HAlign::Right ? QStringLiteral("right") : QStringLiteral("left"));
    css << QStringLiteral("vertical-align:") +
               (cell.vAlign == VAlign::Top      ? QStringLiteral("top")
                : cell.vAlign == VAlign::Bottom ? QStringLiteral("bottom")
                                                : QStringLiteral("middle"));
    css << (cell.wordWrap ? QStringLiteral("white-space:pre-wrap") : QStringLiteral("white-space:pre"));
    const std::pair<const char *, const CellBorder *> sides[] = {
        {"border-left:", &left}, {"border-top:", &top}, {"border-right:", &right}, {"border-bottom:", &bottom}};
    for (const auto &[name, border] : sides)
        if (const QString b = borderCss(*border); !b.isEmpty())
            css << QString::fromLatin1(name) + b;
    return css.join(u';');
}

// Escaping comes first, since it would otherwise turn the inserted br elements into visible text.
// CR LF is replaced before the single characters, so that it gives one break and not two.
QString escapedText(const QString &text)
{
    QString t = text.toHtmlEscaped();
    t.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    t.replace(u'\n', QLatin1String("<br>"));
    t.replace(u'\r', QLatin1String("<br>"));
    return t;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A merged block of the table: a span, or a picture's block, with the picture it shows.
struct Region
{
    Block block;
    int picture = -1;
};
} // namespace

HtmlDocument sheetToHtml(const Sheet &sheet, const QString &title, const QString &pictureStem, const QColor &background)
{
    HtmlDocument doc;
    const int rows = sheet.rowCount(), cols = sheet.columnCount();
    const SheetGeometry g(sheet);
    // Cuts a block at the sheet's last row and column; the owner table below has no room for cells
    // beyond them.
    auto clampToSheet = [&](Block b) {
        b.col2 = std::min(b.col2, cols);
        b.row2 = std::min(b.row2, rows);
        return b;
    };

    std::vector<Region> regions;
    for (const Block &span : sheet.spans()) {
        const Block b = clampToSheet(span);
        if (b.isValid())
            regions.push_back({b});
    }
    const std::vector<PictureRegion> pictures = sheet.pictureRegions();
    for (int i = 0; i < int(pictures.size()); ++i) {
        const Block b = clampToSheet(pictures[i].block);
        if (!b.isValid())
            continue;
        // A picture whose block equals a span shares that span's region. One that only crosses
        // other blocks must not add an overlapping region, since a cell can have a single owner.
        Region *home = nullptr;
        bool overlaps = false;
        for (Region &r : regions) {
            if (r.block == b)
                home = &r;
            else if (r.block.intersects(b))
                overlaps = true;
        }
        if (!home && overlaps) {
            // Crossing spans: shown in the block that holds its first cell.
            for (Region &r : regions)
                if (r.block.contains(b.row, b.col))
                    home = &r;
        }
        if (!home) {
            // Reached with overlaps set when the picture's first cell is free although other cells
            // of its block are taken: it then gets that one cell. Without overlaps it gets its
            // whole block.
            regions.push_back({overlaps ? Block{b.col, b.row, b.col, b.row} : b});
            home = &regions.back();
        }
        // The first picture placed in a block stays; a later one does not replace it.
        if (home->picture < 0)
            home->picture = i;
    }

    // Which region each cell belongs to (-1: none).
    std::vector<int> owner(size_t(rows) * size_t(cols), -1);
    // Rows and columns count from 1 and the table is stored row by row: with 5 columns, row 2,
    // column 3 is element 1 * 5 + 2 = 7.
    auto at = [&](int r, int c) -> int & { return owner[size_t(r - 1) * size_t(cols) + size_t(c - 1)]; };
    for (int i = 0; i < int(regions.size()); ++i) {
        const Block &b = regions[i].block;
        for (int r = b.row; r <= b.row2; ++r)
            for (int c = b.col; c <= b.col2; ++c)
                at(r, c) = i;
    }

    QHash<QString, int> classes;
    QStringList classCss;
    // Equal styles share one class, numbered from 1 in the order they first appear. The number is
    // filled in before the style, so a percent sign within the style is not taken for a place
    // marker.
    auto classOf = [&](const QString &css) {
        auto it = classes.find(css);
        if (it == classes.end()) {
            it = classes.insert(css, int(classes.size()) + 1);
            classCss << QStringLiteral(".c%1{%2}").arg(*it).arg(css);
        }
        return *it;
    };

    QString body;
    body.reserve(rows * cols * 16);
    int tableWidth = 0;
    QString colgroup = QStringLiteral("<colgroup>");
    for (int c = 1; c <= cols; ++c) {
        if (sheet.isColumnHidden(c))
            continue;
        tableWidth += g.columnWidth(c);
        colgroup += QStringLiteral("<col style=\"width:%1px\">").arg(g.columnWidth(c));
    }
    colgroup += QStringLiteral("</colgroup>\n");

    std::vector<bool> regionDone(regions.size(), false);
    int pictureNumber = 0;
    for (int r = 1; r <= rows; ++r) {
        if (sheet.isRowHidden(r))
            continue;
        body += QStringLiteral("<tr style=\"height:%1px\">").arg(g.rowHeight(r));
        for (int c = 1; c <= cols; ++c) {
            if (sheet.isColumnHidden(c))
                continue;
            const int ri = at(r, c);
            Block cellBlock{c, r, c, r};
            int rowSpan = 1, colSpan = 1;
            const PictureRegion *picture = nullptr;
            if (ri >= 0) {
                // The block's td is already written and its spans cover this place; another td
                // would push the rest of the row to the right.
                if (regionDone[ri])
                    continue;
                regionDone[ri] = true;
                cellBlock = regions[ri].block;
                // Only visible rows and columns count: a block over rows 5 to 8 with row 6 hidden
                // gets rowspan 3. Counting the hidden one would reach into the row below the
                // block.
                rowSpan = colSpan = 0;
                for (int rr = cellBlock.row; rr <= cellBlock.row2; ++rr)
                    rowSpan += sheet.isRowHidden(rr) ? 0 : 1;
                for (int cc = cellBlock.col; cc <= cellBlock.col2; ++cc)
                    colSpan += sheet.isColumnHidden(cc) ? 0 : 1;
                if (regions[ri].picture >= 0)
                    picture = &pictures[regions[ri].picture];
            }
            // Text and style come from the block's first cell even when that cell is hidden and a
            // later one writes the td.
            const Cell cell = sheet.cellOrDefault(cellBlock.row, cellBlock.col);
            // A cell that the sheet does not store and no block owns gets no class and takes its
            // font from the general td rule.
            const bool plain = ri < 0 && !sheet.cell(r, c);
            body += QStringLiteral("<td");
            if (colSpan > 1)
                body += QStringLiteral(" colspan=\"%1\"").arg(colSpan);
            if (rowSpan > 1)
                body += QStringLiteral(" rowspan=\"%1\"").arg(rowSpan);
            if (!plain) {
                // A block's right and bottom lines belong to its last column and last row; for a
                // single cell these are its own.
                const CellBorder right = sheet.cellOrDefault(cellBlock.row, cellBlock.col2).right;
                const CellBorder bottom = sheet.cellOrDefault(cellBlock.row2, cellBlock.col).bottom;
                body += QStringLiteral(" class=\"c%1\"").arg(classOf(cellCss(sheet, cell, cell.left, cell.top, right, bottom)));
            }
            body += u'>';
            if (picture && !picture->image.isNull()) {
                const QRect target = g.blockRect(cellBlock);
                QSize size = picture->image.size();
                // Without stretch the image keeps its own size. With keepAspect, 200 x 100 in a
                // 120 x 120 block becomes 120 x 60; otherwise it fills the block. Only the
                // displayed size changes, the PNG keeps all its pixels.
                if (picture->stretch)
                    size = picture->keepAspect ? size.scaled(target.size(), Qt::KeepAspectRatio) : target.size();
                const QString file = QStringLiteral("%1_%2.png").arg(pictureStem).arg(++pictureNumber);
                doc.pictures.push_back({file, png(picture->image)});
                body += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"\">")
                            .arg(QString::fromLatin1(QUrl::toPercentEncoding(file)).toHtmlEscaped())
                            .arg(size.width())
                            .arg(size.height());
            }
            body += escapedText(cell.displayText());
            body += QStringLiteral("</td>");
        }
        body += QStringLiteral("</tr>\n");
    }

    const CellFont font = sheet.defaultFont();
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    html += title.toHtmlEscaped();
    html += QStringLiteral("</title>\n<style>\n");
    html += QStringLiteral("body{background-color:%1;margin:8px;}\n").arg(colorCss(background));
    html += QStringLiteral("table{border-collapse:collapse;table-layout:fixed;width:%1px;}\n").arg(tableWidth);
    html += QStringLiteral("td{padding:0 2px;overflow:visible;font-family:%1;font-size:%2pt;}\n")
                .arg(fontFamilyCss(font.name))
                .arg(font.size);
    html += QStringLiteral("td img{display:block;margin:auto;}\n");
    html += classCss.join(u'\n');
    html += QStringLiteral("\n</style>\n</head>\n<body>\n<table>\n");
    html += colgroup;
    html += body;
    html += QStringLiteral("</table>\n</body>\n</html>\n");
    doc.html = html.toUtf8();
    return doc;
}

QByteArray sheetToText(const Sheet &sheet)
{
    QStringList lines;
    int lastWithText = 0;
    for (int r = 1; r <= sheet.rowCount(); ++r) {
        if (sheet.isRowHidden(r))
            continue;
        QStringList fields;
        for (int c = 1; c <= sheet.columnCount(); ++c) {
            if (sheet.isColumnHidden(c))
                continue;
            QString text = sheet.text(r, c);
            // CR LF goes first so that it becomes one blank, not two.
            text.replace(QLatin1String("\r\n"), QLatin1String(" "));
            text.replace(u'\n', u' ').replace(u'\r', u' ').replace(u'\t', u' ');
            fields << text;
        }
        while (!fields.isEmpty() && fields.last().isEmpty())
            fields.removeLast();
        lines << fields.join(u'\t');
        if (!fields.isEmpty())
            lastWithText = int(lines.size());
    }
    // Cuts empty lines at the end but keeps those in between: for "a", empty, "b", empty,
    // lastWithText is 3 and three lines remain. A sheet without text gives an empty result.
    lines = lines.mid(0, lastWithText);
    QByteArray out;
    for (const QString &line : lines)
        out += line.toUtf8() + '\n';
    return out;
}
