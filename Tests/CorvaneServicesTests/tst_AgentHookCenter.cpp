/*
 * Drives an AgentHookCenter through its life: events applied directly, posts sent over its local
 * socket, starts, stops, token changes and destruction in mid-work. Fixture puts the centre on an
 * in-memory secret store, a clock moved by hand and a temporary folder, so time limits and keyring
 * failures can be staged exactly. Enabling is asynchronous: the token is read first and the socket
 * opens later, so a test that posts must spin the event loop until listeningSocket() is no longer
 * empty. Client, server and child processes are all served from this one thread, which therefore
 * must not block while an answer is due.
 */
#include "CorvaneServices/HookMonitor/AgentHookCenter.h"
#include "CorvaneServices/HookMonitor/AgentHookRequest.h"
#include "CorvaneServices/Secrets/InMemorySecretBackend.h"
#include "CorvaneServices/Secrets/SecretCache.h"

#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"

#include "RawHttpClient.h"

#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QDir>
#include <QtCore/QSet>
#include <QtNetwork/QTcpServer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <chrono>
#include <memory>
#include <optional>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
namespace AgentHookCenterTest {

using State = AgentHookSession::State;

namespace {

// Fixture::now() counts from this instant, so a session made by a post before the clock moves
// carries exactly this time and whole sessions can be compared.
const QDateTime start = QDateTime(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC);
// Has the form isTokenText() asks for, 48 lowercase hexadecimal digits, so the centre can take it
// from the store as a usable token.
const QString fixedToken = u"00112233445566778899aabbccddeeff0011223344556677"_s;
// Must name the same item the centre reads and writes; otherwise a seeded token would not be found
// and a stored one could not be checked.
const SecretItem tokenItem{u"com.corvane.agent-hooks"_s, u"secret-3F6F6E7B-9C6E-3C8D-4E3A-8A3B1E9F6E1E"_s};

// Answers are compared byte for byte, so a changed header, or a changed order of headers, fails
// the tests too.
const QByteArray accepted = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const QByteArray unauthorized = "HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

/// A store whose reads wait until the test releases them.
class HeldSecretBackend final : public SecretBackend
{
public:
    // Does the real storing and counting. Its read count rises after the release and not when the
    // read is asked for, so a test can tell from it that a held read went on.
    InMemorySecretBackend store;
    OneShotEvent released;

    // The item is taken by value, so it lives in the coroutine's frame; a reference could dangle
    // while the read is suspended.
    QCoro::Task<SecretLookup> read(SecretItem item) override
    {
        // The read is suspended here, which gives a test the time to disable or destroy the centre
        // in the middle of its start.
        co_await released.wait();
        co_return co_await store.read(std::move(item));
    }
    // Writes and removals are not held back: if a start that should have been given up went on to
    // store a token, the store's write count would show it.
    QCoro::Task<SecretStatus> write(SecretItem item, QByteArray data) override { return store.write(std::move(item), std::move(data)); }
    QCoro::Task<SecretStatus> remove(SecretItem item) override { return store.remove(std::move(item)); }
};

// Builds a session with neither of its two optional texts, for tests where state and time alone
// decide.
AgentHookSession session(const QString &id, State state, const QDateTime &updatedAt, const QString &source = u"test"_s)
{
    return AgentHookSession{id, source, state, std::nullopt, std::nullopt, updatedAt};
}

QStringList ids(const QList<AgentHookSession> &sessions)
{
    // Keeps the order of the list, so comparing the result checks order as well as membership.
    QStringList result;
    for (const AgentHookSession &s : sessions)
        result.append(s.id);
    return result;
}

/// Raw-string texts, which moc reads only without a prefix.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

/// The text of a double-quoted JSON or TOML string's body.
QString unquoted(const QString &body)
{
    // Wraps the body as ["body"], since a document is read from an array or object, and lets the
    // JSON reader undo the escapes: the two characters \" become one quote. TOML basic strings
    // write quotes and backslashes the same way, so this serves both snippets. A body that does
    // not parse gives an empty string.
    return QJsonDocument::fromJson(u"[\""_s.toUtf8() + body.toUtf8() + "\"]").array().first().toString();
}

bool isTokenText(const QString &token)
{
    // An empty token does not match, so a check with this function also catches a token that was
    // never set. The expression is built once and kept for later calls.
    static const QRegularExpression form(u"^[0-9a-f]{48}$"_s);
    return form.match(token).hasMatch();
}

/// Collects every message logged while it lives.
class LogCapture
{
public:
    // Qt's message handler is a plain function without a context pointer, so the lines have to be
    // static. One capture may live at a time: a second would clear the first one's lines. They are
    // cleared before the handler goes in, so nothing from an earlier capture is counted.
    LogCapture() { s_lines.clear(); m_previous = qInstallMessageHandler(&LogCapture::handle); }
    // Puts the former handler back, so later messages take their usual way again.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    [[nodiscard]] QString all() const { return s_lines.join(u'\n'); }

private:
    // Messages are kept and not passed on to the former handler; a test that wants them seen has
    // to print all() itself.
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message) { s_lines.append(message); }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

/// Runs `program` with `arguments` (and `input` on standard input) without blocking the loop.
int runProcess(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    // The waits below spin the event loop instead of using QProcess's blocking ones: the centre
    // answers from this same thread, so a blocked loop would leave curl without its answer.
    QProcess process;
    process.start(program, arguments);
    // After start() the state is Starting. NotRunning is accepted as well because a short process
    // may already have ended before the condition is looked at.
    if (!spinUntil([&] { return process.state() == QProcess::Running || process.state() == QProcess::NotRunning; }))
        return -1;
    process.write(input);
    // Gives the process the end of its input. A curl reading its body with @- waits for that end
    // before it posts, so without this the next wait would run out.
    process.closeWriteChannel();
    if (!spinUntil([&] { return process.state() == QProcess::NotRunning; }))
        return -1;
    // A crash and a wait that ran out both become -1, which no normally ended process returns
    // here, since Unix exit codes lie between 0 and 255.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

/// Where the fixture's centre keeps the token's header: a folder whose name needs quoting.
QString headerFileIn(const QTemporaryDir &files)
{
    // Both the space and the apostrophe would break an unquoted path in a shell. Nothing in the
    // fixture creates the folder, so the centre has to.
    return files.filePath(u"it's hooks/authorization"_s);
}

/// The assistants' settings files the fixture's centre looks at, in a folder of the test's.
QStringList assistantSettingsIn(const QTemporaryDir &files)
{
    // The order counts: retiredSnippetsAreToldOnce() writes Claude's settings to the first path
    // and Codex's to the second. Neither file exists until a test writes it, and the user's real
    // settings stay out of the test.
    return {files.filePath(u"claude/settings.json"_s), files.filePath(u"codex/config.toml"_s)};
}

/// The TCP ports this process listens on, from the kernel's socket tables.
QList<quint16> ownListeningTcpPorts()
{
    // Holds names such as "socket:[12345]", the text a socket's descriptor links to; the number is
    // the inode that the kernel's tables list too.
    QSet<QString> ownSockets;
    const QDir descriptors(u"/proc/self/fd"_s);
    // These links point at nothing in the file system, and QDir lists such links when System is
    // asked for. symLinkTarget() makes the target an absolute path, so the part after the last
    // slash is the socket's name.
    for (const QString &name : descriptors.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        ownSockets.insert(QFileInfo(descriptors.filePath(name)).symLinkTarget().section(u'/', -1));
    QList<quint16> ports;
    for (const QString &table : {u"/proc/net/tcp"_s, u"/proc/net/tcp6"_s}) {
        QFile file(table);
        // A kernel without IPv6 has no tcp6 table; that is no failure, just nothing to add.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine(); // the column names
        while (!file.atEnd()) {
            // simplified() collapses the padding, so the column numbers hold. The tables also list
            // other processes' sockets, hence the match by inode. The port is the hexadecimal part
            // after the address's last colon: "0100007F:1F90" gives 0x1F90, which is 8080.
            const QStringList columns = QString::fromLatin1(file.readLine()).simplified().split(u' ');
            // local address, state 0A (listening), inode
            if (columns.size() > 9 && columns.at(3) == u"0A"_s
                && ownSockets.contains(u"socket:["_s + columns.at(9) + u']'))
                ports.append(columns.at(1).section(u':', -1).toUShort(nullptr, 16));
        }
    }
    return ports;
}

// The centre's callbacks capture this, so a Fixture has to stay at one address; a test that must
// end it early holds it in a unique_ptr.
struct Fixture {
    // Without a store the fixture's own backend is used. A store passed in must outlive the
    // fixture, and its counts must then be read from it, because backend stays idle.
    explicit Fixture(SecretBackend *store = nullptr)
        : origin(clock.now())
        , center(std::make_unique<AgentHookCenter>(store ? *store : backend, cache, clock, [this] { return now(); },
                                                   headerFileIn(files), assistantSettingsIn(files)))
    {
        // The centre is also the connection's context object, so the connection ends with it.
        QObject::connect(center.get(), &AgentHookCenter::sessionsChanged, center.get(), [this] { ++sessionChanges; });
    }

    [[nodiscard]] QDateTime now() const
    {
        // Adds the time the manual clock has moved to the start: after advance(6) this is
        // 09:00:06. Session ages and the clock's sleeps thus follow the same time.
        return start.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(clock.now() - origin).count());
    }

    /// Moves time on and lets the prune loop, which resumes from the event loop, take its turn.
    void advance(double seconds)
    {
        clock.advance(seconds);
        // Several rounds, because a step that resumes may itself queue the next one.
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents();
    }

    bool enable()
    {
        center->setEnabled(true);
        // setEnabled() returns before the socket is open, so wait for it here. False means that
        // the centre did not come to listen within spinUntil()'s patience; callers check the
        // result before they post.
        return spinUntil([this] { return !center->listeningSocket().isEmpty(); });
    }

    QByteArray post(const QByteArray &path, const QByteArray &body, const QString &token)
    {
        // The path is asked for at the time of the call, so the centre must be listening by then.
        return exchange(center->listeningSocket(), hookPost(path, body, token));
    }

    // The order of these members matters. origin is read from clock, so clock comes first; center
    // is built from the members above it and, being declared after them, is destroyed before the
    // store, cache, clock and folder go.
    InMemorySecretBackend backend;
    SecretCache cache;
    ManualClock clock;
    QTemporaryDir files;
    SleepClock::Duration origin;
    std::unique_ptr<AgentHookCenter> center;
    // Counts every sessionsChanged since the centre was made. Enabling or changing the token may
    // add to it, so compare with a count taken just before the step under test.
    int sessionChanges = 0;
};

} // namespace

// The slots share no members: each test builds its own centre and store, so they can run alone or
// in any order.
class tst_AgentHookCenter : public QObject
{
    Q_OBJECT

private slots:
    void currentPrefersWaitingThenRunningThenLatest_data()
    {
        QTest::addColumn<QList<AgentHookSession>>("sessions");
        QTest::addColumn<QString>("current");

        const QDateTime tenMinutesAgo = start.addSecs(-600);
        QTest::newRow("waiting from 10 minutes ago over running now")
            << QList{session(u"run"_s, State::running, start), session(u"wait"_s, State::waiting, tenMinutesAgo)} << u"wait"_s;
        QTest::newRow("two running at the same instant: the earlier in the list")
            << QList{session(u"first"_s, State::running, start), session(u"second"_s, State::running, start)} << u"first"_s;
        QTest::newRow("running over a newer done")
            << QList{session(u"done"_s, State::done, start), session(u"run"_s, State::running, tenMinutesAgo)} << u"run"_s;
        // The latest one stands in the middle of the list, so taking simply the first or the last
        // would fail this row.
        QTest::newRow("equal states: the latest update")
            << QList{session(u"old"_s, State::done, tenMinutesAgo), session(u"new"_s, State::done, start),
                     session(u"older"_s, State::done, tenMinutesAgo.addSecs(-1))}
            << u"new"_s;
    }

    void currentPrefersWaitingThenRunningThenLatest()
    {
        QFETCH(QList<AgentHookSession>, sessions);
        QFETCH(QString, current);
        Fixture fixture;
        QVERIFY(!fixture.center->current());
        // apply() works on a centre that is not enabled, so these rows need no server. The
        // sessions go in one by one in list order, which the row with two equal times depends on.
        for (const AgentHookSession &s : sessions)
            fixture.center->apply(AgentHookEvent::Upsert{s});
        QCOMPARE(fixture.center->current()->id, current);
        QVERIFY(!fixture.center->hasCompactStatus()); // not enabled
    }

    void identicalUpsertChangesNothing()
    {
        Fixture fixture;
        const AgentHookSession first = session(u"a"_s, State::running, start);
        fixture.center->apply(AgentHookEvent::Upsert{first});
        QCOMPARE(fixture.sessionChanges, 1);
        // The first session starts the prune loop, which now sleeps on the clock. The count must
        // still be 1 after the second upsert, else a further loop would have been started.
        QCOMPARE(fixture.clock.pendingWakes(), 1);

        fixture.center->apply(AgentHookEvent::Upsert{first});
        QCOMPARE(fixture.sessionChanges, 0 + 1);
        QCOMPARE(fixture.clock.pendingWakes(), 1);

        // The time is left as it was: a new state and detail are enough to count as a change. The
        // id is the same, so the session is replaced and the list still holds one entry.
        AgentHookSession changed = first;
        changed.state = State::waiting;
        changed.detail = u"Needs your input"_s;
        fixture.center->apply(AgentHookEvent::Upsert{changed});
        QCOMPARE(fixture.sessionChanges, 2);
        QCOMPARE(fixture.center->sessions(), QList{changed});
    }

    void endOfAnUnknownSessionStillNotifies()
    {
        Fixture fixture;
        fixture.center->apply(AgentHookEvent::Upsert{session(u"a"_s, State::done, start)});
        // Takes nothing away but still signals, so the count goes from 1 to 2 while "a" stays.
        fixture.center->apply(AgentHookEvent::End{u"unknown"_s});
        QCOMPARE(fixture.sessionChanges, 2);
        QCOMPARE(ids(fixture.center->sessions()), QStringList{u"a"_s});
        fixture.center->apply(AgentHookEvent::End{u"a"_s});
        QCOMPARE(fixture.sessionChanges, 3);
        QVERIFY(fixture.center->sessions().isEmpty());
        // The prune loop ends at its next pass; at rest no timer runs.
        fixture.advance(2);
        QCOMPARE(fixture.clock.pendingWakes(), 0);
    }

    void finishedSessionsGoAfterEightSeconds()
    {
        Fixture fixture;
        fixture.center->apply(AgentHookEvent::Upsert{session(u"a"_s, State::done, start)});
        // At 6 seconds the session is still there, and the prune passes so far must not have
        // signalled, as they removed nothing. At 8 seconds it is gone, with one further signal and
        // no sleeper left on the clock.
        fixture.advance(6);
        QCOMPARE(ids(fixture.center->sessions()), QStringList{u"a"_s});
        QCOMPARE(fixture.sessionChanges, 1);
        fixture.advance(2);
        QVERIFY(fixture.center->sessions().isEmpty());
        QCOMPARE(fixture.sessionChanges, 2);
        QCOMPARE(fixture.clock.pendingWakes(), 0);
    }

    void workingSessionsGoAfterFifteenMinutes()
    {
        Fixture fixture;
        fixture.center->apply(AgentHookEvent::Upsert{session(u"posted-900s-ago"_s, State::running, start)});
        fixture.center->apply(AgentHookEvent::Upsert{session(u"posted-899s-ago"_s, State::waiting, start.addSecs(1))});
        // The sessions were updated at 0 and 1 seconds. At 898 their ages are 898 and 897 and both
        // stay; at 900 they are 900 and 899, so the first goes and the second stays; at 902 the
        // second is 901 old and goes too. The limit of 900 seconds itself already counts as
        // expired, for running and waiting alike.
        fixture.advance(898);
        QCOMPARE(fixture.center->sessions().size(), 2);
        fixture.advance(2);
        QCOMPARE(ids(fixture.center->sessions()), QStringList{u"posted-899s-ago"_s});
        fixture.advance(2);
        QVERIFY(fixture.center->sessions().isEmpty());
        QCOMPARE(fixture.clock.pendingWakes(), 0);
    }

    void dismissRemovesEverySession()
    {
        Fixture fixture;
        QVERIFY(fixture.enable());
        fixture.center->apply(AgentHookEvent::Upsert{session(u"claude-s1"_s, State::waiting, start, u"claude"_s)});
        fixture.center->apply(AgentHookEvent::Upsert{session(u"codex-t1"_s, State::done, start, u"codex"_s)});
        QVERIFY(fixture.center->hasCompactStatus());
        // Two sessions go with a single signal, hence the one step from this count.
        const int before = fixture.sessionChanges;
        fixture.center->dismiss();
        QCOMPARE(fixture.sessionChanges, before + 1);
        QVERIFY(fixture.center->sessions().isEmpty());
        QVERIFY(!fixture.center->current());
        // The centre is still enabled here, so it is the empty list that takes the status away.
        QVERIFY(!fixture.center->hasCompactStatus());
    }

    void enablingTwiceStartsOnce()
    {
        Fixture fixture;
        QSignalSpy enabled(fixture.center.get(), &AgentHookCenter::enabledChanged);
        // Disabling a centre that is already off does nothing: the spy, connected before this,
        // must end with the one signal of the first enabling.
        fixture.center->setEnabled(false);
        QCOMPARE(fixture.sessionChanges, 0);
        QVERIFY(fixture.enable());
        const QString port = fixture.center->listeningSocket();
        fixture.center->setEnabled(true);
        QCOMPARE(enabled.size(), 1);
        QCOMPARE(fixture.center->listeningSocket(), port);
        // One read of the store shows that the second call did not begin another start.
        QCOMPARE(fixture.backend.readCount(), 1);
        QVERIFY(!fixture.center->serverError());
    }

    void postsBecomeSessions()
    {
        Fixture fixture;
        QVERIFY(fixture.enable());
        const QString token = fixture.center->token();
        QVERIFY(isTokenText(token));
        const QByteArray body = "{\"state\":\"waiting\",\"detail\":\"Test\"}";

        // Without the token the post is refused before its body can make a session.
        QCOMPARE(fixture.post("/hook/test", body, QString()), unauthorized);
        QVERIFY(fixture.center->sessions().isEmpty());

        QCOMPARE(fixture.post("/hook/test", body, token), accepted);
        QVERIFY(fixture.center->hasCompactStatus());
        // The id joins the source, taken from the path's last part, with "default", since the body
        // names no session. The time is still start because the clock was not moved.
        const AgentHookSession expected{u"test-default"_s, u"test"_s, State::waiting, u"Test"_s, std::nullopt, start};
        QCOMPARE(fixture.center->current(), std::optional(expected));

        // A post the reader cannot use still gets its success answer and changes nothing.
        QCOMPARE(fixture.post("/hook/test", "not json", token), accepted);
        QCOMPARE(fixture.center->sessions(), QList{expected});
    }

    void disablingStopsTheServerAndDropsLatePosts()
    {
        Fixture fixture;
        QVERIFY(fixture.enable());
        const QString port = fixture.center->listeningSocket();
        const QByteArray request = hookPost("/hook/test", "{\"state\":\"running\"}", fixture.center->token());
        RawHttpClient client(port);
        QVERIFY(client.connected());
        // All but the last five bytes: the request is under way but incomplete when the centre
        // stops.
        client.send(request.first(request.size() - 5));

        fixture.center->setEnabled(false);
        QCOMPARE(fixture.center->listeningSocket(), QString());
        client.send(request.last(5));
        // The late rest of the request gets no answer at all, not even a refusal, and makes no
        // session. A new client then finds nothing to connect to.
        QCOMPARE(client.answer(), QByteArray());
        QVERIFY(fixture.center->sessions().isEmpty());
        QVERIFY(!RawHttpClient(port).connected());
        QVERIFY(!fixture.center->hasCompactStatus());
        // The token stays for the next start, which reads nothing.
        const QString token = fixture.center->token();
        QVERIFY(fixture.enable());
        QCOMPARE(fixture.center->token(), token);
        QCOMPARE(fixture.backend.readCount(), 1);
    }

    void regeneratedTokenReplacesTheOldOne()
    {
        Fixture fixture;
        QVERIFY(fixture.enable());
        const QString old = fixture.center->token();
        // Stands in the list so that the check below can show the token change dropping the
        // sessions.
        fixture.center->apply(AgentHookEvent::Upsert{session(u"a"_s, State::running, start)});

        QSignalSpy tokenChanged(fixture.center.get(), &AgentHookCenter::tokenChanged);
        fixture.center->regenerateToken();
        // A running centre starts its server anew for the new token, so wait until it listens
        // before posting.
        QVERIFY(spinUntil([&] { return !fixture.center->listeningSocket().isEmpty(); }));
        const QString fresh = fixture.center->token();
        QVERIFY(isTokenText(fresh));
        QVERIFY(fresh != old);
        QCOMPARE(tokenChanged.size(), 1);
        QVERIFY(fixture.center->sessions().isEmpty());
        // The new token replaces the old one in the store too, so the next run reads this one.
        QCOMPARE(fixture.backend.item(tokenItem), std::optional(fresh.toUtf8()));

        QCOMPARE(fixture.post("/hook/test", "{}", old), unauthorized);
        QCOMPARE(fixture.post("/hook/test", "{}", fresh), accepted);
        QFile header(fixture.center->headerFile());
        QVERIFY(header.open(QIODevice::ReadOnly));
        // curl takes the headers from this file line by line, hence the newline at the end.
        QCOMPARE(header.readAll(), "Authorization: Bearer " + fresh.toLatin1() + '\n');
        // The snippets name the header file and carry neither token, so what was pasted into an
        // assistant's settings goes on working after a change.
        for (const QString &snippet : {fixture.center->claudeHooksJSON(), fixture.center->codexNotifyTOML()}) {
            QVERIFY(!snippet.contains(fresh));
            QVERIFY(!snippet.contains(old));
        }
    }

    void unusableSocketFolderSetsServerError()
    {
        QTemporaryDir files;
        // A plain file stands where the folder would have to be, so neither the folder nor the
        // socket in it can be made. Unlike removed permissions, this also holds for a test run as
        // root.
        QFile blocker(files.filePath(u"not a folder"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        InMemorySecretBackend backend;
        SecretCache cache;
        ManualClock clock;
        AgentHookCenter center(backend, cache, clock, [] { return start; }, blocker.fileName() + u"/authorization"_s,
                               assistantSettingsIn(files));
        center.setEnabled(true);
        QVERIFY(spinUntil([&] { return center.serverError().has_value(); }));
        // The fixed beginning with the socket's path is checked; the reason after it is left open.
        const QString prefix = u"Socket "_s + center.socketFile() + u" unavailable: "_s;
        QVERIFY2(center.serverError()->startsWith(prefix), qPrintable(*center.serverError()));
        QCOMPARE(center.listeningSocket(), QString());
    }

    void listensOnItsSocketAndNoTcpPort()
    {
        Fixture fixture;
        QVERIFY(fixture.enable());
        QCOMPARE(fixture.center->listeningSocket(), fixture.center->socketFile());
        // Sharing the header file's folder puts the socket behind that folder's 0700 mode, which
        // snippetsReadTheTokenFromAPrivateFile() checks.
        QCOMPARE(QFileInfo(fixture.center->socketFile()).absolutePath(), QFileInfo(fixture.center->headerFile()).absolutePath());
        // Has to come before the QTcpServer below listens, since that one belongs to this process
        // and would be counted.
        QCOMPARE(ownListeningTcpPorts(), QList<quint16>());
        // Whoever holds the retired port gets nothing from the centre.
        QTcpServer impostor;
        // If another program already holds the port, this part is passed over instead of failing
        // the test.
        if (impostor.listen(QHostAddress::LocalHost, AgentHookServer::retiredPort)) {
            QCOMPARE(fixture.post("/hook/test", "{}", fixture.center->token()), accepted);
            QVERIFY(!impostor.hasPendingConnections());
        }
    }

    void retiredSnippetsAreToldOnce_data()
    {
        QTest::addColumn<QByteArray>("claudeSettings");
        QTest::addColumn<QByteArray>("codexSettings");
        QTest::addColumn<bool>("told");
        const QByteArray old = R"({"hooks":{"Stop":[{"hooks":[{"type":"command","command":"curl -s -m 2 -X POST -H @'/h/a' --data-binary @- http://127.0.0.1:47821/hook/claude"}]}]}})";
        // The same hook posting through the socket, without the old port: it must not set off the
        // notice.
        const QByteArray current = R"({"hooks":{"Stop":[{"hooks":[{"type":"command","command":"curl -s -m 2 --unix-socket '/h/hooks.socket' -X POST http://localhost/hook/claude"}]}]}})";
        QTest::newRow("old Claude hooks") << old << QByteArray() << true;
        QTest::newRow("old Codex notify") << QByteArray() << QByteArray("notify = [\"sh\", \"-c\", \"curl http://localhost:47821/hook/codex\"]") << true;
        QTest::newRow("current hooks") << current << QByteArray() << false;
        QTest::newRow("no settings") << QByteArray() << QByteArray() << false;
    }

    void retiredSnippetsAreToldOnce()
    {
        QFETCH(QByteArray, claudeSettings);
        QFETCH(QByteArray, codexSettings);
        QFETCH(bool, told);
        auto fixture = std::make_unique<Fixture>();
        const QStringList files = assistantSettingsIn(fixture->files);
        for (const auto &[path, content] : {std::pair{files.at(0), claudeSettings}, std::pair{files.at(1), codexSettings}}) {
            // An empty column means that the file is not there at all, not that it is empty.
            if (content.isEmpty())
                continue;
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QSignalSpy changed(fixture->center.get(), &AgentHookCenter::retiredSnippetNoticeChanged);
        QVERIFY(fixture->enable());
        // There is no signal to wait for when nothing should happen, so the loop gets some rounds
        // in which a wrong notice could appear.
        if (!told) {
            for (int round = 0; round < 20; ++round)
                QCoreApplication::processEvents();
            QVERIFY(!fixture->center->retiredSnippetNotice());
            return;
        }
        QVERIFY(spinUntil([&] { return fixture->center->retiredSnippetNotice().has_value(); }));
        QVERIFY(fixture->center->retiredSnippetNotice()->contains(u"127.0.0.1:47821"_s));
        // Another start while it is shown tells it no second time.
        fixture->center->setEnabled(false);
        QVERIFY(fixture->enable());
        // One signal over two starts. Dismissing the notice gives the second.
        QCOMPARE(changed.size(), 1);
        fixture->center->dismissRetiredSnippetNotice();
        QVERIFY(!fixture->center->retiredSnippetNotice());
        QCOMPARE(changed.size(), 2);

        // Read once, it is not told again, not even in a later run.
        AgentHookCenter later(fixture->backend, fixture->cache, fixture->clock, [] { return start; },
                              fixture->center->headerFile(), files);
        // The old snippet is still in the settings file and this centre is a new object, so that
        // the notice was read must be remembered outside the centre that showed it.
        QSignalSpy laterChanged(&later, &AgentHookCenter::retiredSnippetNoticeChanged);
        later.setEnabled(true);
        QVERIFY(spinUntil([&] { return !later.listeningSocket().isEmpty(); }));
        for (int round = 0; round < 20; ++round)
            QCoreApplication::processEvents();
        QCOMPARE(laterChanged.size(), 0);
        QVERIFY(!later.retiredSnippetNotice());
    }

    void tokenComesFromTheKeyring_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("stored");
        QTest::addColumn<std::optional<SecretStatus>>("failure");
        QTest::addColumn<std::optional<SecretStatus>>("writeFailure");
        QTest::addColumn<bool>("usesStored");
        QTest::addColumn<bool>("storesFresh");

        using Bytes = std::optional<QByteArray>;
        using Status = std::optional<SecretStatus>;
        QTest::newRow("stored token is used") << Bytes(fixedToken.toUtf8()) << Status() << Status() << true << false;
        QTest::newRow("no token yet: a fresh one is stored") << Bytes() << Status() << Status() << false << true;
        // The stored token cannot be read but is still there, so the fresh one must not overwrite
        // it.
        QTest::newRow("locked keyring: a fresh one for this run, nothing written")
            << Bytes(fixedToken.toUtf8()) << Status(SecretStatus::locked) << Status() << false << false;
        QTest::newRow("no secret service: a fresh one for this run")
            << Bytes() << Status(SecretStatus::unavailable) << Status() << false << false;
        QTest::newRow("refused write: the fresh token serves all the same")
            << Bytes() << Status() << Status(SecretStatus::locked) << false << false;
    }

    void tokenComesFromTheKeyring()
    {
        QFETCH(std::optional<QByteArray>, stored);
        QFETCH(std::optional<SecretStatus>, failure);
        QFETCH(std::optional<SecretStatus>, writeFailure);
        QFETCH(bool, usesStored);
        QFETCH(bool, storesFresh);

        // Made before the fixture, so it also catches what is logged while the centre is built and
        // started, and after the fixture is gone.
        const LogCapture log;
        Fixture fixture;
        if (stored)
            fixture.backend.setItem(tokenItem, *stored);
        fixture.backend.setFailure(failure);
        fixture.backend.setWriteFailure(writeFailure);
        QVERIFY(fixture.enable());

        const QString token = fixture.center->token();
        QVERIFY(isTokenText(token));
        QCOMPARE(token == fixedToken, usesStored);
        // When no fresh token is stored, the item must be just what was seeded: the old token in
        // the locked row, nothing in the row with the refused write.
        QCOMPARE(fixture.backend.item(tokenItem), storesFresh ? std::optional(token.toUtf8()) : stored);
        // The row with the refused write is left out because a write is attempted there.
        if (!storesFresh && !writeFailure)
            QCOMPARE(fixture.backend.writeCount(), 0);
        // Wherever the token came from, and whether or not it could be stored, the server takes
        // posts with it.
        QCOMPARE(fixture.post("/hook/test", "{}", token), accepted);
        QVERIFY2(!log.all().contains(token), qPrintable(log.all()));
    }

    // Other local users can read a running command's line (/proc/*/cmdline): the token stays in
    // a file of the user's own, and the snippets only name it.
    void snippetsReadTheTokenFromAPrivateFile()
    {
        Fixture fixture;
        fixture.backend.setItem(tokenItem, fixedToken.toUtf8());
        QVERIFY(fixture.enable());
        // The header file and the snippets are checked with the server off: stopping must not
        // remove or change them.
        fixture.center->setEnabled(false);

        const QString header = fixture.center->headerFile();
        QCOMPARE(header, headerFileIn(fixture.files));
        QCOMPARE(fixture.center->headerFileError(), std::nullopt);
        QFile file(header);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "Authorization: Bearer " + fixedToken.toLatin1() + '\n');
        struct stat status{};
        QCOMPARE(::stat(QFile::encodeName(header).constData(), &status), 0);
        // The mask drops the file type from the mode and leaves the permissions: read and write
        // for the owner, nothing for others. The folder is checked the same way below.
        QCOMPARE(status.st_mode & 0777, 0600u);
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(header).absolutePath()).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0700u);

        // The folder's apostrophe is closed, escaped and reopened for the shell; in JSON and
        // TOML the escaping backslash is itself escaped.
        const QString quoted = u"'"_s + fixture.files.path() + u"/it'\\\\''s hooks/authorization'"_s;
        const QString socket = u"'"_s + fixture.files.path() + u"/it'\\\\''s hooks/hooks.socket'"_s;
        // The socket option decides where curl connects, so the host in the URL names no server.
        // The time limit of two seconds, the discarded output and "|| true" keep an assistant from
        // being held up or failed when nobody listens.
        const QString command = u"curl -s -m 2 --unix-socket "_s + socket + u" -X POST -H @"_s + quoted
            + u" -H 'Content-Type: application/json' --data-binary @- http://localhost/hook/claude "
              ">/dev/null 2>&1 || true"_s;
        // The same entry stands under all five events; the posted JSON itself says which event it
        // was.
        const QString entry = text("[{ \"hooks\": [{ \"type\": \"command\", \"command\": \"") + command + text("\" }] }]");
        const QString claude = u"{\n  \"hooks\": {\n"_s + u"    \"UserPromptSubmit\": "_s + entry + u",\n    \"PreToolUse\": "_s + entry
            + u",\n    \"Notification\": "_s + entry + u",\n    \"Stop\": "_s + entry + u",\n    \"SessionEnd\": "_s + entry
            + u"\n  }\n}"_s;
        QCOMPARE(fixture.center->claudeHooksJSON(), claude);
        // The last word, "corvane", fills the shell's $0. Without it the JSON that is appended as
        // an argument would land there and "$1" would be empty.
        const QString codex = text("notify = [\"sh\", \"-c\", \"curl -s -m 2 --unix-socket ") + socket + text(" -X POST -H @") + quoted
            + text(" -H 'Content-Type: application/json' --data-binary \\\"$1\\\" http://localhost/hook/codex >/dev/null 2>&1 || true\", \"corvane\"]");
        QCOMPARE(fixture.center->codexNotifyTOML(), codex);
        for (const QString &snippet : {claude, codex})
            QVERIFY(!snippet.contains(fixedToken));
        QCOMPARE(AgentHookCenter::endpoint(), u"http://localhost/hook"_s);
    }

    void unwritableHeaderFileIsReported()
    {
        InMemorySecretBackend backend;
        SecretCache cache;
        ManualClock clock;
        QTemporaryDir files;
        QFile blocker(files.filePath(u"not a folder"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AgentHookCenter center(backend, cache, clock, [] { return start; }, blocker.fileName() + u"/authorization"_s,
                               assistantSettingsIn(files));
        QSignalSpy failed(&center, &AgentHookCenter::headerFileErrorChanged);
        // The centre was never enabled and the loop does not turn before the check, so the file is
        // written, and its failure signalled, within this call.
        center.regenerateToken();
        QCOMPARE(failed.size(), 1);
        QVERIFY(center.headerFileError().has_value());
        // The message may be shown or logged, so the token must not be in it.
        QVERIFY(!center.headerFileError()->contains(center.token()));
    }

    void snippetCommandsPostThroughTheShell()
    {
        Fixture fixture;
        QVERIFY(fixture.enable());
        // The real curl, through the socket, exactly as pasted.

        // Claude Code runs the hook's command with the hook's JSON on standard input.
        const QString claude = fixture.center->claudeHooksJSON();
        const QString marker = text("\"command\": \"");
        // Cuts out the first command in the snippet; as all five entries are alike, one stands for
        // the rest.
        const qsizetype from = claude.indexOf(marker) + marker.size();
        QString command = unquoted(claude.mid(from, claude.indexOf(text("\" }]"), from) - from));
        const QByteArray hook = "{\"hook_event_name\":\"UserPromptSubmit\",\"session_id\":\"abc\",\"cwd\":\"/home/me/app\"}";
        QCOMPARE(runProcess(u"/bin/sh"_s, {u"-c"_s, command}, hook), 0);
        // The exit code alone proves little, as the command ends in "|| true". The session's
        // arrival shows that the post got through.
        QVERIFY(spinUntil([&] { return fixture.center->current().has_value(); }));
        // "claude-abc" joins the source and the session_id, and "app" is the last part of the cwd.
        const AgentHookSession running{u"claude-abc"_s, u"claude"_s, State::running, u"Thinking\u2026"_s, u"app"_s, start};
        QCOMPARE(fixture.center->current(), std::optional(running));

        // Codex runs sh -c with the command, "corvane" as its name and the JSON as its argument.
        const QString codex = fixture.center->codexNotifyTOML();
        const QString open = text("\"-c\", \"");
        const qsizetype at = codex.indexOf(open) + open.size();
        QString shellCommand = unquoted(codex.mid(at, codex.indexOf(text("\", \"corvane\"]")) - at));
        // The apostrophe in the message would end a single-quoted string; passed as an argument of
        // its own, it is not read by the shell as code.
        const QString turn = text("{\"type\":\"agent-turn-complete\",\"thread-id\":\"t1\",\"last-assistant-message\":\"It's done\"}");
        QCOMPARE(runProcess(u"sh"_s, {u"-c"_s, shellCommand, u"corvane"_s, turn}), 0);
        QVERIFY(spinUntil([&] { return fixture.center->sessions().size() == 2; }));
        // A new session is appended, so Codex's stands behind Claude's.
        QCOMPARE(fixture.center->sessions().back().detail, std::optional(u"It's done"_s));
    }

    void startOvertakenByStopCreatesNoServer()
    {
        // Declared before the fixture, so the store outlives the centre that reads from it.
        HeldSecretBackend held;
        Fixture fixture(&held);
        fixture.center->setEnabled(true);
        fixture.center->setEnabled(false);
        held.released.set();
        // The read count shows that the held read went on. The rounds after it let the rest of the
        // overtaken start run, which must open no socket and keep no token.
        QVERIFY(spinUntil([&] { return held.store.readCount() == 1; }));
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents();
        QCOMPARE(fixture.center->listeningSocket(), QString());
        QVERIFY(fixture.center->token().isEmpty());

        // The dropped start must leave nothing behind that would hinder the next one.
        QVERIFY(fixture.enable());
        QVERIFY(isTokenText(fixture.center->token()));
    }

    void destroyedDuringTheTokenRead()
    {
        HeldSecretBackend held;
        auto fixture = std::make_unique<Fixture>(&held);
        fixture->center->setEnabled(true);
        // Destroys the centre, along with the cache and clock, while its read is still suspended;
        // the release below then resumes the read without them.
        fixture.reset();
        held.released.set();
        for (int round = 0; round < 20; ++round)
            QCoreApplication::processEvents();
        // The store is empty, so a start that went on would have made and written a fresh token.
        QCOMPARE(held.store.writeCount(), 0);
    }

    void destroyedWithAConnectionOpen()
    {
        auto fixture = std::make_unique<Fixture>();
        QVERIFY(fixture->enable());
        // The session keeps the prune loop asleep on the clock, so destruction meets both a
        // sleeping loop and a half-sent request.
        fixture->center->apply(AgentHookEvent::Upsert{session(u"a"_s, State::running, start)});
        RawHttpClient client(fixture->center->listeningSocket());
        QVERIFY(client.connected());
        client.send("POST /hook/test HTTP/1.1\r\n");
        fixture.reset();
        // The connection is closed without an answer, and the client must not be left waiting.
        QCOMPARE(client.answer(), QByteArray());
    }

    void benchmarkLargestRequest()
    {
        Fixture fixture;
        fixture.center->setEnabled(true);
        const QByteArray body = "{\"session\":\"bench\",\"state\":\"running\",\"detail\":\"" + QByteArray(63700, 'x') + "\"}";
        const QByteArray request = hookPost("/hook/bench", body, fixture.center->token());
        // Keeps the body's length honest: if the headers or the limit change, this fails before a
        // request too large for the server is measured.
        QVERIFY(request.size() <= AgentHookServer::maxBuffered);
        // Moves each round's update time on by a millisecond, since an upsert equal to the stored
        // session changes nothing and would be cheaper than a real one.
        qint64 step = 0;
        // Runs as often as the measurement needs and takes a post's way by hand: read the request,
        // find the source, parse the event, apply it. No socket is involved.
        QBENCHMARK {
            const Expected<AgentHookRequest, AgentHookRequest::Failure> read = AgentHookRequest::read(request);
            const std::optional<QString> source = AgentHookServer::sourceOf(read->path);
            const std::optional<AgentHookEvent::Update> update =
                AgentHookEvent::parse(*source, read->body, start.addMSecs(++step));
            fixture.center->apply(*update);
        }
        // Every round names the session "bench", so they all update one entry however many rounds
        // were run.
        QCOMPARE(fixture.center->sessions().size(), 1);
    }
};

} // namespace AgentHookCenterTest

// Needs an event loop for sockets, processes and coroutines but no windows, so it runs without a
// display.
QTEST_GUILESS_MAIN(AgentHookCenterTest::tst_AgentHookCenter)
#include "tst_AgentHookCenter.moc"
