/*
 * Checks how remote configuration entries become an update notice, and how those entries are
 * fetched. The mapping is called directly with tables of entries, while the fetch goes by POST to
 * a loopback server. Before each test and row the options, the route and the default locale are
 * put back to a working state, and a slot then changes the one thing it is about. The fetch helper
 * builds a service whose loader returns the current options, so a change to them takes effect on
 * the next fetch. A second server stands by only to show that a redirect is not followed.
 */
#include "CorvaneServices/Identity/RemoteFeatureFlagService.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
namespace RemoteFeatureFlagServiceTest {

using Entries = RemoteFeatureFlagService::Entries;

namespace {

// The middle part must match the project ID set in init, and the leading /rc comes from the
// endpoint there, so the client has to append to the endpoint's own path.
const QString fetchPath = u"/rc/v1/projects/proj-1/namespaces/firebase:fetch"_s;
const InstallationCredentials credentials{u"fid-1"_s, u"token-1"_s};

// All values are text, the flag too. validInfo below is what this body must decode to, so the two
// have to be changed together.
const QByteArray validBody = R"({"state":"UPDATE","entries":{"latest_version":"1.2.0","update_required":"false"}})";
const AppUpdateInfo validInfo{u"1.2.0"_s, std::nullopt, QString(), false};

/// A valid reply padded with blanks to exactly `size` bytes.
QByteArray paddedTo(qsizetype size)
{
    // Blanks after a JSON value are legal, so the padding alters the length but not the meaning.
    // The size must be no smaller than validBody, because a byte array made with a negative size
    // is empty and the body would come back unpadded.
    return validBody + QByteArray(size - validBody.size(), ' ');
}

// Frames a body for chunked transfer: each piece is preceded by its length in hexadecimal, and a
// piece of length zero ends the body. With 64,001 bytes and pieces of 4000 this gives sixteen
// pieces marked fa0 and a last one marked 1. The piece size must be above zero, or the loop would
// not advance.
QByteArray chunked(const QByteArray &body, qsizetype chunkSize)
{
    QByteArray framed;
    for (qsizetype at = 0; at < body.size(); at += chunkSize) {
        const QByteArray chunk = body.mid(at, chunkSize);
        framed += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return framed + "0\r\n\r\n";
}

} // namespace

class tst_RemoteFeatureFlagService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        QVERIFY(m_otherServer.listen());
    }

    void init()
    {
        m_server.clearRequests();
        m_otherServer.clearRequests();
        // Set again every time because the failure and redirect tests replace this route with
        // their own answers.
        m_server.route("POST", fetchPath, LoopbackResponse::json(validBody));
        m_options = FirebaseOptions{};
        m_options.apiKey = u"test-api-key"_s;
        m_options.appID = u"1:123:linux:abc"_s;
        m_options.projectID = u"proj-1"_s;
        m_options.remoteConfigEndpoint = m_server.url(u"/rc");
        m_loads = 0;
        // The language test changes the process-wide default, and the request test expects en, so
        // each test starts from the C locale.
        QLocale::setDefault(QLocale::c());
    }

    void noticeFromEntries_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<std::optional<AppUpdateInfo>>("expected");
        const QUrl link(u"https://corvane.example/download"_s);

        QTest::newRow("all four entries")
            << Entries{{u"latest_version"_s, u"1.2.0"_s}, {u"download_url"_s, link.toString()},
                       {u"release_notes"_s, u"Fixes."_s}, {u"update_required"_s, u"true"_s}}
            << std::optional(AppUpdateInfo{u"1.2.0"_s, link, u"Fixes."_s, true});
        // The version decides whether there is a notice at all; the other entries cannot bring one
        // about.
        QTest::newRow("no latest_version, other entries present")
            << Entries{{u"download_url"_s, link.toString()}, {u"update_required"_s, u"true"_s}}
            << std::optional<AppUpdateInfo>();
        QTest::newRow("latest_version of blanks") << Entries{{u"latest_version"_s, u" \n\t "_s}}
                                                  << std::optional<AppUpdateInfo>();
        QTest::newRow("latest_version trimmed")
            << Entries{{u"latest_version"_s, u" 1.2.0\n"_s}} << std::optional(AppUpdateInfo{u"1.2.0"_s, {}, {}, false});
        QTest::newRow("update_required TRUE")
            << Entries{{u"latest_version"_s, u"2"_s}, {u"update_required"_s, u"TRUE"_s}}
            << std::optional(AppUpdateInfo{u"2"_s, {}, {}, true});
        QTest::newRow("update_required True")
            << Entries{{u"latest_version"_s, u"2"_s}, {u"update_required"_s, u"True"_s}}
            << std::optional(AppUpdateInfo{u"2"_s, {}, {}, true});
        // Only the word true counts, in any case. The value is not trimmed as the version is, so a
        // leading blank already makes it false.
        for (const QString &word : {u"yes"_s, u"1"_s, u" true"_s, u"truex"_s}) {
            QTest::addRow("update_required \"%s\"", qPrintable(word))
                << Entries{{u"latest_version"_s, u"2"_s}, {u"update_required"_s, word}}
                << std::optional(AppUpdateInfo{u"2"_s, {}, {}, false});
        }
        QTest::newRow("download_url blank") << Entries{{u"latest_version"_s, u"2"_s}, {u"download_url"_s, u"  "_s}}
                                            << std::optional(AppUpdateInfo{u"2"_s, {}, {}, false});
        QTest::newRow("download_url trimmed")
            << Entries{{u"latest_version"_s, u"2"_s}, {u"download_url"_s, u"\n"_s + link.toString() + u" "_s}}
            << std::optional(AppUpdateInfo{u"2"_s, link, {}, false});
        // A bad address costs only the link, not the notice.
        QTest::newRow("download_url that is no address")
            << Entries{{u"latest_version"_s, u"2"_s}, {u"download_url"_s, u"http://exa mple.com/"_s}}
            << std::optional(AppUpdateInfo{u"2"_s, {}, {}, false});
        // Blanks and line breaks are part of the notes, so nothing is trimmed here.
        QTest::newRow("release_notes kept as sent")
            << Entries{{u"latest_version"_s, u"2"_s}, {u"release_notes"_s, u"  Line one\n\n  line two \n"_s}}
            << std::optional(AppUpdateInfo{u"2"_s, {}, u"  Line one\n\n  line two \n"_s, false});
    }

    void noticeFromEntries()
    {
        QFETCH(Entries, entries);
        QFETCH(std::optional<AppUpdateInfo>, expected);
        QCOMPARE(RemoteFeatureFlagService::updateInfo(entries), expected);
    }

    void fetchSendsTheSpecifiedRequest()
    {
        QCOMPARE(fetch(credentials), std::optional(validInfo));
        QCOMPARE(m_server.requests().size(), 1);
        const LoopbackRequest request = m_server.requests().constFirst();
        QCOMPARE(request.method, "POST");
        // The log keeps the query with the path, which shows that the key travels in the address;
        // the two header checks below make sure it is not sent there as well.
        QCOMPARE(request.path, fetchPath + u"?key=test-api-key"_s);
        QCOMPARE(request.header("Content-Type"), "application/json");
        QCOMPARE(request.header("Authorization"), QByteArray());
        QCOMPARE(request.header("x-goog-api-key"), QByteArray());
        const QJsonObject expected{{u"sdk_version"_s, u"corvane-native/1"_s},
                                   {u"app_instance_id"_s, u"fid-1"_s},
                                   {u"app_instance_id_token"_s, u"token-1"_s},
                                   {u"app_id"_s, u"1:123:linux:abc"_s},
                                   {u"language_code"_s, u"en"_s}};
        // Compared as objects, so the order of keys is free, but a missing or additional key
        // fails.
        QCOMPARE(QJsonDocument::fromJson(request.body).object(), expected);
    }

    void languageCodeOfTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("code");
        // The C locale names no language to send, so en takes its place.
        QTest::newRow("locale without a language") << QLocale::c() << u"en"_s;
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << u"de"_s;
        QTest::newRow("Malay") << QLocale(QLocale::Malay, QLocale::Malaysia) << u"ms"_s;
    }

    void languageCodeOfTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, code);
        // Has to come after init, which has just set the C locale, and before the fetch that reads
        // the default.
        QLocale::setDefault(locale);
        QVERIFY(fetch(credentials));
        QCOMPARE(QJsonDocument::fromJson(m_server.requests().constLast().body)[u"language_code"].toString(), code);
    }

    void failedFetchesGiveNothing_data()
    {
        QTest::addColumn<LoopbackResponse>("reply");
        // The one row that must succeed: it fixes the limit as inclusive, and the next row is a
        // single byte above it.
        QTest::newRow("body of exactly 64,000 bytes is read") << LoopbackResponse::json(paddedTo(64000));
        QTest::newRow("body of 64,001 bytes") << LoopbackResponse::json(paddedTo(64001));
        // With no length announced the limit has to be applied to the bytes that arrive.
        QTest::newRow("body of 64,001 bytes without a declared length")
            << LoopbackResponse{.headers = {{"Transfer-Encoding", "chunked"}}, .body = chunked(paddedTo(64001), 4000)};
        QTest::newRow("status 201") << LoopbackResponse::json(validBody, 201);
        QTest::newRow("status 304") << LoopbackResponse::json(validBody, 304);
        QTest::newRow("status 500") << LoopbackResponse::json(validBody, 500);
        QTest::newRow("not JSON") << LoopbackResponse::json("<html>busy</html>");
        QTest::newRow("no entries") << LoopbackResponse::json(R"({"state":"NO_TEMPLATE"})");
        QTest::newRow("entries null") << LoopbackResponse::json(R"({"entries":null})");
        // One number among the entries spoils the whole reply, although the version beside it is
        // good.
        QTest::newRow("entry that is not text") << LoopbackResponse::json(R"({"entries":{"latest_version":"1.2.0","build":7}})");
        QTest::newRow("entries without a usable version") << LoopbackResponse::json(R"({"entries":{"latest_version":"  "}})");
        QTest::newRow("connection closed") << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close};
    }

    void failedFetchesGiveNothing()
    {
        QFETCH(LoopbackResponse, reply);
        m_server.route("POST", fetchPath, reply);
        // The expectation hangs on the row's name, so renaming that row in the table would turn
        // its success into a failure.
        const bool readable = QByteArray(QTest::currentDataTag()).startsWith("body of exactly");
        QCOMPARE(fetch(credentials), readable ? std::optional(validInfo) : std::nullopt);
        // Shows that the empty result came after a request and not from a refusal to send one. It
        // asks for at least one, not exactly one.
        QVERIFY(!m_server.requests().isEmpty());
    }

    void nothingIsSentWithoutCredentialsOrConfiguration_data()
    {
        QTest::addColumn<bool>("withCredentials");
        QTest::addColumn<QString>("missing");
        QTest::newRow("no credentials") << false << QString();
        // These words are only labels that the test matches to choose which option to clear.
        for (const QString &option : {u"API_KEY"_s, u"GOOGLE_APP_ID"_s, u"PROJECT_ID"_s, u"endpoint"_s})
            QTest::addRow("no %s", qPrintable(option)) << true << option;
    }

    void nothingIsSentWithoutCredentialsOrConfiguration()
    {
        QFETCH(bool, withCredentials);
        QFETCH(QString, missing);
        // Init has filled in every option, so exactly one is missing in each of these rows.
        if (missing == u"API_KEY")
            m_options.apiKey.reset();
        else if (missing == u"GOOGLE_APP_ID")
            m_options.appID.reset();
        else if (missing == u"PROJECT_ID")
            m_options.projectID.reset();
        else if (missing == u"endpoint")
            m_options.remoteConfigEndpoint.reset();
        QCOMPARE(fetch(withCredentials ? std::optional(credentials) : std::nullopt), std::nullopt);
        QVERIFY(m_server.requests().isEmpty());
    }

    void configurationIsReadForEveryFetch()
    {
        QVERIFY(fetch(credentials));
        m_options.projectID.reset();
        QCOMPARE(fetch(credentials), std::nullopt);
        // Two fetches must add up to two calls of the loader; the second fetch stops for want of a
        // project ID, but only after loading the options.
        QCOMPARE(m_loads, 2);
    }

    void keyAndTokenNeverFollowARedirectToAnotherHost()
    {
        m_otherServer.route("POST", u"/steal"_s, LoopbackResponse::json(validBody));
        // A 307 asks for the same method and body at the new address, so following it would hand
        // the installation token to the other server. That server would answer with a valid body,
        // so a followed redirect would also show up as a notice.
        m_server.route("POST", fetchPath,
                       LoopbackResponse{.status = 307, .headers = {{"Location", m_otherServer.url(u"/steal").toEncoded()}}});
        QCOMPARE(fetch(credentials), std::nullopt);
        QVERIFY(m_otherServer.requests().isEmpty());
    }

    void serviceMayGoWhileAFetchIsPending()
    {
        LoopbackResponse slow = LoopbackResponse::json(validBody);
        // The delay leaves time to destroy the service between the arrival of the request and its
        // answer.
        slow.delay = std::chrono::milliseconds(300);
        m_server.route("POST", fetchPath, slow);
        auto service = std::make_unique<RemoteFeatureFlagService>([this] { return m_options; });
        QCoro::Task<std::optional<AppUpdateInfo>> pending = service->updateInfo(credentials);
        QTRY_COMPARE(m_server.requests().size(), 1);
        service.reset();
        // The pending fetch must still deliver its notice, so it may not depend on the service
        // object once it has started.
        QCOMPARE(QCoro::waitFor(std::move(pending)), std::optional(validInfo));
    }

    void cleanupTestCase()
    {
        // The default locale belongs to the process, so it is given back after the last test.
        QLocale::setDefault(QLocale::system());
    }

private:
    // The service is a local and lives until waitFor returns, so it outlasts its own fetch. The
    // loader reads the options when it is called, not when the service is built, and counts its
    // calls in m_loads, which init sets back to zero.
    std::optional<AppUpdateInfo> fetch(std::optional<InstallationCredentials> installation)
    {
        const RemoteFeatureFlagService service([this] {
            ++m_loads;
            return m_options;
        });
        return QCoro::waitFor(service.updateInfo(std::move(installation)));
    }

    LoopbackHttpServer m_server;
    LoopbackHttpServer m_otherServer;
    FirebaseOptions m_options;
    int m_loads = 0;
};

} // namespace RemoteFeatureFlagServiceTest

QTEST_GUILESS_MAIN(RemoteFeatureFlagServiceTest::tst_RemoteFeatureFlagService)
#include "tst_RemoteFeatureFlagService.moc"
