#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "CorvaneServices/Monitor/SystemMonitorService.h"

#include <QtCore/QVariantMap>

/// The system status feature the views are handed in their tests, its state set from `fields`
/// (the state's property names, in the form QML reads them). Its monitor reads a machine that
/// is not there, so no sample is taken; the power settings and the home folder are only told.
/// `called` tells each operation as it starts.
class SystemStatusFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(SystemStatusFeature *feature READ feature CONSTANT)
    Q_PROPERTY(SystemStatusState *state READ state CONSTANT)

public:
    SystemStatusFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_monitor(QStringLiteral("/nonexistent"))
        , m_feature(context(), SystemStatusServices{
              .monitor = m_monitor,
              .launch = [](const QString &, const QStringList &) { return true; },
              .openFolder = [](const QUrl &) { return true; },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] SystemStatusFeature *feature() { return &m_feature; }
    [[nodiscard]] SystemStatusState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    SystemMonitorService m_monitor;
    SystemStatusFeature m_feature;
};

/// Makes the fixtures, as the singleton SystemStatusFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class SystemStatusFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE SystemStatusFeatureFixture *make(const QVariantMap &fields)
    {
        return new SystemStatusFeatureFixture(fields, this);
    }

    /// The BatterySnapshot of its fields (level, isCharging, isPluggedIn), for the state's
    /// `battery`.
    Q_INVOKABLE QVariant battery(const QVariantMap &fields) const
    {
        BatterySnapshot battery;
        battery.level = static_cast<qint64>(fields.value(QStringLiteral("level")).toDouble());
        battery.isCharging = fields.value(QStringLiteral("isCharging")).toBool();
        battery.isPluggedIn = fields.value(QStringLiteral("isPluggedIn")).toBool();
        return QVariant::fromValue(battery);
    }
};
