#pragma once

/// League tables and fixtures from the scores service.
/// The model owns one for the whole run; what it offers comes with its feature.
class FootballService
{
public:
    virtual ~FootballService() = default;

protected:
    FootballService() = default;
    FootballService(const FootballService &) = default;
    FootballService &operator=(const FootballService &) = default;
};
