/*
 * Reads the text files of temperature and humidity loggers and turns them into a table of
 * intervals, stretches of samples with the same step, for each logger. A logger's files are listed
 * by name and put in date order; then a pass over several threads reads each file on its own
 * through LoggerFileReader, and the results are joined in list order, so that an interval can run
 * on from one file to the next. The date order must come before the reading, because the join
 * takes neighbours in the list as neighbours in time. Lines that cannot be read and files left out
 * are collected on the way, for messages to the user. What was read can also be kept for later
 * use, and it holds as long as the file and the number format stay the same.
 */
#include "datalogger/import/logger_files.h"

#include "common/texts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>

#include <dirent.h>
#include <sys/stat.h>

IntervalosLogger IntervalosInterno;
IntervalosLogger IntervalosExterno;
FicherosLeidos UltimosFicherosLeidos;

namespace {
constexpr int kLeftOutText = 31703;      // "These files and folders ... were left out:\n%1"
constexpr int kNoPermissionText = 31704; // "no permission to read it"
constexpr int kOtherDayText = 31705;     // "its samples are of another day"
} // namespace

// What was kept of a file stands for a new reading only with the same number format, since the
// format decides the values and which lines are bad, and with a file of the same size and time of
// change. A file that is gone fails too.
bool FicheroLeido::vigente(const QString &path, const LoggedNumberFormat &format) const
{
    if (format.fahrenheit != formato.fahrenheit || format.separadorDecimal != formato.separadorDecimal
        || format.humedadRequerida != formato.humedadRequerida)
        return false;
    const QFileInfo info(path);
    return info.exists() && info.size() == bytes && info.lastModified().toMSecsSinceEpoch() == modificado;
}

void BadLines::add(const QString &file, qint64 count)
{
    // Files without bad lines are not listed, so joinScans can hand over every file with its
    // count, zero included.
    if (count <= 0)
        return;
    files.append(file);
    counts.append(count);
    total += count;
}

void BadLines::add(const BadLines &other)
{
    // Goes through the other add, so the total grows together with the lists.
    for (qsizetype i = 0; i < other.files.size(); ++i)
        add(other.files.at(i), other.counts.at(i));
}

// At most `limit` files, one per line as "name (count)", then "..." when there are more: three
// files with a limit of 2 give two lines and the dots.
QString BadLines::listText(int limit) const
{
    QStringList lines;
    for (qsizetype i = 0; i < files.size() && i < limit; ++i)
        lines.append(QStringLiteral("%1 (%2)").arg(QFileInfo(files.at(i)).fileName()).arg(counts.at(i)));
    if (files.size() > limit)
        lines.append(QStringLiteral("..."));
    return lines.join(u'\n');
}

// Names and reasons are two lists read by the same index, so both must grow together.
void LeftOutFiles::add(const QString &name, Reason reason)
{
    names.append(name);
    reasons.append(reason);
}

void LeftOutFiles::add(const LeftOutFiles &other)
{
    for (qsizetype i = 0; i < other.names.size(); ++i)
        add(other.names.at(i), other.reasons.at(i));
}

QString LeftOutFiles::listText(int limit) const
{
    QStringList lines;
    for (qsizetype i = 0; i < names.size() && i < limit; ++i)
        lines.append(names.at(i) + QStringLiteral(": ")
                     + Cargar_Texto(reasons.at(i) == Reason::NoPermission ? kNoPermissionText : kOtherDayText));
    if (names.size() > limit)
        lines.append(QStringLiteral("..."));
    return lines.join(u'\n');
}

// An empty text means that there is nothing to tell.
QString leftOutFilesMessage(const LeftOutFiles &leftOut)
{
    return leftOut.isEmpty() ? QString() : Cargar_Texto(kLeftOutText).arg(leftOut.listText());
}

namespace {
// The first fields of a sample line, blanks at either end removed ("" past the last).
struct SampleFields
{
    // A sample uses fields 1, 2, 3, 5 and 7; what follows the seventh is not looked at.
    static constexpr int kCount = 7;
    QByteArrayView field[kCount];
    // Cuts at semicolons: "a; b ;;c" gives "a", "b", "" and "c", and the other fields stay empty.
    // The fields are views of the line's bytes, not copies, so they hold only until the reader's
    // buffer is filled again.
    explicit SampleFields(QByteArrayView line)
    {
        const char *p = line.data();
        const char *const end = p + line.size();
        for (int n = 0; n < kCount && p < end; ++n) {
            const char *stop = p;
            while (stop < end && *stop != ';') // fields are short: a plain loop beats memchr
                ++stop;
            const char *a = p, *b = stop;
            while (a < b && *a == ' ')
                ++a;
            while (b > a && b[-1] == ' ')
                --b;
            field[n] = QByteArrayView(a, b - a);
            p = stop + 1;
        }
    }
    // Fields are numbered from 1 here, as in the calls below; the array starts at 0.
    QByteArrayView operator()(int n) const { return field[n - 1]; }
    // Field n as a logged number.
    LoggedNumber number(int n, bool esTemperatura, const LoggedNumberFormat &format) const
    {
        LoggedNumber out;
        // The quick conversion covers plain numbers only. A temperature in Fahrenheit skips it,
        // and so does whatever it refuses, an empty field or another way of writing a number;
        // these go through the full conversion, which also sets the flags.
        if ((esTemperatura && format.fahrenheit) || !plainLoggedNumber(field[n - 1], out.value))
            return ConvierteTextoADouble(field[n - 1], esTemperatura, format);
        out.empty = false;
        out.number = true;
        return out;
    }
};

} // namespace

LoggerFileReader::LoggerFileReader(const QString &path, const LoggedNumberFormat &format, bool checkDay)
    : m_format(format)
{
    m_file.setFileName(path);
    if (path.isEmpty())
        return;
    if (!m_file.open(QIODevice::ReadOnly)) {
        // A file that exists but does not open is noted for the message; one that has gone since
        // the listing leaves no reason and simply gives no samples.
        if (QFileInfo::exists(path))
            m_leftOut = LeftOutFiles::Reason::NoPermission;
        return;
    }
    // The day in the file's name is kept here and compared in next() with the first good sample. A
    // name that is not a date leaves m_nameDay unset, and then the samples may be of whatever day.
    if (checkDay) {
        const auto named = DateTime::parse(NombreSinExtension(QFileInfo(path).fileName()));
        // A date, not a time of day (which reads as a day of the zero date).
        if (named && named->days() >= 1 && named->days() == std::floor(named->days()))
            m_nameDay = qint64(named->days());
    }
    m_open = true;
    m_atEnd = false;
    // Small files are read in one go; the buffer always holds a line of the longest kept length.
    const qint64 size = m_file.size();
    // The lower bound matters: nextLine keeps up to the longest length plus one byte of an
    // unfinished line, and there must still be room behind it. With a full buffer the read would
    // ask for zero bytes, and its answer of 0 would be taken for the end of the file.
    m_buffer.resize(qsizetype(std::clamp<qint64>(size + 1, CSVParse::kMaxLineBytes * 2, 1 << 20)));
}

// Gives the next line as a view into m_buffer, valid until the next call. A line past the longest
// kept length comes once, empty and with tooLong set, so that line numbers still count it.
bool LoggerFileReader::nextLine(QByteArrayView &line, bool &tooLong)
{
    constexpr qsizetype kMax = CSVParse::kMaxLineBytes;
    for (;;) {
        char *base = m_buffer.data();
        // The line from m_pos to end (a carriage return before end left out); reading goes on at next.
        const auto take = [&](qsizetype end, qsizetype next) {
            if (end > m_pos && base[end - 1] == '\r')
                --end;
            // When the start of a line was dropped, its tail may look short, so m_skipping alone
            // makes it too long.
            tooLong = m_skipping || end - m_pos > kMax;
            line = tooLong ? QByteArrayView() : QByteArrayView(base + m_pos, end - m_pos);
            m_skipping = false;
            m_pos = next;
            return true;
        };
        if (m_pos < m_size) {
            if (const void *hit = std::memchr(base + m_pos, '\n', std::size_t(m_size - m_pos))) {
                const qsizetype nl = static_cast<const char *>(hit) - base;
                return take(nl, nl + 1);
            }
        }
        if (m_atEnd) {
            // A dropped line that ends exactly at the end of the file has no bytes left, yet it
            // must still be reported; take() clears m_skipping, so the call after that returns
            // false.
            if (m_pos >= m_size && !m_skipping)
                return false;
            return take(m_size, m_size); // the last line has no line break
        }
        // Keep the unfinished line and read on; past the longest kept length (a carriage
        // return may still follow) its bytes are dropped.
        qsizetype rest = m_size - m_pos;
        if (rest > kMax + 1) {
            m_skipping = true;
            rest = 0;
        }
        // The two stretches can overlap, hence memmove.
        if (rest > 0 && m_pos > 0)
            std::memmove(base, base + m_pos, std::size_t(rest));
        m_pos = 0;
        m_size = rest;
        const qint64 got = m_file.read(base + m_size, m_buffer.size() - m_size);
        // A failed read (-1) ends the file like a real end: what is in the buffer is still given
        // out.
        if (got <= 0)
            m_atEnd = true;
        else
            m_size += qsizetype(got);
    }
}

bool LoggerFileReader::next(LoggerLine &out)
{
    if (!m_open)
        return false;
    QByteArrayView text;
    bool tooLong = false;
    if (!nextLine(text, tooLong))
        return false;
    out = LoggerLine();
    out.line = ++m_lineNumber;
    if (tooLong) {
        ++m_bad;
        out.kind = LoggerLine::Kind::Bad;
        return true;
    }
    if (out.line >= 2 && out.line < 10)
        return true;
    const SampleFields field(text);
    if (out.line == 1) {
        m_serial = CSVParse::decode(field(3));
        return true;
    }
    // A line with an empty first field is not a sample and not an error; it also does not count as
    // a left-out line in scanFile.
    if (field(1).isEmpty())
        return true;
    const auto day = m_times.dayNumber(field(1));
    const auto time = day ? SampleTimeReader::timeOfDay(field(2)) : std::nullopt;
    const LoggedNumber t = field.number(3, true, m_format);
    const LoggedNumber h = field.number(5, false, m_format);
    const LoggedNumber d = field.number(7, true, m_format);
    // A value must be a number that a logger can record; humidity and dew point may be
    // missing on a logger that measures temperature only, unless the test uses them.
    const auto holds = [](const LoggedNumber &n, bool optional, double lowest, double highest) {
        if (n.empty)
            return optional;
        return n.number && !n.overflow && n.value >= lowest && n.value <= highest;
    };
    // When the test needs humidity, a line with an empty humidity or dew point is bad; otherwise
    // it is a sample. The temperature is required in both cases.
    const bool humidityOptional = !m_format.humedadRequerida;
    if (!day || !time || !holds(t, false, kLoggedTemperatureMin, kLoggedTemperatureMax)
        || !holds(h, humidityOptional, kLoggedHumidityMin, kLoggedHumidityMax)
        || !holds(d, humidityOptional, kLoggedTemperatureMin, kLoggedTemperatureMax)) {
        ++m_bad;
        out.kind = LoggerLine::Kind::Bad;
        return true;
    }
    out.kind = LoggerLine::Kind::Sample;
    out.day = *day;
    out.timeOfDay = *time;
    // Seconds on one scale for all days, so a step over midnight is a plain difference: day 2 at
    // 01:00:00 is 2 * 86400 + 3600 = 176400.
    out.seconds = *day * 86400 + *time;
    out.temperatura = t.value;
    out.humedad = h.value;
    out.puntoRocio = d.value;
    // Both fields must be empty; a line with one of them still counts as having humidity.
    out.sinHumedad = field(5).isEmpty() && field(7).isEmpty();
    // Done once, at the first good sample, before it is handed out; a file of another day
    // therefore gives no sample at all.
    if (!m_dayChecked) {
        m_dayChecked = true;
        // A first sample of another day than the name's: the file is looked through for one
        // of its day; without any, it holds another day's samples and is left out whole.
        if (m_nameDay && out.day != *m_nameDay) {
            // The second reader is opened with checkDay false, or it would start a search of its
            // own. It stops at the first sample of the named day, and this reader keeps its place
            // meanwhile.
            LoggerFileReader look(m_file.fileName(), m_format, false);
            LoggerLine line;
            bool ofItsDay = false;
            while (!ofItsDay && look.next(line))
                ofItsDay = line.kind == LoggerLine::Kind::Sample && line.day == *m_nameDay;
            if (!ofItsDay) {
                // Closing makes later calls return false. The bad lines found so far are
                // forgotten, so the file is named once, as left out, and not again for its lines.
                m_leftOut = LeftOutFiles::Reason::OtherDay;
                m_open = false;
                m_bad = 0;
                m_file.close();
                return false;
            }
        }
    }
    return true;
}

// Cuts at the last dot: "a.b.txt" gives "a.b", and a name without a dot stays whole.
QString NombreSinExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

void IntercambiarValores(QString &a, QString &b)
{
    std::swap(a, b);
}

namespace {
// A name that reads as a whole day becomes year-month-day with leading zeros, so text order is
// date order: 5 March 2024 gives "2024-03-05". Other names, and those that read with a time of
// day, are compared as they are.
QString sortKey(const QString &path)
{
    const QString base = NombreSinExtension(QFileInfo(path).fileName());
    const auto date = DateTime::parse(base);
    if (!date || date->days() != std::floor(date->days()))
        return base;
    const QDate d = date->date();
    if (d.year() < 0 || d.year() > 9999)
        return d.toString(QStringLiteral("yyyy-MM-dd"));
    char key[16];
    const int n = std::snprintf(key, sizeof key, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    return QString::fromLatin1(key, n);
}
} // namespace

// Sorts the paths in place by sortKey. The keys are worked out once per path, since parsing a date
// at each comparison would be repeated many times.
void OrdenarFicherosPorFecha(QStringList &paths, Qt::CaseSensitivity comparison)
{
    const qsizetype h = paths.size() - 1;
    if (h < 1)
        return;
    // Each key's rank among the keys (equal keys, equal ranks): the shell sort below then
    // compares whole numbers and orders exactly as comparing the keys would.
    std::vector<QString> keys;
    keys.reserve(std::size_t(paths.size()));
    for (const QString &p : paths)
        keys.push_back(sortKey(p));
    std::vector<qsizetype> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = qsizetype(i);
    // Plain ASCII keys compare without case as their lower-case forms compare with it.
    Qt::CaseSensitivity ranking = comparison;
    if (comparison == Qt::CaseInsensitive
        && std::all_of(keys.begin(), keys.end(), [](const QString &k) { return QtPrivate::isAscii(k); })) {
        for (QString &k : keys)
            k = k.toLower();
        ranking = Qt::CaseSensitive;
    }
    const auto compare = [&](qsizetype a, qsizetype b) {
        return QString::compare(keys[std::size_t(a)], keys[std::size_t(b)], ranking);
    };
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return compare(a, b) < 0; });
    std::vector<int> rank(keys.size());
    int r = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The rank goes up only when the key changes: the keys b, a, b get the ranks 1, 0, 1.
        if (i > 0 && compare(order[i - 1], order[i]) != 0)
            ++r;
        rank[std::size_t(order[i])] = r;
    }
    // With two paths h is 1 and h / 2 is 0; the least gap of 1 makes sure that they are compared.
    // Paths with equal keys end in the order these swaps leave them, which another sort could
    // change.
    qsizetype gap = std::max<qsizetype>(h / 2, 1);
    while (gap > 0) {
        qsizetype limit = h - gap;
        for (;;) {
            qsizetype lastSwap = -1;
            for (qsizetype i = 0; i <= limit; ++i) {
                // The rank must move with its path, or later comparisons would look at the wrong
                // file. Ranks 2, 0, 1 with gap 1 become 0, 2, 1 and then 0, 1, 2 in one pass.
                if (rank[std::size_t(i)] > rank[std::size_t(i + gap)]) {
                    IntercambiarValores(paths[i], paths[i + gap]);
                    std::swap(rank[std::size_t(i)], rank[std::size_t(i + gap)]);
                    lastSwap = i;
                }
            }
            if (lastSwap <= 0)
                break;
            // Pairs beyond this point are already in order for this gap. A limit below zero makes
            // the next pass empty, which ends the gap.
            limit = lastSwap - gap;
        }
        gap /= 2;
    }
}

// A name that can be joined to a folder without leading out of it: no separator of either kind and
// no "..", even inside a longer name such as "a..b".
bool isPlainEntryName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QLatin1String(".."));
}

namespace {
// The names of a folder's logger text files, in the order of a listing by name.
QStringList loggerFileNames(const QString &folder)
{
    QStringList names;
    if (folder.isEmpty())
        return names;
    // Files as a listing of files shows them: not hidden, regular or a link to a regular file.
    const QByteArray where = QFile::encodeName(folder);
    DIR *dir = opendir(where.constData());
    if (!dir)
        return names;
    while (const dirent *entry = readdir(dir)) {
        const char *const raw = entry->d_name;
        // Leaves out hidden files and also the entries "." and "..".
        if (raw[0] == '.')
            continue;
        const QString name = QFile::decodeName(raw);
        // Only the last three letters count, in upper or lower case; no dot is asked for.
        if (name.size() < 3 || !isPlainEntryName(name) || !name.right(3).toUpper().endsWith(QLatin1String("TXT")))
            continue;
        bool regular = entry->d_type == DT_REG;
        // Links, and file systems that do not tell the type, need a closer look. The flag 0
        // follows a link to its target, so a broken link fails here and is left out; for the other
        // entries the call is saved.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info;
            regular = fstatat(dirfd(dir), raw, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (regular)
            names.append(name);
    }
    closedir(dir);
    // readdir gives no fixed order. The sort goes by character code, capitals before small
    // letters, and decides which file ComprobarFormatoDatalogger takes as the first.
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

// Full paths in name order, not date order. With a minimum of 0 or less the sizes are not asked
// for.
QStringList listLoggerFiles(const QString &folder, qint64 minimumSize)
{
    QStringList out;
    const QDir dir(folder);
    for (const QString &name : loggerFileNames(folder)) {
        const QString path = dir.filePath(name);
        if (minimumSize > 0 && QFileInfo(path).size() < minimumSize)
            continue;
        out.append(path);
    }
    return out;
}

QStringList listLoggerFolders(const QString &folder)
{
    QStringList out;
    const QDir dir(folder);
    // An empty path must be caught here, because QDir takes it as the current folder.
    if (folder.isEmpty() || !dir.exists())
        return out;
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (isPlainEntryName(name))
            out.append(name);
    }
    return out;
}

// True only when access is refused; a missing folder gives false. errno is read straight after the
// failed opendir, before another call can change it.
bool loggerFolderUnreadable(const QString &folder)
{
    const QByteArray where = QFile::encodeName(folder);
    DIR *dir = opendir(where.constData());
    if (dir) {
        closedir(dir);
        return false;
    }
    return errno == EACCES;
}

// Returns -1 when the folder is accepted and 0 when it is refused. A folder without a file of that
// size is accepted, as there is nothing to check. Otherwise the file needs at least ten lines and
// the separator in its first line.
qint16 ComprobarFormatoDatalogger(const QString &folder, const QString &separador)
{
    // The first file by name of at least 371 bytes.
    QString firstFile;
    const QDir dir(folder);
    for (const QString &name : loggerFileNames(folder)) {
        const QString path = dir.filePath(name);
        if (QFileInfo(path).size() >= 371) {
            firstFile = path;
            break;
        }
    }
    if (firstFile.isEmpty())
        return -1;
    CSVParse parse;
    parse.setFieldSeperator(QStringLiteral("\x01")); // whole lines
    parse.setFileName(firstFile);
    QString first;
    int lines = 0;
    while (lines < 10 && parse.LoadNextLine()) {
        // A first line that is too long is taken as empty, so no separator is found in it.
        if (++lines == 1)
            first = parse.lineTooLong() ? QString() : parse.GetField(1);
    }
    if (lines < 10)
        return 0;
    return first.contains(separador) ? -1 : 0;
}

// Runs work(i) once for each i from 0 to count - 1, in no fixed order, and returns when all are
// done. The calling thread does none of the work: it waits and calls progress, so progress may
// touch what belongs to that thread, while work must not share data without care.
void forEachInParallel(int count, const std::function<void(int)> &work, const FileProgress &progress, int threads)
{
    if (count <= 0)
        return;
    // hardware_concurrency may return 0 when the number is not known; then one thread is used. The
    // upper bound is 16.
    if (threads <= 0)
        threads = int(std::max(1u, std::min(16u, std::thread::hardware_concurrency())));
    threads = std::min(threads, count);
    std::atomic<int> nextItem{0};
    std::atomic<int> done{0};
    std::mutex mutex;
    std::condition_variable finished;
    auto worker = [&] {
        // The atomic counter gives each index to one worker only; a worker stops when it draws an
        // index past the end.
        for (int i = nextItem++; i < count; i = nextItem++) {
            try {
                work(i);
            } catch (...) {
                // The item stays as it was (an unread file reads as an empty one).
            }
            // Counted also after an exception; otherwise done would not reach count and the caller
            // would wait for ever.
            if (++done == count) {
                std::lock_guard lock(mutex);
                finished.notify_all();
            }
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(std::size_t(threads));
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    {
        std::unique_lock lock(mutex);
        int reported = -1;
        while (done < count) {
            finished.wait_for(lock, std::chrono::milliseconds(40));
            const int now = done;
            if (progress && now != reported) {
                // The lock is released during the callback, so a slow progress display does not
                // hold up the worker that announces the end.
                lock.unlock();
                progress(now, count);
                lock.lock();
                reported = now;
            }
        }
    }
    // The workers use the counters, the mutex and the condition of this call by reference, so they
    // must end before it returns.
    for (auto &t : pool)
        t.join();
    // The last report is the full count, even if the loop ended before giving it; it may repeat
    // the one before.
    if (progress)
        progress(count, count);
}

namespace {
// Steps are stored in 32 bits (Paso_Segundos), so a longer distance cannot be a step.
constexpr qint64 kMaxStep = std::numeric_limits<qint32>::max();

// One file read on its own: its intervals as if it were the first file, the last still open.
struct FileScan
{
    // Times are in seconds and `line` is where the interval starts. A single sample has no step
    // yet, so stepKnown tells that case from a real step of 0. Only the last interval of a file is
    // not closed.
    struct Local
    {
        qint64 start = 0;
        qint64 end = 0;
        qint64 line = 0;
        qint64 step = 0;
        bool stepKnown = false;
        bool closed = false;
    };
    QString serial;
    bool sinHumedad = false;
    qint64 samples = 0;
    qint64 bad = 0;
    qint64 last = 0;
    bool firstStepFits = false; // the first two samples are less than 2^31 s apart
    std::optional<LeftOutFiles::Reason> leftOut;
    std::vector<Local> intervals;
};

// Compares each distance between samples with the step of the running interval. The first distance
// sets the step; a different one closes the interval at the previous sample and starts another.
// Samples at 0, 60, 120, 420 and 720 s give 0 to 120 with step 60 and 420 to 720 with step 300.
// With `kept`, the samples are handed back too.
FileScan scanFile(const QString &path, const LoggedNumberFormat &format, std::shared_ptr<const FicheroLeido> *kept)
{
    FileScan scan;
    std::shared_ptr<FicheroLeido> read;
    if (kept) {
        // Size and time are taken before the reading: if the file changes meanwhile, vigente()
        // finds a difference and the samples are not used again.
        const QFileInfo info(path);
        read = std::make_shared<FicheroLeido>();
        read->bytes = info.size();
        read->modificado = info.lastModified().toMSecsSinceEpoch();
        read->formato = format;
        read->muestras.reserve(std::size_t(info.size() / 32 + 16));
    }
    LoggerFileReader reader(path, format);
    LoggerLine line;
    qint64 previous = 0;
    // A value read is a whole number of hundredths within 0.25 of v * 100.
    const auto hundredths = [](double v) { return qint16(v * 100 + (v < 0 ? -0.5 : 0.5)); };
    qint64 leftOut = 0; // bad lines since the last sample kept
    while (reader.next(line)) {
        if (line.kind == LoggerLine::Kind::Bad)
            ++leftOut;
        if (line.kind != LoggerLine::Kind::Sample)
            continue;
        // The line number has 16 bits here; lines past 65535 are all kept as 65535.
        if (read)
            read->muestras.push_back({line.seconds, hundredths(line.temperatura), hundredths(line.humedad),
                                      hundredths(line.puntoRocio), quint16(std::min<qint64>(line.line, 65535))});
        if (line.sinHumedad)
            scan.sinHumedad = true;
        const qint64 t = line.seconds;
        if (scan.samples == 0) {
            scan.intervals.push_back({t, t, line.line, 0, false, false});
        } else {
            FileScan::Local &cur = scan.intervals.back();
            const qint64 d = t - previous;
            // Samples may also go back in time, so the distance is bounded on both sides.
            const bool fits = d >= -kMaxStep && d <= kMaxStep;
            if (scan.samples == 1)
                scan.firstStepFits = fits;
            // Left-out lines are lines of the recording: the gap they leave (up to one step
            // each) keeps the interval going.
            const qint64 places = leftOut + 1;
            // With step 60 and one left-out line there are 2 places: a sample 120 s later goes on
            // with the interval (120 / 60 = 2), one 180 s later (3) starts a new one.
            const bool roomOfLeftOut = leftOut > 0 && cur.stepKnown && cur.step > 0 && d > cur.step
                && d % cur.step == 0 && d / cur.step <= places;
            if (!fits || (cur.stepKnown && cur.step != d && !roomOfLeftOut)) {
                cur.end = previous;
                cur.closed = true;
                scan.intervals.push_back({t, t, line.line, 0, false, false});
            } else if (!cur.stepKnown) {
                // With left-out lines between the first two samples the distance is shared out:
                // 120 s with one bad line gives step 60. When it does not divide evenly, as with
                // 121 s, the whole distance is the step.
                cur.step = leftOut > 0 && d % places == 0 && d / places != 0 ? d / places : d;
                cur.stepKnown = true;
            }
        }
        scan.intervals.back().end = t;
        previous = t;
        scan.last = t;
        ++scan.samples;
        leftOut = 0;
    }
    // Taken after the loop, since the serial, the bad lines and the reason for leaving the file
    // out are known only once lines have been read.
    scan.serial = reader.serial();
    scan.bad = reader.badLines();
    scan.leftOut = reader.leftOut();
    if (read) {
        read->malas = scan.bad;
        read->fuera = reader.leftOut();
        *kept = std::move(read);
    }
    return scan;
}
} // namespace

namespace {
// Joins the scans of one logger's files, in their order, into its intervals.
LecturaLogger joinScans(const QStringList &paths, const FileScan *scans);
} // namespace

LecturaLogger leerIntervalosFicheros(const QStringList &paths, const LoggedNumberFormat &format,
                                     const FileProgress &progress, FicherosLeidos *leidos)
{
    // One list goes in, so one reading comes out and front() exists, even when the list is empty.
    return std::move(leerIntervalosLoggers({paths}, format, progress, leidos).front());
}

// The files of all loggers go through one pass, so the threads are shared among them and progress
// counts files over all loggers.
std::vector<LecturaLogger> leerIntervalosLoggers(const std::vector<QStringList> &loggers,
                                                 const LoggedNumberFormat &format, const FileProgress &progress,
                                                 FicherosLeidos *leidos)
{
    // Item i of the pass: file i - first[k] of logger k.
    std::vector<int> first;
    int count = 0;
    for (const QStringList &paths : loggers) {
        first.push_back(count);
        count += int(paths.size());
    }
    const auto loggerOf = [&](int item) {
        // Finds the last logger that starts at or before the item. With starts 0 and 3, item 2
        // belongs to logger 0 and item 3 to logger 1; a logger without files shares its start with
        // the next and is skipped.
        return std::size_t(std::upper_bound(first.begin(), first.end(), item) - first.begin() - 1);
    };
    // One place per file, made before the threads start: each worker writes only to its own, so no
    // lock is needed.
    std::vector<FileScan> scans(static_cast<std::size_t>(count));
    std::vector<std::shared_ptr<const FicheroLeido>> kept(leidos ? static_cast<std::size_t>(count) : 0);
    // What is kept of each logger stays within bounds; files beyond are read again by the analysis.
    constexpr qint64 kKeptBytes = 24 << 20;
    std::vector<std::atomic<qint64>> keptBytes(loggers.size());
    forEachInParallel(
        count,
        [&](int i) {
            const std::size_t k = loggerOf(i);
            const QString &path = loggers[k].at(i - first[k]);
            std::shared_ptr<const FicheroLeido> *keep = leidos ? &kept[std::size_t(i)] : nullptr;
            scans[std::size_t(i)] = scanFile(path, format, keep);
            if (keep && *keep) {
                const qint64 bytes = qint64((*keep)->muestras.capacity() * sizeof(FicheroLeido::Muestra));
                // fetch_add returns the sum before this file, hence the added bytes. The sum is
                // not lowered when a file is dropped, so once a logger is past the bound, its
                // files finished later are dropped too.
                if (keptBytes[k].fetch_add(bytes) + bytes > kKeptBytes)
                    keep->reset();
            }
        },
        progress);
    // Done after the threads have ended, so the shared map is filled by one thread.
    if (leidos) {
        for (int i = 0; i < count; ++i) {
            const std::size_t k = loggerOf(i);
            if (kept[std::size_t(i)])
                leidos->insert(loggers[k].at(i - first[k]), kept[std::size_t(i)]);
        }
    }
    std::vector<LecturaLogger> out;
    for (std::size_t k = 0; k < loggers.size(); ++k)
        out.push_back(joinScans(loggers[k], scans.data() + first[k]));
    return out;
}

namespace {
// Carries one open interval from file to file. The first interval of a file goes on with it when
// the steps agree; the distance between the two files is not compared. Files with step 60 and 60
// give one interval, and a third with step 300 starts another.
LecturaLogger joinScans(const QStringList &paths, const FileScan *scans)
{
    LecturaLogger out;
    std::vector<Intervalo_USB> &table = out.tabla.Intervalos;
    bool open = false;          // the last interval of the table is still running
    qint64 openStep = 0;
    bool openKnown = false;
    qint64 openEnd = 0;
    qint64 lastSample = 0;
    // Completes the last row of the table; a step that was never known is stored as 0. openStep
    // and openKnown stay as they are, because the logger's step is taken from them at the end.
    auto close = [&](qint64 end) {
        table.back().Fecha_Final = dateTimeOfSeconds(end);
        table.back().Paso_Segundos = openKnown ? qint32(openStep) : 0;
        open = false;
    };
    auto append = [&](const FileScan::Local &local, const QString &path) {
        Intervalo_USB interval;
        interval.Ruta_Fichero = path;
        interval.Nombre_Fichero = QFileInfo(path).fileName();
        interval.Fecha_Inicio = dateTimeOfSeconds(local.start);
        interval.Linea_Inicio = qint32(std::min<qint64>(local.line, std::numeric_limits<qint32>::max()));
        table.push_back(interval);
        open = true;
        openStep = local.step;
        openKnown = local.stepKnown;
        openEnd = local.end;
        if (local.closed)
            close(local.end);
    };

    for (qsizetype f = 0; f < paths.size(); ++f) {
        const FileScan &scan = scans[std::size_t(f)];
        if (f == 0)
            out.serial = scan.serial;
        // One sample without humidity, in whichever file, is enough to treat the whole logger as
        // having none.
        if (scan.sinHumedad)
            out.conHumedad = false;
        out.malas.add(paths.at(f), scan.bad);
        if (scan.leftOut)
            out.fuera.add(QFileInfo(paths.at(f)).fileName(), *scan.leftOut);
        out.muestras += scan.samples;
        // A file without samples does not interrupt: the open interval waits for the next file.
        if (scan.samples == 0)
            continue;
        std::size_t first = 0;
        if (open) {
            const FileScan::Local &head = scan.intervals.front();
            // A single sample has no step to disagree with, so it joins. An open interval without
            // a known step takes over the step of the new file.
            const bool joins = scan.samples == 1
                || (scan.firstStepFits && head.stepKnown && (!openKnown || openStep == head.step));
            if (joins) {
                openEnd = head.end;
                if (head.stepKnown) {
                    openStep = head.step;
                    openKnown = true;
                }
                if (head.closed)
                    close(head.end);
                // The first interval is already in the table as part of the open one; adding it
                // again would double it.
                first = 1;
            } else {
                close(lastSample);
            }
        }
        for (std::size_t i = first; i < scan.intervals.size(); ++i)
            append(scan.intervals[i], paths.at(f));
        lastSample = scan.last;
    }
    if (open)
        close(openEnd);
    // The logger's step is that of its last interval, or 0 when that one has a single sample or
    // there are no samples.
    out.paso = openKnown ? qint32(openStep) : 0;
    out.tabla.NumIntervalos = qint32(table.size());
    out.tabla.UltimoIntervalo = out.tabla.NumIntervalos;
    // Picks the last interval with a step above 0: steps 60, 300 and 0 give 2. When none has one,
    // the last interval stays, and an empty table gives 0.
    for (qint32 n = out.tabla.NumIntervalos; n >= 1; --n) {
        if (table[std::size_t(n - 1)].Paso_Segundos > 0) {
            out.tabla.UltimoIntervalo = n;
            break;
        }
    }
    return out;
}
} // namespace

// The list comes in name order, so it is sorted by date before the files are joined. No samples
// are kept here, only the intervals.
LecturaLogger LeerIntervalosDatalogger(const QString &folder, const LoggedNumberFormat &format,
                                       const FileProgress &progress)
{
    QStringList files = listLoggerFiles(folder);
    OrdenarFicherosPorFecha(files, Qt::CaseInsensitive);
    return leerIntervalosFicheros(files, format, progress);
}
