#include "CorvaneServices/Agent/AgentCall.h"
#include "CorvaneServices/Agent/AgentJSON.h"
#include "CorvaneServices/Agent/AgentTool.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace AgentJSONTest {

namespace {

AgentJSON parsed(QByteArrayView text)
{
    const std::optional<AgentJSON> value = AgentJSON::parse(text);
    if (!value)
        qFatal("not JSON: %s", text.toByteArray().constData());
    return *value;
}

} // namespace

class tst_AgentJSON : public QObject
{
    Q_OBJECT

private slots:
    void decodesEachKind_data();
    void decodesEachKind();
    void refusesMalformedDocuments_data();
    void refusesMalformedDocuments();
    void integerReading_data();
    void integerReading();
    void accessorsOfOtherKinds();
    void equality();
    void encoding();
    void message();
    void declarationKeepsTheSchema();
    void callFromFunctionCall_data();
    void callFromFunctionCall();
    void response();
};

void tst_AgentJSON::decodesEachKind_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::newRow("true is a Boolean") << "true"_ba << int(AgentJSON::Kind::Bool);
    QTest::newRow("1 is a number") << "1"_ba << int(AgentJSON::Kind::Number);
    QTest::newRow("\"1\" is a text") << "\"1\""_ba << int(AgentJSON::Kind::String);
    QTest::newRow("null") << " null "_ba << int(AgentJSON::Kind::Null);
    QTest::newRow("array") << "[1,\"a\"]"_ba << int(AgentJSON::Kind::Array);
    QTest::newRow("object") << "{\"a\":{}}"_ba << int(AgentJSON::Kind::Object);
}

void tst_AgentJSON::decodesEachKind()
{
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QCOMPARE(int(parsed(text).kind()), kind);
}

void tst_AgentJSON::refusesMalformedDocuments_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << ""_ba;
    QTest::newRow("two values") << "1,2"_ba;
    QTest::newRow("unclosed") << "{\"a\":"_ba;
    QTest::newRow("bracket escape") << "1],[2"_ba;
    QTest::newRow("not JSON") << "hello"_ba;
}

void tst_AgentJSON::refusesMalformedDocuments()
{
    QFETCH(QByteArray, text);
    QVERIFY(!AgentJSON::parse(text));
}

void tst_AgentJSON::integerReading_data()
{
    QTest::addColumn<AgentJSON>("value");
    QTest::addColumn<qint64>("expected"); // -1: none
    QTest::newRow("3") << AgentJSON(3) << qint64(3);
    QTest::newRow("0") << AgentJSON(0) << qint64(0);
    QTest::newRow("3.5") << AgentJSON(3.5) << qint64(-1);
    QTest::newRow("-1") << AgentJSON(-1) << qint64(-1);
    QTest::newRow("9.3e18") << AgentJSON(9.3e18) << qint64(-1);
    QTest::newRow("2^63") << parsed("9223372036854775807") << qint64(-1);
    QTest::newRow("largest below 2^63") << AgentJSON(9223372036854774784.0) << qint64(9223372036854774784);
    QTest::newRow("text 7") << AgentJSON("7") << qint64(-1);
    QTest::newRow("true") << AgentJSON(true) << qint64(-1);
    QTest::newRow("NaN") << AgentJSON(std::numeric_limits<double>::quiet_NaN()) << qint64(-1);
}

void tst_AgentJSON::integerReading()
{
    QFETCH(AgentJSON, value);
    QFETCH(qint64, expected);
    QCOMPARE(value.integer(), expected < 0 ? std::nullopt : std::optional<qint64>(expected));
}

void tst_AgentJSON::accessorsOfOtherKinds()
{
    const AgentJSON array = parsed("[1]");
    const AgentJSON text("a");
    QVERIFY(array[u"a"_s].isNull());
    QVERIFY(text[u"a"_s].isNull());
    QVERIFY(text.array().isEmpty());
    QVERIFY(!array.object());
    QCOMPARE(parsed(R"({"a":false})")[u"a"_s].boolean(), false);
    QVERIFY(parsed(R"({"a":false})")[u"b"_s].isNull());
}

void tst_AgentJSON::equality()
{
    QCOMPARE(parsed(R"({"a":1,"b":[true,null]})"), parsed(R"({"b":[true,null],"a":1.0})"));
    QVERIFY(parsed("[1,2]") != parsed("[2,1]"));
    QVERIFY(AgentJSON(1) != AgentJSON("1"));
    QVERIFY(AgentJSON() == AgentJSON(nullptr));
    QVERIFY(AgentJSON(false) != AgentJSON());
}

void tst_AgentJSON::encoding()
{
    QCOMPARE(AgentJSON(AgentJSON::Object()).text(), "{}"_ba);
    QCOMPARE(AgentJSON(8192).text(), "8192"_ba);
    QCOMPARE(AgentJSON(std::numeric_limits<double>::infinity()).text(), "null"_ba);
    QVERIFY(!AgentJSON(AgentJSON::Array{1, std::numeric_limits<double>::quiet_NaN()}).data());
    const AgentJSON value = parsed(R"({"k":["é\n\"\\/\u0001\t",2.5,-3,null,{},0.1,1e+300,1e+20,-0,[]],"a":true})");
    QCOMPARE(value.text(), R"({"a":true,"k":["é\n\"\\/\u0001\t",2.5,-3,null,{},0.1,1e+300,1e+20,0,[]]})"_ba);
    QCOMPARE(AgentJSON::parse(value.text()), value);
    // The same bytes as the platform's own encoder writes.
    QCOMPARE(value.text(), QJsonDocument(value.toJsonValue().toObject()).toJson(QJsonDocument::Compact));
}

void tst_AgentJSON::message()
{
    const QString text = u"Open \"Mail\"\n"_s;
    QCOMPARE(AgentJSON::message(u"user"_s, text).text(), R"({"parts":[{"text":"Open \"Mail\"\n"}],"role":"user"})"_ba);
}

void tst_AgentJSON::declarationKeepsTheSchema()
{
    const AgentJSON schema = parsed(R"({"type":"object","properties":{"x":{"type":"integer","minimum":0}},"$defs":{}})");
    const AgentTool tool{u"click"_s, u"Clicks."_s, schema};
    QCOMPARE(tool.declaration(),
             (AgentJSON{{u"name"_s, u"click"_s}, {u"description"_s, u"Clicks."_s}, {u"parametersJsonSchema"_s, schema}}));
}

void tst_AgentJSON::callFromFunctionCall_data()
{
    QTest::addColumn<QByteArray>("functionCall");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("id");
    QTest::newRow("empty args, no id") << R"({"name":"click","args":{}})"_ba << true << QString();
    QTest::newRow("numeric id is none") << R"({"name":"click","args":{},"id":7})"_ba << true << QString();
    QTest::newRow("text id") << R"({"name":"click","args":{"x":1},"id":"c1"})"_ba << true << u"c1"_s;
    QTest::newRow("no args") << R"({"name":"click"})"_ba << false << QString();
    QTest::newRow("args array") << R"({"name":"click","args":[]})"_ba << false << QString();
    QTest::newRow("name not text") << R"({"name":1,"args":{}})"_ba << false << QString();
    QTest::newRow("not an object") << R"("click")"_ba << false << QString();
}

void tst_AgentJSON::callFromFunctionCall()
{
    QFETCH(QByteArray, functionCall);
    QFETCH(bool, valid);
    QFETCH(QString, id);
    const AgentJSON json = parsed(functionCall);
    const Expected<AgentCall, AgentFailure> call = AgentCall::fromFunctionCall(json);
    QCOMPARE(call.hasValue(), valid);
    if (!valid) {
        QCOMPARE(call.error().message, u"The model returned an invalid tool call. No action was taken."_s);
        return;
    }
    QCOMPARE(call->name, u"click"_s);
    QCOMPARE(call->arguments, json[u"args"_s]);
    QCOMPARE(call->id, id.isNull() ? std::nullopt : std::optional<QString>(id));
}

void tst_AgentJSON::response()
{
    const AgentJSON result{{u"isError"_s, false}};
    QCOMPARE((AgentCall{u"click"_s, AgentJSON::Object(), std::nullopt}).response(result).text(),
             R"({"functionResponse":{"name":"click","response":{"isError":false}}})"_ba);
    QCOMPARE((AgentCall{u"click"_s, AgentJSON::Object(), u"c1"_s}).response(result).text(),
             R"({"functionResponse":{"id":"c1","name":"click","response":{"isError":false}}})"_ba);
}

} // namespace AgentJSONTest

QTEST_APPLESS_MAIN(AgentJSONTest::tst_AgentJSON)
#include "tst_AgentJSON.moc"
