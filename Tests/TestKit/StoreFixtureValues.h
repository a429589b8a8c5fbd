#pragma once

// The keys, accounts and App Store Connect documents the stores' tests share, whether they run on
// the stores feature or on the whole model.
#include "LoopbackRequest.h"

#include "CorvaneModels/Stores/ASCAccount.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QUuid>

namespace {

/// Output of an openssl command; empty when it failed.
inline QByteArray storeFixtureOpenSSL(const QStringList &arguments)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return {};
    return openssl.readAllStandardOutput();
}

/// Keys made once per test program: an App Store Connect P-256 key and a Google service-account
/// key file around an RSA key.
struct StoreFixtureKeys {
    QString appStorePEM;
    QString googleKeyFile;

    static const StoreFixtureKeys &shared()
    {
        static const StoreFixtureKeys keys = [] {
            StoreFixtureKeys made;
            made.appStorePEM = QString::fromLatin1(storeFixtureOpenSSL(
                {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("EC"), QStringLiteral("-pkeyopt"),
                 QStringLiteral("ec_paramgen_curve:P-256")}));
            const QString rsa = QString::fromLatin1(storeFixtureOpenSSL(
                {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("RSA"), QStringLiteral("-pkeyopt"),
                 QStringLiteral("rsa_keygen_bits:2048")}));
            made.googleKeyFile = QString::fromUtf8(
                QJsonDocument(QJsonObject{{QStringLiteral("client_email"), QStringLiteral("deck@example.iam.gserviceaccount.com")},
                                          {QStringLiteral("private_key"), rsa}})
                    .toJson(QJsonDocument::Compact));
            return made;
        }();
        return keys;
    }
};

inline const QUuid storeTeamA{QStringLiteral("{0A000000-0000-4000-8000-00000000000A}")};
inline const QUuid storeTeamB{QStringLiteral("{0B000000-0000-4000-8000-00000000000B}")};
inline const QUuid storePlayAccount{QStringLiteral("{0C000000-0000-4000-8000-00000000000C}")};
inline const QUuid storeGalleryAccount{QStringLiteral("{0D000000-0000-4000-8000-00000000000D}")};
inline const QUuid storeFirebaseAccount{QStringLiteral("{0E000000-0000-4000-8000-00000000000E}")};

inline QString storeFixtureUUID(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

/// The App Store team `id` signs with key `keyID`; the server tells teams apart by it.
inline ASCAccount storeFixtureTeam(const QUuid &id, const QString &keyID)
{
    return ASCAccount{id, QStringLiteral("Team ") + keyID, QStringLiteral("issuer-1"), keyID};
}

/// The key ID ("kid") in the header of the request's bearer token; empty without one.
inline QString storeFixtureKeyID(const LoopbackRequest &request)
{
    const QByteArray bearer = request.header("Authorization");
    if (!bearer.startsWith("Bearer "))
        return {};
    const QByteArray header = QByteArray::fromBase64(bearer.mid(7).split('.').constFirst(),
                                                     QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QJsonDocument::fromJson(header).object().value(QStringLiteral("kid")).toString();
}

/// An App Store Connect list document of `resources`.
inline QByteArray storeFixtureList(const QByteArray &resources)
{
    return "{\"data\":[" + resources + "]}";
}

inline QByteArray storeFixtureApp(const QByteArray &id, const QByteArray &name)
{
    return "{\"type\":\"apps\",\"id\":\"" + id + "\",\"attributes\":{\"name\":\"" + name
        + "\",\"bundleId\":\"com.example." + id + "\"}}";
}

} // namespace
