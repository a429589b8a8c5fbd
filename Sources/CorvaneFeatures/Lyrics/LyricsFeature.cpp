// The lyrics feature: the playing track's synced lines and which one is sung, the band's focus,
// and the settings of the floating lyrics window and the top-bar lyric.
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneModels/Markets/LyricsTimeline.h"
#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Media/LyricsService.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// The state is the feature's child, so QObject's destructor deletes it after the feature's own
// members are gone.
LyricsFeature::LyricsFeature(FeatureContext context, LyricsServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new LyricsState(this))
{
}

LyricsFeature::~LyricsFeature() = default;

void LyricsFeature::load(const SettingsReader &read)
{
    using namespace SettingKeys;
    // The values down to the opacity go straight to the state: nothing is written back to the
    // settings and no presentationChanged is sent, as the public setters would do on a change.
    m_state->setFloatingLyricsEnabled(read.value(floatingLyricsEnabled));
    m_state->setMenuBarLyricsEnabled(read.value(menuBarLyricsEnabled));
    m_state->setFloatingLyricsLocked(read.value(floatingLyricsLocked));
    m_state->setHideFloatingLyricsWhenPaused(read.value(hideFloatingLyricsWhenPaused));
    m_state->setFloatingLyricsHideUntilHover(read.value(floatingLyricsHideUntilHover));
    m_state->setLyricsOffset(read.value(lyricsOffset));
    m_state->setFloatingLyricsFontSize(read.value(floatingLyricsFontSize));
    m_state->setFloatingLyricsOpacity(read.value(floatingLyricsOpacity));
    // What the window holds and how it looks are stored on every write, the one at launch too:
    // a value of the wrong kind is replaced by what was read.
    setFloatingLyricsShowsArtwork(read.value(floatingLyricsShowsArtwork));
    setFloatingLyricsShowsTitle(read.value(floatingLyricsShowsTitle));
    setFloatingLyricsShowsArtist(read.value(floatingLyricsShowsArtist));
    setFloatingLyricsShowsOffset(read.value(floatingLyricsShowsOffset));
    setFloatingLyricsHighlightsCurrentLine(read.value(floatingLyricsHighlightsCurrentLine));
    setFloatingLyricsShowsUpcomingLine(read.value(floatingLyricsShowsUpcomingLine));
    setFloatingLyricsKaraoke(read.value(floatingLyricsKaraoke));
    setFloatingLyricsFontDesign(read.storedText(floatingLyricsFontDesign));
    setFloatingLyricsColorChoice(read.storedText(floatingLyricsColorChoice));
    setFloatingLyricsCustomColorHex(read.storedText(floatingLyricsCustomColorHex));
}

void LyricsFeature::clearLyrics()
{
    // Counted up before the state is emptied, so a loadLyrics() still waiting finds its number out
    // of date and leaves the state alone.
    ++m_generation;
    m_state->setLyrics({});
    // A failure belongs to the track it happened on. Left set, it would show the "could not be
    // reached" text for the next track while that one is still being searched.
    m_state->setLyricsUnreachable(false);
}

// The track is taken by value: the coroutine's frame then owns it while the search runs, whatever
// the caller does with its own.
QCoro::Task<void> LyricsFeature::loadLyrics(MediaSnapshot track)
{
    clearLyrics();
    // Read after clearLyrics() has counted up, so the number is this search's own. If one call
    // holds 1 and a later one 2, the first answer finds 2 in m_generation and is dropped, in
    // whichever order the two arrive.
    const quint64 generation = m_generation;
    // Tested first after the wait, because the feature may be gone by then and m_generation with
    // it.
    const LivenessToken alive = m_liveness.token();
    const std::optional<QList<LyricLine>> lines = co_await m_services.lyrics.lyrics(track.artist, track.title);
    // Another track was asked for, or the lines were cleared: these belong to an older one.
    if (!alive || generation != m_generation)
        co_return;
    // No value means the service was not reached; an empty list means it answered and had nothing.
    // Both leave the lines empty, so this flag alone tells lyricOf() which text to show.
    m_state->setLyricsUnreachable(!lines);
    m_state->setLyrics(lines.value_or(QList<LyricLine>()));
}

double LyricsFeature::currentPosition(const QDateTime &date) const
{
    return m_services.position(date);
}

std::optional<qsizetype> LyricsFeature::lyricIndex(const QDateTime &date) const
{
    // The offset is added to the position, so a positive one brings the lines forward: at 10 s
    // with an offset of 2, the line for 12 s is looked up. seek() must take off what is added
    // here.
    return LyricsTimeline::activeIndex(m_state->lyrics(), currentPosition(date) + m_state->lyricsOffset());
}

int LyricsFeature::lyricIndexAt(const QDateTime &date) const
{
    const std::optional<qsizetype> index = lyricIndex(date);
    return index ? int(*index) : -1;
}

LyricPair LyricsFeature::lyric(const QDateTime &date) const
{
    return lyricOf(m_state->lyrics(), lyricIndex(date), m_services.mediaAvailable(), m_state->lyricsUnreachable());
}

LyricPair LyricsFeature::lyricOf(const QList<LyricLine> &lines, std::optional<qsizetype> index, bool mediaAvailable,
                                 bool unreachable)
{
    // Lines come before both flags: once there are any, neither the media nor the service's
    // failure changes what is shown.
    if (!lines.isEmpty()) {
        const qsizetype at = std::clamp<qsizetype>(index.value_or(0), 0, lines.size() - 1);
        return {.current = lines.at(at).text,
                .next = at + 1 < lines.size() ? lines.at(at + 1).text : tr("End of synced lyrics")};
    }
    // Offline nothing was searched, so "not found" would be untrue.
    if (mediaAvailable && unreachable)
        return {.current = tr("LRCLIB could not be reached"), .next = tr("Lyrics are looked up again with the next track")};
    if (mediaAvailable)
        return {.current = tr("No synced lyrics found"), .next = tr("Timed lyrics appear here when a match is found")};
    // Without media this text is shown even when `unreachable` is set.
    return {.current = tr("Start a track to see synced lyrics"), .next = tr("Waiting for media")};
}

double LyricsFeature::lyricProgress(const QDateTime &date, qsizetype index) const
{
    // Uses the same shifted time as lyricIndex(); were the two to differ, the progress would not
    // fit the line shown as sung.
    return LyricsTimeline::progress(m_state->lyrics(), currentPosition(date) + m_state->lyricsOffset(), index);
}

void LyricsFeature::seek(const LyricLine &line)
{
    // Takes off the offset that lyricIndex() adds, so the line asked for is the one sung after the
    // jump: a line at 12 s with an offset of 2 seeks to 10 s. A line at 1 s would give -1, which
    // seekTo() raises to 0.
    seekTo(line.time - m_state->lyricsOffset());
}

void LyricsFeature::seekTo(double seconds)
{
    // With 0.0 as the first argument a NaN also ends as 0, since std::max returns its first
    // argument when the comparison is false.
    Q_EMIT seekRequested(std::max(0.0, seconds));
}

void LyricsFeature::followPlayer(MediaFeature &player)
{
    // A second call would leave the first player's connection standing beside the new one, and
    // both would raise playerChanged.
    Q_ASSERT(!m_player);
    m_player = &player;
    connect(player.state(), &MediaState::mediaChanged, this, &LyricsFeature::playerChanged);
}

MediaSnapshot LyricsFeature::playingTrack() const
{
    return m_player ? m_player->state()->media() : MediaSnapshot{};
}

void LyricsFeature::toggleLyricsFocus()
{
    m_state->setShowsLyricsFocus(!m_state->showsLyricsFocus());
    // Asked for after the flag has turned, so the layout can read the new value.
    m_context.requests.relayout();
}

// The two member pointers let one routine serve each of these switches: `read` finds the old
// value, `write` sets the new one. The signal comes last, so a listener finds the state and the
// settings already changed.
void LyricsFeature::storeSwitch(const FlagSetting &key, bool on, bool (LyricsState::*read)() const,
                                void (LyricsState::*write)(bool))
{
    if ((m_state->*read)() == on)
        return;
    (m_state->*write)(on);
    m_context.settings.set(key, on);
    Q_EMIT presentationChanged();
}

// Takes no `read` pointer because nothing is compared. It sends no presentationChanged either, so
// whatever shows these switches has to watch the state.
void LyricsFeature::storeContentSwitch(const FlagSetting &key, bool on, void (LyricsState::*write)(bool))
{
    (m_state->*write)(on);
    m_context.settings.set(key, on);
}

void LyricsFeature::setFloatingLyricsEnabled(bool on)
{
    storeSwitch(SettingKeys::floatingLyricsEnabled, on, &LyricsState::floatingLyricsEnabled,
                &LyricsState::setFloatingLyricsEnabled);
}

void LyricsFeature::setMenuBarLyricsEnabled(bool on)
{
    storeSwitch(SettingKeys::menuBarLyricsEnabled, on, &LyricsState::menuBarLyricsEnabled,
                &LyricsState::setMenuBarLyricsEnabled);
}

void LyricsFeature::setFloatingLyricsLocked(bool on)
{
    storeSwitch(SettingKeys::floatingLyricsLocked, on, &LyricsState::floatingLyricsLocked,
                &LyricsState::setFloatingLyricsLocked);
}

void LyricsFeature::setHideFloatingLyricsWhenPaused(bool on)
{
    storeSwitch(SettingKeys::hideFloatingLyricsWhenPaused, on, &LyricsState::hideFloatingLyricsWhenPaused,
                &LyricsState::setHideFloatingLyricsWhenPaused);
}

void LyricsFeature::setFloatingLyricsHideUntilHover(bool on)
{
    storeSwitch(SettingKeys::floatingLyricsHideUntilHover, on, &LyricsState::floatingLyricsHideUntilHover,
                &LyricsState::setFloatingLyricsHideUntilHover);
}

void LyricsFeature::updateLyricsOffset(double seconds)
{
    // An offset that is no finite number would unsettle every line's time: it changes nothing.
    if (!std::isfinite(seconds))
        return;
    // Clamped before it is compared, so pushing on at the limit does nothing: at 10, a nudge of
    // 0.5 gives 10.5, which is held to 10, equals the present offset and is neither stored nor
    // told.
    const double clamped = std::clamp(seconds, -lyricsOffsetLimit, lyricsOffsetLimit);
    if (clamped == m_state->lyricsOffset())
        return;
    m_state->setLyricsOffset(clamped);
    m_context.settings.set(SettingKeys::lyricsOffset, clamped);
    Q_EMIT presentationChanged();
}

void LyricsFeature::nudgeLyricsOffset(double delta)
{
    // The sum is checked and held like any other offset: 9.8 nudged by 0.5 is stored as 10.
    updateLyricsOffset(m_state->lyricsOffset() + delta);
}

void LyricsFeature::updateFloatingLyricsFontSize(double size)
{
    // A size that is no finite number changes nothing.
    if (!std::isfinite(size))
        return;
    // A size of 70 becomes 52 and one of 5 becomes 18. At 52 already, a larger size therefore ends
    // at the comparison below without a write.
    const double clamped = std::clamp(size, floatingLyricsFontRange.lower, floatingLyricsFontRange.upper);
    if (clamped == m_state->floatingLyricsFontSize())
        return;
    m_state->setFloatingLyricsFontSize(clamped);
    m_context.settings.set(SettingKeys::floatingLyricsFontSize, clamped);
}

void LyricsFeature::updateFloatingLyricsOpacity(double opacity)
{
    // Only NaN is turned away: std::clamp would let it through, and as it equals nothing it would
    // be stored. An infinity is simply held to the nearer bound.
    if (std::isnan(opacity))
        return;
    // The bounds are the key's own, unlike those of the font size, which this class declares.
    const NumberSetting &key = SettingKeys::floatingLyricsOpacity;
    const double clamped = std::clamp(opacity, key.low, key.high);
    if (clamped == m_state->floatingLyricsOpacity())
        return;
    m_state->setFloatingLyricsOpacity(clamped);
    m_context.settings.set(key, clamped);
}

void LyricsFeature::setFloatingLyricsShowsArtwork(bool on)
{
    storeContentSwitch(SettingKeys::floatingLyricsShowsArtwork, on, &LyricsState::setFloatingLyricsShowsArtwork);
}

void LyricsFeature::setFloatingLyricsShowsTitle(bool on)
{
    storeContentSwitch(SettingKeys::floatingLyricsShowsTitle, on, &LyricsState::setFloatingLyricsShowsTitle);
}

void LyricsFeature::setFloatingLyricsShowsArtist(bool on)
{
    storeContentSwitch(SettingKeys::floatingLyricsShowsArtist, on, &LyricsState::setFloatingLyricsShowsArtist);
}

void LyricsFeature::setFloatingLyricsShowsOffset(bool on)
{
    storeContentSwitch(SettingKeys::floatingLyricsShowsOffset, on, &LyricsState::setFloatingLyricsShowsOffset);
}

void LyricsFeature::setFloatingLyricsHighlightsCurrentLine(bool on)
{
    storeContentSwitch(SettingKeys::floatingLyricsHighlightsCurrentLine, on,
                       &LyricsState::setFloatingLyricsHighlightsCurrentLine);
}

void LyricsFeature::setFloatingLyricsShowsUpcomingLine(bool on)
{
    storeContentSwitch(SettingKeys::floatingLyricsShowsUpcomingLine, on,
                       &LyricsState::setFloatingLyricsShowsUpcomingLine);
}

void LyricsFeature::setFloatingLyricsKaraoke(bool on)
{
    storeContentSwitch(SettingKeys::floatingLyricsKaraoke, on, &LyricsState::setFloatingLyricsKaraoke);
}

void LyricsFeature::setFloatingLyricsFontDesign(const QString &design)
{
    // Texts are written here directly because storeContentSwitch() takes only flags. As there,
    // equal text is stored again, which load() counts on.
    m_state->setFloatingLyricsFontDesign(design);
    m_context.settings.set(SettingKeys::floatingLyricsFontDesign, design);
}

void LyricsFeature::setFloatingLyricsColorChoice(const QString &choice)
{
    m_state->setFloatingLyricsColorChoice(choice);
    m_context.settings.set(SettingKeys::floatingLyricsColorChoice, choice);
}

void LyricsFeature::setFloatingLyricsCustomColorHex(const QString &hex)
{
    m_state->setFloatingLyricsCustomColorHex(hex);
    m_context.settings.set(SettingKeys::floatingLyricsCustomColorHex, hex);
}

#include "moc_LyricsFeature.cpp"
