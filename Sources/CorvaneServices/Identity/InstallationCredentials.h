#pragma once

#include <QtCore/QString>

/// This installation's identity with the installation service: what the remote update notice
/// presents with its fetch.
struct InstallationCredentials {
    /// The installation identifier the service assigned.
    QString fid;
    /// The current, short-lived installation auth token.
    QString token;

    friend bool operator==(const InstallationCredentials &, const InstallationCredentials &) = default;
};
