// Reading the locator's answer.
#include "NDT7Service.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/Lenient.h"
#include "CorvaneServices/Networking/ReplyJson.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QMap>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct NDT7Location {
    QString city;

    static constexpr auto jsonFields() { return std::tuple{Json::field("city", &NDT7Location::city)}; }
};

/// One server offered; only the first is used, so only its members are judged.
struct NDT7Offer {
    /// Test name to address text; none unless every address is text.
    Json::Lenient<QMap<QString, QString>> urls;
    Json::Lenient<NDT7Location> location;
    Json::Lenient<QString> hostname;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("urls", &NDT7Offer::urls), Json::fieldOr("location", &NDT7Offer::location),
                          Json::fieldOr("hostname", &NDT7Offer::hostname)};
    }
};

struct NDT7Offers {
    QList<NDT7Offer> results;

    static constexpr auto jsonFields() { return std::tuple{Json::field("results", &NDT7Offers::results)}; }
};

SpeedTestError locateFailed()
{
    return SpeedTestError{SpeedTestError::Kind::locateFailed, std::nullopt};
}

/// The address text of `test` ("/ndt/v7/download"): a secure WebSocket key first, else any.
std::optional<QString> chooseURL(const QMap<QString, QString> &urls, QLatin1StringView test)
{
    for (auto it = urls.begin(); it != urls.end(); ++it) {
        if (it.key().startsWith("wss"_L1) && it.key().contains(test))
            return it.value();
    }
    for (auto it = urls.begin(); it != urls.end(); ++it) {
        if (it.key().contains(test))
            return it.value();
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
    // Strict parsing refuses an address with illegal characters, where QUrl's tolerant default
    // would try to repair it.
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
    // An array at the top is handed on as well, so the verdict on the document's shape comes from
    // decode() and ends in locateFailed, not in a network error.
    const QJsonValue top = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    const Json::Result<NDT7Offers> offers = ReplyJson::decode<NDT7Offers>(top);
    // The order of the tests matters: the list must be decoded before it is read, and not empty
    // before first() is called. The last test is what allows `urls` to be dereferenced below.
    if (!offers || offers->results.isEmpty() || !offers->results.first().urls.value)
        return locateFailed();
    const NDT7Offer &result = offers->results.first();
    const QMap<QString, QString> &urls = *result.urls.value;
    const std::optional<QString> downloadText = chooseURL(urls, "/ndt/v7/download"_L1);
    const std::optional<QString> uploadText = chooseURL(urls, "/ndt/v7/upload"_L1);
    // Both addresses are required, even if the caller means to measure one direction: an offer
    // with a download key alone is refused as a whole.
    if (!downloadText || !uploadText)
        return locateFailed();
    const std::optional<QUrl> download = toURL(*downloadText);
    const std::optional<QUrl> upload = toURL(*uploadText);
    if (!download || !upload)
        return locateFailed();

    // The fallbacks build on each other: without a host name in the answer the download address
    // supplies it, and without a location that same host name is also what the user sees. Hence
    // `hostname` must be settled before `city`.
    const QString hostname = result.hostname.valueOr(download->host());
    const QString city = result.location.value ? result.location.value->city : hostname;
    return NDT7Server{hostname, *download, *upload, city};
}
