#pragma once

#include "NetworkSource.h"

/// Network reachability from QNetworkInformation (NetworkManager on most desktops). Only
/// full internet access counts as usable; an unknown state reports nothing.
class QtNetworkSource : public NetworkSource
{
    Q_OBJECT

public:
    using NetworkSource::NetworkSource;

    void start() override;
};
