#pragma once

#include "CorvaneServices/Networking/NetworkReachability.h"

/// Reachability a test sets.
class ManualNetworkReachability final : public NetworkReachability
{
public:
    using NetworkReachability::NetworkReachability;
    using NetworkReachability::setState;
};
