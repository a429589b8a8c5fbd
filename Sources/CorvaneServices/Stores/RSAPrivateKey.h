#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <memory>
#include <optional>

struct evp_pkey_st;

/// An RSA private key that makes RSASSA-PKCS1-v1_5 signatures over SHA-256 (RS256).
/// Move-only; usable from any thread.
class RSAPrivateKey
{
public:
    /// The key from a DER-encoded PKCS#1 RSAPrivateKey, which must fill `der`; none for
    /// anything else.
    [[nodiscard]] static std::optional<RSAPrivateKey> fromPKCS1(QByteArrayView der);

    /// The signature of SHA-256(`message`); none when signing fails. Deterministic.
    [[nodiscard]] std::optional<QByteArray> sign(QByteArrayView message) const;

private:
    struct KeyFree {
        void operator()(evp_pkey_st *key) const;
    };

    explicit RSAPrivateKey(evp_pkey_st *key);

    std::unique_ptr<evp_pkey_st, KeyFree> m_key;
};
