#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Uptime/UptimeFeature.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"

#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>

/// The uptime feature the views are handed in their tests, its state set from `fields` (the
/// state's property names), its checks never answering, so the state stays as the test set it
/// but for what an operation changes at once. `called` tells each operation by name, "check"
/// and the addresses of each round of checks, "open <address>" and "settings" when the feature
/// asks for a page or its settings.
class UptimeFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(UptimeFeature *feature READ feature CONSTANT)
    Q_PROPERTY(UptimeFeatureState *state READ state CONSTANT)

public:
    UptimeFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_notifications(QDBusConnection(QStringLiteral("no-bus")))
        , m_feature(context(), UptimeServices{
              .checkAll = [this](QList<QString> addresses) -> QCoro::Task<QHash<QString, UptimeCheck>> {
                  Q_EMIT called(QStringLiteral("check ") + QStringList(addresses).join(u' '));
                  co_await neverAnswered(m_context.clock);
                  co_return QHash<QString, UptimeCheck>();
              },
              .notifications = [this]() -> DesktopNotifications & { return m_notifications; },
          })
    {
        tellAs(QStringLiteral("open"), &m_context.requests, &FeatureRequests::webPageRequested);
        connect(&m_context.requests, &FeatureRequests::moduleSettingsRequested, this,
                [this] { Q_EMIT called(QStringLiteral("settings")); });
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    ~UptimeFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] UptimeFeature *feature() { return &m_feature; }
    [[nodiscard]] UptimeFeatureState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    DesktopNotifications m_notifications;
    UptimeFeature m_feature;
};

/// Makes the fixtures, as the singleton UptimeFixtures of Corvane.FeatureFixtures; each lives as
/// long as the engine.
class UptimeFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE UptimeFeatureFixture *make(const QVariantMap &fields) { return new UptimeFeatureFixture(fields, this); }
};
