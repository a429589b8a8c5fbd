/*
 * Turns an address text into one position, with a town name where there is one, through a single
 * web search. geocode() checks the base address with the rule shared with the reverse geocoder,
 * builds the request and awaits the body. parseReply() then decodes the body through the two JSON
 * structs and accepts or rejects the first result. Each failure on the way ends as an empty
 * optional.
 */
#include "WebForwardGeocoder.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Networking/WebClient.h"
#include "GeocodingError.h"

#include <QtCore/QLocale>
#include <QtCore/QUrlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcForwardGeocoding, "Geocoding")

namespace {

struct SearchAddress {
    std::optional<QString> city;
    std::optional<QString> town;
    std::optional<QString> village;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("city", &SearchAddress::city), Json::field("town", &SearchAddress::town),
                          Json::field("village", &SearchAddress::village)};
    }
};

/// One search result; the service writes coordinates as decimal text.
struct SearchResult {
    std::optional<QString> lat;
    std::optional<QString> lon;
    std::optional<SearchAddress> address;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("lat", &SearchResult::lat), Json::field("lon", &SearchResult::lon),
                          Json::field("address", &SearchResult::address)};
    }
};

/// A coordinate in decimal text within `limit` degrees.
std::optional<double> degrees(const std::optional<QString> &text, double limit)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    // The C locale reads "52.5" the same way whatever language the user has set.
    const double value = QLocale::c().toDouble(*text, &ok);
    // The finite check is needed because NaN compares false with any limit and would slip through.
    // The limit itself is allowed: with 90, "-90" passes and "90.5" gives none.
    if (!ok || !std::isfinite(value) || std::abs(value) > limit)
        return std::nullopt;
    return value;
}

} // namespace

WebForwardGeocoder::WebForwardGeocoder(QUrl baseAddress) : m_baseAddress(std::move(baseAddress)) { }

QCoro::Task<std::optional<GeocodedPlace>> WebForwardGeocoder::geocode(QString address, CancellationToken token)
{
    // Only the request is built from this object; nothing of it is read after the wait.
    if (!WebReverseGeocoder::isAcceptableBaseAddress(m_baseAddress))
        co_return std::nullopt;
    WebRequest request;
    request.url = WebClient::endpoint(m_baseAddress, u"search");
    QUrlQuery query;
    // Encoded beforehand because QUrlQuery leaves delimiters alone: "A&B" goes out as "A%26B",
    // where a bare "&" would start another query item.
    query.addQueryItem(u"q"_s, QString::fromLatin1(QUrl::toPercentEncoding(address)));
    query.addQueryItem(u"format"_s, u"jsonv2"_s);
    query.addQueryItem(u"limit"_s, u"1"_s);
    // Asks for the address object from which parseReply() takes the locality.
    query.addQueryItem(u"addressdetails"_s, u"1"_s);
    request.url.setQuery(query);
    request.headers.append({QByteArrayLiteral("Accept-Language"), QLocale().bcp47Name().toUtf8()});
    request.limits.maxBodyBytes = maxReplyBytes;
    request.token = std::move(token);

    const NetResult<QByteArray> body = co_await WebClient::jsonBody(std::move(request), QByteArrayLiteral("GET"), {});
    if (!body) {
        qCDebug(lcForwardGeocoding) << GeocodingErrors::sentence(GeocodingErrors::from(body.error()))
                                    << int(body.error().kind) << body.error().status;
        co_return std::nullopt;
    }
    co_return parseReply(*body);
}

std::optional<GeocodedPlace> WebForwardGeocoder::parseReply(const QByteArray &body)
{
    const NetResult<QList<SearchResult>> results = WebClient::decodeBody<QList<SearchResult>>(body);
    if (!results || results->isEmpty())
        return std::nullopt;
    const SearchResult &first = results->constFirst();
    const std::optional<double> latitude = degrees(first.lat, 90);
    const std::optional<double> longitude = degrees(first.lon, 180);
    // Half a position is useless, so both must read; no later result is tried instead.
    if (!latitude || !longitude)
        return std::nullopt;
    GeocodedPlace place{*latitude, *longitude, std::nullopt};
    if (first.address) {
        // Blank names are passed over: a city of " " with a town of "Ulm" gives "Ulm". If all
        // three are missing or blank, the place is still returned, without a locality.
        for (const std::optional<QString> *name : {&first.address->city, &first.address->town, &first.address->village}) {
            if (*name && !(*name)->trimmed().isEmpty()) {
                place.locality = (*name)->trimmed();
                break;
            }
        }
    }
    return place;
}
