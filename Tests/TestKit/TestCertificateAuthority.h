#pragma once

#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>

class QNetworkRequest;

/// A certificate authority made afresh at run time (nothing is stored in the repository),
/// with a server certificate for "localhost" and 127.0.0.1 that it signed.
///
/// Only configurations handed out here trust it; it never enters the process-wide default
/// configuration, so a client that keeps the defaults still rejects the test server.
class TestCertificateAuthority
{
public:
    /// When the server certificate holds: from an hour ago for a week, or it ended a day ago.
    enum class ServerValidity { current, expired };

    /// Generates both keys and certificates (EC P-256; the authority's valid from an hour ago
    /// for a week, the server's as `validity` says).
    explicit TestCertificateAuthority(ServerValidity validity = ServerValidity::current);

    /// False if generation failed; errorString() says why.
    [[nodiscard]] bool isValid() const;
    [[nodiscard]] QString errorString() const;

    /// The authority's own certificate.
    [[nodiscard]] QSslCertificate certificate() const;
    [[nodiscard]] QSslCertificate serverCertificate() const;
    [[nodiscard]] QSslKey serverKey() const;

    /// What a TLS server presents: the server certificate, its key and the chain to this
    /// authority. Client certificates are not asked for.
    [[nodiscard]] QSslConfiguration serverConfiguration() const;
    /// Client settings whose list of trusted authorities is exactly this one.
    [[nodiscard]] QSslConfiguration clientConfiguration() const;
    /// Makes `request` trust this authority and no other.
    void configure(QNetworkRequest &request) const;

private:
    QSslCertificate m_certificate;
    QSslCertificate m_serverCertificate;
    QSslKey m_serverKey;
    QString m_error;
};
