#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneServices/Stores/StoreClients.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QVariantMap>

#include <memory>

/// The stores feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them) or by the test in C++, every store
/// client aimed at a server on 127.0.0.1 that holds its answers: a refresh or send a view
/// starts stays running, so the view keeps showing what the test gave it. `called` tells each
/// operation by name as it starts, and "web <address>", "dashboard <section>" and "settings
/// <module>" when the feature asks for a page or a module's settings; the keyring is in memory.
class StoresFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(StoresFeature *feature READ feature CONSTANT)
    Q_PROPERTY(StoresState *state READ state CONSTANT)

public:
    explicit StoresFeatureFixture(const QVariantMap &fields = {}, QObject *parent = nullptr)
        : FeatureFixture(parent)
        , m_clients(clientsOf(m_server))
        , m_feature(context(), StoresServices{
              .clients = [this]() -> const StoreClients & { return *m_clients; },
              .enabledModules = [] { return QSet<ModuleID>(); },
              .awaitSecrets = []() -> QCoro::Task<void> { co_return; },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        tellAs(QStringLiteral("web"), &m_context.requests, &FeatureRequests::webPageRequested);
        tellAs(QStringLiteral("dashboard"), &m_context.requests, &FeatureRequests::dashboardPageRequested);
        tellAs(QStringLiteral("settings"), &m_context.requests, &FeatureRequests::moduleSettingsRequested);
    }

    ~StoresFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] StoresFeature *feature() { return &m_feature; }
    [[nodiscard]] StoresState *state() { return m_feature.state(); }
    /// The settings the feature writes to.
    [[nodiscard]] SettingsStore &settings() { return *m_context.settings; }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    /// Every store reached at `server`, which holds its answers.
    static std::unique_ptr<StoreClients> clientsOf(LoopbackHttpServer &server)
    {
        if (!server.listen())
            qFatal("loopback server did not start");
        server.holdAnswers();
        const QUrl api = server.url();
        const GoogleServiceAccountAuth auth(server.url(u"/token"));
        return std::make_unique<StoreClients>(
            StoreClients{ASCService(api), GPService(api, api), HWService(api), FBService(api, api, auth), auth});
    }

    LoopbackHttpServer m_server;
    std::unique_ptr<StoreClients> m_clients;
    StoresFeature m_feature;
};

/// Makes the fixtures, as the singleton StoresFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class StoresFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE StoresFeatureFixture *make(const QVariantMap &fields) { return new StoresFeatureFixture(fields, this); }
};
