#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// An available update of the application, as the update notice offers it.
struct AppUpdateInfo {
    /// The newest version the notice offers.
    QString latestVersion;
    /// Where to download it, when the notice gives a link.
    std::optional<QUrl> downloadURL;
    QString releaseNotes;
    /// The notice marks the update as required.
    bool required = false;

    friend bool operator==(const AppUpdateInfo &, const AppUpdateInfo &) = default;
};
