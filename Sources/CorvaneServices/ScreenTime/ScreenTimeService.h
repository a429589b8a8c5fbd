#pragma once

#include "FrontmostAppTracker.h"
#include "CorvaneModels/System/ScreenTimeSnapshot.h"

#include <QtCore/QDateTime>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

class SettingsStore;

/// Measures how long each application is in front today: each sample credits the time since
/// the previous one to the application that was in front at the previous sample. The owner
/// samples whenever the tracker announces another window in front, when the user leaves or
/// comes back and before the computer sleeps, so an interval has one application throughout.
/// Totals belong to the current local day, survive relaunches through the settings store
/// ("screenTimeDay", "screenTimeTotals", "screenTimeNames", written at most every 30 seconds)
/// and start afresh on a new day. Nothing counts while the user is away (a locked session
/// counts no more than the login window) or the computer sleeps. GUI thread only.
class ScreenTimeService
{
public:
    /// Least seconds between two writes to the settings store.
    static constexpr double persistIntervalSeconds = 30;
    /// Applications in a snapshot's list.
    static constexpr int maxListedApps = 5;

    /// Loads today's stored totals (`now` decides what today is); writes nothing. Both
    /// references must outlive the service.
    ScreenTimeService(SettingsStore &defaults, FrontmostAppTracker &tracker,
                      const QDateTime &now = QDateTime::currentDateTime());

    /// Credits the time since the previous sample, notes the frontmost application and gives
    /// today's totals. Never fails.
    ScreenTimeSnapshot sample(const QDateTime &now = QDateTime::currentDateTime());
    /// The time since the previous sample is credited to nobody: nobody followed the windows.
    void skipInterval() { m_awaySincePreviousSample = true; }
    /// Where the frontmost application comes from; it announces each change.
    [[nodiscard]] FrontmostAppTracker &tracker() const { return m_tracker; }
    /// Empties today's totals and names and stores the empty state at once.
    void reset(const QDateTime &now = QDateTime::currentDateTime());

    /// Whether nobody is at the session: it is locked, the screen saver runs, it has been idle
    /// past the screen's blank, or the computer sleeps. Nothing is credited for an interval in
    /// which the user was away, however briefly. The owner keeps it current from the
    /// system-events feed (SystemEventService::userAwayChanged, the sleep and the wake).
    void setUserAway(bool away);

    /// Whether the frontmost application can be known in this session; when not, nothing is
    /// ever counted and the card can say so.
    [[nodiscard]] bool isTrackingAvailable() const { return m_tracker.isAvailable(); }

    /// False for the login window, screen savers and this application itself (the desktop
    /// file name set on the application: the application sets it at start).
    [[nodiscard]] static bool isTrackableBundleID(const QString &bundleID);
    /// As above, with `ownBundleID` as this application's identifier.
    [[nodiscard]] static bool isTrackableBundleID(const QString &bundleID, const std::optional<QString> &ownBundleID);

private:
    [[nodiscard]] static QDateTime startOfDay(const QDateTime &moment);
    void load();
    void persist(const QDateTime &now);
    [[nodiscard]] ScreenTimeSnapshot snapshot(const std::optional<QString> &foregroundName) const;

    SettingsStore &m_defaults;
    FrontmostAppTracker &m_tracker;
    QDateTime m_day;
    QMap<QString, double> m_totals;
    QMap<QString, QString> m_names;
    std::optional<QString> m_previousBundleID;
    bool m_userAway = false;
    bool m_awaySincePreviousSample = false;
    QDateTime m_previousSample;
    /// Invalid until the first write: the first sample always writes.
    QDateTime m_lastPersisted;
};
