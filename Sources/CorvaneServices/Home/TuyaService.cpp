#include "TuyaService.h"

#include "TuyaEnvelope.h"
#include "TuyaReaders.h"
#include "TuyaSigner.h"

#include "CorvaneServices/Networking/QueryEncoding.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>
#include <QtCore/QUuid>

using namespace Qt::StringLiterals;

namespace {

constexpr int pageSize = 50;
constexpr int mostPages = 5;

TuyaError refused(QByteArrayView bytes)
{
    return TuyaError::api(TuyaEnvelope::errorMessage(bytes).value_or(
        QCoreApplication::translate("TuyaService", "Tuya rejected the request.")));
}

} // namespace

TuyaService::TuyaService(QUrl baseAddress, QString clientID, QString secret)
    : m_base(std::move(baseAddress))
    , m_clientID(std::move(clientID))
    , m_secret(std::move(secret))
{
}

bool TuyaService::isSafeID(const QString &id)
{
    static const QRegularExpression safe(u"^[A-Za-z0-9_-]+$"_s);
    return safe.match(id).hasMatch();
}

QJsonObject TuyaService::commandBody(const Commands &commands)
{
    QJsonArray list;
    for (const auto &[code, value] : commands)
        list.append(QJsonObject{{u"code"_s, code}, {u"value"_s, value.toJson()}});
    return QJsonObject{{u"commands"_s, list}};
}

QCoro::Task<std::optional<QByteArray>> TuyaService::call(QByteArray method, QString path, QMap<QString, QString> query,
                                                         std::optional<QJsonObject> body,
                                                         std::optional<QString> accessToken) const
{
    QUrl url = WebClient::endpoint(m_base, path);
    if (!query.isEmpty()) {
        QueryEncoding::Items items;
        for (auto it = query.cbegin(); it != query.cend(); ++it)
            items.append({it.key(), it.value()});
        url = QueryEncoding::withQuery(url, items);
    }
    if (!url.isValid())
        co_return std::nullopt;
    std::optional<QByteArray> bytes;
    if (body)
        bytes = QJsonDocument(*body).toJson(QJsonDocument::Compact);
    const QString t = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString nonce = QUuid::createUuid().toString(QUuid::Id128);
    const QString method16 = QString::fromLatin1(method);
    const QString signature = TuyaSigner::sign(m_clientID, m_secret, accessToken, t, nonce, method16, path, query, bytes);

    WebRequest request{.url = url};
    request.headers = {{"client_id", m_clientID.toUtf8()},
                       {"t", t.toLatin1()},
                       {"nonce", nonce.toLatin1()},
                       {"sign_method", "HMAC-SHA256"}};
    if (accessToken)
        request.credentials.append({QByteArrayLiteral("access_token"), accessToken->toUtf8()});
    if (bytes)
        request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    request.credentials.append({QByteArrayLiteral("sign"), signature.toLatin1()});
    QByteArray sent = bytes.value_or(QByteArray());
    const NetResult<NetResponse> response = co_await WebClient::send(std::move(request), method, sent);
    if (!response || !response->isHttp || response->statusCode != 200)
        co_return std::nullopt;
    co_return response->body;
}

QCoro::Task<TuyaResult<TuyaToken>> TuyaService::token(std::function<QDateTime()> now) const
{
    const QMap<QString, QString> query{{u"grant_type"_s, u"1"_s}};
    const std::optional<QByteArray> answer = co_await call("GET", u"/v1.0/token"_s, query, std::nullopt, std::nullopt);
    if (!answer)
        co_return TuyaError::unreachable();
    if (std::optional<TuyaToken> token = TuyaReaders::token(*answer, now()))
        co_return *token;
    co_return refused(*answer);
}

QCoro::Task<TuyaResult<QList<TuyaDevice>>> TuyaService::devices(QString accessToken) const
{
    QList<TuyaDevice> devices;
    QMap<QString, QString> query{{u"size"_s, QString::number(pageSize)}};
    for (int page = 0; page < mostPages; ++page) {
        const std::optional<QByteArray> answer
            = co_await call("GET", u"/v1.0/iot-01/associated-users/devices"_s, query, std::nullopt, accessToken);
        if (!answer)
            co_return TuyaError::unreachable();
        const std::optional<TuyaDevicePage> read = TuyaReaders::devicePage(*answer);
        if (!read)
            co_return refused(*answer);
        devices.append(read->devices);
        if (!read->hasMore || !read->lastRowKey)
            break;
        query.insert(u"last_row_key"_s, *read->lastRowKey);
    }
    co_return devices;
}

QCoro::Task<bool> TuyaService::send(Commands commands, QString deviceID, QString accessToken) const
{
    if (!isSafeID(deviceID))
        co_return false;
    const QMap<QString, QString> noQuery;
    const std::optional<QJsonObject> body = commandBody(commands);
    const std::optional<QByteArray> answer = co_await call(
        "POST", u"/v1.0/iot-03/devices/%1/commands"_s.arg(deviceID), noQuery, body, accessToken);
    co_return answer && TuyaEnvelope::succeeded(*answer);
}

QCoro::Task<std::optional<TuyaSpec>> TuyaService::dataPoints(QString deviceID, QString accessToken) const
{
    const QMap<QString, QString> noQuery;
    if (!isSafeID(deviceID))
        co_return std::nullopt;
    const std::optional<QByteArray> answer = co_await call(
        "GET", u"/v1.0/iot-03/devices/%1/specification"_s.arg(deviceID), noQuery, std::nullopt, accessToken);
    if (!answer)
        co_return std::nullopt;
    co_return TuyaReaders::dataPoints(*answer);
}

QCoro::Task<std::optional<QList<TuyaScene>>> TuyaService::scenes(QString uid, QString accessToken) const
{
    const QMap<QString, QString> noQuery;
    if (!isSafeID(uid))
        co_return std::nullopt;
    const std::optional<QByteArray> answer
        = co_await call("GET", u"/v1.0/users/%1/homes"_s.arg(uid), noQuery, std::nullopt, accessToken);
    if (!answer)
        co_return std::nullopt;
    const std::optional<QList<TuyaHome>> homes = TuyaReaders::homes(*answer);
    if (!homes)
        co_return std::nullopt;
    QList<TuyaScene> scenes;
    for (const TuyaHome &home : *homes) {
        if (!isSafeID(home.id))
            continue;
        const std::optional<QByteArray> listed
            = co_await call("GET", u"/v1.0/homes/%1/scenes"_s.arg(home.id), noQuery, std::nullopt, accessToken);
        if (!listed)
            continue;
        if (std::optional<QList<TuyaScene>> found = TuyaReaders::scenes(*listed, home.id))
            scenes.append(*found);
    }
    co_return scenes;
}

QCoro::Task<bool> TuyaService::triggerScene(TuyaScene scene, QString accessToken) const
{
    const QMap<QString, QString> noQuery;
    if (!isSafeID(scene.homeID) || !isSafeID(scene.id))
        co_return false;
    const std::optional<QByteArray> answer = co_await call(
        "POST", u"/v1.0/homes/%1/scenes/%2/trigger"_s.arg(scene.homeID, scene.id), noQuery, std::nullopt, accessToken);
    co_return answer && TuyaEnvelope::succeeded(*answer);
}
