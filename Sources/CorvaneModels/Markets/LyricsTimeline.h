#pragma once

#include "CorvaneModels/Media/LyricLine.h"

#include <QtCore/QList>

#include <optional>

/// Which synced lyric line is active at a playback time, and how far playback is through it.
/// Lines are sorted by time.
namespace LyricsTimeline {

/// The last line starting at or before `time` (seconds); the first line while every line
/// starts later; nothing for no lines.
[[nodiscard]] std::optional<qsizetype> activeIndex(const QList<LyricLine> &lines, double time);

/// From 0 to 1: how far `time` is between the start of line `index` and the start of the next
/// line (4 seconds after the start for the last line). 0 for an index outside the list or a
/// time that is not a number; 1 when the next line does not start after this one.
[[nodiscard]] double progress(const QList<LyricLine> &lines, double time, qsizetype index);

/// Seconds from `time` to the start of the first line that starts after it; nothing when no
/// line starts later or `time` is not a number.
[[nodiscard]] std::optional<double> secondsUntilNextLine(const QList<LyricLine> &lines, double time);

/// Seconds from `time` until what a view of the lines shows next changes: `tick` while the
/// active line is under way and the view shows its progress, else until the next line starts;
/// nothing once no line is left to start and no progress moves.
[[nodiscard]] std::optional<double> secondsUntilChange(const QList<LyricLine> &lines, double time, bool showsProgress,
                                                       double tick);

} // namespace LyricsTimeline
