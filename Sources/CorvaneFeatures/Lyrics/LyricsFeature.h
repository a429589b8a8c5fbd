#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Lyrics/LyricPair.h"
#include "CorvaneFeatures/Lyrics/LyricsState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class MediaFeature;
class LyricsService;
struct MediaSnapshot;
class SettingsReader;
struct FlagSetting;

/// What the lyrics are found with and timed against; each outlives the feature.
struct LyricsServices {
    LyricsService &lyrics;
    /// The playback position in seconds at a date, as the player's last sample extrapolates it.
    std::function<double(const QDateTime &)> position;
    /// Whether a player has a track, playing or paused.
    std::function<bool()> mediaAvailable;
};

/// The synced lyrics: the playing track's timed lines, which of them is sung now, the lyrics
/// band's focus view, the timing offset, and the switches and looks of the floating lyrics
/// window and the top-bar lyric with their settings keys. The one writer of its state; the
/// lyrics band, the floating lyrics card, the lyrics settings and the lock screen read it.
class LyricsFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(LyricsState *state READ state CONSTANT FINAL)
    /// The player whose track the lines belong to; none until it is made.
    Q_PROPERTY(MediaFeature *nowPlaying READ nowPlaying CONSTANT FINAL)
    Q_MOC_INCLUDE("CorvaneFeatures/Media/MediaFeature.h")

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("lyrics"); }
    using Needs = FeatureNeeds<Later<MediaFeature>>;
    /// Made from its services and the features it needs (LyricsFeature+Registration.cpp).
    [[nodiscard]] static LyricsFeature *make(FeatureBuild<LyricsFeature> &build);

    LyricsFeature(FeatureContext context, LyricsServices services, QObject *parent = nullptr);
    ~LyricsFeature() override;

    [[nodiscard]] LyricsState *state() const { return m_state; }

    /// Follows the player the lines are timed against: the lyrics windows show its track and
    /// apply their presentation again on each of its changes (playerChanged). Once, as the
    /// player is made.
    void followPlayer(MediaFeature &player);
    [[nodiscard]] MediaFeature *nowPlaying() const { return m_player; }
    /// The player's track as last reported; none before the player is followed.
    [[nodiscard]] MediaSnapshot playingTrack() const;

    /// Reads the window's and the top-bar lyric's settings, each held to its range.
    void load(const SettingsReader &read) override;

    /// Empties the lines; a search still running for an earlier track is dropped.
    void clearLyrics();
    /// Empties the lines and finds the track's; the answer (or that the service could not be
    /// reached) is shown unless another track was asked for or the lines were cleared meanwhile.
    QCoro::Task<void> loadLyrics(MediaSnapshot track);

    /// The playback position the lines are timed against, before the offset.
    Q_INVOKABLE double currentPosition(const QDateTime &date) const;
    /// The index of the line sung at `date`; none without lines.
    [[nodiscard]] std::optional<qsizetype> lyricIndex(const QDateTime &date) const;
    /// lyricIndex() for QML: the index, or -1 without lines.
    Q_INVOKABLE int lyricIndexAt(const QDateTime &date) const;
    /// The line sung at `date` and the one after it, or the placeholders without lines.
    Q_INVOKABLE LyricPair lyric(const QDateTime &date) const;
    /// The pair shown for line `index` of `lines` (the first for none), or the placeholders for
    /// a track with or without media when there are no lines; `unreachable` when the lyrics
    /// service was not reached for the track, which is not the same as finding nothing.
    [[nodiscard]] static LyricPair lyricOf(const QList<LyricLine> &lines, std::optional<qsizetype> index,
                                           bool mediaAvailable, bool unreachable = false);
    /// How far the player is through the line `index`, 0 to 1.
    Q_INVOKABLE double lyricProgress(const QDateTime &date, qsizetype index) const;
    /// Asks the player to go to the line, allowing for the offset; never before 0.
    Q_INVOKABLE void seek(const LyricLine &line);
    /// Asks the player to go to a position in seconds; never before 0.
    void seekTo(double seconds);

    /// Opens or closes the band's focus view.
    Q_INVOKABLE void toggleLyricsFocus();

    struct PointRange {
        double lower;
        double upper;
    };
    /// The font sizes of the floating lyrics, in points.
    static constexpr PointRange floatingLyricsFontRange{18, 52};
    /// The most the lyrics offset moves the lines, either way, in seconds.
    static constexpr double lyricsOffsetLimit = 10;

    // The window's and the top-bar lyric's switches store and tell the lyrics windows only on
    // a change.
    Q_INVOKABLE void setFloatingLyricsEnabled(bool on);
    Q_INVOKABLE void setMenuBarLyricsEnabled(bool on);
    Q_INVOKABLE void setFloatingLyricsLocked(bool on);
    Q_INVOKABLE void setHideFloatingLyricsWhenPaused(bool on);
    Q_INVOKABLE void setFloatingLyricsHideUntilHover(bool on);
    /// Holds the offset to ±lyricsOffsetLimit; a value that is no finite number changes nothing.
    Q_INVOKABLE void updateLyricsOffset(double seconds);
    Q_INVOKABLE void nudgeLyricsOffset(double delta);
    /// Holds the size to floatingLyricsFontRange; tells no window (they read the state).
    Q_INVOKABLE void updateFloatingLyricsFontSize(double size);
    /// Holds the opacity to 0…1; tells no window.
    Q_INVOKABLE void updateFloatingLyricsOpacity(double opacity);

    // What the window holds and how it looks: each is stored on every call, equal or not.
    Q_INVOKABLE void setFloatingLyricsShowsArtwork(bool on);
    Q_INVOKABLE void setFloatingLyricsShowsTitle(bool on);
    Q_INVOKABLE void setFloatingLyricsShowsArtist(bool on);
    Q_INVOKABLE void setFloatingLyricsShowsOffset(bool on);
    Q_INVOKABLE void setFloatingLyricsHighlightsCurrentLine(bool on);
    Q_INVOKABLE void setFloatingLyricsShowsUpcomingLine(bool on);
    Q_INVOKABLE void setFloatingLyricsKaraoke(bool on);
    /// "default", "rounded", "monospaced" or "serif"; not checked.
    Q_INVOKABLE void setFloatingLyricsFontDesign(const QString &design);
    /// "accent", "white" or "custom"; not checked.
    Q_INVOKABLE void setFloatingLyricsColorChoice(const QString &choice);
    /// A hexadecimal colour such as "#D6FF61"; not checked.
    Q_INVOKABLE void setFloatingLyricsCustomColorHex(const QString &hex);
    /// Asks for a Dashboard page (the lyrics tray item's way to its settings).
    Q_INVOKABLE void openDashboardPage(const QString &section) { m_context.requests.openDashboardPage(section); }

Q_SIGNALS:
    /// A switch of the floating window or the top-bar lyric, or the offset, changed: the
    /// lyrics windows apply their presentation again.
    void presentationChanged();
    /// The player is asked to go to `seconds`.
    void seekRequested(double seconds);
    /// The followed player's track or its playing changed.
    void playerChanged();

private:
    /// Stores a switch of the window or the top-bar lyric when it changes, and tells the windows.
    void storeSwitch(const FlagSetting &key, bool on, bool (LyricsState::*read)() const,
                     void (LyricsState::*write)(bool));
    /// Stores a switch of the window's content on every call.
    void storeContentSwitch(const FlagSetting &key, bool on, void (LyricsState::*write)(bool));

    FeatureContext m_context;
    LyricsServices m_services;
    LyricsState *m_state;
    MediaFeature *m_player = nullptr;
    /// Counts the searches started and the clears, so an answer that is no longer wanted is dropped.
    quint64 m_generation = 0;
    LivenessGuard m_liveness; ///< last: ends first
};
