#pragma once

/// The GitHub, GitLab and Jira client of the delivery cards, on the shared network session.
/// The model owns one for the whole run; what it offers comes with its feature.
class DeliveryService
{
public:
    virtual ~DeliveryService() = default;

protected:
    DeliveryService() = default;
    DeliveryService(const DeliveryService &) = default;
    DeliveryService &operator=(const DeliveryService &) = default;
};
