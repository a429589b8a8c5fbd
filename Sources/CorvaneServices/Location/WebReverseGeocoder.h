#pragma once

#include "ReverseGeocoder.h"

#include <QtCore/QUrl>

/// Reverse geocoding through a Nominatim-style web service ("<base>/reverse?format=jsonv2…").
/// The base address is configuration; a cancelled token aborts the request. The computer's
/// position travels to it, so it is asked only over https, or over http on this computer's
/// loopback address.
class WebReverseGeocoder : public ReverseGeocoder
{
public:
    /// Replies larger than this are refused.
    static constexpr qint64 maxReplyBytes = 256 * 1024;

    explicit WebReverseGeocoder(QUrl baseAddress = defaultBaseAddress());

    [[nodiscard]] static QUrl defaultBaseAddress();
    [[nodiscard]] QUrl baseAddress() const { return m_baseAddress; }

    QCoro::Task<std::optional<Placemark>> reverseGeocode(LocationFix fix, CancellationToken token) override;

    /// Whether positions may be sent to `baseAddress`.
    [[nodiscard]] static bool isAcceptableBaseAddress(const QUrl &baseAddress);

    /// The placemark in a reply body; none for an error reply or anything unreadable.
    [[nodiscard]] static std::optional<Placemark> parseReply(const QByteArray &body);

private:
    QUrl m_baseAddress;
};
