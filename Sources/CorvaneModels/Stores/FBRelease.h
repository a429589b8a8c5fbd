#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

/// The newest distributed release of the selected Firebase app.
struct FBRelease {
    QString displayVersion; ///< the version name testers see
    QString buildVersion;
    QDateTime createTime;

    friend bool operator==(const FBRelease &, const FBRelease &) = default;
};
