#include "WebReverseGeocoder.h"

#include "CorvaneModels/App/AppVersion.h"
#include "CorvaneServices/Networking/NetShared.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QHostAddress>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> firstText(const QJsonObject &object, std::initializer_list<QLatin1StringView> keys)
{
    for (QLatin1StringView key : keys) {
        const QString value = object.value(key).toString().trimmed();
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
    if (baseAddress.scheme() == "https"_L1)
        return true;
    return baseAddress.scheme() == "http"_L1 && QHostAddress(baseAddress.host()).isLoopback();
}

QCoro::Task<std::optional<Placemark>> WebReverseGeocoder::reverseGeocode(LocationFix fix, CancellationToken token)
{
    if (!isAcceptableBaseAddress(m_baseAddress))
        co_return std::nullopt;
    QUrl url = m_baseAddress;
    QString path = url.path();
    if (!path.endsWith(u'/'))
        path.append(u'/');
    url.setPath(path + u"reverse"_s);
    QUrlQuery query;
    query.addQueryItem(u"format"_s, u"jsonv2"_s);
    query.addQueryItem(u"lat"_s, QString::number(fix.latitude, 'f', 6));
    query.addQueryItem(u"lon"_s, QString::number(fix.longitude, 'f', 6));
    query.addQueryItem(u"zoom"_s, u"10"_s);
    query.addQueryItem(u"addressdetails"_s, u"1"_s);
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Accept-Language", QLocale().bcp47Name().toUtf8());
    request.setHeader(QNetworkRequest::UserAgentHeader, u"Corvane/%1 (Linux)"_s.arg(AppVersion::marketing));
    NetShared::Limits limits;
    limits.maxBodyBytes = maxReplyBytes;
    const QByteArray verb = QByteArrayLiteral("GET");
    const QByteArray noBody;
    const NetResponse response = co_await NetShared::send(request, verb, noBody, limits, token);
    if (response.error != NetResponse::Error::none || !NetShared::ok(response))
        co_return std::nullopt;
    co_return parseReply(response.body);
}

std::optional<Placemark> WebReverseGeocoder::parseReply(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject reply = document.object();
    if (reply.contains("error"_L1) || !reply.value("address"_L1).isObject())
        return std::nullopt;
    const QJsonObject address = reply.value("address"_L1).toObject();
    Placemark placemark;
    placemark.locality = firstText(address, {"city"_L1, "town"_L1, "village"_L1, "municipality"_L1});
    placemark.name = firstText(reply, {"name"_L1});
    placemark.subAdministrativeArea = firstText(address, {"county"_L1, "state_district"_L1});
    placemark.country = firstText(address, {"country"_L1});
    if (const std::optional<QString> code = firstText(address, {"country_code"_L1}))
        placemark.isoCountryCode = code->toUpper();
    if (placemark == Placemark{})
        return std::nullopt;
    return placemark;
}
