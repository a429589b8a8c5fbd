/*
 * Checks how web addresses are tidied for storage and what an uptime check reports about a site,
 * using real HTTP and TLS servers on the loopback interface. Each network test starts its own
 * servers as locals, sets their answers, waits for the check and then compares the result with
 * what the servers logged, so tests share no state. Failures that must run into the time limit use
 * the short one, and the other checks keep a roomy 5 s.
 */
#include "CorvaneServices/Business/UptimeService.h"

#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace UptimeServiceTest {

namespace {

/// Short enough that a silent site fails quickly, long enough for a loaded machine.
constexpr std::chrono::milliseconds uptimeShortTimeout = 400ms;

// Blocks until the check is done, with the event loop running meanwhile. check() itself accepts
// plain http, which normalized() refuses; the loopback tests without TLS depend on that.
UptimeCheck uptimeCheck(const QUrl &url, std::chrono::milliseconds timeout = 5s)
{
    return QCoro::waitFor(UptimeService::check(url.toString(), timeout));
}

} // namespace

/// The uptime checker against loopback sites: the stored form of typed addresses, what one
/// check reports for answers, redirects, failures, silence and untrusted certificates, and
/// whole lists checked at once.
class tst_UptimeService : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows for a slot by its name plus _data, so the two must be renamed
    // together.
    void normalized_data();
    void normalized();
    void displayName();
    void statuses_data();
    void statuses();
    void sendsOnePlainGet();
    void followsRedirectsWithinTheScheme();
    void refusesRedirectToAnotherScheme();
    void failures_data();
    void failures();
    void slowButWithinTheTimeOutIsUp();
    void untrustedCertificateKeepsItsExpiry();
    void expiredCertificateIsSaid();
    void checkAllChecksEveryDistinctAddress();
};

void tst_UptimeService::normalized_data()
{
    QTest::addColumn<QString>("typed");
    // An empty optional means that the address is refused.
    QTest::addColumn<std::optional<QString>>("expected");
    QTest::newRow("bare host") << u"  example.com \n"_s << std::optional(u"https://example.com"_s);
    // Only the host is lowered; the path keeps its capitals and its closing slash.
    QTest::newRow("capital host, path kept") << u"https://Example.COM/Docs/"_s << std::optional(u"https://example.com/Docs/"_s);
    // A lone slash is dropped, so this address and the bare host are stored alike.
    QTest::newRow("root path dropped") << u"https://example.com/"_s << std::optional(u"https://example.com"_s);
    // The user name and password go as well, and %20 is stored as a plain space, while port 8443
    // stays.
    QTest::newRow("port kept, query and fragment dropped")
        << u"HTTPS://user:pw@shop.example.com:8443/a%20b?x=1#top"_s << std::optional(u"https://shop.example.com:8443/a b"_s);
    // Plain http is refused, not turned into https.
    QTest::newRow("plain http") << u"http://example.com"_s << std::optional<QString>();
    QTest::newRow("other scheme") << u"ftp://example.com"_s << std::optional<QString>();
    QTest::newRow("no dot") << u"intranet"_s << std::optional<QString>();
    // Spaces are trimmed only at the ends, as in the first row; one inside makes the address
    // invalid.
    QTest::newRow("space inside") << u"exa mple.com"_s << std::optional<QString>();
    QTest::newRow("blank") << u"   "_s << std::optional<QString>();
}

void tst_UptimeService::normalized()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<QString>, expected);
    QCOMPARE(UptimeService::normalized(typed), expected);
}

// The scheme is dropped, while port and path stay to tell sites on one host apart.
void tst_UptimeService::displayName()
{
    QCOMPARE(UptimeService::displayName(u"https://example.com:8443/status"_s), u"example.com:8443/status"_s);
}

void tst_UptimeService::statuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("up");
    QTest::newRow("200") << 200 << true;
    // 399 and 400 are the two sides of the limit between up and down.
    QTest::newRow("399") << 399 << true;
    QTest::newRow("400") << 400 << false;
    // 407 normally asks for a proxy login; coming from the site itself it has to be reported like
    // other HTTP errors.
    QTest::newRow("407") << 407 << false;
    QTest::newRow("404") << 404 << false;
    QTest::newRow("503") << 503 << false;
}

void tst_UptimeService::statuses()
{
    QFETCH(int, status);
    QFETCH(bool, up);
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", u"/"_s, LoopbackResponse{.status = status, .body = "page"});
    const UptimeCheck result = uptimeCheck(server.url());
    QCOMPARE(result.isUp, up);
    QCOMPARE(result.statusCode, std::optional<qint64>(status));
    // A site that answers with an error is down but still has a latency, unlike the failures
    // further on.
    QVERIFY(result.latency && *result.latency >= 0);
    QCOMPARE(result.error, up ? std::optional<QString>() : std::optional("HTTP "_L1 + QString::number(status)));
}

// The count of 1 rules out a probe or a repeat before or after the GET.
void tst_UptimeService::sendsOnePlainGet()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", u"/health"_s, LoopbackResponse{.body = "ok"});
    QVERIFY(uptimeCheck(server.url(u"/health")).isUp);
    QCOMPARE(server.requests().size(), 1);
    const LoopbackRequest request = server.requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, u"/health"_s);
    QCOMPARE(request.header("User-Agent"), QByteArray("Corvane-Uptime/1.0"));
    QVERIFY(request.header("Cookie").isEmpty());
}

// The check reports the final answer, 200, not the 301, and the log holds both requests.
void tst_UptimeService::followsRedirectsWithinTheScheme()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", u"/old"_s, LoopbackResponse{.status = 301, .headers = {{"Location", "/new"}}});
    server.route("GET", u"/new"_s, LoopbackResponse{.body = "moved here"});
    const UptimeCheck result = uptimeCheck(server.url(u"/old"));
    QVERIFY(result.isUp);
    QCOMPARE(result.statusCode, std::optional<qint64>(200));
    QCOMPARE(server.requests().size(), 2);
}

// Goes from http to https. The secure site's empty log alone would prove little, as a refused
// certificate also leaves it empty; the reported 302 shows that the redirect itself was not
// followed.
void tst_UptimeService::refusesRedirectToAnotherScheme()
{
    TestCertificateAuthority authority;
    QVERIFY2(authority.isValid(), qPrintable(authority.errorString()));
    LoopbackHttpServer secure;
    QVERIFY(secure.listenTls(authority));
    LoopbackHttpServer plain;
    QVERIFY(plain.listen());
    plain.route("GET", u"/"_s, LoopbackResponse{.status = 302, .headers = {{"Location", secure.url().toEncoded()}}});
    const UptimeCheck result = uptimeCheck(plain.url());
    QCOMPARE(result.statusCode, std::optional<qint64>(302));
    QVERIFY(secure.requests().isEmpty());
}

void tst_UptimeService::failures_data()
{
    QTest::addColumn<LoopbackResponse>("response");
    QTest::addColumn<QString>("error");
    QTest::newRow("never answers") << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang} << u"Timed out"_s;
    // The 30 s stall far outlasts the 400 ms limit, so an answer that has begun must still be
    // given up in time.
    QTest::newRow("stalls mid-body")
        << LoopbackResponse{.body = QByteArray(4096, 'x'), .stallAfter = 10, .stallFor = 30s} << u"Timed out"_s;
    // A closed connection is known at once and is told apart from silence.
    QTest::newRow("hangs up") << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close} << u"Unreachable"_s;
}

void tst_UptimeService::failures()
{
    QFETCH(LoopbackResponse, response);
    QFETCH(QString, error);
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.setHandler([response](const LoopbackRequest &) { return response; });
    const UptimeCheck result = uptimeCheck(server.url(), uptimeShortTimeout);
    QVERIFY(!result.isUp);
    QCOMPARE(result.error, std::optional(error));
    // Without a complete answer there is neither status nor latency, even if part of it arrived.
    QCOMPARE(result.statusCode, std::nullopt);
    QCOMPARE(result.latency, std::nullopt);
}

void tst_UptimeService::slowButWithinTheTimeOutIsUp()
{
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", u"/"_s, LoopbackResponse{.body = "late", .delay = 300ms});
    const UptimeCheck result = uptimeCheck(server.url(), 5s);
    QVERIFY(result.isUp);
    // Latency is in milliseconds and includes the server's 300 ms delay. Only a lower bound is
    // checked, so a busy machine doesn't fail the test.
    QVERIFY(result.latency && *result.latency >= 300);
}

void tst_UptimeService::untrustedCertificateKeepsItsExpiry()
{
    // The process trusts only the system's authorities, so the test authority's site is untrusted.
    TestCertificateAuthority authority;
    QVERIFY2(authority.isValid(), qPrintable(authority.errorString()));
    LoopbackHttpServer server;
    QVERIFY(server.listenTls(authority));
    server.route("GET", u"/"_s, LoopbackResponse{.body = "secret"});
    const UptimeCheck result = uptimeCheck(server.url());
    QVERIFY(!result.isUp);
    QCOMPARE(result.error, std::optional(u"Certificate not trusted"_s));
    // The expiry must be reported even though the connection was refused. It is expected in UTC.
    QCOMPARE(result.certExpiry, std::optional(authority.serverCertificate().expiryDate().toUTC()));
    // Three days before the expiry, 3 days are left.
    QCOMPARE(result.certDaysLeft(authority.serverCertificate().expiryDate().addDays(-3)), 3);
    // The certificate is refused during the handshake, so the GET is never sent.
    QVERIFY(server.requests().isEmpty());
}

void tst_UptimeService::expiredCertificateIsSaid()
{
    TestCertificateAuthority authority(TestCertificateAuthority::ServerValidity::expired);
    QVERIFY2(authority.isValid(), qPrintable(authority.errorString()));
    LoopbackHttpServer server;
    QVERIFY(server.listenTls(authority));
    server.route("GET", u"/"_s, LoopbackResponse{.body = "secret"});
    const UptimeCheck result = uptimeCheck(server.url());
    QVERIFY(!result.isUp);
    // The certificate is both expired and from an authority the system doesn't know; the expiry is
    // the reason to be named.
    QCOMPARE(result.error, std::optional(u"Certificate expired"_s));
    QCOMPARE(result.certExpiry, std::optional(authority.serverCertificate().expiryDate().toUTC()));
    // Days left go below zero after the expiry instead of stopping at 0. The expiry was compared
    // just above, so there is a value to read.
    QVERIFY(*result.certDaysLeft(QDateTime::currentDateTimeUtc()) < 0);
    QVERIFY(server.requests().isEmpty());
}

void tst_UptimeService::checkAllChecksEveryDistinctAddress()
{
    // An empty list gives an empty result and needs no server.
    QVERIFY(QCoro::waitFor(UptimeService::checkAll({})).isEmpty());
    LoopbackHttpServer silent;
    QVERIFY(silent.listen());
    silent.setHandler([](const LoopbackRequest &) { return LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang}; });
    LoopbackHttpServer healthy;
    QVERIFY(healthy.listen());
    healthy.route("GET", u"/"_s, LoopbackResponse{.body = "ok"});
    const QString up = healthy.url().toString();
    const QString down = silent.url().toString();
    // Four entries with `up` given twice make 3 results, keyed by the address as passed in. The
    // silent site and the invalid "::" each get their own error and don't spoil the healthy one.
    // The hash is const, so the lookups below can't add entries.
    const QHash<QString, UptimeCheck> results =
        QCoro::waitFor(UptimeService::checkAll({up, down, up, u"::"_s}, uptimeShortTimeout));
    QCOMPARE(results.size(), 3);
    QVERIFY(results[up].isUp);
    QCOMPARE(results[down].error, std::optional(u"Timed out"_s));
    QCOMPARE(results[u"::"_s].error, std::optional(u"Invalid address"_s));
}

} // namespace UptimeServiceTest

// Supplies the application object and event loop that both waitFor and the loopback servers run
// on.
QTEST_GUILESS_MAIN(UptimeServiceTest::tst_UptimeService)
#include "tst_UptimeService.moc"
