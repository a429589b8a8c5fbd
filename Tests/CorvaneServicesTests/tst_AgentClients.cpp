/*
 * Runs GeminiAgentClient and JevClient against a local LoopbackHttpServer, so requests and answers
 * cross real HTTP without involving the public services. A network test starts its own server,
 * passes its url() to the client, waits for the coroutine with QCoro::waitFor and reduces the
 * result to one string through clientOutcome. The data tables pair a canned status and body with
 * that string. The visibleText and toolParts tests call static functions and need no server, while
 * the tests for a missing key, bad model or missing token also check that no request arrived.
 */
#include "CorvaneServices/Agent/GeminiAgentClient.h"
#include "CorvaneServices/Agent/JevClient.h"
#include "CorvanePlatform/Json/JsonValue.h"

#include "LoopbackHttpServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AgentClientsTest {

namespace {

// The model name in this path has to match the one the tests give the client, because the server's
// route is registered for this path.
const QByteArray clientGeminiPath = "/v1beta/models/gemini-3.8-flash:generateContent";

// Both arguments are pasted in unescaped, and parts must be a complete JSON array: "[]" gives a
// candidate with an empty parts list.
QByteArray geminiCandidate(const QByteArray &finishReason, const QByteArray &parts)
{
    return "{\"candidates\":[{\"finishReason\":\"" + finishReason + "\",\"content\":{\"role\":\"model\",\"parts\":" + parts
           + "}}]}";
}

// Text that does not parse becomes the string "not JSON", so a malformed request body shows up as
// a readable mismatch. The expected side has to be valid JSON for this to work, since two
// unparsable texts would compare equal.
QJsonValue clientJSON(const QByteArray &text)
{
    return Json::parseValue(text).value_or(QJsonValue(u"not JSON"_s));
}

// Folds success, cancellation and failure into one string, so a table needs a single expected
// column. Cancellation is asked for first, so a cancelled call reads "cancelled" whatever message
// its error carries.
QString clientOutcome(const Expected<QJsonObject, AgentError> &result)
{
    if (result)
        return QString::fromUtf8(QJsonDocument(*result).toJson(QJsonDocument::Compact));
    return result.error().isCancelled() ? u"cancelled"_s : result.error().message;
}

// The description is derived from the name: "click" gives "Tool click", which the expected request
// bodies spell out.
AgentTool offeredTool(const QString &name)
{
    return AgentTool{name, u"Tool "_s + name, QJsonObject{{u"type"_s, u"object"_s}}};
}

} // namespace

// Qt Test runs a slot ending in _data first and then its namesake once per row. The names and
// types in QFETCH must match the columns added there.
class tst_AgentClients : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geminiRequest_data()
    {
        QTest::addColumn<QList<AgentTool>>("tools");
        QTest::addColumn<bool>("json");
        QTest::addColumn<QByteArray>("expected");
        // With no tools offered, the "tools" key is missing from the request instead of holding an
        // empty list.
        QTest::newRow("no tools, plain")
            << QList<AgentTool>{} << false
            << QByteArray(R"({"contents":[{"parts":[{"text":"Open Notes"}],"role":"user"}],"generationConfig":{"maxOutputTokens":8192},"systemInstruction":{"parts":[{"text":"Be brief."}]}})");
        // Both declarations share one functionDeclarations list. Array order counts in the
        // comparison, so the tools must be declared in the order they were offered.
        QTest::newRow("two tools in order")
            << QList<AgentTool>{offeredTool(u"list_apps"_s), offeredTool(u"click"_s)} << false
            << QByteArray(R"({"contents":[{"parts":[{"text":"Open Notes"}],"role":"user"}],"generationConfig":{"maxOutputTokens":8192},"systemInstruction":{"parts":[{"text":"Be brief."}]},"tools":[{"functionDeclarations":[{"description":"Tool list_apps","name":"list_apps","parametersJsonSchema":{"type":"object"}},{"description":"Tool click","name":"click","parametersJsonSchema":{"type":"object"}}]}]})");
        // Differs from the plain row only by responseMimeType inside generationConfig.
        QTest::newRow("JSON mode")
            << QList<AgentTool>{} << true
            << QByteArray(R"({"contents":[{"parts":[{"text":"Open Notes"}],"role":"user"}],"generationConfig":{"maxOutputTokens":8192,"responseMimeType":"application/json"},"systemInstruction":{"parts":[{"text":"Be brief."}]}})");
    }

    void geminiRequest()
    {
        QFETCH(QList<AgentTool>, tools);
        QFETCH(bool, json);
        QFETCH(QByteArray, expected);
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.route("POST", QString::fromUtf8(clientGeminiPath), LoopbackResponse::json(geminiCandidate("STOP", R"([{"text":"Ready."}])")));
        const GeminiAgentClient client{u"secret-key"_s, u"gemini-3.8-flash"_s, server.url()};
        const auto result = QCoro::waitFor(client.generate({GeminiAgentClient::message(u"user"_s, u"Open Notes"_s)}, tools,
                                                           u"Be brief."_s, json));
        // The result is the first candidate's content object, not the whole answer. Its keys come
        // out sorted, so "parts" precedes "role" although the canned answer has them the other way
        // round.
        QCOMPARE(clientOutcome(result), QString::fromUtf8(R"({"parts":[{"text":"Ready."}],"role":"model"})"));
        // Also guards the next line, as first() must not be called on an empty list.
        QCOMPARE(server.requests().size(), 1);
        const LoopbackRequest request = server.requests().first();
        QCOMPARE(request.method, "POST");
        QCOMPARE(request.path.toUtf8(), clientGeminiPath); // no query: the key never travels in the address
        QCOMPARE(request.header("x-goog-api-key"), "secret-key");
        QCOMPARE(request.header("Content-Type"), "application/json");
        // Both sides are parsed first, so key order and spacing in the body do not matter.
        QCOMPARE(clientJSON(request.body), clientJSON(expected));
    }

    void geminiAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // The error rows below carry this same complete answer, which shows that the HTTP status
        // alone decides their outcome.
        const QByteArray complete = geminiCandidate("STOP", R"([{"text":"a"}])");
        QTest::newRow("200 complete") << 200 << complete << QString::fromUtf8(R"({"parts":[{"text":"a"}],"role":"model"})");
        QTest::newRow("400") << 400 << complete << u"Gemini rejected the request. Check the model's image and function-calling support."_s;
        QTest::newRow("401") << 401 << complete << u"Gemini rejected the API key or access. Update it in Agent settings."_s;
        QTest::newRow("403") << 403 << complete << u"Gemini rejected the API key or access. Update it in Agent settings."_s;
        QTest::newRow("404") << 404 << complete << u"This Gemini model is unavailable. Choose another model in Agent settings."_s;
        QTest::newRow("429") << 429 << complete << u"Gemini quota or rate limit reached. Check your account before retrying."_s;
        QTest::newRow("500") << 500 << complete << u"Gemini is unavailable (HTTP 500). No further actions were sent."_s;
        // The text part is readable, yet a finish reason of MAX_TOKENS makes the answer
        // incomplete, so the partial text is not passed on.
        QTest::newRow("cut off at the output limit") << 200 << geminiCandidate("MAX_TOKENS", R"([{"text":"a"}])")
                                                      << u"Gemini did not return a complete response. No further actions were sent."_s;
        QTest::newRow("no parts") << 200 << geminiCandidate("STOP", "[]")
                                  << u"Gemini did not return a complete response. No further actions were sent."_s;
        QTest::newRow("no candidates") << 200 << QByteArray("{}")
                                       << u"Gemini did not return a complete response. No further actions were sent."_s;
        QTest::newRow("content not an object") << 200 << QByteArray(R"({"candidates":[{"finishReason":"STOP","content":"a"}]})")
                                               << u"Gemini did not return a complete response. No further actions were sent."_s;
        // The second candidate is the bare number 7. The first one is complete, so the answer
        // still succeeds.
        QTest::newRow("later candidate malformed")
            << 200 << QByteArray(R"({"candidates":[{"finishReason":"STOP","content":{"parts":[{"text":"a"}],"role":"model"}},7]})")
            << QString::fromUtf8(R"({"parts":[{"text":"a"}],"role":"model"})");
        QTest::newRow("not JSON") << 200 << QByteArray("<html>")
                                  << u"The model's answer is not JSON."_s;
    }

    void geminiAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.route("POST", QString::fromUtf8(clientGeminiPath), LoopbackResponse::json(body, status));
        const GeminiAgentClient client{u"k"_s, u"gemini-3.8-flash"_s, server.url()};
        QCOMPARE(clientOutcome(QCoro::waitFor(client.generate({}, {}, QString()))), expected);
    }

    void geminiRefusesBeforeSending_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("expected");
        // Key and model are both unusable here, and the message about the key has to win, which
        // pins the order of the two checks.
        QTest::newRow("no key, before the model") << QString() << u"bad model"_s << u"Add a Gemini API key in Agent settings."_s;
        // The ids are, in turn, empty or spoiled by a space, an underscore, a slash, an accented
        // letter and a colon. The model is placed in the request path between "models/" and
        // ":generateContent", where a slash or colon would change the path's structure.
        for (const QString &model : {u""_s, u"gemini 3"_s, u"gemini_3"_s, u"models/gemini"_s, u"gémini"_s, u"a:b"_s})
            QTest::addRow("model \"%s\"", qPrintable(model)) << u"k"_s << model << u"Enter a valid Gemini model ID."_s;
    }

    void geminiRefusesBeforeSending()
    {
        QFETCH(QString, key);
        QFETCH(QString, model);
        QFETCH(QString, expected);
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        const GeminiAgentClient client{key, model, server.url()};
        QCOMPARE(clientOutcome(QCoro::waitFor(client.generate({}, {}, QString()))), expected);
        // The error message alone would not prove that the check came before sending.
        QVERIFY(server.requests().isEmpty());
    }

    void geminiCancelledWhileWaiting()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        // The route has to leave the request unanswered, or the task could complete before it is
        // cancelled.
        server.route("POST", QString::fromUtf8(clientGeminiPath), LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
        const GeminiAgentClient client{u"k"_s, u"gemini-3.8-flash"_s, server.url()};
        const CancellationToken token;
        // A QCoro task starts running as soon as it is called, so the request goes out before
        // anything waits for the task.
        QCoro::Task<GeminiAgentClient::Result> task = client.generate({}, {}, QString(), false, token);
        // Spins the event loop until the request has arrived. Cancelling earlier would test a call
        // stopped before sending, not one waiting for its answer.
        QTRY_COMPARE(server.requests().size(), 1);
        token.cancel();
        // QCoro::Task can be moved but not copied, hence the std::move.
        QCOMPARE(clientOutcome(QCoro::waitFor(std::move(task))), u"cancelled"_s);
    }

    void visibleText()
    {
        // The part marked as a thought is hidden and the function call has no text, so the two
        // remaining texts are joined by a line break.
        const QJsonValue content = clientJSON(R"({"parts":[{"text":"hidden","thought":true},{"text":"first"},{"functionCall":{"name":"click","args":{}}},{"text":"second"}]})");
        QCOMPARE(GeminiAgentClient::visibleText(content.toObject()), u"first\nsecond"_s);
        QCOMPARE(GeminiAgentClient::visibleText(clientJSON(R"({"parts":[{"text":"x","thought":true}]})").toObject()), QString());
        QCOMPARE(GeminiAgentClient::visibleText(QJsonObject{{u"parts"_s, u"text"_s}}), QString());
        // Only a "thought" that is the boolean true hides a part: "yes" and false both leave the
        // text visible. The bare 5 and the part whose text is a number are skipped without an
        // error, leaving "a" and "b".
        QCOMPARE(GeminiAgentClient::visibleText(clientJSON(R"({"parts":[5,{"text":"a","thought":"yes"},{"text":2},{"text":"b","thought":false}]})").toObject()),
                 u"a\nb"_s);
    }

    void toolParts_data()
    {
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QByteArray>("expected");
        // The image leaves the response's content list and follows as a separate inlineData part,
        // while the text and isError stay inside functionResponse.
        QTest::newRow("text and PNG")
            << QByteArray(R"({"content":[{"type":"text","text":"t"},{"type":"image","mimeType":"image/png","data":"AAA"}],"isError":false})")
            << QByteArray(R"([{"functionResponse":{"id":"c1","name":"get_window_state","response":{"content":[{"type":"text","text":"t"}],"isError":false}}},{"inlineData":{"data":"AAA","mimeType":"image/png"}}])");
        // An image of an unsupported type disappears from both places: no inlineData part is
        // added, and the content list is left empty.
        QTest::newRow("GIF dropped")
            << QByteArray(R"({"content":[{"type":"image","mimeType":"image/gif","data":"AAA"}]})")
            << QByteArray(R"([{"functionResponse":{"id":"c1","name":"get_window_state","response":{"content":[]}}}])");
        // A result without "content" still gets an empty list, and other keys such as
        // structuredContent pass through unchanged.
        QTest::newRow("no content list")
            << QByteArray(R"({"structuredContent":{}})")
            << QByteArray(R"([{"functionResponse":{"id":"c1","name":"get_window_state","response":{"content":[],"structuredContent":{}}}}])");
        // 20,971,520 is 20 × 1024 × 1024. An image with exactly this many characters of data is
        // already dropped, so the largest accepted length lies below it.
        const QByteArray large(20971520, 'A');
        QTest::newRow("image of 20,971,520 characters dropped")
            << QByteArray("{\"content\":[{\"type\":\"image\",\"mimeType\":\"image/jpeg\",\"data\":\"" + large + "\"}]}")
            << QByteArray(R"([{"functionResponse":{"id":"c1","name":"get_window_state","response":{"content":[]}}}])");
    }

    void toolParts()
    {
        QFETCH(QByteArray, result);
        QFETCH(QByteArray, expected);
        const AgentCall call{u"get_window_state"_s, QJsonObject(), u"c1"_s};
        QCOMPARE(QJsonValue(GeminiAgentClient::toolParts(call, clientJSON(result))), clientJSON(expected));
    }

    void jevRequest()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.route("POST", u"/v1/systemone"_s, LoopbackResponse::json(R"({"answers":{"risk":{"choice":"routine","confidence":0.873}}})"));
        const JevClient client{u"jev-token"_s, server.url()};
        const auto result = QCoro::waitFor(client.classifyRisk(QString::fromUtf8(R"({"tool":"click"})")));
        // 0.873 × 100 is 87.3, which the summary shows as 87%.
        QCOMPARE(clientOutcome(result), QString::fromUtf8(R"({"risk":"routine","summary":"Jev classified this action as routine (87% confidence)."})"));
        QCOMPARE(server.requests().size(), 1);
        const LoopbackRequest request = server.requests().first();
        QCOMPARE(request.header("Authorization"), "Bearer jev-token");
        QCOMPARE(request.header("Content-Type"), "application/json");
        QCOMPARE(clientJSON(request.body), clientJSON(R"({"model":"jev-latest","question":{"risk":{"criteria":{"consequential":"Sending, publishing, purchasing, deleting, or changing security/credentials/permissions.","routine":"A reversible, ordinary navigation or editing action within the user\u0027s request.","uncertain":"The effect or target cannot be confidently determined from the observed state."},"instructions":"Classify the risk of running this proposed computer action.","type":"choice"}},"state":"{\u0022tool\u0022:\u0022click\u0022}"})"));
    }

    void jevAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QString unusable = u"Jev did not return a usable risk classification."_s;
        // 0.125 is exact in binary, so 0.125 × 100 is a true half, 12.5. Rounding half to even
        // would give 12; the summary must say 13.
        QTest::newRow("half rounds away from zero") << 200 << QByteArray(R"({"answers":{"risk":{"choice":"consequential","confidence":0.125}}})")
                                                    << QString::fromUtf8(R"({"risk":"consequential","summary":"Jev classified this action as consequential (13% confidence)."})");
        QTest::newRow("no confidence") << 200 << QByteArray(R"({"answers":{"risk":{"choice":"uncertain"}}})")
                                       << QString::fromUtf8(R"({"risk":"uncertain","summary":"Jev classified this action as uncertain."})");
        // 1e300 as a percentage fits no integer type. The classification is still accepted, and
        // just the percentage is left out.
        QTest::newRow("huge confidence left out") << 200 << QByteArray(R"({"answers":{"risk":{"choice":"routine","confidence":1e300}}})")
                                                  << QString::fromUtf8(R"({"risk":"routine","summary":"Jev classified this action as routine."})");
        // The choice is matched exactly, including case, against the words the request offers.
        QTest::newRow("capitalised choice") << 200 << QByteArray(R"({"answers":{"risk":{"choice":"Routine"}}})") << unusable;
        QTest::newRow("other word") << 200 << QByteArray(R"({"answers":{"risk":{"choice":"safe"}}})") << unusable;
        // The choice has to sit under answers.risk, the name the question was asked under; one
        // level higher it is not found.
        QTest::newRow("flat choice") << 200 << QByteArray(R"({"answers":{"choice":"routine"}})") << unusable;
        // Text is not converted to a number: "0.9" is treated like a missing confidence and does
        // not make the answer unusable.
        QTest::newRow("confidence as text left out") << 200 << QByteArray(R"({"answers":{"risk":{"choice":"routine","confidence":"0.9"}}})")
                                                     << QString::fromUtf8(R"({"risk":"routine","summary":"Jev classified this action as routine."})");
        QTest::newRow("choice not text") << 200 << QByteArray(R"({"answers":{"risk":{"choice":1}}})") << unusable;
        QTest::newRow("answers not an object") << 200 << QByteArray(R"({"answers":[{"risk":{"choice":"routine"}}]})") << unusable;
        QTest::newRow("401") << 401 << QByteArray("{}") << u"Jev rejected the token. Update it in Agent settings."_s;
        QTest::newRow("422") << 422 << QByteArray("{}") << u"Jev rejected the classification request."_s;
        QTest::newRow("429") << 429 << QByteArray("{}") << u"Jev is rate limited or overloaded. Check your account before retrying."_s;
        // 529 shares the message of 429, whereas 500 below gets the general one that names the
        // status.
        QTest::newRow("529") << 529 << QByteArray("{}") << u"Jev is rate limited or overloaded. Check your account before retrying."_s;
        QTest::newRow("500") << 500 << QByteArray("{}") << u"Jev is unavailable (HTTP 500). No further actions were sent."_s;
    }

    void jevAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        server.route("POST", u"/v1/systemone"_s, LoopbackResponse::json(body, status));
        const JevClient client{u"t"_s, server.url()};
        QCOMPARE(clientOutcome(QCoro::waitFor(client.classifyRisk(u"{}"_s))), expected);
    }

    void jevWithoutTokenSendsNothing()
    {
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        const JevClient client{QString(), server.url()};
        QCOMPARE(clientOutcome(QCoro::waitFor(client.classifyRisk(u"{}"_s))), u"Add a Jev token in Agent settings."_s);
        QVERIFY(server.requests().isEmpty());
    }
};

} // namespace AgentClientsTest

// Provides a QCoreApplication, whose event loop the sockets and QCoro::waitFor depend on, without
// needing a display.
QTEST_GUILESS_MAIN(AgentClientsTest::tst_AgentClients)
#include "tst_AgentClients.moc"
