#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

/// A stored integer or double; nothing for any other kind (texts and Booleans included).
std::optional<double> storedNumber(const std::optional<QVariant> &stored)
{
    if (!stored)
        return std::nullopt;
    switch (stored->typeId()) {
    case QMetaType::LongLong:
        return double(stored->toLongLong());
    case QMetaType::Double:
        return stored->toDouble();
    default:
        return std::nullopt;
    }
}

double clamped(double value, double low, double high)
{
    return std::min(std::max(value, low), high);
}

} // namespace

double SettingsReader::number(const QString &key, double fallback, double low, double high) const
{
    return clamped(optionalNumber(key).value_or(fallback), low, high);
}

double SettingsReader::nonZeroNumber(const QString &key, double fallback, double low, double high) const
{
    const double stored = m_store.doubleValue(key);
    return clamped(stored == 0 ? fallback : stored, low, high);
}

qint64 SettingsReader::wholeNumber(const QString &key, qint64 fallback) const
{
    const std::optional<QVariant> stored = m_store.value(key);
    if (!stored)
        return fallback;
    if (stored->typeId() == QMetaType::LongLong)
        return stored->toLongLong();
    if (stored->typeId() == QMetaType::Double) {
        // Cut toward zero, as a whole-number reading of a double does; one that does not fit
        // counts as unreadable.
        const double value = std::trunc(stored->toDouble());
        if (value >= -9.2233720368547758e18 && value < 9.2233720368547758e18)
            return qint64(value);
    }
    m_store.noteDiscarded(key);
    return fallback;
}

qint64 SettingsReader::wholeNumber(const QString &key, qint64 fallback, qint64 low, qint64 high) const
{
    return std::clamp(wholeNumber(key, fallback), low, high);
}

bool SettingsReader::boolean(const QString &key, bool fallback) const
{
    const std::optional<QVariant> stored = m_store.value(key);
    if (!stored)
        return fallback;
    if (stored->typeId() == QMetaType::Bool)
        return stored->toBool();
    if (const std::optional<double> number = storedNumber(stored); number && (*number == 0 || *number == 1))
        return *number == 1;
    m_store.noteDiscarded(key);
    return fallback;
}

bool SettingsReader::flag(const QString &key) const
{
    return m_store.boolean(key);
}

QString SettingsReader::text(const QString &key, const QString &fallback) const
{
    return m_store.string(key).value_or(fallback);
}

QString SettingsReader::storedText(const QString &key, const QString &fallback) const
{
    const std::optional<QVariant> stored = m_store.value(key);
    if (!stored || stored->typeId() != QMetaType::QString) {
        m_store.noteDiscarded(key);
        return fallback;
    }
    return stored->toString();
}

std::optional<QString> SettingsReader::optionalText(const QString &key) const
{
    return m_store.string(key);
}

QList<QString> SettingsReader::textList(const QString &key, const QList<QString> &fallback) const
{
    return m_store.stringList(key).value_or(fallback);
}

std::optional<QMap<QString, QString>> SettingsReader::textMap(const QString &key) const
{
    const std::optional<QVariantMap> stored = m_store.map(key);
    if (!stored)
        return std::nullopt;
    QMap<QString, QString> texts;
    for (auto it = stored->cbegin(); it != stored->cend(); ++it) {
        if (it.value().typeId() != QMetaType::QString) {
            m_store.noteDiscarded(key);
            return std::nullopt;
        }
        texts.insert(it.key(), it.value().toString());
    }
    return texts;
}

std::optional<QUuid> SettingsReader::identifier(const QString &key) const
{
    const std::optional<QVariant> stored = m_store.value(key);
    const QUuid id = stored && stored->typeId() == QMetaType::QString ? QUuid::fromString(stored->toString()) : QUuid();
    if (id.isNull()) {
        m_store.noteDiscarded(key);
        return std::nullopt;
    }
    return id;
}

std::optional<QUrl> SettingsReader::fileLocation(const QString &key) const
{
    const std::optional<QVariant> stored = m_store.value(key);
    if (!stored || stored->typeId() != QMetaType::QString) {
        m_store.noteDiscarded(key);
        return std::nullopt;
    }
    return existingFile(stored->toString());
}

std::optional<double> SettingsReader::optionalNumber(const QString &key) const
{
    const std::optional<double> number = storedNumber(m_store.value(key));
    if (!number)
        m_store.noteDiscarded(key);
    return number;
}

std::optional<QDateTime> SettingsReader::date(const QString &key) const
{
    return m_store.dateValue(key);
}

bool SettingsReader::value(const FlagSetting &row) const
{
    return boolean(row.name, row.fallback);
}

double SettingsReader::value(const NumberSetting &row) const
{
    return number(row.name, row.fallback, row.low, row.high);
}

qint64 SettingsReader::value(const WholeNumberSetting &row) const
{
    return wholeNumber(row.name, row.fallback, row.low, row.high);
}

QString SettingsReader::value(const TextSetting &row) const
{
    return text(row.name, row.fallback);
}

QStringList SettingsReader::value(const TextListSetting &row) const
{
    return textList(row.name, row.fallbackList());
}

std::optional<QDateTime> SettingsReader::value(const DateSetting &row) const
{
    return date(row.name);
}

std::optional<QVariantMap> SettingsReader::value(const MapSetting &row) const
{
    return m_store.map(row.name);
}

bool SettingsReader::flag(const FlagSetting &row) const
{
    return flag(QString(row.name));
}

double SettingsReader::nonZeroNumber(const NumberSetting &row) const
{
    return nonZeroNumber(row.name, row.fallback, row.low, row.high);
}

std::optional<double> SettingsReader::optionalNumber(const NumberSetting &row) const
{
    return optionalNumber(QString(row.name));
}

QString SettingsReader::storedText(const TextSetting &row) const
{
    return storedText(row.name, row.fallback);
}

std::optional<QString> SettingsReader::optionalText(const TextSetting &row) const
{
    return optionalText(QString(row.name));
}

std::optional<QUuid> SettingsReader::identifier(const TextSetting &row) const
{
    return identifier(QString(row.name));
}

std::optional<QUrl> SettingsReader::fileLocation(const TextSetting &row) const
{
    return fileLocation(QString(row.name));
}

std::optional<QStringList> SettingsReader::optionalTextList(const TextListSetting &row) const
{
    return m_store.stringList(row.name);
}

std::optional<QMap<QString, QString>> SettingsReader::textMap(const MapSetting &row) const
{
    return textMap(QString(row.name));
}

std::optional<QUrl> SettingsReader::existingFile(const QString &pathOrURL)
{
    if (pathOrURL.isEmpty())
        return std::nullopt;
    QString path = pathOrURL;
    if (pathOrURL.startsWith(QLatin1StringView("file:"))) {
        const QUrl url(pathOrURL);
        if (!url.isValid() || !url.isLocalFile())
            return std::nullopt;
        path = url.toLocalFile();
    }
    if (path.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}
