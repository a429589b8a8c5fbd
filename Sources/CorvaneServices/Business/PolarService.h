#pragma once

#include "PolarError.h"

#include "CorvaneModels/Business/PolarSnapshot.h"
#include "CorvanePlatform/Core/Expected.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <QtCore/QUrl>

#include <optional>

/// The client of the revenue metrics service: the daily figures of the last fourteen days in
/// the user's time zone condensed into the revenue card's snapshot. Keeps nothing between calls.
namespace PolarService {

/// Where the metrics service answers.
[[nodiscard]] QUrl defaultBase();

/// Loads the fourteen days ending on `now`'s date in `zone` with the organization `token`.
QCoro::Task<Expected<PolarSnapshot, PolarError>> snapshot(QString token,
                                                          QDateTime now = QDateTime::currentDateTimeUtc(),
                                                          QTimeZone zone = QTimeZone::systemTimeZone(),
                                                          QUrl base = defaultBase());

/// The snapshot of an accepted answer's body; none when it does not read strictly or holds no
/// day.
[[nodiscard]] std::optional<PolarSnapshot> parseMetrics(QByteArrayView body);

} // namespace PolarService
