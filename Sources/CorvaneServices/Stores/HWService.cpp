#include "HWService.h"

#include "OffThreadParse.h"
#include "TokenAddress.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct HWTokenResponse {
    QString accessToken;
    static constexpr auto jsonFields() { return std::tuple{Json::field("access_token", &HWTokenResponse::accessToken)}; }
};

struct HWAppInfo {
    std::optional<QString> versionNumber;
    std::optional<QString> onShelfVersionNumber;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("versionNumber", &HWAppInfo::versionNumber),
                          Json::field("onShelfVersionNumber", &HWAppInfo::onShelfVersionNumber)};
    }
};

struct HWLanguage {
    std::optional<QString> appName;
    std::optional<QString> icon;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("appName", &HWLanguage::appName), Json::field("icon", &HWLanguage::icon)};
    }
};

struct HWAppResponse {
    std::optional<HWAppInfo> appInfo;
    std::optional<QList<HWLanguage>> languages;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("appInfo", &HWAppResponse::appInfo),
                          Json::field("languages", &HWAppResponse::languages)};
    }
};

/// `path` on the host; invalid when the host may not carry a credential.
QUrl hwOnHost(const QUrl &host, const QString &path)
{
    if (!TokenAddress::isAcceptable(host))
        return {};
    const QString origin = host.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                         | QUrl::RemoveFragment)
                               .toString(QUrl::FullyEncoded);
    return QUrl(origin + path, QUrl::StrictMode);
}

WebRequest hwRequest(QUrl url)
{
    WebRequest request;
    request.url = std::move(url);
    // No user agent of the application's: the one Qt sends when a request names none.
    request.headers.append({QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Mozilla/5.0")});
    request.limits.request = HWService::requestTimeout;
    request.limits.resource = HWService::requestTimeout;
    return request;
}

QCoro::Task<std::optional<QString>> hwExchange(QUrl url, QByteArray body)
{
    if (!url.isValid())
        co_return std::nullopt;
    WebRequest token = hwRequest(std::move(url));
    token.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    // The body carries the client secret: a redirect may not take it to another origin.
    token.addressCarriesCredentials = true;
    const NetResult<NetResponse> response =
        co_await WebClient::send(std::move(token), QByteArrayLiteral("POST"), std::move(body));
    if (!response || !response->isHttp || response->statusCode != 200)
        co_return std::nullopt;
    Json::Result<HWTokenResponse> decoded = Json::decodeBytes<HWTokenResponse>(response->body);
    if (!decoded)
        co_return std::nullopt;
    co_return std::move(decoded).value().accessToken;
}

QCoro::Task<std::optional<HWApp>> hwFetchApp(QUrl url, QString appID, QString clientID, QString token)
{
    if (!url.isValid())
        co_return std::nullopt;
    WebRequest get = hwRequest(std::move(url));
    get.credentials.append({QByteArrayLiteral("Authorization"), "Bearer "_ba + token.toUtf8()});
    get.headers.append({QByteArrayLiteral("client_id"), clientID.toUtf8()});
    const NetResult<NetResponse> response = co_await WebClient::send(std::move(get));
    if (!response || !response->isHttp || response->statusCode != 200)
        co_return std::nullopt;
    co_return co_await parsedOffThread(response->body,
                                       [appID](QByteArrayView body) { return HWService::parseApp(body, appID); });
}

} // namespace

HWService::HWService(QUrl host)
    : m_host(std::move(host))
{
}

QUrl HWService::defaultHost()
{
    return QUrl(u"https://connect-api.cloud.huawei.com"_s);
}

QCoro::Task<std::optional<QString>> HWService::accessToken(const QString &clientID, const QString &clientSecret) const
{
    const QJsonObject grant{{u"grant_type"_s, u"client_credentials"_s},
                            {u"client_id"_s, clientID},
                            {u"client_secret"_s, clientSecret}};
    return hwExchange(hwOnHost(m_host, u"/api/oauth2/v1/token"_s), QJsonDocument(grant).toJson(QJsonDocument::Compact));
}

QCoro::Task<std::optional<HWApp>> HWService::app(const QString &appID, const QString &clientID,
                                                 const QString &token) const
{
    // The app ID is the user's text: encoded, it stays one query value whatever it holds.
    const QString path = u"/api/publish/v2/app-info?appId="_s + QString::fromLatin1(QUrl::toPercentEncoding(appID));
    return hwFetchApp(hwOnHost(m_host, path), appID, clientID, token);
}

std::optional<HWApp> HWService::parseApp(QByteArrayView body, const QString &appID)
{
    const Json::Result<HWAppResponse> decoded = Json::decodeBytes<HWAppResponse>(body);
    if (!decoded)
        return std::nullopt;
    HWApp app{appID, appID};
    if (decoded->languages && !decoded->languages->isEmpty()) {
        const HWLanguage &first = decoded->languages->constFirst();
        if (first.appName)
            app.name = *first.appName;
        if (first.icon) {
            const QUrl icon(*first.icon, QUrl::StrictMode);
            if (icon.isValid() && !icon.isRelative())
                app.iconURL = icon;
        }
    }
    if (decoded->appInfo) {
        app.versionNumber = decoded->appInfo->versionNumber;
        app.liveVersionNumber = decoded->appInfo->onShelfVersionNumber;
    }
    return app;
}
