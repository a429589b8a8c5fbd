#pragma once

#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvaneModels/System/BatterySnapshot.h"

#include <QtCore/QString>

#include <optional>

/// What the generic card face shows of the model, read at one moment.
struct CardFaceInputs {
    std::optional<BatterySnapshot> battery;
    QString storageText;
    QString memoryText;
    bool memoryAsPercent = false;
    bool isKeyboardLocked = false;
    double keyboardLockRemaining = 0; ///< seconds
    double keyboardLockDuration = 0;  ///< seconds
    /// The lyric line sung now, or the model's placeholder line.
    QString currentLyric;
    qsizetype lyricCount = 0;
};

/// The generic card face's one-line value and detail per module; empty for a module whose face
/// shows its header alone. Texts go through the localisation lookup with their English text as
/// key; the model's own texts are shown as they are.
namespace CardFaceTexts {

[[nodiscard]] QString value(ModuleID module, const CardFaceInputs &inputs);
[[nodiscard]] QString detail(ModuleID module, const CardFaceInputs &inputs);
/// The face's header title: the module's catalogue title in upper case whatever the locale.
[[nodiscard]] QString headerTitle(ModuleID module);

} // namespace CardFaceTexts
