// The settings setters of the Dashboard and the reading of their settings, both over
// SettingsTable, and the launch-at-login switch.
#include "AppModel.h"

#include "AppModelFactory.h"
#include "CorvaneServices/Desktop/LaunchAtLogin.h"

#include "CorvaneModels/Calendar/FocusTimeline.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/Haptics.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"
#include "CorvaneServices/Media/AudioSpectrumService.h"
#include "CorvaneServices/ScreenTime/ScreenTimeService.h"

#include <QtCore/QStandardPaths>

#include <cmath>

using namespace Qt::StringLiterals;

void AppModel::readSettingGroup(SettingsTable::Group group)
{
    using SettingsTable::Form;
    const SettingsReader read(defaults());
    for (const SettingsTable::Row &row : SettingsTable::rows()) {
        if (row.group != group)
            continue;
        const QString key(row.key);
        switch (row.form) {
        case Form::flag:
            row.assign(*this, read.boolean(key, row.fallback != 0));
            break;
        case Form::number:
            row.assign(*this, row.read == SettingsTable::Read::nonZero
                                  ? read.nonZeroNumber(key, row.fallback, row.low, row.high)
                                  : read.number(key, row.fallback, row.low, row.high));
            break;
        case Form::wholeNumber:
            row.assign(*this, read.wholeNumber(key, qint64(row.fallback), qint64(row.low), qint64(row.high)));
            break;
        case Form::choice: {
            // A text naming no case gives the default; the stored text is left alone.
            const std::optional<QVariant> stored = defaults().value(key);
            if (!stored || !row.assign(*this, *stored)) {
                defaults().noteDiscarded(key);
                row.assign(*this, row.defaultValue());
            }
            break;
        }
        }
    }
}

bool AppModel::applySetting(QLatin1StringView key, const QVariant &value)
{
    const SettingsTable::Row &row = SettingsTable::row(key);
    const std::optional<QVariant> normalised = row.normalised(value);
    if (!normalised)
        return false;
    if (row.write == SettingsTable::Write::onChange && row.current(*this) == *normalised)
        return false;
    if (!row.assign(*this, *normalised))
        return false;
    defaults().set(QString(key), *normalised);
    switch (row.effect) {
    case SettingsTable::Effect::none:
        break;
    case SettingsTable::Effect::layout:
        Q_EMIT layoutChanged();
        break;
    case SettingsTable::Effect::hoverBeam:
        Q_EMIT hoverBeamChanged();
        break;
    case SettingsTable::Effect::lyricsPresentation:
        Q_EMIT lyricsPresentationChanged();
        break;
    }
    return true;
}

void AppModel::restoreSettingDefault(QLatin1StringView key)
{
    const SettingsTable::Row &row = SettingsTable::row(key);
    row.assign(*this, row.defaultValue());
}

void AppModel::updateCompactWidth(double width)
{
    applySetting("compactWidth"_L1, width);
}

void AppModel::updateWidth(double width)
{
    applySetting("expandedWidth"_L1, width);
}

void AppModel::updateHeightPadding(double padding)
{
    applySetting("expandedHeightPadding"_L1, padding);
}

void AppModel::updateCornerRadius(double radius)
{
    applySetting("cornerRadius"_L1, radius);
}

void AppModel::updateExpandedCornerRadius(double radius, ExpandedCorner corner)
{
    applySetting(defaultsKey(corner), radius);
}

void AppModel::updateShoulderWidth(double width)
{
    applySetting("shoulderWidth"_L1, width);
}

void AppModel::updateShoulderHeight(double height)
{
    applySetting("shoulderHeight"_L1, height);
}

void AppModel::updateShoulderRadius(double radius)
{
    applySetting("shoulderRadius"_L1, radius);
}

void AppModel::updateShoulderInset(double inset)
{
    applySetting("shoulderInset"_L1, inset);
}

void AppModel::setNotchAnimationStyle(NotchAnimationStyle style)
{
    applySetting("notchAnimationStyle"_L1, toRaw(style));
}

void AppModel::setExpandOnHover(bool on)
{
    applySetting("expandOnHover"_L1, on);
}

void AppModel::updateCollapseDelay(double seconds)
{
    applySetting("collapseDelay"_L1, seconds);
}

void AppModel::setAmbientLightEnabled(bool on)
{
    applySetting("ambientLightEnabled"_L1, on);
}

void AppModel::setAmbientLightInCompact(bool on)
{
    applySetting("glowInCompactView"_L1, on);
}

void AppModel::setAmbientLightInExpanded(bool on)
{
    applySetting("ambientLightInExpanded"_L1, on);
}

void AppModel::updateAmbientLight(std::optional<double> spread, std::optional<double> brightness,
                                  std::optional<double> pulseSpeed, std::optional<GlowPalette> palette)
{
    // The rows write always; the layout changes once for all four, after the writes.
    const auto store = [this](QLatin1StringView key, const QVariant &value) {
        const SettingsTable::Row &row = SettingsTable::row(key);
        if (const std::optional<QVariant> normalised = row.normalised(value); normalised && row.assign(*this, *normalised))
            defaults().set(QString(key), *normalised);
    };
    if (spread)
        store("glowSpread"_L1, *spread);
    if (brightness)
        store("glowBrightness"_L1, *brightness);
    if (pulseSpeed)
        store("glowPulseSpeed"_L1, *pulseSpeed);
    if (palette)
        store("glowPalette"_L1, toRaw(*palette));
    Q_EMIT layoutChanged();
}

void AppModel::setHoverBeamEnabled(bool on)
{
    applySetting("hoverBeamEnabled"_L1, on);
}

void AppModel::setHoverBeamInCompact(bool on)
{
    applySetting("hoverBeamInCompact"_L1, on);
}

void AppModel::setHoverBeamInExpanded(bool on)
{
    applySetting("hoverBeamInExpanded"_L1, on);
}

void AppModel::setHoverBeamGradient(HoverBeamGradient gradient)
{
    applySetting("hoverBeamGradient"_L1, toRaw(gradient));
}

void AppModel::setHoverBeamAnimation(HoverBeamAnimation animation)
{
    applySetting("hoverBeamAnimation"_L1, toRaw(animation));
}

void AppModel::updateHoverBeamSpeed(double speed)
{
    applySetting("hoverBeamSpeed"_L1, speed);
}

void AppModel::updateHoverBeamBrightness(double brightness)
{
    applySetting("hoverBeamBrightness"_L1, brightness);
}

void AppModel::updateHoverBeamSpread(double spread)
{
    applySetting("hoverBeamSpread"_L1, spread);
}

void AppModel::updateHoverBeamWidth(double width)
{
    applySetting("hoverBeamWidth"_L1, width);
}

void AppModel::setCompactWaveStyle(CompactWaveStyle style)
{
    if (style == CompactWaveStyle::customGIF && !customWaveGIFURL())
        return;
    applySetting("compactWaveStyle"_L1, toRaw(style));
}

void AppModel::setCompactWaveTint(CompactWaveTint tint)
{
    applySetting("compactWaveTint"_L1, toRaw(tint));
}

void AppModel::updateCompactWaveSpeed(double speed)
{
    applySetting("compactWaveSpeed"_L1, speed);
}

void AppModel::updateCompactWaveIntensity(double intensity)
{
    applySetting("compactWaveIntensity"_L1, intensity);
}

void AppModel::setPCMReactiveEnabled(bool on)
{
    applySetting("pcmReactiveEnabled"_L1, on);
    if (on) {
        audioSpectrumService().start();
        audioSpectrumService().setPlaying(media().isPlaying);
    } else {
        audioSpectrumService().stop();
    }
}

void AppModel::setFloatingLyricsHideUntilHover(bool on)
{
    applySetting("floatingLyricsHideUntilHover"_L1, on);
}

void AppModel::updateFloatingLyricsOpacity(double opacity)
{
    applySetting("floatingLyricsOpacity"_L1, opacity);
}

void AppModel::setClockUses24Hour(bool on)
{
    applySetting("clockUses24Hour"_L1, on);
}

void AppModel::setClockUsesUTC(bool on)
{
    applySetting("clockUsesUTC"_L1, on);
}

void AppModel::setClockShowsSeconds(bool on)
{
    applySetting("clockShowsSeconds"_L1, on);
}

void AppModel::setMemoryAsPercent(bool on)
{
    applySetting("memoryAsPercent"_L1, on);
}

void AppModel::setHapticsEnabled(bool on)
{
    // The tick reads the stored switch, so it confirms the change once the key is written.
    if (applySetting(Haptics::preferenceKey, on) && on)
        Haptics::tick(defaults());
}

void AppModel::setKeyboardLockDuration(double seconds)
{
    applySetting("keyboardLockDuration"_L1, seconds);
}

void AppModel::setShelfLimit(qint64 limit)
{
    trace("setShelfLimit"_L1);
    applySetting("shelfLimit"_L1, limit);
    // Newest first: the oldest files leave the shelf; the files themselves stay.
    if (shelfItems().size() > shelfLimit())
        setShelfItems(shelfItems().first(shelfLimit()));
    persistShelf();
}

void AppModel::setLaunchAtLogin(bool on)
{
    const std::optional<QString> error =
        LaunchAtLogin::setEnabled(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), on);
    const bool applied = m_factory->launchAtLoginEnabled();
    setLaunchAtLoginEnabled(applied);
    if (error)
        setSettingsMessage(*error);
    else if (applied != on)
        setSettingsMessage(u"The system did not apply the login-item change."_s);
    else
        setSettingsMessage(std::nullopt);
}

void AppModel::updateFocusDuration(double minutes)
{
    // A length that is no number would end the period and store nothing sensible.
    if (std::isnan(minutes))
        return;
    const double seconds = FocusTimeline::clampedDuration(minutes);
    if (seconds == focusDuration())
        return;
    m_focusTask.cancel();
    m_focusTask = {};
    setFocusEnd(std::nullopt);
    storeFocusDuration(seconds);
}

void AppModel::updateDisplay(qint64 index)
{
    if (index == selectedDisplay())
        return;
    setSelectedDisplay(index);
    defaults().set(u"selectedDisplay"_s, index);
    quint32 identifier = 0;
    for (const ConnectedDisplay &display : connectedDisplays()) {
        if (index >= 0 && display.index == index)
            identifier = display.id;
    }
    setSelectedDisplayID(identifier);
    defaults().set(u"selectedDisplayID"_s, qint64(identifier));
    Q_EMIT layoutChanged();
}

void AppModel::persistKnockConfiguration()
{
    const QByteArray encoded = Json::encodeBytes(knockConfiguration());
    if (!encoded.isEmpty())
        defaults().set(u"knockConfiguration"_s, encoded);
}

void AppModel::setKnockEnabled(bool on)
{
    if (on == knockConfiguration().isEnabled)
        return;
    editKnockConfiguration([on](KnockConfiguration &configuration) { configuration.isEnabled = on; });
    persistKnockConfiguration();
    if (!on) {
        knockDetectionService().stop();
        return;
    }
    // Without the sensor the choice is kept; nothing starts.
    refreshKnockHardwareAvailability();
    if (knockHardwareAvailable())
        knockDetectionService().start(knockConfiguration().sensitivity);
}

void AppModel::setKnockSensitivity(KnockSensitivity sensitivity)
{
    editKnockConfiguration([sensitivity](KnockConfiguration &configuration) { configuration.sensitivity = sensitivity; });
    persistKnockConfiguration();
    knockDetectionService().updateSensitivity(sensitivity);
}

void AppModel::setKnockAction(const KnockAction &action, KnockGesture gesture)
{
    editKnockConfiguration([&action, gesture](KnockConfiguration &configuration) {
        switch (gesture) {
        case KnockGesture::single:
            configuration.singleKnockAction = action;
            break;
        case KnockGesture::double_:
            configuration.doubleKnockAction = action;
            break;
        case KnockGesture::triple:
            configuration.tripleKnockAction = action;
            break;
        }
    });
    persistKnockConfiguration();
}

void AppModel::refreshKnockHardwareAvailability()
{
    setKnockHardwareAvailable(knockDetectionService().isHardwareAvailable());
}

void AppModel::startKnockTest()
{
    if (knockTestModeActive())
        return;
    refreshKnockHardwareAvailability();
    if (!knockHardwareAvailable())
        return;
    setKnockTestModeActive(true);
    setKnockTestLastGesture(std::nullopt);
    knockDetectionService().start(knockConfiguration().sensitivity);
}

void AppModel::stopKnockTest()
{
    if (!knockTestModeActive())
        return;
    setKnockTestModeActive(false);
    setKnockTestLastGesture(std::nullopt);
    if (!knockConfiguration().isEnabled)
        knockDetectionService().stop();
}

void AppModel::setOnboardingVisible(bool visible)
{
    setShowOnboarding(visible);
}

void AppModel::dismissUpdate()
{
    setAppUpdate(std::nullopt);
}

void AppModel::resetScreenTime()
{
    screenTimeService().reset(now());
    setScreenTime(screenTimeService().sample(now()));
}
