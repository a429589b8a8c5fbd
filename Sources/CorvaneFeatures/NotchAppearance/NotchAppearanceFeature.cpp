// The notch's look: reading its settings, the setters over their keys and the workspace reset.
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

using State = NotchAppearanceState;

// The state is a child of the feature, so Qt deletes it along with the feature and m_state needs
// no delete of its own.
NotchAppearanceFeature::NotchAppearanceFeature(FeatureContext context, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_state(new NotchAppearanceState(this))
{
}

// Fills the state through its own setters, not through the operations below, so loading neither
// asks for a layout nor emits hoverBeamChanged. Nothing is written back to the settings except in
// the "glow" branch.
void NotchAppearanceFeature::load(const SettingsReader &read)
{
    m_state->setCompactWidth(read.value(SettingKeys::compactWidth));
    // A stored 0 is no width or corner at all: it counts as absent.
    m_state->setExpandedWidth(read.nonZeroNumber(SettingKeys::expandedWidth));
    m_state->setExpandedHeightPadding(read.value(SettingKeys::expandedHeightPadding));
    m_state->setCornerRadius(read.nonZeroNumber(SettingKeys::cornerRadius));
    // The four expanded corners are read with value(), not nonZeroNumber(), so the rule about a
    // stored 0 covers cornerRadius but not these.
    m_state->setExpandedTopLeadingRadius(read.value(SettingKeys::expandedTopLeadingRadius));
    m_state->setExpandedTopTrailingRadius(read.value(SettingKeys::expandedTopTrailingRadius));
    m_state->setExpandedBottomLeadingRadius(read.value(SettingKeys::expandedBottomLeadingRadius));
    m_state->setExpandedBottomTrailingRadius(read.value(SettingKeys::expandedBottomTrailingRadius));
    m_state->setShoulderWidth(read.value(SettingKeys::shoulderWidth));
    m_state->setShoulderHeight(read.value(SettingKeys::shoulderHeight));
    m_state->setShoulderRadius(read.value(SettingKeys::shoulderRadius));
    m_state->setShoulderInset(read.value(SettingKeys::shoulderInset));

    // "glow" was once an animation style; it is the ambient light now.
    const std::optional<QVariant> style = read.store().value(SettingKeys::notchAnimationStyle);
    // The raw value is examined before any typed read, and its type is checked first so that only
    // a real string can match. A stored "glow" becomes the smooth style with the ambient light on,
    // whatever ambientLightEnabled held. Both are written back so that the next load finds the new
    // style and takes the other branch; otherwise the light would be forced on again at each
    // launch, even after the user had switched it off.
    if (style && style->typeId() == QMetaType::QString && style->toString() == u"glow"_s) {
        m_state->setNotchAnimationStyle(NotchAnimationStyle::smooth);
        m_context.settings.set(SettingKeys::notchAnimationStyle, NotchAnimationStyle::smooth);
        m_state->setAmbientLightEnabled(true);
        m_context.settings.set(SettingKeys::ambientLightEnabled, true);
    } else {
        m_state->setNotchAnimationStyle(read.value(SettingKeys::notchAnimationStyle));
        m_state->setAmbientLightEnabled(read.value(SettingKeys::ambientLightEnabled));
    }

    // The settings rows say "glow" where the state says "ambient": glowSpread fills ambientSpread,
    // glowPalette fills ambientPalette. The setters and the reset use the same pairs, so a change
    // to one has to be made in all three places.
    m_state->setAmbientSpread(read.value(SettingKeys::glowSpread));
    m_state->setAmbientBrightness(read.value(SettingKeys::glowBrightness));
    m_state->setAmbientPulseSpeed(read.value(SettingKeys::glowPulseSpeed));
    m_state->setAmbientPalette(read.value(SettingKeys::glowPalette));
    m_state->setAmbientInCompactView(read.value(SettingKeys::glowInCompactView));
    m_state->setAmbientInExpandedView(read.value(SettingKeys::ambientLightInExpanded));
    m_state->setHoverBeamEnabled(read.value(SettingKeys::hoverBeamEnabled));
    m_state->setHoverBeamInCompact(read.value(SettingKeys::hoverBeamInCompact));
    m_state->setHoverBeamInExpanded(read.value(SettingKeys::hoverBeamInExpanded));
    m_state->setHoverBeamGradient(read.value(SettingKeys::hoverBeamGradient));
    m_state->setHoverBeamAnimation(read.value(SettingKeys::hoverBeamAnimation));
    m_state->setHoverBeamSpeed(read.value(SettingKeys::hoverBeamSpeed));
    m_state->setHoverBeamSpread(read.value(SettingKeys::hoverBeamSpread));
    m_state->setHoverBeamBrightness(read.value(SettingKeys::hoverBeamBrightness));
    m_state->setHoverBeamWidth(read.value(SettingKeys::hoverBeamWidth));
}

// Puts the state back to the fallback of each row. Only the state changes: nothing is written to
// the settings here, no layout is asked for and hoverBeamChanged is not emitted, so a caller that
// needs any of these has to see to it.
void NotchAppearanceFeature::resetAppearance()
{
    using namespace SettingKeys;
    // The bare names are the rows of SettingKeys. Numbers and flags take the row's fallback as it
    // is, without the clamp of storeNumber(), while enum rows give theirs through fallbackCase().
    m_state->setCompactWidth(compactWidth.fallback);
    m_state->setExpandedWidth(expandedWidth.fallback);
    m_state->setExpandedHeightPadding(expandedHeightPadding.fallback);
    m_state->setCornerRadius(cornerRadius.fallback);
    m_state->setExpandedTopLeadingRadius(expandedTopLeadingRadius.fallback);
    m_state->setExpandedTopTrailingRadius(expandedTopTrailingRadius.fallback);
    m_state->setExpandedBottomLeadingRadius(expandedBottomLeadingRadius.fallback);
    m_state->setExpandedBottomTrailingRadius(expandedBottomTrailingRadius.fallback);
    // The shoulders are no Studio keys of the reset: they stay.
    m_state->setNotchAnimationStyle(notchAnimationStyle.fallbackCase());
    m_state->setAmbientLightEnabled(ambientLightEnabled.fallback);
    m_state->setAmbientSpread(glowSpread.fallback);
    m_state->setAmbientBrightness(glowBrightness.fallback);
    m_state->setAmbientPulseSpeed(glowPulseSpeed.fallback);
    m_state->setAmbientPalette(glowPalette.fallbackCase());
    m_state->setAmbientInCompactView(glowInCompactView.fallback);
    m_state->setAmbientInExpandedView(ambientLightInExpanded.fallback);
    m_state->setHoverBeamEnabled(hoverBeamEnabled.fallback);
    m_state->setHoverBeamInCompact(hoverBeamInCompact.fallback);
    m_state->setHoverBeamInExpanded(hoverBeamInExpanded.fallback);
    m_state->setHoverBeamGradient(hoverBeamGradient.fallbackCase());
    m_state->setHoverBeamAnimation(hoverBeamAnimation.fallbackCase());
    m_state->setHoverBeamSpeed(hoverBeamSpeed.fallback);
    m_state->setHoverBeamSpread(hoverBeamSpread.fallback);
    m_state->setHoverBeamBrightness(hoverBeamBrightness.fallback);
    m_state->setHoverBeamWidth(hoverBeamWidth.fallback);
}

// The shared path of the numeric setters: refuse NaN, limit to the row's range, compare, then
// change the state and the settings together. The result says whether a value was stored, and
// callers use it to decide on a layout or a signal. With `always` set, an equal value is written
// too, but NaN is still refused.
bool NotchAppearanceFeature::storeNumber(const NumberSetting &row, double value, Number get, SetNumber set, bool always)
{
    // NaN passes no comparison and would reach the panels' geometry: it changes nothing.
    if (std::isnan(value))
        return false;
    // The comparison uses the limited value, so a slider dragged past its end causes no further
    // writes: in a row from 0 to 10, 14 becomes 10, and a following 15 also becomes 10 and returns
    // false. An infinite value ends at one of the bounds. The row's low must not exceed its high,
    // as std::clamp requires.
    const double limited = std::clamp(value, row.low, row.high);
    if (!always && (m_state->*get)() == limited)
        return false;
    (m_state->*set)(limited);
    // The limited value is stored, not the one passed in, so the settings agree with the state.
    m_context.settings.set(row, limited);
    return true;
}

// The counterpart of storeNumber() for switches: true means the flag really changed and has been
// stored, false that it already had this value and nothing needs to follow.
bool NotchAppearanceFeature::storeFlag(const FlagSetting &row, bool value, Flag get, SetFlag set)
{
    if ((m_state->*get)() == value)
        return false;
    (m_state->*set)(value);
    m_context.settings.set(row, value);
    return true;
}

// The layout is requested after the state holds the new number, so that it can be worked out from
// it. NaN or an unchanged value asks for none.
void NotchAppearanceFeature::storeGeometry(const NumberSetting &row, double value, Number get, SetNumber set)
{
    if (storeNumber(row, value, get, set))
        m_context.requests.relayout();
}

// The setters that go through storeGeometry() only pair a settings row with its accessors in the
// state. The row, the getter and the setter must name the same property: the compiler accepts any
// mix of them, and the value would then be compared with, or stored under, another one.
void NotchAppearanceFeature::updateCompactWidth(double width)
{
    storeGeometry(SettingKeys::compactWidth, width, &State::compactWidth, &State::setCompactWidth);
}

void NotchAppearanceFeature::updateWidth(double width)
{
    storeGeometry(SettingKeys::expandedWidth, width, &State::expandedWidth, &State::setExpandedWidth);
}

void NotchAppearanceFeature::updateHeightPadding(double padding)
{
    storeGeometry(SettingKeys::expandedHeightPadding, padding, &State::expandedHeightPadding,
                  &State::setExpandedHeightPadding);
}

void NotchAppearanceFeature::updateCornerRadius(double radius)
{
    // The compact corner is drawn from the state; the panels need no new layout.
    storeNumber(SettingKeys::cornerRadius, radius, &State::cornerRadius, &State::setCornerRadius);
}

// Changes one corner and leaves the other three alone. The cases mirror those of defaultsKey(), so
// a new corner needs one in both places; without it here, the call would do nothing.
void NotchAppearanceFeature::updateExpandedCornerRadius(double radius, ExpandedCorner corner)
{
    switch (corner) {
    case ExpandedCorner::topLeading:
        storeGeometry(SettingKeys::expandedTopLeadingRadius, radius, &State::expandedTopLeadingRadius,
                      &State::setExpandedTopLeadingRadius);
        break;
    case ExpandedCorner::topTrailing:
        storeGeometry(SettingKeys::expandedTopTrailingRadius, radius, &State::expandedTopTrailingRadius,
                      &State::setExpandedTopTrailingRadius);
        break;
    case ExpandedCorner::bottomLeading:
        storeGeometry(SettingKeys::expandedBottomLeadingRadius, radius, &State::expandedBottomLeadingRadius,
                      &State::setExpandedBottomLeadingRadius);
        break;
    case ExpandedCorner::bottomTrailing:
        storeGeometry(SettingKeys::expandedBottomTrailingRadius, radius, &State::expandedBottomTrailingRadius,
                      &State::setExpandedBottomTrailingRadius);
        break;
    }
}

// The shoulder setters limit, store and lay out as the panel's sizes do, but resetAppearance()
// leaves their results in place.
void NotchAppearanceFeature::updateShoulderWidth(double width)
{
    storeGeometry(SettingKeys::shoulderWidth, width, &State::shoulderWidth, &State::setShoulderWidth);
}

void NotchAppearanceFeature::updateShoulderHeight(double height)
{
    storeGeometry(SettingKeys::shoulderHeight, height, &State::shoulderHeight, &State::setShoulderHeight);
}

void NotchAppearanceFeature::updateShoulderRadius(double radius)
{
    storeGeometry(SettingKeys::shoulderRadius, radius, &State::shoulderRadius, &State::setShoulderRadius);
}

void NotchAppearanceFeature::updateShoulderInset(double inset)
{
    storeGeometry(SettingKeys::shoulderInset, inset, &State::shoulderInset, &State::setShoulderInset);
}

// Enums have no range and fit neither store helper, so the comparison, the state, the settings and
// the layout are spelled out here in the same order.
void NotchAppearanceFeature::setNotchAnimationStyle(NotchAnimationStyle style)
{
    if (m_state->notchAnimationStyle() == style)
        return;
    m_state->setNotchAnimationStyle(style);
    m_context.settings.set(SettingKeys::notchAnimationStyle, style);
    m_context.requests.relayout();
}

// Takes the style by its raw text. Text that names no style is ignored, leaving the state and the
// settings as they were.
void NotchAppearanceFeature::setNotchAnimationStyle(const QString &style)
{
    if (const std::optional<NotchAnimationStyle> chosen = fromRaw<NotchAnimationStyle>(QStringView(style)))
        setNotchAnimationStyle(*chosen);
}

// Switching to the value already held writes nothing and asks for no layout.
void NotchAppearanceFeature::setAmbientLightEnabled(bool on)
{
    if (storeFlag(SettingKeys::ambientLightEnabled, on, &State::ambientLightEnabled, &State::setAmbientLightEnabled))
        m_context.requests.relayout();
}

void NotchAppearanceFeature::setAmbientLightInCompact(bool on)
{
    if (storeFlag(SettingKeys::glowInCompactView, on, &State::ambientInCompactView, &State::setAmbientInCompactView))
        m_context.requests.relayout();
}

// The row is ambientLightInExpanded, while its compact counterpart is glowInCompactView; the names
// differ in form but the two switches work alike.
void NotchAppearanceFeature::setAmbientLightInExpanded(bool on)
{
    if (storeFlag(SettingKeys::ambientLightInExpanded, on, &State::ambientInExpandedView,
                  &State::setAmbientInExpandedView))
        m_context.requests.relayout();
}

// An empty optional leaves its value alone. For example, a NaN spread given with a brightness
// above its range keeps the old spread, stores the brightness at the row's high, and still ends in
// a single layout request.
void NotchAppearanceFeature::updateAmbientLight(std::optional<double> spread, std::optional<double> brightness,
                                                std::optional<double> pulseSpeed, std::optional<GlowPalette> palette)
{
    // Every value given is written, equal ones too; the layout changes once for all four.
    if (spread)
        storeNumber(SettingKeys::glowSpread, *spread, &State::ambientSpread, &State::setAmbientSpread, true);
    if (brightness)
        storeNumber(SettingKeys::glowBrightness, *brightness, &State::ambientBrightness, &State::setAmbientBrightness,
                    true);
    if (pulseSpeed)
        storeNumber(SettingKeys::glowPulseSpeed, *pulseSpeed, &State::ambientPulseSpeed, &State::setAmbientPulseSpeed,
                    true);
    // A palette has no range to be limited to, so it goes straight to the state and the settings.
    if (palette) {
        m_state->setAmbientPalette(*palette);
        m_context.settings.set(SettingKeys::glowPalette, *palette);
    }
    // This does not depend on what was stored: the request is made even if each value was absent
    // or refused.
    m_context.requests.relayout();
}

// An unknown palette name stops here, so it does not reach the layout request that
// updateAmbientLight() makes in any case.
void NotchAppearanceFeature::updateAmbientPalette(const QString &palette)
{
    if (const std::optional<GlowPalette> chosen = fromRaw<GlowPalette>(QStringView(palette)))
        updateAmbientLight(std::nullopt, std::nullopt, std::nullopt, *chosen);
}

// The single-value forms inherit the behaviour of updateAmbientLight(): unlike the size setters,
// they write and ask for a layout even when the value is unchanged.
void NotchAppearanceFeature::updateAmbientSpread(double spread)
{
    updateAmbientLight(spread, std::nullopt, std::nullopt, std::nullopt);
}

void NotchAppearanceFeature::updateAmbientBrightness(double brightness)
{
    updateAmbientLight(std::nullopt, brightness, std::nullopt, std::nullopt);
}

void NotchAppearanceFeature::updateAmbientPulseSpeed(double pulseSpeed)
{
    // The three numbers are told apart by position alone: spread, brightness, pulse speed.
    updateAmbientLight(std::nullopt, std::nullopt, pulseSpeed, std::nullopt);
}

// The hover beam setters emit hoverBeamChanged instead of asking for a layout; make() turns that
// signal into announceHoverBeam(). It is emitted after the state and the settings are updated, so
// a listener reads the new value.
void NotchAppearanceFeature::setHoverBeamEnabled(bool on)
{
    if (storeFlag(SettingKeys::hoverBeamEnabled, on, &State::hoverBeamEnabled, &State::setHoverBeamEnabled))
        Q_EMIT hoverBeamChanged();
}

// Stored whether or not the beam itself is enabled, so the choice for each view is kept while the
// main switch is off.
void NotchAppearanceFeature::setHoverBeamInCompact(bool on)
{
    if (storeFlag(SettingKeys::hoverBeamInCompact, on, &State::hoverBeamInCompact, &State::setHoverBeamInCompact))
        Q_EMIT hoverBeamChanged();
}

void NotchAppearanceFeature::setHoverBeamInExpanded(bool on)
{
    if (storeFlag(SettingKeys::hoverBeamInExpanded, on, &State::hoverBeamInExpanded, &State::setHoverBeamInExpanded))
        Q_EMIT hoverBeamChanged();
}

// The early return keeps a control that writes the same gradient back from causing another write
// and announcement.
void NotchAppearanceFeature::setHoverBeamGradient(HoverBeamGradient gradient)
{
    if (m_state->hoverBeamGradient() == gradient)
        return;
    m_state->setHoverBeamGradient(gradient);
    m_context.settings.set(SettingKeys::hoverBeamGradient, gradient);
    Q_EMIT hoverBeamChanged();
}

// The unwrapped enum selects the other overload, which does the comparing, storing and announcing;
// an unknown name changes nothing.
void NotchAppearanceFeature::setHoverBeamGradient(const QString &gradient)
{
    if (const std::optional<HoverBeamGradient> chosen = fromRaw<HoverBeamGradient>(QStringView(gradient)))
        setHoverBeamGradient(*chosen);
}

void NotchAppearanceFeature::setHoverBeamAnimation(HoverBeamAnimation animation)
{
    if (m_state->hoverBeamAnimation() == animation)
        return;
    m_state->setHoverBeamAnimation(animation);
    m_context.settings.set(SettingKeys::hoverBeamAnimation, animation);
    Q_EMIT hoverBeamChanged();
}

// Handles unknown text as the gradient's text form does: no change and no signal.
void NotchAppearanceFeature::setHoverBeamAnimation(const QString &animation)
{
    if (const std::optional<HoverBeamAnimation> chosen = fromRaw<HoverBeamAnimation>(QStringView(animation)))
        setHoverBeamAnimation(*chosen);
}

// The signal follows the limited speed: a request beyond the range announces only if the bound
// differs from the speed already held.
void NotchAppearanceFeature::updateHoverBeamSpeed(double speed)
{
    if (storeNumber(SettingKeys::hoverBeamSpeed, speed, &State::hoverBeamSpeed, &State::setHoverBeamSpeed))
        Q_EMIT hoverBeamChanged();
}

void NotchAppearanceFeature::updateHoverBeamBrightness(double brightness)
{
    if (storeNumber(SettingKeys::hoverBeamBrightness, brightness, &State::hoverBeamBrightness,
                    &State::setHoverBeamBrightness))
        Q_EMIT hoverBeamChanged();
}

void NotchAppearanceFeature::updateHoverBeamSpread(double spread)
{
    if (storeNumber(SettingKeys::hoverBeamSpread, spread, &State::hoverBeamSpread, &State::setHoverBeamSpread))
        Q_EMIT hoverBeamChanged();
}

// Although this is a width, it belongs to the beam and not to the panel's geometry, so it is
// announced by the signal and no layout is requested.
void NotchAppearanceFeature::updateHoverBeamWidth(double width)
{
    if (storeNumber(SettingKeys::hoverBeamWidth, width, &State::hoverBeamWidth, &State::setHoverBeamWidth))
        Q_EMIT hoverBeamChanged();
}

#include "moc_NotchAppearanceFeature.cpp"
