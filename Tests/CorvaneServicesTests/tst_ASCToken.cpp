#include "CorvaneServices/Stores/ASCService.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace ASCTokenTest {

namespace {

struct TokenSslFree {
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
    void operator()(EVP_PKEY_CTX *context) const { EVP_PKEY_CTX_free(context); }
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
    void operator()(BIGNUM *number) const { BN_free(number); }
    void operator()(BIO *bio) const { BIO_free(bio); }
    void operator()(ECDSA_SIG *signature) const { ECDSA_SIG_free(signature); }
    void operator()(OSSL_PARAM_BLD *builder) const { OSSL_PARAM_BLD_free(builder); }
    void operator()(OSSL_PARAM *params) const { OSSL_PARAM_free(params); }
};
template<typename T>
using TokenSslOwned = std::unique_ptr<T, TokenSslFree>;

/// A fresh P-256 key pair: the scalar as OpenSSL gives it (no leading zeros), the
/// uncompressed public point and OpenSSL's own PKCS#8 PEM of it.
struct TokenTestKey {
    QByteArray d;
    QByteArray point;
    QString opensslPEM;
};

/// A new key; with `shortScalar`, one whose scalar has at most 31 significant bytes (about one
/// key in 256, so a few hundred are made).
TokenTestKey makeTokenTestKey(bool shortScalar = false)
{
    for (;;) {
        TokenSslOwned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
        BIGNUM *scalar = nullptr;
        if (!key || !EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_PRIV_KEY, &scalar))
            return {};
        TokenSslOwned<BIGNUM> ownedScalar(scalar);
        if (shortScalar && BN_num_bytes(scalar) > 31)
            continue;
        TokenTestKey made;
        made.d.resize(BN_num_bytes(scalar));
        BN_bn2bin(scalar, reinterpret_cast<unsigned char *>(made.d.data()));
        made.point.resize(65);
        size_t length = 0;
        if (!EVP_PKEY_get_octet_string_param(key.get(), OSSL_PKEY_PARAM_PUB_KEY,
                                             reinterpret_cast<unsigned char *>(made.point.data()), 65, &length)
            || length != 65)
            return {};
        TokenSslOwned<BIO> bio(BIO_new(BIO_s_mem()));
        if (!PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr))
            return {};
        char *text = nullptr;
        const long size = BIO_get_mem_data(bio.get(), &text);
        made.opensslPEM = QString::fromLatin1(text, size);
        return made;
    }
}

QByteArray tokenDERItem(quint8 tag, const QByteArray &contents)
{
    QByteArray item(1, char(tag));
    const qsizetype size = contents.size();
    if (size < 0x80) {
        item += char(size);
    } else if (size < 0x100) {
        item += '\x81';
        item += char(size);
    } else {
        item += '\x82';
        item += char(size >> 8);
        item += char(size & 0xff);
    }
    return item + contents;
}

const QByteArray ecPublicKeyOID = QByteArray::fromHex("06072a8648ce3d0201");
const QByteArray prime256v1OID = QByteArray::fromHex("06082a8648ce3d030107");

struct ECKeyParts {
    bool parameters = true;
    bool publicKey = true;
};

/// RFC 5915 ECPrivateKey around `d` and `point`.
QByteArray sec1Key(const QByteArray &d, const QByteArray &point, ECKeyParts parts = {})
{
    QByteArray fields = tokenDERItem(0x02, "\x01") + tokenDERItem(0x04, d);
    if (parts.parameters)
        fields += tokenDERItem(0xA0, prime256v1OID);
    if (parts.publicKey)
        fields += tokenDERItem(0xA1, tokenDERItem(0x03, '\0' + point));
    return tokenDERItem(0x30, fields);
}

QByteArray pkcs8Key(const QByteArray &d, const QByteArray &point, ECKeyParts parts = {})
{
    const QByteArray algorithm = tokenDERItem(0x30, ecPublicKeyOID + prime256v1OID);
    return tokenDERItem(0x30, tokenDERItem(0x02, QByteArray(1, '\0')) + algorithm
                                  + tokenDERItem(0x04, sec1Key(d, point, parts)));
}

/// PEM text of `der` with 64-character lines joined by `lineEnd`.
QString tokenPEM(const QByteArray &der, const QString &label = u"PRIVATE KEY"_s, const QString &lineEnd = u"\n"_s)
{
    const QString body = QString::fromLatin1(der.toBase64());
    QStringList lines{u"-----BEGIN "_s + label + u"-----"_s};
    for (qsizetype at = 0; at < body.size(); at += 64)
        lines.append(body.mid(at, 64));
    lines.append(u"-----END "_s + label + u"-----"_s);
    return lines.join(lineEnd) + lineEnd;
}

QByteArray fromBase64URL(QStringView text)
{
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::Base64UrlEncoding
                                                                       | QByteArray::AbortOnBase64DecodingErrors);
    return decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok ? decoded.decoded : QByteArray("<bad>");
}

/// Whether the token's signature is a valid ES256 signature of its first two sections by the
/// key whose public point is `point`.
bool verifiesWith(const QString &token, const QByteArray &point)
{
    const QStringList sections = token.split(u'.');
    if (sections.size() != 3)
        return false;
    const QByteArray raw = fromBase64URL(sections[2]);
    if (raw.size() != 64)
        return false;
    const auto *bytes = reinterpret_cast<const unsigned char *>(raw.constData());
    TokenSslOwned<ECDSA_SIG> signature(ECDSA_SIG_new());
    if (!ECDSA_SIG_set0(signature.get(), BN_bin2bn(bytes, 32, nullptr), BN_bin2bn(bytes + 32, 32, nullptr)))
        return false;
    unsigned char *der = nullptr;
    const int derLength = i2d_ECDSA_SIG(signature.get(), &der);
    const QByteArray derSignature(reinterpret_cast<const char *>(der), derLength);
    OPENSSL_free(der);

    TokenSslOwned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new());
    OSSL_PARAM_BLD_push_utf8_string(builder.get(), OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1", 0);
    OSSL_PARAM_BLD_push_octet_string(builder.get(), OSSL_PKEY_PARAM_PUB_KEY, point.constData(), size_t(point.size()));
    TokenSslOwned<OSSL_PARAM> params(OSSL_PARAM_BLD_to_param(builder.get()));
    TokenSslOwned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    EVP_PKEY *publicKey = nullptr;
    if (EVP_PKEY_fromdata_init(context.get()) != 1
        || EVP_PKEY_fromdata(context.get(), &publicKey, EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        return false;
    TokenSslOwned<EVP_PKEY> key(publicKey);

    const QByteArray signingInput = (sections[0] + u'.' + sections[1]).toLatin1();
    TokenSslOwned<EVP_MD_CTX> verify(EVP_MD_CTX_new());
    return EVP_DigestVerifyInit(verify.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1
        && EVP_DigestVerify(verify.get(), reinterpret_cast<const unsigned char *>(derSignature.constData()),
                            size_t(derSignature.size()),
                            reinterpret_cast<const unsigned char *>(signingInput.constData()),
                            size_t(signingInput.size()))
        == 1;
}

const QDateTime signingTime = QDateTime::fromMSecsSinceEpoch(1'700'000'000'900, Qt::UTC);

} // namespace

class tst_ASCToken : public QObject
{
    Q_OBJECT

private:
    TokenTestKey m_key;
    TokenTestKey m_otherKey;
    TokenTestKey m_shortKey;

private slots:
    void initTestCase()
    {
        m_key = makeTokenTestKey();
        m_otherKey = makeTokenTestKey();
        m_shortKey = makeTokenTestKey(true);
        QCOMPARE(m_key.point.size(), 65);
        QCOMPARE(m_otherKey.point.size(), 65);
        QVERIFY(m_shortKey.d.size() <= 31);
        QVERIFY(m_key.opensslPEM.startsWith(u"-----BEGIN PRIVATE KEY-----"));
    }

    // Every form of one key gives a token that the key's public half verifies; ECDSA is
    // randomised, so the signature is checked, not compared.
    void signsWithEveryFormOfTheKey_data()
    {
        QTest::addColumn<QString>("pem");
        QTest::addColumn<QByteArray>("point");

        const QByteArray d32 = QByteArray(32 - m_key.d.size(), '\0') + m_key.d;
        const QByteArray der = pkcs8Key(d32, m_key.point);
        const QString plain = tokenPEM(der);
        QTest::newRow("OpenSSL's own PKCS#8 file") << m_key.opensslPEM << m_key.point;
        QTest::newRow("PKCS#8 with curve parameters and public key") << plain << m_key.point;
        QTest::newRow("Windows line endings") << tokenPEM(der, u"PRIVATE KEY"_s, u"\r\n"_s) << m_key.point;
        QTest::newRow("old Mac line endings") << tokenPEM(der, u"PRIVATE KEY"_s, u"\r"_s) << m_key.point;
        QTest::newRow("Unicode line separators") << tokenPEM(der, u"PRIVATE KEY"_s, u"\u2028"_s) << m_key.point;
        QTest::newRow("blank and indented blank lines")
            << QString(plain).replace(u"-----\n"_s, u"-----\n\n  \t\n"_s) << m_key.point;
        QTest::newRow("body only, no armour") << QString::fromLatin1(der.toBase64()) << m_key.point;
        QTest::newRow("without the curve parameters")
            << tokenPEM(pkcs8Key(d32, m_key.point, {.parameters = false})) << m_key.point;
        QTest::newRow("scalar with a leading 0x00 (33 bytes)")
            << tokenPEM(pkcs8Key('\0' + d32, m_key.point)) << m_key.point;
        QTest::newRow("scalar of 31 bytes or fewer")
            << tokenPEM(pkcs8Key(m_shortKey.d, m_shortKey.point)) << m_shortKey.point;
    }

    void signsWithEveryFormOfTheKey()
    {
        QFETCH(QString, pem);
        QFETCH(QByteArray, point);

        const std::optional<QString> token = ASCService::jwt(u"ISSUER"_s, u"KEY123"_s, pem, signingTime);
        QVERIFY(token);
        QCOMPARE(token->count(u'.'), 2);
        QVERIFY(!token->contains(u'=') && !token->contains(u'+') && !token->contains(u'/'));
        QCOMPARE(fromBase64URL(token->section(u'.', 2)).size(), 64);
        QVERIFY(verifiesWith(*token, point));
        QVERIFY(!verifiesWith(*token, point == m_otherKey.point ? m_key.point : m_otherKey.point));
    }

    void headerAndClaimsAreExact_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("issuer");
        QTest::addColumn<QString>("keyID");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("claims");

        QTest::newRow("fraction of a second cut off")
            << signingTime << u"57246542-96fe-1a63-e053-0824d011072a"_s << u"2X9R4HXF34"_s
            << R"({"alg":"ES256","kid":"2X9R4HXF34","typ":"JWT"})"_ba
            << R"({"aud":"appstoreconnect-v1","exp":1700001200,"iat":1700000000,"iss":"57246542-96fe-1a63-e053-0824d011072a"})"_ba;
        QTest::newRow("whole second, identifiers used untrimmed")
            << QDateTime::fromSecsSinceEpoch(1'600'000'000, Qt::UTC) << u" iss "_s << u"k\u00e9y"_s
            << "{\"alg\":\"ES256\",\"kid\":\"k\xc3\xa9y\",\"typ\":\"JWT\"}"_ba
            << R"({"aud":"appstoreconnect-v1","exp":1600001200,"iat":1600000000,"iss":" iss "})"_ba;
    }

    void headerAndClaimsAreExact()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, issuer);
        QFETCH(QString, keyID);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, claims);

        const std::optional<QString> token = ASCService::jwt(issuer, keyID, m_key.opensslPEM, now);
        QVERIFY(token);
        QCOMPARE(fromBase64URL(token->section(u'.', 0, 0)), header);
        QCOMPARE(fromBase64URL(token->section(u'.', 1, 1)), claims);
    }

    void givesNoTokenForAnUnusableKey_data()
    {
        QTest::addColumn<QString>("pem");

        const QByteArray d32 = QByteArray(32 - m_key.d.size(), '\0') + m_key.d;
        const QString plain = tokenPEM(pkcs8Key(d32, m_key.point));
        QByteArray offCurve = m_key.point;
        offCurve[64] = char(offCurve[64] ^ 0x01);
        QByteArray compressed = m_key.point.left(33);
        compressed[0] = char(0x02 + (m_key.point[64] & 1));

        QTest::newRow("body lines ending in a space") << QString(plain).replace(u"\n"_s, u" \n"_s);
        QTest::newRow("a tab inside the body") << QString(plain).insert(40, u'\t');
        QTest::newRow("not Base64") << u"-----BEGIN PRIVATE KEY-----\nnot*base64\n-----END PRIVATE KEY-----\n"_s;
        QTest::newRow("Base64 without its padding") << u"QUI"_s;
        QTest::newRow("empty text") << QString();
        QTest::newRow("without the public key") << tokenPEM(pkcs8Key(d32, m_key.point, {.publicKey = false}));
        QTest::newRow("public key of another key pair") << tokenPEM(pkcs8Key(d32, m_otherKey.point));
        QTest::newRow("public point off the curve") << tokenPEM(pkcs8Key(d32, offCurve));
        QTest::newRow("compressed public point") << tokenPEM(pkcs8Key(d32, compressed));
        QTest::newRow("scalar with 33 significant bytes") << tokenPEM(pkcs8Key('\x01' + d32, m_key.point));
        QTest::newRow("scalar zero") << tokenPEM(pkcs8Key(QByteArray(32, '\0'), m_key.point));
        QTest::newRow("bare SEC1 key block")
            << tokenPEM(sec1Key(d32, m_key.point), u"EC PRIVATE KEY"_s);
    }

    void givesNoTokenForAnUnusableKey()
    {
        QFETCH(QString, pem);
        QCOMPARE(ASCService::jwt(u"ISSUER"_s, u"KEY123"_s, pem, signingTime), std::nullopt);
    }
};

} // namespace ASCTokenTest

QTEST_GUILESS_MAIN(ASCTokenTest::tst_ASCToken)
#include "tst_ASCToken.moc"
