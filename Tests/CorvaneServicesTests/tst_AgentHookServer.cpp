/*
 * Runs a real AgentHookServer on its Unix socket and checks the bytes it answers, the events it
 * signals and the connections it still holds. Fixture sets the server up in a temporary folder
 * with a ManualClock, so deadlines pass when a test advances the clock, and collects both signals
 * in lists. The server works on the test's own thread and needs its event loop to turn, so tests
 * wait through spinUntil, and peers that block run in a second thread or a forked child. The last
 * tests need no server: they read requests from plain buffers and compare tokens.
 */
#include "CorvaneServices/HookMonitor/AgentHookRequest.h"
#include "CorvaneServices/HookMonitor/AgentHookRequestReader.h"
#include "CorvaneServices/HookMonitor/AgentHookServer.h"

#include "CorvanePlatform/Concurrency/ManualClock.h"

#include "RawHttpClient.h"
#include "CorvanePlatform/Core/BuildSlowdown.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace AgentHookServerTest {

namespace {

const QString token = u"0123456789abcdef0123456789abcdef0123456789abcdef"_s;
// Ends with its own line break so that rows can join it to other headers in any order. The head
// still needs one more "\r\n" to close it.
const QByteArray bearer = "Authorization: Bearer " + token.toLatin1() + "\r\n";

// The status is the one part that varies: no answer has a body, and each announces that the
// connection closes.
QByteArray answerFor(const char *status)
{
    // The _ba suffix makes the first operand a QByteArray, without which + would be applied to two
    // plain character pointers.
    return "HTTP/1.1 "_ba + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// One emission of eventReceived, copied because the slot gets its arguments by reference.
struct Event {
    QString source;
    QByteArray body;
};

/// The CPU time this thread has used: unlike the wall clock, it does not grow while another
/// program on a busy machine has the processor.
std::chrono::nanoseconds hookThreadTime()
{
    // The clock belongs to the calling thread, so two readings can be subtracted just when both
    // were taken on the same thread. Time spent asleep waiting for events does not count.
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// The longest the event loop of this thread was held between two of its turns, in CPU time.
class HookLoopHoldMeter
{
public:
    // Measures by a timer that fires once per turn of the event loop. With ticks at 5, 6 and 14 ms
    // of CPU time the gaps are 1 and 8 ms, and longest() gives 8. It stays zero until the loop has
    // run for two ticks.
    HookLoopHoldMeter()
    {
        m_turn.setInterval(0);
        // The lambda holds a pointer to this meter, and m_turn as context object ends the
        // connection when the timer is destroyed.
        QObject::connect(&m_turn, &QTimer::timeout, &m_turn, [this] {
            const std::chrono::nanoseconds now = hookThreadTime();
            // Zero means no tick has come yet. The first tick just sets the starting point, so
            // work done before the loop turned is not counted.
            if (m_last.count() > 0)
                m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_turn.start();
    }

    [[nodiscard]] std::chrono::nanoseconds longest() const { return m_longest; }

private:
    QTimer m_turn;
    std::chrono::nanoseconds m_last{0};
    std::chrono::nanoseconds m_longest{0};
};

/// Plain blocking sockets to the server's socket driven from a thread of their own, so that only the
/// server's work runs on the test's thread: each sends `head` a few kilobytes at a time, then
/// drips up to `dripBytes` body bytes one at a time, round the connections, and finally
/// collects what each was answered.
class HookSlowFlood
{
public:
    // m_answers gets its full size before the thread starts, so the thread fills existing slots
    // and never grows the list.
    HookSlowFlood(const QString &socketFile, int connections, QByteArray head, int dripBytes)
        : m_answers(connections)
    {
        // The thread gets its own copies of the path and head, since the constructor's arguments
        // may be gone while it still runs.
        m_thread = std::thread([this, path = QFile::encodeName(socketFile), connections, head = std::move(head), dripBytes] {
            run(path, connections, head, dripBytes);
        });
    }
    // A std::thread destroyed while joinable ends the program. Joining blocks this thread, and
    // with it the server being tested, so the test first spins until finished() is true.
    ~HookSlowFlood() { m_thread.join(); }

    [[nodiscard]] bool finished() const { return m_finished; }
    // To be called once finished() has returned true; before that the other thread may still be
    // appending.
    [[nodiscard]] QList<QByteArray> answers() const { return m_answers; }

private:
    void run(const QByteArray &path, int connections, const QByteArray &head, int dripBytes)
    {
        std::vector<int> sockets;
        // The connections are all opened before the first byte is sent, so the server has them at
        // the same time.
        for (int i = 0; i < connections; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The address is zeroed and at most one byte less than the array is copied, which
            // leaves a terminating zero.
            std::memcpy(address.sun_path, path.constData(), std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
            // Bounds the reading at the end: a server that stays silent for three seconds yields a
            // short or empty answer, which fails the comparison, instead of a hang.
            const timeval patience{3, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
            sockets.push_back(fd);
        }
        std::vector<bool> open(sockets.size(), true);
        // Looks without taking anything, so the answer is still there for the last loop. One byte
        // means an answer is waiting and zero that the server has closed; with nothing to read
        // yet, the call gives -1.
        auto answered = [&](std::size_t i) {
            char byte = 0;
            return ::recv(sockets[i], &byte, 1, MSG_PEEK | MSG_DONTWAIT) >= 0;
        };
        // Stops feeding a connection once it was answered or a send failed. MSG_NOSIGNAL turns a
        // write to a closed connection into an error; the signal would otherwise end the test
        // program.
        auto sendTo = [&](std::size_t i, QByteArrayView bytes) {
            if (open[i] && (answered(i) || ::send(sockets[i], bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0))
                open[i] = false;
        };
        // One piece per connection and round, so the heads grow side by side. A head of a little
        // over 59,000 bytes takes 15 rounds: 14 full pieces make 57,344 bytes, and the last
        // carries the rest.
        for (qsizetype at = 0; at < head.size(); at += 4096) {
            for (std::size_t i = 0; i < sockets.size(); ++i)
                sendTo(i, QByteArrayView(head).sliced(at, std::min<qsizetype>(4096, head.size() - at)));
        }
        for (int n = 0; n < dripBytes; ++n) {
            for (std::size_t i = 0; i < sockets.size(); ++i)
                sendTo(i, "x");
        }
        // An answer may come in several pieces, so reading goes on until the server closes, an
        // error occurs or the timeout passes.
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            char buffer[512];
            ssize_t got = 0;
            while ((got = ::recv(sockets[i], buffer, sizeof buffer, 0)) > 0)
                m_answers[qsizetype(i)].append(buffer, got);
            ::close(sockets[i]);
        }
        // Set after the last append: the atomic store and the load in finished() make the answers
        // visible to the test's thread.
        m_finished = true;
    }

    QList<QByteArray> m_answers;
    std::atomic<bool> m_finished = false;
    std::thread m_thread;
};

} // namespace

class tst_AgentHookServer : public QObject
{
    Q_OBJECT

private:
    struct Fixture {
        // The signals are connected before start(), which reports its outcome through
        // stateChanged, so a test can look at states as soon as the fixture exists. The "hooks"
        // folder is not made here; the server has to create it.
        explicit Fixture(AgentHookServer::Limits limits = AgentHookServer::Limits{16, 10})
            : server(token, clock, folder.filePath(u"hooks/hooks.socket"_s), limits)
        {
            QObject::connect(&server, &AgentHookServer::eventReceived, &server,
                             [this](const QString &source, const QByteArray &body) { events.append({source, body}); });
            QObject::connect(&server, &AgentHookServer::stateChanged, &server,
                             [this](const std::optional<QString> &error) { states.append(error); });
            server.start();
        }

        // The folder and clock come before the server because its initialiser uses both, and this
        // order also keeps them alive until it is destroyed.
        QTemporaryDir folder;
        ManualClock clock;
        AgentHookServer server;
        QList<Event> events;
        // An entry without a value reports that the server is listening; one with a value is the
        // error text.
        QList<std::optional<QString>> states;
    };

private slots:
    void answersEachRequestByteForByte_data()
    {
        // Each chunk is sent by a call of its own. An empty source in a row means that no event
        // may be signalled.
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<bool>("endStream");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("body");

        const QByteArray json = R"({"state":"waiting","detail":"Test"})";
        const QByteArray length = "Content-Length: " + QByteArray::number(json.size()) + "\r\n";
        // Builds a request in one chunk, with the body directly behind the head. The headers
        // passed in must bring their own line breaks.
        auto post = [&](const QByteArray &path, const QByteArray &headers) {
            return QList<QByteArray>{"POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n" + json};
        };
        const QByteArray accepted = answerFor("204 No Content");

        QTest::newRow("accepted post") << post("/hook/claude", bearer + length) << false << accepted << u"claude"_s << json;
        QTest::newRow("GET is not allowed") << QList<QByteArray>{"GET /hook/claude HTTP/1.1\r\n" + bearer + "\r\n"} << false
                                            << answerFor("405 Method Not Allowed") << QString() << QByteArray();
        // Token, path and length are in order here, so the answer can come from the method's case
        // alone.
        QTest::newRow("lower-case method") << QList<QByteArray>{"post /hook/claude HTTP/1.1\r\n" + bearer + length + "\r\n" + json}
                                           << false << answerFor("405 Method Not Allowed") << QString() << QByteArray();
        QTest::newRow("no authorization") << post("/hook/claude", length) << false << answerFor("401 Unauthorized") << QString()
                                          << QByteArray();
        // The word "Bearer" is compared by exact case too, although header names are not.
        QTest::newRow("bearer in lower case")
            << post("/hook/claude", "Authorization: bearer " + token.toLatin1() + "\r\n" + length) << false
            << answerFor("401 Unauthorized") << QString() << QByteArray();
        // This row and the two below miss the token by as little as possible: one character short,
        // one long, and the same length with the final "f" turned into "0".
        QTest::newRow("token one character short")
            << post("/hook/claude", "Authorization: Bearer " + token.chopped(1).toLatin1() + "\r\n" + length) << false
            << answerFor("401 Unauthorized") << QString() << QByteArray();
        QTest::newRow("token with one character more")
            << post("/hook/claude", "Authorization: Bearer " + token.toLatin1() + "0\r\n" + length) << false
            << answerFor("401 Unauthorized") << QString() << QByteArray();
        QTest::newRow("token differing in its last character")
            << post("/hook/claude", "Authorization: Bearer " + token.chopped(1).toLatin1() + "0\r\n" + length) << false
            << answerFor("401 Unauthorized") << QString() << QByteArray();
        QTest::newRow("source in capitals is lowercased") << post("/hook/Claude", bearer + length) << false << accepted
                                                          << u"claude"_s << json;
        QTest::newRow("underscore in source") << post("/hook/my_tool", bearer + length) << false << answerFor("404 Not Found")
                                              << QString() << QByteArray();
        // One letter over the limit; the next row, with 32 letters, is accepted.
        QTest::newRow("33-letter source") << post("/hook/" + QByteArray(33, 'a'), bearer + length) << false
                                          << answerFor("404 Not Found") << QString() << QByteArray();
        QTest::newRow("32-letter source") << post("/hook/" + QByteArray(32, 'a'), bearer + length) << false << accepted
                                          << QString(32, u'a') << json;
        // The path must have exactly two segments, the first being "hook". The two rows below
        // break the other halves of that rule.
        QTest::newRow("one segment too many") << post("/hook/x/y", bearer + length) << false << answerFor("404 Not Found")
                                              << QString() << QByteArray();
        QTest::newRow("hooks is not hook") << post("/hooks/x", bearer + length) << false << answerFor("404 Not Found")
                                           << QString() << QByteArray();
        QTest::newRow("bare hook path") << post("/hook", bearer + length) << false << answerFor("404 Not Found") << QString()
                                        << QByteArray();
        QTest::newRow("query tolerated") << post("/hook/codex?x=1", bearer + length) << false << accepted << u"codex"_s << json;
        // Empty segments are dropped, so "//hook//codex/" reads as hook and codex.
        QTest::newRow("doubled and trailing slashes") << post("//hook//codex/", bearer + length) << false << accepted
                                                      << u"codex"_s << json;
        // Without a length the body is empty, and the JSON that follows is ignored rather than
        // refused.
        QTest::newRow("no Content-Length: empty body")
            << QList<QByteArray>{"POST /hook/test HTTP/1.1\r\n" + bearer + "\r\n" + json} << false << accepted << u"test"_s
            << QByteArray();
        QTest::newRow("header names in any case")
            << QList<QByteArray>{"POST /hook/test HTTP/1.1\r\nAUTHORIZATION: Bearer " + token.toLatin1() + "\r\nContent-length: "
                                 + QByteArray::number(json.size()) + "\r\n\r\n" + json}
            << false << accepted << u"test"_s << json;
        // The breaks fall inside the path, just before the blank line and five bytes into the
        // body, so the server has to carry a partial request from one read to the next.
        QTest::newRow("headers and body in separate segments")
            << QList<QByteArray>{"POST /hook/te", "st HTTP/1.1\r\n" + bearer + length, "\r\n", json.first(5), json.sliced(5)}
            << false << accepted << u"test"_s << json;
        // The second request on the connection gets no answer: the expected bytes hold a single
        // 204.
        QTest::newRow("bytes after the body are ignored") << QList<QByteArray>{post("/hook/test", bearer + length).front() + "GET / HTTP/1.1\r\n\r\n"}
                                                          << false << accepted << u"test"_s << json;
        QTest::newRow("negative Content-Length")
            << QList<QByteArray>{"POST /hook/test HTTP/1.1\r\n" + bearer + "Content-Length: -5\r\n\r\n"} << false
            << answerFor("400 Bad Request") << QString() << QByteArray();
        // Two of the 100 announced bytes arrive. The peer ends just its sending side, so it can
        // still read the refusal.
        QTest::newRow("peer ends the stream before the body is whole")
            << QList<QByteArray>{"POST /hook/test HTTP/1.1\r\n" + bearer + "Content-Length: 100\r\n\r\n{}"} << true
            << answerFor("400 Bad Request") << QString() << QByteArray();
        QTest::newRow("peer ends the stream at once") << QList<QByteArray>{} << true << answerFor("400 Bad Request") << QString()
                                                      << QByteArray();
        QTest::newRow("64,001 bytes without a blank line") << QList<QByteArray>{QByteArray(64001, 'a')} << false
                                                           << answerFor("400 Bad Request") << QString() << QByteArray();
        // The refusal must come without the end of the stream, though 6,000 of the announced bytes
        // are still to come. A server that waited for them would leave this row without an answer.
        QTest::newRow("announced body beyond the cap")
            << QList<QByteArray>{"POST /hook/test HTTP/1.1\r\n" + bearer + "Content-Length: 70000\r\n\r\n", QByteArray(64000, 'x')}
            << false << answerFor("400 Bad Request") << QString() << QByteArray();
    }

    void answersEachRequestByteForByte()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(bool, endStream);
        QFETCH(QByteArray, answer);
        QFETCH(QString, source);
        QFETCH(QByteArray, body);

        Fixture fixture;
        // Exactly one report, without an error: the server was listening by the time the fixture
        // was built.
        QCOMPARE(fixture.states, QList<std::optional<QString>>{std::nullopt});
        RawHttpClient client(fixture.server.listeningSocket());
        QVERIFY(client.connected());
        for (const QByteArray &chunk : chunks)
            client.send(chunk);
        if (endStream)
            client.endStream();
        QCOMPARE(client.answer(), answer);

        // A refused request must not reach the listeners, and an accepted one must reach them
        // once.
        QCOMPARE(fixture.events.size(), source.isEmpty() ? 0 : 1);
        if (!source.isEmpty()) {
            QCOMPARE(fixture.events.front().source, source);
            QCOMPARE(fixture.events.front().body, body);
        }
        // The client may have its answer before the server lets go of the connection, so the count
        // is awaited rather than read at once.
        QVERIFY(spinUntil([&] { return fixture.server.openConnections() == 0; }));
    }

    // The request line and headers have two seconds of their own; the whole request ten.
    void slowRequestsAreRefusedAtTheirDeadline_data()
    {
        QTest::addColumn<QByteArray>("first");
        // Sent a tenth of a second before the deadline, to show that further bytes do not extend
        // it.
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<double>("deadline");
        QTest::newRow("head unfinished after two seconds") << QByteArray("POST /hook/test HTTP/1.1\r\n") << bearer << 2.0;
        QTest::newRow("body unfinished after ten seconds")
            << "POST /hook/test HTTP/1.1\r\n" + bearer + "Content-Length: 10\r\n\r\n" << QByteArray("{}") << 10.0;
    }

    void slowRequestsAreRefusedAtTheirDeadline()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(double, deadline);
        Fixture fixture;
        RawHttpClient client(fixture.server.listeningSocket());
        QVERIFY(client.connected());
        client.send(first);
        // The connection must be accepted before the clock moves; otherwise its deadlines would be
        // counted from the later time.
        QVERIFY(spinUntil([&] { return fixture.server.openConnections() == 1; }));

        // For the two-second row this stops at 1.9 seconds, where the request must still be open
        // and unanswered. The next step of 0.1 reaches the deadline itself.
        fixture.clock.advance(deadline - 0.1);
        client.send(second);
        QVERIFY(!client.closed());
        QVERIFY(client.receivedSoFar().isEmpty());

        fixture.clock.advance(0.1);
        QCOMPARE(client.answer(), answerFor("400 Bad Request"));
        QVERIFY(fixture.events.isEmpty());
        QVERIFY(spinUntil([&] { return fixture.server.openConnections() == 0; }));
        // A refused request must leave no wake behind on the clock. In the first row this includes
        // the ten-second limit, which had not yet run out.
        QCOMPARE(fixture.clock.pendingWakes(), 0);
    }

    // Sixteen connections held open without a word take every place: a hook post still gets
    // in, in place of the one idle longest, which is refused.
    void aPostGetsInWhileSixteenIdleConnectionsAreHeld()
    {
        Fixture fixture;
        std::vector<std::unique_ptr<RawHttpClient>> held;
        for (int i = 0; i < 16; ++i) {
            held.push_back(std::make_unique<RawHttpClient>(fixture.server.listeningSocket()));
            QVERIFY(held.back()->connected());
            // Waiting for each connection in turn settles their order of age, on which the choice
            // of the refused one depends.
            QVERIFY(spinUntil([&] { return fixture.server.openConnections() == i + 1; }));
        }
        // The second one spoke last, so the first is the one idle longest.
        held[1]->send("POST /hook/te");

        RawHttpClient post(fixture.server.listeningSocket());
        QVERIFY(post.connected());
        post.send(hookPost("/hook/codex", "{}", token));
        QCOMPARE(post.answer(), answerFor("204 No Content"));
        QCOMPARE(fixture.events.size(), 1);
        QCOMPARE(fixture.events.front().source, u"codex"_s);

        // The connection that gives up its place gets a proper refusal, not a bare close.
        QCOMPARE(held.front()->answer(), answerFor("400 Bad Request"));
        QVERIFY(held[1]->receivedSoFar().isEmpty());
        QVERIFY(!held[1]->closed());
        // Sixteen were held and one was refused, which leaves 15; the post's own connection is
        // gone after its answer.
        QVERIFY(spinUntil([&] { return fixture.server.openConnections() == 15; }));
        // Those still held go on as before.
        held[1]->send("st HTTP/1.1\r\n" + bearer + "\r\n");
        // The two pieces join to "/hook/test". With no Content-Length the request is whole at the
        // blank line, so the answer needs no body.
        QCOMPARE(held[1]->answer(), answerFor("204 No Content"));
    }

    // Sixteen connections drip a head of almost 60 KB without a token, then a body a byte at a
    // time: the server looks at each byte once and refuses each request when its head is
    // whole, so no turn of the event loop is held for long.
    void slowHeadsWithoutATokenNeverHoldTheEventLoop()
    {
        Fixture fixture;
        // The announced 3,000 bytes are more than the 200 that will be dripped, so the body never
        // becomes whole and the 401 has to follow from the head.
        QByteArray head = "POST /hook/test HTTP/1.1\r\nContent-Length: 3000\r\n";
        // More than 5,000 short lines bring the head close to 60 KB, still under the 64,001 bytes
        // refused in an earlier test. The counter keeps the header names distinct.
        for (int line = 0; head.size() < 59000; ++line)
            head += "X-" + QByteArray::number(line) + ": v\r\n";
        head += "\r\n";

        // The meter is made before the flood so that it covers the first bytes, and on this
        // thread, whose CPU time it reads.
        const HookLoopHoldMeter meter;
        const HookSlowFlood flood(fixture.server.listeningSocket(), 16, head, 200);
        // Kept for later, so that a loop held too long is reported with its time before a flood
        // that did not finish is.
        const bool finished = spinUntil([&] { return flood.finished(); });
        // Reading a whole head again for every chunk that arrives held it for tens of
        // milliseconds per turn; reading each byte once takes well under this.
        QVERIFY2(meter.longest() < std::chrono::milliseconds(20) * buildSlowdown,
                 qPrintable(u"the event loop was held for %1 ms"_s.arg(double(meter.longest().count()) / 1e6)));
        // Must stand before the loop over the answers, which the other thread may still be writing
        // until this holds.
        QVERIFY(finished);
        for (const QByteArray &answer : flood.answers())
            QCOMPARE(answer, answerFor("401 Unauthorized"));
        QVERIFY(fixture.events.isEmpty());
    }

    void socketAdmitsOnlyItsUser()
    {
        Fixture fixture;
        const QString socket = fixture.server.listeningSocket();
        QVERIFY(!socket.isEmpty());
        struct stat status{};
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(socket).absolutePath()).constData(), &status), 0);
        // The mask leaves the permission bits, and the folder must have precisely those of its
        // owner.
        QCOMPARE(status.st_mode & 0777, 0700u);
        QCOMPARE(::stat(QFile::encodeName(socket).constData(), &status), 0);
        QVERIFY(S_ISSOCK(status.st_mode));
        // Looks at the bits for group and others alone, so the owner's bits on the socket may
        // vary.
        QCOMPARE(status.st_mode & 0077, 0u);
    }

    void otherUsersGetNothing_data()
    {
        QTest::addColumn<bool>("folderOpened");
        // The folder keeps them out; should it be opened up, the peer's user still does.
        QTest::newRow("private folder") << false;
        QTest::newRow("folder opened up") << true;
    }

    void otherUsersGetNothing()
    {
        QFETCH(bool, folderOpened);
        if (::geteuid() != 0)
            QSKIP("Posing as another user takes root.");
        Fixture fixture;
        const QString socket = fixture.server.listeningSocket();
        if (folderOpened) {
            const QString hooks = QFileInfo(socket).absolutePath();
            // The temporary folder is private as well, so both levels have to be opened before
            // another user can reach the socket.
            for (const QString &folder : {fixture.folder.path(), hooks})
                QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
            // Connecting takes write permission on the socket file, which the private mode denies
            // to others.
            QCOMPARE(::chmod(QFile::encodeName(socket).constData(), 0777), 0);
        }
        // A child that becomes nobody and posts with the right token: what it reads back is
        // written to a pipe.
        const QByteArray path = QFile::encodeName(socket);
        // Made before the fork, so that the child has little left to do but system calls.
        const QByteArray request = "POST /hook/test HTTP/1.1\r\n" + bearer + "Content-Length: 0\r\n\r\n";
        int pipe[2];
        QCOMPARE(::pipe(pipe), 0);
        const pid_t child = ::fork();
        // The child leaves through _exit on each path. A normal return would run the destructors
        // of its copied fixture and remove the folder and socket the parent still uses.
        if (child == 0) {
            ::close(pipe[0]);
            // The group goes first: once the user has changed, the process no longer has the right
            // to change its group.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.constData(), std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
            // The exit code tells the parent what happened: 2 for access denied, 4 for another
            // connection error, 3 above for a failed change of user, and below 1 when bytes were
            // read and 0 when none were.
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                ::_exit(errno == EACCES ? 2 : 4);
            ::send(fd, request.constData(), request.size(), MSG_NOSIGNAL);
            const timeval patience{5, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            char buffer[256];
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got > 0)
                static_cast<void>(::write(pipe[1], buffer, size_t(got)));
            ::_exit(got > 0 ? 1 : 0);
        }
        ::close(pipe[1]);
        int status = 0;
        // Polls rather than blocks, because the server needs this thread's event loop to deal with
        // the child's connection.
        QVERIFY(spinUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }));
        char buffer[256];
        // Both writing ends are closed by now, the parent's above and the child's by its exit, so
        // an empty pipe reads as 0 instead of blocking.
        const ssize_t read = ::read(pipe[0], buffer, sizeof buffer);
        ::close(pipe[0]);
        QCOMPARE(read, 0);
        // The exit code below has a meaning just when the child ended by exiting, not by a signal.
        QVERIFY(WIFEXITED(status));
        // Refused at the folder (2), or connected and closed unanswered (0).
        QCOMPARE(WEXITSTATUS(status), folderOpened ? 0 : 2);
        QVERIFY(fixture.events.isEmpty());
    }

    void unusableFolderIsReported()
    {
        QTemporaryDir files;
        // A plain file stands where the folder should be. This fails for root too, which missing
        // permissions would not.
        QFile blocker(files.filePath(u"not a folder"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ManualClock clock;
        const QString socket = blocker.fileName() + u"/hooks.socket"_s;
        AgentHookServer server(token, clock, socket);
        QList<std::optional<QString>> states;
        connect(&server, &AgentHookServer::stateChanged, &server, [&](const std::optional<QString> &error) { states.append(error); });
        server.start();
        QCOMPARE(states.size(), 1);
        QVERIFY(states.front().has_value());
        const QString prefix = u"Socket "_s + socket + u" unavailable: "_s;
        // The system's reason is not compared, but there must be some text after the prefix.
        QVERIFY2(states.front()->startsWith(prefix) && states.front()->size() > prefix.size(), qPrintable(*states.front()));
        QCOMPARE(server.listeningSocket(), QString());
    }

    void socketLeftByAnEarlierRunIsReplaced()
    {
        // This server keeps running, and its socket file plays the part of the leftover one.
        Fixture first;
        const QString socket = first.server.listeningSocket();
        // A run that ended without closing leaves its socket file behind.
        QVERIFY(QFile::exists(socket));
        ManualClock clock;
        AgentHookServer second(token, clock, socket);
        second.start();
        QCOMPARE(second.listeningSocket(), socket);
        // The answer shows that the path now leads to a working server, and that starting did not
        // stop at the existing file.
        QCOMPARE(exchange(socket, "POST /hook/test HTTP/1.1\r\n" + bearer + "\r\n\r\n"), answerFor("204 No Content"));
        second.stop();
        // A stop takes the socket file away, so the next start finds the place free.
        QVERIFY(!QFile::exists(socket));
    }

    void stoppedServerAcceptsNothingNew()
    {
        Fixture fixture;
        const QString port = fixture.server.listeningSocket();
        RawHttpClient open(port);
        QVERIFY(open.connected());
        // The connection must have been accepted before the stop; one still waiting in the queue
        // would not count as already open.
        QVERIFY(spinUntil([&] { return fixture.server.openConnections() == 1; }));
        fixture.server.stop();

        RawHttpClient late(port);
        QVERIFY(!late.connected());
        // The connection already open finishes on its own.
        open.send("POST /hook/test HTTP/1.1\r\n" + bearer + "\r\n");
        QCOMPARE(open.answer(), answerFor("204 No Content"));
    }

    void destroyedWithAConnectionOpen()
    {
        // Held by pointer so that the server can be destroyed while the client lives on.
        auto fixture = std::make_unique<Fixture>();
        RawHttpClient client(fixture->server.listeningSocket());
        QVERIFY(client.connected());
        client.send("POST /hook/test HTTP/1.1\r\n");
        QVERIFY(spinUntil([&] { return fixture->server.openConnections() == 1; }));
        fixture.reset();
        // Destruction closes the connection without an answer, even though a request had begun.
        QCOMPARE(client.answer(), QByteArray());
    }

    void readsRequestsFromBuffers_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        // The failure's enum value as a number, so that one column can also say that a request is
        // expected.
        QTest::addColumn<int>("failure"); // -1: a request
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("authorization");
        QTest::addColumn<QByteArray>("body");

        const int none = -1;
        const int incomplete = int(AgentHookRequest::Failure::incomplete);
        const int malformed = int(AgentHookRequest::Failure::malformed);
        QTest::newRow("no blank line") << QByteArray("POST /hook/a HTTP/1.1\r\n") << incomplete << QString() << QString() << QByteArray();
        // The blank line is there, but a request line without a path still counts as incomplete,
        // not malformed.
        QTest::newRow("request line of one word") << QByteArray("POST\r\n\r\n") << incomplete << QString() << QString() << QByteArray();
        // Runs of spaces separate as one, and the protocol version may be missing.
        QTest::newRow("extra spaces") << QByteArray("POST   /hook/a  \r\n\r\n") << none << u"/hook/a"_s << QString() << QByteArray();
        // Spaces and tabs around a value go, a repeated header replaces the earlier one whatever
        // its case, and a line without a colon is skipped.
        QTest::newRow("values trimmed, the later header wins")
            << QByteArray("POST /p\r\nAuthorization: \t first \r\nauthorization:\tsecond\t\r\nno colon\r\n\r\n") << none << u"/p"_s
            << u"second"_s << QByteArray();
        // "5x" is not read as 5: it counts as no length, so the body is empty. A negative number
        // is refused instead, as a row below shows.
        QTest::newRow("Content-Length not a number") << QByteArray("POST /p\r\nContent-Length: 5x\r\n\r\nabc") << none << u"/p"_s
                                                     << QString() << QByteArray();
        QTest::newRow("body shorter than announced") << QByteArray("POST /p\r\nContent-Length: 5\r\n\r\nabc") << incomplete
                                                     << QString() << QString() << QByteArray();
        // Of "abc" the announced two bytes make the body, and the third is left out.
        QTest::newRow("bytes after the body") << QByteArray("POST /p\r\nContent-Length: 2\r\n\r\nabc") << none << u"/p"_s
                                              << QString() << QByteArray("ab");
        QTest::newRow("negative Content-Length") << QByteArray("POST /p\r\nContent-Length: -1\r\n\r\n") << malformed << QString()
                                                 << QString() << QByteArray();
        // Lines end at "\r\n" alone, so the single line feed stays part of the path and of the
        // header value.
        QTest::newRow("a lone line feed stays in its line")
            << QByteArray("POST /p\nq\r\nAuthorization: a\nb\r\n\r\n") << none << u"/p\nq"_s << u"a\nb"_s << QByteArray();
        // The invalid byte becomes the replacement character; the request is still read.
        QTest::newRow("invalid UTF-8 in the head") << QByteArray("POST /p\xff\r\n\r\n") << none << u"/p\uFFFD"_s << QString()
                                                   << QByteArray();
    }

    void readsRequestsFromBuffers()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(int, failure);
        QFETCH(QString, path);
        QFETCH(QString, authorization);
        QFETCH(QByteArray, body);

        const Expected<AgentHookRequest, AgentHookRequest::Failure> request = AgentHookRequest::read(buffer);

        // The same bytes arriving one at a time, as a slow peer sends them, read the same.
        AgentHookRequestReader reader;
        for (char byte : buffer)
            reader.take(QByteArrayView(&byte, 1));
        // The reader has to be complete in exactly the rows where read() gives a request. How it
        // refuses the others is not compared.
        QCOMPARE(reader.stage() == AgentHookRequestReader::Stage::complete, bool(request));
        if (request)
            QCOMPARE(reader.request(), *request);

        if (failure >= 0) {
            QVERIFY(!request);
            QCOMPARE(int(request.error()), failure);
            return;
        }
        QVERIFY(request);
        QCOMPARE(request->method, u"POST"_s);
        QCOMPARE(request->path, path);
        // Header names are stored in lower case, which is why this finds "Authorization" as well.
        // A missing header gives an empty string, as the rows without one expect.
        QCOMPARE(request->headers.value(u"authorization"_s), authorization);
        QCOMPARE(request->body, body);
    }

    void comparesTokensInConstantTime_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << QByteArray("Bearer abc") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("prefix") << QByteArray("Bearer ab") << false;
        QTest::newRow("longer") << QByteArray("Bearer abcd") << false;
        // The length is given because a QByteArray made from the literal alone would end at the
        // zero byte and equal the expected value. "Bearer abc" has ten bytes, the zero is the
        // eleventh.
        QTest::newRow("longer by a zero byte") << QByteArray("Bearer abc\0", 11) << false;
        QTest::newRow("last byte differs") << QByteArray("Bearer abd") << false;
    }

    void comparesTokensInConstantTime()
    {
        QFETCH(QByteArray, given);
        QFETCH(bool, equal);
        QCOMPARE(AgentHookServer::constantTimeEquals(given, "Bearer abc"), equal);
    }
};

} // namespace AgentHookServerTest

// The core application that this main creates supplies the event loop for the server's sockets and
// the meter's timer.
QTEST_GUILESS_MAIN(AgentHookServerTest::tst_AgentHookServer)
#include "tst_AgentHookServer.moc"
