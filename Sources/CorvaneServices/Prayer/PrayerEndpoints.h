#pragma once

#include "InternationalPrayerAPI.h"
#include "MalaysianPrayerAPI.h"
#include "SingaporePrayerAPI.h"

#include <QtCore/QUrl>

/// Base addresses of the prayer-time web sources; tests aim them at the loopback server.
struct PrayerEndpoints {
    QUrl malaysian = MalaysianPrayerAPI::defaultBaseAddress();
    QUrl international = InternationalPrayerAPI::defaultBaseAddress();
    QUrl singapore = SingaporePrayerAPI::defaultBaseAddress();
};
