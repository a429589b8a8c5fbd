#pragma once

#include <QtCore/QUrl>

/// Where the store clients may send a bearer token or a signed assertion.
namespace TokenAddress {

/// https, or http on this computer's loopback address only (the tests' servers).
[[nodiscard]] bool isAcceptable(const QUrl &address);

} // namespace TokenAddress
