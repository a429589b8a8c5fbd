#include "BraviaService.h"

#include "LocalNetworkHost.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrl>

#include <chrono>
#include <climits>
#include <cmath>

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

/// A whole number that fits an int; none for anything else.
std::optional<int> integer(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < double(INT_MIN) || number > double(INT_MAX))
        return std::nullopt;
    return int(number);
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

std::optional<QJsonObject> topObject(const QByteArray &body)
{
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

/// The error a JSON-RPC reply carries; badResponse when the body is not a JSON object.
std::optional<BraviaError> rpcError(const QByteArray &body)
{
    const std::optional<QJsonObject> top = topObject(body);
    if (!top)
        return BraviaError::badResponse();
    const QJsonValue error = top->value("error"_L1);
    if (!error.isArray())
        return std::nullopt;
    const QJsonArray entries = error.toArray();
    const int code = entries.isEmpty() ? 0 : integer(entries.first()).value_or(0);
    if (code == 401 || code == 403)
        return BraviaError::unauthorized();
    return BraviaError::rejected(code);
}

/// The top-level "result" array, or an empty one.
QJsonArray results(const QByteArray &body)
{
    const std::optional<QJsonObject> top = topObject(body);
    return top ? top->value("result"_L1).toArray() : QJsonArray();
}

QJsonValue firstResult(const QByteArray &body)
{
    const QJsonArray all = results(body);
    return all.isEmpty() ? QJsonValue(QJsonValue::Undefined) : all.first();
}

bool parsePower(const QByteArray &body)
{
    return firstResult(body).toObject().value("status"_L1) == QJsonValue(u"active"_s);
}

std::optional<TVStatus> parseVolume(const QByteArray &body)
{
    const QJsonValue first = firstResult(body);
    if (!first.isArray())
        return std::nullopt;
    const QJsonArray entries = first.toArray();
    QJsonObject entry;
    bool found = false;
    for (const QJsonValue &each : entries) {
        if (each.toObject().value("target"_L1) == QJsonValue(u"speaker"_s)) {
            entry = each.toObject();
            found = true;
            break;
        }
    }
    if (!found) {
        if (entries.isEmpty())
            return std::nullopt;
        entry = entries.first().toObject();
    }
    const std::optional<int> volume = integer(entry.value("volume"_L1));
    if (!volume)
        return std::nullopt;
    const QJsonValue mute = entry.value("mute"_L1);
    TVStatus reading;
    reading.isOn = true;
    reading.volume = volume;
    reading.maxVolume = integer(entry.value("maxVolume"_L1)).value_or(100);
    reading.muted = mute.isBool() && mute.toBool();
    return reading;
}

std::optional<QString> parseModelName(const QByteArray &body)
{
    const QJsonValue name = firstResult(body).toObject().value("modelName"_L1);
    return name.isString() ? std::optional<QString>(name.toString()) : std::nullopt;
}

QMap<QString, QString> parseKeys(const QByteArray &body)
{
    QMap<QString, QString> keys;
    const QJsonArray all = results(body);
    if (all.size() < 2 || !all.at(1).isArray())
        return keys;
    for (const QJsonValue &each : all.at(1).toArray()) {
        const QJsonValue name = each.toObject().value("name"_L1);
        const QJsonValue value = each.toObject().value("value"_L1);
        if (name.isString() && value.isString() && BraviaService::isValidIRCC(value.toString()))
            keys.insert(name.toString(), value.toString());
    }
    return keys;
}

QList<TVApp> parseApps(const QByteArray &body)
{
    QList<TVApp> apps;
    const QJsonValue first = firstResult(body);
    if (!first.isArray())
        return apps;
    for (const QJsonValue &each : first.toArray()) {
        const QJsonValue title = each.toObject().value("title"_L1);
        const QJsonValue uri = each.toObject().value("uri"_L1);
        if (title.isString() && !title.toString().isEmpty() && uri.isString())
            apps.append(TVApp{title.toString(), uri.toString()});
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
