#include "SecretBackend.h"

#include "Integrations/KeychainSecretBackend.h"

SecretBackend::~SecretBackend() = default;

SecretBackend &SecretBackend::shared()
{
    static KeychainSecretBackend backend;
    return backend;
}
