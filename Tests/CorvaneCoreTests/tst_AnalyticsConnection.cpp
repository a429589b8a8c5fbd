/*
 * Runs the model's Google Analytics connection against a loopback server that plays both the token
 * endpoint and the Data API. AnalyticsFlowModel owns the server and the model, and its fields
 * steer the answers while a test runs. Reports give the property's own number as today's users, so
 * the figure shown tells which property it came from. Importing a key or changing the property
 * starts a refresh by itself, which tests await with QTRY macros; calls to
 * refreshGoogleAnalytics() are waited for directly. All tests share one RSA key made at the start.
 */
#include "ModelUnderTest.h"

#include "CorvaneServices/Business/BusinessEndpoints.h"
#include "CorvaneServices/Secrets/GAKeychain.h"

#include "LoopbackHttpServer.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AnalyticsConnectionTest {

namespace {

const QString analyticsEmail = u"reader@corvane-test.iam.gserviceaccount.com"_s;

// Asks the keychain class for the item instead of spelling out its attributes, so the tests look
// in the same place as the model. The backend and cache are there just to construct it; nothing is
// stored in them.
SecretItem analyticsKeyItem()
{
    InMemorySecretBackend unused;
    SecretCache cache;
    return IntegrationSecretKeychain(GAKeychain::service.toString(), unused, cache).item(GAKeychain::identifier);
}

/// A fresh RSA key as PKCS#8 PEM, made by the openssl program; empty when it cannot run.
QString analyticsPrivateKey()
{
    QProcess openssl;
    openssl.start(u"openssl"_s, {u"genpkey"_s, u"-algorithm"_s, u"RSA"_s, u"-pkeyopt"_s, u"rsa_keygen_bits:2048"_s});
    // A program that cannot start also makes waitForFinished() return false, so a missing openssl
    // ends in the empty result like a failed run.
    if (!openssl.waitForFinished(60'000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return {};
    return QString::fromLatin1(openssl.readAllStandardOutput());
}

QString analyticsKeyFile(const QString &pem, bool withPrivateKey = true)
{
    QJsonObject file{{u"type"_s, u"service_account"_s}, {u"client_email"_s, analyticsEmail}};
    // Without this field the file is still valid JSON with an email, which makes it the incomplete
    // key that an import must refuse.
    if (withPrivateKey)
        file.insert(u"private_key"_s, pem);
    return QString::fromUtf8(QJsonDocument(file).toJson());
}

/// The totals report of property `id`: `id` users today.
QByteArray analyticsTotals(const QString &id)
{
    // For property 77 the first metric of date_range_0 is 77 and all the other metrics are 1, so
    // 77 users can come from no other property's report.
    const QByteArray users = id.toUtf8();
    return "{\"rows\":[{\"dimensionValues\":[{\"value\":\"date_range_0\"}],\"metricValues\":[{\"value\":\"" + users
           + "\"},{\"value\":\"1\"},{\"value\":\"1\"},{\"value\":\"1\"}]},{\"dimensionValues\":[{\"value\":\"date_range_1\"}],"
             R"("metricValues":[{"value":"1"},{"value":"1"},{"value":"1"},{"value":"1"}]}]})";
}

/// Every log line written while it exists.
struct AnalyticsLogCapture {
    // Static because a Qt message handler is a plain function pointer and cannot capture an
    // object. Two captures alive at once would share these lines.
    static inline QStringList lines;
    QtMessageHandler previous;
    AnalyticsLogCapture()
    {
        // The list outlives each capture, so lines from an earlier data row are dropped first.
        lines.clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            lines.append(text);
        });
    }
    // Puts the earlier handler back; until then messages go to the list and not to the usual
    // output.
    ~AnalyticsLogCapture() { qInstallMessageHandler(previous); }
};

/// A model whose analytics reach a loopback token endpoint and Data API. The token endpoint
/// answers `tokenStatus`; the totals report has as many users today as the property's number;
/// `reportStatus` fails every report when set; `delayed` holds back one property's answers.
struct AnalyticsFlowModel {
    // Declared before the model, so it is destroyed after it and the model never outlives the
    // server it talks to.
    LoopbackHttpServer server;
    std::unique_ptr<ModelUnderTest> test;
    // This and the next two fields are read at each request, so a test can change the answers
    // after the model has been built.
    int tokenStatus = 200;
    std::optional<int> reportStatus;
    QString delayed;

    AnalyticsFlowModel(const QString &propertyID, const std::optional<QString> &storedKey)
    {
        if (!server.listen())
            qFatal("loopback server did not start");
        server.setHandler([this](const LoopbackRequest &request) { return answer(request); });
        const QUrl base = server.url();
        const QUrl token = server.url(u"/token");
        test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {});
            factory.business.analytics = base;
            factory.business.analyticsToken = token;
            // An empty property ID is not stored at all, which gives the model that has never been
            // set up.
            if (!propertyID.isEmpty())
                factory.defaults().set(u"gaPropertyID"_s, propertyID);
            if (storedKey)
                factory.secrets.setItem(analyticsKeyItem(), storedKey->toUtf8());
        });
        // Work from the start-up is finished and its requests are forgotten, so that a test counts
        // just the ones it causes.
        test->settleAndForget();
        server.clearRequests();
    }

    LoopbackResponse answer(const LoopbackRequest &request) const
    {
        // The token path comes first, so `reportStatus` fails reports without touching the
        // sign-in.
        if (request.path == "/token"_L1)
            return tokenStatus == 200
                       ? LoopbackResponse::json(R"({"access_token":"ya29.loopback","expires_in":3600})")
                       : LoopbackResponse::json(R"({"error":"invalid_grant"})", tokenStatus);
        if (reportStatus)
            return LoopbackResponse::json("{}", *reportStatus);
        // From "/v1beta/properties/77:runReport" the last path part is "77:runReport"; what stands
        // before the colon is the property, 77, and what follows it is the method.
        const QString property = request.path.section(u'/', -1).section(u':', 0, 0);
        const QString method = request.path.section(u':', -1);
        // Any other method gets an empty but valid report.
        LoopbackResponse response = LoopbackResponse::json(R"({"rows":[]})");
        if (method == "runReport"_L1)
            response = LoopbackResponse::json(analyticsTotals(property));
        else if (method == "batchRunReports"_L1)
            response = LoopbackResponse::json(R"({"reports":[{},{},{},{},{}]})");
        if (property == delayed)
            response.delay = std::chrono::milliseconds(400);
        return response;
    }

    [[nodiscard]] AppModel &model() const { return *test->model; }
    [[nodiscard]] qsizetype reportsFor(const QString &property) const
    {
        // Kept in a local so that both iterators below belong to the same list. The colon in the
        // compared prefix stops property 11 from also counting requests for 111.
        const QList<LoopbackRequest> requests = server.requests();
        return std::count_if(requests.cbegin(), requests.cend(), [&](const LoopbackRequest &each) {
            return each.path.startsWith(u"/v1beta/properties/"_s + property + u':');
        });
    }
    [[nodiscard]] qint64 usersShown() const
    {
        const std::optional<GASnapshot> shown = model().gaSnapshot();
        // No report yields -1, which sets "no figures" apart from a report of zero users.
        return shown ? shown->today.users : -1;
    }
};

const QString analyticsNotConfigured = u"Add your property ID and a service-account key in Settings."_s;

} // namespace

/// The analytics connection of the model through the real token exchange and Data API client:
/// the property ID, the key kept in the secret store alone, the refresh's sentences, and
/// forgetting the key.
class tst_AnalyticsConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void propertyIDs_data();
    void propertyIDs();
    void keyImport_data();
    void keyImport();
    void refreshSentences_data();
    void refreshSentences();
    void propertyChangedDuringARefresh();
    void disconnectKeepsTheProperty();

private:
    QString m_pem;
};

void tst_AnalyticsConnection::initTestCase()
{
    // Made once, as generating a key is slow. Skipping in initTestCase() skips all the tests of
    // the class.
    m_pem = analyticsPrivateKey();
    if (m_pem.isEmpty())
        QSKIP("the openssl program could not make a key");
}

void tst_AnalyticsConnection::propertyIDs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    // Whether the entry must lead to a new report. An accepted ID need not: typing 77 again is
    // accepted and changes nothing.
    QTest::addColumn<bool>("refreshes");

    const QString refused =
        u"That isn't a GA4 property ID — use the number from Admin → Property details, not a G- measurement ID."_s;
    // The blanks and the "properties/" prefix are stripped, and the bare number 123 is stored.
    QTest::newRow("resource name with blanks") << u"  properties/123\n"_s << true << u"123"_s << true;
    QTest::newRow("measurement ID") << u"G-AB12CD"_s << false << u"77"_s << false;
    QTest::newRow("21 digits") << QString(21, u'4') << false << u"77"_s << false;
    QTest::newRow("same ID again") << u"77"_s << true << u"77"_s << false;
}

void tst_AnalyticsConnection::propertyIDs()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    QFETCH(bool, refreshes);

    AnalyticsFlowModel flow(u"77"_s, std::nullopt);
    AppModel &model = flow.model();
    // The model starts with a property but no key. The import completes the connection, and the
    // wait below lets its refresh finish before the requests are cleared.
    QVERIFY(QCoro::waitFor(model.setGAServiceAccountKey(analyticsKeyFile(m_pem))));
    QTRY_COMPARE(flow.usersShown(), 77);
    flow.server.clearRequests();

    QCOMPARE(model.setGAPropertyID(typed), accepted);
    QCOMPARE(model.gaPropertyID(), stored);
    QCOMPARE(flow.test->factory->defaults().string(u"gaPropertyID"_s), std::optional(stored));
    if (!accepted)
        QVERIFY(model.gaStatus()->startsWith(u"That isn't a GA4 property ID"_s));
    if (refreshes) {
        // The old property's figures must go at once, before the new ones arrive: 77, then none,
        // then 123.
        QCOMPARE(flow.usersShown(), -1);
        QTRY_COMPARE(flow.usersShown(), stored.toLongLong());
    } else {
        // Gives queued work a turn, so that a refresh started by mistake has a chance to show up
        // as a request.
        QCoreApplication::processEvents();
        QVERIFY(flow.server.requests().isEmpty());
        QCOMPARE(flow.usersShown(), 77);
    }
}

void tst_AnalyticsConnection::keyImport_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("keyringTakesIt");
    QTest::addColumn<QString>("sentence"); ///< empty: none, and the key is in use

    QTest::newRow("key file") << true << true << QString();
    QTest::newRow("no private_key") << false << true
                                    << u"That file isn't a Google service-account key (JSON with client_email and "
                                       u"private_key)."_s;
    QTest::newRow("keyring refuses")
        << true << false
        << u"The key couldn't be saved in your keyring, so it isn't kept. Unlock the keyring and choose the file again."_s;
}

void tst_AnalyticsConnection::keyImport()
{
    QFETCH(bool, complete);
    QFETCH(bool, keyringTakesIt);
    QFETCH(QString, sentence);

    // The same private key under another email, so it can sign in as well, and the email alone
    // tells which of the two files is stored.
    const QString previous = analyticsKeyFile(m_pem).replace(analyticsEmail, u"old@corvane-test.iam.gserviceaccount.com"_s);
    AnalyticsFlowModel flow(u"55"_s, previous);
    AppModel &model = flow.model();
    if (!keyringTakesIt)
        flow.test->factory->secrets.setWriteFailure(SecretStatus::locked);
    const AnalyticsLogCapture log;
    const bool accepted = QCoro::waitFor(model.setGAServiceAccountKey(analyticsKeyFile(m_pem, complete)));
    QCOMPARE(accepted, sentence.isEmpty());

    // After a refusal the earlier key must still be there, so the new email may be found just when
    // the import was accepted.
    const QByteArray kept = flow.test->factory->secrets.item(analyticsKeyItem()).value_or(QByteArray());
    QCOMPARE(kept.contains(analyticsEmail.toUtf8()), accepted);
    // The key is kept in the secret store and nowhere else, and never written to a log.
    for (const QString &key : flow.test->factory->defaults().keys())
        QVERIFY2(!flow.test->factory->defaults().value(key)->toString().contains(u"PRIVATE KEY"_s), qPrintable(key));
    if (accepted) {
        QTRY_COMPARE(flow.usersShown(), 55);
        QCOMPARE(model.gaStatus(), std::nullopt);
        QCOMPARE(model.gaServiceAccountEmail(), std::optional(analyticsEmail));
    } else {
        QCOMPARE(model.gaStatus(), std::optional(sentence));
        // The key stored before still works.
        QCoro::waitFor(model.refreshGoogleAnalytics());
        QCOMPARE(flow.usersShown(), 55);
    }
    // The log is read after the refresh, so it covers the sign-in too: neither the private key nor
    // the access token may appear in it.
    const QString logged = log.lines.join(u'\n');
    QVERIFY(!logged.contains(u"PRIVATE KEY"_s));
    QVERIFY(!logged.contains(u"ya29.loopback"_s));
}

void tst_AnalyticsConnection::refreshSentences_data()
{
    QTest::addColumn<QString>("propertyID");
    QTest::addColumn<bool>("keyStored");
    QTest::addColumn<int>("tokenStatus");
    QTest::addColumn<std::optional<int>>("reportStatus");
    QTest::addColumn<std::optional<QString>>("sentence");

    // No status set, so reports are answered normally.
    const std::optional<int> fine;
    QTest::newRow("no property") << QString() << true << 200 << fine << std::optional(analyticsNotConfigured);
    QTest::newRow("no key") << u"31"_s << false << 200 << fine << std::optional(analyticsNotConfigured);
    // The token endpoint answers 400 here, so the failure comes before any report. The two rows
    // after it sign in and fail at the report, with 403 and 502.
    QTest::newRow("key revoked") << u"31"_s << true << 400 << fine
                                 << std::optional(u"Couldn't sign in with this key — it may be revoked."_s);
    QTest::newRow("no viewer access")
        << u"31"_s << true << 200 << std::optional(403)
        << std::optional(u"No access — add "_s + analyticsEmail + u" as a Viewer on this property."_s);
    QTest::newRow("unreachable") << u"31"_s << true << 200 << std::optional(502)
                                 << std::optional(u"Couldn't reach Google Analytics."_s);
    QTest::newRow("figures") << u"31"_s << true << 200 << fine << std::optional<QString>();
}

void tst_AnalyticsConnection::refreshSentences()
{
    QFETCH(QString, propertyID);
    QFETCH(bool, keyStored);
    QFETCH(int, tokenStatus);
    QFETCH(std::optional<int>, reportStatus);
    QFETCH(std::optional<QString>, sentence);

    AnalyticsFlowModel flow(propertyID, keyStored ? std::optional(analyticsKeyFile(m_pem)) : std::nullopt);
    AppModel &model = flow.model();
    // Figures put in by hand, with a value that no report of this server gives, so that it shows
    // whether a failed refresh left them alone.
    const GASnapshot shown{.activeNow = 3};
    model.setGaSnapshot(shown);
    // The answers change once the start-up is over, so they apply to the refresh called below.
    flow.tokenStatus = tokenStatus;
    flow.reportStatus = reportStatus;
    QCoro::waitFor(model.refreshGoogleAnalytics());

    QCOMPARE(model.gaStatus(), sentence);
    if (sentence) {
        // A failure keeps the figures shown.
        QCOMPARE(model.gaSnapshot(), std::optional(shown));
    } else {
        QCOMPARE(flow.usersShown(), 31);
        // The report carries the token handed out by the token endpoint, which shows that the
        // exchange took place.
        QCOMPARE(flow.server.requests().constLast().header("Authorization"), "Bearer ya29.loopback");
    }
    const bool configured = !propertyID.isEmpty() && keyStored;
    // Without a property or a key no request may leave, not even for a token.
    QCOMPARE(!flow.server.requests().isEmpty(), configured);
}

void tst_AnalyticsConnection::propertyChangedDuringARefresh()
{
    AnalyticsFlowModel flow(u"111"_s, std::nullopt);
    AppModel &model = flow.model();
    // Holds the first property's reports for 400 ms, which leaves time to change the property
    // while they are under way.
    flow.delayed = u"111"_s;
    QVERIFY(QCoro::waitFor(model.setGAServiceAccountKey(analyticsKeyFile(m_pem))));
    // Waits until a request for 111 has reached the server; a change made earlier would not meet a
    // running refresh.
    QTRY_VERIFY(flow.reportsFor(u"111"_s) > 0);
    // The refresh this starts is dropped while the first one runs.
    QVERIFY(model.setGAPropertyID(u"222"_s));
    // The number shows whose report is on display: 222 must appear although the refresh running at
    // the change was for 111.
    QTRY_COMPARE(flow.usersShown(), 222);
    QCOMPARE(model.gaPropertyID(), u"222"_s);
    QCOMPARE(model.gaStatus(), std::nullopt);
}

void tst_AnalyticsConnection::disconnectKeepsTheProperty()
{
    AnalyticsFlowModel flow(u"64"_s, std::nullopt);
    AppModel &model = flow.model();
    QVERIFY(QCoro::waitFor(model.setGAServiceAccountKey(analyticsKeyFile(m_pem))));
    QTRY_COMPARE(flow.usersShown(), 64);

    model.disconnectGoogleAnalytics();
    // Figures and status go at once with the connection, while the property ID stays for a later
    // key.
    QCOMPARE(model.gaSnapshot(), std::nullopt);
    QCOMPARE(model.gaStatus(), std::nullopt);
    QCOMPARE(model.gaPropertyID(), u"64"_s);
    // Waited for, since the secret may be removed after the call has returned.
    QTRY_COMPARE(flow.test->factory->secrets.item(analyticsKeyItem()), std::nullopt);
    QCoro::waitFor(model.refreshGoogleAnalytics());
    QCOMPARE(model.gaStatus(), std::optional(analyticsNotConfigured));

    // The count at the end must cover requests made after the reconnection alone.
    flow.server.clearRequests();
    // The key by itself brings the figures back, since the property was kept. They were gone after
    // disconnecting, so 64 users can come from a new report alone.
    QVERIFY(QCoro::waitFor(model.setGAServiceAccountKey(analyticsKeyFile(m_pem))));
    QTRY_COMPARE(flow.usersShown(), 64);
    QVERIFY(flow.reportsFor(u"64"_s) > 0);
}

} // namespace AnalyticsConnectionTest

// Runs on a QCoreApplication: the event loop is needed for the network and the timers, but no
// display is.
QTEST_GUILESS_MAIN(AnalyticsConnectionTest::tst_AnalyticsConnection)
#include "tst_AnalyticsConnection.moc"
