// The Studio's own operations: one value of the ambient light at a time, choosing the compact
// wave's image, and one lock-screen section switch at a time.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using LockScreenFlag = bool LockScreenSections::Preferences::*;

/// The switches' member names, as the views name them.
const std::array<std::pair<QLatin1StringView, LockScreenFlag>, 7> lockScreenFlags{{
    {"media"_L1, &LockScreenSections::Preferences::media},
    {"prayer"_L1, &LockScreenSections::Preferences::prayer},
    {"glance"_L1, &LockScreenSections::Preferences::glance},
    {"calendar"_L1, &LockScreenSections::Preferences::calendar},
    {"prayerCard"_L1, &LockScreenSections::Preferences::prayerCard},
    {"mediaCard"_L1, &LockScreenSections::Preferences::mediaCard},
    {"lyrics"_L1, &LockScreenSections::Preferences::lyrics},
}};

} // namespace

void AppModel::updateAmbientPalette(const QString &palette)
{
    if (const std::optional<GlowPalette> chosen = fromRaw<GlowPalette>(QStringView(palette)))
        updateAmbientLight(std::nullopt, std::nullopt, std::nullopt, *chosen);
}

void AppModel::updateAmbientSpread(double spread)
{
    updateAmbientLight(spread, std::nullopt, std::nullopt, std::nullopt);
}

void AppModel::updateAmbientBrightness(double brightness)
{
    updateAmbientLight(std::nullopt, brightness, std::nullopt, std::nullopt);
}

void AppModel::updateAmbientPulseSpeed(double pulseSpeed)
{
    updateAmbientLight(std::nullopt, std::nullopt, pulseSpeed, std::nullopt);
}

void AppModel::chooseCompactWaveGIF()
{
    trace("chooseCompactWaveGIF"_L1);
    Async::detach([](AppModel *model, LivenessToken alive) -> QCoro::Task<void> {
        FilePanel panel;
        panel.mimeTypes = {u"image/gif"_s};
        const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
        if (!alive || !chosen || !chosen->isLocalFile())
            co_return;
        model->importCompactWaveGIF(chosen->toLocalFile());
    }(this, m_liveness.token()));
}

void AppModel::setLockScreenPreference(const QString &flag, bool on)
{
    for (const auto &[name, member] : lockScreenFlags) {
        if (name != flag)
            continue;
        if (lockScreenPreferences().*member == on)
            return;
        LockScreenSections::Preferences preferences = lockScreenPreferences();
        preferences.*member = on;
        // The plain setter stores all seven keys and lays the panels out again.
        setLockScreenPreferences(preferences);
        return;
    }
}
