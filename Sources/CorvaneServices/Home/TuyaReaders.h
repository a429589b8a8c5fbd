#pragma once

#include "CorvaneModels/Home/TuyaDevicePage.h"
#include "CorvaneModels/Home/TuyaHome.h"
#include "CorvaneModels/Home/TuyaScene.h"
#include "CorvaneModels/Home/TuyaSpec.h"
#include "CorvaneModels/Home/TuyaToken.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QList>

#include <optional>

/// Reads the payloads of the smart-home cloud's answers into the system's values.
namespace TuyaReaders {

/// The token of a success envelope with a non-empty "access_token" and a numeric "expire_time".
[[nodiscard]] std::optional<TuyaToken> token(QByteArrayView bytes, const QDateTime &now);
[[nodiscard]] std::optional<TuyaDevicePage> devicePage(QByteArrayView bytes);
[[nodiscard]] std::optional<TuyaSpec> dataPoints(QByteArrayView bytes);
[[nodiscard]] std::optional<QList<TuyaHome>> homes(QByteArrayView bytes);
[[nodiscard]] std::optional<QList<TuyaScene>> scenes(QByteArrayView bytes, const QString &homeID);

} // namespace TuyaReaders
