/*
 * Works out which lyric line is sung at the moment the view sets, and how long that answer holds.
 * recompute() derives all the outputs in one pass from the followed feature and media states, the
 * moment and the progress switch, so they agree with each other. The setters leave early when
 * their value is unchanged.
 */
#include "LyricsTimingModel.h"

#include "../Media/MediaSurfaceTexts.h"

#include "CorvaneModels/Markets/LyricsTimeline.h"

#include <algorithm>
#include <cmath>

void LyricsTimingModel::setLyrics(LyricsFeature *lyrics)
{
    // The state is followed together with its feature, so a null feature drops its state too.
    if (follow(m_lyrics.slot(), lyrics))
        follow(m_lyricsState.slot(), lyrics ? lyrics->state() : nullptr);
}

void LyricsTimingModel::setNowPlaying(MediaFeature *nowPlaying)
{
    if (follow(m_nowPlaying.slot(), nowPlaying))
        follow(m_media.slot(), nowPlaying ? nowPlaying->state() : nullptr);
}

void LyricsTimingModel::setNow(const QDateTime &now)
{
    if (m_now == now)
        return;
    m_now = now;
    refresh();
}

void LyricsTimingModel::setShowsProgress(bool shows)
{
    if (m_showsProgress == shows)
        return;
    m_showsProgress = shows;
    refresh();
}

LyricLine LyricsTimingModel::line(int index) const
{
    return index >= 0 && index < m_lines.size() ? m_lines.at(index) : LyricLine();
}

void LyricsTimingModel::recompute()
{
    const LyricsFeature *lyrics = m_lyrics.get();
    const MediaState *media = m_media.get();
    // A state is gone before the feature that owns it only while both go.
    const LyricsState *state = lyrics ? m_lyricsState.get() : nullptr;

    const MediaShown track = media ? MediaSurfaceTexts::shown(media->media()) : MediaShown();
    QList<LyricLine> lines = state ? state->lyrics() : QList<LyricLine>();
    // Compared before the members are overwritten. The track includes its playing flag and
    // reported position, so a pause or a seek counts as a move even when the lines stay the same.
    const bool moved = track != m_track || lines != m_lines;
    m_track = track;
    m_lines = std::move(lines);

    if (!state) {
        m_activeIndex = -1;
        m_progress = 0;
        m_texts = LyricsFeature::lyricOf({}, std::nullopt, track.available);
        m_msUntilChange = -1;
    } else {
        // A positive offset brings lines forward: at position 10 with offset 0.5, the line for
        // 10.5 is active.
        const double time = lyrics->currentPosition(m_now) + state->lyricsOffset();
        const std::optional<qsizetype> index = LyricsTimeline::activeIndex(m_lines, time);
        m_activeIndex = index && *index < m_lines.size() ? int(*index) : -1;
        m_progress = m_activeIndex < 0 ? 0 : LyricsTimeline::progress(m_lines, time, m_activeIndex);
        m_texts = lyrics->lyric(m_now);
        // Five looks a second keep a progress ring or a karaoke fill moving smoothly enough.
        constexpr double progressTick = 0.2;
        // No value becomes -1; 1.2341 seconds becomes 1235 ms, and 0 becomes 1.
        const std::optional<double> seconds =
            LyricsTimeline::secondsUntilChange(m_lines, time, m_showsProgress, progressTick);
        // At least a millisecond, and the line is due when the wait ends, not just before.
        m_msUntilChange = seconds ? std::max(1, int(std::ceil(*seconds * 1000))) : -1;
    }

    // Emitted last, so a slot that reads the model sees the new values.
    if (moved)
        emit timelineMoved();
}

#include "moc_LyricsTimingModel.cpp"
