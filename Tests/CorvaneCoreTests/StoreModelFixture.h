#pragma once

// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"

#include "ModelUnderTest.h"

#include "CorvaneServices/Secrets/ASCKeychain.h"
#include "CorvaneServices/Secrets/FBKeychain.h"
#include "CorvaneServices/Secrets/GPKeychain.h"
#include "CorvaneServices/Secrets/HWKeychain.h"
#include "CorvaneServices/Stores/StoreClients.h"

#include "LoopbackHttpServer.h"
#include "TestValues.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtTest/QTest>

#include <functional>
#include <memory>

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

/// A model whose store clients all talk to one loopback server. The server signs in every
/// Google and AppGallery account, lists team A's app "a1" (Alpha) and team B's "b1" (Beta)
/// by the key that signed the request, and answers what `answer` gives for the rest (404
/// when it gives nothing).
struct StoreModel {
    LoopbackHttpServer server;
    std::unique_ptr<ModelUnderTest> test;
    /// Called with each request the server does not answer itself.
    std::function<std::optional<LoopbackResponse>(const LoopbackRequest &)> answer;

    /// `configure` adds accounts and secrets before creation (addTeam() and the like).
    explicit StoreModel(const std::function<void(FakeAppModelFactory &)> &configure = {})
    {
        if (!server.listen())
            qFatal("loopback server did not start");
        server.route("POST", QStringLiteral("/token"), LoopbackResponse::json(R"({"access_token":"ya29.fixture"})"));
        server.route("POST", QStringLiteral("/api/oauth2/v1/token"),
                     LoopbackResponse::json(R"({"access_token":"hw.fixture","expires_in":3600})"));
        server.setHandler([this](const LoopbackRequest &request) {
            if (answer) {
                if (std::optional<LoopbackResponse> response = answer(request))
                    return *response;
            }
            if (request.method == "GET" && request.path.startsWith(QStringLiteral("/v1/apps?"))) {
                const QString key = storeFixtureKeyID(request);
                if (key == QStringLiteral("KEYA"))
                    return LoopbackResponse::json(storeFixtureList(storeFixtureApp("a1", "Alpha")));
                if (key == QStringLiteral("KEYB"))
                    return LoopbackResponse::json(storeFixtureList(storeFixtureApp("b1", "Beta")));
            }
            return LoopbackResponse::json("{}", 404);
        });
        const QUrl api = server.url();
        QUrl token = server.url(u"/token");
        test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            factory.stores = StoreClients{ASCService(api), GPService(api, api), HWService(api),
                                          FBService(api, api, GoogleServiceAccountAuth(token)),
                                          GoogleServiceAccountAuth(token)};
            enableModules(factory.defaults(), {});
            if (configure)
                configure(factory);
        });
        test->settleAndForget();
        server.clearRequests();
    }

    [[nodiscard]] AppModel &model() const { return *test->model; }

    /// The requests' targets, in arrival order.
    [[nodiscard]] QStringList targets() const
    {
        QStringList lines;
        for (const LoopbackRequest &request : server.requests())
            lines.append(QString::fromLatin1(request.method) + u' ' + request.path);
        return lines;
    }

    static void setSecret(FakeAppModelFactory &factory, QStringView service, const QUuid &id, const QString &secret)
    {
        factory.secrets.setItem({service.toString(), QStringLiteral("secret-") + storeFixtureUUID(id)}, secret.toUtf8());
    }

    /// Stores the App Store teams, each with a working key unless listed in `withoutKey`.
    static void addTeams(FakeAppModelFactory &factory, const QList<ASCAccount> &teams, const QList<QUuid> &withoutKey = {})
    {
        factory.defaults().set(QStringLiteral("ascAccounts"), Json::encodeBytes(teams));
        for (const ASCAccount &team : teams) {
            if (!withoutKey.contains(team.id))
                setSecret(factory, ASCKeychain::service, team.id, StoreFixtureKeys::shared().appStorePEM);
        }
    }

    static void addPlayAccount(FakeAppModelFactory &factory, const QList<QString> &packages, bool withKey = true)
    {
        const QList<GooglePlayAccount> accounts{GooglePlayAccount{storePlayAccount, QStringLiteral("Play"), packages}};
        factory.defaults().set(QStringLiteral("gpAccounts"), Json::encodeBytes(accounts));
        if (withKey)
            setSecret(factory, GPKeychain::service, storePlayAccount, StoreFixtureKeys::shared().googleKeyFile);
    }

    static void addGalleryAccount(FakeAppModelFactory &factory, const QList<QString> &appIDs)
    {
        const QList<HuaweiAccount> accounts{
            HuaweiAccount{storeGalleryAccount, QStringLiteral("Gallery"), QStringLiteral("client-1"), appIDs}};
        factory.defaults().set(QStringLiteral("hwAccounts"), Json::encodeBytes(accounts));
        setSecret(factory, HWKeychain::service, storeGalleryAccount, QStringLiteral("client-secret"));
    }

    static void addFirebaseProject(FakeAppModelFactory &factory, bool withKey = true)
    {
        const QList<FirebaseAccount> accounts{
            FirebaseAccount{storeFirebaseAccount, QStringLiteral("Project"), QStringLiteral("proj-1")}};
        factory.defaults().set(QStringLiteral("fbAccounts"), Json::encodeBytes(accounts));
        if (withKey)
            setSecret(factory, FBKeychain::service, storeFirebaseAccount, StoreFixtureKeys::shared().googleKeyFile);
    }
};

} // namespace
