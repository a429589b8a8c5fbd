#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QStringView>

#include <optional>

/// Keys pasted in as PEM text.
namespace PEMText {

/// The DER bytes of `pem`: the text split at every line break (a CR LF pair leaves an empty
/// line between), armour lines (beginning "-----") and lines blank but for spaces and tabs
/// dropped, the rest joined untrimmed and read as padded standard Base64. None when anything
/// outside the Base64 alphabet is left, a blank at a line's end included.
[[nodiscard]] std::optional<QByteArray> derBytes(QStringView pem);

} // namespace PEMText
