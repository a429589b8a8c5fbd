// The reminder's arming, its alarm and its desktop notification. A reminder set on a whole
// minute has both waits end at the same moment: whichever wakes first, the notification is
// shown once.
#include "CorvaneFeatures/Reminder/ReminderFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/NextTurn.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/AlertSound.h"
#include "CorvaneServices/Desktop/DesktopNotifications.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

/// Stored settings of the feature: the title as text, the time and the armed moment as dates.
/// The title and time are written only when a reminder is armed.

/// How far ahead the edited time moves once a reminder has fired, and the earliest time a
/// launch offers, in seconds.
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

ReminderFeature::ReminderFeature(FeatureContext context, ReminderServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new ReminderState(this))
{
}

ReminderFeature::~ReminderFeature()
{
    m_liveness.end();
    m_reminderTask.cancel();
    m_reminderNotificationTask.cancel();
}

void ReminderFeature::load(const SettingsReader &read)
{
    m_state->setReminderTitle(read.value(SettingKeys::reminderTitle));
    const QDateTime earliest = m_context.now().addSecs(nextReminderOffset);
    const std::optional<QDateTime> stored = read.value(SettingKeys::reminderTime);
    m_state->setReminderTime(stored && *stored > earliest ? *stored : earliest);
    m_state->setReminderDate(read.value(SettingKeys::reminderDate));
}

void ReminderFeature::start()
{
    scheduleReminderTask();
    if (const std::optional<QDateTime> date = m_state->reminderDate(); date && *date > m_context.now())
        scheduleReminderNotification(*date, m_state->reminderTitle());
}

void ReminderFeature::setReminderTitle(const QString &title)
{
    m_state->setReminderTitle(title);
}

void ReminderFeature::setReminderTime(const QDateTime &time)
{
    m_state->setReminderTime(time);
}

void ReminderFeature::offerFutureReminderTime()
{
    const QDateTime now = m_context.now();
    if (!m_state->reminderDate() && m_state->reminderTime() <= now)
        m_state->setReminderTime(now.addSecs(nextReminderOffset));
}

void ReminderFeature::armReminder()
{
    m_context.traceOperation("armReminder"_L1);
    const QString title = m_state->reminderTitle().trimmed();
    m_state->setReminderTitle(title.isEmpty() ? u"Reminder"_s : title);
    const QDateTime time = m_state->reminderTime();
    if (time <= m_context.now()) {
        m_context.requests.showWorkspaceMessage(u"Choose a future reminder time."_s);
        return;
    }
    m_state->setReminderDate(time);
    m_context.settings.set(SettingKeys::reminderTitle, m_state->reminderTitle());
    m_context.settings.set(SettingKeys::reminderTime, time);
    m_context.settings.set(SettingKeys::reminderDate, time);
    m_context.requests.showWorkspaceMessage(std::nullopt);
    scheduleReminderNotification(time, m_state->reminderTitle());
    scheduleReminderTask();
}

void ReminderFeature::armReminder(double minutes)
{
    const double seconds = std::max(minutes, 1.0) * 60;
    m_state->setReminderTime(m_context.now().addMSecs(static_cast<qint64>(seconds * 1000)));
    armReminder();
}

void ReminderFeature::cancelReminder()
{
    m_context.traceOperation("cancelReminder"_L1);
    m_reminderTask.cancel();
    withdrawReminderNotification();
    m_state->setReminderDate(std::nullopt);
    m_context.settings.remove(SettingKeys::reminderDate);
}

void ReminderFeature::scheduleReminderTask()
{
    m_context.traceOperation("scheduleReminderTask"_L1);
    m_reminderTask.cancel();
    const std::optional<QDateTime> armed = m_state->reminderDate();
    if (!armed)
        return;
    m_reminderTask = TaskHandle::start([this, date = *armed](CancellationToken token) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        // A reminder already due fires once its caller (start-up, arming) has finished.
        co_await NextTurn();
        if (!alive || token.isCancelled())
            co_return;
        const bool elapsed = co_await Async::sleep(secondsUntil(m_context.now(), date), token, m_context.clock);
        if (!elapsed || !alive || token.isCancelled())
            co_return;
        if (m_state->reminderDate() != date)
            co_return;
        fireReminder();
    });
}

void ReminderFeature::fireReminder()
{
    m_context.traceOperation("fireReminder"_L1);
    const std::optional<QDateTime> firing = m_state->reminderDate();
    m_state->setReminderDate(std::nullopt);
    // Offered for the next reminder; kept in memory only.
    m_state->setReminderTime(m_context.now().addSecs(nextReminderOffset));
    m_context.settings.remove(SettingKeys::reminderDate);
    // This reminder's notification is due by now, its minute never being later than the
    // reminder: when its own wait has not woken yet it is shown here, not withdrawn.
    if (m_pendingReminderNotice && m_pendingReminderNotice->reminderDate == firing)
        sendReminderNotice();
    withdrawReminderNotification();
    m_services.alertSound().play();
    SystemEvent banner;
    banner.title = localized(CORVANE_TR_NOOP("Reminder"));
    banner.detail = m_state->reminderTitle();
    banner.symbol = u"alarm.fill"_s;
    m_context.requests.showBanner(banner);
}

void ReminderFeature::scheduleReminderNotification(const QDateTime &date, const QString &title)
{
    m_context.traceOperation("scheduleReminderNotification"_L1);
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
            const bool elapsed = co_await Async::sleep(secondsUntil(m_context.now(), minute), token, m_context.clock);
            if (!elapsed || !alive || token.isCancelled() || m_state->reminderDate() != date)
                co_return;
            sendReminderNotice();
        });
}

void ReminderFeature::sendReminderNotice()
{
    if (!m_pendingReminderNotice)
        return;
    const QString title = std::exchange(m_pendingReminderNotice, std::nullopt)->title;
    m_context.traceOperation("notifyReminder"_L1);
    Async::detach(ignoringAnswer(
        m_services.notifications().notify(title, localized(CORVANE_TR_NOOP("Reminder from Corvane")))));
}

void ReminderFeature::withdrawReminderNotification()
{
    m_reminderNotificationTask.cancel();
    m_pendingReminderNotice.reset();
}

#include "moc_ReminderFeature.cpp"
