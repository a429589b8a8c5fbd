/*
 * Turns the beam's settings into plain drawing values and keeps no state between calls. The
 * gradient picks one colour through beamColor, which layers uses for both the glow's stroke and
 * its shadow, while the base and head strokes are white. Hiding the beam sets the opacities to 0
 * and leaves colours and widths as they were.
 */
#include "NotchBeamStyle.h"

#include <algorithm>

namespace {

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace

namespace NotchBeamStyle {

QColor beamColor(HoverBeamGradient style)
{
    switch (style) {
    case HoverBeamGradient::accent: return QColor::fromRgbF(0.84f, 1.0f, 0.38f);
    case HoverBeamGradient::mono: return QColor::fromRgbF(1, 1, 1);
    case HoverBeamGradient::spectrum:
    case HoverBeamGradient::gemini: return QColor::fromRgbF(0.35f, 0.78f, 0.98f);
    case HoverBeamGradient::aurora: return QColor::fromRgbF(0.0f, 0.9f, 0.55f);
    case HoverBeamGradient::sunset: return QColor::fromRgbF(1.0f, 0.45f, 0.7f);
    case HoverBeamGradient::glacier: return QColor::fromRgbF(0.7f, 0.92f, 1.0f);
    case HoverBeamGradient::candy: return QColor::fromRgbF(0.85f, 0.45f, 1.0f);
    case HoverBeamGradient::ember: return QColor::fromRgbF(1.0f, 0.45f, 0.18f);
    case HoverBeamGradient::neon: return QColor::fromRgbF(0.2f, 1.0f, 0.45f);
    case HoverBeamGradient::royal: return QColor::fromRgbF(0.5f, 0.35f, 1.0f);
    case HoverBeamGradient::lagoon: return QColor::fromRgbF(0.1f, 0.9f, 0.85f);
    case HoverBeamGradient::roseGold: return QColor::fromRgbF(1.0f, 0.72f, 0.55f);
    case HoverBeamGradient::matrix: return QColor::fromRgbF(0.3f, 1.0f, 0.3f);
    case HoverBeamGradient::prism: return QColor::fromRgbF(0.55f, 0.75f, 1.0f);
    }
    // A value that matches no case gets the same colour as accent.
    return QColor::fromRgbF(0.84f, 1.0f, 0.38f);
}

Layers layers(HoverBeamGradient style, HoverBeamAnimation animation, double brightness, double spread,
              double width, bool visible)
{
    const QColor color = beamColor(style);
    const bool subtle = animation == HoverBeamAnimation::subtle;
    Layers result;
    result.baseStroke = withAlpha(Qt::white, 0.14);
    result.baseWidth = 1;
    result.baseOpacity = visible ? 1 : 0;

    // The cap keeps the alpha within the 0 to 1 that setAlphaF accepts: brightness 1 gives 0.75,
    // and from about 1.56 upwards it stays at 1.
    result.glowStroke = withAlpha(color, std::min(0.45 * brightness + 0.3, 1.0));
    // The glow is at least 2 points wider than `width`, however small the spread; a spread of 10
    // adds 4.5.
    result.glowWidth = width + std::max(0.45 * spread, 2.0);
    result.shadowColor = color;
    result.shadowOpacity = visible ? std::min((subtle ? 0.38 : 0.66) * brightness, 1.0) : 0;
    result.shadowRadius = 1.5 * spread;
    result.glowOpacity = visible ? std::min(brightness, 1.0) : 0;

    result.headStroke = withAlpha(Qt::white, 0.92);
    // Subtle thins the head to three quarters but not below one point: width 2 gives 1.5, width 1
    // stays 1.
    result.headWidth = subtle ? std::max(0.75 * width, 1.0) : width;
    result.headOpacity = visible ? std::min(1.15 * brightness, 1.0) : 0;
    return result;
}

} // namespace NotchBeamStyle
