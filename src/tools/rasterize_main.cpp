// Renders an SVG drawing into a raster picture at the drawing's own size.
// Usage: vetrisol_rasterize input.svg output.(jpg|png|bmp|gif|ico) [width height]
// GIF and ICO pictures keep the drawing's transparency; the others get a white background.
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdio>

namespace {
// Packs LZW codes least significant bit first into 255-byte sub-blocks.
class CodeWriter
{
public:
    // Keeps a reference to out, so the buffer has to outlive the writer.
    explicit CodeWriter(QByteArray &out) : m_out(out) {}
    void write(int code, int size)
    {
        // Fewer than 8 bits are left over between calls, so a code of up to 12 bits fits the
        // 32-bit buffer. Code 256 at 9 bits, written into an empty buffer, puts out the byte 0 and
        // keeps a single 1 bit for the next code.
        m_bits |= quint32(code) << m_count;
        m_count += size;
        while (m_count >= 8) {
            put(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    // Has to be called once after the last code: it fills the last bits up to a byte with zeros,
    // writes the partial sub-block and ends the data with the zero-length block at which GIF
    // readers stop.
    void finish()
    {
        if (m_count > 0)
            put(char(m_bits & 0xFF));
        if (!m_block.isEmpty())
            flushBlock();
        m_out.append(char(0));
    }

private:
    void put(char byte)
    {
        m_block.append(byte);
        if (m_block.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }
    QByteArray &m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_count = 0;
};

// GIF stores its 16-bit numbers low byte first, so 300 becomes the bytes 44 and 1; values have to
// stay within 0..65535.
void appendWord(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// A 256-colour GIF: index 0 is transparent, the others the most frequent colours.
bool writeGif(const QImage &source, const QString &path)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    // Groups colours by the upper five bits of each channel, so near shades are counted together.
    // Red 200 gives 25, which the palette turns back into 25 * 255 / 31 = 205.
    auto bin = [](QRgb c) { return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3); };
    QHash<int, int> counts;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) >= 128)
                ++counts[bin(c)];
        }
    QList<QPair<int, int>> bins;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        bins.append({it.value(), it.key()});
    std::sort(bins.begin(), bins.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<QRgb> palette = {qRgb(255, 255, 255)};
    // Entry 0 is already taken, so at most 255 groups get an entry; the padding below fills the
    // table to the 256 entries that the header announces.
    for (qsizetype i = 0; i < bins.size() && palette.size() < 256; ++i) {
        const int b = bins.at(i).second;
        palette.append(qRgb(((b >> 10) & 31) * 255 / 31, ((b >> 5) & 31) * 255 / 31, (b & 31) * 255 / 31));
    }
    while (palette.size() < 256)
        palette.append(qRgb(0, 0, 0));

    QHash<QRgb, int> nearestCache;
    QByteArray indices;
    indices.reserve(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) < 128) {
                indices.append(char(0));
                continue;
            }
            // Alpha from 128 up counts as opaque, so pixels that differ only in alpha share one
            // palette search.
            const QRgb key = c | 0xFF000000u;
            auto cached = nearestCache.constFind(key);
            if (cached == nearestCache.constEnd()) {
                int best = 1, bestDistance = INT_MAX;
                // Starts at 1 so that an opaque white pixel cannot land on the transparent entry.
                for (int i = 1; i < 256; ++i) {
                    const int dr = qRed(palette[i]) - qRed(c), dg = qGreen(palette[i]) - qGreen(c),
                              db = qBlue(palette[i]) - qBlue(c);
                    const int d = dr * dr + dg * dg + db * db;
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                cached = nearestCache.insert(key, best);
            }
            indices.append(char(*cached));
        }

    QByteArray out("GIF89a");
    appendWord(out, w);
    appendWord(out, h);
    out.append(char(0xF7)); // global colour table of 256 entries
    out.append(char(0));
    out.append(char(0));
    for (QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append("\x21\xF9\x04\x01\x00\x00\x00\x00", 8); // transparent index 0
    out.append(char(0x2C));
    appendWord(out, 0);
    appendWord(out, 0);
    appendWord(out, w);
    appendWord(out, h);
    out.append(char(0));

    const int minCodeSize = 8, clearCode = 256;
    out.append(char(minCodeSize));
    CodeWriter writer(out);
    int codeSize = minCodeSize + 1;
    int maxCode = clearCode + 1;
    QHash<quint32, int> dictionary;
    writer.write(clearCode, codeSize);
    int current = -1;
    for (char byte : std::as_const(indices)) {
        const int value = quint8(byte);
        if (current < 0) {
            current = value;
            continue;
        }
        const quint32 key = (quint32(current) << 8) | quint32(value);
        const auto found = dictionary.constFind(key);
        if (found != dictionary.constEnd()) {
            current = *found;
            continue;
        }
        writer.write(current, codeSize);
        dictionary.insert(key, ++maxCode);
        // The width grows when entry 512, 1024 or 2048 is added, in step with a decoder, which
        // builds the same table one entry later.
        if (maxCode >= (1 << codeSize))
            ++codeSize;
        // GIF codes have at most 12 bits. Once 4095 is assigned, the clear code goes out at the
        // current width and the table starts again at 9 bits.
        if (maxCode == 4095) {
            writer.write(clearCode, codeSize);
            dictionary.clear();
            codeSize = minCodeSize + 1;
            maxCode = clearCode + 1;
        }
        current = value;
    }
    if (current >= 0)
        writer.write(current, codeSize);
    writer.write(clearCode + 1, codeSize);
    writer.finish();
    out.append(char(0x3B));

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}
} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the application object is created; the offscreen platform needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: vetrisol_rasterize input.svg output [width height]\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "not a valid SVG drawing: %s\n", argv[1]);
        return 1;
    }
    QSize size = renderer.defaultSize();
    if (argc >= 5)
        size = QSize(std::atoi(argv[3]), std::atoi(argv[4]));
    // Also catches a width or height that is not a number, since atoi returns 0 for it.
    if (size.isEmpty())
        size = QSize(256, 256);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString suffix = output.section(u'.', -1).toLower();
    const bool transparent = suffix == QLatin1String("gif") || suffix == QLatin1String("ico");
    QImage image(size, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    // Qt reads GIF but has no writer for it, hence the separate routine; the other formats follow
    // from the file suffix.
    const bool written = suffix == QLatin1String("gif") ? writeGif(image, output) : image.save(output, nullptr, 92);
    if (!written) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
