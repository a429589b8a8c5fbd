/*
 * Pins the JSON form of the feedback messages in both directions: a request is encoded and its
 * bytes are inspected, a reply body is decoded and compared with an expected value. Qt Test pairs
 * a slot with the _data slot of the same name and runs it once per row. A row streams its values
 * in the order of the addColumn calls, and QFETCH finds them by column name and type, so both
 * sides must change together.
 */
#include "CorvaneModels/App/FeedbackRequest.h"
#include "CorvaneModels/App/FeedbackResponse.h"
#include "CorvanePlatform/Json/Json.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FeedbackMessagesTest {

class tst_FeedbackMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestBody_data();
    void requestBody();
    void responseBody_data();
    void responseBody();
};

void tst_FeedbackMessages::requestBody_data()
{
    QTest::addColumn<std::optional<QString>>("email");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("without an address: exactly two keys, never a null")
        << std::optional<QString>() << QStringList{u"appVersion"_s, u"message"_s};
    // The leading space and the capital letters are there to show a change: trimming or
    // lower-casing during encoding would fail the comparison with the row's own text.
    QTest::newRow("with an address: three keys")
        << std::optional(u" Someone@Example.org"_s) << QStringList{u"appVersion"_s, u"email"_s, u"message"_s};
}

void tst_FeedbackMessages::requestBody()
{
    QFETCH(std::optional<QString>, email);
    QFETCH(QStringList, keys);

    // The quotes and the line break must be escaped in the JSON; reading the bytes back has to
    // give the same text.
    const FeedbackRequest request{.message = u"The wave \"stutters\"\nat night"_s, .email = email,
                                  .appVersion = u"1.1.0"_s};
    const QByteArray bytes = Json::encodeBytes(request);
    // Bytes that don't parse give an empty object here, so the comparison of the keys fails.
    const QJsonObject body = QJsonDocument::fromJson(bytes).object();
    // No whitespace added: as long as the compact form of the same object.
    QCOMPARE(bytes.size(), QJsonDocument(body).toJson(QJsonDocument::Compact).size());
    // The expected lists are alphabetical, so the names are compared independently of their order
    // in the encoded text.
    QStringList found = body.keys();
    found.sort();
    QCOMPARE(found, keys);
    QCOMPARE(body.value(u"message"_s).toString(), request.message);
    QCOMPARE(body.value(u"appVersion"_s).toString(), u"1.1.0"_s);
    if (email)
        QCOMPARE(body.value(u"email"_s).toString(), *email); // unchanged, not trimmed here
}

void tst_FeedbackMessages::responseBody_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<std::optional<FeedbackResponse>>("response");

    const auto reply = [](bool ok, std::optional<QString> message) {
        // Wrapped in an optional because the column holds one; streaming a bare FeedbackResponse
        // would not match its type.
        return std::optional(FeedbackResponse{.ok = ok, .message = std::move(message)});
    };
    const std::optional<FeedbackResponse> none;
    QTest::newRow("ok without a message") << QByteArray("{\"ok\":true}") << reply(true, std::nullopt);
    QTest::newRow("ok false with a message")
        << QByteArray("{\"ok\":false,\"message\":\"Thanks, we'll look.\"}") << reply(false, u"Thanks, we'll look."_s);
    QTest::newRow("null message") << QByteArray("{\"ok\":true,\"message\":null}") << reply(true, std::nullopt);
    QTest::newRow("extra keys are ignored")
        << QByteArray("{\"ok\":true,\"message\":\"Sent\",\"id\":42,\"debug\":{\"x\":1}}") << reply(true, u"Sent"_s);
    QTest::newRow("no ok: nothing, its message unused") << QByteArray("{\"message\":\"Sent\"}") << none;
    QTest::newRow("ok not a Boolean") << QByteArray("{\"ok\":\"true\",\"message\":\"Sent\"}") << none;
    QTest::newRow("ok as a number") << QByteArray("{\"ok\":1}") << none;
    // Null counts as no message, but a value of another type fails the whole decode even though ok
    // is readable.
    QTest::newRow("message neither text nor null") << QByteArray("{\"ok\":true,\"message\":7}") << none;
    QTest::newRow("not an object") << QByteArray("[{\"ok\":true}]") << none;
    QTest::newRow("not JSON") << QByteArray("<html>502</html>") << none;
    QTest::newRow("empty body") << QByteArray() << none;
}

void tst_FeedbackMessages::responseBody()
{
    QFETCH(QByteArray, body);
    QFETCH(std::optional<FeedbackResponse>, response);

    const Json::Result<FeedbackResponse> decoded = Json::decodeBytes<FeedbackResponse>(body);
    // QCOMPARE leaves the function on a mismatch, so the dereferences below are reached only when
    // both sides hold a value.
    QCOMPARE(decoded.hasValue(), response.has_value());
    if (response)
        QCOMPARE(*decoded, *response);
}

} // namespace FeedbackMessagesTest

QTEST_MAIN(FeedbackMessagesTest::tst_FeedbackMessages)
#include "tst_FeedbackMessages.moc"
