/*
 * Checks how the body posted by each hook source turns into a session update, and the project
 * names, source titles and text measuring around it. The parsing rows hold a source, a raw body
 * and an expected text; the test gives the first two to AgentHookEvent::parse with one fixed time
 * and compares describe() of the result with the third. The expected texts come from upsert() and
 * end(), which go through the same describe(), so both sides share one format and a failed row
 * shows readable text. No test here waits for anything or keeps state between rows.
 */
#include "CorvaneServices/HookMonitor/AgentHookEvent.h"
#include "CorvaneServices/HookMonitor/HookText.h"

#include <QtTest/QTest>

#include <optional>

using namespace Qt::StringLiterals;
namespace AgentHookEventTest {

using State = AgentHookSession::State;
using Update = AgentHookEvent::Update;

namespace {

// Passed to parse() and put into the expected sessions by upsert(), so a session stamped with the
// real time instead would fail its row.
const QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(9, 30), Qt::UTC);

// Puts a whole update on one line so that one string comparison covers its fields. A missing
// detail shows as [-] and an empty one as [], which keeps the two apart. The row for a tool use
// with a project ends in "[Bash] [app] 2026-12-14T09:30:00Z".
QString describe(const std::optional<Update> &update)
{
    if (!update)
        return u"nothing"_s;
    // The optional has to be known to hold a value before it is dereferenced here. std::get below
    // throws for anything but an Upsert, so a further kind of update would need its own branch.
    if (const auto *ended = std::get_if<AgentHookEvent::End>(&*update))
        return u"end "_s + ended->id;
    const AgentHookSession &s = std::get<AgentHookEvent::Upsert>(*update).session;
    // Handing over the strings in one call fills the markers in a single pass, so a "%1" inside an
    // id or detail is not itself replaced.
    return u"upsert %1 %2 %3 [%4] [%5] %6"_s.arg(s.id, s.source, toRaw(s.state), s.detail.value_or(u"-"_s),
                                                  s.project.value_or(u"-"_s), s.updatedAt.toString(Qt::ISODate));
}

const QString nothing = describe(std::nullopt);

QString upsert(const QString &id, const QString &source, State state,
                             std::optional<QString> detail, std::optional<QString> project = std::nullopt)
{
    return describe(AgentHookEvent::Upsert{AgentHookSession{id, source, state, std::move(detail), std::move(project), now}});
}

QString end(const QString &id)
{
    return describe(AgentHookEvent::End{id});
}

/// 500 characters, the 120th of them an emoji of two UTF-16 units with a skin-tone modifier.
QString longMessageWithEmojiAtTheCut()
{
    // By size() this is 119 + 4 + 380 = 503 units. A cut after 120 units would split the emoji's
    // surrogate pair, and one after 120 code points would drop the skin tone, so just a cut by
    // grapheme gives the expected text.
    return QString(119, u'a') + u"\U0001F44D\U0001F3FD"_s + QString(380, u'b');
}

} // namespace

class tst_AgentHookEvent : public QObject
{
    Q_OBJECT

private slots:
    void parsesEachSource_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");

        // These bodies must give no update whatever the source. The array is valid JSON, but its
        // top level is not an object.
        for (const char *source : {"claude", "codex", "test"}) {
            QTest::addRow("%s: not JSON", source) << QString::fromLatin1(source) << QByteArray("hello") << nothing;
            QTest::addRow("%s: a top-level array", source) << QString::fromLatin1(source) << QByteArray("[{}]") << nothing;
            QTest::addRow("%s: empty body", source) << QString::fromLatin1(source) << QByteArray() << nothing;
        }

        const QString claude = u"claude"_s;
        // With no session_id, the id is the source followed by "-default".
        QTest::newRow("claude: prompt only") << claude << QByteArray(R"({"hook_event_name":"UserPromptSubmit"})")
                                             << upsert(u"claude-default"_s, claude, State::running, u"Thinking\u2026"_s);
        QTest::newRow("claude: tool use with project")
            << claude << QByteArray(R"({"hook_event_name":"PreToolUse","session_id":"s1","tool_name":"Bash","cwd":"/Users/me/work/app"})")
            << upsert(u"claude-s1"_s, claude, State::running, u"Bash"_s, u"app"_s);
        // A missing tool name leaves the detail absent; the event still counts as running.
        QTest::newRow("claude: tool use without tool") << claude << QByteArray(R"({"hook_event_name":"PreToolUse","session_id":"s1"})")
                                                       << upsert(u"claude-s1"_s, claude, State::running, std::nullopt);
        // The notification type decides here, so the message "x" gives way to "Done".
        QTest::newRow("claude: idle prompt is done")
            << claude << QByteArray(R"({"hook_event_name":"Notification","notification_type":"idle_prompt","message":"x"})")
            << upsert(u"claude-default"_s, claude, State::done, u"Done"_s);
        // An empty message counts as a missing one, and the stock text takes its place.
        QTest::newRow("claude: permission prompt without message")
            << claude << QByteArray(R"({"hook_event_name":"Notification","notification_type":"permission_prompt","message":""})")
            << upsert(u"claude-default"_s, claude, State::waiting, u"Needs your input"_s);
        QTest::newRow("claude: elicitation with message")
            << claude << QByteArray(R"({"hook_event_name":"Notification","notification_type":"elicitation_dialog","message":"Pick one"})")
            << upsert(u"claude-default"_s, claude, State::waiting, u"Pick one"_s);
        // A type outside the known ones drops the notification, whereas one with no type at all is
        // judged by its message in the rows below.
        QTest::newRow("claude: other notification type")
            << claude << QByteArray(R"({"hook_event_name":"Notification","notification_type":"auth_success"})") << nothing;
        QTest::newRow("claude: untyped, waiting for your input in any case")
            << claude << QByteArray(R"({"hook_event_name":"Notification","message":"Claude is WAITING for Your Input"})")
            << upsert(u"claude-default"_s, claude, State::done, u"Done"_s);
        QTest::newRow("claude: untyped question")
            << claude << QByteArray(R"({"hook_event_name":"Notification","message":"May I run rm?"})")
            << upsert(u"claude-default"_s, claude, State::waiting, u"May I run rm?"_s);
        QTest::newRow("claude: untyped, message of another type")
            << claude << QByteArray(R"({"hook_event_name":"Notification","message":7})")
            << upsert(u"claude-default"_s, claude, State::waiting, u"Needs your input"_s);
        QTest::newRow("claude: stop") << claude << QByteArray(R"({"hook_event_name":"Stop","session_id":"s1"})")
                                      << upsert(u"claude-s1"_s, claude, State::done, u"Done"_s);
        // Event names match by exact case, unlike the message text matched above.
        QTest::newRow("claude: event name in another case") << claude << QByteArray(R"({"hook_event_name":"stop"})")
                                                            << nothing;
        QTest::newRow("claude: session end") << claude << QByteArray(R"({"hook_event_name":"SessionEnd","session_id":"s1"})")
                                             << end(u"claude-s1"_s);
        QTest::newRow("claude: no event name") << claude << QByteArray(R"({"session_id":"s1"})") << nothing;
        // Claude messages keep their full length; the codex and generic rows below are cut to 120
        // characters.
        QTest::newRow("claude: long message is not cut")
            << claude << QByteArray(R"({"hook_event_name":"Notification","message":")" + QByteArray(300, 'm') + R"("})")
            << upsert(u"claude-default"_s, claude, State::waiting, QString(300, u'm'));

        const QString codex = u"codex"_s;
        QTest::newRow("codex: finished turn")
            << codex << QByteArray(R"({"type":"agent-turn-complete","thread-id":"t1","turn-id":"u1","last-assistant-message":"All set","cwd":"/srv/app/"})")
            << upsert(u"codex-t1"_s, codex, State::done, u"All set"_s, u"app"_s);
        // The turn id is a fallback: the row above has both ids and takes t1.
        QTest::newRow("codex: turn id in place of thread id")
            << codex << QByteArray(R"({"type":"agent-turn-complete","turn-id":"u1"})") << upsert(u"codex-u1"_s, codex, State::done, u"Done"_s);
        // An empty message stays an empty detail, while a missing one becomes "Done" in the row
        // above.
        QTest::newRow("codex: neither id") << codex << QByteArray(R"({"type":"agent-turn-complete","last-assistant-message":""})")
                                           << upsert(u"codex-default"_s, codex, State::done, u""_s);
        QTest::newRow("codex: another type") << codex << QByteArray(R"({"type":"agent-turn-started","thread-id":"t1"})")
                                             << nothing;
        QTest::newRow("codex: no type") << codex << QByteArray(R"({"thread-id":"t1"})") << nothing;
        QTest::newRow("codex: 500 characters cut to 120 graphemes, emoji kept whole")
            << codex << QByteArray(R"({"type":"agent-turn-complete","thread-id":"t1","last-assistant-message":")"
                                   + longMessageWithEmojiAtTheCut().toUtf8() + R"("})")
            << upsert(u"codex-t1"_s, codex, State::done, QString(119, u'a') + u"\U0001F44D\U0001F3FD"_s);

        const QString test = u"test"_s;
        QTest::newRow("generic: done from settings")
            << test << QByteArray(R"({"session":"settings","state":"done","detail":"Test from Settings"})")
            << upsert(u"test-settings"_s, test, State::done, u"Test from Settings"_s);
        // An empty object is a valid body: the state falls back to running and the session to
        // "default".
        QTest::newRow("generic: defaults") << test << QByteArray("{}") << upsert(u"test-default"_s, test, State::running, std::nullopt);
        QTest::newRow("generic: waiting") << test << QByteArray(R"({"state":"waiting","detail":"Test"})")
                                          << upsert(u"test-default"_s, test, State::waiting, u"Test"_s);
        // An unrecognised state refuses the whole body; the fallback to running is for a missing
        // state.
        QTest::newRow("generic: state in capitals") << test << QByteArray(R"({"session":"settings","state":"Done"})")
                                                    << nothing;
        QTest::newRow("generic: unknown state") << test << QByteArray(R"({"state":"paused"})") << nothing;
        // "end" yields an End with the session's id rather than an Upsert in some state.
        QTest::newRow("generic: end") << test << QByteArray(R"({"session":"settings","state":"end"})") << end(u"test-settings"_s);
        QTest::newRow("generic: long detail cut")
            << test << QByteArray(R"({"detail":")" + QByteArray(200, 'd') + R"("})")
            << upsert(u"test-default"_s, test, State::running, QString(120, u'd'));
        // A value of the wrong JSON type is treated as absent, here and for the session below, and
        // does not refuse the body.
        QTest::newRow("generic: cwd a number") << test << QByteArray(R"({"cwd":42})")
                                               << upsert(u"test-default"_s, test, State::running, std::nullopt);
        QTest::newRow("generic: session of another type") << test << QByteArray(R"({"session":5,"state":"done"})")
                                                          << upsert(u"test-default"_s, test, State::done, std::nullopt);
    }

    void parsesEachSource()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(describe(AgentHookEvent::parse(source, body, now)), expected);
    }

    void projectIsTheLastPathComponent_data()
    {
        QTest::addColumn<QString>("directory");
        // Optional, because an empty directory has no project at all.
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("absolute") << u"/Users/me/work/app"_s << std::optional<QString>(u"app"_s);
        QTest::newRow("trailing slashes") << u"/home/me/app//"_s << std::optional<QString>(u"app"_s);
        QTest::newRow("relative") << u"app"_s << std::optional<QString>(u"app"_s);
        // Dropping the trailing slashes as in the row above would leave nothing, yet the root must
        // keep its own name.
        QTest::newRow("root") << u"/"_s << std::optional<QString>(u"/"_s);
        QTest::newRow("empty") << QString() << std::optional<QString>();
    }

    void projectIsTheLastPathComponent()
    {
        QFETCH(QString, directory);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(AgentHookEvent::projectName(directory), expected);
    }

    void sourceTitles_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("title");
        QTest::newRow("claude") << u"claude"_s << u"Claude"_s;
        QTest::newRow("codex") << u"codex"_s << u"Codex"_s;
        // Capitalising the first letter would give "Chatgpt", so this title needs a case of its
        // own.
        QTest::newRow("chatgpt") << u"chatgpt"_s << u"ChatGPT"_s;
        QTest::newRow("test") << u"test"_s << u"Test"_s;
        // The letter after a hyphen is raised as well.
        QTest::newRow("hyphenated") << u"my-tool"_s << u"My-Tool"_s;
    }

    void sourceTitles()
    {
        QFETCH(QString, source);
        QFETCH(QString, title);
        // Nothing but the source is filled in, so the title has to come from it alone.
        AgentHookSession session;
        session.source = source;
        QCOMPARE(session.sourceTitle(), title);
    }

    void textsAreMeasuredInUserPerceivedCharacters()
    {
        const QString accented = u"e\u0301"_s; // e and a combining acute accent
        QCOMPARE(HookText::length(accented), 1);
        // The limit of 1 takes both code units of the accented letter; a cut by units would strip
        // the accent.
        QCOMPARE(HookText::prefix(accented + u"x"_s, 1), accented);
        // A limit beyond the end returns the text as it is.
        QCOMPARE(HookText::prefix(u"abc"_s, 10), u"abc"_s);
        // Letters outside ASCII count, and so does a letter written with a separate combining
        // mark.
        QVERIFY(HookText::isLettersDigitsOrHyphens(u"caf\u00e9-2"_s));
        QVERIFY(HookText::isLettersDigitsOrHyphens(accented));
        QVERIFY(!HookText::isLettersDigitsOrHyphens(u"my_tool"_s));
        QVERIFY(!HookText::isLettersDigitsOrHyphens(u"a b"_s));
    }
};

} // namespace AgentHookEventTest

// Runs without a display. The moc output is included below because the Q_OBJECT class is defined
// in this source file.
QTEST_GUILESS_MAIN(AgentHookEventTest::tst_AgentHookEvent)
#include "tst_AgentHookEvent.moc"
