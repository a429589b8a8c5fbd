/*
 * Turns a tint into a list of colours and hands them to the drawn elements by index. `at` asks
 * `palette` for the list on every call and wraps the index round it, so it needs `palette` to
 * return at least one colour. `spectrum` ignores the tint and works out a hue from the bar's index
 * alone. The only shared state is the constant lime, which is also the fallback.
 */
#include "WaveColors.h"

#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <algorithm>

namespace {

// The wave is drawn on the black panel, so named colours take their dark values.
QColor named(SystemColor name)
{
    return SystemColors::color(name, ColorScheme::dark);
}

const QColor lime = QColor::fromRgbF(0.84f, 1.0f, 0.38f);

} // namespace

namespace WaveColors {

QList<QColor> palette(CompactWaveTint tint, const QList<QColor> &albumColors, const std::optional<QColor> &albumAverage)
{
    switch (tint) {
    case CompactWaveTint::album:
        // Lime stands in for an empty list, since `at` takes a remainder by the list's size and
        // would divide by zero.
        return albumColors.isEmpty() ? QList<QColor>{lime} : albumColors;
    case CompactWaveTint::albumAverage:
        return {albumAverage.value_or(lime)};
    case CompactWaveTint::lime:
        return {lime};
    case CompactWaveTint::white:
        return {named(SystemColor::white)};
    case CompactWaveTint::blue:
        // Cyan, not blue: the brighter of the two reads better on black.
        return {named(SystemColor::cyan)};
    case CompactWaveTint::pink:
        return {named(SystemColor::pink)};
    case CompactWaveTint::aurora:
        return {QColor::fromRgbF(0.78f, 1.0f, 0.28f), named(SystemColor::mint), named(SystemColor::cyan)};
    case CompactWaveTint::ocean:
        return {named(SystemColor::cyan), named(SystemColor::blue), named(SystemColor::purple)};
    case CompactWaveTint::sunset:
        return {named(SystemColor::pink), named(SystemColor::orange), QColor::fromRgbF(1.0f, 0.72f, 0.28f)};
    case CompactWaveTint::pearl:
        return {named(SystemColor::white), QColor::fromRgbF(2 / 3.0f, 2 / 3.0f, 2 / 3.0f),
                QColor::fromRgbF(0.72f, 0.82f, 1.0f)};
    case CompactWaveTint::ultraviolet:
        return {named(SystemColor::purple), named(SystemColor::indigo), named(SystemColor::cyan)};
    case CompactWaveTint::ember:
        return {named(SystemColor::red), named(SystemColor::orange), QColor::fromRgbF(1.0f, 0.72f, 0.22f)};
    case CompactWaveTint::glacier:
        return {named(SystemColor::white), named(SystemColor::cyan), named(SystemColor::blue)};
    case CompactWaveTint::candy:
        return {named(SystemColor::pink), named(SystemColor::purple), named(SystemColor::cyan)};
    case CompactWaveTint::solar:
        return {named(SystemColor::yellow), named(SystemColor::orange), named(SystemColor::white)};
    }
    // Reached when no case above matches; it keeps the list non-empty for `at`.
    return {lime};
}

QColor at(const WaveConfiguration &configuration, int index)
{
    const QList<QColor> colors = palette(configuration.tint, configuration.albumColors, configuration.albumAverage);
    const qsizetype count = colors.size();
    // A C++ remainder keeps the sign of the index, hence the added count and the second remainder:
    // with three colours, index 4 gives 1, and index -1 gives -1, then 2, the last colour.
    return colors[((index % count) + count) % count];
}

QColor spectrum(int index)
{
    // The hue falls in equal steps from 0.78 at index 0 to 0 at index 11, so index 5 gets about
    // 0.43. Past 11 it would turn negative, and the clamp below holds it at 0.
    const float hue = 0.78f - 0.78f * float(index) / 11.0f;
    return QColor::fromHsvF(std::clamp(hue, 0.0f, 1.0f), 0.9f, 1.0f);
}

} // namespace WaveColors
