#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// An app of the selected AppGallery account, as last fetched.
struct HWApp {
    QString appID; ///< the app ID asked for; also the app's identity
    QString name;
    std::optional<QUrl> iconURL;
    std::optional<QString> versionNumber;     ///< the newest version's number
    std::optional<QString> liveVersionNumber; ///< the number of the version on the shelf

    [[nodiscard]] const QString &id() const { return appID; }
    /// Whether the newest version is the one on the shelf (numbers compared exactly).
    [[nodiscard]] bool isLive() const { return versionNumber && liveVersionNumber && *versionNumber == *liveVersionNumber; }

    friend bool operator==(const HWApp &, const HWApp &) = default;
};
