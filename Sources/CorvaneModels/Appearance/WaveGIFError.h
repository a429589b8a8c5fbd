#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

/// Why a picture chosen for the compact wave is refused.
enum class WaveGIFError {
    tooLarge, ///< the file is larger than maxWaveGIFBytes
    invalid,  ///< the file cannot be read as an image
};

/// The largest animated image the compact wave takes: 12 MB.
inline constexpr qint64 maxWaveGIFBytes = 12 * 1024 * 1024;

/// The sentence the wave settings show for the error, through the localisation lookup.
[[nodiscard]] QString description(WaveGIFError error);
