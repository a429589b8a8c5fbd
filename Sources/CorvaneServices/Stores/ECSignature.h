#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <optional>

/// A DER-encoded ECDSA signature (SEQUENCE of the INTEGERs r and s) as the fixed-width r
/// followed by s that a JSON Web Signature carries, each `componentSize` bytes (32 for P-256).
/// None when the SEQUENCE or either INTEGER is missing or empty, or when a component has more
/// significant bytes than `componentSize`. Bytes after s or after the SEQUENCE are ignored.
[[nodiscard]] std::optional<QByteArray> derToRawECSignature(QByteArrayView der, qsizetype componentSize);
