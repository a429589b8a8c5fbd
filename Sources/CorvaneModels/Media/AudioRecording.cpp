#include "AudioRecording.h"

#include <cmath>
#include <limits>

QString AudioRecording::durationText(double seconds)
{
    const double rounded = std::round(seconds);
    // Not a number counts as nothing; a length beyond any memo is held, not overflowed.
    const qint64 total = !(rounded > 0) ? 0
        : rounded >= static_cast<double>(std::numeric_limits<qint32>::max()) ? std::numeric_limits<qint32>::max()
                                                                              : static_cast<qint64>(rounded);
    return QString::asprintf("%lld:%02lld", total / 60, total % 60);
}

#include "moc_AudioRecording.cpp"
