/*
 * Turns one CardFaceInputs reading into the value and detail lines of a module's face. value() and
 * detail() switch over the same five modules and return an empty string for the rest, so a new
 * face with both lines needs a case in each. Fixed wording goes through faceTr(), while the
 * storage, memory and lyric strings are passed on as given.
 */
#include "CardFaceTexts.h"

#include "CorvaneModels/Markets/ClockText.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace CardFaceTexts {

namespace {

// The context is part of the lookup key, so translations of these texts have to be listed under
// CardFace.
QString faceTr(const char *text)
{
    return QCoreApplication::translate("CardFace", text);
}

// Whole seconds of a lock duration, the fraction dropped; a duration that is not a sensible
// number reads as none.
qint64 wholeSeconds(double seconds)
{
    // This test must precede the clamp, which does not remove NaN, and converting NaN to an
    // integer is undefined. Infinity also gives 0, not the limit.
    if (!std::isfinite(seconds))
        return 0;
    constexpr double limit = static_cast<double>(std::numeric_limits<int>::max());
    // 30.9 gives 30, and 1e12 gives 2147483647.
    return static_cast<qint64>(std::trunc(std::clamp(seconds, -limit, limit)));
}

} // namespace

QString value(ModuleID module, const CardFaceInputs &inputs)
{
    switch (module) {
    case ModuleID::battery:
        if (!inputs.battery)
            return faceTr("Unavailable");
        // Only %1 is a placeholder and the last percent sign is literal: level 80 shows as 80%.
        return faceTr("%1%").arg(inputs.battery->level);
    case ModuleID::storage:
        return inputs.storageText;
    case ModuleID::memory:
        return inputs.memoryText;
    case ModuleID::keyboardLock:
        return inputs.isKeyboardLocked ? clockText(inputs.keyboardLockRemaining) : faceTr("Ready");
    case ModuleID::lyrics:
        return inputs.currentLyric;
    default:
        return {};
    }
}

QString detail(ModuleID module, const CardFaceInputs &inputs)
{
    switch (module) {
    case ModuleID::battery:
        if (!inputs.battery)
            return faceTr("No battery detected");
        // Charging is tested before the power adapter, since a charging battery is normally
        // plugged in too and would otherwise never show as charging.
        if (inputs.battery->isCharging)
            return faceTr("Charging");
        if (inputs.battery->isPluggedIn)
            return faceTr("Power adapter");
        return faceTr("On battery");
    case ModuleID::storage:
        return faceTr("Available");
    case ModuleID::memory:
        return inputs.memoryAsPercent ? faceTr("Of physical memory") : faceTr("Resident memory");
    case ModuleID::keyboardLock:
        if (inputs.isKeyboardLocked)
            return faceTr("Tap to unlock early");
        return faceTr("Tap to lock %1s").arg(wholeSeconds(inputs.keyboardLockDuration));
    case ModuleID::lyrics:
        return faceTr("Synced · %1 lines").arg(inputs.lyricCount);
    default:
        return {};
    }
}

QString headerTitle(ModuleID module)
{
    // The catalogue's own English title, not its translation.
    return QString::fromUtf8(enumRow(module).title).toUpper();
}

} // namespace CardFaceTexts
