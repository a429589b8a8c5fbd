#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// An available update of the application, as the update notice offers it.
struct AppUpdateInfo {
    Q_GADGET
    QML_VALUE_TYPE(appUpdateInfo)
    Q_PROPERTY(QString latestVersion MEMBER latestVersion CONSTANT FINAL)
    /// Where to download it; empty without a link.
    Q_PROPERTY(QUrl downloadURL READ qmlDownloadURL CONSTANT FINAL)
    Q_PROPERTY(QString releaseNotes MEMBER releaseNotes CONSTANT FINAL)
    Q_PROPERTY(bool required MEMBER required CONSTANT FINAL)

    [[nodiscard]] QUrl qmlDownloadURL() const { return downloadURL.value_or(QUrl()); }

public:
    /// The newest version the notice offers.
    QString latestVersion;
    /// Where to download it, when the notice gives a link.
    std::optional<QUrl> downloadURL;
    QString releaseNotes;
    /// The notice marks the update as required.
    bool required = false;

    friend bool operator==(const AppUpdateInfo &, const AppUpdateInfo &) = default;
};
