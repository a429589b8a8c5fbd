// Lyrics: which synced line is sung now, and the settings of the floating lyrics window and
// the top-bar lyric.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneModels/Markets/LyricsTimeline.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// The offset is added to the playback position, so a positive one brings lines up sooner: with
// position 9.5 and offset 0.5, the timeline is asked about 10.0.
std::optional<qsizetype> AppModel::lyricIndex(const QDateTime &date) const
{
    return LyricsTimeline::activeIndex(lyrics(), currentPosition(date) + lyricsOffset());
}

// No active line becomes an invalid QVariant, which QML sees as undefined, so it stays distinct
// from index 0.
QVariant AppModel::qmlLyricIndex(const QDateTime &date) const
{
    const std::optional<qsizetype> index = lyricIndex(date);
    return index ? QVariant(qint64(*index)) : QVariant();
}

LyricPair AppModel::lyric(const QDateTime &date) const
{
    return lyricOf(lyrics(), lyricIndex(date), media().isAvailable());
}

LyricPair AppModel::lyricOf(const QList<LyricLine> &lines, std::optional<qsizetype> index, bool mediaAvailable)
{
    if (!lines.isEmpty()) {
        // With no active line, the first one is shown as current. The clamp relies on the check
        // for an empty list above: with no lines its upper bound would be -1, below its lower
        // bound.
        const qsizetype at = std::clamp<qsizetype>(index.value_or(0), 0, lines.size() - 1);
        return {.current = lines.at(at).text,
                .next = at + 1 < lines.size() ? lines.at(at + 1).text : tr("End of synced lyrics")};
    }
    if (mediaAvailable)
        return {.current = tr("No synced lyrics found"), .next = tr("Timed lyrics appear here when a match is found")};
    return {.current = tr("Start a track to see synced lyrics"), .next = tr("Waiting for media")};
}

void AppModel::updateFloatingLyricsFontSize(double size)
{
    // A size that is no finite number changes nothing.
    if (!std::isfinite(size))
        return;
    const double clamped = std::clamp(size, floatingLyricsFontRange.lower, floatingLyricsFontRange.upper);
    // Compared after clamping, so asking again for a size past a limit already reached stores
    // nothing.
    if (clamped == floatingLyricsFontSize())
        return;
    setFloatingLyricsFontSize(clamped);
    defaults().set(SettingKeys::floatingLyricsFontSize, clamped);
}

// Shared by the four switches below, which pass their present value and the AppModelState setter
// to call. State and stored setting are both written before the signal, so a directly connected
// slot reads the new value.
void AppModel::storeLyricsSwitch(bool current, bool on, const FlagSetting &row, void (AppModelState::*write)(bool))
{
    if (current == on)
        return;
    (this->*write)(on);
    defaults().set(row, on);
    Q_EMIT lyricsPresentationChanged();
}

void AppModel::setFloatingLyricsEnabled(bool on)
{
    storeLyricsSwitch(floatingLyricsEnabled(), on, SettingKeys::floatingLyricsEnabled, &AppModelState::setFloatingLyricsEnabled);
}

void AppModel::setMenuBarLyricsEnabled(bool on)
{
    storeLyricsSwitch(menuBarLyricsEnabled(), on, SettingKeys::menuBarLyricsEnabled, &AppModelState::setMenuBarLyricsEnabled);
}

void AppModel::setFloatingLyricsLocked(bool on)
{
    storeLyricsSwitch(floatingLyricsLocked(), on, SettingKeys::floatingLyricsLocked, &AppModelState::setFloatingLyricsLocked);
}

void AppModel::setHideFloatingLyricsWhenPaused(bool on)
{
    storeLyricsSwitch(hideFloatingLyricsWhenPaused(), on, SettingKeys::hideFloatingLyricsWhenPaused,
                      &AppModelState::setHideFloatingLyricsWhenPaused);
}

void AppModel::updateLyricsOffset(double seconds)
{
    // An offset that is no finite number would unsettle every line's time: it changes nothing.
    if (!std::isfinite(seconds))
        return;
    const double clamped = std::clamp(seconds, -lyricsOffsetLimit, lyricsOffsetLimit);
    if (clamped == lyricsOffset())
        return;
    // The qualified name calls the base class's setter directly; storing and signalling are done
    // here.
    AppModelState::setLyricsOffset(clamped);
    defaults().set(SettingKeys::lyricsOffset, clamped);
    Q_EMIT lyricsPresentationChanged();
}

// Limits and the finite check are left to updateLyricsOffset: at the upper limit, a further
// positive nudge clamps back to the same value and sends no signal.
void AppModel::nudgeLyricsOffset(double delta)
{
    updateLyricsOffset(lyricsOffset() + delta);
}
