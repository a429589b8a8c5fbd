#pragma once

#include "SecretBackend.h"

class FirstFrameGate;

/// The desktop's Secret Service (or the desktop's own wallet) through QtKeychain, with the
/// plain-text fallback off: without a keyring, calls fail and nothing is stored elsewhere.
/// Values are stored as text, so a keyring viewer shows them as typed; bytes that are not
/// text, or that hold a zero byte, are refused rather than stored cut short. A delete is read
/// back: it succeeds only once the item is really gone. Given a gate, calls wait for it first:
/// QtKeychain loads libsecret on its first call, which the notch's first frame need not wait for.
class KeychainSecretBackend final : public SecretBackend
{
public:
    KeychainSecretBackend();
    explicit KeychainSecretBackend(FirstFrameGate &firstFrame);
    ~KeychainSecretBackend() override;

    QCoro::Task<SecretLookup> read(SecretItem item) override;
    QCoro::Task<SecretStatus> write(SecretItem item, QByteArray data) override;
    QCoro::Task<SecretStatus> remove(SecretItem item) override;

private:
    QCoro::Task<void> afterFirstFrame() const;

    FirstFrameGate *m_firstFrame = nullptr;
};
