#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Calendar/CalendarFeatureState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneModels/System/SystemEvent.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class DashboardNavigationFeature;
class ModuleCatalogueFeature;
class CalendarService;
class LinkOpener;
class SettingsReader;
enum class CalendarAuthorization;

/// What the calendar feature is handed besides its context. The reader and the link opener
/// outlive the feature.
struct CalendarServices {
    CalendarService &reader;
    /// Opens links of outside data (web and mail only); asked for when first needed.
    std::function<const LinkOpener &()> links;
    /// Starts a program with its arguments; false when it did not start.
    std::function<bool(const QString &, const QStringList &)> launch;
    /// Hands the calendars to read to the reader.
    std::function<void(const QList<QUrl> &)> useSources;
    /// Whether the big calendar band is in the deck: its events are read only then.
    std::function<bool()> bigCalendarShown;
    /// Asks the user for a calendar file (.ics); none when cancelled.
    std::function<QCoro::Task<std::optional<QUrl>>()> chooseFile;
};

/// The calendars: access and the next event, today's timeline, the "MEETING SOON" banner, the
/// big calendar's month, selected day and events, and the calendars read. The one writer of
/// its state; the calendar card, the big calendar band, the calendar sections, the Overview,
/// the Integrations page and the lock screen read the state and call these operations.
class CalendarFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(CalendarFeatureState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("calendar"); }
    using Needs = FeatureNeeds<ModuleCatalogueFeature, DashboardNavigationFeature>;
    /// Made from its services and the features it needs (CalendarFeature+Registration.cpp).
    [[nodiscard]] static CalendarFeature *make(FeatureBuild<CalendarFeature> &build);
    /// Its refresh, its part of a full and a dated refresh, and the module loop's first step, which
    /// the loop waits for: due at the timeline's next moment, and periodically for calendar addresses.
    [[nodiscard]] FeatureRefresh refreshes() override;

    CalendarFeature(FeatureContext context, CalendarServices services, QObject *parent = nullptr);
    ~CalendarFeature() override;

    [[nodiscard]] CalendarFeatureState *state() const { return m_state; }

    /// Reads "calendarSources" and hands the calendars it names to the reader (with none
    /// stored, the desktop's own).
    void load(const SettingsReader &read) override;

    /// Reads the next event, today's timeline and what could not be read, then the big
    /// calendar's month when the band is in the deck, and announces a meeting about to start.
    /// With `requestAccess`, asks for access first (calendarConnecting meanwhile).
    QCoro::Task<void> refreshCalendar(bool requestAccess = false);
    /// Asks for access and reads the calendars again; with no calendar to read even then,
    /// asks for the calendar's settings, where calendars are added.
    Q_INVOKABLE void connectCalendar();
    QCoro::Task<void> connectingCalendar();
    /// The desktop's calendar application; without one, the Dashboard's Overview.
    Q_INVOKABLE void openCalendarApp();
    /// Opens the event's link when it is a web or mail link; otherwise the calendar application.
    /// When no program opens the link, a banner and the workspace say so.
    Q_INVOKABLE void openEvent(const CalendarEvent &event);
    /// The compact event's tap: the current event's link (web and mail only), else the
    /// Dashboard's overview.
    Q_INVOKABLE void openCalendarEvent();
    /// Opens a link of the big calendar's agenda when it is a web or mail link.
    Q_INVOKABLE void openWebPage(const QString &text);
    /// Asks for the place the calendars read are set ("Privacy_Calendars").
    Q_INVOKABLE void openPrivacySettings(const QString &anchor) { m_context.requests.openPrivacySettings(anchor); }
    /// Read afresh on every call; reading a calendar address takes a download, so it is awaited.
    QCoro::Task<CalendarAuthorization> calendarAuthStatus();

    /// Loads the events of the 42 days shown; a read for a month left meanwhile is dropped.
    QCoro::Task<void> refreshBigCalendar();
    /// Starts refreshBigCalendar(), as the band does when it comes on screen.
    Q_INVOKABLE void loadBigCalendar();
    Q_INVOKABLE void shiftBigCalendarMonth(int months);
    Q_INVOKABLE void showBigCalendarToday();
    Q_INVOKABLE void selectBigCalendarDay(const QDateTime &day);

    /// Adds a calendar file (a path or file address) or an http, https or webcal address to
    /// "calendarSources" and reads the calendars again; anything else is refused with a
    /// sentence, and a source already listed is not added twice.
    Q_INVOKABLE void addCalendarSource(const QString &text);
    /// Asks for a calendar file (.ics) and adds it; nothing when cancelled.
    Q_INVOKABLE void chooseCalendarFile();
    /// Removes the listed source; with none left, the desktop's own calendars are read again.
    Q_INVOKABLE void removeCalendarSource(const QString &source);

    /// The calendar's event, else the first of today's timeline that has not ended at `at`.
    [[nodiscard]] std::optional<CalendarEvent> joinableEvent(const QDateTime &at) const;
    /// The event's title, "|" and its start in seconds since 1970 ("Standup|1700000000.0").
    [[nodiscard]] static QString meetingAlertKey(const CalendarEvent &event);

    /// The time the card's countdowns count from.
    [[nodiscard]] Q_INVOKABLE QDateTime now() const { return m_context.now(); }

Q_SIGNALS:
    /// No calendar application: the Dashboard's Overview shows the calendar.
    void overviewRequested();

private:
    /// Raises "MEETING SOON" for the first event of `timeline` about to start at `at`, once per
    /// meeting key.
    void announceMeeting(const QList<CalendarEvent> &timeline, const QDateTime &at);
    /// Writes "calendarSources" (removed when empty), hands the list to the reader, reads again.
    void applyCalendarSources(const QStringList &sources);
    void useSources(const std::optional<QStringList> &stored);

    FeatureContext m_context;
    CalendarServices m_services;
    CalendarFeatureState *m_state;
    std::optional<QString> m_lastMeetingAlertKey;
    LivenessGuard m_liveness; ///< last: ends first
};
