/*
 * Holds the look of the animated border as fixed tables. An animation choice maps to one of three
 * modes, which set opacity, glow and trail length, and a separate scale then stretches or shortens
 * that trail. Gradients are kept as lists of abstract stops, and only hoverBeamColors() turns them
 * into real colours for the scheme it is given. Nothing here keeps state, so the same input gives
 * the same result.
 */
#include "HoverBeamStyle.h"

#include "DeckAccent.h"

#include <variant>

namespace {

// A fixed colour, the same in both schemes; components run from 0 to 1.
struct Rgb {
    float red;
    float green;
    float blue;
};
// Carries no data: its type alone tells resolved() to ask for the deck accent.
struct Accent {
};
// White at a given opacity, for stops that are partly see-through.
struct WhiteAt {
    float alpha;
};
using Stop = std::variant<SystemColor, Rgb, Accent, WhiteAt>;

QColor resolved(const Stop &stop, ColorScheme scheme)
{
    // get_if gives null when the stop holds another type, so the tests run on until one fits.
    if (const auto *named = std::get_if<SystemColor>(&stop))
        return SystemColors::color(*named, scheme);
    if (const auto *rgb = std::get_if<Rgb>(&stop))
        return QColor::fromRgbF(rgb->red, rgb->green, rgb->blue);
    if (const auto *white = std::get_if<WhiteAt>(&stop)) {
        QColor color = SystemColors::color(SystemColor::white, scheme);
        color.setAlphaF(white->alpha);
        return color;
    }
    // Accent is the one alternative left here. A new type added to Stop needs its own test above,
    // or it would be drawn as the accent.
    return deckAccent(scheme);
}

// Lists the stops in drawing order. A list closes by repeating its first stop at the end, so that
// the colour runs on without a step where the outline meets itself.
QList<Stop> stops(HoverBeamGradient gradient)
{
    using enum SystemColor;
    constexpr Rgb geminiBlue{0.26f, 0.52f, 0.96f};
    constexpr Rgb geminiCyan{0.35f, 0.78f, 0.98f};
    constexpr Rgb geminiViolet{0.66f, 0.33f, 0.97f};
    constexpr Rgb geminiPink{0.91f, 0.47f, 0.98f};
    constexpr Rgb roseGold{1.0f, 0.72f, 0.55f};
    switch (gradient) {
    case HoverBeamGradient::accent: return {blue, cyan, Accent{}, white, purple, blue};
    // Clear at both ends and strongest in the middle, so the beam fades out towards the place
    // where it meets.
    case HoverBeamGradient::mono: return {clear, WhiteAt{0.45f}, white, WhiteAt{0.45f}, clear};
    case HoverBeamGradient::spectrum: return {geminiBlue, geminiCyan, geminiViolet, geminiPink, geminiBlue};
    case HoverBeamGradient::gemini: return {geminiBlue, geminiCyan, white, geminiViolet, geminiPink, geminiBlue};
    case HoverBeamGradient::aurora: return {mint, Accent{}, cyan, blue, mint};
    case HoverBeamGradient::sunset: return {orange, pink, purple, cyan, orange};
    case HoverBeamGradient::glacier: return {white, cyan, blue, Rgb{0.55f, 0.70f, 1.0f}, white};
    case HoverBeamGradient::candy: return {pink, purple, cyan, mint, pink};
    case HoverBeamGradient::ember: return {orange, red, pink, yellow, orange};
    case HoverBeamGradient::neon: return {green, mint, cyan, purple, green};
    case HoverBeamGradient::royal: return {indigo, purple, blue, white, indigo};
    case HoverBeamGradient::lagoon: return {teal, cyan, blue, mint, teal};
    case HoverBeamGradient::roseGold: return {roseGold, pink, orange, white, roseGold};
    // The only list that does not close: the gradient steps from green to black where it meets.
    case HoverBeamGradient::matrix: return {black, green, mint, white, green};
    case HoverBeamGradient::prism: return {red, orange, yellow, green, cyan, blue, purple, red};
    }
    // Reached only by a value that matches none of the cases; one accent stop keeps the list from
    // being empty.
    return {Accent{}};
}

} // namespace

double opacity(AnimatedBorderMode mode)
{
    switch (mode) {
    case AnimatedBorderMode::idle: return 0.32;
    case AnimatedBorderMode::focused: return 0.78;
    case AnimatedBorderMode::processing: return 0.92;
    }
    // A value outside the enum is treated as idle, here and in the functions below that take a
    // mode.
    return 0.32;
}

double glowOpacity(AnimatedBorderMode mode)
{
    switch (mode) {
    case AnimatedBorderMode::idle: return 0.16;
    case AnimatedBorderMode::focused: return 0.28;
    case AnimatedBorderMode::processing: return 0.34;
    }
    return 0.16;
}

double trailLength(AnimatedBorderMode mode)
{
    switch (mode) {
    case AnimatedBorderMode::idle: return 0.26;
    case AnimatedBorderMode::focused: return 0.32;
    case AnimatedBorderMode::processing: return 0.38;
    }
    return 0.26;
}

// Several animations share a mode; hoverBeamTrailScale() then sets some of them apart. Spark and
// comet are both focused, but spark's trail is 0.32 × 0.55 = 0.176 of the outline and comet's
// stays 0.32.
AnimatedBorderMode animatedBorderMode(HoverBeamAnimation animation)
{
    switch (animation) {
    case HoverBeamAnimation::subtle: return AnimatedBorderMode::idle;
    case HoverBeamAnimation::comet:
    case HoverBeamAnimation::spark: return AnimatedBorderMode::focused;
    case HoverBeamAnimation::processing:
    case HoverBeamAnimation::pulse:
    case HoverBeamAnimation::longTrail:
    case HoverBeamAnimation::breathe: return AnimatedBorderMode::processing;
    }
    return AnimatedBorderMode::idle;
}

double hoverBeamTrailScale(HoverBeamAnimation animation)
{
    switch (animation) {
    case HoverBeamAnimation::spark: return 0.55;
    // With the processing mode's 0.38 this gives 0.513, just over half the outline.
    case HoverBeamAnimation::longTrail: return 1.35;
    case HoverBeamAnimation::breathe: return 1.12;
    default: return 1.0;
    }
}

QList<QColor> hoverBeamColors(HoverBeamGradient gradient, ColorScheme scheme)
{
    QList<QColor> colors;
    for (const Stop &stop : stops(gradient))
        colors.append(resolved(stop, scheme));
    return colors;
}

QLatin1StringView name(AnimatedBorderMode mode)
{
    switch (mode) {
    case AnimatedBorderMode::idle:
        return QLatin1StringView("idle");
    case AnimatedBorderMode::focused:
        return QLatin1StringView("focused");
    case AnimatedBorderMode::processing:
        return QLatin1StringView("processing");
    }
    return QLatin1StringView("idle");
}

std::optional<AnimatedBorderMode> animatedBorderModeNamed(QStringView modeName)
{
    for (const AnimatedBorderMode mode :
         {AnimatedBorderMode::idle, AnimatedBorderMode::focused, AnimatedBorderMode::processing}) {
        // Compares with what name() returns, so reading and writing share one spelling. Case
        // counts: "Idle" matches nothing. The parameter is not called name, as that would hide the
        // function.
        if (modeName == name(mode))
            return mode;
    }
    return std::nullopt;
}
