/*
 * Turns a time and the caller's settings into strokes on a closed outline, and two sets of strokes
 * into the stretches to repaint. The position from progress is where trail ends its strokes;
 * changedSpans then compares two trails stroke by stroke and lets spans split what crosses the
 * path's start. Nothing is kept between calls, so the caller must hold on to the earlier trail.
 */
#include "PerimeterTrail.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace PerimeterTrail {

namespace {

// The fractional part that keeps a position on the outline: -0.2 lies at 0.8.
double wrapped(double position)
{
    double fraction = position - std::trunc(position);
    if (fraction < 0)
        fraction += 1;
    return fraction;
}

} // namespace

double lapSeconds(double duration)
{
    // A lap of zero seconds would divide by zero; a user setting can reach it.
    return std::isfinite(duration) && duration > 0 ? duration : defaultDuration;
}

double progress(double seconds, double duration)
{
    const double lap = lapSeconds(duration);
    if (!std::isfinite(seconds))
        return 0;
    double within = std::fmod(seconds, lap);
    // fmod keeps the sign of `seconds`: -0.5 in a lap of 3 becomes 2.5, about 0.83 of the lap.
    if (within < 0)
        within += lap;
    return std::clamp(within / lap, 0.0, 1.0);
}

double trailLength(AnimatedBorderMode mode, double trailScale)
{
    // The leading :: reaches the mode's own length; without it the name would resolve to this
    // function.
    const double length = ::trailLength(mode) * trailScale;
    return length > maxTrailLength ? maxTrailLength : length;
}

double pulseFactor(bool pulses, double progress)
{
    return pulses ? 0.82 + 0.18 * std::sin(2 * std::numbers::pi * progress) : 1.0;
}

double clampedBrightness(double brightness)
{
    if (std::isnan(brightness))
        return 1;
    return std::clamp(brightness, 0.1, 1.5);
}

double glowWidening(double glowRadius)
{
    const double widening = glowRadius * 0.32;
    // Not a number fails every comparison and ends at the floor.
    if (!(widening >= 2))
        return 2;
    return std::min(widening, 8.0);
}

Trail trail(const Settings &settings, double p)
{
    const double length = trailLength(settings.mode, settings.trailScale);
    const double pulse = pulseFactor(settings.pulses, p);
    const double brightness = clampedBrightness(settings.brightness);
    const double modeOpacity = opacity(settings.mode);

    Trail trail;
    // With line width 2 and glow radius 6 the widening of 1.92 is raised to 2, so the glow is 4
    // wide, the core 2 and the head 2.9. The pulse enters the glow and the head but not the core.
    trail.glow = {p, length, settings.lineWidth + glowWidening(settings.glowRadius),
                  std::min(brightness * pulse * glowOpacity(settings.mode) * 0.6, 0.34)};
    trail.core = {p, length * 0.78, settings.lineWidth, std::min(brightness * modeOpacity * 0.85, 1.0)};
    trail.head = {p, headLength, settings.lineWidth + 0.9, std::min(brightness * pulse * modeOpacity + 0.08, 1.0)};
    return trail;
}

double stillOpacity(AnimatedBorderMode mode)
{
    return opacity(mode) * 0.45;
}

QList<Span> spans(double end, double length)
{
    const double to = wrapped(end);
    const double from = wrapped(end - length);
    if (from <= to)
        return {{from, to}};
    // End 0.1 with length 0.3 starts at 0.8, giving 0.8 to 1 and 0 to 0.1.
    return {{from, 1.0}, {0.0, to}};
}

namespace {

bool visible(const Stroke &stroke)
{
    return stroke.width > 0 && stroke.opacity > 0 && stroke.length > 0;
}

void addChanged(const Stroke &before, const Stroke &after, QList<Span> &changed)
{
    if (before == after)
        return;
    if (before.width != after.width || before.opacity != after.opacity || before.length != after.length) {
        if (visible(before))
            changed += spans(before.end, before.length);
        if (visible(after))
            changed += spans(after.end, after.length);
        return;
    }
    if (!visible(after))
        return;
    // Moved on by d, a stroke lights (e, e + d] anew and leaves [s, s + d) dark; everything
    // between keeps its light.
    const double forward = wrapped(after.end - before.end);
    if (forward <= 0.5) {
        // From 0.95 to 0.05 `forward` is 0.1, so the front end swept 0.95 to 1 and 0 to 0.05.
        changed += spans(after.end, forward);
        changed += spans(after.end - after.length, forward);
    } else {
        // More than half a turn forward counts as a step back: 0.5 to 0.4 is 0.9 forward, so 0.1
        // back, and the old front end goes dark.
        const double back = 1 - forward;
        changed += spans(before.end, back);
        changed += spans(before.end - before.length, back);
    }
}

} // namespace

QList<Span> changedSpans(const Trail &before, const Trail &after)
{
    QList<Span> changed;
    addChanged(before.glow, after.glow, changed);
    addChanged(before.core, after.core, changed);
    addChanged(before.head, after.head, changed);
    return changed;
}

} // namespace PerimeterTrail
