#include "CorvaneServices/Stores/GoogleServiceAccountAuth.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace GoogleServiceAccountAuthTest {

namespace {

const QString gsaScope = u"https://www.googleapis.com/auth/androidpublisher"_s;
const QString gsaEmail = u"reader@corvane-test.iam.gserviceaccount.com"_s;

/// 2023-11-14 22:13:20.9 UTC: the fraction is cut off.
QDateTime gsaNow()
{
    return QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1700000000900), Qt::UTC);
}

QByteArray gsaBase64URL(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

/// Output of an openssl command run as a child process; empty when it failed.
QByteArray gsaOpenSSL(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess openssl;
    openssl.start(u"openssl"_s, arguments);
    if (!openssl.waitForStarted())
        return {};
    openssl.write(input);
    openssl.closeWriteChannel();
    if (!openssl.waitForFinished() || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return {};
    return openssl.readAllStandardOutput();
}

QByteArray gsaDERLength(qsizetype length)
{
    if (length < 0x80)
        return QByteArray(1, char(length));
    QByteArray bytes;
    for (qsizetype rest = length; rest > 0; rest >>= 8)
        bytes.prepend(char(rest & 0xFF));
    return char(0x80 | bytes.size()) + bytes;
}

QString gsaPEM(const QByteArray &der, const QString &label = u"PRIVATE KEY"_s)
{
    QString pem = u"-----BEGIN "_s + label + u"-----\n"_s;
    const QByteArray base64 = der.toBase64();
    for (qsizetype at = 0; at < base64.size(); at += 64)
        pem += QString::fromLatin1(base64.mid(at, 64)) + u'\n';
    return pem + u"-----END "_s + label + u"-----\n"_s;
}

QString gsaKeyFile(const QString &email, const QString &pem)
{
    const QJsonObject file{{u"type"_s, u"service_account"_s},
                           {u"project_id"_s, u"corvane-test"_s},
                           {u"client_email"_s, email},
                           {u"private_key"_s, pem},
                           {u"token_uri"_s, u"http://127.0.0.1:1/elsewhere"_s}};
    return QString::fromUtf8(QJsonDocument(file).toJson());
}

} // namespace

class tst_GoogleServiceAccountAuth : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_directory;
    QString m_keyPath;
    QString m_pkcs8;
    QByteArray m_pkcs8DER;
    LoopbackHttpServer m_server;

    [[nodiscard]] GoogleServiceAccountAuth auth() const { return GoogleServiceAccountAuth(m_server.url(u"/token")); }
    [[nodiscard]] GoogleServiceAccountAuth::ServiceAccount account(const QString &pem) const
    {
        return {gsaEmail, pem};
    }

    /// The header and claims segments the assertion must start with, byte for byte.
    [[nodiscard]] QByteArray expectedSigningInput() const
    {
        const QByteArray aud = m_server.url(u"/token").toEncoded().replace("/", "\\/");
        const QByteArray header = "{\"alg\":\"RS256\",\"typ\":\"JWT\"}";
        const QByteArray claims = "{\"aud\":\"" + aud + "\",\"exp\":1700003600,\"iat\":1700000000,\"iss\":\""
            + gsaEmail.toUtf8() + "\",\"scope\":\"https:\\/\\/www.googleapis.com\\/auth\\/androidpublisher\"}";
        return gsaBase64URL(header) + '.' + gsaBase64URL(claims);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        QVERIFY(m_directory.isValid());
        m_keyPath = m_directory.filePath(u"key.pem"_s);
        (void)gsaOpenSSL({u"genpkey"_s, u"-algorithm"_s, u"RSA"_s, u"-pkeyopt"_s, u"rsa_keygen_bits:2048"_s,
                          u"-out"_s, m_keyPath});
        QFile file(m_keyPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_pkcs8 = QString::fromLatin1(file.readAll());
        QVERIFY(m_pkcs8.startsWith(u"-----BEGIN PRIVATE KEY-----"_s));
        QString body = m_pkcs8;
        body.remove(QRegularExpression(u"-----[A-Z ]+-----|\\s"_s));
        m_pkcs8DER = QByteArray::fromBase64(body.toLatin1());
        QVERIFY(m_pkcs8DER.startsWith("\x30\x82"_ba));
    }

    void init()
    {
        m_server.clearRequests();
    }

    void parsesKeyFiles_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("parses");
        QTest::newRow("with the other members") << gsaKeyFile(gsaEmail, u"pem"_s) << true;
        QTest::newRow("just the two") << uR"({"client_email":"a@b","private_key":"k"})"_s << true;
        QTest::newRow("no private key") << uR"({"client_email":"a@b","project_id":"p"})"_s << false;
        QTest::newRow("e-mail a number") << uR"({"client_email":5,"private_key":"k"})"_s << false;
        QTest::newRow("key null") << uR"({"client_email":"a@b","private_key":null})"_s << false;
        QTest::newRow("an array") << uR"([{"client_email":"a@b","private_key":"k"}])"_s << false;
        QTest::newRow("not JSON") << u"client_email: a@b"_s << false;
        QTest::newRow("empty") << QString() << false;
    }

    void parsesKeyFiles()
    {
        QFETCH(QString, json);
        QFETCH(bool, parses);
        const std::optional<GoogleServiceAccountAuth::ServiceAccount> parsed = GoogleServiceAccountAuth::parse(json);
        QCOMPARE(parsed.has_value(), parses);
        if (parsed && json.contains(gsaEmail)) {
            QCOMPARE(parsed->clientEmail, gsaEmail);
            QCOMPARE(parsed->privateKey, u"pem"_s);
        }
    }

    void assertionMatchesOpenSSL()
    {
        const std::optional<GoogleServiceAccountAuth::ServiceAccount> parsed =
            GoogleServiceAccountAuth::parse(gsaKeyFile(gsaEmail, m_pkcs8));
        QVERIFY(parsed);
        const std::optional<QString> assertion = auth().signedAssertion(*parsed, gsaScope, gsaNow());
        QVERIFY(assertion);

        const QByteArray signingInput = expectedSigningInput();
        const QByteArray signature =
            gsaOpenSSL({u"dgst"_s, u"-sha256"_s, u"-sign"_s, m_keyPath}, signingInput);
        QVERIFY(!signature.isEmpty());
        QCOMPARE(assertion->toLatin1(), signingInput + '.' + gsaBase64URL(signature));
    }

    void readsKeyForms_data()
    {
        QTest::addColumn<QString>("pem");
        QTest::addColumn<bool>("signs");

        QString crlf = m_pkcs8;
        crlf.replace(u"\n"_s, u"\r\n"_s);
        QTest::newRow("CR LF line ends") << crlf << true;
        QTest::newRow("no armour") << QString(m_pkcs8).remove(QRegularExpression(u"-----[A-Z ]+-----"_s)) << true;

        QString trailingBlank = m_pkcs8;
        trailingBlank.replace(trailingBlank.indexOf(u'\n', 30), 1, u" \n"_s);
        QTest::newRow("a line with a trailing blank") << trailingBlank << false;

        const QByteArray pkcs1 = gsaOpenSSL({u"pkey"_s, u"-in"_s, m_keyPath, u"-traditional"_s, u"-outform"_s, u"DER"_s});
        QTest::newRow("bare PKCS#1") << gsaPEM(pkcs1, u"RSA PRIVATE KEY"_s) << false;

        // PrivateKeyInfo without its version INTEGER (02 01 00 right after the outer header).
        const QByteArray contents = m_pkcs8DER.sliced(m_pkcs8DER.indexOf("\x02\x01\x00"_ba) + 3);
        QTest::newRow("no version") << gsaPEM("\x30"_ba + gsaDERLength(contents.size()) + contents) << true;

        const QByteArray ec = gsaOpenSSL({u"genpkey"_s, u"-algorithm"_s, u"EC"_s, u"-pkeyopt"_s,
                                          u"ec_paramgen_curve:P-256"_s});
        QTest::newRow("an EC key") << QString::fromLatin1(ec) << false;
        QTest::newRow("not base64") << u"-----BEGIN PRIVATE KEY-----\nnot*base64\n-----END PRIVATE KEY-----\n"_s
                                    << false;
    }

    void readsKeyForms()
    {
        QFETCH(QString, pem);
        QFETCH(bool, signs);
        const std::optional<QString> assertion = auth().signedAssertion(account(pem), gsaScope, gsaNow());
        QCOMPARE(assertion.has_value(), signs);
        if (signs)
            QCOMPARE(assertion, auth().signedAssertion(account(m_pkcs8), gsaScope, gsaNow()));

        // No assertion, no request.
        const std::optional<QString> token = QCoro::waitFor(auth().accessToken(account(pem), gsaScope));
        QCOMPARE(m_server.requests().isEmpty(), !signs);
        if (!signs)
            QVERIFY(!token);
    }

    void exchangesTheAssertion_data()
    {
        QTest::addColumn<LoopbackResponse>("answer");
        QTest::addColumn<std::optional<QString>>("token");
        QTest::newRow("200 with a token")
            << LoopbackResponse::json(R"({"access_token":"ya29.t","expires_in":3599,"token_type":"Bearer"})"_ba)
            << std::optional<QString>(u"ya29.t"_s);
        QTest::newRow("400 with an error")
            << LoopbackResponse::json(R"({"error":"invalid_grant","error_description":"Invalid JWT"})"_ba, 400)
            << std::optional<QString>();
        QTest::newRow("any status with a token") << LoopbackResponse::json(R"({"access_token":"t2"})"_ba, 500)
                                                 << std::optional<QString>(u"t2"_s);
        QTest::newRow("token not a string") << LoopbackResponse::json(R"({"access_token":7})"_ba)
                                            << std::optional<QString>();
        QTest::newRow("not JSON") << LoopbackResponse{.status = 200, .body = "access_token=t"}
                                  << std::optional<QString>();
        QTest::newRow("answer cut off")
            << LoopbackResponse{.status = 200, .headers = {{"Content-Length", "100"}}, .body = R"({"access_token":"x"})"}
            << std::optional<QString>();
    }

    void exchangesTheAssertion()
    {
        QFETCH(LoopbackResponse, answer);
        QFETCH(std::optional<QString>, token);
        m_server.route("POST", u"/token"_s, answer);

        const QDateTime before = QDateTime::currentDateTimeUtc();
        QCOMPARE(QCoro::waitFor(auth().accessToken(account(m_pkcs8), gsaScope)), token);
        QCOMPARE(m_server.requests().size(), 1);
        const LoopbackRequest request = m_server.requests().constFirst();
        QCOMPARE(request.method, "POST"_ba);
        QCOMPARE(request.path, u"/token"_s);
        QCOMPARE(request.headerValues("Content-Type"), QList<QByteArray>{"application/x-www-form-urlencoded"_ba});
        QVERIFY(request.header("Authorization").isEmpty());

        const QByteArray prefix = "grant_type=urn:ietf:params:oauth:grant-type:jwt-bearer&assertion="_ba;
        QVERIFY(request.body.startsWith(prefix));
        const QList<QByteArray> parts = request.body.sliced(prefix.size()).split('.');
        QCOMPARE(parts.size(), 3);
        const QJsonObject claims = QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding)).object();
        QCOMPARE(claims.value(u"aud"_s).toString(), m_server.url(u"/token"_s).toString());
        QCOMPARE(claims.value(u"iss"_s).toString(), gsaEmail);
        QCOMPARE(claims.value(u"scope"_s).toString(), gsaScope);
        QVERIFY(claims.value(u"iat"_s).toInteger() >= before.toSecsSinceEpoch());
    }

    void everyCallExchangesAnew()
    {
        int served = 0;
        m_server.setHandler([&served](const LoopbackRequest &) {
            return LoopbackResponse::json("{\"access_token\":\"t" + QByteArray::number(++served) + "\"}");
        });
        const GoogleServiceAccountAuth handled(m_server.url(u"/handled"));
        QCOMPARE(QCoro::waitFor(handled.accessToken(account(m_pkcs8), gsaScope)), u"t1"_s);
        QCOMPARE(QCoro::waitFor(handled.accessToken(account(m_pkcs8), gsaScope)), u"t2"_s);
        QCOMPARE(m_server.requests().size(), 2);
        m_server.setHandler({});
    }

    void refusesEndpointsThatMayNotHearTheAssertion()
    {
        const GoogleServiceAccountAuth plain(QUrl(u"http://example.test/token"_s));
        QVERIFY(plain.signedAssertion(account(m_pkcs8), gsaScope));
        QVERIFY(!QCoro::waitFor(plain.accessToken(account(m_pkcs8), gsaScope)));
    }
};

} // namespace GoogleServiceAccountAuthTest

QTEST_GUILESS_MAIN(GoogleServiceAccountAuthTest::tst_GoogleServiceAccountAuth)
#include "tst_GoogleServiceAccountAuth.moc"
