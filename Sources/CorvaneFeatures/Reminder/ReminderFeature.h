#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Reminder/ReminderState.h"
#include "CorvaneModels/System/SystemEvent.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class AlertSound;
class DesktopNotifications;
class SettingsReader;

/// Where the reminder's services come from: asked for when first needed, as most sessions never
/// ring a reminder. Both outlive the feature.
struct ReminderServices {
    std::function<DesktopNotifications &()> notifications;
    std::function<AlertSound &()> alertSound;
};

/// The one-shot reminder: its title and time as they are edited, arming and cancelling, and the
/// alarm. The notification server keeps no schedule, so the feature waits for the reminder's
/// minute (the desktop notification) and for its moment (the beep and the banner) itself; both
/// waits run on the context's clock and check the armed date when they wake, so a re-armed or
/// cancelled reminder leaves an older wait with nothing to do. The one writer of its state; the
/// reminder card and the reminder section read the state and call these operations.
class ReminderFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application.")
    Q_PROPERTY(ReminderState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("reminder"); }
    /// Made from its services and the features it needs (ReminderFeature+Registration.cpp).
    [[nodiscard]] static ReminderFeature *make(FeatureBuild<ReminderFeature> &build);

    ReminderFeature(FeatureContext context, ReminderServices services, QObject *parent = nullptr);
    ~ReminderFeature() override;

    [[nodiscard]] ReminderState *state() const { return m_state; }

    /// Reads the title, the time (never sooner than five minutes from now; the correction is not
    /// stored) and the armed moment.
    void load(const SettingsReader &read) override;
    /// Starts the alarm of a stored reminder, and its notification while its moment is ahead; a
    /// reminder already due rings once the caller has finished.
    void start() override;

    /// The title being edited, in memory only until the reminder is armed.
    Q_INVOKABLE void setReminderTitle(const QString &title);
    /// The time being edited, in memory only until the reminder is armed.
    Q_INVOKABLE void setReminderTime(const QDateTime &time);
    /// Called as the time is shown for editing: with nothing armed, a time that has passed
    /// since it was offered moves to five minutes from now (in memory only).
    Q_INVOKABLE void offerFutureReminderTime();
    /// Arms the reminder at the edited time with the trimmed title ("Reminder" when blank);
    /// a time not in the future arms nothing and asks for a future one.
    Q_INVOKABLE void armReminder();
    /// Arms the reminder for `minutes` from now, at least one.
    Q_INVOKABLE void armReminder(double minutes);
    /// Stops the alarm, withdraws the waiting notification and forgets the armed moment; the
    /// title and time stay.
    Q_INVOKABLE void cancelReminder();

    /// The time the card counts down from.
    [[nodiscard]] Q_INVOKABLE QDateTime now() const { return m_context.now(); }

private:
    /// Arms the alarm for reminderDate (none armed when it is empty); a due one fires at once.
    void scheduleReminderTask();
    /// Shows the notification at the start of the date's minute while the reminder still
    /// holds that date; replaces one still waiting.
    void scheduleReminderNotification(const QDateTime &date, const QString &title);
    /// Withdraws the notification while it waits for its minute.
    void withdrawReminderNotification();
    void sendReminderNotice();
    void fireReminder();

    struct ReminderNotice {
        QDateTime reminderDate;
        QString title;
    };

    FeatureContext m_context;
    ReminderServices m_services;
    ReminderState *m_state;
    TaskHandle m_reminderTask;             ///< the wait for the reminder's moment
    TaskHandle m_reminderNotificationTask; ///< the wait for the reminder's minute
    /// The notification due at the reminder's minute, until it is shown or withdrawn.
    std::optional<ReminderNotice> m_pendingReminderNotice;
    LivenessGuard m_liveness; ///< last: ends first
};
