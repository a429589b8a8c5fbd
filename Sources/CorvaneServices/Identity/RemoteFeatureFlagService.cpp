#include "RemoteFeatureFlagService.h"

#include "CorvaneServices/Networking/WebClient.h"
#include "FirebaseError.h"

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;


namespace {

/// The one member of a fetch reply this service reads.
struct FetchReply {
    std::optional<QMap<QString, QString>> entries;

    static constexpr auto jsonFields() { return std::tuple{Json::field("entries", &FetchReply::entries)}; }
};

struct FetchRequest {
    QString sdkVersion;
    QString appInstanceId;
    QString appInstanceIdToken;
    QString appId;
    QString languageCode;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("sdk_version", &FetchRequest::sdkVersion),
                          Json::field("app_instance_id", &FetchRequest::appInstanceId),
                          Json::field("app_instance_id_token", &FetchRequest::appInstanceIdToken),
                          Json::field("app_id", &FetchRequest::appId),
                          Json::field("language_code", &FetchRequest::languageCode)};
    }
};

/// The fetch request, or none when the configuration lacks any part of it.
std::optional<WebRequest> fetchRequest(const FirebaseOptions &options)
{
    if (!options.apiKey || !options.appID || !options.projectID || !options.remoteConfigEndpoint)
        return std::nullopt;
    WebRequest request;
    request.url = WebClient::endpoint(*options.remoteConfigEndpoint,
                                      u"/v1/projects/"_s + WebClient::pathSegment(*options.projectID)
                                          + u"/namespaces/firebase:fetch"_s);
    if (!request.url.isValid())
        return std::nullopt;
    request.url.setQuery(u"key="_s + QString::fromLatin1(QUrl::toPercentEncoding(*options.apiKey)), QUrl::TolerantMode);
    if (!request.url.isValid())
        return std::nullopt;
    // The key in the address and the token in the body stay with this origin.
    request.addressCarriesCredentials = true;
    // The cap is checked while the body arrives, so an oversized reply is refused before its status.
    request.limits = NetShared::Limits{.request = 10s, .resource = 30s, .maxBodyBytes = RemoteFeatureFlagService::maxBodyBytes};
    return request;
}

QCoro::Task<std::optional<RemoteFeatureFlagService::Entries>> fetchEntries(FirebaseOptions options,
                                                                           std::optional<InstallationCredentials> installation)
{
    std::optional<WebRequest> request = fetchRequest(options);
    if (!request || !installation)
        co_return std::nullopt;

    const FetchRequest body{u"corvane-native/1"_s, installation->fid, installation->token, *options.appID,
                            RemoteFeatureFlagService::languageCode(QLocale())};
    const NetResult<FetchReply> reply = co_await WebClient::postJson<FetchReply>(std::move(*request), body);
    if (!reply) {
        qCInfo(lcIdentity) << "update notice fetch failed:"
                           << FirebaseErrors::sentence(FirebaseErrors::from(reply.error())) << reply.error().detail;
        co_return std::nullopt;
    }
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
