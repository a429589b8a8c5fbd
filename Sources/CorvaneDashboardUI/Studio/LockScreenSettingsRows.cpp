/*
 * Turns the lock-screen preferences into the rows of a settings block and hands a flipped switch
 * to the feature. A fixed table gives each row's order, kind and text and, for a switch, the
 * preference behind it. rows() walks that table afresh on each call and reads the current values,
 * so no list of rows is kept here.
 */
#include "LockScreenSettingsRows.h"

#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/State/StatePropertyWatch.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

using Flag = bool LockScreenSections::Preferences::*;

using Kind = LockScreenSettingsKind::Kind;

// A switch names its preference twice, as text that goes out with the row for writing and as a
// member pointer that rows() reads through; both must name the same preference.
struct BlockRow {
    Kind kind;
    const char *label;
    const char *flag; ///< the member's name; empty for labels and the note
    // Null for labels and the note, so rows() tests it before reading through it.
    Flag member;
};

// The count is written out: with fewer than 11 entries the rest would be zero-filled and show up
// as Platform rows with null texts.
const std::array<BlockRow, 11> blockRows{{
    // Said first: these choices shape Corvane's lock-screen views, which the panel cannot show.
    {LockScreenSettingsKind::Platform,
     CORVANE_TR_NOOP("Linux lets no program draw over the lock screen: while the screen is locked the panel hides and comes back when you unlock."),
     "", nullptr},
    {LockScreenSettingsKind::Group, CORVANE_TR_NOOP("Click the locked notch to show"), "", nullptr},
    {LockScreenSettingsKind::Switch, CORVANE_TR_NOOP("Now playing and playback controls"), "media", &LockScreenSections::Preferences::media},
    {LockScreenSettingsKind::Switch, CORVANE_TR_NOOP("Next prayer and adhan Stop"), "prayer", &LockScreenSections::Preferences::prayer},
    {LockScreenSettingsKind::Switch, CORVANE_TR_NOOP("Weather and battery"), "glance", &LockScreenSections::Preferences::glance},
    {LockScreenSettingsKind::Switch, CORVANE_TR_NOOP("Next calendar event"), "calendar", &LockScreenSections::Preferences::calendar},
    {LockScreenSettingsKind::Group, CORVANE_TR_NOOP("Centre of the lock screen"), "", nullptr},
    {LockScreenSettingsKind::Switch, CORVANE_TR_NOOP("Now playing (artwork, scrub, volume, output)"), "mediaCard",
     &LockScreenSections::Preferences::mediaCard},
    {LockScreenSettingsKind::Switch, CORVANE_TR_NOOP("Lyrics in now playing"), "lyrics", &LockScreenSections::Preferences::lyrics},
    {LockScreenSettingsKind::Switch, CORVANE_TR_NOOP("Today's prayer times"), "prayerCard", &LockScreenSections::Preferences::prayerCard},
    {LockScreenSettingsKind::Note,
     CORVANE_TR_NOOP("Visible to anyone at your computer without unlocking. Calendar shows your next event's title and time."),
     "", nullptr},
}};

} // namespace

LockScreenSettingsRows::LockScreenSettingsRows(QObject *parent)
    : QObject(parent)
{
}

void LockScreenSettingsRows::setLockScreen(LockScreenFeature *lockScreen)
{
    if (m_lockScreen == lockScreen)
        return;
    m_lockScreen = lockScreen;
    StatePropertyWatch::followSignalsUntil(
        m_connections, this, lockScreen ? lockScreen->state() : nullptr, [this] { setLockScreen(nullptr); },
        &LockScreenState::lockScreenPreferencesChanged);
    // Another feature can mean other values in the switches, so the rows are announced along with
    // the property.
    Q_EMIT lockScreenChanged();
    Q_EMIT changed();
}

QList<LockScreenSettingsRow> LockScreenSettingsRows::rows() const
{
    // Without a feature the block still has all its rows, showing the default preferences.
    const LockScreenSections::Preferences preferences =
        m_lockScreen ? m_lockScreen->state()->lockScreenPreferences() : LockScreenSections::Preferences::defaults();
    QList<LockScreenSettingsRow> rows;
    for (const BlockRow &row : blockRows) {
        // With mediaCard false and lyrics true, the lyrics row comes out on but not enabled. Rows
        // without a member are off and enabled.
        const bool on = row.member && preferences.*row.member;
        // Lyrics belong to the now-playing card: without it they cannot show.
        const bool enabled = row.member != &LockScreenSections::Preferences::lyrics || preferences.mediaCard;
        rows.append({
            .kind = row.kind,
            .label = localized(row.label),
            .flag = QString::fromLatin1(row.flag),
            .on = on,
            .enabled = enabled,
        });
    }
    return rows;
}

// Takes the text a switch row carries in its flag; without a feature the call does nothing.
void LockScreenSettingsRows::set(const QString &flag, bool on)
{
    if (m_lockScreen)
        m_lockScreen->setLockScreenPreference(flag, on);
}

#include "moc_LockScreenSettingsRows.cpp"
