#pragma once

#include "CorvaneModels/App/AppUpdateInfo.h"
#include "FirebaseOptions.h"
#include "InstallationCredentials.h"

#include <QtCore/QMap>
#include <QtCore/QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QLocale;

/// The remote update notice: fetches the application's remote-configuration entries with the
/// installation's credentials and turns the four that describe the newest release into an
/// AppUpdateInfo. It knows nothing of the running version and keeps no state between calls;
/// every failure gives nothing.
class RemoteFeatureFlagService
{
public:
    /// The entries of a fetch: name to text.
    using Entries = QMap<QString, QString>;
    /// Gives the configuration; called anew for every fetch.
    using OptionsLoader = std::function<FirebaseOptions()>;

    /// A reply body longer than this many bytes is refused, whatever its status.
    static constexpr qint64 maxBodyBytes = 64000;

    /// Reads the deployment's configuration file (FirebaseOptions::defaultFilePath()) per fetch.
    RemoteFeatureFlagService();
    explicit RemoteFeatureFlagService(OptionsLoader loadOptions);

    /// The notice of the newest release, or none: without credentials (no request is sent),
    /// without configuration, or on any failure of the fetch.
    QCoro::Task<std::optional<AppUpdateInfo>> updateInfo(std::optional<InstallationCredentials> installation) const;

    /// The notice that `entries` describe: "latest_version" (trimmed, required, not empty),
    /// "download_url" (trimmed; a link when it reads as one), "release_notes" (as sent) and
    /// "update_required" (true only for "true" in any case).
    [[nodiscard]] static std::optional<AppUpdateInfo> updateInfo(const Entries &entries);

    /// The language code the fetch sends for `locale`: "en" when the locale has none.
    [[nodiscard]] static QString languageCode(const QLocale &locale);

private:
    OptionsLoader m_loadOptions;
};
