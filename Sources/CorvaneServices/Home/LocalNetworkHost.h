#pragma once

#include <QtCore/QStringView>

/// The television's pre-shared key travels in the clear, so requests go only to machines of
/// the local network.
namespace LocalNetworkHost {

/// Whether `host` (lower-case, perhaps followed by ":port") is a private IPv4 address
/// (10/8, 172.16/12, 192.168/16), a link-local one (169.254/16), this computer (127/8,
/// "localhost") or a multicast-DNS name ending in ".local".
[[nodiscard]] bool accepts(QStringView host);

} // namespace LocalNetworkHost
