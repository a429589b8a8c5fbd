// The Studio's own operations: one value of the ambient light at a time and choosing the
// compact wave's image.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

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
