#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/ClickUp/ClickUpFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Business/ClickUpService.h"

#include <QtCore/QVariantMap>

/// A ClickUp service whose every request waits until it is cancelled: a reload the band starts
/// stays running, so the band keeps showing the tasks the test gave it.
class PendingClickUpService final : public ClickUpService
{
public:
    explicit PendingClickUpService(SleepClock &clock) : m_clock(clock) {}

    QCoro::Task<CredentialCheck> profileValid(QString, CancellationToken cancel) const override
    {
        co_await Async::sleep(FeatureFixture::neverSeconds, cancel, m_clock);
        co_return CredentialCheck::unreachable;
    }
    QCoro::Task<std::optional<QList<ClickUpWorkspace>>> workspaces(QString, CancellationToken cancel) const override
    {
        co_await Async::sleep(FeatureFixture::neverSeconds, cancel, m_clock);
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QList<ClickUpTask>>> tasks(QString, CancellationToken cancel) const override
    {
        co_await Async::sleep(FeatureFixture::neverSeconds, cancel, m_clock);
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QList<ClickUpTask>>> viewTasks(QString, QString, QString,
                                                             CancellationToken cancel) const override
    {
        co_await Async::sleep(FeatureFixture::neverSeconds, cancel, m_clock);
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QString>> viewName(QString, QString, CancellationToken cancel) const override
    {
        co_await Async::sleep(FeatureFixture::neverSeconds, cancel, m_clock);
        co_return std::nullopt;
    }

private:
    SleepClock &m_clock;
};

/// The ClickUp feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them) and its services never answering, so
/// the state stays as the test set it. `called` also tells "dashboard <section>" and
/// "open <address>".
class ClickUpFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(ClickUpFeature *feature READ feature CONSTANT)

public:
    ClickUpFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_service(m_context.clock)
        , m_feature(context(), m_service)
    {
        ClickUpState &state = *m_feature.state();
        // A stored token is what makes the band connected and lets it reload.
        if (fields.value(QStringLiteral("clickUpTokenSaved")).toBool())
            state.setClickUpToken(QStringLiteral("pk_view_test"));
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        tellAs(QStringLiteral("dashboard"), &m_context.requests, &FeatureRequests::dashboardPageRequested);
        tellAs(QStringLiteral("open"), &m_context.requests, &FeatureRequests::webPageRequested);
    }

    ~ClickUpFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] ClickUpFeature *feature() { return &m_feature; }

    /// Makes the keyring refuse every write and deletion, so a saved token goes no further.
    Q_INVOKABLE void refuseKeyring() { m_context.secrets.setFailure(SecretStatus::locked); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override { return m_feature.state()->assign(name, value); }

    PendingClickUpService m_service;
    ClickUpFeature m_feature;
};

/// Makes the fixtures, as `clickUpFixtures` in the Quick Tests' root context; each lives as
/// long as the engine.
class ClickUpFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE ClickUpFeatureFixture *make(const QVariantMap &fields) { return new ClickUpFeatureFixture(fields, this); }
};
