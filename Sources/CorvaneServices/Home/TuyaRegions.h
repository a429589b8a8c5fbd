#pragma once

#include "CorvaneModels/Home/TuyaRegion.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

/// What the settings and the cloud client know of each smart-home data centre.
namespace TuyaRegions {

/// The seven regions in their order.
[[nodiscard]] const QList<TuyaRegion> &all();
/// The data centre's name ("Central Europe").
[[nodiscard]] QString title(TuyaRegion region);
/// The origin of the region's cloud endpoint: https, the region's own host, no path.
[[nodiscard]] QUrl baseURL(TuyaRegion region);

} // namespace TuyaRegions
