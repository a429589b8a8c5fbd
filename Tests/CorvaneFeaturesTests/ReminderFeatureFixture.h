#pragma once

#include "CountedAlertSound.h"
#include "FeatureFixture.h"

#include "CorvaneFeatures/Reminder/ReminderFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"

#include <QtDBus/QDBusConnection>

/// The reminder feature the views are handed in their tests, on settings in memory and the
/// manual clock, starting as a first launch does (titled "Reminder", nothing armed). Its alarm
/// beeps into a counter (`beeps`) and its notifications go to a bus that is not connected.
class ReminderFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(ReminderFeature *feature READ feature CONSTANT)
    Q_PROPERTY(ReminderState *state READ state CONSTANT)
    Q_PROPERTY(int beeps READ beeps)

public:
    explicit ReminderFeatureFixture(QObject *parent)
        : FeatureFixture(parent)
        , m_notifications(QDBusConnection(QStringLiteral("corvane-no-bus")))
        , m_feature(context(), ReminderServices{
              .notifications = [this]() -> DesktopNotifications & { return m_notifications; },
              .alertSound = [this]() -> AlertSound & { return m_sound; },
          })
    {
        m_feature.load(SettingsReader(*m_context.settings));
    }

    [[nodiscard]] ReminderFeature *feature() { return &m_feature; }
    [[nodiscard]] ReminderState *state() { return m_feature.state(); }
    [[nodiscard]] int beeps() const { return m_sound.plays; }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override { return m_feature.state()->assign(name, value); }

    CountedAlertSound m_sound;
    DesktopNotifications m_notifications;
    ReminderFeature m_feature;
};

/// Makes the fixtures, as the singleton ReminderFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class ReminderFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE ReminderFeatureFixture *make() { return new ReminderFeatureFixture(this); }
};
