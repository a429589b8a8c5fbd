#include "BraviaService.h"

#include "LocalNetworkHost.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"
#include "CorvanePlatform/Json/JsonValueCodec.h"
#include "CorvanePlatform/Json/Lenient.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrl>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

CORVANE_LOGGING_CATEGORY(lcBravia, "Bravia")

namespace {

/// Replies larger than this are refused.
constexpr qsizetype maxReplyBytes = 512'000;
constexpr std::chrono::milliseconds requestTimeLimit = 4s;

/// "http://" + host + path, or an invalid address when it does not parse or the host is not
/// on the local network (the key must not leave it).
QUrl address(const QString &host, const QString &path)
{
    const QUrl url(u"http://"_s + host + path, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !LocalNetworkHost::accepts(host))
        return {};
    return url;
}

/// `value` written as a bare JSON value.
QByteArray bare(const QJsonValue &value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

/// The JSON-RPC body, its members in the order method, id, params, version.
QByteArray rpcBody(const QString &method, const std::optional<QJsonObject> &params)
{
    QJsonArray list;
    if (params)
        list.append(*params);
    return "{\"method\":" + bare(method) + ",\"id\":1,\"params\":" + QJsonDocument(list).toJson(QJsonDocument::Compact)
        + ",\"version\":\"1.0\"}";
}

namespace BraviaWire {

// JSON-RPC answers are read leniently: "result" is a list whose members differ per method, and
// a member of the wrong type is left out rather than failing the answer.

struct Reply {
    Json::Lenient<QList<QJsonValue>> result;
    /// [code, message] when the call failed.
    Json::Lenient<QList<QJsonValue>> error;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("result", &Reply::result), Json::fieldOr("error", &Reply::error)};
    }
};

struct PowerStatus {
    Json::Lenient<QString> status;

    static constexpr auto jsonFields() { return std::tuple{Json::fieldOr("status", &PowerStatus::status)}; }
};

struct VolumeEntry {
    Json::Lenient<QString> target;
    Json::Lenient<int> volume;
    Json::Lenient<int> maxVolume;
    Json::Lenient<bool> mute;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("target", &VolumeEntry::target), Json::fieldOr("volume", &VolumeEntry::volume),
                          Json::fieldOr("maxVolume", &VolumeEntry::maxVolume), Json::fieldOr("mute", &VolumeEntry::mute)};
    }
};

struct InterfaceInformation {
    Json::Lenient<QString> modelName;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("modelName", &InterfaceInformation::modelName)};
    }
};

struct RemoteKey {
    Json::Lenient<QString> name;
    Json::Lenient<QString> value;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("name", &RemoteKey::name), Json::fieldOr("value", &RemoteKey::value)};
    }
};

struct Application {
    Json::Lenient<QString> title;
    Json::Lenient<QString> uri;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("title", &Application::title), Json::fieldOr("uri", &Application::uri)};
    }
};

} // namespace BraviaWire

/// The error a JSON-RPC reply carries; badResponse when the body is not a JSON object.
std::optional<BraviaError> rpcError(const QByteArray &body)
{
    const Json::Result<BraviaWire::Reply> reply = ReplyJson::decodeBytes<BraviaWire::Reply>(body);
    if (!reply)
        return BraviaError::badResponse();
    if (!reply->error.value)
        return std::nullopt;
    const QList<QJsonValue> &entries = *reply->error.value;
    const int code = entries.isEmpty() ? 0 : ReplyJson::decode<Json::Lenient<int>>(entries.first())->valueOr(0);
    if (code == 401 || code == 403)
        return BraviaError::unauthorized();
    return BraviaError::rejected(code);
}

/// Member `index` of the reply's "result" list read as a T; none when it is not there or does not read.
template <typename T>
std::optional<T> resultAt(const QByteArray &body, qsizetype index)
{
    const Json::Result<BraviaWire::Reply> reply = ReplyJson::decodeBytes<BraviaWire::Reply>(body);
    if (!reply || !reply->result.value || reply->result.value->size() <= index)
        return std::nullopt;
    Json::Result<T> read = ReplyJson::decode<T>(reply->result.value->at(index));
    if (!read)
        return std::nullopt;
    return std::move(read).value();
}

bool parsePower(const QByteArray &body)
{
    const std::optional<BraviaWire::PowerStatus> power = resultAt<BraviaWire::PowerStatus>(body, 0);
    return power && power->status.value == u"active"_s;
}

std::optional<TVStatus> parseVolume(const QByteArray &body)
{
    // A member that is no object reads as one without values.
    const std::optional<QList<Json::Lenient<BraviaWire::VolumeEntry>>> entries =
        resultAt<QList<Json::Lenient<BraviaWire::VolumeEntry>>>(body, 0);
    if (!entries || entries->isEmpty())
        return std::nullopt;
    BraviaWire::VolumeEntry entry = entries->first().valueOr({});
    for (const Json::Lenient<BraviaWire::VolumeEntry> &each : *entries) {
        if (each.value && each.value->target.value == u"speaker"_s) {
            entry = *each.value;
            break;
        }
    }
    if (!entry.volume.value)
        return std::nullopt;
    TVStatus reading;
    reading.isOn = true;
    reading.volume = entry.volume.value;
    reading.maxVolume = entry.maxVolume.valueOr(100);
    reading.muted = entry.mute.valueOr(false);
    return reading;
}

std::optional<QString> parseModelName(const QByteArray &body)
{
    const std::optional<BraviaWire::InterfaceInformation> information =
        resultAt<BraviaWire::InterfaceInformation>(body, 0);
    return information ? information->modelName.value : std::nullopt;
}

QMap<QString, QString> parseKeys(const QByteArray &body)
{
    QMap<QString, QString> keys;
    const std::optional<QList<Json::Lenient<BraviaWire::RemoteKey>>> listed =
        resultAt<QList<Json::Lenient<BraviaWire::RemoteKey>>>(body, 1);
    for (const Json::Lenient<BraviaWire::RemoteKey> &each : listed.value_or(QList<Json::Lenient<BraviaWire::RemoteKey>>())) {
        if (!each.value || !each.value->name.value || !each.value->value.value)
            continue;
        const QString &value = *each.value->value.value;
        if (BraviaService::isValidIRCC(value))
            keys.insert(*each.value->name.value, value);
    }
    return keys;
}

QList<TVApp> parseApps(const QByteArray &body)
{
    QList<TVApp> apps;
    const std::optional<QList<Json::Lenient<BraviaWire::Application>>> listed =
        resultAt<QList<Json::Lenient<BraviaWire::Application>>>(body, 0);
    for (const Json::Lenient<BraviaWire::Application> &each : listed.value_or(QList<Json::Lenient<BraviaWire::Application>>())) {
        if (!each.value)
            continue;
        const QString title = each.value->title.valueOr(QString());
        if (!title.isEmpty() && each.value->uri.value)
            apps.append(TVApp{title, *each.value->uri.value});
    }
    return apps;
}

QByteArray irccEnvelope(const QString &code)
{
    return "<?xml version=\"1.0\"?>"
           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
           "<s:Body><u:X_SendIRCC xmlns:u=\"urn:schemas-sony-com:service:IRCC:1\"><IRCCCode>"
        + code.toUtf8() + "</IRCCCode></u:X_SendIRCC></s:Body></s:Envelope>";
}

/// Posts `body` to `url` with the key and classifies the answer: the body of a success of at
/// most 512,000 bytes, else the failure.
QCoro::Task<BraviaResult<QByteArray>> perform(QUrl url, QString psk, QList<std::pair<QByteArray, QByteArray>> headers,
                                              QByteArray body)
{
    WebRequest request;
    request.url = url;
    request.headers = std::move(headers);
    // As a credential, the key follows no redirect to another host.
    if (!psk.isEmpty())
        request.credentials.append({QByteArrayLiteral("X-Auth-PSK"), psk.toUtf8()});
    request.accepted = WebRequest::AcceptedStatus::any2xx;
    request.limits.request = requestTimeLimit;
    request.limits.resource = requestTimeLimit;
    // One byte past the limit is read, then the transfer stops: enough to know it is too large
    // while keeping the status.
    request.limits.maxBodyBytes = maxReplyBytes + 1;
    request.limits.keepFirstBytes = true;
    const NetResult<NetResponse> reply = co_await WebClient::send(std::move(request), QByteArrayLiteral("POST"),
                                                                  std::move(body));
    if (!reply) {
        qCDebug(lcBravia) << "no answer from" << WebClient::loggable(url) << reply.error().detail;
        if (reply.error().kind == NetError::Kind::httpStatus || reply.error().kind == NetError::Kind::tooLarge)
            co_return BraviaError::rejected(reply.error().status);
        co_return BraviaError::unreachable();
    }
    const int status = reply->statusCode;
    if (status == 401 || status == 403)
        co_return BraviaError::unauthorized();
    if (status >= 200 && status <= 299 && reply->body.size() <= maxReplyBytes)
        co_return reply->body;
    co_return BraviaError::rejected(status);
}

/// One JSON-RPC exchange with `service`: the reply body, or its failure or JSON-RPC error.
QCoro::Task<BraviaResult<QByteArray>> rpc(QString host, QString psk, QString service, QString method,
                                          std::optional<QJsonObject> params)
{
    const QUrl url = address(host, u"/sony/"_s + service);
    if (!url.isValid())
        co_return BraviaError::badResponse();
    QList<std::pair<QByteArray, QByteArray>> headers{{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
    QByteArray body = rpcBody(method, params);
    BraviaResult<QByteArray> reply = co_await perform(url, std::move(psk), std::move(headers), std::move(body));
    if (!reply)
        co_return reply.error();
    if (const std::optional<BraviaError> error = rpcError(*reply))
        co_return *error;
    co_return std::move(reply).value();
}

/// A JSON-RPC command whose reply matters only for its error.
QCoro::Task<std::optional<BraviaError>> command(QString host, QString psk, QString service, QString method,
                                                QJsonObject params)
{
    const BraviaResult<QByteArray> reply = co_await rpc(std::move(host), std::move(psk), std::move(service),
                                                        std::move(method), std::move(params));
    if (!reply)
        co_return reply.error();
    co_return std::nullopt;
}

QCoro::Task<BraviaResult<TVStatus>> readStatus(QString host, QString psk)
{
    const BraviaResult<QByteArray> power = co_await rpc(host, psk, u"system"_s, u"getPowerStatus"_s, std::nullopt);
    if (!power)
        co_return power.error();
    TVStatus shown;
    shown.isOn = parsePower(*power);
    if (!shown.isOn)
        co_return shown;
    const BraviaResult<QByteArray> volume = co_await rpc(host, psk, u"audio"_s, u"getVolumeInformation"_s,
                                                         std::nullopt);
    // A volume that cannot be read leaves the television on without one.
    if (!volume)
        co_return shown;
    co_return parseVolume(*volume).value_or(shown);
}

/// The reply of one JSON-RPC read, made into a value by `reader`.
template <typename Reader>
auto readWith(QString host, QString psk, QString service, QString method, Reader reader)
    -> QCoro::Task<BraviaResult<decltype(reader(QByteArray()))>>
{
    const BraviaResult<QByteArray> reply = co_await rpc(std::move(host), std::move(psk), std::move(service),
                                                        std::move(method), std::nullopt);
    if (!reply)
        co_return reply.error();
    co_return reader(*reply);
}

QCoro::Task<std::optional<BraviaError>> sendIRCC(QString host, QString psk, QString code)
{
    if (!BraviaService::isValidIRCC(code))
        co_return BraviaError::badResponse();
    const QUrl url = address(host, u"/sony/IRCC"_s);
    if (!url.isValid())
        co_return BraviaError::badResponse();
    QList<std::pair<QByteArray, QByteArray>> headers{
        {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/xml; charset=UTF-8")},
        {QByteArrayLiteral("SOAPACTION"), QByteArrayLiteral("\"urn:schemas-sony-com:service:IRCC:1#X_SendIRCC\"")}};
    QByteArray body = irccEnvelope(code);
    const BraviaResult<QByteArray> reply = co_await perform(url, std::move(psk), std::move(headers), std::move(body));
    if (!reply)
        co_return reply.error();
    co_return std::nullopt;
}

QJsonObject object(const QString &name, const QJsonValue &value)
{
    QJsonObject made;
    made.insert(name, value);
    return made;
}

} // namespace

BraviaService::BraviaService(QString host, QString psk)
    : m_host(std::move(host))
    , m_psk(std::move(psk))
{
}

std::optional<QString> BraviaService::normalizedHost(QStringView typed)
{
    QString text = typed.trimmed().toString().toLower();
    if (text.startsWith("http://"_L1))
        text.remove(0, 7);
    if (text.startsWith("https://"_L1))
        text.remove(0, 8);
    while (text.endsWith(u'/'))
        text.chop(1);
    if (text.isEmpty() || text.size() > 253)
        return std::nullopt;
    for (const QChar c : std::as_const(text)) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
            || u == u'.' || u == u'-' || u == u':';
        if (!allowed)
            return std::nullopt;
    }
    if (!address(text, u"/sony/system"_s).isValid())
        return std::nullopt;
    return text;
}

bool BraviaService::isValidIRCC(QStringView code)
{
    if (code.isEmpty() || code.size() > 64)
        return false;
    return std::all_of(code.begin(), code.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'+'
            || u == u'/' || u == u'=';
    });
}

QCoro::Task<BraviaResult<TVStatus>> BraviaService::status() const
{
    return readStatus(m_host, m_psk);
}

QCoro::Task<BraviaResult<std::optional<QString>>> BraviaService::modelName() const
{
    return readWith(m_host, m_psk, u"system"_s, u"getInterfaceInformation"_s, parseModelName);
}

QCoro::Task<BraviaResult<QMap<QString, QString>>> BraviaService::remoteKeys() const
{
    return readWith(m_host, m_psk, u"system"_s, u"getRemoteControllerInfo"_s, parseKeys);
}

QCoro::Task<BraviaResult<QList<TVApp>>> BraviaService::apps() const
{
    return readWith(m_host, m_psk, u"appControl"_s, u"getApplicationList"_s, parseApps);
}

QCoro::Task<std::optional<BraviaError>> BraviaService::setPower(bool on) const
{
    return command(m_host, m_psk, u"system"_s, u"setPowerStatus"_s, object(u"status"_s, on));
}

QCoro::Task<std::optional<BraviaError>> BraviaService::stepVolume(bool up) const
{
    QJsonObject params = object(u"target"_s, u"speaker"_s);
    params.insert(u"volume"_s, up ? u"+1"_s : u"-1"_s);
    return command(m_host, m_psk, u"audio"_s, u"setAudioVolume"_s, std::move(params));
}

QCoro::Task<std::optional<BraviaError>> BraviaService::setMute(bool muted) const
{
    return command(m_host, m_psk, u"audio"_s, u"setAudioMute"_s, object(u"status"_s, muted));
}

QCoro::Task<std::optional<BraviaError>> BraviaService::launch(const TVApp &app) const
{
    return command(m_host, m_psk, u"appControl"_s, u"setActiveApp"_s, object(u"uri"_s, app.uri));
}

QCoro::Task<std::optional<BraviaError>> BraviaService::send(const QString &irccCode) const
{
    return sendIRCC(m_host, m_psk, irccCode);
}
