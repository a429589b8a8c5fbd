/*
 * Keeps a two-part credential in two separate items, handled one after the other through their
 * SecretSlots rows. Writes and removals go on to the second item even when the first was refused,
 * so a false result can still mean that one of them changed.
 */
#include "TuyaCredentials.h"

#include "SecretSlots.h"

QCoro::Task<std::optional<TuyaCredentials>> TuyaCredentials::read(SecretBackend &backend, SecretCache &cache)
{
    // Both items are asked either way, so both are known to the cache afterwards.
    const std::optional<QString> clientID = co_await SecretSlots::tuyaClientID.read(backend, cache);
    const std::optional<QString> secret = co_await SecretSlots::tuyaClientSecret.read(backend, cache);
    // Tests presence, not content: a stored empty text still counts as a half.
    if (!clientID || !secret)
        co_return std::nullopt;
    co_return TuyaCredentials{*clientID, *secret};
}

QCoro::Task<bool> TuyaCredentials::write(TuyaCredentials credentials, SecretBackend &backend, SecretCache &cache)
{
    const bool clientStored = co_await SecretSlots::tuyaClientID.write(credentials.clientID, backend, cache);
    const bool secretStored = co_await SecretSlots::tuyaClientSecret.write(credentials.secret, backend, cache);
    // Both answers are already in, so the && skips no store call.
    co_return clientStored && secretStored;
}

QCoro::Task<bool> TuyaCredentials::remove(SecretBackend &backend, SecretCache &cache)
{
    const bool clientRemoved = co_await SecretSlots::tuyaClientID.remove(backend, cache);
    const bool secretRemoved = co_await SecretSlots::tuyaClientSecret.remove(backend, cache);
    co_return clientRemoved && secretRemoved;
}
