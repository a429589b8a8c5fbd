#pragma once

#include "SpeedTestTiming.h"

#include <QtCore/QUrl>

/// What the speed test is configured with.
struct NDT7ServiceOptions {
    /// M-Lab's locate API, which serves "/v2/nearest/ndt/ndt7".
    QUrl locatorBase = QUrl(QStringLiteral("https://locate.measurementlab.net"));
    SpeedTestTiming timing;
};
