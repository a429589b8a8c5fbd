/*
 * Runs AnalyticsFeature against a loopback server that plays both the token endpoint and the Data
 * API, then checks the state, the settings, the secret store and the requests made. Each test
 * builds an AnalyticsFlow, which starts the feature as at launch and then clears the request log,
 * so that only the test's own traffic is counted. The server reads its answers from the flow's
 * fields when a request arrives, so a test can change them between calls. Today's users equal the
 * property's number, so the figure shown tells which property it came from. The tests share one
 * RSA key made in initTestCase and are skipped without it.
 */
#include "AsyncTestSupport.h"
#include "FeatureTestContext.h"
#include "LoopbackHttpServer.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Analytics/AnalyticsFeature.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AnalyticsFeatureTest {

namespace {

const QString analyticsEmail = u"reader@corvane-test.iam.gserviceaccount.com"_s;

SecretItem analyticsKeyItem()
{
    return SecretSlots::googleAnalytics.item();
}

/// A fresh RSA key as PKCS#8 PEM, made by the openssl program; empty when it cannot run.
QString analyticsPrivateKey()
{
    QProcess openssl;
    openssl.start(u"openssl"_s, {u"genpkey"_s, u"-algorithm"_s, u"RSA"_s, u"-pkeyopt"_s, u"rsa_keygen_bits:2048"_s});
    // waitForFinished also returns false when the program never started, so a missing openssl, a
    // timeout after 60 seconds, a crash and a non-zero exit all end in the empty string that
    // initTestCase looks for.
    if (!openssl.waitForFinished(60'000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return {};
    return QString::fromLatin1(openssl.readAllStandardOutput());
}

// Without the private key the member is left out altogether, while the type and the email stay,
// which gives keyImport a file that is valid JSON but incomplete.
QString analyticsKeyFile(const QString &pem, bool withPrivateKey = true)
{
    QJsonObject file{{u"type"_s, u"service_account"_s}, {u"client_email"_s, analyticsEmail}};
    if (withPrivateKey)
        file.insert(u"private_key"_s, pem);
    return QString::fromUtf8(QJsonDocument(file).toJson());
}

/// The totals report of property `id`: `id` users today.
QByteArray analyticsTotals(const QString &id)
{
    const QByteArray users = id.toUtf8();
    // Only the first metric of date_range_0 carries the property's number; the other values are 1.
    // Property 77 thus reports 77 users today and 1 in the other range, and mixing up the two
    // ranges would show.
    return "{\"rows\":[{\"dimensionValues\":[{\"value\":\"date_range_0\"}],\"metricValues\":[{\"value\":\"" + users
           + "\"},{\"value\":\"1\"},{\"value\":\"1\"},{\"value\":\"1\"}]},{\"dimensionValues\":[{\"value\":\"date_range_1\"}],"
             R"("metricValues":[{"value":"1"},{"value":"1"},{"value":"1"},{"value":"1"}]}]})";
}

/// Every log line written while it exists.
struct AnalyticsLogCapture {
    // Static because qInstallMessageHandler takes a plain function pointer, so the handler cannot
    // capture the object. All captures therefore share this list, and only one may exist at a
    // time.
    static inline QStringList lines;
    QtMessageHandler previous;
    AnalyticsLogCapture()
    {
        lines.clear();
        // The handler does not pass messages on, so they go into the list instead of to the
        // previous handler until the destructor puts that one back.
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            lines.append(text);
        });
    }
    ~AnalyticsLogCapture() { qInstallMessageHandler(previous); }
};

/// The feature with its token exchange and Data API aimed at a loopback server, its property
/// read from the settings as at launch. The token endpoint answers `tokenStatus`; the totals
/// report has as many users today as the property's number; `reportStatus` fails every report
/// when set; `delayed` holds back one property's answers. The open panel answers `chosenFile`.
struct AnalyticsFlow {
    LoopbackHttpServer server;
    FeatureTestContext context;
    OneShotEvent secretsRead;
    // Declared after the server, the context and the event it is built with, so it is destroyed
    // before them.
    std::unique_ptr<AnalyticsFeature> feature;
    int tokenStatus = 200;
    std::optional<int> reportStatus;
    QString delayed;
    std::optional<QUrl> chosenFile;
    int panelsShown = 0;

    // The settings and the stored key have to be in place before the feature is made and loaded,
    // since that is how a launch finds them.
    AnalyticsFlow(const QString &propertyID, const std::optional<QString> &storedKey)
    {
        // A constructor has no result to hand back and no test can run without the server, so the
        // whole run ends here.
        if (!server.listen())
            qFatal("loopback server did not start");
        server.setHandler([this](const LoopbackRequest &request) { return answer(request); });
        // An empty ID leaves the setting unset instead of storing an empty value.
        if (!propertyID.isEmpty())
            context.settings->set(u"gaPropertyID"_s, propertyID);
        if (storedKey)
            context.secrets.setItem(analyticsKeyItem(), storedKey->toUtf8());
        // Both endpoints are the same server; answer() tells them apart by the path /token.
        feature = std::make_unique<AnalyticsFeature>(
            context.context(),
            AnalyticsServices{.dataAPI = server.url(),
                              .token = server.url(u"/token"),
                              .chooseKeyFile = [this]() -> QCoro::Task<std::optional<QUrl>> {
                                  // Counted before the answer is given, so a cancelled panel
                                  // counts too.
                                  ++panelsShown;
                                  co_return chosenFile;
                              }},
            secretsRead);
        feature->load(SettingsReader(*context.settings));
        secretsRead.set();
        // Whatever the launch started gets to run before the logs are cleared. Otherwise its
        // requests could turn up later in tests that expect none.
        AsyncTestSupport::settle();
        server.clearRequests();
        context.traced.clear();
    }

    LoopbackResponse answer(const LoopbackRequest &request) const
    {
        // Handled before `reportStatus`, so a test can let the sign-in succeed and have only the
        // reports fail.
        if (request.path == "/token"_L1)
            return tokenStatus == 200
                       ? LoopbackResponse::json(R"({"access_token":"ya29.loopback","expires_in":3600})")
                       : LoopbackResponse::json(R"({"error":"invalid_grant"})", tokenStatus);
        if (reportStatus)
            return LoopbackResponse::json("{}", *reportStatus);
        // For /v1beta/properties/31:runReport the last path segment is 31:runReport; the part
        // before the colon gives property 31 and the part after it the method runReport.
        const QString property = request.path.section(u'/', -1).section(u':', 0, 0);
        const QString method = request.path.section(u':', -1);
        LoopbackResponse response = LoopbackResponse::json(R"({"rows":[]})");
        if (method == "runReport"_L1)
            response = LoopbackResponse::json(analyticsTotals(property));
        else if (method == "batchRunReports"_L1)
            response = LoopbackResponse::json(R"({"reports":[{},{},{},{},{}]})");
        // Only the one property is held back, so a refresh for another property can finish at
        // normal speed.
        if (property == delayed)
            response.delay = std::chrono::milliseconds(400);
        return response;
    }

    [[nodiscard]] AnalyticsFeature &analytics() const { return *feature; }
    [[nodiscard]] AnalyticsState &state() const { return *feature->state(); }
    // Counts runReport and batchRunReports alike. The colon closes the number: a search for 5 does
    // not match /v1beta/properties/58:runReport.
    [[nodiscard]] qsizetype reportsFor(const QString &property) const
    {
        const QList<LoopbackRequest> requests = server.requests();
        return std::count_if(requests.cbegin(), requests.cend(), [&](const LoopbackRequest &each) {
            return each.path.startsWith(u"/v1beta/properties/"_s + property + u':');
        });
    }
    // Gives -1 when there is no snapshot, a value the loopback server's totals never produce for
    // the IDs used here.
    [[nodiscard]] qint64 usersShown() const
    {
        const std::optional<GASnapshot> shown = state().gaSnapshot();
        return shown ? shown->today.users : -1;
    }
};

// The same sentence is expected whether the property or the key is missing.
const QString analyticsNotConfigured = u"Add your property ID and a service-account key in Settings."_s;

} // namespace

/// The analytics connection on the feature through the real token exchange and Data API client:
/// the property ID, the key kept in the secret store alone, the refresh's sentences, and
/// forgetting the key.
class tst_AnalyticsFeature : public QObject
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
    void chosenKeyFile_data();
    void chosenKeyFile();
    void storedKeyShowsItsAccountOnce();
    void typingRefreshesOnceThePauseEnds();
    void viewsCannotAssignTheState();

private:
    // Filled once by initTestCase and only read afterwards, so the tests do not depend on their
    // order.
    QString m_pem;
};

void tst_AnalyticsFeature::initTestCase()
{
    m_pem = analyticsPrivateKey();
    // A skip in initTestCase skips every test of the class, so the others can rely on a usable
    // key.
    if (m_pem.isEmpty())
        QSKIP("the openssl program could not make a key");
}

void tst_AnalyticsFeature::propertyIDs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("refreshes");

    const QString refused =
        u"That isn't a GA4 property ID — use the number from Admin → Property details, not a G- measurement ID."_s;
    // The blanks, the newline and the resource prefix are all dropped, leaving 123 to be stored.
    QTest::newRow("resource name with blanks") << u"  properties/123\n"_s << true << u"123"_s << true;
    QTest::newRow("measurement ID") << u"G-AB12CD"_s << false << u"77"_s << false;
    // Being all digits is not enough: 21 of them are refused, and the stored 77 stays.
    QTest::newRow("21 digits") << QString(21, u'4') << false << u"77"_s << false;
    // Accepted, but since the ID does not change there is no new refresh and the figures stay.
    QTest::newRow("same ID again") << u"77"_s << true << u"77"_s << false;
}

void tst_AnalyticsFeature::propertyIDs()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    QFETCH(bool, refreshes);

    AnalyticsFlow flow(u"77"_s, std::nullopt);
    AnalyticsFeature &analytics = flow.analytics();
    AnalyticsState &state = flow.state();
    QVERIFY(QCoro::waitFor(analytics.setGAServiceAccountKey(analyticsKeyFile(m_pem))));
    // Taking the key starts a refresh by itself. It has to finish before the log is cleared, or
    // its requests would be counted against the typed ID.
    QTRY_COMPARE(flow.usersShown(), 77);
    flow.server.clearRequests();

    QCOMPARE(analytics.setGAPropertyID(typed), accepted);
    QCOMPARE(state.gaPropertyID(), stored);
    QCOMPARE(flow.context.settings->string(u"gaPropertyID"_s), std::optional(stored));
    if (!accepted)
        QVERIFY(state.gaStatus()->startsWith(u"That isn't a GA4 property ID"_s));
    if (refreshes) {
        // A changed ID drops the old property's figures within the call, before any answer can
        // arrive; the new ones follow from the event loop.
        QCOMPARE(flow.usersShown(), -1);
        QTRY_COMPARE(flow.usersShown(), stored.toLongLong());
    } else {
        // Gives a refresh the chance to send something, so that an empty log means that none was
        // started.
        QCoreApplication::processEvents();
        QVERIFY(flow.server.requests().isEmpty());
        QCOMPARE(flow.usersShown(), 77);
    }
}

void tst_AnalyticsFeature::keyImport_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("keyringTakesIt");
    QTest::addColumn<QString>("sentence"); ///< empty: none, and the key is in use

    QTest::newRow("key file") << true << true << QString();
    QTest::newRow("no private_key") << false << true
                                    << u"That file isn't a Google service-account key (JSON with client_email and "
                                       u"private_key)."_s;
    // The file itself is complete here; only the write to the secret store fails.
    QTest::newRow("keyring refuses")
        << true << false
        << u"The key couldn't be saved in your keyring, so it isn't kept. Unlock the keyring and choose the file again."_s;
}

void tst_AnalyticsFeature::keyImport()
{
    QFETCH(bool, complete);
    QFETCH(bool, keyringTakesIt);
    QFETCH(QString, sentence);

    // Same private key under another email, so the email alone tells which of the two key files
    // the store holds.
    const QString previous = analyticsKeyFile(m_pem).replace(analyticsEmail, u"old@corvane-test.iam.gserviceaccount.com"_s);
    AnalyticsFlow flow(u"55"_s, previous);
    AnalyticsFeature &analytics = flow.analytics();
    AnalyticsState &state = flow.state();
    if (!keyringTakesIt)
        flow.context.secrets.setWriteFailure(SecretStatus::locked);
    const AnalyticsLogCapture log;
    const bool accepted = QCoro::waitFor(analytics.setGAServiceAccountKey(analyticsKeyFile(m_pem, complete)));
    QCOMPARE(accepted, sentence.isEmpty());

    const QByteArray kept = flow.context.secrets.item(analyticsKeyItem()).value_or(QByteArray());
    // An accepted key replaces the old one, so its email is found; after a refusal the store must
    // not hold the new email.
    QCOMPARE(kept.contains(analyticsEmail.toUtf8()), accepted);
    // The key is kept in the secret store and nowhere else, and never written to a log.
    for (const QString &key : flow.context.settings->keys())
        QVERIFY2(!flow.context.settings->value(key)->toString().contains(u"PRIVATE KEY"_s), qPrintable(key));
    if (accepted) {
        // The refresh that follows the import runs on its own after the call returns, hence the
        // wait.
        QTRY_COMPARE(flow.usersShown(), 55);
        QCOMPARE(state.gaStatus(), std::nullopt);
        QCOMPARE(state.gaServiceAccountEmail(), std::optional(analyticsEmail));
    } else {
        QCOMPARE(state.gaStatus(), std::optional(sentence));
        // The key stored before still works.
        QCoro::waitFor(analytics.refreshGoogleAnalytics());
        QCOMPARE(flow.usersShown(), 55);
    }
    // Looks for the PEM marker and for the access token the loopback server hands out, over the
    // import and the refresh after it.
    const QString logged = log.lines.join(u'\n');
    QVERIFY(!logged.contains(u"PRIVATE KEY"_s));
    QVERIFY(!logged.contains(u"ya29.loopback"_s));
}

void tst_AnalyticsFeature::refreshSentences_data()
{
    QTest::addColumn<QString>("propertyID");
    QTest::addColumn<bool>("keyStored");
    QTest::addColumn<int>("tokenStatus");
    QTest::addColumn<std::optional<int>>("reportStatus");
    QTest::addColumn<std::optional<QString>>("sentence");

    // Holds no status, which makes answer() serve the normal reports.
    const std::optional<int> fine;
    QTest::newRow("no property") << QString() << true << 200 << fine << std::optional(analyticsNotConfigured);
    QTest::newRow("no key") << u"31"_s << false << 200 << fine << std::optional(analyticsNotConfigured);
    // The token endpoint answers 400 while the reports would succeed, so the sentence can only
    // come from the sign-in.
    QTest::newRow("key revoked") << u"31"_s << true << 400 << fine
                                 << std::optional(u"Couldn't sign in with this key — it may be revoked."_s);
    // Here the sign-in works and the report is refused with 403; the sentence names the key's
    // account because that is the one to be added.
    QTest::newRow("no viewer access")
        << u"31"_s << true << 200 << std::optional(403)
        << std::optional(u"No access — add "_s + analyticsEmail + u" as a Viewer on this property."_s);
    QTest::newRow("unreachable") << u"31"_s << true << 200 << std::optional(502)
                                 << std::optional(u"Couldn't reach Google Analytics."_s);
    QTest::newRow("figures") << u"31"_s << true << 200 << fine << std::optional<QString>();
}

void tst_AnalyticsFeature::refreshSentences()
{
    QFETCH(QString, propertyID);
    QFETCH(bool, keyStored);
    QFETCH(int, tokenStatus);
    QFETCH(std::optional<int>, reportStatus);
    QFETCH(std::optional<QString>, sentence);

    AnalyticsFlow flow(propertyID, keyStored ? std::optional(analyticsKeyFile(m_pem)) : std::nullopt);
    AnalyticsFeature &analytics = flow.analytics();
    AnalyticsState &state = flow.state();
    // Planted by hand with 3 active now, so that a failed refresh which touched the snapshot would
    // be noticed.
    const GASnapshot shown{.activeNow = 3};
    state.setGaSnapshot(shown);
    // Set after the flow is built, so the launch ran with the normal answers and only the refresh
    // below meets these.
    flow.tokenStatus = tokenStatus;
    flow.reportStatus = reportStatus;
    QCoro::waitFor(analytics.refreshGoogleAnalytics());

    QCOMPARE(state.gaStatus(), sentence);
    if (sentence) {
        // A failure keeps the figures shown.
        QCOMPARE(state.gaSnapshot(), std::optional(shown));
    } else {
        QCOMPARE(flow.usersShown(), 31);
        // The report has to carry the very token that the exchange returned.
        QCOMPARE(flow.server.requests().constLast().header("Authorization"), "Bearer ya29.loopback");
    }
    // With the property or the key missing, nothing may be sent, not even a token request. With
    // both there is traffic in every case, as the revoked key still asks for a token.
    const bool configured = !propertyID.isEmpty() && keyStored;
    QCOMPARE(!flow.server.requests().isEmpty(), configured);
}

void tst_AnalyticsFeature::propertyChangedDuringARefresh()
{
    AnalyticsFlow flow(u"111"_s, std::nullopt);
    AnalyticsFeature &analytics = flow.analytics();
    AnalyticsState &state = flow.state();
    // Holds each answer for 111 back by 400 ms, which keeps the first refresh running while the ID
    // changes.
    flow.delayed = u"111"_s;
    QVERIFY(QCoro::waitFor(analytics.setGAServiceAccountKey(analyticsKeyFile(m_pem))));
    // Waits until a report request for 111 has arrived; changing the ID earlier might not catch
    // the refresh under way.
    QTRY_VERIFY(flow.reportsFor(u"111"_s) > 0);
    // The refresh this starts is dropped while the first one runs.
    QVERIFY(analytics.setGAPropertyID(u"222"_s));
    // The feature has to refresh again for 222 by itself, and the late answers for 111 must not
    // remain on show.
    QTRY_COMPARE(flow.usersShown(), 222);
    QCOMPARE(state.gaPropertyID(), u"222"_s);
    QCOMPARE(state.gaStatus(), std::nullopt);
}

void tst_AnalyticsFeature::disconnectKeepsTheProperty()
{
    AnalyticsFlow flow(u"64"_s, std::nullopt);
    AnalyticsFeature &analytics = flow.analytics();
    AnalyticsState &state = flow.state();
    QVERIFY(QCoro::waitFor(analytics.setGAServiceAccountKey(analyticsKeyFile(m_pem))));
    QTRY_COMPARE(flow.usersShown(), 64);

    analytics.disconnectGoogleAnalytics();
    // The figures and the sentence are gone when the call returns, while the stored key is removed
    // a little later, hence the wait on the store below.
    QCOMPARE(state.gaSnapshot(), std::nullopt);
    QCOMPARE(state.gaStatus(), std::nullopt);
    QCOMPARE(state.gaPropertyID(), u"64"_s);
    QTRY_COMPARE(flow.context.secrets.item(analyticsKeyItem()), std::nullopt);
    QCoro::waitFor(analytics.refreshGoogleAnalytics());
    QCOMPARE(state.gaStatus(), std::optional(analyticsNotConfigured));

    // The property was kept, so importing the key again is enough. The cleared log makes the last
    // check prove that new reports were fetched.
    flow.server.clearRequests();
    QVERIFY(QCoro::waitFor(analytics.setGAServiceAccountKey(analyticsKeyFile(m_pem))));
    QTRY_COMPARE(flow.usersShown(), 64);
    QVERIFY(flow.reportsFor(u"64"_s) > 0);
}

void tst_AnalyticsFeature::chosenKeyFile_data()
{
    // The content "key" makes chosenKeyFile write a complete key file built from m_pem; other
    // contents are written byte for byte.
    QTest::addColumn<QByteArray>("content"); ///< empty: the panel is cancelled
    QTest::addColumn<bool>("stored");

    QTest::newRow("a service-account key") << QByteArray("key") << true;
    // The byte 0xFF never occurs in valid UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("{\"client_email\":\"\xff\"}") << false;
    QTest::newRow("larger than a key") << QByteArray(65 * 1024, ' ') << false;
    QTest::newRow("cancelled") << QByteArray() << false;
}

void tst_AnalyticsFeature::chosenKeyFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, stored);

    AnalyticsFlow flow(u"42"_s, std::nullopt);
    AnalyticsFeature &analytics = flow.analytics();
    const QByteArray key = analyticsKeyFile(m_pem).toUtf8();
    QTemporaryDir folder;
    QFile file(folder.filePath(u"key.json"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content == "key" ? key : content);
    // Closing flushes the content to disk, where the feature reads it by its path.
    file.close();
    // For the cancelled row the file exists but the panel returns no URL.
    if (!content.isEmpty())
        flow.chosenFile = QUrl::fromLocalFile(file.fileName());

    analytics.chooseGAServiceAccountKey();
    // The call above is not awaited, so the panel, the reading and the storing get their time here
    // before anything is checked.
    AsyncTestSupport::settle();

    QCOMPARE(flow.panelsShown, 1);
    // The stored bytes must equal the file's exactly; a key that was parsed and written out anew
    // could differ.
    QCOMPARE(flow.context.secrets.item(analyticsKeyItem()), stored ? std::optional(key) : std::nullopt);
    QCOMPARE(flow.state().gaServiceAccountEmail(), stored ? std::optional(analyticsEmail) : std::nullopt);
    // A file that cannot serve says nothing and changes nothing; a key is used at once.
    QCOMPARE(flow.state().gaStatus(), std::nullopt);
    if (stored)
        QTRY_COMPARE(flow.usersShown(), 42);
    else
        QVERIFY(flow.server.requests().isEmpty());
}

void tst_AnalyticsFeature::storedKeyShowsItsAccountOnce()
{
    AnalyticsFlow flow(u"42"_s, analyticsKeyFile(m_pem));
    AnalyticsFeature &analytics = flow.analytics();
    // A launch with a stored key does not show its account; that takes the call below.
    QCOMPARE(flow.state().gaServiceAccountEmail(), std::nullopt);

    analytics.loadGAServiceAccountIfNeeded();
    QTRY_COMPARE(flow.state().gaServiceAccountEmail(), std::optional(analyticsEmail));
    // Read once a run: a key that stopped parsing behind its back is not looked at again.
    flow.context.secrets.setItem(analyticsKeyItem(), "{}");
    analytics.loadGAServiceAccountIfNeeded();
    // Gives a second read time to do its work, so an unchanged email means that none took effect.
    AsyncTestSupport::settle();
    QCOMPARE(flow.state().gaServiceAccountEmail(), std::optional(analyticsEmail));
}

void tst_AnalyticsFeature::typingRefreshesOnceThePauseEnds()
{
    // Starts without a property, so importing the key finds nothing to fetch and the typed IDs are
    // the first to count.
    AnalyticsFlow flow(QString(), std::nullopt);
    AnalyticsFeature &analytics = flow.analytics();
    QVERIFY(QCoro::waitFor(analytics.setGAServiceAccountKey(analyticsKeyFile(m_pem))));
    AsyncTestSupport::settle();
    flow.server.clearRequests();

    // With a pause of P the keystrokes fall at 0, P/2, P and 3P/2, and the loop ends at 2P. If
    // typing 58 did not restart the wait, the one begun by 5 at P would end just then and send a
    // request.
    for (const QString &typed : {u"p"_s, u"properties/"_s, u"properties/5"_s, u"properties/58"_s}) {
        analytics.typeGAPropertyID(typed);
        AsyncTestSupport::settle();
        // Settling first lets the keystroke begin its wait before the clock moves; settling
        // afterwards runs whatever fell due.
        flow.context.clock.advance(AnalyticsFeature::typingPause / 2);
        AsyncTestSupport::settle();
    }
    // Every accepted keystroke is stored at once; the prefix of "properties/" is no mistake.
    QCOMPARE(flow.context.settings->string(u"gaPropertyID"_s), std::optional(u"58"_s));
    QCOMPARE(flow.state().gaStatus(), std::nullopt);
    QVERIFY(flow.server.requests().isEmpty());

    // The second half completes the pause after the last keystroke, and only now may the refresh
    // start.
    flow.context.clock.advance(AnalyticsFeature::typingPause / 2);
    QTRY_COMPARE(flow.usersShown(), 58);
    // 5 was an accepted ID on the way to 58, yet it was never asked for.
    QCOMPARE(flow.reportsFor(u"5"_s), 0);
}

void tst_AnalyticsFeature::viewsCannotAssignTheState()
{
    AnalyticsFlow flow(u"42"_s, std::nullopt);
    ReadOnlyStateCheck::assignFromView(flow.analytics().state(), "AnalyticsState", "state.gaPropertyID = \"7\"");
    QCOMPARE(flow.state().gaPropertyID(), u"42"_s);
}

} // namespace AnalyticsFeatureTest

QTEST_GUILESS_MAIN(AnalyticsFeatureTest::tst_AnalyticsFeature)
#include "tst_AnalyticsFeature.moc"
