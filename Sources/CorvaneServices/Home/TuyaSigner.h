#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>
#include <utility>

/// The signature the smart-home cloud asks of every request: HMAC-SHA256, keyed with the
/// project's secret, over the client id, the access token, the time, the nonce and a
/// canonical form of the request.
namespace TuyaSigner {

using Headers = QList<std::pair<QString, QString>>;

/// The method, the SHA-256 of the body in lower-case hex, the signed headers ("name:value\n"
/// each) and the path with the query sorted by name, unencoded; joined by line feeds.
[[nodiscard]] QString stringToSign(const QString &method, const QString &path, const QMap<QString, QString> &query,
                                   const std::optional<QByteArray> &body, const Headers &signedHeaders = {});
/// The signature as 64 upper-case hex digits.
[[nodiscard]] QString sign(const QString &clientID, const QString &secret, const std::optional<QString> &accessToken,
                           const QString &t, const QString &nonce, const QString &method, const QString &path,
                           const QMap<QString, QString> &query, const std::optional<QByteArray> &body,
                           const Headers &signedHeaders = {});

} // namespace TuyaSigner
