/*
 * Checks global shortcuts and the Tab-hold gesture against a real X server. initTestCase() starts
 * the server, then the logger window, then the key layer, in that order, because the later ones
 * need the display name the server prints. Each test types through xdotool() and compares what the
 * shortcut or gesture did in this process with the key lines the logger wrote, which collect in
 * m_lines. Both arrive with a delay through the event loop, so the checks that wait for a key poll
 * with the QTRY macros.
 */
#include "Corvane/App/AgentHoldTab.h"
#include "Corvane/App/GlobalHotKey.h"
#include "Corvane/App/X11GlobalKeyLayer.h"

#include "CorvaneModels/Input/KeyCombo.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace GlobalKeysX11Test {

namespace {

/// The agent the gesture summons; open() shows its composer.
class X11TestAgent final : public ShellAgent
{
public:
    int opens = 0;
    bool composer = false;

    [[nodiscard]] bool isEnabled() const override { return true; }
    [[nodiscard]] bool composerVisible() const override { return composer; }
    void open() override
    {
        ++opens;
        composer = true;
    }
    void dismiss() override { composer = false; }
    void cancel(const QString &) override {}
    void setOnConfigurationChange(Callback) override {}
    void setOnOpen(Callback) override {}
    void setOnClose(Callback) override {}
    void setOnPresentationChange(Callback) override {}
};

} // namespace

/// The X11 key layer on a private X server: xdotool types as a keyboard would, and a small
/// window that holds the focus logs which keys reach it.
class tst_GlobalKeysX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The children's environments are copied from this process further down, so clearing these
        // here also keeps a Wayland session from reaching the logger and xdotool.
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_SESSION_TYPE");
        const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
        if (xvfb.isEmpty() || QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
            QSKIP("Xvfb and xdotool are needed");
        m_xvfb.setProgram(xvfb);
        // No key repeats: once the composer shows, a held Tab's repeats are typed on purpose,
        // and on a loaded machine a hold could otherwise last past the repeat delay.
        m_xvfb.setArguments({u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"640x480x24"_s, u"-nolisten"_s,
                             u"tcp"_s, u"-noreset"_s, u"-ardelay"_s, u"600000"_s});
        m_xvfb.start();
        QVERIFY(m_xvfb.waitForStarted());
        // With -displayfd 1 the server picks a free display number itself and prints it on its
        // standard output once it is ready; a line "99" becomes the display name ":99".
        QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 10000);
        m_display = ':' + m_xvfb.readLine().trimmed();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, QString::fromLatin1(m_display));
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        m_logger.setProcessEnvironment(environment);
        m_logger.setProgram(QStringLiteral(CORVANE_KEY_LOGGER));
        m_logger.start();
        QVERIFY(m_logger.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(readLogger().contains(u"ready"_s), 15000);
        xdotool({u"mousemove"_s, u"100"_s, u"100"_s});

        m_layer = X11GlobalKeyLayer::open(m_display);
        QVERIFY(m_layer);
        QVERIFY(m_layer->numLockMask() != 0);
    }

    void init()
    {
        m_lines.clear();
        // Whatever an earlier test left on its way is read and dropped.
        QCoreApplication::processEvents();
        // readLogger() appends to m_lines, so the list has to be cleared after it; leftovers would
        // break the tests that compare the whole list.
        readLogger();
        m_lines.clear();
    }

    void shortcutRunsItsActionAndAReplacedOneLetsGo()
    {
        int toggles = 0;
        auto toggle = std::make_unique<GlobalHotKey>(KeyCombo::defaultToggle.keyCode,
                                                     KeyCombo::defaultToggle.modifiers, [&] { ++toggles; },
                                                     m_layer.get());
        QVERIFY(toggle->isRegistered());
        // Another program cannot take the combination now, with or without Caps Lock.
        std::unique_ptr<X11GlobalKeyLayer> other = X11GlobalKeyLayer::open(m_display);
        // X gives a key with one exact set of modifiers to a single client, so a refusal here
        // shows that the layer holds the pair. Caps Lock counts as a modifier, which makes the
        // variant with lockMask a grab of its own.
        QVERIFY(!other->grab(65, GlobalKeyLayer::controlMask | GlobalKeyLayer::shiftMask, 1));
        QVERIFY(!other->grab(65, GlobalKeyLayer::controlMask | GlobalKeyLayer::shiftMask | GlobalKeyLayer::lockMask,
                             1));

        xdotool({u"key"_s, u"ctrl+shift+space"_s});
        QTRY_COMPARE(toggles, 1);
        // Held down, it fires once.
        xdotool({u"keydown"_s, u"ctrl+shift+space"_s});
        xdotool({u"keyup"_s, u"ctrl+shift+space"_s});
        QTRY_COMPARE(toggles, 2);

        // The new shortcut takes the old one's place; the old combination reaches the window.
        int newToggles = 0;
        auto replacement = std::make_unique<GlobalHotKey>(12, KeyCombo::commandBit | KeyCombo::optionBit,
                                                          [&] { ++newToggles; }, m_layer.get());
        // The replacement is registered before this assignment destroys the old hotkey, so for a
        // moment both are held. From then on keycode 65, the space key, must pass through to the
        // logger.
        toggle = std::move(replacement);
        xdotool({u"key"_s, u"ctrl+shift+space"_s});
        QTRY_VERIFY(keyLines().contains(u"press 65"_s));
        xdotool({u"key"_s, u"ctrl+alt+q"_s});
        QTRY_COMPARE(newToggles, 1);
        // A late call of the old action could still be queued; running the events first lets it be
        // counted before the comparison.
        QCoreApplication::processEvents();
        QCOMPARE(toggles, 2);
        QVERIFY(other->grab(65, GlobalKeyLayer::controlMask | GlobalKeyLayer::shiftMask, 1));
    }

    void shortTabArrivesAtRelease()
    {
        X11TestAgent agent;
        AgentHoldTab gesture(agent, m_layer.get());
        gesture.configure();
        QVERIFY(gesture.isInstalled());

        xdotool({u"keydown"_s, u"Tab"_s});
        // While the phase is pending the window has seen nothing; it gets press and release
        // together once the key goes up. Keycode 23 is Tab.
        QTRY_COMPARE(gesture.phase(), AgentTabGesture::Phase::pending);
        readLogger();
        QVERIFY(keyLines().isEmpty());
        xdotool({u"keyup"_s, u"Tab"_s});
        QTRY_COMPARE(keyLines(), (QStringList{u"press 23"_s, u"release 23"_s}));
        QCOMPARE(agent.opens, 0);
        QCOMPARE(gesture.phase(), AgentTabGesture::Phase::idle);
    }

    void heldTabOpensTheComposerAndTypesNothing()
    {
        X11TestAgent agent;
        AgentHoldTab gesture(agent, m_layer.get());
        gesture.configure();
        xdotool({u"keydown"_s, u"Tab"_s});
        // Tab stays down while this polls, so the hold time runs out and open() is called. The
        // release that follows must be swallowed too.
        QTRY_COMPARE(agent.opens, 1);
        xdotool({u"keyup"_s, u"Tab"_s});
        QTRY_COMPARE(gesture.phase(), AgentTabGesture::Phase::idle);
        // A key typed afterwards arrives alone: no Tab came before it.
        xdotool({u"key"_s, u"b"_s});
        QTRY_COMPARE(keyLines(), (QStringList{u"press 56"_s, u"release 56"_s}));
    }

    void modifiedTabArrivesAtOnce()
    {
        X11TestAgent agent;
        AgentHoldTab gesture(agent, m_layer.get());
        gesture.configure();
        xdotool({u"keydown"_s, u"shift+Tab"_s});
        // Shift is a key of its own to the logger, so the check looks for the Tab line instead of
        // comparing the whole list.
        QTRY_VERIFY(keyLines().contains(u"press 23"_s));
        QCOMPARE(gesture.phase(), AgentTabGesture::Phase::idle);
        xdotool({u"keyup"_s, u"shift+Tab"_s});
        QTRY_VERIFY(keyLines().contains(u"release 23"_s));
    }

    void tabThenAnotherKeyArriveInOrder()
    {
        X11TestAgent agent;
        AgentHoldTab gesture(agent, m_layer.get());
        gesture.configure();
        xdotool({u"keydown"_s, u"Tab"_s});
        QTRY_COMPARE(gesture.phase(), AgentTabGesture::Phase::pending);
        // A second key decides a pending Tab against the hold: the withheld press has to go out
        // before "press 38", or the window would see the letter first.
        xdotool({u"keydown"_s, u"a"_s});
        xdotool({u"keyup"_s, u"a"_s});
        xdotool({u"keyup"_s, u"Tab"_s});
        const QStringList inOrder{u"press 23"_s, u"press 38"_s, u"release 38"_s, u"release 23"_s};
        QTRY_VERIFY2(keyLines() == inOrder, qPrintable(keyLines().join(u", "_s)));
        QCOMPARE(agent.opens, 0);
        // The next Tab is withheld again.
        xdotool({u"keydown"_s, u"Tab"_s});
        QTRY_COMPARE(gesture.phase(), AgentTabGesture::Phase::pending);
        // Stopping with a Tab still withheld must not lose it. The four lines from above fill
        // places 0 to 3, so this Tab's press and release are read from place 4.
        gesture.stop();
        xdotool({u"keyup"_s, u"Tab"_s});
        QTRY_COMPARE(keyLines().mid(4, 2), (QStringList{u"press 23"_s, u"release 23"_s}));
    }

    void cleanupTestCase()
    {
        // The layer closes its connection while the server still runs, and the logger is ended
        // before the server for the same reason. A process that never started, as after a skip, is
        // passed over.
        m_layer.reset();
        for (QProcess *process : {&m_logger, &m_xvfb}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
        }
    }

private:
    void xdotool(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, QString::fromLatin1(m_display));
        process.setProcessEnvironment(environment);
        process.start(u"xdotool"_s, arguments);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        // The layer reads what the server sent meanwhile.
        QCoreApplication::processEvents();
    }

    QStringList readLogger()
    {
        // Only whole lines are taken; a partly received one stays in the buffer for the next call.
        // The list keeps growing within a test until init() clears it.
        while (m_logger.canReadLine())
            m_lines.append(QString::fromUtf8(m_logger.readLine()).trimmed());
        return m_lines;
    }

    /// The key lines the window logged since the test began, repeats counted as presses.
    QStringList keyLines()
    {
        QStringList keys;
        for (QString line : readLogger()) {
            if (line == "ready"_L1)
                continue;
            line.remove(u" repeat"_s);
            keys.append(line);
        }
        return keys;
    }

    QProcess m_xvfb;
    QProcess m_logger;
    QByteArray m_display;
    QStringList m_lines;
    std::unique_ptr<X11GlobalKeyLayer> m_layer;
};

} // namespace GlobalKeysX11Test

// No GUI application is needed: the layer opens the display by name, and a core application
// supplies the event loop for it and for the processes.
QTEST_GUILESS_MAIN(GlobalKeysX11Test::tst_GlobalKeysX11)
#include "tst_GlobalKeysX11.moc"
