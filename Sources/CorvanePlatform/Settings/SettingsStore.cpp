#include "SettingsStore.h"

#include "CorvanePlatform/Files/AtomicFile.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "SettingsCodec.h"
#include "SettingsValue.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <cmath>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcSettings, "Settings")

namespace {

std::optional<double> numberIn(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1.0 : 0.0;
    case QMetaType::LongLong:
        return double(value.toLongLong());
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        if (!ok || !std::isfinite(number))
            return std::nullopt;
        return number;
    }
    default:
        return std::nullopt;
    }
}

qint64 truncated(double number)
{
    // 2^63 is exactly representable as a double; qint64 holds [-2^63, 2^63).
    constexpr double limit = 9223372036854775808.0;
    if (!(number >= -limit && number < limit))
        return 0;
    return qint64(std::trunc(number));
}

} // namespace

SettingsStore::SettingsStore()
{
    m_writeTimer.setSingleShot(true);
}

SettingsStore::SettingsStore(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(writeDelayMs);
    connect(&m_writeTimer, &QTimer::timeout, this, &SettingsStore::flush);
    if (auto *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &SettingsStore::flush);
    load();
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory()
{
    return std::unique_ptr<SettingsStore>(new SettingsStore());
}

SettingsStore::~SettingsStore()
{
    flush();
}

QString SettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + u"/com.corvane.native/settings.json"_s;
}

QString SettingsStore::filePath() const
{
    return m_filePath;
}

std::optional<QVariant> SettingsStore::value(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    return *it;
}

bool SettingsStore::contains(const QString &key) const
{
    return m_values.contains(key);
}

QStringList SettingsStore::keys() const
{
    return m_values.keys();
}

double SettingsStore::doubleValue(const QString &key) const
{
    const std::optional<double> number = numberIn(m_values.value(key));
    if (!number)
        noteDiscarded(key);
    return number.value_or(0.0);
}

qint64 SettingsStore::integer(const QString &key) const
{
    const QVariant stored = m_values.value(key);
    switch (stored.typeId()) {
    case QMetaType::LongLong:
        return stored.toLongLong();
    case QMetaType::QString: {
        // Whole-number texts directly, so large ones keep every digit.
        bool ok = false;
        const qint64 number = stored.toString().toLongLong(&ok);
        if (ok)
            return number;
        break;
    }
    default:
        break;
    }
    const std::optional<double> number = numberIn(stored);
    if (!number)
        noteDiscarded(key);
    return number ? truncated(*number) : 0;
}

bool SettingsStore::boolean(const QString &key) const
{
    const QVariant stored = m_values.value(key);
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool();
    case QMetaType::LongLong:
        return stored.toLongLong() != 0;
    case QMetaType::Double:
        return stored.toDouble() != 0;
    case QMetaType::QString: {
        const QString text = stored.toString();
        return text.compare("true"_L1, Qt::CaseInsensitive) == 0
            || text.compare("yes"_L1, Qt::CaseInsensitive) == 0 || text == "1"_L1;
    }
    default:
        noteDiscarded(key);
        return false;
    }
}

std::optional<QString> SettingsStore::string(const QString &key) const
{
    const QVariant stored = m_values.value(key);
    switch (stored.typeId()) {
    case QMetaType::QString:
        return stored.toString();
    case QMetaType::LongLong:
        return QString::number(stored.toLongLong());
    case QMetaType::Double:
        return QString::number(stored.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        noteDiscarded(key);
        return std::nullopt;
    }
}

std::optional<QStringList> SettingsStore::stringList(const QString &key) const
{
    const QVariant stored = m_values.value(key);
    if (stored.typeId() != QMetaType::QVariantList) {
        noteDiscarded(key);
        return std::nullopt;
    }
    QStringList texts;
    for (const QVariant &entry : stored.toList()) {
        if (entry.typeId() != QMetaType::QString) {
            noteDiscarded(key);
            return std::nullopt;
        }
        texts.append(entry.toString());
    }
    return texts;
}

std::optional<QByteArray> SettingsStore::data(const QString &key) const
{
    const QVariant stored = m_values.value(key);
    if (stored.typeId() != QMetaType::QByteArray) {
        noteDiscarded(key);
        return std::nullopt;
    }
    return stored.toByteArray();
}

std::optional<QDateTime> SettingsStore::dateValue(const QString &key) const
{
    const QVariant stored = m_values.value(key);
    if (stored.typeId() != QMetaType::QDateTime) {
        noteDiscarded(key);
        return std::nullopt;
    }
    return stored.toDateTime();
}

std::optional<QVariantMap> SettingsStore::map(const QString &key) const
{
    const QVariant stored = m_values.value(key);
    if (stored.typeId() != QMetaType::QVariantMap) {
        noteDiscarded(key);
        return std::nullopt;
    }
    return stored.toMap();
}

void SettingsStore::noteDiscarded(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend() || m_discarded.contains(key))
        return;
    m_discarded.insert(key, *it);
}

bool SettingsStore::set(const QString &key, const QVariant &value)
{
    if (!value.isValid()) {
        remove(key);
        return true;
    }
    if (!key.isValidUtf16()) {
        qCWarning(lcSettings, "Refused to store a value under a key that is not valid text");
        return false;
    }
    std::optional<QVariant> kept = SettingsValue::normalised(value);
    if (!kept) {
        qCWarning(lcSettings, "Refused to store a value of type %s under \"%s\": the settings file cannot keep it",
                  value.typeName(), qUtf8Printable(key));
        return false;
    }
    const auto it = m_values.constFind(key);
    if (it != m_values.cend() && SettingsValue::isSame(*it, *kept))
        return true;
    m_values.insert(key, std::move(*kept));
    changed();
    return true;
}

void SettingsStore::remove(const QString &key)
{
    if (m_values.remove(key) > 0)
        changed();
}

bool SettingsStore::flush()
{
    if (!m_pending)
        return true;
    m_writeTimer.stop();
    const std::optional<QString> failure = m_writeBlocked
        ? std::optional(QCoreApplication::translate("SettingsStore", "the settings file could not be read or moved aside"))
        : writeFile();
    if (failure) {
        Q_EMIT saveFailed(*failure);
        return false;
    }
    m_pending = false;
    Q_EMIT saved();
    return true;
}

bool SettingsStore::hasPendingChanges() const
{
    return m_pending;
}

void SettingsStore::changed()
{
    if (m_filePath.isEmpty())
        return;
    m_pending = true;
    // Armed once and not restarted, so a continuous stream of changes is still saved
    // every writeDelayMs.
    if (!m_writeBlocked && !m_writeTimer.isActive())
        m_writeTimer.start();
}

void SettingsStore::load()
{
    const QFileInfo info(m_filePath);
    if (!info.exists() && !info.isSymLink())
        return;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        setAside(u"could not be read (%1)"_s.arg(file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setAside(u"could not be read (%1)"_s.arg(file.errorString()));
        return;
    }
    file.close();

    QString error;
    QStringList dropped;
    std::optional<QVariantMap> values = SettingsCodec::decode(bytes, &error, &dropped);
    if (!values) {
        setAside(u"is not a settings file (%1)"_s.arg(error));
        return;
    }
    m_values = std::move(*values);
    m_leftOut = dropped;
    if (!dropped.isEmpty()) {
        qCWarning(lcSettings, "Settings file %s has entries the store cannot keep; they were left out: %s",
                  qUtf8Printable(m_filePath), qUtf8Printable(dropped.join(", "_L1)));
    }
}

QString SettingsStore::freeNameBeside(QLatin1StringView label) const
{
    const QString base = m_filePath + u'.' + label + u'-'
        + QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss"_s);
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString name = attempt == 1 ? base : u"%1-%2"_s.arg(base).arg(attempt);
        const QFileInfo info(name);
        if (!info.exists() && !info.isSymLink())
            return name;
    }
    return {};
}

void SettingsStore::setAside(const QString &reason)
{
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString aside = freeNameBeside("corrupt"_L1);
        if (aside.isEmpty())
            break;
        // QFile::rename never replaces an existing file.
        if (QFile::rename(m_filePath, aside)) {
            qCWarning(lcSettings, "Settings file %s %s; it was moved aside to %s and the settings start empty",
                      qUtf8Printable(m_filePath), qUtf8Printable(reason), qUtf8Printable(aside));
            return;
        }
        // Failed for another reason than the name being taken meanwhile.
        if (!QFileInfo::exists(aside))
            break;
    }
    m_writeBlocked = true;
    qCWarning(lcSettings,
              "Settings file %s %s and could not be moved aside; the settings start empty and changes are "
              "kept in memory only, leaving the file untouched for this run",
              qUtf8Printable(m_filePath), qUtf8Printable(reason));
}

bool SettingsStore::keepOriginalBeforeReset()
{
    QStringList reset;
    for (const QString &key : std::as_const(m_leftOut)) {
        if (!m_resetLogged.contains(key))
            reset.append(key);
    }
    for (auto it = m_discarded.cbegin(); it != m_discarded.cend(); ++it) {
        const auto now = m_values.constFind(it.key());
        if (!m_resetLogged.contains(it.key()) && (now == m_values.cend() || !SettingsValue::isSame(*now, it.value())))
            reset.append(it.key());
    }
    if (reset.isEmpty())
        return true;
    const QString keys = reset.join(", "_L1);
    auto logged = [&] {
        if (m_originalCopy->isEmpty()) {
            qCWarning(lcSettings, "Settings in %s that could not be read go back to their defaults: %s",
                      qUtf8Printable(m_filePath), qUtf8Printable(keys));
        } else {
            qCWarning(lcSettings,
                      "Settings in %s that could not be read go back to their defaults: %s; the file as it was "
                      "is kept as %s",
                      qUtf8Printable(m_filePath), qUtf8Printable(keys), qUtf8Printable(*m_originalCopy));
        }
        for (const QString &key : std::as_const(reset))
            m_resetLogged.insert(key);
        return true;
    };
    if (m_originalCopy)
        return logged();
    if (!QFileInfo::exists(m_filePath)) {
        m_originalCopy = QString();
        return logged();
    }
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString copy = freeNameBeside("reset"_L1);
        if (copy.isEmpty())
            break;
        // QFile::copy never replaces an existing file.
        if (QFile::copy(m_filePath, copy)) {
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            m_originalCopy = copy;
            return logged();
        }
        if (!QFileInfo::exists(copy))
            break;
    }
    qCWarning(lcSettings,
              "Could not save settings to %s: it holds values that could not be read (%s) and could not be "
              "copied aside before they go back to their defaults",
              qUtf8Printable(m_filePath), qUtf8Printable(keys));
    return false;
}

std::optional<QString> SettingsStore::writeFile()
{
    if (!keepOriginalBeforeReset())
        return QCoreApplication::translate("SettingsStore",
                                           "settings that could not be read could not be copied aside first");
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        const bool made = QDir().mkpath(QFileInfo(folder).absolutePath())
            && QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!made) {
            qCWarning(lcSettings, "Could not save settings: the folder %s could not be created",
                      qUtf8Printable(folder));
            return QCoreApplication::translate("SettingsStore", "the folder %1 could not be created").arg(folder);
        }
    }
    AtomicFile::Options options;
    options.permissions = QFile::ReadOwner | QFile::WriteOwner;
    const AtomicFile::Result written = AtomicFile::write(m_filePath, SettingsCodec::encode(m_values), options);
    if (!written) {
        qCWarning(lcSettings, "Could not save settings to %s: %s; the file is left as it was",
                  qUtf8Printable(m_filePath), qUtf8Printable(written.error));
        return written.error;
    }
    return std::nullopt;
}

bool SettingsStore::boolean(const FlagSetting &row) const
{
    return boolean(QString(row.name));
}

double SettingsStore::doubleValue(const NumberSetting &row) const
{
    return doubleValue(QString(row.name));
}

qint64 SettingsStore::integer(const WholeNumberSetting &row) const
{
    return integer(QString(row.name));
}

std::optional<QString> SettingsStore::string(const TextSetting &row) const
{
    return string(QString(row.name));
}

std::optional<QStringList> SettingsStore::stringList(const TextListSetting &row) const
{
    return stringList(QString(row.name));
}

std::optional<QDateTime> SettingsStore::dateValue(const DateSetting &row) const
{
    return dateValue(QString(row.name));
}

std::optional<QVariantMap> SettingsStore::map(const MapSetting &row) const
{
    return map(QString(row.name));
}

#include "moc_SettingsStore.cpp"
