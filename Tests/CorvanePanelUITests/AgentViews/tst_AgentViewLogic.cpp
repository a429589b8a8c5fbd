#include "CorvaneModels/AgentHooks/AgentHookSession.h"
#include "CorvanePanelUI/Agent/AgentComposerLogic.h"
#include "CorvanePanelUI/Agent/AgentPillLogic.h"
#include "CorvaneServices/Agent/AgentApproval.h"
#include "CorvaneServices/Agent/AgentTranscriptEntry.h"
#include "CorvaneSharedUI/Colors/Appearance.h"
#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <QtCore/QJsonObject>
#include <QtTest/QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace AgentViewLogicTest {

// The composer's and the pills' choices for the session's values, as the views ask for them.
namespace {

QColor named(SystemColor colour)
{
    return SystemColors::color(colour, ColorScheme::dark);
}

const QColor secondary(255, 255, 255, 140);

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
    void middleSection_data()
    {
        QTest::addColumn<bool>("approval");
        QTest::addColumn<bool>("needsContinuation");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("key");
        QTest::newRow("nothing waits") << false << false << u"prompt"_s << 2;
        QTest::newRow("task limit") << false << true << u"continuation"_s << 1;
        QTest::newRow("approval") << true << false << u"approval"_s << 0;
        QTest::newRow("approval over task limit") << true << true << u"approval"_s << 0;
    }
    void middleSection()
    {
        QFETCH(bool, approval);
        QFETCH(bool, needsContinuation);
        QFETCH(QString, section);
        QFETCH(int, key);
        // As QML hands the model's optional approval over: the gadget, or undefined.
        const QVariant pending = approval ? QVariant::fromValue(AgentApproval{.id = QUuid::createUuid()}) : QVariant();
        QCOMPARE(AgentComposerLogic::middleSection(pending, needsContinuation), section);
        QCOMPARE(AgentComposerLogic::approvalStateKey(pending, needsContinuation), key);
    }

    // The approval card's texts from the approval as QML hands it over; none while nothing waits.
    void approvalFields()
    {
        const AgentApproval approval{.id = QUuid::createUuid(),
                                     .call = {.name = u"open_app"_s, .arguments = QJsonObject{{u"app"_s, u"Notes"_s}}},
                                     .summary = u"Open Notes"_s,
                                     .target = u"Notes"_s};
        const AgentComposerApproval fields = AgentComposerLogic::approvalFields(QVariant::fromValue(approval));
        QCOMPARE(fields.id, approval.id.toString(QUuid::WithoutBraces));
        QCOMPARE(fields.target, u"Notes"_s);
        QCOMPARE(fields.summary, u"Open Notes"_s);
        QCOMPARE(fields.callName, u"open_app"_s);
        QCOMPARE(fields.callArguments, uR"({"app":"Notes"})"_s);
        for (const QVariant &none : {QVariant(), QVariant::fromValue(nullptr)})
            QCOMPARE(AgentComposerLogic::approvalFields(none), AgentComposerApproval());
    }

    void argumentLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("arguments");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("text with a line end, a carriage return and a tab")
            << u"type_text"_s << R"({"text":"ls\r\n\tdone\u000f"})"_ba << QString()
            << QStringList{u"text: ls␍⏎\n⇥done␏"_s};
        QTest::newRow("a line separator") << u"set_value"_s << R"({"value":"a\u2028b"})"_ba << QString()
                                          << QStringList{u"value: a<U+2028>b"_s};
        QTest::newRow("keys") << u"hotkey"_s << R"({"keys":["ctrl","shift","Return"],"pid":4})"_ba << QString()
                              << QStringList{u"keys: ctrl + shift + Return"_s, u"pid: 4"_s};
        QTest::newRow("keys that are not all names") << u"hotkey"_s << R"({"keys":["ctrl",7]})"_ba << QString()
                                                     << QStringList{uR"(keys: ["ctrl",7])"_s};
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
        const AgentApproval approval{.id = QUuid::createUuid(),
                                     .call = {.name = name, .arguments = Json::parseValue(arguments).value_or(QJsonValue())},
                                     .program = program};
        QCOMPARE(AgentComposerLogic::argumentLines(approval), lines);
        QCOMPARE(AgentComposerLogic::approvalFields(QVariant::fromValue(approval)).argumentLines, lines);
    }

    // The transcript as QML hands it over: the model's list, or a list of its entries.
    void transcriptRows()
    {
        const QList<AgentTranscriptEntry> entries{{.id = QUuid::createUuid(), .role = u"You"_s, .text = u"Open Notes"_s},
                                                  {.id = QUuid::createUuid(), .role = u"Agent"_s, .text = u"<b>Done</b>"_s}};
        const QVariantList asEntries{QVariant::fromValue(entries[0]), QVariant::fromValue(entries[1])};
        for (const QVariant &transcript : {QVariant::fromValue(entries), QVariant(asEntries)}) {
            const QVariantList rows = AgentComposerLogic::transcriptRows(transcript);
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows[1].toMap().value(u"text"_s).toString(), u"<b>Done</b>"_s);
            QCOMPARE(rows[0].toMap().value(u"role"_s).toString(), u"You"_s);
            QCOMPARE(rows[0].toMap().value(u"id"_s).toString(), entries[0].idText());
        }
        QVERIFY(AgentComposerLogic::transcriptRows(QVariant()).isEmpty());
    }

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

    void promptKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("composing");
        QTest::addColumn<QString>("action");
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << false << u"submit"_s;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << u"submit"_s;
        QTest::newRow("alt-return") << int(Qt::Key_Return) << int(Qt::AltModifier) << false << u"submit"_s;
        QTest::newRow("shift-return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << QString();
        QTest::newRow("shift-enter") << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier) << false
                                     << QString();
        QTest::newRow("return while composing") << int(Qt::Key_Return) << 0 << true << QString();
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << false << u"focusNext"_s;
        QTest::newRow("backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << false << u"focusPrevious"_s;
        QTest::newRow("tab while composing") << int(Qt::Key_Tab) << 0 << true << QString();
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << false << QString();
    }
    void promptKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, composing);
        QFETCH(QString, action);
        QCOMPARE(AgentComposerLogic::keyAction(key, modifiers, composing), action);
    }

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

    void hookPill_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("pulses");
        QTest::newRow("running") << u"running"_s << QColor(Qt::white) << u"ellipsis"_s << true;
        QTest::newRow("waiting") << u"waiting"_s << named(SystemColor::orange) << u"hand.raised.fill"_s << false;
        QTest::newRow("done") << u"done"_s << named(SystemColor::green) << u"checkmark"_s << false;
    }
    void hookPill()
    {
        QFETCH(QString, state);
        QFETCH(QColor, colour);
        QFETCH(QString, symbol);
        QFETCH(bool, pulses);
        QCOMPARE(AgentPillLogic::hookColor(state), colour);
        QCOMPARE(AgentPillLogic::hookSymbol(state), symbol);
        QCOMPARE(AgentPillLogic::hookPulses(state, false), pulses);
        QVERIFY(!AgentPillLogic::hookPulses(state, true));
    }

    void hookSummary_data()
    {
        QTest::addColumn<QVariant>("session");
        QTest::addColumn<QString>("summary");
        QTest::newRow("all three") << QVariant::fromValue(hookSession(u"claude"_s, u"corvane"_s, u"Editing main.cpp"_s))
                                   << u"Claude · corvane · Editing main.cpp"_s;
        QTest::newRow("title alone") << QVariant::fromValue(hookSession(u"codex"_s, std::nullopt, std::nullopt))
                                     << u"Codex"_s;
        QTest::newRow("empty project keeps its place")
            << QVariant::fromValue(hookSession(u"codex"_s, QString(), u"Done"_s)) << u"Codex ·  · Done"_s;
        QTest::newRow("no session") << QVariant() << QString();
    }
    void hookSummary()
    {
        QFETCH(QVariant, session);
        QFETCH(QString, summary);
        QCOMPARE(AgentPillLogic::hookSummary(session), summary);
        if (session.isValid())
            QCOMPARE(AgentPillLogic::dismissLabel(summary), u"Dismiss "_s + summary);
    }
};

} // namespace AgentViewLogicTest

QTEST_MAIN(AgentViewLogicTest::tst_AgentViewLogic)
#include "tst_AgentViewLogic.moc"
