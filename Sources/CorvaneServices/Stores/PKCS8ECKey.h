#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <optional>

/// Elliptic-curve private keys in PKCS#8 (PrivateKeyInfo wrapping an RFC 5915 ECPrivateKey).
namespace PKCS8ECKey {

/// The ANSI X9.63 private form of `pkcs8`: the public point as the key carries it, then the
/// private scalar fitted to `componentSize` bytes. None when the structure is not PKCS#8
/// (a bare SEC1 block included), lacks the public key, or the scalar has more significant
/// bytes than `componentSize`. The algorithm and curve are not checked here: building the key
/// decides whether it is usable.
[[nodiscard]] std::optional<QByteArray> x963PrivateKey(QByteArrayView pkcs8, qsizetype componentSize);

} // namespace PKCS8ECKey
