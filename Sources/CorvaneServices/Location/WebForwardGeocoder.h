#pragma once

#include "ForwardGeocoder.h"
#include "WebReverseGeocoder.h"

#include <QtCore/QUrl>

/// Forward geocoding through the same Nominatim-style web service as WebReverseGeocoder
/// ("<base>/search?q=…&format=jsonv2…"), taking its first result. The base address is
/// configuration; it is asked only over https, or over http on this computer's loopback
/// address. A cancelled token aborts the request.
class WebForwardGeocoder : public ForwardGeocoder
{
public:
    /// Replies larger than this are refused.
    static constexpr qint64 maxReplyBytes = 256 * 1024;

    explicit WebForwardGeocoder(QUrl baseAddress = WebReverseGeocoder::defaultBaseAddress());

    [[nodiscard]] QUrl baseAddress() const { return m_baseAddress; }

    QCoro::Task<std::optional<GeocodedPlace>> geocode(QString address, CancellationToken token) override;

    /// The first place of a search reply, its locality the first of city, town and village;
    /// none for an empty or unreadable reply or a first place without a readable position.
    [[nodiscard]] static std::optional<GeocodedPlace> parseReply(const QByteArray &body);

private:
    QUrl m_baseAddress;
};
