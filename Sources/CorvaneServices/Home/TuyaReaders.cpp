#include "TuyaReaders.h"

#include "TuyaEnvelope.h"

#include "CorvaneModels/Home/TuyaNumbers.h"
#include "CorvaneServices/Networking/ReplyJson.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/JsonValueCodec.h"
#include "CorvanePlatform/Json/Lenient.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The cloud's payloads are read leniently: a member of the wrong type is left out rather than
// failing the answer, and a list holding anything but objects is taken as no list.

/// Longest token life taken from the cloud, so an absurd expiry cannot keep a token forever.
constexpr qint64 longestTokenSeconds = 30LL * 24 * 3600;

namespace TuyaWire {

/// Any JSON number, a fraction cut toward zero; none for anything else.
struct TuyaNumber {
    std::optional<qint64> value;

    static QJsonValue jsonEncode(const TuyaNumber &number)
    {
        return number.value ? QJsonValue(*number.value) : QJsonValue(QJsonValue::Null);
    }
    static Json::Result<TuyaNumber> jsonDecode(const QJsonValue &json)
    {
        return TuyaNumber{json.isDouble() ? std::optional<qint64>(TuyaNumbers::truncated(json)) : std::nullopt};
    }
};

/// An identifier the cloud sends as a number or as text.
struct TuyaID {
    std::optional<QString> text;

    static QJsonValue jsonEncode(const TuyaID &id) { return id.text ? QJsonValue(*id.text) : QJsonValue(QJsonValue::Null); }
    static Json::Result<TuyaID> jsonDecode(const QJsonValue &json)
    {
        if (json.isDouble())
            return TuyaID{QString::number(TuyaNumbers::truncated(json))};
        if (json.isString())
            return TuyaID{json.toString()};
        return TuyaID{};
    }
};

struct TokenResult {
    Json::Lenient<QString> accessToken;
    TuyaNumber expireTime;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("access_token", &TokenResult::accessToken),
                          Json::fieldOr("expire_time", &TokenResult::expireTime)};
    }
};

struct StatusRow {
    Json::Lenient<QString> code;
    QJsonValue value; ///< null when absent

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("code", &StatusRow::code), Json::fieldOr("value", &StatusRow::value)};
    }
};

struct DeviceRow {
    Json::Lenient<QString> id;
    Json::Lenient<QString> name;
    Json::Lenient<bool> online;
    Json::Lenient<QString> category;
    Json::Lenient<QString> uid;
    Json::Lenient<QList<StatusRow>> status;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("id", &DeviceRow::id),
                          Json::fieldOr("name", &DeviceRow::name),
                          Json::fieldOr("online", &DeviceRow::online),
                          Json::fieldOr("category", &DeviceRow::category),
                          Json::fieldOr("uid", &DeviceRow::uid),
                          Json::fieldOr("status", &DeviceRow::status)};
    }
};

struct DevicePageResult {
    Json::Lenient<QList<DeviceRow>> devices;
    Json::Lenient<QList<DeviceRow>> list; ///< the older name of "devices"
    Json::Lenient<bool> hasMore;
    Json::Lenient<QString> lastRowKey;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("devices", &DevicePageResult::devices),
                          Json::fieldOr("list", &DevicePageResult::list),
                          Json::fieldOr("has_more", &DevicePageResult::hasMore),
                          Json::fieldOr("last_row_key", &DevicePageResult::lastRowKey)};
    }
};

struct PointLimits {
    TuyaNumber min;
    TuyaNumber max;
    TuyaNumber scale;
    TuyaNumber step;
    Json::Lenient<QString> unit;
    /// Taken only when every option is text.
    Json::Lenient<QList<QString>> range;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("min", &PointLimits::min),     Json::fieldOr("max", &PointLimits::max),
                          Json::fieldOr("scale", &PointLimits::scale), Json::fieldOr("step", &PointLimits::step),
                          Json::fieldOr("unit", &PointLimits::unit),   Json::fieldOr("range", &PointLimits::range)};
    }
};

/// A data point's limits, sent as an object or as JSON text holding one; anything else is none.
struct PointValues {
    PointLimits limits;

    static QJsonValue jsonEncode(const PointValues &values) { return Json::encode(values.limits); }
    static Json::Result<PointValues> jsonDecode(const QJsonValue &json)
    {
        const Json::Result<PointLimits> limits = json.isString() ? ReplyJson::decodeBytes<PointLimits>(json.toString().toUtf8())
                                                                 : ReplyJson::decode<PointLimits>(json);
        return PointValues{limits ? *limits : PointLimits()};
    }
};

struct PointRow {
    Json::Lenient<QString> code;
    Json::Lenient<QString> type;
    PointValues values;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("code", &PointRow::code), Json::fieldOr("type", &PointRow::type),
                          Json::fieldOr("values", &PointRow::values)};
    }
};

struct SpecResult {
    Json::Lenient<QString> category;
    Json::Lenient<QList<PointRow>> functions;
    Json::Lenient<QList<PointRow>> status;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("category", &SpecResult::category),
                          Json::fieldOr("functions", &SpecResult::functions),
                          Json::fieldOr("status", &SpecResult::status)};
    }
};

struct HomeRow {
    TuyaID homeID;
    Json::Lenient<QString> name;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("home_id", &HomeRow::homeID), Json::fieldOr("name", &HomeRow::name)};
    }
};

struct SceneRow {
    Json::Lenient<QString> sceneID;
    Json::Lenient<QString> name;
    Json::Lenient<bool> enabled;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("scene_id", &SceneRow::sceneID), Json::fieldOr("name", &SceneRow::name),
                          Json::fieldOr("enabled", &SceneRow::enabled)};
    }
};

} // namespace TuyaWire

/// The result of a success envelope read as a T; none when there is none or it does not read.
template <typename T>
std::optional<T> tuyaResult(QByteArrayView bytes)
{
    const std::optional<QJsonValue> result = TuyaEnvelope::successResult(bytes);
    if (!result)
        return std::nullopt;
    Json::Result<T> read = ReplyJson::decode<T>(*result);
    if (!read)
        return std::nullopt;
    return std::move(read).value();
}

std::optional<TuyaDevice> tuyaDevice(const TuyaWire::DeviceRow &row)
{
    if (!row.id.value)
        return std::nullopt;
    TuyaDevice device;
    device.id = *row.id.value;
    device.name = row.name.valueOr(QString());
    if (device.name.isEmpty())
        device.name = device.id;
    device.online = row.online.valueOr(false);
    device.category = row.category.valueOr(QString());
    device.uid = row.uid.value;
    for (const TuyaWire::StatusRow &point : row.status.valueOr({})) {
        if (!point.code.value || device.status.contains(*point.code.value))
            continue;
        if (std::optional<TuyaValue> value = TuyaValue::from(point.value))
            device.status.insert(*point.code.value, *value);
    }
    return device;
}

QList<TuyaFunction> tuyaPoints(const QList<TuyaWire::PointRow> &rows)
{
    QList<TuyaFunction> functions;
    for (const TuyaWire::PointRow &point : rows) {
        if (!point.code.value)
            continue;
        const TuyaWire::PointLimits &limits = point.values.limits;
        TuyaFunction function;
        function.code = *point.code.value;
        function.type = fromRaw<TuyaPointType>(point.type.valueOr(QString())).value_or(TuyaPointType::other);
        function.min = limits.min.value.value_or(0);
        function.max = limits.max.value.value_or(0);
        // Decimal places beyond 9 cannot be shown from a 64-bit raw value.
        function.scale = TuyaNumbers::scale(limits.scale.value.value_or(0));
        function.step = limits.step.value.value_or(1);
        function.unit = limits.unit.valueOr(QString());
        function.options = limits.range.valueOr({});
        functions.append(function);
    }
    return functions;
}

} // namespace

std::optional<TuyaToken> TuyaReaders::token(QByteArrayView bytes, const QDateTime &now)
{
    const std::optional<TuyaWire::TokenResult> read = tuyaResult<TuyaWire::TokenResult>(bytes);
    if (!read || read->accessToken.valueOr(QString()).isEmpty() || !read->expireTime.value)
        return std::nullopt;
    const qint64 seconds = std::clamp<qint64>(*read->expireTime.value, 0, longestTokenSeconds);
    return TuyaToken{*read->accessToken.value, now.addSecs(seconds)};
}

std::optional<TuyaDevicePage> TuyaReaders::devicePage(QByteArrayView bytes)
{
    const std::optional<TuyaWire::DevicePageResult> read = tuyaResult<TuyaWire::DevicePageResult>(bytes);
    if (!read)
        return std::nullopt;
    TuyaDevicePage page;
    const QList<TuyaWire::DeviceRow> rows = read->devices.value ? *read->devices.value : read->list.valueOr({});
    for (const TuyaWire::DeviceRow &row : rows) {
        if (std::optional<TuyaDevice> device = tuyaDevice(row))
            page.devices.append(*device);
    }
    page.hasMore = read->hasMore.valueOr(false);
    page.lastRowKey = read->lastRowKey.value;
    return page;
}

std::optional<TuyaSpec> TuyaReaders::dataPoints(QByteArrayView bytes)
{
    const std::optional<TuyaWire::SpecResult> read = tuyaResult<TuyaWire::SpecResult>(bytes);
    if (!read)
        return std::nullopt;
    return TuyaSpec{read->category.valueOr(QString()), tuyaPoints(read->functions.valueOr({})),
                    tuyaPoints(read->status.valueOr({}))};
}

std::optional<QList<TuyaHome>> TuyaReaders::homes(QByteArrayView bytes)
{
    const std::optional<QList<TuyaWire::HomeRow>> rows = tuyaResult<QList<TuyaWire::HomeRow>>(bytes);
    if (!rows)
        return std::nullopt;
    QList<TuyaHome> homes;
    for (const TuyaWire::HomeRow &row : *rows) {
        if (row.homeID.text)
            homes.append({*row.homeID.text, row.name.valueOr(QString())});
    }
    return homes;
}

std::optional<QList<TuyaScene>> TuyaReaders::scenes(QByteArrayView bytes, const QString &homeID)
{
    const std::optional<QList<TuyaWire::SceneRow>> rows = tuyaResult<QList<TuyaWire::SceneRow>>(bytes);
    if (!rows)
        return std::nullopt;
    QList<TuyaScene> scenes;
    for (const TuyaWire::SceneRow &row : *rows) {
        if (row.enabled.value == false || !row.sceneID.value)
            continue;
        const QString &id = *row.sceneID.value;
        scenes.append({id, row.name.valueOr(id), homeID});
    }
    return scenes;
}
