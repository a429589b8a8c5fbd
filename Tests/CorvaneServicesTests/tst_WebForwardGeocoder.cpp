/*
 * Checks how WebForwardGeocoder turns an address into a position and a locality name. Reply
 * parsing is tested on its own through the static parseReply(), with literal bodies and no
 * network. The request side runs against a loopback server local to each test, whose recorded
 * request is taken apart to check path and query. Every kind of failure, from a malformed body to
 * a cancelled call, has to come out as an empty optional.
 */
#include "CorvaneServices/Location/WebForwardGeocoder.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WebForwardGeocoderTest {

class tst_WebForwardGeocoder : public QObject
{
    Q_OBJECT

private slots:
    void replies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<GeocodedPlace>>("expected");
        // Returns the optional itself, since the type in a row must match the column's declared
        // type exactly.
        const auto place = [](double latitude, double longitude, std::optional<QString> locality) {
            return std::optional(GeocodedPlace{latitude, longitude, std::move(locality)});
        };
        // City is preferred to town, and in the next row town to village; the "x" values would
        // show a wrong order.
        QTest::newRow("city")
            << QByteArray(R"([{"lat":"59.9133301","lon":"10.7389701","address":{"city":"Oslo","town":"x","country":"Norge"}}])")
            << place(59.9133301, 10.7389701, u"Oslo"_s);
        QTest::newRow("town when no city")
            << QByteArray(R"([{"lat":"60.39","lon":"5.32","address":{"town":"Leixlip","village":"x"}}])")
            << place(60.39, 5.32, u"Leixlip"_s);
        // A city of blanks counts as absent, and the name that is used loses its surrounding
        // blanks.
        QTest::newRow("village after a blank city")
            << QByteArray(R"([{"lat":"-1.5","lon":"-70.25","address":{"city":"  ","village":" Ny-Ålesund "}}])")
            << place(-1.5, -70.25, u"Ny-Ålesund"_s);
        // Zero is a valid coordinate and must not be taken for a missing one. A country alone
        // gives no locality.
        QTest::newRow("no locality")
            << QByteArray(R"([{"lat":"0","lon":"0","address":{"country":"Norway"}}])") << place(0, 0, std::nullopt);
        QTest::newRow("no address") << QByteArray(R"([{"lat":"1","lon":"2"}])") << place(1, 2, std::nullopt);
        QTest::newRow("only the first result counts")
            << QByteArray(R"([{"lat":"1","lon":"2","address":{"city":"First"}},{"lat":"3","lon":"4","address":{"city":"Second"}}])")
            << place(1, 2, u"First"_s);
        QTest::newRow("nothing found") << QByteArray("[]") << std::optional<GeocodedPlace>();
        // The second result has a position, but the search does not move on to it.
        QTest::newRow("first result without a position")
            << QByteArray(R"([{"address":{"city":"Oslo"}},{"lat":"3","lon":"4"}])") << std::optional<GeocodedPlace>();
        QTest::newRow("latitude not a number") << QByteArray(R"([{"lat":"north","lon":"4"}])")
                                               << std::optional<GeocodedPlace>();
        // Latitude ends at 90 degrees, so 91 parses as a number and is still refused.
        QTest::newRow("latitude past the pole") << QByteArray(R"([{"lat":"91","lon":"4"}])")
                                                << std::optional<GeocodedPlace>();
        QTest::newRow("error object") << QByteArray(R"({"error":"Unable to geocode"})") << std::optional<GeocodedPlace>();
        QTest::newRow("not JSON") << QByteArray("<html>") << std::optional<GeocodedPlace>();
    }

    void replies()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<GeocodedPlace>, expected);
        QCOMPARE(WebForwardGeocoder::parseReply(body), expected);
    }

    void asksTheSearchEndpoint_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("city and country") << u"Oslo, Norway"_s;
        // Characters that would end or extend the query stay inside the searched text.
        QTest::newRow("query delimiters in the text") << u"A&format=xml#b+c=%20, Ørland"_s;
    }

    void asksTheSearchEndpoint()
    {
        QFETCH(QString, address);
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.route("GET", u"/geo/search"_s,
                     LoopbackResponse{.headers = {{"Content-Type", "application/json"}},
                                      .body = R"([{"lat":"59.91","lon":"10.74","address":{"city":"Oslo"}}])"});
        // The base has a path of its own, and "search" must be added below it: "/geo" gives
        // "/geo/search".
        WebForwardGeocoder geocoder(server.url(u"/geo"));
        const std::optional<GeocodedPlace> place = QCoro::waitFor(geocoder.geocode(address, {}));
        QCOMPARE(place, std::optional(GeocodedPlace{59.91, 10.74, u"Oslo"_s}));

        QCOMPARE(server.requests().size(), 1);
        // The recorded path includes the query but no host, so a placeholder host is put in front
        // to let QUrl parse it.
        const QUrl sent(u"http://localhost"_s + server.requests().first().path);
        QCOMPARE(sent.path(), u"/geo/search"_s);
        const QUrlQuery query(sent);
        QCOMPARE(query.queryItemValue(u"q"_s, QUrl::FullyDecoded), address);
        QCOMPARE(query.queryItemValue(u"format"_s), u"jsonv2"_s);
        QCOMPARE(query.queryItemValue(u"limit"_s), u"1"_s);
        // An exact count catches parameters that leaked out of the searched text, which the
        // lookups by name above could miss.
        QCOMPARE(query.queryItems().size(), 4);
    }

    void failuresGiveNothing()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        // The body is a well-formed empty list, but the status already makes this a failure.
        server.route("GET", u"/search"_s, LoopbackResponse{.status = 503, .body = "[]"});
        WebForwardGeocoder geocoder(server.url());
        QVERIFY(!QCoro::waitFor(geocoder.geocode(u"Oslo, Norway"_s, {})));

        // A cancelled request ends without an answer.
        server.route("GET", u"/search"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
        CancellationToken token;
        // Started without waiting, so that the token can be cancelled while the server holds the
        // answer back.
        QCoro::Task<std::optional<GeocodedPlace>> pending = geocoder.geocode(u"Oslo, Norway"_s, token);
        // The count includes the 503 request above, so 2 means the hanging one has arrived.
        // Cancelling earlier might stop it before it was sent.
        QTRY_COMPARE(server.requests().size(), 2);
        token.cancel();
        // Keeps the event loop running until the coroutine has ended; only then is its result
        // taken.
        QTRY_VERIFY(pending.isReady());
        QVERIFY(!QCoro::waitFor(std::move(pending)));
    }

    void refusesPlainHttpElsewhere()
    {
        WebForwardGeocoder geocoder(QUrl(u"http://geo.example.org"_s));
        QVERIFY(!QCoro::waitFor(geocoder.geocode(u"Oslo, Norway"_s, {})));
        // Without an argument, forward and reverse geocoding share one default address.
        QCOMPARE(WebForwardGeocoder().baseAddress(), WebReverseGeocoder::defaultBaseAddress());
    }
};

} // namespace WebForwardGeocoderTest

QTEST_GUILESS_MAIN(WebForwardGeocoderTest::tst_WebForwardGeocoder)
#include "tst_WebForwardGeocoder.moc"
