#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>

/// What the floating lyrics window and the tray's lyrics item show, read from the model at one
/// moment. `line` is the text of the active lyric line; empty when there is none.
struct LyricsPresentationInputs {
    bool moduleVisible = false;
    bool floatingEnabled = false;
    bool menuBarEnabled = false;
    bool locked = false;
    bool hideWhenPaused = false;
    bool hideUntilHover = false;
    /// A compositing manager draws window opacity; without one a faded window is unmapped.
    bool compositing = true;
    double offset = 0; ///< seconds
    bool mediaAvailable = false;
    bool isPlaying = false;
    QString title;
    QString artist;
    QString line;
    /// The last search for the track's lines did not reach the lyrics service.
    bool lyricsUnreachable = false;

    friend bool operator==(const LyricsPresentationInputs &, const LyricsPresentationInputs &) = default;
};

/// The window's and the tray item's state for those inputs; the controller applies only what
/// differs from the last one it applied.
struct LyricsPresentation {
    bool trayVisible = false;
    /// The window is mapped.
    bool windowShown = false;
    /// 0 while faded out until hovered, else 1.
    double windowOpacity = 1;
    /// Pointer input passes through the window: locked, or faded.
    bool clickThrough = false;
    /// The window is faded out until the pointer comes over its frame.
    bool faded = false;
    /// The tray item carries the lyric line (as its tooltip) instead of its plain name.
    bool trayShowsLyric = false;
    QString trayToolTip;
    QString nowPlayingTitle;
    QString currentLyricTitle;
    bool floatingChecked = false;
    bool menuBarChecked = false;
    QString lockTitle;
    QString offsetTitle;

    friend bool operator==(const LyricsPresentation &, const LyricsPresentation &) = default;
};

namespace LyricsPresentationState {

/// The tray lyric's longest line, in user-perceived characters, before it is cut.
inline constexpr qsizetype trayLyricLimit = 38;
/// The menu row's longest line before it is cut.
inline constexpr qsizetype menuLyricLimit = 72;

/// Pure: the same inputs and pointer always give the same state. `pointerInside` is whether the
/// pointer lies within the window's frame (mapped or not).
[[nodiscard]] LyricsPresentation presentationState(const LyricsPresentationInputs &inputs, bool pointerInside,
                                                   const QLocale &locale = QLocale());

/// The first `limit` grapheme clusters of `text` and "…" when it has more; else the text.
[[nodiscard]] QString cutToGraphemes(const QString &text, qsizetype limit);

/// An offset in seconds with one fraction digit, its sign always shown (zero as "+0.0"), and
/// "s": "+1.5s". The locale's digits and signs.
[[nodiscard]] QString signedOffsetText(double seconds, const QLocale &locale = QLocale());

} // namespace LyricsPresentationState
