#include "SettingsTable.h"

#include "CorvaneCore/State/AppModelState.h"
#include "CorvanePlatform/Json/RawEnum.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace SettingsTable {
namespace {

template <typename T>
QVariant storedForm(T value)
{
    if constexpr (std::is_enum_v<T>)
        return toRaw(value);
    else
        return QVariant::fromValue(value);
}

template <typename T>
std::optional<T> fromStoredForm(const QVariant &value)
{
    if constexpr (std::is_enum_v<T>)
        return value.typeId() == QMetaType::QString ? fromRaw<T>(value.toString()) : std::nullopt;
    else
        return value.value<T>();
}

template <typename T, T (AppModelState::*Get)() const>
QVariant currentOf(const AppModelState &state)
{
    return storedForm((state.*Get)());
}

template <typename T, void (AppModelState::*Set)(T)>
bool assignTo(AppModelState &state, const QVariant &value)
{
    const std::optional<T> typed = fromStoredForm<T>(value);
    if (!typed)
        return false;
    (state.*Set)(*typed);
    return true;
}

// The property's accessors by name: its reader and its plain setter.
#define CORVANE_SETTING(T, name, Name) \
    .current = &currentOf<T, &AppModelState::name>, .assign = &assignTo<T, &AppModelState::set##Name>

using enum Form;
using enum Group;
using enum Effect;

constexpr Write always = Write::always;
constexpr Read nonZero = Read::nonZero;

// clang-format off
const std::array table{
    // Panel geometry, in points.
    Row{.key = QLatin1StringView("compactWidth"), .form = number, .group = panelGeometry, .fallback = 280, .low = 180, .high = 420, .effect = layout, CORVANE_SETTING(double, compactWidth, CompactWidth)},
    Row{.key = QLatin1StringView("expandedWidth"), .form = number, .group = panelGeometry, .fallback = 520, .low = 340, .high = 620, .effect = layout, .read = nonZero, CORVANE_SETTING(double, expandedWidth, ExpandedWidth)},
    Row{.key = QLatin1StringView("expandedHeightPadding"), .form = number, .group = panelGeometry, .fallback = -6, .low = -24, .high = 80, .effect = layout, CORVANE_SETTING(double, expandedHeightPadding, ExpandedHeightPadding)},
    // The compact corner is drawn from the property; the panels need no new layout.
    Row{.key = QLatin1StringView("cornerRadius"), .form = number, .group = panelGeometry, .fallback = 28, .low = 12, .high = 38, .read = nonZero, CORVANE_SETTING(double, cornerRadius, CornerRadius)},
    Row{.key = QLatin1StringView("expandedTopLeadingRadius"), .form = number, .group = panelGeometry, .fallback = 18, .low = 0, .high = 60, .effect = layout, CORVANE_SETTING(double, expandedTopLeadingRadius, ExpandedTopLeadingRadius)},
    Row{.key = QLatin1StringView("expandedTopTrailingRadius"), .form = number, .group = panelGeometry, .fallback = 18, .low = 0, .high = 60, .effect = layout, CORVANE_SETTING(double, expandedTopTrailingRadius, ExpandedTopTrailingRadius)},
    Row{.key = QLatin1StringView("expandedBottomLeadingRadius"), .form = number, .group = panelGeometry, .fallback = 28, .low = 0, .high = 60, .effect = layout, CORVANE_SETTING(double, expandedBottomLeadingRadius, ExpandedBottomLeadingRadius)},
    Row{.key = QLatin1StringView("expandedBottomTrailingRadius"), .form = number, .group = panelGeometry, .fallback = 28, .low = 0, .high = 60, .effect = layout, CORVANE_SETTING(double, expandedBottomTrailingRadius, ExpandedBottomTrailingRadius)},
    Row{.key = QLatin1StringView("shoulderWidth"), .form = number, .group = panelGeometry, .fallback = 10, .low = 0, .high = 48, .effect = layout, CORVANE_SETTING(double, shoulderWidth, ShoulderWidth)},
    Row{.key = QLatin1StringView("shoulderHeight"), .form = number, .group = panelGeometry, .fallback = 4, .low = 0, .high = 24, .effect = layout, CORVANE_SETTING(double, shoulderHeight, ShoulderHeight)},
    Row{.key = QLatin1StringView("shoulderRadius"), .form = number, .group = panelGeometry, .fallback = 6, .low = 0, .high = 12, .effect = layout, CORVANE_SETTING(double, shoulderRadius, ShoulderRadius)},
    Row{.key = QLatin1StringView("shoulderInset"), .form = number, .group = panelGeometry, .fallback = 0, .low = 0, .high = 24, .effect = layout, CORVANE_SETTING(double, shoulderInset, ShoulderInset)},

    // Behaviour. The animation style and the ambient light are read by hand: a retired style
    // migrates into the light.
    Row{.key = QLatin1StringView("notchAnimationStyle"), .form = choice, .group = readByHand, .fallbackChoice = QLatin1StringView("smooth"), .effect = layout, CORVANE_SETTING(NotchAnimationStyle, notchAnimationStyle, NotchAnimationStyle)},
    Row{.key = QLatin1StringView("expandOnHover"), .form = flag, .group = motion, .fallback = 1, CORVANE_SETTING(bool, expandOnHover, ExpandOnHover)},
    Row{.key = QLatin1StringView("collapseDelay"), .form = number, .group = motion, .fallback = 0.65, .low = 0.15, .high = 2, CORVANE_SETTING(double, collapseDelay, CollapseDelay)},

    // Ambient glow and hover beam.
    Row{.key = QLatin1StringView("ambientLightEnabled"), .form = flag, .group = readByHand, .fallback = 0, .effect = layout, CORVANE_SETTING(bool, ambientLightEnabled, AmbientLightEnabled)},
    Row{.key = QLatin1StringView("glowSpread"), .form = number, .group = lightEffects, .fallback = 26, .low = 8, .high = 48, .write = always, .effect = layout, CORVANE_SETTING(double, ambientSpread, AmbientSpread)},
    Row{.key = QLatin1StringView("glowBrightness"), .form = number, .group = lightEffects, .fallback = 0.42, .low = 0.1, .high = 1, .write = always, .effect = layout, CORVANE_SETTING(double, ambientBrightness, AmbientBrightness)},
    Row{.key = QLatin1StringView("glowPulseSpeed"), .form = number, .group = lightEffects, .fallback = 1, .low = 0.4, .high = 2, .write = always, .effect = layout, CORVANE_SETTING(double, ambientPulseSpeed, AmbientPulseSpeed)},
    Row{.key = QLatin1StringView("glowPalette"), .form = choice, .group = lightEffects, .fallbackChoice = QLatin1StringView("aurora"), .write = always, .effect = layout, CORVANE_SETTING(GlowPalette, ambientPalette, AmbientPalette)},
    Row{.key = QLatin1StringView("glowInCompactView"), .form = flag, .group = lightEffects, .fallback = 0, .effect = layout, CORVANE_SETTING(bool, ambientInCompactView, AmbientInCompactView)},
    Row{.key = QLatin1StringView("ambientLightInExpanded"), .form = flag, .group = lightEffects, .fallback = 1, .effect = layout, CORVANE_SETTING(bool, ambientInExpandedView, AmbientInExpandedView)},
    Row{.key = QLatin1StringView("hoverBeamEnabled"), .form = flag, .group = lightEffects, .fallback = 1, .effect = hoverBeam, CORVANE_SETTING(bool, hoverBeamEnabled, HoverBeamEnabled)},
    Row{.key = QLatin1StringView("hoverBeamInCompact"), .form = flag, .group = lightEffects, .fallback = 1, .effect = hoverBeam, CORVANE_SETTING(bool, hoverBeamInCompact, HoverBeamInCompact)},
    Row{.key = QLatin1StringView("hoverBeamInExpanded"), .form = flag, .group = lightEffects, .fallback = 1, .effect = hoverBeam, CORVANE_SETTING(bool, hoverBeamInExpanded, HoverBeamInExpanded)},
    Row{.key = QLatin1StringView("hoverBeamGradient"), .form = choice, .group = lightEffects, .fallbackChoice = QLatin1StringView("accent"), .effect = hoverBeam, CORVANE_SETTING(HoverBeamGradient, hoverBeamGradient, HoverBeamGradient)},
    Row{.key = QLatin1StringView("hoverBeamAnimation"), .form = choice, .group = lightEffects, .fallbackChoice = QLatin1StringView("comet"), .effect = hoverBeam, CORVANE_SETTING(HoverBeamAnimation, hoverBeamAnimation, HoverBeamAnimation)},
    Row{.key = QLatin1StringView("hoverBeamSpeed"), .form = number, .group = lightEffects, .fallback = 1, .low = 0.4, .high = 2, .effect = hoverBeam, CORVANE_SETTING(double, hoverBeamSpeed, HoverBeamSpeed)},
    Row{.key = QLatin1StringView("hoverBeamSpread"), .form = number, .group = lightEffects, .fallback = 5, .low = 0, .high = 24, .effect = hoverBeam, CORVANE_SETTING(double, hoverBeamSpread, HoverBeamSpread)},
    Row{.key = QLatin1StringView("hoverBeamBrightness"), .form = number, .group = lightEffects, .fallback = 0.85, .low = 0.1, .high = 1.5, .effect = hoverBeam, CORVANE_SETTING(double, hoverBeamBrightness, HoverBeamBrightness)},
    Row{.key = QLatin1StringView("hoverBeamWidth"), .form = number, .group = lightEffects, .fallback = 2, .low = 1, .high = 5, .effect = hoverBeam, CORVANE_SETTING(double, hoverBeamWidth, HoverBeamWidth)},

    // The floating lyrics window and the top-bar lyric. The switches of the window's content
    // store themselves on every assignment (their key flag in the model's table).
    Row{.key = QLatin1StringView("floatingLyricsEnabled"), .form = flag, .group = lyricsWindow, .fallback = 1, .effect = lyricsPresentation, CORVANE_SETTING(bool, floatingLyricsEnabled, FloatingLyricsEnabled)},
    Row{.key = QLatin1StringView("menuBarLyricsEnabled"), .form = flag, .group = lyricsWindow, .fallback = 0, .effect = lyricsPresentation, CORVANE_SETTING(bool, menuBarLyricsEnabled, MenuBarLyricsEnabled)},
    Row{.key = QLatin1StringView("floatingLyricsLocked"), .form = flag, .group = lyricsWindow, .fallback = 0, .effect = lyricsPresentation, CORVANE_SETTING(bool, floatingLyricsLocked, FloatingLyricsLocked)},
    Row{.key = QLatin1StringView("hideFloatingLyricsWhenPaused"), .form = flag, .group = lyricsWindow, .fallback = 0, .effect = lyricsPresentation, CORVANE_SETTING(bool, hideFloatingLyricsWhenPaused, HideFloatingLyricsWhenPaused)},
    Row{.key = QLatin1StringView("floatingLyricsHideUntilHover"), .form = flag, .group = lyricsWindow, .fallback = 0, .effect = lyricsPresentation, CORVANE_SETTING(bool, floatingLyricsHideUntilHover, FloatingLyricsHideUntilHover)},
    Row{.key = QLatin1StringView("lyricsOffset"), .form = number, .group = lyricsWindow, .fallback = 0, .low = -10, .high = 10, .effect = lyricsPresentation, CORVANE_SETTING(double, lyricsOffset, LyricsOffset)},
    Row{.key = QLatin1StringView("floatingLyricsFontSize"), .form = number, .group = lyricsWindow, .fallback = 28, .low = 18, .high = 52, CORVANE_SETTING(double, floatingLyricsFontSize, FloatingLyricsFontSize)},
    Row{.key = QLatin1StringView("floatingLyricsOpacity"), .form = number, .group = lyricsWindow, .fallback = 0.92, .low = 0, .high = 1, CORVANE_SETTING(double, floatingLyricsOpacity, FloatingLyricsOpacity)},
    Row{.key = QLatin1StringView("floatingLyricsShowsArtwork"), .form = flag, .group = lyricsWindow, .fallback = 1, .write = always, CORVANE_SETTING(bool, floatingLyricsShowsArtwork, FloatingLyricsShowsArtwork)},
    Row{.key = QLatin1StringView("floatingLyricsShowsTitle"), .form = flag, .group = lyricsWindow, .fallback = 1, .write = always, CORVANE_SETTING(bool, floatingLyricsShowsTitle, FloatingLyricsShowsTitle)},
    Row{.key = QLatin1StringView("floatingLyricsShowsArtist"), .form = flag, .group = lyricsWindow, .fallback = 1, .write = always, CORVANE_SETTING(bool, floatingLyricsShowsArtist, FloatingLyricsShowsArtist)},
    Row{.key = QLatin1StringView("floatingLyricsShowsOffset"), .form = flag, .group = lyricsWindow, .fallback = 1, .write = always, CORVANE_SETTING(bool, floatingLyricsShowsOffset, FloatingLyricsShowsOffset)},
    Row{.key = QLatin1StringView("floatingLyricsHighlightsCurrentLine"), .form = flag, .group = lyricsWindow, .fallback = 1, .write = always, CORVANE_SETTING(bool, floatingLyricsHighlightsCurrentLine, FloatingLyricsHighlightsCurrentLine)},
    Row{.key = QLatin1StringView("floatingLyricsShowsUpcomingLine"), .form = flag, .group = lyricsWindow, .fallback = 1, .write = always, CORVANE_SETTING(bool, floatingLyricsShowsUpcomingLine, FloatingLyricsShowsUpcomingLine)},
    Row{.key = QLatin1StringView("floatingLyricsKaraoke"), .form = flag, .group = lyricsWindow, .fallback = 1, .write = always, CORVANE_SETTING(bool, floatingLyricsKaraoke, FloatingLyricsKaraoke)},

    // The compact wave. The beat-reactive switch starts or stops the spectrum on every call.
    Row{.key = QLatin1StringView("compactWaveStyle"), .form = choice, .group = compactWave, .fallbackChoice = QLatin1StringView("equalizer"), CORVANE_SETTING(CompactWaveStyle, compactWaveStyle, CompactWaveStyle)},
    Row{.key = QLatin1StringView("compactWaveTint"), .form = choice, .group = compactWave, .fallbackChoice = QLatin1StringView("lime"), CORVANE_SETTING(CompactWaveTint, compactWaveTint, CompactWaveTint)},
    Row{.key = QLatin1StringView("compactWaveSpeed"), .form = number, .group = compactWave, .fallback = 1, .low = 0.4, .high = 2, CORVANE_SETTING(double, compactWaveSpeed, CompactWaveSpeed)},
    Row{.key = QLatin1StringView("compactWaveIntensity"), .form = number, .group = compactWave, .fallback = 0.8, .low = 0.3, .high = 1, CORVANE_SETTING(double, compactWaveIntensity, CompactWaveIntensity)},
    Row{.key = QLatin1StringView("pcmReactiveEnabled"), .form = flag, .group = compactWave, .fallback = 1, .write = always, CORVANE_SETTING(bool, pcmReactiveEnabled, PcmReactiveEnabled)},

    // Clock, memory, keyboard lock (seconds) and shelf (files).
    Row{.key = QLatin1StringView("clockUses24Hour"), .form = flag, .group = toolsAndGlances, .fallback = 1, .write = always, CORVANE_SETTING(bool, clockUses24Hour, ClockUses24Hour)},
    Row{.key = QLatin1StringView("clockUsesUTC"), .form = flag, .group = toolsAndGlances, .fallback = 0, .write = always, CORVANE_SETTING(bool, clockUsesUTC, ClockUsesUTC)},
    Row{.key = QLatin1StringView("clockShowsSeconds"), .form = flag, .group = toolsAndGlances, .fallback = 0, .write = always, CORVANE_SETTING(bool, clockShowsSeconds, ClockShowsSeconds)},
    Row{.key = QLatin1StringView("keyboardLockDuration"), .form = number, .group = toolsAndGlances, .fallback = 60, .low = 5, .high = 1800, .write = always, CORVANE_SETTING(double, keyboardLockDuration, KeyboardLockDuration)},
    Row{.key = QLatin1StringView("memoryAsPercent"), .form = flag, .group = toolsAndGlances, .fallback = 0, .write = always, CORVANE_SETTING(bool, memoryAsPercent, MemoryAsPercent)},
    Row{.key = QLatin1StringView("shelfLimit"), .form = wholeNumber, .group = toolsAndGlances, .fallback = 8, .low = 3, .high = 20, .write = always, CORVANE_SETTING(qint64, shelfLimit, ShelfLimit)},

    // Read at creation's start (a missing or odd value counts as on); a tick confirms turning on.
    Row{.key = QLatin1StringView("hapticsEnabled"), .form = flag, .group = readByHand, .fallback = 1, CORVANE_SETTING(bool, hapticsEnabled, HapticsEnabled)},
};
// clang-format on

#undef CORVANE_SETTING

} // namespace

QVariant Row::defaultValue() const
{
    switch (form) {
    case Form::flag:
        return fallback != 0;
    case Form::number:
        return fallback;
    case Form::wholeNumber:
        return qint64(fallback);
    case Form::choice:
        return QString(fallbackChoice);
    }
    return {};
}

std::optional<QVariant> Row::normalised(const QVariant &value) const
{
    switch (form) {
    case Form::flag:
        return value.typeId() == QMetaType::Bool ? std::optional<QVariant>(value) : std::nullopt;
    case Form::choice:
        return value.typeId() == QMetaType::QString ? std::optional<QVariant>(value) : std::nullopt;
    case Form::number:
    case Form::wholeNumber: {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        // NaN passes no comparison and would reach the panels' geometry: it changes nothing.
        if (!isNumber || std::isnan(number))
            return std::nullopt;
        const double limited = std::clamp(number, low, high);
        if (form == Form::wholeNumber)
            return QVariant(qint64(limited));
        return QVariant(limited);
    }
    }
    return std::nullopt;
}

std::span<const Row> rows()
{
    return table;
}

const Row *find(QLatin1StringView key)
{
    const auto found = std::find_if(table.cbegin(), table.cend(), [key](const Row &row) { return row.key == key; });
    return found == table.cend() ? nullptr : &*found;
}

const Row &row(QLatin1StringView key)
{
    const Row *found = find(key);
    Q_ASSERT_X(found, "SettingsTable::row", "a key outside the table");
    return *found;
}

} // namespace SettingsTable
