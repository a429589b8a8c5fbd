#include "LyricsTimeline.h"

#include <algorithm>

namespace {

/// How long the last line counts as active, in seconds.
constexpr double lastLineSeconds = 4.0;

} // namespace

namespace LyricsTimeline {

std::optional<qsizetype> activeIndex(const QList<LyricLine> &lines, double time)
{
    if (lines.isEmpty())
        return std::nullopt;
    // Asked many times a second, so a binary search over the sorted lines, allocating nothing.
    // A time before every line, or one that is not a number, shows the first line.
    if (!(lines.constFirst().time <= time))
        return 0;
    const auto after = std::upper_bound(lines.cbegin(), lines.cend(), time,
                                        [](double at, const LyricLine &line) { return at < line.time; });
    return qsizetype(after - lines.cbegin()) - 1;
}

double progress(const QList<LyricLine> &lines, double time, qsizetype index)
{
    if (index < 0 || index >= lines.size())
        return 0.0;
    const double start = lines.at(index).time;
    const double end = index + 1 < lines.size() ? lines.at(index + 1).time : start + lastLineSeconds;
    // Written so that a time that is not a number also ends inside 0...1.
    if (!(start < end))
        return 1.0;
    const double ratio = (time - start) / (end - start);
    if (!(ratio > 0.0))
        return 0.0;
    return ratio > 1.0 ? 1.0 : ratio;
}

std::optional<double> secondsUntilNextLine(const QList<LyricLine> &lines, double time)
{
    if (time != time)
        return std::nullopt;
    const auto next = std::upper_bound(lines.cbegin(), lines.cend(), time,
                                       [](double at, const LyricLine &line) { return at < line.time; });
    if (next == lines.cend())
        return std::nullopt;
    return next->time - time;
}

std::optional<double> secondsUntilChange(const QList<LyricLine> &lines, double time, bool showsProgress, double tick)
{
    if (showsProgress) {
        // Under way: started, and short of its end (the next line, or the last line's span).
        const std::optional<qsizetype> index = activeIndex(lines, time);
        if (index && lines.at(*index).time <= time && progress(lines, time, *index) < 1.0)
            return tick;
    }
    return secondsUntilNextLine(lines, time);
}

} // namespace LyricsTimeline
