#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include "LoopbackHttpServer.h"

#include <QtCore/QVariantMap>

/// A delivery client whose counts and details never answer, and whose other requests go to a
/// server on 127.0.0.1 that holds every answer: a refresh or load a view starts stays running,
/// so the view keeps showing what the test gave it.
class PendingDeliveryService final : public DeliveryService
{
public:
    PendingDeliveryService(SleepClock &clock, Hosts hosts) : DeliveryService(std::move(hosts)), m_clock(clock) {}

    QCoro::Task<std::optional<GitHubCounts>> githubCounts(QString, CancellationToken cancel) override
    {
        co_await Async::sleep(FeatureFixture::neverSeconds, cancel, m_clock);
        co_return std::nullopt;
    }
    QCoro::Task<GitLabActivity> gitlabActivity(QString, QString, CancellationToken cancel) override
    {
        co_await Async::sleep(FeatureFixture::neverSeconds, cancel, m_clock);
        co_return GitLabActivity();
    }
    QCoro::Task<std::optional<qint64>> jiraIssueCount(QString, QString, QString, CancellationToken cancel) override
    {
        co_await Async::sleep(FeatureFixture::neverSeconds, cancel, m_clock);
        co_return std::nullopt;
    }
    QCoro::Task<GitLabDetails> gitlabDetails(QString, QString, qint64, CancellationToken cancel) override
    {
        co_await Async::sleep(FeatureFixture::neverSeconds, cancel, m_clock);
        co_return GitLabDetails();
    }

private:
    SleepClock &m_clock;
};

/// The delivery feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them; a "...TokenSaved" flag set true stores a
/// test credential, as the flag follows the credential) and its services never answering.
/// `called` tells each operation by name as it starts, and "open <address>", "dashboard
/// <section>" and "settings <module>" when the feature asks for a page or a module's settings;
/// the keyring is in memory and takes every write.
class DeliveryFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(DeliveryFeature *feature READ feature CONSTANT)
    Q_PROPERTY(DeliveryState *state READ state CONSTANT)

public:
    DeliveryFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_service(m_context.clock, hostsOf(m_server))
        , m_feature(context(), DeliveryServices{.client = m_service, .enabledModules = [] {
                        return QSet<ModuleID>{ModuleID::github, ModuleID::gitlab, ModuleID::jira};
                    }})
    {
        DeliveryState &state = *m_feature.state();
        if (fields.value(QStringLiteral("deliveryGitHubTokenSaved")).toBool())
            state.setDeliveryGitHubToken(QStringLiteral("ghp_view_test"));
        if (fields.value(QStringLiteral("deliveryGitLabTokenSaved")).toBool())
            state.setDeliveryGitLabToken(QStringLiteral("glpat_view_test"));
        if (fields.value(QStringLiteral("deliveryJiraTokenSaved")).toBool())
            state.setDeliveryJiraToken(QStringLiteral("jira_view_test"));
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        tellAs(QStringLiteral("open"), &m_context.requests, &FeatureRequests::webPageRequested);
        tellAs(QStringLiteral("dashboard"), &m_context.requests, &FeatureRequests::dashboardPageRequested);
        tellAs(QStringLiteral("settings"), &m_context.requests, &FeatureRequests::moduleSettingsRequested);
    }

    ~DeliveryFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] DeliveryFeature *feature() { return &m_feature; }
    [[nodiscard]] DeliveryState *state() { return m_feature.state(); }

    /// What the keyring holds for the delivery `account` ("github", "gitlab", "jiraEmail",
    /// "jiraToken"); empty when nothing.
    Q_INVOKABLE QString secret(const QString &account) const
    {
        return QString::fromUtf8(m_context.secrets.item({SecretSlots::gitHub.service.toString(), account}).value_or(QByteArray()));
    }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    /// Every provider reached at `server`, which holds its answers.
    static DeliveryService::Hosts hostsOf(LoopbackHttpServer &server)
    {
        if (!server.listen())
            qFatal("loopback server did not start");
        server.holdAnswers();
        DeliveryService::Hosts hosts;
        hosts.gitHubAPI = server.url();
        for (const QString &host : {QStringLiteral("gitlab.com"), QStringLiteral("git.example.org"),
                                    QStringLiteral("team.atlassian.net")})
            hosts.reroutes.insert(host, server.url());
        return hosts;
    }

    LoopbackHttpServer m_server;
    PendingDeliveryService m_service;
    DeliveryFeature m_feature;
};

/// Makes the fixtures, as the singleton DeliveryFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class DeliveryFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE DeliveryFeatureFixture *make(const QVariantMap &fields) { return new DeliveryFeatureFixture(fields, this); }
};
