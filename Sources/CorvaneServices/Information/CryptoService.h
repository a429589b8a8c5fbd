#pragma once

/// Coin prices and chart histories.
/// The model owns one for the whole run; what it offers comes with its feature.
class CryptoService
{
public:
    virtual ~CryptoService() = default;

protected:
    CryptoService() = default;
    CryptoService(const CryptoService &) = default;
    CryptoService &operator=(const CryptoService &) = default;
};
