/*
 * Checks the choices and texts behind the agent composer, the transcript list and the two pills.
 * Plain logic functions are called directly with table values; the composer, transcript and hook
 * pill models are attached to a state object and read back, some of them again after the state has
 * changed. The states are declared before the models that follow them, so they are destroyed later
 * and no model is left with a dangling pointer.
 */
#include "CorvaneModels/AgentHooks/AgentHookSession.h"
#include "CorvanePanelUI/AIUsage/AgentHookPillModel.h"
#include "CorvanePanelUI/Agent/AgentComposerLogic.h"
#include "CorvanePanelUI/Agent/AgentComposerModel.h"
#include "CorvanePanelUI/Agent/AgentPillLogic.h"
#include "CorvanePanelUI/Agent/AgentTranscriptModel.h"
#include "CorvaneServices/Agent/AgentApproval.h"
#include "CorvaneServices/Agent/AgentTranscriptEntry.h"
#include "CorvaneSharedUI/Colors/Appearance.h"
#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <QtCore/QJsonObject>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace AgentViewLogicTest {

// The composer's and the pills' choices for the session's values, as the views ask for them.
namespace {

// Resolves against the dark scheme, so a comparison fails if the logic picks its colours from the
// light one.
QColor named(SystemColor colour)
{
    return SystemColors::color(colour, ColorScheme::dark);
}

// White at 140 / 255, about 55 % opacity, expected for neutral roles and for a cancelled run.
const QColor secondary(255, 255, 255, 140);

// Project and detail are optional so that an absent value and an empty string remain two different
// cases; the summary treats them differently.
AgentHookSession hookSession(const QString &source, std::optional<QString> project, std::optional<QString> detail)
{
    AgentHookSession session;
    session.id = source + u"-1"_s;
    session.source = source;
    session.project = std::move(project);
    session.detail = std::move(detail);
    return session;
}

} // namespace

class tst_AgentViewLogic : public QObject
{
    Q_OBJECT

private slots:
    // An approval takes precedence over the task limit, so with both set the section is Approval.
    // The key numbers the same outcome in order of precedence: 0 for an approval, 1 for the
    // continuation, 2 for the prompt.
    void middleSection_data()
    {
        QTest::addColumn<bool>("approval");
        QTest::addColumn<bool>("needsContinuation");
        QTest::addColumn<AgentComposerLogic::Middle>("section");
        QTest::addColumn<int>("key");
        using Middle = AgentComposerLogic::Middle;
        QTest::newRow("nothing waits") << false << false << Middle::Prompt << 2;
        QTest::newRow("task limit") << false << true << Middle::Continuation << 1;
        QTest::newRow("approval") << true << false << Middle::Approval << 0;
        QTest::newRow("approval over task limit") << true << true << Middle::Approval << 0;
    }
    void middleSection()
    {
        QFETCH(bool, approval);
        QFETCH(bool, needsContinuation);
        QFETCH(AgentComposerLogic::Middle, section);
        QFETCH(int, key);
        QCOMPARE(AgentComposerLogic::middleSection(approval, needsContinuation), section);
        QCOMPARE(AgentComposerLogic::approvalStateKey(approval, needsContinuation), key);
        // The composer's model reads them from the agent's state.
        AgentState state;
        // Having an approval is what counts here, so an id is enough. Without one the state is
        // left as constructed, which must read as nothing waiting.
        if (approval)
            state.setAgentApproval(AgentApproval{.id = QUuid::createUuid()});
        state.setAgentNeedsContinuation(needsContinuation);
        AgentComposerModel model;
        model.setState(&state);
        QCOMPARE(model.middle(), section);
        // The model hands out an approval value in both cases, so an empty id is how a view can
        // tell that none is waiting.
        QCOMPARE(model.approval().id.isEmpty(), !approval);
    }

    // The approval card's texts; none while nothing waits.
    void approvalFields()
    {
        // Each field gets its own recognisable value; only the target and the app argument share
        // "Notes", and the argument is checked inside its JSON text.
        const AgentApproval approval{.id = QUuid::createUuid(),
                                     .call = {.name = u"open_app"_s, .arguments = QJsonObject{{u"app"_s, u"Notes"_s}}},
                                     .summary = u"Open Notes"_s,
                                     .target = u"Notes"_s};
        const AgentComposerApproval fields = AgentComposerLogic::approvalFields(approval);
        // The id crosses over as text without braces, so whatever compares it with a QUuid has to
        // use the same format.
        QCOMPARE(fields.id, approval.id.toString(QUuid::WithoutBraces));
        QCOMPARE(fields.target, u"Notes"_s);
        QCOMPARE(fields.summary, u"Open Notes"_s);
        QCOMPARE(fields.callName, u"open_app"_s);
        // Arguments are written as compact JSON, without spaces or line breaks.
        QCOMPARE(fields.callArguments, uR"({"app":"Notes"})"_s);
        // No approval gives the default-constructed fields, so the card has no leftover texts from
        // an earlier one.
        QCOMPARE(AgentComposerLogic::approvalFields(std::nullopt), AgentComposerApproval());
    }

    // Characters that can't be seen are made visible, so that the lines show what would really be
    // sent. The first row's text turns a carriage return into ␍, a line feed into ⏎ followed by a
    // real line break, a tab into ⇥ and U+000F into ␏. It still is one list entry, because the
    // break is inside the string. A line separator has no such picture and is written as <U+2028>.
    void argumentLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("arguments");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("lines");
        // The raw string leaves the escapes as they are for the JSON parser to decode; in an
        // ordinary literal the compiler would turn them into bare control characters, which JSON
        // forbids inside strings.
        QTest::newRow("text with a line end, a carriage return and a tab")
            << u"type_text"_s << R"({"text":"ls\r\n\tdone\u000f"})"_ba << QString()
            << QStringList{u"text: ls␍⏎\n⇥done␏"_s};
        QTest::newRow("a line separator") << u"set_value"_s << R"({"value":"a\u2028b"})"_ba << QString()
                                          << QStringList{u"value: a<U+2028>b"_s};
        // Key names are joined with " + " only when the whole array is text. With a number among
        // them, as in ["ctrl",7], the array is written as JSON so that the odd entry isn't
        // dropped.
        QTest::newRow("keys") << u"hotkey"_s << R"({"keys":["ctrl","shift","Return"],"pid":4})"_ba << QString()
                              << QStringList{u"keys: ctrl + shift + Return"_s, u"pid: 4"_s};
        QTest::newRow("keys that are not all names") << u"hotkey"_s << R"({"keys":["ctrl",7]})"_ba << QString()
                                                     << QStringList{uR"(keys: ["ctrl",7])"_s};
        // A launch gets an extra line naming the program it runs. An empty program still produces
        // that line, with a text saying that nothing installed matches, so the gap is visible
        // before approval.
        QTest::newRow("a launch and what it runs")
            << u"launch_app"_s << R"({"bundle_id":"org.example.Term"})"_ba << u"example-term -e top"_s
            << QStringList{u"bundle_id: org.example.Term"_s, u"runs: example-term -e top"_s};
        QTest::newRow("a launch of nothing installed")
            << u"launch_app"_s << R"({"bundle_id":"org.example.Missing"})"_ba << QString()
            << QStringList{u"bundle_id: org.example.Missing"_s, u"runs: no installed application has this identifier"_s};
    }

    void argumentLines()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, arguments);
        QFETCH(QString, program);
        QFETCH(QStringList, lines);
        // Arguments that fail to parse become a null JSON value instead of ending the test with an
        // access to an empty result.
        const AgentApproval approval{.id = QUuid::createUuid(),
                                     .call = {.name = name, .arguments = Json::parseValue(arguments).value_or(QJsonValue())},
                                     .program = program};
        QCOMPARE(AgentComposerLogic::argumentLines(approval), lines);
        // The card's fields must carry the same lines as the direct call, so the two can't drift
        // apart.
        QCOMPARE(AgentComposerLogic::approvalFields(approval).argumentLines, lines);
    }

    // The transcript's rows, with their roles.
    void transcriptRows()
    {
        // The second text contains markup, and the model has to return it unchanged: the rows hold
        // plain text and leave any handling of tags to the view.
        const QList<AgentTranscriptEntry> entries{{.id = QUuid::createUuid(), .role = u"You"_s, .text = u"Open Notes"_s},
                                                  {.id = QUuid::createUuid(), .role = u"Agent"_s, .text = u"<b>Done</b>"_s}};
        AgentState state;
        state.setAgentTranscript(entries);
        AgentTranscriptModel rows;
        rows.setState(&state);
        QCOMPARE(rows.rowCount(), 2);
        const QHash<int, QByteArray> roles = rows.roleNames();
        // Finds the role number by its name, as a QML delegate would, so renaming a role breaks
        // this test. QHash::key() searches by value and is the reverse of the usual lookup.
        const auto field = [&](int row, const QByteArray &name) { return rows.data(rows.index(row), roles.key(name)).toString(); };
        QCOMPARE(field(1, "text"), u"<b>Done</b>"_s);
        QCOMPARE(field(0, "role"), u"You"_s);
        QCOMPARE(field(0, "id"), entries[0].idText());
        // Detaching the state empties the rows, rather than leaving the last transcript on
        // display.
        rows.setState(nullptr);
        QCOMPARE(rows.rowCount(), 0);
    }

    // The rows follow the transcript line by line: lines that fell off the front are removed
    // and new ones appended, so that a new line moves in; a row that changed in the middle
    // starts the list over.
    void transcriptRowsFollowLineByLine()
    {
        // Makes a new id per call, so two entries with the same text still count as different
        // lines.
        const auto entry = [](const QString &text) {
            return AgentTranscriptEntry{.id = QUuid::createUuid(), .role = u"Agent"_s, .text = text};
        };
        // The entries are built once and sliced below, so lines that stay between two updates keep
        // their ids and can be recognised as the same.
        const QList<AgentTranscriptEntry> lines{entry(u"a"_s), entry(u"b"_s), entry(u"c"_s), entry(u"d"_s)};
        AgentState state;
        state.setAgentTranscript(lines.mid(0, 2));
        AgentTranscriptModel rows;
        rows.setState(&state);
        // The spies are created after the first fill, so the counts start at zero with rows a and
        // b already present.
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        state.setAgentTranscript(lines.mid(0, 3));
        QCOMPARE(inserted.count(), 1);
        // Argument 1 of rowsInserted is the first new row: c goes in at index 2, behind a and b.
        QCOMPARE(inserted.last().at(1).toInt(), 2);
        // From a, b, c to b, c, d: one removal at the front and one insertion at the end, without
        // a reset. A reset would lose the information a view needs to animate the new line.
        state.setAgentTranscript(lines.mid(1, 3));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(rows.rowCount(), 3);
        QCOMPARE(rows.data(rows.index(0), AgentTranscriptModel::TextRole).toString(), u"b"_s);
        // The same first line with another after it: the list starts over.
        state.setAgentTranscript({lines[1], entry(u"changed"_s)});
        // The rows were b, c, d. Since b is still first, nothing fell off the front, but c has
        // been replaced, and that can't be expressed as a removal in front plus an append.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(rows.rowCount(), 2);
        QCOMPARE(rows.data(rows.index(1), AgentTranscriptModel::TextRole).toString(), u"changed"_s);
        // A new task's lines: the old ones fall off the front, the new one is appended.
        state.setAgentTranscript({entry(u"new task"_s)});
        // The count stays at 1: with no line in common the old rows are removed and the new one
        // appended, without another reset.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(rows.rowCount(), 1);
        state.setAgentTranscript({});
        QCOMPARE(rows.rowCount(), 0);
    }

    // Roles are matched by their displayed names; a name that isn't known gets the agent's symbol
    // and colour, so a new role still has a usable row.
    void footerAndRows_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("you") << u"You"_s << u"person.fill"_s << named(SystemColor::blue);
        QTest::newRow("action") << u"Action"_s << u"bolt.fill"_s << named(SystemColor::orange);
        QTest::newRow("agent") << u"Agent"_s << u"sparkles"_s << secondary;
        QTest::newRow("any other role") << u"System"_s << u"sparkles"_s << secondary;
    }
    void footerAndRows()
    {
        QFETCH(QString, role);
        QFETCH(QString, symbol);
        QFETCH(QColor, colour);
        QCOMPARE(AgentComposerLogic::roleSymbol(role), symbol);
        QCOMPARE(AgentComposerLogic::roleColor(role), colour);
    }

    // The model's name is passed in and kept as it is; a stored token just adds the suffix, set
    // off by a middle dot.
    void modelLabel_data()
    {
        QTest::addColumn<bool>("tokenStored");
        QTest::addColumn<QString>("label");
        QTest::newRow("no token") << false << u"gemini-3.8-flash"_s;
        QTest::newRow("token") << true << u"gemini-3.8-flash · Jev risk check"_s;
    }
    void modelLabel()
    {
        QFETCH(bool, tokenStored);
        QFETCH(QString, label);
        QCOMPARE(AgentComposerLogic::modelLabel(u"gemini-3.8-flash"_s, tokenStored), label);
    }

    // The draft counts after trimming, so spaces, tabs and line breaks alone don't enable the
    // button, while a task with blanks around it does. A running check blocks even a valid draft,
    // which prevents a second start in the meantime.
    void runButton_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<bool>("checking");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("blanks and line breaks") << u"  \n\t \n"_s << false << false;
        QTest::newRow("a task") << u" open the mail \n"_s << false << true;
        QTest::newRow("a task while checking") << u"open the mail"_s << true << false;
    }
    void runButton()
    {
        QFETCH(QString, draft);
        QFETCH(bool, checking);
        QFETCH(bool, enabled);
        QCOMPARE(AgentComposerLogic::canRun(draft, checking), enabled);
    }

    // Shift is the modifier that stops Return and Enter from submitting, leaving them to the text
    // field for a line break; Alt and the keypad flag make no difference. While an input method is
    // composing, Return and Tab are left alone too, since they may be needed to choose or confirm
    // the text being composed.
    void promptKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("composing");
        QTest::addColumn<AgentComposerLogic::KeyAction>("action");
        using Action = AgentComposerLogic::KeyAction;
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << false << Action::Submit;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << Action::Submit;
        QTest::newRow("alt-return") << int(Qt::Key_Return) << int(Qt::AltModifier) << false << Action::Submit;
        QTest::newRow("shift-return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << Action::Unhandled;
        QTest::newRow("shift-enter") << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier) << false
                                     << Action::Unhandled;
        QTest::newRow("return while composing") << int(Qt::Key_Return) << 0 << true << Action::Unhandled;
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << false << Action::FocusNext;
        // Qt reports Shift+Tab as Key_Backtab with Shift still set, so the Shift exception for
        // Return mustn't be applied to this key.
        QTest::newRow("backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << false << Action::FocusPrevious;
        QTest::newRow("tab while composing") << int(Qt::Key_Tab) << 0 << true << Action::Unhandled;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << false << Action::Unhandled;
    }
    void promptKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, composing);
        QFETCH(AgentComposerLogic::KeyAction, action);
        QCOMPARE(AgentComposerLogic::keyAction(key, modifiers, composing), action);
    }

    // The leading symbol depends on `active` alone, and an active run shows the stop symbol
    // whatever its state is called. Once inactive, the state decides: cancelled and failed share
    // the exclamation mark and differ by colour alone, and idle falls back to white with an
    // ellipsis.
    void agentPill_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("leading");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("trailing");
        QTest::addColumn<QColor>("trailingColour");
        const QColor white(Qt::white);
        QTest::newRow("running") << u"running"_s << true << u"sparkles"_s << white << u"stop.fill"_s << white;
        QTest::newRow("awaiting approval") << u"awaitingApproval"_s << true << u"sparkles"_s << white << u"stop.fill"_s
                                           << white;
        QTest::newRow("completed") << u"completed"_s << false << u"bubble.left.fill"_s << named(SystemColor::green)
                                   << u"checkmark"_s << named(SystemColor::green);
        QTest::newRow("cancelled") << u"cancelled"_s << false << u"bubble.left.fill"_s << secondary
                                   << u"exclamationmark"_s << secondary;
        QTest::newRow("failed") << u"failed"_s << false << u"bubble.left.fill"_s << named(SystemColor::orange)
                                << u"exclamationmark"_s << named(SystemColor::orange);
        // Idle has the same white as a running agent, so the symbols are what tell the two apart.
        QTest::newRow("idle") << u"idle"_s << false << u"bubble.left.fill"_s << white << u"ellipsis"_s << white;
    }
    void agentPill()
    {
        QFETCH(QString, state);
        QFETCH(bool, active);
        QFETCH(QString, leading);
        QFETCH(QColor, colour);
        QFETCH(QString, trailing);
        QFETCH(QColor, trailingColour);
        QCOMPARE(AgentPillLogic::agentLeadingSymbol(active), leading);
        QCOMPARE(AgentPillLogic::agentColor(state), colour);
        QCOMPARE(AgentPillLogic::agentTrailingSymbol(active, state), trailing);
        QCOMPARE(AgentPillLogic::agentTrailingColor(active, state), trailingColour);
    }

    // The hook pill by its session's state, as its model reads it from the usage state; a
    // pill without a session reads as one that runs.
    void hookPill_data()
    {
        using State = AgentHookSession::State;
        // The state is optional so that the last row can stand for no session, which must look
        // exactly like a running one; hasSession() is what separates them.
        QTest::addColumn<std::optional<State>>("state");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("pulses");
        QTest::addColumn<bool>("waiting");
        QTest::newRow("running") << std::optional(State::running) << QColor(Qt::white) << u"ellipsis"_s << true << false;
        QTest::newRow("waiting") << std::optional(State::waiting) << named(SystemColor::orange) << u"hand.raised.fill"_s
                                 << false << true;
        QTest::newRow("done") << std::optional(State::done) << named(SystemColor::green) << u"checkmark"_s << false
                              << false;
        QTest::newRow("no session") << std::optional<State>() << QColor(Qt::white) << u"ellipsis"_s << true << false;
    }
    void hookPill()
    {
        QFETCH(std::optional<AgentHookSession::State>, state);
        QFETCH(QColor, colour);
        QFETCH(QString, symbol);
        QFETCH(bool, pulses);
        QFETCH(bool, waiting);
        AIUsageState usage;
        // Without a value the usage state is left untouched, so the pill is tested against a state
        // that never had a session.
        if (state) {
            AgentHookSession session = hookSession(u"claude"_s, u"corvane"_s, std::nullopt);
            session.state = *state;
            usage.setAgentHookCurrent(session);
        }
        AgentHookPillModel pill;
        pill.setState(&usage);
        QCOMPARE(pill.hasSession(), state.has_value());
        QCOMPARE(pill.tint(), colour);
        QCOMPARE(pill.symbol(), symbol);
        QCOMPARE(pill.pulses(), pulses);
        QCOMPARE(pill.waiting(), waiting);
        // Reduced motion overrides the session's state. It makes a difference for the running and
        // missing-session rows, which pulsed until now; the other two were still already.
        pill.setReduceMotion(true);
        QVERIFY(!pill.pulses());
    }

    // The summary joins the title, project and detail with " · ". The title is the source with a
    // capital first letter, so "claude" becomes "Claude".
    void hookSummary_data()
    {
        QTest::addColumn<std::optional<AgentHookSession>>("session");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("summary");
        QTest::newRow("all three") << std::optional(hookSession(u"claude"_s, u"corvane"_s, u"Editing main.cpp"_s))
                                   << u"Claude"_s << u"Claude · corvane · Editing main.cpp"_s;
        QTest::newRow("title alone") << std::optional(hookSession(u"codex"_s, std::nullopt, std::nullopt)) << u"Codex"_s
                                     << u"Codex"_s;
        // An absent part is left out together with its separator, but an empty one is still
        // joined, which leaves two separators around nothing: "Codex ·  · Done".
        QTest::newRow("empty project keeps its place")
            << std::optional(hookSession(u"codex"_s, QString(), u"Done"_s)) << u"Codex"_s << u"Codex ·  · Done"_s;
        QTest::newRow("no session") << std::optional<AgentHookSession>() << QString() << QString();
    }
    void hookSummary()
    {
        QFETCH(std::optional<AgentHookSession>, session);
        QFETCH(QString, title);
        QFETCH(QString, summary);
        AIUsageState usage;
        usage.setAgentHookCurrent(session);
        AgentHookPillModel pill;
        pill.setState(&usage);
        QCOMPARE(pill.title(), title);
        QCOMPARE(pill.summary(), summary);
        // Built from the summary, so without a session it is just "Dismiss " with its trailing
        // space.
        QCOMPARE(pill.dismissLabel(), u"Dismiss "_s + summary);
        // The pill follows the session as it changes and goes.
        usage.setAgentHookCurrent(std::nullopt);
        // The pill isn't attached again after the session is cleared, so an empty summary shows
        // that it reads the state's current value and not a copy taken in setState().
        QCOMPARE(pill.summary(), QString());
    }
};

} // namespace AgentViewLogicTest

QTEST_MAIN(AgentViewLogicTest::tst_AgentViewLogic)
#include "tst_AgentViewLogic.moc"
