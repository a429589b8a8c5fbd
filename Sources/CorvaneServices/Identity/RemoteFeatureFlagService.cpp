#include "RemoteFeatureFlagService.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Networking/NetShared.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtNetwork/QNetworkRequest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// The one member of a fetch reply this service reads.
struct FetchReply {
    std::optional<QMap<QString, QString>> entries;

    static constexpr auto jsonFields() { return std::tuple{Json::field("entries", &FetchReply::entries)}; }
};

struct FetchConfiguration {
    QString apiKey;
    QString appID;
    QUrl url;
};

std::optional<FetchConfiguration> fetchConfiguration(const FirebaseOptions &options)
{
    if (!options.apiKey || !options.appID || !options.projectID || !options.remoteConfigEndpoint)
        return std::nullopt;
    QUrl url = *options.remoteConfigEndpoint;
    QString path = url.path(QUrl::FullyEncoded);
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + u"/v1/projects/"_s + QString::fromLatin1(QUrl::toPercentEncoding(*options.projectID))
                    + u"/namespaces/firebase:fetch"_s,
                QUrl::TolerantMode);
    url.setQuery(u"key="_s + QString::fromLatin1(QUrl::toPercentEncoding(*options.apiKey)), QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    return FetchConfiguration{*options.apiKey, *options.appID, url};
}

QCoro::Task<std::optional<RemoteFeatureFlagService::Entries>> fetchEntries(FirebaseOptions options,
                                                                           std::optional<InstallationCredentials> installation)
{
    const std::optional<FetchConfiguration> configuration = fetchConfiguration(options);
    if (!configuration || !installation)
        co_return std::nullopt;

    QNetworkRequest request(configuration->url);
    // The key in the address and the token in the body stay with this origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Content-Type", "application/json");
    QJsonObject body;
    body.insert(u"sdk_version"_s, u"corvane-native/1"_s);
    body.insert(u"app_instance_id"_s, installation->fid);
    body.insert(u"app_instance_id_token"_s, installation->token);
    body.insert(u"app_id"_s, configuration->appID);
    body.insert(u"language_code"_s, RemoteFeatureFlagService::languageCode(QLocale()));

    // The cap is checked while the body arrives, so an oversized reply is refused before its status.
    const NetShared::Limits limits{.request = 10s, .resource = 30s, .maxBodyBytes = RemoteFeatureFlagService::maxBodyBytes};
    const NetResponse response =
        co_await NetShared::send(request, "POST", QJsonDocument(body).toJson(QJsonDocument::Compact), limits);
    if (!NetShared::ok(response))
        co_return std::nullopt;
    const Json::Result<FetchReply> reply = Json::decodeBytes<FetchReply>(response.body);
    if (!reply)
        co_return std::nullopt;
    co_return reply->entries;
}

} // namespace

RemoteFeatureFlagService::RemoteFeatureFlagService()
    : RemoteFeatureFlagService([] { return FirebaseOptions::load(FirebaseOptions::defaultFilePath()); })
{
}

RemoteFeatureFlagService::RemoteFeatureFlagService(OptionsLoader loadOptions)
    : m_loadOptions(std::move(loadOptions))
{
}

QCoro::Task<std::optional<AppUpdateInfo>> RemoteFeatureFlagService::updateInfo(
    std::optional<InstallationCredentials> installation) const
{
    // `this` is used only before the first suspension: the call may outlive the service.
    const std::optional<Entries> entries = co_await fetchEntries(m_loadOptions(), std::move(installation));
    if (!entries)
        co_return std::nullopt;
    co_return updateInfo(*entries);
}

std::optional<AppUpdateInfo> RemoteFeatureFlagService::updateInfo(const Entries &entries)
{
    const QString latestVersion = entries.value(u"latest_version"_s).trimmed();
    if (latestVersion.isEmpty())
        return std::nullopt;

    std::optional<QUrl> downloadURL;
    const QString link = entries.value(u"download_url"_s).trimmed();
    if (!link.isEmpty()) {
        const QUrl url(link, QUrl::StrictMode);
        if (url.isValid())
            downloadURL = url;
    }

    return AppUpdateInfo{latestVersion, downloadURL, entries.value(u"release_notes"_s),
                         entries.value(u"update_required"_s).toLower() == u"true"};
}

QString RemoteFeatureFlagService::languageCode(const QLocale &locale)
{
    const QLocale::Language language = locale.language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return u"en"_s;
    const QString code = QLocale::languageToCode(language);
    return code.isEmpty() ? u"en"_s : code;
}
