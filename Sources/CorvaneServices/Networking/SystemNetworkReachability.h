#pragma once

#include "NetworkReachability.h"

#include <QtNetwork/QNetworkInformation>

/// Reachability from Qt's network information, through the first backend this system offers:
/// NetworkManager's, else GLib's network monitor (the kernel's routes). Without either it stays
/// unknown.
class SystemNetworkReachability final : public NetworkReachability
{
    Q_OBJECT

public:
    explicit SystemNetworkReachability(QObject *parent = nullptr);

    /// What a backend's reachability means for fetching.
    [[nodiscard]] static State stateOf(QNetworkInformation::Reachability reachability);
};
