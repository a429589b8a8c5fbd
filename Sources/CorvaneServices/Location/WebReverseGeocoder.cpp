/*
 * Turns a position into a placemark through one web request. reverseGeocode() first refuses an
 * unacceptable base address, so no coordinates leave for it, then sends the query and awaits the
 * body. parseReply() decodes that body and fills each placemark field from the first usable
 * candidate. isAcceptableBaseAddress() also guards the forward geocoder, so a change to it affects
 * both.
 */
#include "WebReverseGeocoder.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Networking/WebClient.h"
#include "GeocodingError.h"

#include <QtCore/QLocale>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QHostAddress>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcGeocoding, "Geocoding")

namespace {

/// The address part of a reply: the members read here, all optional.
struct AddressReply {
    std::optional<QString> city;
    std::optional<QString> town;
    std::optional<QString> village;
    std::optional<QString> municipality;
    std::optional<QString> county;
    std::optional<QString> stateDistrict;
    std::optional<QString> country;
    std::optional<QString> countryCode;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("city", &AddressReply::city),
                          Json::field("town", &AddressReply::town),
                          Json::field("village", &AddressReply::village),
                          Json::field("municipality", &AddressReply::municipality),
                          Json::field("county", &AddressReply::county),
                          Json::field("state_district", &AddressReply::stateDistrict),
                          Json::field("country", &AddressReply::country),
                          Json::field("country_code", &AddressReply::countryCode)};
    }
};

struct ReverseReply {
    /// Present when the service found nothing ("Unable to geocode").
    std::optional<QString> error;
    std::optional<QString> name;
    AddressReply address;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("error", &ReverseReply::error),
                          Json::field("name", &ReverseReply::name),
                          Json::field("address", &ReverseReply::address)};
    }
};

/// The first of `texts` with more than blanks, trimmed.
std::optional<QString> firstText(std::initializer_list<const std::optional<QString> *> texts)
{
    // Takes pointers so that no text is copied just to be skipped; they must outlive the call.
    // Trimming comes before the test, so "  " followed by " Ulm " gives "Ulm".
    for (const std::optional<QString> *text : texts) {
        if (!*text)
            continue;
        const QString value = (*text)->trimmed();
        if (!value.isEmpty())
            return value;
    }
    return std::nullopt;
}

} // namespace

WebReverseGeocoder::WebReverseGeocoder(QUrl baseAddress) : m_baseAddress(std::move(baseAddress)) { }

QUrl WebReverseGeocoder::defaultBaseAddress()
{
    return QUrl(u"https://nominatim.openstreetmap.org"_s);
}

bool WebReverseGeocoder::isAcceptableBaseAddress(const QUrl &baseAddress)
{
    if (!baseAddress.isValid() || baseAddress.host().isEmpty())
        return false;
    // QUrl keeps the scheme in lower case, so "HTTPS" matches here too.
    if (baseAddress.scheme() == "https"_L1)
        return true;
    return baseAddress.scheme() == "http"_L1 && QHostAddress(baseAddress.host()).isLoopback();
}

QCoro::Task<std::optional<Placemark>> WebReverseGeocoder::reverseGeocode(LocationFix fix, CancellationToken token)
{
    // Only the request is built from this object; nothing of it is read after the wait.
    if (!isAcceptableBaseAddress(m_baseAddress))
        co_return std::nullopt;
    WebRequest request;
    request.url = WebClient::endpoint(m_baseAddress, u"reverse");
    QUrlQuery query;
    query.addQueryItem(u"format"_s, u"jsonv2"_s);
    // Fixed notation keeps small values free of an exponent: 0.00001 is sent as "0.000010", not
    // "1e-05".
    query.addQueryItem(u"lat"_s, QString::number(fix.latitude, 'f', 6));
    query.addQueryItem(u"lon"_s, QString::number(fix.longitude, 'f', 6));
    // Zoom 10 asks for detail at the level of a city, not of a street or building.
    query.addQueryItem(u"zoom"_s, u"10"_s);
    query.addQueryItem(u"addressdetails"_s, u"1"_s);
    request.url.setQuery(query);
    // Asks for place names in the language of the user's locale.
    request.headers.append({QByteArrayLiteral("Accept-Language"), QLocale().bcp47Name().toUtf8()});
    request.limits.maxBodyBytes = maxReplyBytes;
    request.token = std::move(token);

    const NetResult<QByteArray> body = co_await WebClient::jsonBody(std::move(request), QByteArrayLiteral("GET"), {});
    if (!body) {
        qCDebug(lcGeocoding) << GeocodingErrors::sentence(GeocodingErrors::from(body.error())) << body.error().detail;
        co_return std::nullopt;
    }
    co_return parseReply(*body);
}

std::optional<Placemark> WebReverseGeocoder::parseReply(const QByteArray &body)
{
    const NetResult<ReverseReply> reply = WebClient::decodeBody<ReverseReply>(body);
    // An error member ends the parse even if other members are present.
    if (!reply || reply->error)
        return std::nullopt;
    const AddressReply &address = reply->address;
    Placemark placemark;
    // The order is the preference: a town is used only if the city is missing or blank, and the
    // municipality comes last.
    placemark.locality = firstText({&address.city, &address.town, &address.village, &address.municipality});
    placemark.name = firstText({&reply->name});
    placemark.subAdministrativeArea = firstText({&address.county, &address.stateDistrict});
    placemark.country = firstText({&address.country});
    // The code is put in upper case, so "de" is stored as "DE"; a missing or blank one leaves the
    // field unset.
    if (const std::optional<QString> code = firstText({&address.countryCode}))
        placemark.isoCountryCode = code->toUpper();
    // A reply can decode well and still name nothing, for instance with only blank texts. That
    // counts as not found, so callers never receive an empty placemark.
    if (placemark == Placemark{})
        return std::nullopt;
    return placemark;
}
