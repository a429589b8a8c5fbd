#pragma once

// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"

#include "FeatureTestContext.h"

#include "CorvaneFeatures/Stores/StoreAccountFlows.h"
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Stores/StoreClients.h"

#include "AsyncTestSupport.h"
#include "LoopbackHttpServer.h"
#include "StoreAccountSeeds.h"
#include "StoreFixtureValues.h"
#include "TestValues.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace {

/// What a test prepares before the feature is made: the stored settings and the keyring.
struct StoreSetUp {
    FeatureTestContext &context;
    InMemorySecretBackend &secrets;

    [[nodiscard]] SettingsStore &defaults() const { return *context.settings; }
};

/// A stores feature whose clients all talk to one loopback server, on test parts for what the
/// application hands it (settings in memory, a manual clock, an in-memory keyring, no wait for
/// the credentials load). The server signs in every Google and AppGallery account, lists team
/// A's app "a1" (Alpha) and team B's "b1" (Beta) by the key that signed the request, and
/// answers what `answer` gives for the rest (404 when it gives nothing).
struct StoresHarness {
    LoopbackHttpServer server;
    std::unique_ptr<FeatureTestContext> context = std::make_unique<FeatureTestContext>();
    std::unique_ptr<StoreClients> clients;
    /// The modules in use, as the feature is told them.
    QSet<ModuleID> enabled;
    std::unique_ptr<StoresFeature> feature;
    /// Called with each request the server does not answer itself.
    std::function<std::optional<LoopbackResponse>(const LoopbackRequest &)> answer;

    /// `configure` adds accounts and secrets before the feature reads its settings (addTeams()
    /// and the like).
    explicit StoresHarness(const std::function<void(StoreSetUp &)> &configure = {})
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
        const QUrl token = server.url(u"/token");
        clients = std::make_unique<StoreClients>(StoreClients{ASCService(api), GPService(api, api), HWService(api),
                                                              FBService(api, api, GoogleServiceAccountAuth(token)),
                                                              GoogleServiceAccountAuth(token)});
        if (configure) {
            StoreSetUp setUp{*context, context->secrets};
            configure(setUp);
        }
        feature = std::make_unique<StoresFeature>(context->context(), StoresServices{
            .clients = [this]() -> const StoreClients & { return *clients; },
            .enabledModules = [this] { return enabled; },
            .awaitSecrets = []() -> QCoro::Task<void> { co_return; },
        });
        feature->load(SettingsReader(*context->settings));
        AsyncTestSupport::settle();
        context->traced.clear();
        server.clearRequests();
    }

    [[nodiscard]] StoresFeature &stores() const { return *feature; }
    [[nodiscard]] StoresState &state() const { return *feature->state(); }
    [[nodiscard]] SettingsStore &defaults() const { return *context->settings; }
    /// How often the operation has started since the feature was made.
    [[nodiscard]] qsizetype count(const QString &operation) const { return context->traced.count(operation); }

    /// The requests' targets, in arrival order.
    [[nodiscard]] QStringList targets() const
    {
        QStringList lines;
        for (const LoopbackRequest &request : server.requests())
            lines.append(QString::fromLatin1(request.method) + u' ' + request.path);
        return lines;
    }

    static void setSecret(StoreSetUp &setUp, QStringView service, const QUuid &id, const QString &secret)
    {
        StoreAccountSeeds::setSecret(setUp.secrets, service, id, secret);
    }
    static void addTeams(StoreSetUp &setUp, const QList<ASCAccount> &teams, const QList<QUuid> &withoutKey = {})
    {
        StoreAccountSeeds::addTeams(setUp.defaults(), setUp.secrets, teams, withoutKey);
    }
    static void addPlayAccount(StoreSetUp &setUp, const QList<QString> &packages, bool withKey = true)
    {
        StoreAccountSeeds::addPlayAccount(setUp.defaults(), setUp.secrets, packages, withKey);
    }
    static void addGalleryAccount(StoreSetUp &setUp, const QList<QString> &appIDs)
    {
        StoreAccountSeeds::addGalleryAccount(setUp.defaults(), setUp.secrets, appIDs);
    }
    static void addFirebaseProject(StoreSetUp &setUp, bool withKey = true)
    {
        StoreAccountSeeds::addFirebaseProject(setUp.defaults(), setUp.secrets, withKey);
    }
};

} // namespace
