#pragma once

// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"

#include "ModelUnderTest.h"

#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Stores/StoreClients.h"

#include "LoopbackHttpServer.h"
#include "StoreAccountSeeds.h"
#include "StoreFixtureValues.h"
#include "TestValues.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace {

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

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }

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
        StoreAccountSeeds::setSecret(factory.secrets, service, id, secret);
    }
    static void addTeams(FakeAppModelFactory &factory, const QList<ASCAccount> &teams, const QList<QUuid> &withoutKey = {})
    {
        StoreAccountSeeds::addTeams(factory.defaults(), factory.secrets, teams, withoutKey);
    }
    static void addPlayAccount(FakeAppModelFactory &factory, const QList<QString> &packages, bool withKey = true)
    {
        StoreAccountSeeds::addPlayAccount(factory.defaults(), factory.secrets, packages, withKey);
    }
    static void addGalleryAccount(FakeAppModelFactory &factory, const QList<QString> &appIDs)
    {
        StoreAccountSeeds::addGalleryAccount(factory.defaults(), factory.secrets, appIDs);
    }
    static void addFirebaseProject(FakeAppModelFactory &factory, bool withKey = true)
    {
        StoreAccountSeeds::addFirebaseProject(factory.defaults(), factory.secrets, withKey);
    }
};

} // namespace
