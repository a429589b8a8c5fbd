#include "TuyaKeychain.h"

#include "IntegrationSecretKeychain.h"

QCoro::Task<std::optional<TuyaKeychain::Credentials>> TuyaKeychain::read(SecretBackend &backend, SecretCache &cache)
{
    const IntegrationSecretKeychain keychain(service.toString(), backend, cache);
    const std::optional<QString> clientID = co_await keychain.read(clientKey);
    const std::optional<QString> secret = co_await keychain.read(secretKey);
    if (!clientID || !secret)
        co_return std::nullopt;
    co_return Credentials{*clientID, *secret};
}
