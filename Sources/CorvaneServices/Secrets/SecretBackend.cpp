#include "SecretBackend.h"

#include "KeychainSecretBackend.h"

SecretBackend::~SecretBackend() = default;

SecretBackend &SecretBackend::shared()
{
    static KeychainSecretBackend backend;
    return backend;
}
