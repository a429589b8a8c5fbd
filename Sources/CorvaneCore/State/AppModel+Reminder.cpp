// The reminder's alarm and its desktop notification. The notification server keeps no
// schedule, so the model waits for the reminder's minute itself; both waits run on the
// sleep-counting clock and check the armed date when they wake, so a re-armed or cancelled
// reminder leaves an older wait with nothing to do. A reminder set on a whole minute has both
// waits end at the same moment: whichever wakes first, the notification is shown once.
#include "AppModel.h"

#include "AppModelFactory.h"
#include "NextTurn.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/AlertSound.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

/// How far ahead the editor's time moves once a reminder has fired, in seconds.
constexpr qint64 nextReminderOffset = 300;

/// The seconds from `now` until `date`; none left when it has passed.
double secondsUntil(const QDateTime &now, const QDateTime &date)
{
    return std::max<double>(0, static_cast<double>(now.msecsTo(date)) / 1000);
}

/// Lets a notification call run to its end. Without a notification server only the alarm in
/// the panel reminds: nothing to report.
QCoro::Task<void> ignoringAnswer(QCoro::Task<std::optional<quint32>> call)
{
    static_cast<void>(co_await std::move(call));
}

} // namespace

DesktopNotifications &AppModel::notifications()
{
    if (!m_notifications)
        m_notifications = m_factory->notifications();
    return *m_notifications;
}

AlertSound &AppModel::alertSound()
{
    if (!m_alertSound)
        m_alertSound = m_factory->alertSound();
    return *m_alertSound;
}

void AppModel::scheduleReminderTask()
{
    trace("scheduleReminderTask"_L1);
    m_reminderTask.cancel();
    const std::optional<QDateTime> armed = reminderDate();
    if (!armed)
        return;
    m_reminderTask = TaskHandle::start([this, date = *armed](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        // A reminder already due fires once its caller (start-up, arming) has finished.
        co_await NextTurn();
        if (!alive || token.isCancelled())
            co_return;
        const bool elapsed = co_await Async::sleep(secondsUntil(now(), date), token, m_clock);
        if (!elapsed || !alive || token.isCancelled())
            co_return;
        if (reminderDate() != date)
            co_return;
        fireReminder();
    });
}

void AppModel::fireReminder()
{
    trace("fireReminder"_L1);
    const std::optional<QDateTime> firing = reminderDate();
    setReminderDate(std::nullopt);
    // Offered for the next reminder; kept in memory only.
    setReminderTime(now().addSecs(nextReminderOffset));
    defaults().remove(u"reminderDate"_s);
    // This reminder's notification is due by now, its minute never being later than the
    // reminder: when its own wait has not woken yet it is shown here, not withdrawn.
    if (m_pendingReminderNotice && m_pendingReminderNotice->reminderDate == firing)
        sendReminderNotice();
    withdrawReminderNotification();
    alertSound().play();
    SystemEvent banner;
    banner.title = localized(CORVANE_TR_NOOP("Reminder"));
    banner.detail = reminderTitle();
    banner.symbol = u"alarm.fill"_s;
    showSystemEvent(banner);
}

void AppModel::scheduleReminderNotification(const QDateTime &date, const QString &title)
{
    trace("scheduleReminderNotification"_L1);
    // At once, before anything waits: re-arming never leaves two notifications pending.
    withdrawReminderNotification();
    // The notification comes at the start of the reminder's minute, as a calendar trigger would.
    QDateTime minute = date.toLocalTime();
    minute.setTime(QTime(minute.time().hour(), minute.time().minute()));
    m_pendingReminderNotice = ReminderNotice{.reminderDate = date, .title = title};
    m_reminderNotificationTask =
        TaskHandle::start([this, date, minute](CancellationToken token) -> QCoro::Task<void> {
            const LivenessToken alive = m_liveness.token();
            co_await NextTurn();
            if (!alive || token.isCancelled())
                co_return;
            const bool elapsed = co_await Async::sleep(secondsUntil(now(), minute), token, m_clock);
            if (!elapsed || !alive || token.isCancelled() || reminderDate() != date)
                co_return;
            sendReminderNotice();
        });
}

void AppModel::sendReminderNotice()
{
    if (!m_pendingReminderNotice)
        return;
    const QString title = std::exchange(m_pendingReminderNotice, std::nullopt)->title;
    trace("notifyReminder"_L1);
    Async::detach(ignoringAnswer(notifications().notify(title, localized(CORVANE_TR_NOOP("Reminder from Corvane")))));
}

void AppModel::withdrawReminderNotification()
{
    m_reminderNotificationTask.cancel();
    m_pendingReminderNotice.reset();
}
