#pragma once

#include "../Media/MediaShown.h"

#include "CorvaneFeatures/Lyrics/LyricPair.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneModels/Media/LyricLine.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QDateTime>
#include <QtQml/qqmlregistration.h>

/// Where the lyric views are in the lines at the moment they read them for: the track, the
/// active line and how far it is sung, the two texts, and when the view must look again.
/// The view keeps the moment (`now`) and moves it with its timer and on timelineMoved().
class LyricsTimingModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LyricsFeature *lyrics READ lyrics WRITE setLyrics NOTIFY changed FINAL)
    Q_PROPERTY(MediaFeature *nowPlaying READ nowPlaying WRITE setNowPlaying NOTIFY changed FINAL)
    /// The moment the lines are read for.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)
    /// The view shows the active line's progress moving (a ring, a karaoke fill), so it looks
    /// again in short ticks while a line is under way.
    Q_PROPERTY(bool showsProgress READ showsProgress WRITE setShowsProgress NOTIFY changed FINAL)

    /// The now-playing track; all empty without a player.
    Q_PROPERTY(MediaShown track READ track NOTIFY changed FINAL)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY changed FINAL)
    /// The index of the line sung at `now`; -1 for none.
    Q_PROPERTY(int activeIndex READ activeIndex NOTIFY changed FINAL)
    /// How far the active line is sung, 0…1; 0 without one.
    Q_PROPERTY(double progress READ progress NOTIFY changed FINAL)
    /// The sung line and the next, or the placeholders without lines.
    Q_PROPERTY(LyricPair texts READ texts NOTIFY changed FINAL)
    /// Milliseconds until the view must look again: a short tick while the active line's
    /// progress shows and moves, else the wait for the next line; -1 when nothing is left to
    /// change.
    Q_PROPERTY(int msUntilChange READ msUntilChange NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] LyricsFeature *lyrics() const { return m_lyrics.get(); }
    void setLyrics(LyricsFeature *lyrics);
    [[nodiscard]] MediaFeature *nowPlaying() const { return m_nowPlaying.get(); }
    void setNowPlaying(MediaFeature *nowPlaying);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);
    [[nodiscard]] bool showsProgress() const { return m_showsProgress; }
    void setShowsProgress(bool shows);

    [[nodiscard]] MediaShown track() const { return m_track; }
    [[nodiscard]] int lineCount() const { return int(m_lines.size()); }
    [[nodiscard]] int activeIndex() const { return m_activeIndex; }
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] LyricPair texts() const { return m_texts; }
    [[nodiscard]] int msUntilChange() const { return m_msUntilChange; }

    /// Line `index` of the lines; an empty line outside them.
    Q_INVOKABLE [[nodiscard]] LyricLine line(int index) const;

signals:
    /// The lines or the track changed (a new track, a seek, a pause): the moment the view
    /// reads the lines for is out of date.
    void timelineMoved();

protected:
    void recompute() override;

private:
    FollowedInput<LyricsFeature> m_lyrics;
    FollowedInput<LyricsState> m_lyricsState;
    FollowedInput<MediaFeature> m_nowPlaying;
    FollowedInput<MediaState> m_media;
    QDateTime m_now;
    bool m_showsProgress = false;

    MediaShown m_track;
    QList<LyricLine> m_lines;
    int m_activeIndex = -1;
    double m_progress = 0;
    LyricPair m_texts;
    int m_msUntilChange = -1;
};
