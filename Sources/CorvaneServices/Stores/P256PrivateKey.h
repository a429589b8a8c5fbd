#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <memory>
#include <optional>

struct evp_pkey_st;

/// A private key on the NIST P-256 curve that makes ECDSA signatures over SHA-256 (ES256).
/// Move-only; usable from any thread.
class P256PrivateKey
{
public:
    /// Bytes of one coordinate, of the private scalar and of each signature component.
    static constexpr qsizetype componentSize = 32;

    /// The key in the ANSI X9.63 private form: 0x04, X, Y, then the scalar d, 32 bytes each.
    /// None for any other length or form, a point off the curve, a scalar out of range, or a
    /// point that is not the scalar's own public point (a key file put together from two keys
    /// would otherwise sign tokens that no server accepts).
    [[nodiscard]] static std::optional<P256PrivateKey> fromX963(QByteArrayView x963);

    /// The X9.62 DER-encoded ECDSA signature of SHA-256(`message`); none when signing fails.
    /// ECDSA is randomised: two signatures of one message differ.
    [[nodiscard]] std::optional<QByteArray> signDER(QByteArrayView message) const;

private:
    struct KeyFree {
        void operator()(evp_pkey_st *key) const;
    };

    explicit P256PrivateKey(evp_pkey_st *key);

    std::unique_ptr<evp_pkey_st, KeyFree> m_key;
};
