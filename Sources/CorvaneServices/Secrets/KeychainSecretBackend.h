#pragma once

#include "SecretBackend.h"

/// The desktop's Secret Service (or the desktop's own wallet) through QtKeychain, with the
/// plain-text fallback off: without a keyring, calls fail and nothing is stored elsewhere.
/// Values are stored as text, so a keyring viewer shows them as typed; bytes that are not
/// text, or that hold a zero byte, are refused rather than stored cut short. A delete is read
/// back: it succeeds only once the item is really gone.
class KeychainSecretBackend final : public SecretBackend
{
public:
    KeychainSecretBackend();
    ~KeychainSecretBackend() override;

    QCoro::Task<SecretLookup> read(SecretItem item) override;
    QCoro::Task<SecretStatus> write(SecretItem item, QByteArray data) override;
    QCoro::Task<SecretStatus> remove(SecretItem item) override;
};
