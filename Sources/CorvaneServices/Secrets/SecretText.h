#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <optional>

/// Secrets are texts stored as their UTF-8 bytes, with nothing added or taken away.
namespace SecretText {

/// The text of `bytes`, or none when they are not valid UTF-8. A leading byte-order mark is
/// kept as part of the text.
[[nodiscard]] std::optional<QString> decode(QByteArrayView bytes);

/// Whether `bytes` can pass through a store that keeps texts: valid UTF-8 without a zero byte,
/// which such stores take as the end of the text.
[[nodiscard]] bool isStorableText(QByteArrayView bytes);

} // namespace SecretText
