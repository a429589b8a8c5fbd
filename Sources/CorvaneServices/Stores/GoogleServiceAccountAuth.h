#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QUrl>

#include <chrono>
#include <optional>
#include <tuple>

/// Google service-account keys turned into short-lived OAuth access tokens (the JWT-bearer
/// grant): an RS256 assertion signed with the account's key, exchanged at the token endpoint.
/// Holds only the endpoint's address (configuration; the key file's own "token_uri" is never
/// used). No token is cached: every call signs and exchanges anew. Every failure gives none,
/// without a message or a log line; callers word their own. The key is never logged or sent;
/// only the signed assertion leaves the process.
class GoogleServiceAccountAuth
{
public:
    /// The two members of a service-account key file that are read; the rest is ignored.
    struct ServiceAccount {
        QString clientEmail;
        /// PEM text of the PKCS#8 RSA key, with real line breaks.
        QString privateKey;

        static constexpr auto jsonFields()
        {
            return std::tuple{Json::field("client_email", &ServiceAccount::clientEmail),
                              Json::field("private_key", &ServiceAccount::privateKey)};
        }
    };

    static constexpr std::chrono::seconds requestTimeout{60};
    static constexpr qint64 assertionLifetimeSeconds = 3600;

    /// `tokenEndpoint`: the token address, also the assertion's audience (tests aim it at the
    /// loopback server).
    explicit GoogleServiceAccountAuth(QUrl tokenEndpoint = defaultTokenEndpoint());

    [[nodiscard]] static QUrl defaultTokenEndpoint();
    [[nodiscard]] QUrl tokenEndpoint() const { return m_tokenEndpoint; }

    /// The key file's account when `json` (taken untrimmed) is a JSON object whose
    /// "client_email" and "private_key" are strings. The key is not tried here.
    [[nodiscard]] static std::optional<ServiceAccount> parse(const QString &json);

    /// The compact assertion: header {"alg":"RS256","typ":"JWT"}, claims {aud, exp, iat, iss,
    /// scope} in that order with iat the whole seconds of `now` and exp = iat + 3600, each "/"
    /// written "\/", all base64url without padding, signed RS256. None when the key does not
    /// read as a PKCS#8-wrapped RSA key or signing fails.
    [[nodiscard]] std::optional<QString> signedAssertion(const ServiceAccount &account, const QString &scope,
                                                         const QDateTime &now = QDateTime::currentDateTimeUtc()) const;

    /// A fresh access token for `scope`: one POST of a new assertion to the token endpoint,
    /// whatever the answer's status. None when no assertion can be made (nothing is sent),
    /// the endpoint may not receive it, or no answer with a string "access_token" comes.
    [[nodiscard]] QCoro::Task<std::optional<QString>> accessToken(const ServiceAccount &account,
                                                                  const QString &scope) const;

    /// The "access_token" of a token endpoint answer.
    [[nodiscard]] static std::optional<QString> parseAccessToken(QByteArrayView body);

private:
    QUrl m_tokenEndpoint;
};
