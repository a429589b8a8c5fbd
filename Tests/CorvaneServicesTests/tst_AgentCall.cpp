/*
 * Checks the JSON that the agent exchanges with the Gemini model by comparing exact values,
 * without network or event loop. Inputs written as text go through Json::parseValue, and results
 * are compared either as Qt JSON values or as compact text. The data-driven pair hands function
 * calls to AgentCall::fromFunctionCall and expects either a filled call or one fixed failure
 * message. The remaining tests build their values directly in code.
 */
#include "CorvaneServices/Agent/AgentCall.h"
#include "CorvaneServices/Agent/AgentTool.h"
#include "CorvaneServices/Agent/GeminiAgentClient.h"

#include "CorvanePlatform/Json/JsonValue.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AgentCallTest {

namespace {

// Stops the whole program on malformed text, so that a typo in a test's own literal is not taken
// for a failure of the code under test.
QJsonValue parsed(QByteArrayView text)
{
    const std::optional<QJsonValue> value = Json::parseValue(text);
    if (!value)
        qFatal("not JSON: %s", text.toByteArray().constData());
    return *value;
}

// QJsonObject keeps its keys sorted, so expected strings must list keys alphabetically ("parts"
// before "role") whatever order the code inserts them in.
QByteArray compact(const QJsonObject &value)
{
    return QJsonDocument(value).toJson(QJsonDocument::Compact);
}

} // namespace

/// The model's messages the agent builds and reads: a conversation turn, a tool's declaration,
/// a proposed call and the answer to it.
class tst_AgentCall : public QObject
{
    Q_OBJECT

private slots:
    void message();
    void declarationKeepsTheSchema();
    void callFromFunctionCall_data();
    void callFromFunctionCall();
    void response();
};

void tst_AgentCall::message()
{
    const QString text = u"Open \"Mail\"\n"_s;
    QCOMPARE(compact(GeminiAgentClient::message(u"user"_s, text)), R"({"parts":[{"text":"Open \"Mail\"\n"}],"role":"user"})"_ba);
}

void tst_AgentCall::declarationKeepsTheSchema()
{
    // The whole schema is compared, so dropping the nested "minimum" or the empty "$defs" on the
    // way into the declaration would fail here.
    const QJsonValue schema = parsed(R"({"type":"object","properties":{"x":{"type":"integer","minimum":0}},"$defs":{}})");
    const AgentTool tool{u"click"_s, u"Clicks."_s, schema};
    QCOMPARE(tool.declaration(),
             (QJsonObject{{u"name"_s, u"click"_s}, {u"description"_s, u"Clicks."_s}, {u"parametersJsonSchema"_s, schema}}));
}

void tst_AgentCall::callFromFunctionCall_data()
{
    QTest::addColumn<QByteArray>("functionCall");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("id");
    QTest::newRow("empty args, no id") << R"({"name":"click","args":{}})"_ba << true << QString();
    // An id that is not text does not spoil the call: 7 is read as no id, and the null QString in
    // the last column stands for that.
    QTest::newRow("numeric id is none") << R"({"name":"click","args":{},"id":7})"_ba << true << QString();
    QTest::newRow("text id") << R"({"name":"click","args":{"x":1},"id":"c1"})"_ba << true << u"c1"_s;
    QTest::newRow("no args") << R"({"name":"click"})"_ba << false << QString();
    QTest::newRow("args array") << R"({"name":"click","args":[]})"_ba << false << QString();
    QTest::newRow("name not text") << R"({"name":1,"args":{}})"_ba << false << QString();
    QTest::newRow("not an object") << R"("click")"_ba << false << QString();
}

void tst_AgentCall::callFromFunctionCall()
{
    QFETCH(QByteArray, functionCall);
    QFETCH(bool, valid);
    QFETCH(QString, id);
    const QJsonValue json = parsed(functionCall);
    const Expected<AgentCall, AgentFailure> call = AgentCall::fromFunctionCall(json);
    QCOMPARE(call.hasValue(), valid);
    // A refused call holds no value, so the test has to return before the dereferences below.
    if (!valid) {
        QCOMPARE(call.error().message, u"The model returned an invalid tool call. No action was taken."_s);
        return;
    }
    QCOMPARE(call->name, u"click"_s);
    QCOMPARE(call->arguments, json[u"args"_s]);
    QCOMPARE(call->id, id.isNull() ? std::nullopt : std::optional<QString>(id));
}

void tst_AgentCall::response()
{
    const QJsonObject result{{u"isError"_s, false}};
    // Without an id the key is left out altogether, not written as null.
    QCOMPARE(compact((AgentCall{u"click"_s, QJsonObject(), std::nullopt}).response(result)),
             R"({"functionResponse":{"name":"click","response":{"isError":false}}})"_ba);
    QCOMPARE(compact((AgentCall{u"click"_s, QJsonObject(), u"c1"_s}).response(result)),
             R"({"functionResponse":{"id":"c1","name":"click","response":{"isError":false}}})"_ba);
}

} // namespace AgentCallTest

QTEST_APPLESS_MAIN(AgentCallTest::tst_AgentCall)
#include "tst_AgentCall.moc"
