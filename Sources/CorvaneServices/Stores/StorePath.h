#pragma once

#include <QtCore/QString>

#include <optional>

/// Identifiers from outside (app, package, review, group, edit) as the store clients put them
/// into addresses: percent-encoded, so a "/", "?" or ".." cannot change the endpoint.
namespace StorePath {

/// `text` encoded as one path segment; none for "", "." and "..", which name another resource
/// whatever their encoding.
[[nodiscard]] std::optional<QString> segment(const QString &text);
/// `text` encoded as a query value (everything but letters, digits and "-._~").
[[nodiscard]] QString queryValue(const QString &text);

} // namespace StorePath
