#include "common/settings.h"

#include "common/ini_file.h"
#include "common/program_paths.h"
#include "common/save_file.h"
#include "common/scratch_location.h"

#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

namespace {
QString &overriddenFile()
{
    static QString file;
    return file;
}

std::function<void(const QString &)> &messageHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

// Marks a created key, so that an empty key exists too.
const QString keyMarker = QStringLiteral(".key");

QString groupOf(const QString &root, const QString &subkey)
{
    QString group = root;
    if (!subkey.isEmpty())
        group += u'/' + QString(subkey).replace(u'\\', u'/');
    return group;
}

// A store file larger than an INI file may be is not read (it reads as missing, so the
// defaults apply) and never rewritten.
bool storeUsable()
{
    return IniFile::isWithinSizeLimit(Settings::storageFile());
}

// A private copy of the store, under a name of its own. QSettings works on the copy: its cache
// per file name would not see the store replaced under it, and a write QSettings fails to
// notice (a full disk) can only empty the copy.
class StoreCopy
{
public:
    StoreCopy() : m_dir(scratchLocation() + QStringLiteral("/vetrisol-settings-XXXXXX"))
    {
        if (!m_dir.isValid())
            return;
        QFile store(Settings::storageFile());
        if (store.exists()) {
            if (!store.open(QIODevice::ReadOnly))
                return;
            m_original = store.readAll();
            QFile copy(path());
            if (!copy.open(QIODevice::WriteOnly) || copy.write(m_original) != m_original.size() || !copy.flush())
                return;
        }
        m_valid = true;
    }
    bool valid() const { return m_valid; }
    QString path() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    // The file to read: the copy, or the store itself when no copy could be made.
    QString readable() const { return m_valid ? path() : Settings::storageFile(); }
    const QByteArray &original() const { return m_original; }

private:
    QTemporaryDir m_dir;
    QByteArray m_original;
    bool m_valid = false;
};

// Changes the store: the change is made on a copy, which then replaces the store through the
// one writer, so that a failed write leaves the store as it was. False when nothing was written.
bool changeStore(const std::function<void(QSettings &)> &change)
{
    // The lock QSettings takes on the store, so that two programs do not lose each other's change.
    QLockFile lock(Settings::storageFile() + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        return false;
    const StoreCopy copy;
    if (!copy.valid())
        return false;
    {
        QSettings store(copy.path(), QSettings::IniFormat);
        change(store);
        store.sync();
        if (store.status() != QSettings::NoError)
            return false;
    }
    QFile changed(copy.path());
    if (!changed.exists())
        return true; // nothing to write, and nothing was there
    if (!changed.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = changed.readAll();
    if (bytes == copy.original())
        return true;
    return saveFileReplacing(Settings::storageFile(), bytes) == ProjectWriteResult::Written;
}

bool keyExists(QSettings &store, const QString &group)
{
    store.beginGroup(group);
    const bool exists = store.contains(keyMarker) || !store.childKeys().isEmpty() || !store.childGroups().isEmpty();
    store.endGroup();
    return exists;
}

void createKey(QSettings &store, const QString &group)
{
    store.beginGroup(group);
    if (!store.contains(keyMarker))
        store.setValue(keyMarker, QString());
    store.endGroup();
}

// Changes the store for the key of a registry path (the group it is stored under); nothing
// happens for a malformed path, an unknown root or a store that is not used.
void changeKey(const QString &path, const std::function<void(QSettings &, const QString &group)> &change)
{
    QString subkey = path;
    QString root;
    if (!Settings::Separar_Clave_Registro(subkey, root) || root.isEmpty() || !storeUsable())
        return;
    const QString group = groupOf(root, subkey);
    changeStore([&](QSettings &store) { change(store, group); });
}
} // namespace

namespace Settings {
QString storageFile()
{
    if (!overriddenFile().isEmpty())
        return overriddenFile();
    return ProgramPaths::dataFolder() + QStringLiteral("/settings.ini");
}

void setStorageFile(const QString &path) { overriddenFile() = path; }

void setMessageHandler(std::function<void(const QString &)> handler) { messageHandler() = std::move(handler); }

QString Raiz_Registro(const QString &rootName)
{
    static const QStringList roots = {
        QStringLiteral("HKEY_CLASSES_ROOT"), QStringLiteral("HKEY_CURRENT_USER"),
        QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("HKEY_USERS"),
        QStringLiteral("HKEY_PERFORMANCE_DATA"), QStringLiteral("HKEY_CURRENT_CONFIG"),
        QStringLiteral("HKEY_DYN_DATA")};
    return roots.contains(rootName) ? rootName : QString();
}

bool Separar_Clave_Registro(QString &path, QString &root)
{
    if (!path.startsWith(QLatin1String("HKEY_")) || path.endsWith(u'\\')) {
        const QString message = QStringLiteral("Incorrect Format:\n\n") + path;
        if (messageHandler())
            messageHandler()(message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message));
        root.clear();
        return false;
    }
    const qsizetype slash = path.indexOf(u'\\');
    if (slash >= 0) {
        root = Raiz_Registro(path.left(slash));
        path = path.mid(slash + 1);
    } else {
        root = Raiz_Registro(path);
        path.clear();
    }
    return true;
}

QString Leer_Registro(const QString &path, const QString &valueName)
{
    QString subkey = path;
    QString root;
    if (!Separar_Clave_Registro(subkey, root) || root.isEmpty())
        return QString();
    if (!storeUsable())
        return QStringLiteral("Error");
    const StoreCopy copy;
    QSettings store(copy.readable(), QSettings::IniFormat);
    const QString group = groupOf(root, subkey);
    if (!keyExists(store, group))
        return QStringLiteral("Error");
    store.beginGroup(group);
    if (!store.contains(valueName))
        return QStringLiteral("Error");
    QString value = store.value(valueName).toString();
    if (value.size() > 254)
        return QStringLiteral("Error");
    // The read buffer is blank-padded and trimmed: leading blanks do not survive.
    qsizetype first = 0;
    while (first < value.size() && value.at(first) == u' ')
        ++first;
    return value.mid(first);
}

void Crear_Clave_Registro(const QString &path)
{
    changeKey(path, createKey);
}

void Escribir_Registro(const QString &path, const QString &valueName, const QString &data)
{
    changeKey(path, [&](QSettings &store, const QString &group) {
        if (!keyExists(store, group))
            return;
        store.beginGroup(group);
        store.setValue(valueName, data);
    });
}

QString GetSetting(const QString &appName, const QString &section, const QString &key, const QString &defaultValue)
{
    if (!storeUsable())
        return defaultValue;
    const StoreCopy copy;
    QSettings store(copy.readable(), QSettings::IniFormat);
    const QString name = QStringLiteral("Program Settings/%1/%2/%3").arg(appName, section, key);
    return store.contains(name) ? store.value(name).toString() : defaultValue;
}

void SaveSetting(const QString &appName, const QString &section, const QString &key, const QString &value)
{
    if (!storeUsable())
        return;
    changeStore([&](QSettings &store) {
        store.setValue(QStringLiteral("Program Settings/%1/%2/%3").arg(appName, section, key), value);
    });
}

void saveWindowPlacement(const WindowPlacement &placement)
{
    // The key and its five values in one write of the store.
    changeKey(windowPositionKey, [&](QSettings &store, const QString &group) {
        createKey(store, group);
        store.beginGroup(group);
        store.setValue(QStringLiteral("Left"), QString::number(placement.left));
        store.setValue(QStringLiteral("Top"), QString::number(placement.top));
        store.setValue(QStringLiteral("Height"), QString::number(placement.height));
        store.setValue(QStringLiteral("Width"), QString::number(placement.width));
        store.setValue(QStringLiteral("WindowState"), QString::number(placement.windowState));
    });
}

bool storedWindowStateMaximised()
{
    bool ok = false;
    const int state = Leer_Registro(windowPositionKey, QStringLiteral("WindowState")).trimmed().toInt(&ok);
    return ok && state != 0;
}
} // namespace Settings
