/*
 * Checks the panel's presentation state on its own, without windows, a clock or a controller.
 * Property writes go through Qt's meta-object system, so one test body covers every row of a
 * table. The other tests use the setters and beginWelcome() directly, because the expanded and
 * welcome flags depend on each other: starting a welcome expands the panel, and collapsing the
 * panel ends the welcome.
 */
#include "CorvanePanelUI/State/NotchPanelState.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace NotchPanelStateTest {

/// The panel's presentation state: silent equal writes, the welcome rules.
class tst_NotchPanelState : public QObject
{
    Q_OBJECT

private slots:
    void freshState();
    void equalWritesNotifyNobody_data();
    void equalWritesNotifyNobody();
    void collapsingEndsTheWelcome();
    void beginWelcome_data();
    void beginWelcome();
    void beginWelcomeTwice();
};

void tst_NotchPanelState::freshState()
{
    // The constructor argument sets only the energy flag, and the rest must start at their
    // defaults. The inset is the one number here that does not start at zero.
    const NotchPanelState state(true);
    QVERIFY(state.conservesEnergy());
    QVERIFY(!state.isExpanded());
    QVERIFY(!state.welcomePresented());
    QVERIFY(!state.agentPresented());
    QVERIFY(!state.searchPresented());
    QVERIFY(!state.lockScreenActive());
    QVERIFY(!state.animatesGeometry());
    QCOMPARE(state.lockScreenTopInset(), 32.0);
    QCOMPARE(state.hardwareNotchWidth(), 0.0);
    QCOMPARE(state.hardwareNotchHeight(), 0.0);
    QCOMPARE(state.targetWidth(), 0.0);
    QCOMPARE(state.targetHeight(), 0.0);
}

// Every value must differ from the default of a fresh state, or the first write would send no
// signal. The inset row uses 24 because the default is 32, while 32 works for the housing height,
// which starts at 0.
void tst_NotchPanelState::equalWritesNotifyNobody_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("expanded") << QByteArray("isExpanded") << QVariant(true);
    QTest::newRow("welcome") << QByteArray("welcomePresented") << QVariant(true);
    QTest::newRow("agent") << QByteArray("agentPresented") << QVariant(true);
    QTest::newRow("search") << QByteArray("searchPresented") << QVariant(true);
    QTest::newRow("lock screen") << QByteArray("lockScreenActive") << QVariant(true);
    QTest::newRow("lock-screen inset") << QByteArray("lockScreenTopInset") << QVariant(24.0);
    QTest::newRow("housing width") << QByteArray("hardwareNotchWidth") << QVariant(180.0);
    QTest::newRow("housing height") << QByteArray("hardwareNotchHeight") << QVariant(32.0);
    QTest::newRow("target width") << QByteArray("targetWidth") << QVariant(680.0);
    QTest::newRow("target height") << QByteArray("targetHeight") << QVariant(420.0);
    QTest::newRow("animates") << QByteArray("animatesGeometry") << QVariant(true);
    QTest::newRow("conserves energy") << QByteArray("conservesEnergy") << QVariant(true);
}

void tst_NotchPanelState::equalWritesNotifyNobody()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    NotchPanelState state;
    // Properties are found by name at run time, so the compiler does not catch a misspelt row. An
    // unknown name gives an invalid property whose write returns false, and the row fails.
    const QMetaProperty meta = state.metaObject()->property(state.metaObject()->indexOfProperty(property));
    QSignalSpy changed(&state, meta.notifySignal());

    QVERIFY(meta.write(&state, value));
    QCOMPARE(changed.size(), 1);
    QVERIFY(meta.write(&state, value));
    // Two writes of one value leave the count at 1: the first changes the state and notifies, the
    // second must stay silent.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(meta.read(&state), value);
}

void tst_NotchPanelState::collapsingEndsTheWelcome()
{
    NotchPanelState state;
    state.setWelcomePresented(true);
    // The welcome flag is set before expanding, so this also shows that expanding does not clear
    // it.
    state.setExpanded(true);
    QVERIFY(state.welcomePresented());

    // Setting the same expanded value again leaves the welcome up; collapsing ends it.
    state.setExpanded(true);
    QVERIFY(state.welcomePresented());
    // The spy is created only now, so the earlier write of true is not counted and the single
    // signal belongs to the collapse.
    QSignalSpy welcomeChanged(&state, &NotchPanelState::welcomePresentedChanged);
    state.setExpanded(false);
    QVERIFY(!state.welcomePresented());
    QCOMPARE(welcomeChanged.size(), 1);

    // Even a write of false to a panel already compact clears a welcome flagged meanwhile.
    state.setWelcomePresented(true);
    // The panel is already compact, so this write changes nothing about the expanded flag. A
    // setter that returned on an equal value before clearing the welcome would leave the flag set
    // here.
    state.setExpanded(false);
    QVERIFY(!state.welcomePresented());
}

// Each refused row has exactly one condition true, so each one must block the welcome by itself.
void tst_NotchPanelState::beginWelcome_data()
{
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("agent");
    QTest::addColumn<bool>("search");
    QTest::addColumn<bool>("begins");
    QTest::newRow("compact, nothing presented") << false << false << false << true;
    QTest::newRow("already expanded") << true << false << false << false;
    QTest::newRow("compact with the agent composer") << false << true << false << false;
    QTest::newRow("compact with the search palette") << false << false << true << false;
}

void tst_NotchPanelState::beginWelcome()
{
    QFETCH(bool, expanded);
    QFETCH(bool, agent);
    QFETCH(bool, search);
    QFETCH(bool, begins);
    NotchPanelState state;
    state.setExpanded(expanded);
    state.setAgentPresented(agent);
    state.setSearchPresented(search);

    QCOMPARE(state.beginWelcome(), begins);
    QCOMPARE(state.welcomePresented(), begins);
    // A welcome that begins also expands the panel, and a refused one leaves it as it was. The
    // agent row gives false || false, so the panel stays compact; the already expanded row gives
    // true || false, so it stays open.
    QCOMPARE(state.isExpanded(), expanded || begins);
    QCOMPARE(state.agentPresented(), agent);
    QCOMPARE(state.searchPresented(), search);
}

// The first call leaves the panel expanded, which is itself a reason to refuse the second. The
// spies start between the two calls, so a count of zero means the refusal sent no signal and did
// not switch a flag off and on again.
void tst_NotchPanelState::beginWelcomeTwice()
{
    NotchPanelState state;
    QVERIFY(state.beginWelcome());
    QSignalSpy expandedChanged(&state, &NotchPanelState::isExpandedChanged);
    QSignalSpy welcomeChanged(&state, &NotchPanelState::welcomePresentedChanged);
    QVERIFY(!state.beginWelcome());
    QVERIFY(state.welcomePresented());
    QVERIFY(state.isExpanded());
    QCOMPARE(expandedChanged.size(), 0);
    QCOMPARE(welcomeChanged.size(), 0);
}

} // namespace NotchPanelStateTest

// The state needs no windows, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(NotchPanelStateTest::tst_NotchPanelState)
#include "tst_NotchPanelState.moc"
