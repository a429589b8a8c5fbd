#pragma once

#include "ASCBuildProcessingState.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// The newest uploaded build of an App Store Connect app.
struct ASCBuild {
    QString version; ///< the build number as uploaded
    ASCBuildProcessingState processingState = ASCBuildProcessingState::processing;
    QDateTime uploadedDate; ///< the time of reading when the service's date did not read
    bool expired = false;
    std::optional<QUrl> iconURL; ///< a 64×64 PNG of the build's icon

    friend bool operator==(const ASCBuild &, const ASCBuild &) = default;
};
