/*
 * Checks the quick toggles through a model whose QuickToggleService is real but whose microphone
 * is a fake held in memory. A toggle or refresh goes from the model to the service and comes back
 * as a new QuickToggleState, which mostly arrives later, so the tests wait for it with QTRY checks
 * or settle(). The colour scheme goes through GSettings, redirected to a key file before the first
 * test runs.
 */
#include "ModelUnderTest.h"

#include "CorvaneServices/Audio/MicrophoneControl.h"
#include "CorvaneServices/Desktop/QuickToggleService.h"

#include "TestEnvironment.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace QuickToggleControlTest {

namespace {

/// A default input in memory; `present` false has none.
class ToggleCardMicrophone final : public MicrophoneControl
{
public:
    bool present = true;
    bool muted = false;

    QCoro::Task<std::optional<bool>> isMuted() override
    {
        // No value means there is no input to read, which differs from false, an input that is not
        // muted.
        co_return present ? std::optional(muted) : std::nullopt;
    }
    QCoro::Task<bool> setMuted(bool value) override
    {
        // Without an input the request is refused and the flag left alone. Neither branch emits
        // changed(), so a test that needs the announcement emits it itself.
        if (!present)
            co_return false;
        muted = value;
        co_return true;
    }
};

/// A model whose switches reach the microphone above and a colour scheme kept in a GSettings
/// key file under the test's own folders.
struct ToggleFixture {
    // Borrowed from the service, which owns it. It must be declared before the model: the model's
    // initializer fills it in, and a later declaration would set it back to null afterwards.
    ToggleCardMicrophone *microphone = nullptr;
    ModelUnderTest test{[this](FakeAppModelFactory &factory) {
        auto owned = std::make_unique<ToggleCardMicrophone>();
        microphone = owned.get();
        // No bus connection of this name is opened here, so the service gets a disconnected one
        // and does not reach the session bus.
        factory.quickToggles = std::make_unique<QuickToggleService>(std::move(owned),
                                                                    QDBusConnection(u"corvane-no-bus"_s));
    }};

    ToggleFixture() { test.settleAndForget(); }
    [[nodiscard]] AppModel &model() const { return *test.model; }
    [[nodiscard]] QuickToggleState toggles() const { return test.model->quickToggles(); }
};

} // namespace

/// The quick-toggles card's switches: read, flipped, and the sentences of what cannot be.
class tst_QuickToggleControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        TestEnvironment::isolateUserFolders();
        // Has to be set before the first GSettings use in this process, since the backend is
        // chosen once. The gsettings program started below inherits it and so writes to the same
        // key file.
        qputenv("GSETTINGS_BACKEND", "keyfile");
    }

    void equalReadingsNotifyNobody()
    {
        ToggleFixture f;
        // Makes the first reading a real change. The second reading is the same, so the count must
        // stay at 1.
        f.microphone->muted = true;
        QSignalSpy changes(&f.model(), &AppModelState::quickTogglesChanged);
        f.model().refreshQuickToggles();
        QTRY_VERIFY(f.toggles().microphoneMuted);
        f.model().refreshQuickToggles();
        AsyncTestSupport::settle();
        QCOMPARE(changes.size(), 1);
    }

    void switchesFlipWhatIsShown()
    {
        ToggleFixture f;
        f.model().toggleMicrophoneMute();
        QTRY_VERIFY(f.toggles().microphoneMuted);
        QVERIFY(f.microphone->muted);

        // Read, not assumed, so the test holds whichever scheme is in force; two flips then leave
        // it as found.
        const bool dark = f.toggles().darkMode;
        f.model().toggleDarkMode();
        QTRY_COMPARE(f.toggles().darkMode, !dark);
        f.model().toggleDarkMode();
        QTRY_COMPARE(f.toggles().darkMode, dark);
        QCOMPARE(f.model().workspaceMessage(), std::nullopt);
    }

    // Once the card has read the switches, a change made elsewhere reaches the model through
    // the source's own announcement: nothing reads on a timer.
    void aChangeMadeElsewhereIsReadWithoutAsking_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("colour scheme set by another program") << u"gsettings"_s;
        QTest::newRow("microphone muted elsewhere") << u"microphone"_s;
    }

    void aChangeMadeElsewhereIsReadWithoutAsking()
    {
        QFETCH(QString, source);
        ToggleFixture f;
        f.model().refreshQuickToggles();
        // Lets the first reading finish, so that what is noted as the state before is the one read
        // from the sources.
        AsyncTestSupport::settle();
        const QuickToggleState before = f.toggles();
        if (source == u"gsettings") {
            const QString program = QStandardPaths::findExecutable(u"gsettings"_s);
            if (program.isEmpty())
                QSKIP("gsettings is not installed");
            QProcess gsettings;
            // Sets the opposite of what is shown, as writing the same value again would change
            // nothing.
            gsettings.start(program, {u"set"_s, u"org.gnome.desktop.interface"_s, u"color-scheme"_s,
                                      before.darkMode ? u"default"_s : u"prefer-dark"_s});
            QVERIFY(gsettings.waitForFinished());
            QCOMPARE(gsettings.exitCode(), 0);
            QTRY_COMPARE(f.toggles().darkMode, !before.darkMode);
        } else {
            // Alters the flag behind the model's back and then announces it, as the model has no
            // other cause to read again.
            f.microphone->muted = !before.microphoneMuted;
            Q_EMIT f.microphone->changed();
            QTRY_COMPARE(f.toggles().microphoneMuted, !before.microphoneMuted);
        }
    }

    void whatCannotBeSwitchedSaysSo()
    {
        ToggleFixture f;
        f.microphone->present = false;
        f.model().toggleMicrophoneMute();
        QTRY_COMPARE(f.model().workspaceMessage(), std::optional(u"This microphone has no mute control."_s));
        f.model().toggleDesktopIcons();
        // Checked without waiting, as this sentence is set within the call. It replaces the
        // microphone's, so each must be checked before the next toggle.
        QCOMPARE(f.model().workspaceMessage(), std::optional(QuickToggleService::desktopIconsUnavailableMessage()));
        AsyncTestSupport::settle();
        QVERIFY(!f.toggles().desktopIconsHidden);
    }
};

} // namespace QuickToggleControlTest

QTEST_MAIN(QuickToggleControlTest::tst_QuickToggleControl)
#include "tst_QuickToggleControl.moc"
