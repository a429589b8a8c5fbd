/*
 * Checks the Quran text client over TLS against a loopback server whose certificate comes from an
 * authority built into the test. The trust, the server and one client are set up once, in that
 * order, and most slots share them. A slot routes a canned answer to the path it expects, awaits
 * the call, then looks at the decoded value or error and at the request log. The log is emptied
 * before each test, so counts and first entries belong to the running test alone. Slots that need
 * another address or an early destruction build their own client, and the address and numeral
 * slots need no server at all.
 */
#include "CorvaneServices/Quran/QuranService.h"

#include "CorvanePlatform/Json/Json.h"

#include "FeedAnswers.h"
#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"

#include <QCoro/QCoroTask>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace QuranServiceTest {

namespace {

// Numbers run from count down to 1, so a count of 2 gives surah 2 and then surah 1. Each object
// also carries an extra key, and since the list test expects success, an unknown key must not make
// decoding fail.
QByteArray surahListBody(int count)
{
    QByteArray items;
    for (int number = count; number >= 1; --number) { // deliberately out of order
        // The comma goes in front of every item but the first, because JSON allows none after the
        // last one.
        if (!items.isEmpty())
            items += ',';
        items += R"({"number":)" + QByteArray::number(number) + ",\"name\":\"سورة\",\"englishName\":\"S"
            + QByteArray::number(number)
            + "\",\"englishNameTranslation\":\"T\",\"numberOfAyahs\":7,\"revelationType\":\"Meccan\",\"extra\":true}";
    }
    return R"({"code":200,"status":"OK","data":[)" + items + "]}";
}

const QByteArray surahTwoBody = R"({"code":200,"data":{"number":2,"name":"x","englishName":"Al-Baqara",
"englishNameTranslation":"The Cow","numberOfAyahs":286,"revelationType":"Medinan","ayahs":[
{"number":8,"numberInSurah":1,"text":"\ufeffالم","page":2,"juz":1},
{"numberInSurah":2,"text":"ذَٰلِكَ","page":2},
{"number":10,"numberInSurah":3,"text":"ٱلَّذِينَ"}]}})";

// Runs an event loop until the task has finished, so a slot can be written as straight code. The
// task is moved in because a QCoro task cannot be copied.
template <typename T>
QuranResult<T> await(QCoro::Task<QuranResult<T>> task)
{
    return QCoro::waitFor(std::move(task));
}

} // namespace

/// The Quran text client against a real HTTPS server on 127.0.0.1.
class tst_QuranService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here or below ends the whole run before any test slot, so the slots may use
        // m_service without a null check.
        QVERIFY2(m_authority.isValid(), qPrintable(m_authority.errorString()));
        // This program alone trusts the test authority, so the client keeps its own defaults.
        QSslConfiguration::setDefaultConfiguration(m_authority.clientConfiguration());
        // Listening comes before the client is built, because the client is given the server's
        // address in its constructor.
        QVERIFY(m_server.listenTls(m_authority));
        m_service = std::make_unique<QuranService>(m_server.url(), m_server.url());
    }
    // Qt Test calls this before every test function and every data row.
    void init() { m_server.clearRequests(); }

    void surahListAsItCame()
    {
        m_server.route("GET", u"/v1/surah"_s, LoopbackResponse::json(surahListBody(113)));
        const QuranResult<QList<QuranSurah>> list = await(m_service->surahs());
        QVERIFY(list);
        // The list has 113 entries and begins with the highest number, so the client must neither
        // insist on a full set nor sort what it receives.
        QCOMPARE(list->size(), 113);
        QCOMPARE(list->first().number, 113);
        QCOMPARE(list->last().number, 1);
        QCOMPARE(list->last().name, u"سورة"_s);
        // One call has to cost exactly one request.
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(m_server.requests().first().method, QByteArray("GET"));
        QCOMPARE(m_server.requests().first().path, u"/v1/surah"_s);
    }

    void surahTextUnchanged()
    {
        m_server.route("GET", u"/v1/surah/2/quran-uthmani"_s, LoopbackResponse::json(surahTwoBody));
        const QuranResult<QuranSurahDetail> detail = await(m_service->surah(2));
        QVERIFY(detail);
        QCOMPARE(m_server.requests().first().path, u"/v1/surah/2/quran-uthmani"_s);
        QCOMPARE(detail->englishName, u"Al-Baqara"_s);
        QCOMPARE(detail->ayahs.size(), 3);
        QCOMPARE(detail->ayahs.at(0).text, u"\ufeffالم"_s); // exactly as received
        // An absent number has to be told apart from a zero, hence the empty optional.
        QCOMPARE(detail->ayahs.at(1).number, std::nullopt);
        QCOMPARE(detail->ayahs.at(2).page, std::nullopt);
        // Written again, absent fields stay absent.
        const QByteArray again = Json::encodeBytes(detail->ayahs.at(1));
        // The closing quote in the search text matters: without it the key numberInSurah would
        // match as well.
        QVERIFY(!again.contains("\"number\""));
        QCOMPARE(Json::decodeBytes<QuranAyah>(again).value(), detail->ayahs.at(1));
        QVERIFY(!Json::encodeBytes(detail->ayahs.at(2)).contains("\"page\""));
    }

    // Texts are keyed by numberInSurah, with number as the fallback. The first entry takes key 1,
    // the second has no numberInSurah and takes 9, the third wants 1 again and is dropped because
    // the first text stays, and the fourth takes 3. The duplicate does not fall back to its number
    // 10.
    void translationKeys()
    {
        m_server.route("GET", u"/v1/surah/2/en.sahih"_s, LoopbackResponse::json(R"({"data":{"ayahs":[
            {"number":8,"numberInSurah":1,"text":"first"},
            {"number":9,"text":"keyed by number"},
            {"number":10,"numberInSurah":1,"text":"duplicate"},
            {"number":11,"numberInSurah":3,"text":"third"}]}})"));
        const QuranResult<QuranTranslationText> translation
            = await(m_service->translation(2, toRaw(QuranTranslation::sahih)));
        QVERIFY(translation);
        QCOMPARE(m_server.requests().first().path, u"/v1/surah/2/en.sahih"_s);
        const QHash<qint64, QString> expected{{1, u"first"_s}, {9, u"keyed by number"_s}, {3, u"third"_s}};
        QCOMPARE(translation->texts, expected);
    }

    // The slashes inside the edition must go out as %2F, so the dots cannot climb out of
    // /v1/surah/2/. The request is still sent, as the count of one shows, but it yields an error.
    void editionStaysOneSegment()
    {
        const QuranResult<QuranTranslationText> translation = await(m_service->translation(2, u"../../v1/surah"_s));
        QVERIFY(!translation);
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(m_server.requests().first().path, u"/v1/surah/2/..%2F..%2Fv1%2Fsurah"_s);
    }

    void failures_data()
    {
        QTest::addColumn<LoopbackResponse>("answer");
        QTest::addColumn<QuranServiceError>("error");
        QTest::newRow("missing required field")
            << LoopbackResponse::json(R"({"data":{"number":2,"englishName":"a","englishNameTranslation":"b","ayahs":[]}})")
            << QuranServiceError::unreadable;
        QTest::newRow("ayah without text")
            << LoopbackResponse::json(R"({"data":{"number":2,"englishName":"a","englishNameTranslation":"b","numberOfAyahs":1,"ayahs":[{"numberInSurah":1}]}})")
            << QuranServiceError::unreadable;
        QTest::newRow("HTML page") << LoopbackResponse{.headers = {{"Content-Type", "text/html"}},
                                                       .body = "<html><body>Down</body></html>"}
                                   << QuranServiceError::unreadable;
        // The data key holds a text where an object is needed, so the answer fails on its shape
        // even though the HTTP status is good.
        QTest::newRow("error object with status 200")
            << LoopbackResponse::json(R"({"code":400,"status":"Bad Request","data":"Surah number should be between 1 and 114"})")
            << QuranServiceError::unreadable;
        // An HTTP error that did arrive counts as unreadable; noConnection is left for the row
        // where the connection closes.
        QTest::newRow("error object with status 400")
            << LoopbackResponse{.status = 400,
                                .body = R"({"code":400,"status":"Bad Request","data":"Surah number should be between 1 and 114"})"}
            << QuranServiceError::unreadable;
        // Blanks may precede a JSON value, so the text stays well formed and its length, at least
        // 1024 bytes over the limit, is what the row is about.
        QTest::newRow("oversized body") << LoopbackResponse::json(QByteArray(QuranService::maxBodyBytes + 1024, ' ') + surahTwoBody)
                                        << QuranServiceError::unreadable;
        QTest::newRow("connection closed") << LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close}
                                           << QuranServiceError::noConnection;
    }
    void failures()
    {
        QFETCH(LoopbackResponse, answer);
        QFETCH(QuranServiceError, error);
        // Surah 0 does reach the server: the client does not refuse the number itself. Each row
        // sets this route anew with its own answer.
        m_server.route("GET", u"/v1/surah/0/quran-uthmani"_s, answer);
        const QuranResult<QuranSurahDetail> detail = await(m_service->surah(0));
        QVERIFY(!detail);
        QCOMPARE(detail.error(), error);
        QVERIFY(!QuranServiceErrors::sentence(detail.error()).isEmpty());
    }

    void plainHttpAddressIsRefused()
    {
        const QuranService insecure(QUrl(u"http://127.0.0.1:%1"_s.arg(m_server.port())));
        const QuranResult<QList<QuranSurah>> list = await(insecure.surahs());
        QVERIFY(!list);
        QCOMPARE(list.error(), QuranServiceError::badAddress);
        QCOMPARE(m_server.requests().size(), 0);
        // The recitation address does not depend on the text address, so a refused text address
        // leaves it unchanged.
        QCOMPARE(insecure.recitationURL(1), QuranService(QUrl(u"https://a.example"_s)).recitationURL(1));
    }

    void destroyedWhileTheServerHoldsTheRequest()
    {
        // This test destroys its server midway, so it cannot use the shared one.
        auto holding = std::make_unique<LoopbackHttpServer>();
        QVERIFY(holding->listenTls(m_authority));
        holding->route("GET", u"/v1/surah/3/quran-uthmani"_s, FeedAnswers::hanging());
        auto service = std::make_unique<QuranService>(holding->url(), holding->url());
        // A QCoro task starts running at the call, so the request goes out before anything awaits
        // it.
        QCoro::Task<QuranResult<QuranSurahDetail>> pending = service->surah(3);
        // Waits until the request has arrived; otherwise the client could be destroyed before
        // anything was in flight.
        QTRY_COMPARE(holding->requests().size(), 1);
        service.reset();
        holding.reset(); // drops the held connection
        const QuranResult<QuranSurahDetail> detail = QCoro::waitFor(std::move(pending));
        QVERIFY(!detail);
        QCOMPARE(detail.error(), QuranServiceError::noConnection);
    }

    // Valid numbers run from 1 to 6236. Both ends and their outer neighbours are tried, and an
    // empty tail stands for no address.
    void recitationURL_data()
    {
        QTest::addColumn<qint64>("globalAyah");
        QTest::addColumn<QString>("tail");
        QTest::newRow("0") << qint64(0) << QString();
        QTest::newRow("-1") << qint64(-1) << QString();
        QTest::newRow("6237") << qint64(6237) << QString();
        QTest::newRow("1") << qint64(1) << u"/quran/audio/128/ar.husary/1.mp3"_s;
        QTest::newRow("6236") << qint64(6236) << u"/quran/audio/128/ar.husary/6236.mp3"_s;
    }
    void recitationURL()
    {
        QFETCH(qint64, globalAyah);
        QFETCH(QString, tail);
        // The base ends in a slash and the tail begins with one, yet the expected address has a
        // single slash between them.
        const QuranService service(QUrl(u"https://audio.example"_s), QUrl(u"https://cdn.example/base/"_s));
        const std::optional<QUrl> url = service.recitationURL(globalAyah, QuranReciter::reciterB);
        if (tail.isEmpty()) {
            QCOMPARE(url, std::nullopt);
            return;
        }
        QVERIFY(url);
        QCOMPARE(url->toString(), u"https://cdn.example/base"_s + tail);
        QCOMPARE(QuranService().recitationURL(globalAyah)->toString(),
                 u"https://cdn.islamic.network/quran/audio/128/ar.alafasy/"_s + QString::number(globalAyah) + u".mp3"_s);
    }

    // Each decimal digit maps to U+0660 plus its value, so 286 becomes U+0662, U+0668, U+0666. A
    // negative number gives an empty text.
    void arabicIndicNumerals_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("digits");
        QTest::newRow("-3") << qint64(-3) << QString();
        QTest::newRow("0") << qint64(0) << u"\u0660"_s;
        QTest::newRow("10") << qint64(10) << u"\u0661\u0660"_s;
        QTest::newRow("286") << qint64(286) << u"\u0662\u0668\u0666"_s;
    }
    void arabicIndicNumerals()
    {
        QFETCH(qint64, number);
        QFETCH(QString, digits);
        // The leading colons are needed because the slot of the same name hides the free function.
        QCOMPARE(::arabicIndicNumerals(number), digits);
    }

private:
    // Members are destroyed in reverse order, so the client goes before the server and the server
    // before the authority.
    TestCertificateAuthority m_authority;
    LoopbackHttpServer m_server;
    std::unique_ptr<QuranService> m_service;
};

} // namespace QuranServiceTest

QTEST_GUILESS_MAIN(QuranServiceTest::tst_QuranService)
#include "tst_QuranService.moc"
