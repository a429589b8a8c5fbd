#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

/// The measurement server the locator chose.
struct NDT7Server {
    /// The server's host name as the locator reports it, else the download address's host.
    QString hostname;
    /// The WebSocket address of the download test, with the access query the locator issued.
    QUrl downloadURL;
    /// The WebSocket address of the upload test, likewise.
    QUrl uploadURL;
    /// What the user sees for the server: the locator's city, else `hostname`.
    QString location;

    friend bool operator==(const NDT7Server &, const NDT7Server &) = default;
};
