/*
 * Imports a P-256 private key through OpenSSL's parameter API and signs with it. fromX963() splits
 * the bytes into point and scalar, builds an EVP_PKEY from them and returns it only after
 * OpenSSL's key check; signDER() then works on that key without changing it. OpenSSL objects are
 * held by owning pointers, so an early return releases them, and OpenSSL failures leave through
 * failed().
 */
#include "P256PrivateKey.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/params.h>

namespace {

// 1 + 2 × 32 = 65 bytes: the form byte, X and Y.
constexpr qsizetype pointSize = 1 + 2 * P256PrivateKey::componentSize;
constexpr char uncompressedPoint = 0x04;

// One deleter for several OpenSSL types: the overload is picked by the pointer's type.
struct OpenSslFree {
    void operator()(EVP_PKEY_CTX *context) const { EVP_PKEY_CTX_free(context); }
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
    void operator()(OSSL_PARAM_BLD *builder) const { OSSL_PARAM_BLD_free(builder); }
    void operator()(OSSL_PARAM *params) const { OSSL_PARAM_free(params); }
    // Zeroes the number before freeing it, because it holds the private scalar.
    void operator()(BIGNUM *number) const { BN_clear_free(number); }
};

template<typename T>
using Owned = std::unique_ptr<T, OpenSslFree>;

const unsigned char *bytesOf(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.data());
}

/// Failures leave entries in the thread's OpenSSL error queue; they mean nothing to a later call.
template<typename T>
std::optional<T> failed()
{
    ERR_clear_error();
    return std::nullopt;
}

} // namespace

void P256PrivateKey::KeyFree::operator()(evp_pkey_st *key) const
{
    EVP_PKEY_free(key);
}

// Takes ownership of `key`; the caller must not free it.
P256PrivateKey::P256PrivateKey(evp_pkey_st *key)
    : m_key(key)
{
}

std::optional<P256PrivateKey> P256PrivateKey::fromX963(QByteArrayView x963)
{
    // The whole input is 65 + 32 = 97 bytes. The size is tested first, so front() is never reached
    // on empty input.
    if (x963.size() != pointSize + componentSize || x963.front() != uncompressedPoint)
        return std::nullopt;
    const QByteArrayView point = x963.first(pointSize);
    const QByteArrayView scalar = x963.sliced(pointSize);

    // The builder keeps pointers to what is pushed, not copies, so `d` and the bytes behind `x963`
    // must live until OSSL_PARAM_BLD_to_param() has run.
    Owned<BIGNUM> d(BN_bin2bn(bytesOf(scalar), int(scalar.size()), nullptr));
    Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new());
    if (!d || !builder
        || !OSSL_PARAM_BLD_push_utf8_string(builder.get(), OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0)
        || !OSSL_PARAM_BLD_push_octet_string(builder.get(), OSSL_PKEY_PARAM_PUB_KEY, point.data(),
                                             size_t(point.size()))
        || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_PRIV_KEY, d.get()))
        return failed<P256PrivateKey>();
    const Owned<OSSL_PARAM> params(OSSL_PARAM_BLD_to_param(builder.get()));
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    EVP_PKEY *key = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1
        || EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, params.get()) != 1 || !key)
        return failed<P256PrivateKey>();
    // Owned before the check, so a key that fails it is freed on return.
    P256PrivateKey made(key);

    // The full check: the point on the curve, the scalar in range and the point d × G.
    const Owned<EVP_PKEY_CTX> check(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    if (!check || EVP_PKEY_check(check.get()) != 1)
        return failed<P256PrivateKey>();
    return made;
}

std::optional<QByteArray> P256PrivateKey::signDER(QByteArrayView message) const
{
    const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new());
    // The first EVP_DigestSign() call, with no buffer, only reports the largest size a signature
    // can have.
    size_t length = 0;
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, m_key.get()) != 1
        || EVP_DigestSign(context.get(), nullptr, &length, bytesOf(message), size_t(message.size())) != 1)
        return failed<QByteArray>();
    QByteArray signature(qsizetype(length), Qt::Uninitialized);
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                       bytesOf(message), size_t(message.size()))
        != 1)
        return failed<QByteArray>();
    // DER integers vary in length, so the signature can be shorter than the reported maximum;
    // `length` now holds the bytes really written.
    signature.truncate(qsizetype(length));
    return signature;
}
