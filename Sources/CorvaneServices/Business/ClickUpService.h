#pragma once

/// The ClickUp client of the ClickUp band, on the shared network session.
/// The model owns one for the whole run; what it offers comes with its feature.
class ClickUpService
{
public:
    virtual ~ClickUpService() = default;

protected:
    ClickUpService() = default;
    ClickUpService(const ClickUpService &) = default;
    ClickUpService &operator=(const ClickUpService &) = default;
};
