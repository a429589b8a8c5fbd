/*
 * Runs CuaMCPClient against a fake driver program and checks what it sends, what it makes of the
 * answers and how it ends the process. Settings reach the driver through environment variables, so
 * FakeDriverEnvironment has to be built before the client connects. The driver leaves files in a
 * temporary folder, such as its process id and the lines it read, and the tests look there for its
 * side of the exchange. Where a ManualClock is passed in, deadlines pass only when a test advances
 * it. QTRY checks cover what the other process does in its own time.
 */
#include "CorvaneServices/Agent/CuaMCPClient.h"

#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvanePlatform/Json/JsonValue.h"

#include <QCoro/QCoroTask>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <csignal>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace CuaMCPClientTest {

namespace {

// The macro must expand to a string literal, since QStringLiteral accepts nothing else; the build
// has to define it as the fake driver's path.
const QString fakeDriverPath = QStringLiteral(CORVANE_FAKE_CUA_DRIVER);

// These sentences are compared word for word with the client's error messages, so a change of
// wording there has to be made here too.
const QString timedOutSentence = u"Cua Driver timed out. The last action may have completed; inspect the app before retrying."_s;
const QString closedSentence = u"Cua Driver closed the connection."_s;
const QString exitedSentence = u"Cua Driver disconnected. Check its installation and permissions."_s;
const QString malformedSentence = u"Cua Driver returned malformed MCP data."_s;

/// The fake driver's environment for one test, undone when it goes.
class FakeDriverEnvironment
{
public:
    explicit FakeDriverEnvironment(const QList<std::pair<const char *, QByteArray>> &settings = {})
    {
        // The variables belong to the whole test process, so a value set for one row would still
        // be there for the next. Clearing them first gives each environment the driver's defaults
        // plus its own settings. A new variable has to be added to this list as well.
        for (const char *name : {"FAKE_CUA_PROTOCOL", "FAKE_CUA_VERSION", "FAKE_CUA_TOOLS", "FAKE_CUA_PAGE", "FAKE_CUA_OMIT",
                                 "FAKE_CUA_BEFORE_INIT", "FAKE_CUA_SILENT_INIT", "FAKE_CUA_EXIT", "FAKE_CUA_IGNORE_TERM"})
            qunsetenv(name);
        qputenv("FAKE_CUA_DIR", m_dir.path().toLocal8Bit());
        for (const auto &[name, value] : settings)
            qputenv(name, value);
    }

    // A file that can't be opened reads as empty, which lets tests poll for it before the driver
    // has written it.
    [[nodiscard]] QByteArray file(const QString &name) const
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// The lines the driver read, as JSON.
    [[nodiscard]] QList<QJsonValue> input() const
    {
        QList<QJsonValue> lines;
        // Empty lines are dropped, but a line that doesn't parse stays in the list as the text
        // "not JSON". It therefore still counts in the size checks and can't vanish unnoticed.
        for (const QByteArray &line : file(u"input"_s).split('\n'))
            if (!line.isEmpty())
                lines.append(Json::parseValue(line).value_or(QJsonValue(u"not JSON"_s)));
        return lines;
    }

    // A missing or empty file gives 0, which processExists reports as no process.
    [[nodiscard]] pid_t pid() const { return pid_t(file(u"pid"_s).trimmed().toInt()); }

    [[nodiscard]] QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    // The folder is deleted together with this object. Tests declare the environment before the
    // client, so the client is destroyed first and its driver doesn't lose the folder while the
    // client still holds it.
    QTemporaryDir m_dir;
};

/// Whether process `pid` still exists, reaped or not.
bool processExists(pid_t pid)
{
    // A process that has ended keeps its /proc entry until its parent waits for it, so false means
    // reaped as well as ended. The check for a positive number keeps the 0 of a missing pid file
    // from naming a path.
    return pid > 0 && QFile::exists(u"/proc/"_s + QString::number(pid));
}

std::optional<AgentError> connectFake(CuaMCPClient &client, const QString &path = fakeDriverPath)
{
    // waitFor runs the event loop until the task is done, which the client needs to read the
    // driver's output. An empty optional means the connection was made.
    return QCoro::waitFor(client.connect(path));
}

CuaMCPClient::Result script(CuaMCPClient &client, const QJsonValue &arguments)
{
    // The fake driver's "script" tool does what its arguments say: send raw lines, send a given
    // number of bytes, stay silent, exit, or close its input or output.
    return QCoro::waitFor(client.call(u"script"_s, arguments));
}

QString describe(const CuaMCPClient::Result &result)
{
    // Turns either outcome into one text, so that a single expected column can hold both results
    // and failures. For example, a result of 4 gives "4", and a failure gives "error: " followed
    // by its message.
    return result ? QString::fromUtf8(Json::compactText(*result).value_or("null")) : u"error: "_s + result.error().message;
}

// Arguments for a call that the driver reads but leaves unanswered, used to keep a request
// waiting.
const QJsonObject silent{{u"silent"_s, true}};

using FakeSettings = QList<std::pair<const char *, QByteArray>>;

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the table for the slot of the same name. Most tests build their own environment, clock and
// client, so no connection is shared between them.
class tst_CuaMCPClient : public QObject
{
    Q_OBJECT

private slots:
    void handshakeAndTools();
    void handshakeOutcomes_data();
    void handshakeOutcomes();
    void silentInitializeEndsByItsDeadline();
    void answers_data();
    void answers();
    void driverRequestIsRefusedWithItsId();
    void unconsumedOutputLimit_data();
    void unconsumedOutputLimit();
    void deadlineFailsEveryWaitingRequest();
    void cancellationWithdrawsOnlyThatCall();
    void idsKeepIncreasingAcrossReconnects();
    void reconnectEndsTheOldDriver();
    void driverExitFailsWaitingRequests_data();
    void driverExitFailsWaitingRequests();
    void stubbornDriverIsKilledAfterTheGrace();
    void failedWriteKeepsTheConnection();
    void destroyedClientEndsItsDriver();
    void refusedPaths_data();
    void refusedPaths();
    void callWhileDisconnected();
    void launchFailure();
    void installedPath();
    void grantPermissions_data();
    void grantPermissions();
};

void tst_CuaMCPClient::handshakeAndTools()
{
    FakeDriverEnvironment fake;
    ManualClock clock;
    CuaMCPClient client(clock);
    const std::optional<AgentError> failure = connectFake(client);
    QVERIFY2(!failure, qPrintable(failure ? failure->message : QString()));
    QCOMPARE(client.version(), u"1.2.3"_s);
    QCOMPARE(client.tools().size(), 3);
    QCOMPARE(client.tools().at(0).name, u"get_window_state"_s);
    QCOMPARE(client.tools().at(0).description, u"Tool get_window_state"_s);
    QCOMPARE(client.tools().at(2).description, u"click"_s); // none given: its name
    QCOMPARE(Json::string(client.tools().at(2).schema[u"type"_s]), u"object"_s);

    // The driver has read three lines by now: the initialize request, the notification that
    // follows its answer, and the request for the tools. The order matters, because MCP wants the
    // notification before normal requests.
    const QList<QJsonValue> input = fake.input();
    QCOMPARE(input.size(), 3);
    QCOMPARE(Json::string(input.at(0)[u"method"_s]), u"initialize"_s);
    QCOMPARE(Json::string(input.at(0)[u"jsonrpc"_s]), u"2.0"_s);
    // QJsonObject keeps its keys sorted, so the compact text is the same however the client built
    // the object and can be compared exactly.
    QCOMPARE(Json::compactText(input.at(0)[u"params"_s]).value_or("null"),
             R"({"capabilities":{},"clientInfo":{"name":"Corvane","version":"1.0"},"protocolVersion":"2025-06-18"})"_ba);
    QCOMPARE(Json::compactText(input.at(1)).value_or("null"), R"({"jsonrpc":"2.0","method":"notifications/initialized"})"_ba);
    QCOMPARE(Json::string(input.at(2)[u"method"_s]), u"tools/list"_s);
    QCOMPARE(Json::compactText(input.at(2)[u"params"_s]).value_or("null"), "{}"_ba);

    const CuaMCPClient::Result result = QCoro::waitFor(client.call(u"click"_s, QJsonObject{{u"x"_s, 3}}));
    // The fake tool sends its arguments back, so this shows that they reached the driver and that
    // the result came back unchanged.
    QCOMPARE(Json::compactText(*result).value_or("null"), R"({"content":[{"text":"called click","type":"text"}],"isError":false,"structuredContent":{"arguments":{"x":3}}})"_ba);
    QCOMPARE(*Json::compactText(fake.input().constLast()[u"params"_s]), R"({"arguments":{"x":3},"name":"click"})"_ba);
}

void tst_CuaMCPClient::handshakeOutcomes_data()
{
    QTest::addColumn<FakeSettings>("settings");
    QTest::addColumn<QString>("failure"); // empty: connected
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("tools");
    using Settings = FakeSettings;
    const QString tooMany = u"Cua returned too many tools."_s;
    const QString missing = u"Cua Driver is missing required desktop tools. Update the installed driver."_s;
    QTest::newRow("older protocol") << Settings{{"FAKE_CUA_PROTOCOL", "2024-11-05"}}
                                    << u"This Cua Driver uses an unsupported MCP protocol. Install a compatible release."_s << QString() << 0;
    // A "-" makes the driver leave out its version. The connection still succeeds, with "unknown"
    // in its place.
    QTest::newRow("no server version") << Settings{{"FAKE_CUA_VERSION", "-"}} << QString() << u"unknown"_s << 3;
    // The largest accepted count. In pages of 100 it takes six answers, five full ones and one of
    // 11, so the client has to keep asking until the last page.
    QTest::newRow("511 tools over pages") << Settings{{"FAKE_CUA_TOOLS", "511"}, {"FAKE_CUA_PAGE", "100"}} << QString() << u"1.2.3"_s << 511;
    // The limit applies to the total and not to a page: five pages bring 500 tools, and the 12 on
    // the sixth reach 512, which is refused.
    QTest::newRow("512 tools on the last page") << Settings{{"FAKE_CUA_TOOLS", "512"}, {"FAKE_CUA_PAGE", "100"}} << tooMany << QString() << 0;
    QTest::newRow("512 tools on one page") << Settings{{"FAKE_CUA_TOOLS", "512"}} << tooMany << QString() << 0;
    QTest::newRow("no check_permissions") << Settings{{"FAKE_CUA_OMIT", "check_permissions"}} << missing << QString() << 0;
    QTest::newRow("no get_window_state") << Settings{{"FAKE_CUA_OMIT", "get_window_state"}} << missing << QString() << 0;
    // The driver's own request, a notification and an empty line arrive while the client waits for
    // its initialize answer. None of them may be taken for that answer or end the handshake.
    QTest::newRow("a request and a notification before the answer")
        << Settings{{"FAKE_CUA_BEFORE_INIT", R"({"jsonrpc":"2.0","id":7,"method":"roots/list"})" "\n"
                                             R"({"jsonrpc":"2.0","method":"notifications/message"})" "\n\n"}}
        << QString() << u"1.2.3"_s << 3;
}

void tst_CuaMCPClient::handshakeOutcomes()
{
    QFETCH(FakeSettings, settings);
    QFETCH(QString, failure);
    QFETCH(QString, version);
    QFETCH(int, tools);
    FakeDriverEnvironment fake(settings);
    ManualClock clock;
    CuaMCPClient client(clock);
    const std::optional<AgentError> error = connectFake(client);
    QCOMPARE(error ? error->message : QString(), failure);
    // A failed handshake must leave no tools behind, not even those from pages already read, as in
    // the rows with 512 tools.
    QCOMPARE(client.tools().size(), tools);
    QCOMPARE(client.isConnected(), failure.isEmpty());
    if (failure.isEmpty())
        QCOMPARE(client.version(), version);
    else
        QTRY_VERIFY(!processExists(fake.pid())); // told to end, and reaped
}

void tst_CuaMCPClient::silentInitializeEndsByItsDeadline()
{
    FakeDriverEnvironment fake({{"FAKE_CUA_SILENT_INIT", "1"}});
    ManualClock clock;
    CuaMCPClient client(clock);
    QCoro::Task<std::optional<AgentError>> connecting = client.connect(fakeDriverPath);
    // The driver must have read the initialize request before time moves, so that the wait being
    // measured has begun.
    QTRY_COMPARE(fake.input().size(), 1);
    clock.advance(44.9);
    // Gives a deadline that fired too early the chance to resume the task; without this the next
    // check could pass merely because nothing had run yet. At 44.9 seconds the request must still
    // wait, and the last 0.1 brings it to 45.
    QCoreApplication::processEvents();
    QVERIFY(!connecting.isReady());
    clock.advance(0.1);
    const std::optional<AgentError> error = QCoro::waitFor(connecting);
    QCOMPARE(error ? error->message : QString(), timedOutSentence);
    QVERIFY(!client.isConnected());
    QTRY_VERIFY(!processExists(fake.pid()));
}

void tst_CuaMCPClient::answers_data()
{
    QTest::addColumn<QJsonObject>("arguments");
    QTest::addColumn<QString>("expected"); // the result's JSON, or "error: " and the sentence
    QTest::addColumn<bool>("staysConnected");
    // The driver puts the id of the script call in place of $ID, so a row can answer a request
    // whose number it doesn't know. With split set, the text arrives in two chunks.
    const auto raw = [](const char *text, bool split = false) {
        return QJsonObject{{u"raw"_s, QString::fromUtf8(text)}, {u"split"_s, split}};
    };
    const QString rejected = u"error: Cua rejected the request. Check driver compatibility and permissions."_s;
    const QString invalid = u"error: Cua returned an invalid response."_s;
    const QString malformed = u"error: "_s + malformedSentence;

    // Id 999 belongs to no waiting request, so that line is skipped without harm to the
    // connection.
    QTest::newRow("answer after unknown ids and empty lines")
        << raw("{\"jsonrpc\":\"2.0\",\"id\":999,\"result\":{\"a\":0}}\n\n\n{\"jsonrpc\":\"2.0\",\"id\":$ID,\"result\":{\"a\":1}}\n")
        << u"{\"a\":1}"_s << true;
    QTest::newRow("answer split over two chunks")
        << raw("{\"jsonrpc\":\"2.0\",\"id\":$ID,\"result\":{\"text\":\"split in the middle\"}}\n", true)
        << u"{\"text\":\"split in the middle\"}"_s << true;
    // Only a whole number equal to the request's id may match. If the id is 4, the lines carry
    // "4", 4.5, -4 and then 4, and just the last one, with result 4, is taken.
    QTest::newRow("text, fractional and negative ids are ignored")
        << raw("{\"jsonrpc\":\"2.0\",\"id\":\"$ID\",\"result\":1}\n{\"jsonrpc\":\"2.0\",\"id\":$ID.5,\"result\":2}\n"
               "{\"jsonrpc\":\"2.0\",\"id\":-$ID,\"result\":3}\n{\"jsonrpc\":\"2.0\",\"id\":$ID,\"result\":4}\n")
        << u"4"_s << true;
    // An error decides the outcome even beside a result. The line itself is well formed, so only
    // this call fails and the connection stays.
    QTest::newRow("error and result") << raw("{\"jsonrpc\":\"2.0\",\"id\":$ID,\"result\":{},\"error\":{\"code\":1}}\n")
                                      << rejected << true;
    // A null result counts as no result, whereas the next row shows that false is a valid one and
    // that a null error counts as none.
    QTest::newRow("null result") << raw("{\"jsonrpc\":\"2.0\",\"id\":$ID,\"result\":null}\n") << invalid << true;
    QTest::newRow("null error and a result") << raw("{\"jsonrpc\":\"2.0\",\"id\":$ID,\"error\":null,\"result\":false}\n")
                                             << u"false"_s << true;
    // From here on the lines aren't JSON-RPC 2.0 messages at all. Such a line ends the connection,
    // since it can't be tied to one request.
    QTest::newRow("array line") << raw("[1]\n") << malformed << false;
    QTest::newRow("empty object") << raw("{}\n") << malformed << false;
    QTest::newRow("jsonrpc 1.0") << raw("{\"jsonrpc\":\"1.0\",\"id\":$ID,\"result\":{}}\n") << malformed << false;
    // The valid answer behind the bad line must not be used, even though both come from the same
    // call.
    QTest::newRow("not JSON") << raw("hello\n{\"jsonrpc\":\"2.0\",\"id\":$ID,\"result\":{}}\n") << malformed << false;
}

void tst_CuaMCPClient::answers()
{
    QFETCH(QJsonObject, arguments);
    QFETCH(QString, expected);
    QFETCH(bool, staysConnected);
    FakeDriverEnvironment fake;
    ManualClock clock;
    CuaMCPClient client(clock);
    QVERIFY(!connectFake(client));
    // A second request waits alongside: a broken connection fails it too.
    QCoro::Task<CuaMCPClient::Result> other = client.call(u"script"_s, silent);
    QCOMPARE(describe(script(client, arguments)), expected);
    QCOMPARE(client.isConnected(), staysConnected);
    if (!staysConnected) {
        QCOMPARE(describe(QCoro::waitFor(other)), u"error: "_s + malformedSentence);
        QTRY_VERIFY(!processExists(fake.pid()));
    } else {
        // The silent request must survive whatever happened to its neighbour, and the connection
        // must still carry further calls.
        QVERIFY(!other.isReady());
        QCOMPARE(describe(QCoro::waitFor(client.call(u"click"_s))), describe(QCoro::waitFor(client.call(u"click"_s))));
    }
}

void tst_CuaMCPClient::driverRequestIsRefusedWithItsId()
{
    FakeDriverEnvironment fake;
    ManualClock clock;
    CuaMCPClient client(clock);
    QVERIFY(!connectFake(client));
    // The driver asks something of the client in the middle of a call. The request with id 7 gets
    // a refusal, the one with a null id gets no reply, and the last line answers the call itself.
    const QJsonObject arguments{{u"raw"_s, u"{\"jsonrpc\":\"2.0\",\"id\":7,\"method\":\"sampling/createMessage\",\"params\":{}}\n"
                                          "{\"jsonrpc\":\"2.0\",\"id\":null,\"method\":\"ping\"}\n"
                                          "{\"jsonrpc\":\"2.0\",\"id\":$ID,\"result\":{}}\n"_s}};
    QCOMPARE(describe(script(client, arguments)), u"{}"_s);
    // -32601 is JSON-RPC's code for an unknown method. The id must be the driver's own 7, or the
    // driver couldn't match the refusal to its request.
    const QJsonValue refusal = *Json::parseValue(
        R"({"jsonrpc":"2.0","id":7,"error":{"code":-32601,"message":"Unsupported: sampling/createMessage"}})");
    // The call can finish before the driver has read and recorded the refusal, so this has to be
    // polled. A reply to the null id would raise the count below to six.
    QTRY_VERIFY(fake.input().contains(refusal));
    QCOMPARE(fake.input().size(), 5); // the handshake's three lines, the call and the one refusal
}

void tst_CuaMCPClient::unconsumedOutputLimit_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("accepted");
    // The limit is inclusive: 24 * 1024 * 1024 bytes pass, and one more is refused.
    QTest::newRow("25,165,824 bytes") << qint64(CuaMCPClient::maxUnconsumedBytes) << true;
    QTest::newRow("25,165,825 bytes") << qint64(CuaMCPClient::maxUnconsumedBytes + 1) << false;
}

void tst_CuaMCPClient::unconsumedOutputLimit()
{
    QFETCH(qint64, bytes);
    QFETCH(bool, accepted);
    FakeDriverEnvironment fake;
    ManualClock clock;
    CuaMCPClient client(clock);
    QVERIFY(!connectFake(client));
    const CuaMCPClient::Result result = script(client, QJsonObject{{u"bytes"_s, bytes}});
    QCOMPARE(result.hasValue(), accepted);
    // The byte count covers the whole line with its newline. The frame around the text takes 43
    // bytes, so the accepted row carries 25,165,824 - 43 = 25,165,781 characters. The id in the
    // sample only has to have as many digits as the real one.
    if (accepted)
        QCOMPARE(Json::string((*result)[u"p"_s])->size(), bytes - QByteArray(R"({"jsonrpc":"2.0","id":4,"result":{"p":""}})" "\n").size());
    else
        QCOMPARE(result.error().message, u"Cua Driver returned an oversized response."_s);
}

void tst_CuaMCPClient::deadlineFailsEveryWaitingRequest()
{
    FakeDriverEnvironment fake;
    ManualClock clock;
    CuaMCPClient client(clock);
    QVERIFY(!connectFake(client));
    QCoro::Task<CuaMCPClient::Result> first = client.call(u"script"_s, silent);
    clock.advance(30);
    QCoro::Task<CuaMCPClient::Result> second = client.call(u"script"_s, silent);
    // Three handshake lines and two calls. Both requests must have reached the driver before the
    // clock goes on.
    QTRY_COMPARE(fake.input().size(), 5);
    clock.advance(14.9);
    QCoreApplication::processEvents();
    QVERIFY(!first.isReady());
    clock.advance(0.1); // the first request's 45 seconds
    QCOMPARE(describe(QCoro::waitFor(first)), u"error: "_s + timedOutSentence);
    // The second request was made at 30 seconds and would have had until 75. It fails at 45 with
    // the first, because a timeout ends the connection they share.
    QCOMPARE(describe(QCoro::waitFor(second)), u"error: "_s + timedOutSentence);
    QVERIFY(!client.isConnected());
    QTRY_VERIFY(!processExists(fake.pid()));
}

void tst_CuaMCPClient::cancellationWithdrawsOnlyThatCall()
{
    FakeDriverEnvironment fake;
    ManualClock clock;
    CuaMCPClient client(clock);
    QVERIFY(!connectFake(client));
    CancellationToken token;
    QCoro::Task<CuaMCPClient::Result> withdrawn = client.call(u"script"_s, silent, token);
    QCoro::Task<CuaMCPClient::Result> kept = client.call(u"script"_s, silent);
    // Only the call that was given the token may end. The other request and the connection stay as
    // they were, and a later call is still answered.
    token.cancel();
    const CuaMCPClient::Result result = QCoro::waitFor(withdrawn);
    QVERIFY(!result);
    QVERIFY(result.error().isCancelled());
    QVERIFY(client.isConnected());
    QVERIFY(!kept.isReady());
    QCOMPARE(clock.pendingWakes(), 1); // only the kept request's deadline
    QVERIFY(QCoro::waitFor(client.call(u"click"_s)));
}

void tst_CuaMCPClient::idsKeepIncreasingAcrossReconnects()
{
    FakeDriverEnvironment fake;
    ManualClock clock;
    CuaMCPClient client(clock);
    QVERIFY(!connectFake(client));
    QVERIFY(QCoro::waitFor(client.call(u"click"_s)));
    const qint64 lastId = *Json::wholeNumber(fake.input().constLast()[u"id"_s]);
    QVERIFY(!connectFake(client));
    // Both drivers write to the same input file, so it now holds the lines of both connections and
    // still begins with the first initialize request.
    QCOMPARE(*Json::wholeNumber(fake.input().constFirst()[u"id"_s]), 1);
    // If the click had id 3, the new handshake uses 4 and 5. Ids don't start again at 1, so an id
    // never names two requests of one client.
    QCOMPARE(*Json::wholeNumber(fake.input().constLast()[u"id"_s]), lastId + 2); // initialize, tools/list
}

void tst_CuaMCPClient::reconnectEndsTheOldDriver()
{
    FakeDriverEnvironment fake;
    ManualClock clock;
    CuaMCPClient client(clock);
    QVERIFY(!connectFake(client));
    // Has to be read before the second connect, after which the file holds the new driver's
    // process id.
    const pid_t first = fake.pid();
    QCoro::Task<CuaMCPClient::Result> waiting = client.call(u"script"_s, silent);
    QVERIFY(!connectFake(client));
    const CuaMCPClient::Result result = QCoro::waitFor(waiting);
    // A request left over from the old connection ends as cancelled, not as a driver failure,
    // because the reconnect came from the caller.
    QVERIFY(!result && result.error().isCancelled());
    QVERIFY(fake.pid() != first);
    QTRY_VERIFY(!processExists(first));
    QVERIFY(client.isConnected());
    QVERIFY(QCoro::waitFor(client.call(u"click"_s)));
}

void tst_CuaMCPClient::driverExitFailsWaitingRequests_data()
{
    QTest::addColumn<QJsonObject>("arguments");
    QTest::newRow("exit") << QJsonObject{{u"exit"_s, 3}};
    // The text without a newline is not a complete message. It must be reported as a lost
    // connection and not as malformed data.
    QTest::newRow("exit after a partial line") << QJsonObject{{u"raw"_s, u"{\"jsonrpc\""_s}, {u"exit"_s, 0}};
    // The process lives on here, so the client has to notice the end of the output by itself and
    // then end the driver.
    QTest::newRow("output closed, driver running") << QJsonObject{{u"closeOutput"_s, true}};
}

void tst_CuaMCPClient::driverExitFailsWaitingRequests()
{
    QFETCH(QJsonObject, arguments);
    FakeDriverEnvironment fake;
    ManualClock clock;
    CuaMCPClient client(clock);
    QVERIFY(!connectFake(client));
    QCoro::Task<CuaMCPClient::Result> other = client.call(u"script"_s, silent);
    const CuaMCPClient::Result result = script(client, arguments);
    QVERIFY(!result);
    // The end of the output and the end of the process can be noticed in either order, so both
    // sentences are right. The other waiting request must get the same one.
    QVERIFY2(result.error().message == closedSentence || result.error().message == exitedSentence,
             qPrintable(result.error().message));
    QCOMPARE(QCoro::waitFor(other).error().message, result.error().message);
    QVERIFY(!client.isConnected());
    QTRY_VERIFY(!processExists(fake.pid()));
}

void tst_CuaMCPClient::stubbornDriverIsKilledAfterTheGrace()
{
    FakeDriverEnvironment fake({{"FAKE_CUA_IGNORE_TERM", "1"}});
    ManualClock clock;
    // The second value is the grace in seconds between asking the driver to end and killing it.
    // The driver must live at 1.9 and be gone after 2.
    CuaMCPClient client(clock, CuaDriverTiming{45, 2});
    QVERIFY(!connectFake(client));
    const pid_t pid = fake.pid();
    client.disconnect();
    // The file shows that the driver got the request to end and went on running. Moving the clock
    // before that could use up the grace before the request arrived.
    QTRY_VERIFY(QFile::exists(fake.path(u"term"_s)));
    clock.advance(1.9);
    QCoreApplication::processEvents();
    QVERIFY(processExists(pid));
    clock.advance(0.1);
    QTRY_VERIFY(!processExists(pid));
}

void tst_CuaMCPClient::failedWriteKeepsTheConnection()
{
    FakeDriverEnvironment fake;
    ManualClock clock;
    CuaMCPClient client(clock);
    QVERIFY(!connectFake(client));
    QCoro::Task<CuaMCPClient::Result> unanswered = client.call(u"script"_s, QJsonObject{{u"closeInput"_s, true}});
    // Until the driver has really closed its input, a write would still succeed and the next call
    // would just wait for an answer.
    QTRY_VERIFY(QFile::exists(fake.path(u"input-closed"_s)));
    const CuaMCPClient::Result result = QCoro::waitFor(client.call(u"click"_s));
    QVERIFY(!result);
    QCOMPARE(result.error().message, u"Could not write to Cua Driver."_s);
    // A failed write costs only the call that made it. The driver can still send output, so the
    // connection is kept and the process left running.
    QVERIFY(client.isConnected());
    QVERIFY(processExists(fake.pid()));
}

void tst_CuaMCPClient::destroyedClientEndsItsDriver()
{
    FakeDriverEnvironment fake({{"FAKE_CUA_IGNORE_TERM", "1"}});
    // No manual clock is passed, and the driver ignores the request to end. The destructor must
    // therefore finish the job without a test moving time on.
    auto client = std::make_unique<CuaMCPClient>();
    QVERIFY(!connectFake(*client));
    QCoro::Task<CuaMCPClient::Result> pending = client->call(u"script"_s, silent);
    client.reset();
    // The task outlives its client and must still finish, as cancelled, without touching the
    // destroyed object.
    const CuaMCPClient::Result result = QCoro::waitFor(pending);
    QVERIFY(!result && result.error().isCancelled());
    QVERIFY(!processExists(fake.pid())); // killed and reaped on the way out
}

void tst_CuaMCPClient::refusedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("relative") << u"fake-cua-driver"_s;
    QTest::newRow("missing") << u"/nonexistent/cua-driver"_s;
    QTest::newRow("folder") << u"/usr/bin"_s;
    QTest::newRow("not executable") << u"plain-file"_s;
}

void tst_CuaMCPClient::refusedPaths()
{
    QFETCH(QString, path);
    FakeDriverEnvironment fake;
    // The table can't know the temporary folder, so the bare name stands for a file made here. It
    // exists and is absolute but lacks the execute permission, leaving that as the only reason to
    // refuse it.
    if (path == u"plain-file"_s) {
        path = fake.path(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    CuaMCPClient client;
    const QString sentence = u"Install Cua Driver, then choose its executable in Agent settings."_s;
    QCOMPARE(connectFake(client, path)->message, sentence);
    // The permission flow applies the same check to its path and gives the same sentence.
    QCOMPARE(QCoro::waitFor(CuaMCPClient::grantPermissions(path))->message, sentence);
    QVERIFY(fake.file(u"pid"_s).isEmpty());
}

void tst_CuaMCPClient::launchFailure()
{
    FakeDriverEnvironment fake;
    const QString path = fake.path(u"not-a-program"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file passes the path checks, being absolute and executable, but the system can't run it.
    // The failure comes from the launch itself.
    file.write("neither a program nor a script\n");
    // Linux refuses to run a file that is open for writing, which would make the launch fail for a
    // different reason than the one tested.
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ManualClock clock;
    CuaMCPClient client(clock);
    const std::optional<AgentError> failure = connectFake(client, path);
    QVERIFY(failure);
    QCOMPARE(failure->kind, AgentError::Kind::Other);
    QVERIFY(!client.isConnected());
    QVERIFY(client.tools().isEmpty());
    // A failed launch must not leave a deadline behind on the clock.
    QCOMPARE(clock.pendingWakes(), 0);
    QCOMPARE(QCoro::waitFor(CuaMCPClient::grantPermissions(path))->message, u"Could not run CuaDriver's permission flow."_s);
}

void tst_CuaMCPClient::callWhileDisconnected()
{
    CuaMCPClient client;
    QCOMPARE(QCoro::waitFor(client.call(u"click"_s)).error().message, u"Cua Driver is not connected."_s);
}

void tst_CuaMCPClient::installedPath()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(u"first"_s);
    const QString second = dir.filePath(u"second"_s);
    const QString third = dir.filePath(u"third"_s);
    for (const QString &path : {first, second, third}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(second, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(third, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The first file exists but isn't executable, and the third would also do, so this checks both
    // the test for permission and the order of preference.
    QCOMPARE(CuaMCPClient::installedPath({first, second, third}), second);
    QCOMPARE(CuaMCPClient::installedPath({dir.filePath(u"none"_s), first}), std::nullopt);
    QVERIFY(CuaMCPClient::candidatePaths().constFirst().endsWith(u"/.local/bin/cua-driver"_s));
}

void tst_CuaMCPClient::grantPermissions_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("failure"); // empty: granted
    const QString unconfirmed = u"CuaDriver could not confirm permissions."_s;
    // The exit status alone decides success; with status 0 the output is ignored.
    QTest::newRow("status 0 despite error text") << "echo 'Accessibility denied'; exit 0"_ba << QString();
    // Trailing empty lines are skipped and the spaces of the chosen line are kept, so the message
    // is "  second line " and not a trimmed text.
    QTest::newRow("last non-empty line as printed") << "printf 'first\\n  second line \\n\\n'; exit 1"_ba << u"  second line "_s;
    QTest::newRow("no output") << "exit 1"_ba << unconfirmed;
    // The two bytes are 0xFF and 0xFE, which can't occur in UTF-8, so the client falls back to its
    // general sentence instead of showing broken text.
    QTest::newRow("output not UTF-8") << "printf '\\377\\376\\n'; exit 2"_ba << unconfirmed;
    // Only standard output supplies the message; what goes to the error output isn't shown.
    QTest::newRow("error output only") << "echo oops >&2; exit 1"_ba << unconfirmed;
    // The shell kills itself, so there is no normal exit status. That must not be taken for
    // success.
    QTest::newRow("killed") << "kill -9 $$"_ba << unconfirmed;
}

void tst_CuaMCPClient::grantPermissions()
{
    QFETCH(QByteArray, program);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cua-driver"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The script first checks its arguments. With any others it exits with 9 and prints nothing,
    // which would break the rows that expect success or the second line.
    file.write("#!/bin/sh\n[ \"$1 $2\" = 'permissions grant' ] || exit 9\n" + program + '\n');
    // Closing writes out the buffered script and lets Linux run it, which it refuses while the
    // file is open for writing.
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const std::optional<AgentError> error = QCoro::waitFor(CuaMCPClient::grantPermissions(path));
    QCOMPARE(error ? error->message : QString(), failure);
}

} // namespace CuaMCPClientTest

// Starts a QCoreApplication, which supplies the event loop without needing a display. The moc file
// is included below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(CuaMCPClientTest::tst_CuaMCPClient)
#include "tst_CuaMCPClient.moc"
