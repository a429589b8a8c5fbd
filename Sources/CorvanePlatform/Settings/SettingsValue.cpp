#include "SettingsValue.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringList>

#include <cmath>
#include <limits>

namespace SettingsValue {

namespace {

std::optional<QVariant> normalisedList(const QVariantList &list, int depth);
std::optional<QVariant> normalisedMap(const QVariantMap &map, int depth);

std::optional<QVariant> normalisedAt(const QVariant &value, int depth)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QVariant(value.toBool());
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
        return QVariant(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar: {
        const qulonglong number = value.toULongLong();
        if (number > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return QVariant(qint64(number));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // JSON has no spelling for these.
        if (!std::isfinite(number))
            return std::nullopt;
        return QVariant(number);
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        if (!text.isValidUtf16())
            return std::nullopt;
        return QVariant(text);
    }
    case QMetaType::QByteArray:
        return QVariant(value.toByteArray());
    case QMetaType::QDateTime: {
        const QDateTime date = value.toDateTime();
        if (!date.isValid() || !isStorableSeconds(double(date.toMSecsSinceEpoch()) / 1000.0))
            return std::nullopt;
        return QVariant(date.toUTC());
    }
    case QMetaType::QStringList: {
        if (depth >= maxNesting)
            return std::nullopt;
        QVariantList list;
        for (const QString &text : value.toStringList()) {
            if (!text.isValidUtf16())
                return std::nullopt;
            list.append(text);
        }
        return QVariant(list);
    }
    case QMetaType::QVariantList:
        return normalisedList(value.toList(), depth);
    case QMetaType::QVariantMap:
        return normalisedMap(value.toMap(), depth);
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        QVariantMap map;
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return normalisedMap(map, depth);
    }
    default:
        return std::nullopt;
    }
}

std::optional<QVariant> normalisedList(const QVariantList &list, int depth)
{
    if (depth >= maxNesting)
        return std::nullopt;
    QVariantList result;
    result.reserve(list.size());
    for (const QVariant &entry : list) {
        std::optional<QVariant> kept = normalisedAt(entry, depth + 1);
        if (!kept)
            return std::nullopt;
        result.append(std::move(*kept));
    }
    return QVariant(result);
}

std::optional<QVariant> normalisedMap(const QVariantMap &map, int depth)
{
    if (depth >= maxNesting)
        return std::nullopt;
    QVariantMap result;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!it.key().isValidUtf16())
            return std::nullopt;
        std::optional<QVariant> kept = normalisedAt(it.value(), depth + 1);
        if (!kept)
            return std::nullopt;
        result.insert(it.key(), std::move(*kept));
    }
    return QVariant(result);
}

} // namespace

std::optional<QVariant> normalised(const QVariant &value)
{
    return normalisedAt(value, 0);
}

bool isSame(const QVariant &a, const QVariant &b)
{
    if (a.typeId() != b.typeId())
        return false;
    switch (a.typeId()) {
    case QMetaType::Double: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        // -0.0 and 0.0 are written differently.
        return x == y && std::signbit(x) == std::signbit(y);
    }
    case QMetaType::QVariantList: {
        const QVariantList left = a.toList();
        const QVariantList right = b.toList();
        if (left.size() != right.size())
            return false;
        for (qsizetype i = 0; i < left.size(); ++i) {
            if (!isSame(left.at(i), right.at(i)))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap left = a.toMap();
        const QVariantMap right = b.toMap();
        if (left.size() != right.size())
            return false;
        for (auto l = left.cbegin(), r = right.cbegin(); l != left.cend(); ++l, ++r) {
            if (l.key() != r.key() || !isSame(l.value(), r.value()))
                return false;
        }
        return true;
    }
    default:
        return a == b;
    }
}

bool isStorableSeconds(double secondsSince1970)
{
    // About 300,000 years either way: far beyond any real setting, and well inside the range
    // in which milliseconds survive a round trip through a double.
    return std::isfinite(secondsSince1970) && std::abs(secondsSince1970) <= 1e13;
}

} // namespace SettingsValue
