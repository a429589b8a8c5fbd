/*
 * Decodes an RSA private key with OpenSSL's decoder and signs SHA-256 digests with it. fromPKCS1()
 * hands the decoded key to the object, which frees it through KeyFree, and sign() uses it with a
 * new digest context for each call. OpenSSL failures leave through rsaFailed(), which empties the
 * error queue.
 */
#include "RSAPrivateKey.h"

#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace {

struct RsaOpenSslFree {
    void operator()(EVP_PKEY_CTX *context) const { EVP_PKEY_CTX_free(context); }
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
    void operator()(OSSL_DECODER_CTX *context) const { OSSL_DECODER_CTX_free(context); }
};

template<typename T>
using RsaOwned = std::unique_ptr<T, RsaOpenSslFree>;

/// Failures leave entries in the thread's OpenSSL error queue; they mean nothing to a later call.
template<typename T>
std::optional<T> rsaFailed()
{
    ERR_clear_error();
    return std::nullopt;
}

} // namespace

void RSAPrivateKey::KeyFree::operator()(evp_pkey_st *key) const
{
    EVP_PKEY_free(key);
}

// Takes ownership of `key`; the caller must not free it.
RSAPrivateKey::RSAPrivateKey(evp_pkey_st *key)
    : m_key(key)
{
}

std::optional<RSAPrivateKey> RSAPrivateKey::fromPKCS1(QByteArrayView der)
{
    if (der.isEmpty())
        return std::nullopt;
    // The decoder context keeps the address of this variable and stores the key there when
    // decoding succeeds.
    EVP_PKEY *key = nullptr;
    // "type-specific" is the bare PKCS#1 structure: a PKCS#8 wrapper or another algorithm's key
    // does not decode as it.
    const RsaOwned<OSSL_DECODER_CTX> decoder(OSSL_DECODER_CTX_new_for_pkey(&key, "DER", "type-specific", "RSA",
                                                                         EVP_PKEY_KEYPAIR, nullptr, nullptr));
    if (!decoder)
        return rsaFailed<RSAPrivateKey>();
    auto data = reinterpret_cast<const unsigned char *>(der.data());
    size_t length = size_t(der.size());
    // The decoder moves `data` on and lowers `length` by what it read, so a remainder other than 0
    // means bytes follow the key. A key may already exist in that case and has no owner yet, hence
    // the explicit free, which does nothing on null.
    if (OSSL_DECODER_from_data(decoder.get(), &data, &length) != 1 || !key || length != 0) {
        EVP_PKEY_free(key);
        return rsaFailed<RSAPrivateKey>();
    }
    return RSAPrivateKey(key);
}

std::optional<QByteArray> RSAPrivateKey::sign(QByteArrayView message) const
{
    const RsaOwned<EVP_MD_CTX> context(EVP_MD_CTX_new());
    // Belongs to the digest context and goes with it; it must not be freed here.
    EVP_PKEY_CTX *keyContext = nullptr;
    if (!context
        || EVP_DigestSignInit_ex(context.get(), &keyContext, "SHA256", nullptr, nullptr, m_key.get(), nullptr) != 1
        || EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PADDING) != 1)
        return rsaFailed<QByteArray>();
    const auto data = reinterpret_cast<const unsigned char *>(message.data());
    // Filled by the first call with the size needed, which is that of the modulus: 256 bytes for a
    // 2048-bit key.
    size_t length = 0;
    if (EVP_DigestSign(context.get(), nullptr, &length, data, size_t(message.size())) != 1)
        return rsaFailed<QByteArray>();
    QByteArray signature(qsizetype(length), Qt::Uninitialized);
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length, data,
                       size_t(message.size()))
        != 1)
        return rsaFailed<QByteArray>();
    signature.truncate(qsizetype(length));
    return signature;
}
