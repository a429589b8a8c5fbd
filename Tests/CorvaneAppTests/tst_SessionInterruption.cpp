/*
 * Plays logind and the screen saver on mock D-Bus services and watches what AppDelegate does to a
 * fake agent, model and panels. A signal or property change goes from the mock to
 * LogindSessionSource, on to the delegate and from there into the fakes, which note calls in one
 * shared log. Source and delegate live through the whole run, so a test has to end with the
 * hold-Tab gesture armed for the next; init() resets just the fakes.
 */
#include "Corvane/App/AppDelegate.h"

#include "AsyncTestSupport.h"
#include "DbusMockService.h"
#include "FakeShell.h"

#include "CorvaneServices/Events/LogindSessionSource.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SessionInterruptionTest {

namespace {

const QString sessionInterface = u"org.freedesktop.login1.Session"_s;
const QString sessionPath = u"/org/freedesktop/login1/session/c1"_s;
const QString screenSaverName = u"org.freedesktop.ScreenSaver"_s;

} // namespace

/// Sleep, screen sleep and the lock, told by logind and the screen saver on a private bus,
/// stop the agent through the delegate; wake and unlock arm the hold-Tab gesture again.
class tst_SessionInterruption : public QObject
{
    Q_OBJECT

    DbusMockService m_logind;
    DbusMockService m_screenSaver;
    ShellLog m_log;
    FakeShellModel m_model{m_log};
    FakeShellAgent m_agent{m_log};
    FakePanelControllerFactory m_panels{m_log};
    FakeScreenList m_screens;
    FakeDashboard m_dashboard{m_log};
    std::unique_ptr<LogindSessionSource> m_session;
    std::unique_ptr<AppDelegate> m_delegate;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_logind.startTemplate(u"logind"_s), qPrintable(m_logind.errorString()));
        // The id c1 has to agree with sessionPath and with the id given to LogindSessionSource;
        // 1000u is unsigned because D-Bus arguments are typed.
        QVERIFY(m_logind.callMock(u"AddSession"_s, {u"c1"_s, u"seat0"_s, 1000u, u"user"_s, true}).type()
                == QDBusMessage::ReplyMessage);
        QVERIFY2(m_screenSaver.start(screenSaverName, u"/org/freedesktop/ScreenSaver"_s, screenSaverName),
                 qPrintable(m_screenSaver.errorString()));

        m_screens.ids = {1};
        m_session = std::make_unique<LogindSessionSource>(m_logind.connection(), m_screenSaver.connection(), u"c1"_s);
        m_delegate = std::make_unique<AppDelegate>(m_model, m_agent, m_panels, m_screens, m_dashboard, m_session.get());
        m_delegate->applicationDidFinishLaunching();
        m_session->start();
        // The source looks its session up over the bus; a change made before that is through could
        // go unheard, so the tests start after the call was seen and the loop has settled.
        QTRY_VERIFY(!m_logind.methodCalls(u"GetSession"_s).isEmpty());
        AsyncTestSupport::settle();
    }

    void init()
    {
        // An agent task runs, its composer is open and the search palette shows.
        m_agent.running = true;
        // An empty status shows that the text a test compares was set during that test; clearing
        // the log last drops what launching or an earlier test left in it.
        m_agent.status.clear();
        m_agent.composer = true;
        m_model.searchPresented = true;
        m_log.clear();
    }

    void lockStopsTheAgentAndUnlockRearms()
    {
        QVERIFY(m_delegate->agentHoldTab()->isInstalled());
        QVERIFY(m_logind.setMockProperty(sessionInterface, u"LockedHint"_s, true, sessionPath));
        // The change arrives through the event loop, so the first check polls; the ones after it
        // do not, which holds the delegate to doing the rest in the same turn.
        QTRY_VERIFY(!m_agent.running);
        QCOMPARE(m_agent.status,
                 u"Stopped because the computer locked or went to sleep. Start again when ready."_s);
        QVERIFY(!m_agent.composer);
        QVERIFY(!m_model.searchPresented);
        QVERIFY(!m_delegate->agentHoldTab()->isInstalled());
        // The list is compared whole: the agent is cancelled before its panel closes, and a
        // repeated or extra logged call fails the test.
        QCOMPARE(m_log.entries, (QStringList{u"agent.cancel"_s, u"agent.dismiss"_s, u"panel0.dismissAgent"_s,
                                             u"model.closeSearch"_s, u"panel0.dismissSearch"_s}));

        QVERIFY(m_logind.setMockProperty(sessionInterface, u"LockedHint"_s, false, sessionPath));
        QTRY_VERIFY(m_delegate->agentHoldTab()->isInstalled());
    }

    void sleepStopsTheAgent()
    {
        QVERIFY(m_logind.emitSignal(u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s, u"b"_s, {true},
                                    u"/org/freedesktop/login1"_s));
        QTRY_VERIFY(!m_agent.running);
        QCOMPARE(m_agent.status, AppDelegate::interruptionReason());
        QVERIFY(!m_delegate->agentHoldTab()->isInstalled());

        // The screens waking arms the gesture again.
        QVERIFY(m_logind.emitSignal(u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s, u"b"_s, {false},
                                    u"/org/freedesktop/login1"_s));
        QVERIFY(m_screenSaver.emitSignal(screenSaverName, u"ActiveChanged"_s, u"b"_s, {true}));
        QVERIFY(m_screenSaver.emitSignal(screenSaverName, u"ActiveChanged"_s, u"b"_s, {false}));
        QTRY_VERIFY(m_delegate->agentHoldTab()->isInstalled());
    }

    void screensSleepingStopsTheAgent()
    {
        QVERIFY(m_screenSaver.emitSignal(screenSaverName, u"ActiveChanged"_s, u"b"_s, {true}));
        QTRY_VERIFY(!m_agent.running);
        QVERIFY(!m_agent.composer);
        QVERIFY(!m_model.searchPresented);
        QVERIFY(m_screenSaver.emitSignal(screenSaverName, u"ActiveChanged"_s, u"b"_s, {false}));
        QTRY_VERIFY(m_delegate->agentHoldTab()->isInstalled());
    }

    void cleanupTestCase()
    {
        // The delegate was given a bare pointer to the session source, so it has to be destroyed
        // before the source is.
        m_delegate.reset();
        m_session.reset();
    }
};

} // namespace SessionInterruptionTest

QTEST_GUILESS_MAIN(SessionInterruptionTest::tst_SessionInterruption)
#include "tst_SessionInterruption.moc"
