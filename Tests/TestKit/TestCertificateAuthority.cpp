#include "TestCertificateAuthority.h"

#include <QtNetwork/QNetworkRequest>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct OpenSslFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
    void operator()(X509 *certificate) const { X509_free(certificate); }
    void operator()(X509_EXTENSION *extension) const { X509_EXTENSION_free(extension); }
    void operator()(BIO *bio) const { BIO_free(bio); }
    void operator()(BIGNUM *number) const { BN_free(number); }
};
using Key = std::unique_ptr<EVP_PKEY, OpenSslFree>;
using Certificate = std::unique_ptr<X509, OpenSslFree>;

/// Seconds from now to the start and the end of a certificate's validity.
struct Validity {
    long from = -60 * 60;
    long until = 7 * 24 * 60 * 60;
};
constexpr Validity currentValidity{};
constexpr Validity expiredValidity{.from = -8 * 24 * 60 * 60, .until = -24 * 60 * 60};

QString lastOpenSslError(const QString &step)
{
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    ERR_clear_error();
    return step + u": "_s + QString::fromLatin1(text);
}

Key generateKey()
{
    return Key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
}

/// Issues a certificate for `subjectKey`; self-signed when `issuer` is null.
Certificate issue(EVP_PKEY *subjectKey, const char *commonName, X509 *issuer, EVP_PKEY *issuerKey,
                  std::initializer_list<std::pair<int, const char *>> extensions, Validity validity = currentValidity)
{
    Certificate certificate(X509_new());
    if (!certificate || !X509_set_version(certificate.get(), X509_VERSION_3))
        return {};

    // Random serials: two authorities in one run must never issue look-alike certificates.
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1)
        return {};
    serial[0] &= 0x7f;
    std::unique_ptr<BIGNUM, OpenSslFree> number(BN_bin2bn(serial, sizeof serial, nullptr));
    if (!number || !BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate.get())))
        return {};

    if (!X509_gmtime_adj(X509_getm_notBefore(certificate.get()), validity.from)
        || !X509_gmtime_adj(X509_getm_notAfter(certificate.get()), validity.until)
        || !X509_set_pubkey(certificate.get(), subjectKey))
        return {};

    X509_NAME *name = X509_get_subject_name(certificate.get());
    const auto text = [](const char *value) { return reinterpret_cast<const unsigned char *>(value); };
    if (!X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, text("Corvane tests"), -1, -1, 0)
        || !X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, text(commonName), -1, -1, 0)
        || !X509_set_issuer_name(certificate.get(), issuer ? X509_get_subject_name(issuer) : name))
        return {};

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer ? issuer : certificate.get(), certificate.get(), nullptr, nullptr, 0);
    for (const auto &[nid, value] : extensions) {
        std::unique_ptr<X509_EXTENSION, OpenSslFree> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
        if (!extension || !X509_add_ext(certificate.get(), extension.get(), -1))
            return {};
    }

    if (X509_sign(certificate.get(), issuerKey, EVP_sha256()) <= 0)
        return {};
    return certificate;
}

QByteArray pem(X509 *certificate)
{
    std::unique_ptr<BIO, OpenSslFree> bio(BIO_new(BIO_s_mem()));
    if (!bio || !PEM_write_bio_X509(bio.get(), certificate))
        return {};
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, size);
}

QByteArray pem(EVP_PKEY *key)
{
    std::unique_ptr<BIO, OpenSslFree> bio(BIO_new(BIO_s_mem()));
    if (!bio || !PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr))
        return {};
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, size);
}

} // namespace

TestCertificateAuthority::TestCertificateAuthority(ServerValidity validity)
{
    const Key authorityKey = generateKey();
    const Key serverKey = generateKey();
    if (!authorityKey || !serverKey) {
        m_error = lastOpenSslError(u"key generation"_s);
        return;
    }

    const Certificate authority = issue(authorityKey.get(), "Corvane Test CA", nullptr, authorityKey.get(),
                                        {{NID_basic_constraints, "critical,CA:TRUE"},
                                         {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                         {NID_subject_key_identifier, "hash"}});
    if (!authority) {
        m_error = lastOpenSslError(u"authority certificate"_s);
        return;
    }
    const Certificate server = issue(serverKey.get(), "localhost", authority.get(), authorityKey.get(),
                                     {{NID_basic_constraints, "critical,CA:FALSE"},
                                      {NID_key_usage, "critical,digitalSignature"},
                                      {NID_ext_key_usage, "serverAuth"},
                                      {NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
                                      {NID_subject_key_identifier, "hash"},
                                      {NID_authority_key_identifier, "keyid:always"}},
                                     validity == ServerValidity::expired ? expiredValidity : currentValidity);
    if (!server) {
        m_error = lastOpenSslError(u"server certificate"_s);
        return;
    }

    m_certificate = QSslCertificate(pem(authority.get()), QSsl::Pem);
    m_serverCertificate = QSslCertificate(pem(server.get()), QSsl::Pem);
    m_serverKey = QSslKey(pem(serverKey.get()), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (m_certificate.isNull() || m_serverCertificate.isNull() || m_serverKey.isNull())
        m_error = u"Qt's TLS backend could not load the generated certificates"_s;
}

bool TestCertificateAuthority::isValid() const
{
    return m_error.isEmpty();
}

QString TestCertificateAuthority::errorString() const
{
    return m_error;
}

QSslCertificate TestCertificateAuthority::certificate() const
{
    return m_certificate;
}

QSslCertificate TestCertificateAuthority::serverCertificate() const
{
    return m_serverCertificate;
}

QSslKey TestCertificateAuthority::serverKey() const
{
    return m_serverKey;
}

QSslConfiguration TestCertificateAuthority::serverConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain({m_serverCertificate, m_certificate});
    configuration.setPrivateKey(m_serverKey);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

QSslConfiguration TestCertificateAuthority::clientConfiguration() const
{
    // Setting the list also stops Qt from loading the system's authorities on demand.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({m_certificate});
    return configuration;
}

void TestCertificateAuthority::configure(QNetworkRequest &request) const
{
    request.setSslConfiguration(clientConfiguration());
}
