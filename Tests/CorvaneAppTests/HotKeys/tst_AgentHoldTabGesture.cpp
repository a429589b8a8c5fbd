/*
 * Runs the hold-Tab gesture against a fake key layer, a fake agent and a clock moved by hand, so
 * no real keyboard or waiting is involved. A test configures the gesture, which takes its grab on
 * the layer, then sends key events through that layer. The outcome is read from the gesture's
 * phase, the batches it replayed and how often it opened the agent. configure() has to come before
 * the first key, because the layer looks up the grab identifier among the grabs already taken.
 */
#include "Corvane/App/AgentHoldTab.h"

#include "FakeKeyLayer.h"

#include "CorvanePlatform/Concurrency/ManualClock.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;
namespace AgentHoldTabGestureTest {

using Phase = AgentTabGesture::Phase;

namespace {

// X keycodes. The gesture grabs neither key, so the fake layer delivers both with grab identifier
// 0.
constexpr quint8 aKey = 38;
constexpr quint8 shiftKey = 50;

/// The agent as the gesture sees it; open() shows the composer unless told not to.
class GestureAgent final : public ShellAgent
{
public:
    bool enabled = true;
    bool composer = false;
    // False keeps the composer hidden after open(), the state in which a held Tab's repeats are
    // dropped.
    bool openShowsComposer = true;
    int opens = 0;
    QString status;

    [[nodiscard]] bool isEnabled() const override { return enabled; }
    [[nodiscard]] bool composerVisible() const override { return composer; }
    void open() override
    {
        // Counted before the check, so a call shows up even when the agent is disabled and nothing
        // opens.
        ++opens;
        if (enabled && openShowsComposer)
            composer = true;
    }
    void dismiss() override { composer = false; }
    void cancel(const QString &) override {}
    // The callbacks are dropped, so this agent announces no change; the composer's state can be
    // learned only by asking composerVisible().
    void setOnConfigurationChange(Callback) override {}
    void setOnOpen(Callback) override {}
    void setOnClose(Callback) override {}
    void setOnPresentationChange(Callback) override {}
    void setShortcutStatus(const QString &text) override { status = text; }
};

/// Moves `clock` on by whole milliseconds: half a nanosecond over, so that the clock's
/// conversion to whole nanoseconds lands on the millisecond itself.
void advanceMilliseconds(ManualClock &clock, int milliseconds)
{
    // For 350 ms this adds 0.35 s plus half a nanosecond. A sum a hair below 350,000,000 ns, if
    // cut to whole nanoseconds, would become 349,999,999 and miss the threshold.
    clock.advance(milliseconds / 1000.0 + 0.5e-9);
}

// A leading + or - means press or release and a trailing * a repeat, so a repeated Tab press reads
// "+Tab*". Shift is the only modifier written; a Tab under Caps Lock reads like a plain one.
QString describe(const GlobalKeyEvent &event)
{
    QString name = event.keycode == AgentHoldTab::tabKeycode ? u"Tab"_s
        : event.keycode == aKey                            ? u"a"_s
        : event.keycode == shiftKey                        ? u"Shift"_s
                                                           : QString::number(event.keycode);
    if (event.state & GlobalKeyLayer::shiftMask)
        name.prepend(u"Shift-"_s);
    return (event.press ? u"+"_s : u"-"_s) + name + (event.autoRepeat ? u"*"_s : QString());
}

// Each replay() call is one batch, and batches are split by a bar. "+Tab +a | -Tab" is two calls,
// while the same events in one call read "+Tab +a -Tab", so a row also fixes how events are
// grouped. No replay gives an empty string.
QString describe(const QList<QList<GlobalKeyEvent>> &replays)
{
    QStringList batches;
    for (const QList<GlobalKeyEvent> &batch : replays) {
        QStringList events;
        for (const GlobalKeyEvent &event : batch)
            events.append(describe(event));
        batches.append(events.join(u' '));
    }
    return batches.join(u" | "_s);
}

} // namespace

/// The hold-Tab gesture's transitions, driven through a fake key layer.
class tst_AgentHoldTabGesture : public QObject
{
    Q_OBJECT

private slots:
    void transitions_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("composer");
        QTest::addColumn<bool>("keyboardLocked");
        QTest::addColumn<bool>("openShowsComposer");
        // Copied to the layer's endsPress. When true, a replay returns the gesture to idle where
        // it would otherwise stay passed through or held.
        QTest::addColumn<bool>("endsPress");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<QString>("replays");
        QTest::addColumn<int>("opens");

        // Steps: T+ Tab down, T* its repeat, T- Tab up, a+ another key, S+ Shift, ST+ Shift-Tab,
        // CT+ Tab with Caps Lock, hold (the threshold passes on the gesture's clock), lost
        // (delivery interrupted), stop.
        QTest::newRow("idle, Tab down: withheld") << u"T+"_s << false << false << true << false << Phase::pending
                                                  << QString() << 0;
        // The withheld press is discarded once the hold succeeds, so no Tab appears in the
        // replays.
        QTest::newRow("pending, threshold passes: composer opens")
            << u"T+ hold"_s << false << false << true << false << Phase::held << QString() << 1;
        QTest::newRow("pending, Tab up: the Tab is typed at release")
            << u"T+ T-"_s << false << false << true << false << Phase::idle << u"+Tab -Tab"_s << 0;
        QTest::newRow("pending, repeat: dropped")
            << u"T+ T*"_s << false << false << true << false << Phase::pending << QString() << 0;
        QTest::newRow("pending, another key: Tab first, then the key")
            << u"T+ a+"_s << false << false << true << false << Phase::passedThrough << u"+Tab +a"_s << 0;
        QTest::newRow("pending, Shift: Tab at once")
            << u"T+ S+"_s << false << false << true << false << Phase::passedThrough << u"+Tab +Shift"_s << 0;
        QTest::newRow("pending, delivery interrupted: Tab typed")
            << u"T+ lost"_s << false << false << true << false << Phase::passedThrough << u"+Tab"_s << 0;
        // Passing through ends the wait, so the clock step that would open the composer leaves
        // opens at 0.
        QTest::newRow("pending, another key, then the threshold: nothing opens")
            << u"T+ a+ hold"_s << false << false << true << false << Phase::passedThrough << u"+Tab +a"_s << 0;
        QTest::newRow("held, repeat while the composer is hidden: dropped")
            << u"T+ hold T*"_s << false << false << false << false << Phase::held << QString() << 1;
        QTest::newRow("held, repeat once the composer shows: passes")
            << u"T+ hold T*"_s << false << false << true << false << Phase::held << u"+Tab*"_s << 1;
        QTest::newRow("held, another key: passes")
            << u"T+ hold a+"_s << false << false << true << false << Phase::held << u"+a"_s << 1;
        QTest::newRow("held, Tab up: swallowed")
            << u"T+ hold T-"_s << false << false << true << false << Phase::idle << QString() << 1;
        QTest::newRow("passed through, Tab down: passes")
            << u"T+ a+ T+"_s << false << false << true << false << Phase::passedThrough << u"+Tab +a | +Tab"_s << 0;
        QTest::newRow("passed through, repeat: passes")
            << u"T+ a+ T*"_s << false << false << true << false << Phase::passedThrough << u"+Tab +a | +Tab*"_s
            << 0;
        QTest::newRow("passed through, Tab up: passes")
            << u"T+ a+ T-"_s << false << false << true << false << Phase::idle << u"+Tab +a | -Tab"_s << 0;
        // The layer sent only a press; stop() supplies the matching release itself.
        QTest::newRow("stop while pending: one whole Tab")
            << u"T+ stop"_s << false << false << true << false << Phase::idle << u"+Tab -Tab"_s << 0;
        // The grab is for Tab without modifiers, so the layer finds no match and sends identifier
        // 0. The gesture did not hold this key back and has nothing to replay.
        QTest::newRow("Shift-Tab: never withheld")
            << u"ST+"_s << false << false << true << false << Phase::idle << QString() << 0;
        QTest::newRow("idle, a shortcut's key: not the gesture's")
            << u"a+"_s << false << false << true << false << Phase::idle << QString() << 0;
        // The layer strips the lock bit before it looks up the grab, so this press matches the
        // plain Tab grab.
        QTest::newRow("Tab with Caps Lock: withheld")
            << u"CT+"_s << false << false << true << false << Phase::pending << QString() << 0;
        // The grab is still in place, so the gesture must replay what it lets through. Press and
        // release go at once, each in its own batch, rather than together at release.
        QTest::newRow("composer visible: never withheld")
            << u"T+ T-"_s << true << false << true << false << Phase::idle << u"+Tab | -Tab"_s << 0;
        QTest::newRow("keyboard lock on: never withheld")
            << u"T+"_s << false << true << true << false << Phase::idle << u"+Tab"_s << 0;

        // On X11 a replay lets go of the keyboard: the rest of that press never comes back.
        QTest::newRow("X11, another key: the press ends with the replay")
            << u"T+ a+"_s << false << false << true << true << Phase::idle << u"+Tab +a"_s << 0;
        // The first replay already returned the gesture to idle, so the second press starts a new
        // wait and adds no batch. With endsPress false the same steps give "+Tab +a | +Tab".
        QTest::newRow("X11, a new Tab after a replay: withheld again")
            << u"T+ a+ T+"_s << false << false << true << true << Phase::pending << u"+Tab +a"_s << 0;
        QTest::newRow("X11, held and another key: the press ends")
            << u"T+ hold a+"_s << false << false << true << true << Phase::idle << u"+a"_s << 1;
    }

    void transitions()
    {
        QFETCH(QString, steps);
        QFETCH(bool, composer);
        QFETCH(bool, keyboardLocked);
        QFETCH(bool, openShowsComposer);
        QFETCH(bool, endsPress);
        QFETCH(Phase, phase);
        QFETCH(QString, replays);
        QFETCH(int, opens);

        // Layer, agent and clock are declared before the gesture that uses them, so they are
        // destroyed after it.
        FakeKeyLayer layer;
        layer.endsPress = endsPress;
        GestureAgent agent;
        agent.openShowsComposer = openShowsComposer;
        ManualClock clock;
        AgentHoldTab gesture(agent, &layer, [&keyboardLocked] { return keyboardLocked; }, nullptr, clock);
        gesture.configure();
        // A gesture that failed to install could still satisfy rows that expect idle and no
        // replays.
        QVERIFY(gesture.isInstalled());
        // Set after configure(), so the row tests the decision made at the key press, not at
        // installation.
        agent.composer = composer;

        for (const QString &step : steps.split(u' ')) {
            // Time passes in the hold step alone, by exactly the threshold; all other steps happen
            // at the same instant.
            if (step == "T+"_L1)
                layer.send(true, AgentHoldTab::tabKeycode);
            else if (step == "T*"_L1)
                layer.send(true, AgentHoldTab::tabKeycode, 0, true);
            else if (step == "T-"_L1)
                layer.send(false, AgentHoldTab::tabKeycode);
            else if (step == "a+"_L1)
                layer.send(true, aKey);
            else if (step == "S+"_L1)
                layer.send(true, shiftKey);
            else if (step == "ST+"_L1)
                layer.send(true, AgentHoldTab::tabKeycode, GlobalKeyLayer::shiftMask);
            else if (step == "CT+"_L1)
                layer.send(true, AgentHoldTab::tabKeycode, GlobalKeyLayer::lockMask);
            else if (step == "hold"_L1)
                advanceMilliseconds(clock, AgentHoldTab::holdThresholdMs);
            else if (step == "lost"_L1)
                layer.interrupt();
            else if (step == "stop"_L1)
                gesture.stop();
            else
                QFAIL(qPrintable(u"unknown step "_s + step));
        }
        QCOMPARE(gesture.phase(), phase);
        QCOMPARE(describe(layer.replays), replays);
        QCOMPARE(agent.opens, opens);
    }

    // The hold counts from the press, to the millisecond: a press 1 ms short of the threshold
    // is still a tap.
    void holdThreshold_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<bool>("released");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<int>("opens");
        QTest::addColumn<QString>("replays");
        QTest::newRow("released at 332 ms: a tap") << 332 << true << Phase::idle << 0 << u"+Tab -Tab"_s;
        QTest::newRow("released at 349 ms: a tap") << 349 << true << Phase::idle << 0 << u"+Tab -Tab"_s;
        // The threshold is inclusive. The clock moves before the release is sent, so the composer
        // has already opened and the release is swallowed.
        QTest::newRow("released at 350 ms: a hold") << 350 << true << Phase::idle << 1 << QString();
        QTest::newRow("still down at 350 ms: held") << 350 << false << Phase::held << 1 << QString();
    }

    void holdThreshold()
    {
        QFETCH(int, heldMs);
        QFETCH(bool, released);
        QFETCH(Phase, phase);
        QFETCH(int, opens);
        QFETCH(QString, replays);

        FakeKeyLayer layer;
        GestureAgent agent;
        ManualClock clock;
        // No lock function is given. The rows still expect Tab to be withheld, so its absence
        // counts as unlocked.
        AgentHoldTab gesture(agent, &layer, {}, nullptr, clock);
        gesture.configure();
        QVERIFY(gesture.isInstalled());

        layer.send(true, AgentHoldTab::tabKeycode);
        advanceMilliseconds(clock, heldMs);
        if (released)
            layer.send(false, AgentHoldTab::tabKeycode);
        QCOMPARE(gesture.phase(), phase);
        QCOMPARE(agent.opens, opens);
        QCOMPARE(describe(layer.replays), replays);
    }

    void configureTwiceLeavesOneGrab()
    {
        FakeKeyLayer layer;
        GestureAgent agent;
        AgentHoldTab gesture(agent, &layer);
        gesture.configure();
        gesture.configure();
        // The fake appends a grab without looking for an equal one, so a second configure() that
        // simply grabbed again would leave two.
        QCOMPARE(layer.grabCount(AgentHoldTab::tabKeycode), 1);
        QCOMPARE(layer.grabs.first().first, (FakeKeyLayer::Combination{AgentHoldTab::tabKeycode, 0}));
        // One press reaches the gesture once, not once per configure().
        layer.send(true, AgentHoldTab::tabKeycode);
        layer.send(false, AgentHoldTab::tabKeycode);
        // A tap comes back as one batch of press and release; a gesture connected twice would
        // replay it twice.
        QCOMPARE(layer.replays.size(), 1);
        gesture.stop();
        QCOMPARE(layer.grabCount(AgentHoldTab::tabKeycode), 0);
        QVERIFY(!gesture.isInstalled());
    }

    void statusSentences_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("installed");
        QTest::newRow("agent off") << false << false << false << u"Enable the agent to use hold Tab."_s << false;
        QTest::newRow("Wayland session")
            << true << true << false << u"Hold Tab needs an X11 session. The menu button still works."_s << false;
        QTest::newRow("Tab taken by another program")
            << true << false << true << u"Hold Tab is unavailable. Another program is using the Tab key."_s << false;
        QTest::newRow("ready") << true << false << false << u"Hold Tab for 350 ms · short Tab is delivered on release"_s
                               << true;
    }

    void statusSentences()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, wayland);
        QFETCH(bool, refused);
        QFETCH(QString, status);
        QFETCH(bool, installed);
        // Session type, refusal and agent state are all set before configure(), whose result
        // depends on them.
        FakeKeyLayer layer;
        layer.wayland = wayland;
        if (refused)
            layer.refused.insert(AgentHoldTab::tabKeycode);
        GestureAgent agent;
        agent.enabled = enabled;
        AgentHoldTab gesture(agent, &layer);
        gesture.configure();
        QCOMPARE(agent.status, status);
        QCOMPARE(gesture.isInstalled(), installed);
        QCOMPARE(layer.grabs.size(), installed ? 1 : 0);
        // A refused grab leaves nothing to let go of.
        gesture.stop();
        // The fake records an ungrab call even when no grab matches, so a needless one from stop()
        // would be counted.
        QCOMPARE(layer.ungrabCalls.size(), installed ? 1 : 0);
    }
};

} // namespace AgentHoldTabGestureTest

// Runs on a QCoreApplication, so no display is needed. The macro defines main() and must stand
// outside the namespace; the moc file is included because the Q_OBJECT class lives in a source
// file.
QTEST_GUILESS_MAIN(AgentHoldTabGestureTest::tst_AgentHoldTabGesture)
#include "tst_AgentHoldTabGesture.moc"
