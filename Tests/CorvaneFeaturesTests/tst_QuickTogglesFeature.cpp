/*
 * Runs the quick-toggles feature against a real QuickToggleService with a microphone held in
 * memory and a D-Bus connection name that no test opens. Calls go from the feature to the service,
 * and results come back through the feature's state, so most checks wait for them. Refusals are
 * read from the message and banner requests. The colour scheme lives in a settings file shared by
 * the tests, so a value set by one can still be there for the next.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "AsyncTestSupport.h"
#include "TestEnvironment.h"

#include "CorvaneFeatures/QuickToggles/QuickTogglesFeature.h"
#include "CorvaneServices/Audio/MicrophoneControl.h"
#include "CorvaneServices/Desktop/QuickToggleService.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace QuickTogglesFeatureTest {

namespace {

/// A default input in memory; `present` false has none.
class ToggleCardMicrophone final : public MicrophoneControl
{
public:
    bool present = true;
    bool muted = false;

    QCoro::Task<std::optional<bool>> isMuted() override
    {
        // No value means there is no input to ask, which is different from an input that is not
        // muted.
        co_return present ? std::optional(muted) : std::nullopt;
    }
    // Does not emit changed(); a test that plays an outside change raises the signal itself.
    QCoro::Task<bool> setMuted(bool value) override
    {
        if (!present)
            co_return false;
        muted = value;
        co_return true;
    }
};

/// The feature whose switches reach the microphone above and a colour scheme kept in a GSettings
/// key file under the test's own folders.
struct ToggleFixture {
    FeatureTestContext context;
    // Not owned: the service holds the object, so the pointer is good for as long as the service
    // lives.
    ToggleCardMicrophone *microphone = nullptr;
    std::unique_ptr<QuickToggleService> service;
    // This initialiser runs before the constructor body fills service, so the feature gets a
    // function to call later instead of a reference. Nothing may call it before then.
    QuickTogglesFeature feature{context.context(), [this]() -> QuickToggleService & { return *service; }};
    QStringList messages;
    QStringList banners; ///< their details

    ToggleFixture()
    {
        auto owned = std::make_unique<ToggleCardMicrophone>();
        // Taken before the move below, after which owned is null.
        microphone = owned.get();
        service = std::make_unique<QuickToggleService>(std::move(owned), QDBusConnection(u"corvane-no-bus"_s));
        QObject::connect(&context.requests, &FeatureRequests::workspaceMessageRequested,
                         [this](const std::optional<QString> &message) {
                             if (message)
                                 messages.append(*message);
                         });
        QObject::connect(&context.requests, &FeatureRequests::bannerRequested,
                         [this](const SystemEvent &banner) { banners.append(banner.detail); });
    }
    [[nodiscard]] QuickToggleState toggles() const { return feature.state()->quickToggles(); }
};

} // namespace

/// The quick-toggles card's switches on their feature: read, flipped, the sentences of what
/// cannot be, and a state the views cannot write.
class tst_QuickTogglesFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Both settings must be in place before the first use of GSettings, because GLib picks its
        // backend once per process. The gsettings program started below inherits them and so
        // writes to the same file.
        TestEnvironment::isolateUserFolders();
        qputenv("GSETTINGS_BACKEND", "keyfile");
    }

    void equalReadingsNotifyNobody()
    {
        ToggleFixture f;
        f.microphone->muted = true;
        // The spy is there before the first reading. That one turns the muted state from false to
        // true and counts once; the second finds the same values and must add nothing.
        QSignalSpy changes(f.feature.state(), &QuickTogglesState::quickTogglesChanged);
        f.feature.refreshQuickToggles();
        QTRY_VERIFY(f.toggles().microphoneMuted);
        f.feature.refreshQuickToggles();
        AsyncTestSupport::settle();
        QCOMPARE(changes.size(), 1);
    }

    void switchesFlipWhatIsShown()
    {
        ToggleFixture f;
        f.feature.toggleMicrophoneMute();
        QTRY_VERIFY(f.toggles().microphoneMuted);
        // The microphone itself is checked too, so a state that merely shows the switch as flipped
        // would fail.
        QVERIFY(f.microphone->muted);

        // The starting value is read and not assumed, and the second flip puts the shared scheme
        // back.
        const bool dark = f.toggles().darkMode;
        f.feature.toggleDarkMode();
        QTRY_COMPARE(f.toggles().darkMode, !dark);
        f.feature.toggleDarkMode();
        QTRY_COMPARE(f.toggles().darkMode, dark);
        QCOMPARE(f.messages, QStringList());
    }

    // Once the card has read the switches, a change made elsewhere reaches the feature through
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
        f.feature.refreshQuickToggles();
        // The first reading has to finish here, or before would hold the initial values instead of
        // the real ones.
        AsyncTestSupport::settle();
        const QuickToggleState before = f.toggles();
        if (source == u"gsettings") {
            const QString program = QStandardPaths::findExecutable(u"gsettings"_s);
            if (program.isEmpty())
                QSKIP("gsettings is not installed");
            QProcess gsettings;
            // Writes the opposite of the current scheme, since setting the same value again would
            // be no change to announce.
            gsettings.start(program, {u"set"_s, u"org.gnome.desktop.interface"_s, u"color-scheme"_s,
                                      before.darkMode ? u"default"_s : u"prefer-dark"_s});
            QVERIFY(gsettings.waitForFinished());
            QCOMPARE(gsettings.exitCode(), 0);
            QTRY_COMPARE(f.toggles().darkMode, !before.darkMode);
        } else {
            // The value changes before the signal, because a reading started by the signal must
            // find the new one.
            f.microphone->muted = !before.microphoneMuted;
            Q_EMIT f.microphone->changed();
            QTRY_COMPARE(f.toggles().microphoneMuted, !before.microphoneMuted);
        }
    }

    void whatCannotBeSwitchedSaysSo()
    {
        ToggleFixture f;
        f.microphone->present = false;
        f.feature.toggleMicrophoneMute();
        QTRY_COMPARE(f.messages, QStringList{u"This microphone has no mute control."_s});
        // This refusal is checked without waiting, so the message has to be there when the call
        // returns.
        f.feature.toggleDesktopIcons();
        QCOMPARE(f.messages.last(), QuickToggleService::desktopIconsUnavailableMessage());
        // On the card's banner as well, where the tile was pressed.
        QCOMPARE(f.banners, f.messages);
        // Leaves time for a late change, so the switch is shown to stay off after the refusal.
        AsyncTestSupport::settle();
        QVERIFY(!f.toggles().desktopIconsHidden);
    }

    void viewsCannotWriteTheState()
    {
        ToggleFixture f;
        // Assigning undefined must neither replace nor reset the toggles.
        ReadOnlyStateCheck::assignFromView(f.feature.state(), "QuickTogglesState", "state.quickToggles = undefined");
        QVERIFY(!f.toggles().darkMode);
    }
};

} // namespace QuickTogglesFeatureTest

QTEST_MAIN(QuickTogglesFeatureTest::tst_QuickTogglesFeature)
#include "tst_QuickTogglesFeature.moc"
