#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// The deployment's configuration of the installation and remote-configuration services, read
/// at run time from "GoogleService-Info.plist" (an XML property list whose top level is a
/// dictionary). The program holds none of these values itself. Each field is absent when its
/// key is missing or its value is not text; an unreadable or malformed file leaves all absent.
///
/// Besides the service file's own keys the deployment adds:
/// - "FirebaseProjectID": the installation service's project ("corvane" when absent);
/// - "FirebaseInstallationsEndpoint", "FirebaseRemoteConfigEndpoint": the services' base
///   addresses. Credentials travel to them, so only https is accepted, or http to this
///   computer's loopback address.
struct FirebaseOptions {
    std::optional<QString> apiKey;            ///< "API_KEY"
    std::optional<QString> appID;             ///< "GOOGLE_APP_ID"
    std::optional<QString> projectID;         ///< "PROJECT_ID"
    std::optional<QString> firebaseProjectID; ///< "FirebaseProjectID"
    std::optional<QUrl> installationsEndpoint;
    std::optional<QUrl> remoteConfigEndpoint;

    /// Where the deployment's file is found: "com.corvane.native/GoogleService-Info.plist" in the
    /// user's data folder, else in the system's data folders; empty when there is none.
    [[nodiscard]] static QString defaultFilePath();
    /// The options of the file at `filePath`; all absent when it cannot be read.
    [[nodiscard]] static FirebaseOptions load(const QString &filePath);
    /// The options of a property list's text.
    [[nodiscard]] static FirebaseOptions fromPropertyList(QByteArrayView xml);

    /// Whether `url` may receive credentials: https with a host, or http to a loopback address.
    [[nodiscard]] static bool isAcceptableEndpoint(const QUrl &url);

    friend bool operator==(const FirebaseOptions &, const FirebaseOptions &) = default;
};
