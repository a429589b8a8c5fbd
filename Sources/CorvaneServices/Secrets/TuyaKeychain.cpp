/*
 * Reads, writes and removes a client key and a secret key as two items of one service, through an
 * IntegrationSecretKeychain built for each call. The two items are awaited in turn, and the
 * results are combined only after both have answered.
 */
#include "TuyaKeychain.h"

#include "IntegrationSecretKeychain.h"

QCoro::Task<std::optional<TuyaKeychain::Credentials>> TuyaKeychain::read(SecretBackend &backend, SecretCache &cache)
{
    // A local of the coroutine, so it lives in the frame across both awaits.
    const IntegrationSecretKeychain keychain(service.toString(), backend, cache);
    // Both items are asked either way, so both are known to the cache afterwards.
    const std::optional<QString> clientID = co_await keychain.read(clientKey);
    const std::optional<QString> secret = co_await keychain.read(secretKey);
    // One half alone is useless to the caller, so it is reported like none at all.
    if (!clientID || !secret)
        co_return std::nullopt;
    co_return Credentials{*clientID, *secret};
}

QCoro::Task<bool> TuyaKeychain::write(Credentials credentials, SecretBackend &backend, SecretCache &cache)
{
    const IntegrationSecretKeychain keychain(service.toString(), backend, cache);
    const bool clientStored = co_await keychain.write(clientKey, credentials.clientID);
    const bool secretStored = co_await keychain.write(secretKey, credentials.secret);
    // True needs both; after a false, either item may still hold its new text.
    co_return clientStored && secretStored;
}

QCoro::Task<bool> TuyaKeychain::remove(SecretBackend &backend, SecretCache &cache)
{
    const IntegrationSecretKeychain keychain(service.toString(), backend, cache);
    const bool clientRemoved = co_await keychain.remove(clientKey);
    const bool secretRemoved = co_await keychain.remove(secretKey);
    co_return clientRemoved && secretRemoved;
}
