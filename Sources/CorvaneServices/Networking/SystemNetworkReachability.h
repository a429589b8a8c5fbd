#pragma once

#include "NetworkReachability.h"

#include <QtNetwork/QNetworkInformation>

class FirstFrameGate;

/// Reachability from Qt's network information, through the first backend this system offers:
/// NetworkManager's, else GLib's network monitor (the kernel's routes), corrected by the shared
/// session's name lookups (NameLookups). Without either backend it stays unknown. Given a gate, it
/// is pending until the gate opens and then asks: the notch's first frame does not wait for the
/// backend's plugins, nor for the TLS libraries the first fetch loads.
class SystemNetworkReachability final : public NetworkReachability
{
    Q_OBJECT

public:
    explicit SystemNetworkReachability(QObject *parent = nullptr);
    explicit SystemNetworkReachability(FirstFrameGate &firstFrame, QObject *parent = nullptr);

    /// What a backend's reachability means for fetching.
    [[nodiscard]] static State stateOf(QNetworkInformation::Reachability reachability);

private:
    void follow();
};
