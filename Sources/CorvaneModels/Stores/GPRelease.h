#pragma once

#include "GPReleaseStatus.h"

#include <QtCore/QString>

/// The release of the selected Google Play app that the deck shows: the first release with
/// version codes on the first track, of production, beta, alpha and internal, that has one.
struct GPRelease {
    QString versionCode; ///< the release's first version code, as the API gives it
    GPReleaseStatus status = GPReleaseStatus::draft;
    QString track; ///< "production", "beta", "alpha" or "internal"

    friend bool operator==(const GPRelease &, const GPRelease &) = default;
};
