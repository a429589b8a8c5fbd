#include "ScreenTimeService.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtGui/QGuiApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {


bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

ScreenTimeService::ScreenTimeService(SettingsStore &defaults, FrontmostAppTracker &tracker, const QDateTime &now)
    : m_defaults(defaults), m_tracker(tracker), m_day(startOfDay(now)), m_previousSample(now)
{
    load();
}

QDateTime ScreenTimeService::startOfDay(const QDateTime &moment)
{
    return moment.toLocalTime().date().startOfDay();
}

bool ScreenTimeService::isTrackableBundleID(const QString &bundleID)
{
    const QString own = QGuiApplication::desktopFileName();
    return isTrackableBundleID(bundleID, own.isEmpty() ? std::nullopt : std::optional(own));
}

bool ScreenTimeService::isTrackableBundleID(const QString &bundleID, const std::optional<QString> &ownBundleID)
{
    const QString lower = bundleID.toLower();
    if (lower == "com.apple.loginwindow"_L1 || lower.startsWith("com.apple.screensaver"_L1))
        return false;
    return !ownBundleID || bundleID != *ownBundleID;
}

void ScreenTimeService::load()
{
    const std::optional<QDateTime> storedDay = m_defaults.dateValue(SettingKeys::screenTimeDay);
    if (!storedDay || *storedDay != m_day)
        return;
    // Totals that are not numbers are dropped one by one.
    const QVariantMap totals = m_defaults.map(SettingKeys::screenTimeTotals).value_or(QVariantMap{});
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        if (isNumber(it.value()))
            m_totals.insert(it.key(), it.value().toDouble());
    }
    // Names are taken only when every one of them is text.
    const QVariantMap names = m_defaults.map(SettingKeys::screenTimeNames).value_or(QVariantMap{});
    const bool allText = std::all_of(names.cbegin(), names.cend(),
                                     [](const QVariant &name) { return name.typeId() == QMetaType::QString; });
    if (allText) {
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            m_names.insert(it.key(), it.value().toString());
    }
    m_totals.removeIf([](const auto &entry) { return !isTrackableBundleID(entry.key()); });
    m_names.removeIf([](const auto &entry) { return !isTrackableBundleID(entry.key()); });
}

ScreenTimeSnapshot ScreenTimeService::sample(const QDateTime &now)
{
    // A new (or earlier) day starts empty; the interval across the change is credited to nobody.
    const QDateTime day = startOfDay(now);
    if (day != m_day) {
        m_day = day;
        m_totals.clear();
        m_names.clear();
        m_previousBundleID.reset();
    }

    // The window in front while the session is locked or idle is nobody's time.
    const bool awayInInterval = m_awaySincePreviousSample;
    m_awaySincePreviousSample = m_userAway;
    if (!awayInInterval && m_previousBundleID && isTrackableBundleID(*m_previousBundleID)) {
        const double elapsed = static_cast<double>(m_previousSample.msecsTo(now)) / 1000.0;
        // A clock set back credits nothing.
        m_totals[*m_previousBundleID] += std::max(elapsed, 0.0);
    }

    std::optional<QString> foregroundName;
    const std::optional<FrontmostApp> front = m_userAway ? std::nullopt : m_tracker.frontmostApp();
    if (front && front->isRegular && !front->bundleID.isEmpty() && isTrackableBundleID(front->bundleID)) {
        m_previousBundleID = front->bundleID;
        const QString name = front->name.value_or(front->bundleID);
        m_names.insert(front->bundleID, name);
        foregroundName = name;
    } else {
        m_previousBundleID.reset();
    }
    m_previousSample = now;

    if (!m_lastPersisted.isValid() || m_lastPersisted.msecsTo(now) >= persistIntervalSeconds * 1000)
        persist(now);
    return snapshot(foregroundName);
}

void ScreenTimeService::reset(const QDateTime &now)
{
    m_totals.clear();
    m_names.clear();
    m_previousBundleID.reset();
    m_previousSample = now;
    // The day is written as it is, and the last write time stays.
    m_defaults.set(SettingKeys::screenTimeDay, m_day);
    m_defaults.set(SettingKeys::screenTimeTotals, QVariantMap{});
    m_defaults.set(SettingKeys::screenTimeNames, QVariantMap{});
}

void ScreenTimeService::setUserAway(bool away)
{
    m_userAway = away;
    if (away)
        m_awaySincePreviousSample = true;
}

void ScreenTimeService::persist(const QDateTime &now)
{
    QVariantMap totals;
    for (auto it = m_totals.cbegin(); it != m_totals.cend(); ++it)
        totals.insert(it.key(), it.value());
    QVariantMap names;
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
        names.insert(it.key(), it.value());
    m_defaults.set(SettingKeys::screenTimeDay, m_day);
    m_defaults.set(SettingKeys::screenTimeTotals, totals);
    m_defaults.set(SettingKeys::screenTimeNames, names);
    m_lastPersisted = now;
}

ScreenTimeSnapshot ScreenTimeService::snapshot(const std::optional<QString> &foregroundName) const
{
    ScreenTimeSnapshot result;
    std::optional<QString> top;
    for (auto it = m_totals.cbegin(); it != m_totals.cend(); ++it) {
        result.totalSeconds += it.value();
        if (!top || it.value() > result.topAppSeconds) {
            top = it.key();
            result.topAppSeconds = it.value();
        }
    }
    if (top && m_names.contains(*top))
        result.topAppName = m_names.value(*top);

    QList<std::pair<QString, double>> ranked;
    for (auto it = m_totals.cbegin(); it != m_totals.cend(); ++it)
        ranked.append({it.key(), it.value()});
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    for (const auto &[bundleID, seconds] : ranked.first(std::min<qsizetype>(ranked.size(), maxListedApps)))
        result.apps.append(ScreenTimeApp{bundleID, m_names.value(bundleID, bundleID), seconds});
    result.foregroundAppName = foregroundName;
    return result;
}
