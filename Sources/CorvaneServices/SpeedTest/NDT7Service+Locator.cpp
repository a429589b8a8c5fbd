// Reading the locator's answer.
#include "NDT7Service.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

SpeedTestError locateFailed()
{
    return SpeedTestError{SpeedTestError::Kind::locateFailed, std::nullopt};
}

/// The address text of `test` ("/ndt/v7/download"): a secure WebSocket key first, else any.
std::optional<QString> chooseURL(const QJsonObject &urls, QLatin1StringView test)
{
    for (auto it = urls.begin(); it != urls.end(); ++it) {
        if (it.key().startsWith("wss"_L1) && it.key().contains(test))
            return it.value().toString();
    }
    for (auto it = urls.begin(); it != urls.end(); ++it) {
        if (it.key().contains(test))
            return it.value().toString();
    }
    return std::nullopt;
}

/// A template address ("wss://{{hostname}}/…?access_token=…") loses its access query; an
/// address as issued is used whole.
std::optional<QUrl> toURL(QString text)
{
    if (text.contains("{{"_L1)) {
        const qsizetype query = text.indexOf("?access_token="_L1);
        if (query >= 0)
            text.truncate(query);
    }
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        return std::nullopt;
    return url;
}

} // namespace

Expected<NDT7Server, SpeedTestError> NDT7Service::parseLocator(QByteArrayView body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const NetError unreadable{NetError::Kind::undecodable, 0, parseError.errorString()};
        return SpeedTestError{SpeedTestError::Kind::network, unreadable};
    }
    if (!document.isObject())
        return locateFailed();
    const QJsonValue results = document.object().value("results"_L1);
    if (!results.isArray() || results.toArray().isEmpty())
        return locateFailed();
    const QJsonArray servers = results.toArray();
    for (const QJsonValue &server : servers) {
        if (!server.isObject())
            return locateFailed();
    }
    const QJsonObject result = servers.first().toObject();
    const QJsonValue urlsValue = result.value("urls"_L1);
    if (!urlsValue.isObject())
        return locateFailed();
    const QJsonObject urls = urlsValue.toObject();
    for (const QJsonValue &value : urls) {
        if (!value.isString())
            return locateFailed();
    }
    const std::optional<QString> downloadText = chooseURL(urls, "/ndt/v7/download"_L1);
    const std::optional<QString> uploadText = chooseURL(urls, "/ndt/v7/upload"_L1);
    if (!downloadText || !uploadText)
        return locateFailed();
    const std::optional<QUrl> download = toURL(*downloadText);
    const std::optional<QUrl> upload = toURL(*uploadText);
    if (!download || !upload)
        return locateFailed();

    std::optional<QString> city;
    const QJsonValue location = result.value("location"_L1);
    if (location.isObject() && location.toObject().value("city"_L1).isString())
        city = location.toObject().value("city"_L1).toString();
    const QJsonValue hostnameValue = result.value("hostname"_L1);
    const QString hostname = hostnameValue.isString() ? hostnameValue.toString() : download->host();
    return NDT7Server{hostname, *download, *upload, city.value_or(hostname)};
}
