/*
 * Picks the devices to show: pins alone decide when there are some, even if none matches and the
 * list is empty; otherwise a sorted copy is returned.
 */
#include "TuyaState.h"

#include <algorithm>

QList<TuyaDevice> TuyaState::notchDevices() const
{
    if (!pinned.isEmpty()) {
        QList<TuyaDevice> shown;
        for (const QString &id : pinned) {
            const auto found = std::find_if(devices.cbegin(), devices.cend(),
                                            [&id](const TuyaDevice &device) { return device.id == id; });
            if (found != devices.cend())
                shown.append(*found);
        }
        return shown;
    }
    QList<TuyaDevice> sorted = devices;
    // Ranks run from 0 (switch, online) over 1 (switch, offline) and 2 (no switch, online) to 3;
    // the stable sort keeps the listed order within a rank.
    const auto rank = [](const TuyaDevice &device) {
        return (device.switchCode() ? 0 : 2) + (device.online ? 0 : 1);
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&rank](const TuyaDevice &a, const TuyaDevice &b) { return rank(a) < rank(b); });
    return sorted;
}

#include "moc_TuyaState.cpp"
