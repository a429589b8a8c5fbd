/*
 * Runs onboarding and What's New against settings in memory and a scripted desktop, then checks
 * the feature's state and, where something must last, the stored keys. The flow's services read
 * its fields at the moment of the call, so a test can change the desktop or the release notes and
 * have the next call see it. Calling make() again stands for a restart, and is also needed after a
 * test writes a key by hand, since settings are read only there. Activation is played by emitting
 * the application's own signal.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"
#include "ScriptedReadinessProvider.h"

#include "AsyncTestSupport.h"

#include "CorvaneFeatures/Onboarding/OnboardingFeature.h"
#include "CorvaneModels/App/AppVersion.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace OnboardingFeatureTest {

namespace {

/// Onboarding on settings in memory, with a desktop offering `desktop`, release notes for
/// `release` (none when empty) and a count of the players' reads.
struct OnboardingFlow {
    // Declared ahead of the feature together with the provider, so both outlive it. The lambdas
    // below capture this, which ties them to the flow's address: a flow must stay where it was
    // built.
    FeatureTestContext context;
    ReadinessReport desktop;
    int checks = 0;
    // Counts the checks and returns a copy of the desktop as it is at that moment, so a change
    // made between two checks shows up in the second one only.
    ScriptedReadinessProvider provider{[this] {
        ++checks;
        return desktop;
    }};
    // Starts as the running version, so by default there are notes to show for it.
    std::optional<QString> release = AppVersion::marketing;
    int playerReads = 0;
    std::unique_ptr<OnboardingFeature> feature;

    OnboardingFlow() { make(); }

    /// A new feature over the same settings, as after a restart.
    void make()
    {
        feature = std::make_unique<OnboardingFeature>(context.context(), OnboardingServices{
            .readiness = [this]() -> ReadinessProvider & { return provider; },
            .whatsNewRelease = [this] {
                // The notes themselves are left empty; what the tests vary is whether a release
                // exists at all.
                return release ? std::optional(WhatsNewRelease{*release, {}}) : std::nullopt;
            },
            .readPlayers = [this] { ++playerReads; },
        });
        feature->load(SettingsReader(*context.settings));
    }

    [[nodiscard]] const OnboardingState &state() const { return *feature->state(); }

    // Rebuilds a report from the separate state properties, so that a test can compare it in one
    // step with the report the desktop gave.
    [[nodiscard]] ReadinessReport shown() const
    {
        // The state holds the tray protocol as a name, which is matched back to its value:
        // "XEmbed" gives xembed. A name that matches neither known protocol leaves none.
        TrayProtocol tray = TrayProtocol::none;
        for (const TrayProtocol known : {TrayProtocol::statusNotifierItem, TrayProtocol::xembed}) {
            if (state().trayProtocol() == trayProtocolName(known))
                tray = known;
        }
        return {state().keyringAvailable(), state().geoClueAvailable(), state().mediaPlayerSeen(), tray,
                state().x11Session()};
    }
};

/// What the desktop tells Qt when the user switches to Corvane or away from it.
void announceState(Qt::ApplicationState state)
{
    // Only the signal goes out; what QGuiApplication::applicationState() returns is not changed by
    // it.
    Q_EMIT qGuiApp->applicationStateChanged(state);
}

} // namespace

/// Onboarding and What's New on their feature: completing onboarding for good and what it does
/// to What's New, the notes once per version, media control asked for once, the desktop checks
/// and their re-reading on activation, the stored keys read back, and the views cannot write
/// the state.
class tst_OnboardingFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completingOnAFreshInstallRecordsTheVersion()
    {
        OnboardingFlow f;
        // Opened first, so that the check below proves completing closes the sheet.
        f.feature->setOnboardingVisible(true);

        f.feature->completeOnboarding();

        QVERIFY(f.state().onboardingCompleted());
        QVERIFY(!f.state().showOnboarding());
        QVERIFY(!f.state().showWhatsNew());
        // With no version seen before, completing records the current one. That is why the next
        // start has no What's New to show to a new user.
        QCOMPARE(f.state().lastSeenWhatsNewVersion(), std::optional<QString>(AppVersion::marketing));
        QCOMPARE(f.context.settings->boolean(u"onboardingCompleted"_s), true);
        QCOMPARE(f.context.settings->string(u"lastSeenWhatsNewVersion"_s), std::optional<QString>(AppVersion::marketing));

        // The next start reads both back and shows neither sheet.
        f.make();
        QVERIFY(f.state().onboardingCompleted());
        f.feature->presentWhatsNewIfNeeded();
        QVERIFY(!f.state().showWhatsNew());
    }

    void completingKeepsAnEarlierSeenVersion()
    {
        OnboardingFlow f;
        // The constructor has already loaded the settings, so the key takes effect only with the
        // make() below.
        f.context.settings->set(u"lastSeenWhatsNewVersion"_s, u"1.0.0"_s);
        f.make();

        f.feature->completeOnboarding();

        // Completing must not overwrite a version that is already recorded. Were "1.0.0" replaced
        // by the current version, the notes would count as seen and What's New would stay hidden
        // below.
        QCOMPARE(f.state().lastSeenWhatsNewVersion(), std::optional<QString>(u"1.0.0"_s));
        QCOMPARE(f.context.settings->string(u"lastSeenWhatsNewVersion"_s), std::optional<QString>(u"1.0.0"_s));
        f.feature->presentWhatsNewIfNeeded();
        QVERIFY(f.state().showWhatsNew());
    }

    void closingTheSheetLeavesOnboardingToDo()
    {
        OnboardingFlow f;
        f.feature->setOnboardingVisible(true);
        QVERIFY(f.state().showOnboarding());

        // Hiding the sheet is not completing it: neither the flag in the state nor the stored key
        // may appear.
        f.feature->setOnboardingVisible(false);

        QVERIFY(!f.state().showOnboarding());
        QVERIFY(!f.state().onboardingCompleted());
        QVERIFY(!f.context.settings->contains(u"onboardingCompleted"_s));
    }

    void whatsNewOncePerVersion_data()
    {
        QTest::addColumn<std::optional<QString>>("lastSeen");
        QTest::addColumn<bool>("shown");

        QTest::newRow("never seen") << std::optional<QString>() << true;
        QTest::newRow("an older version seen") << std::optional<QString>(u"1.0.0"_s) << true;
        // Only equality with the current version counts as seen, so even "99.0.0" leads to the
        // notes being shown.
        QTest::newRow("a newer version seen: exact text, no ordering") << std::optional<QString>(u"99.0.0"_s) << true;
        QTest::newRow("this version seen") << std::optional<QString>(AppVersion::marketing) << false;
    }

    void whatsNewOncePerVersion()
    {
        QFETCH(std::optional<QString>, lastSeen);
        QFETCH(bool, shown);
        OnboardingFlow f;
        if (lastSeen)
            f.context.settings->set(u"lastSeenWhatsNewVersion"_s, *lastSeen);
        f.make();

        f.feature->presentWhatsNewIfNeeded();
        QCOMPARE(f.state().showWhatsNew(), shown);

        // Also runs in the row where nothing was shown. Dismissing leaves the current version in
        // the store, so asking again shows nothing.
        f.feature->dismissWhatsNew();
        QVERIFY(!f.state().showWhatsNew());
        QCOMPARE(f.context.settings->string(u"lastSeenWhatsNewVersion"_s), std::optional<QString>(AppVersion::marketing));
        f.feature->presentWhatsNewIfNeeded();
        QVERIFY(!f.state().showWhatsNew());
        // Opened by hand from the settings, it shows again.
        f.feature->openWhatsNew();
        QVERIFY(f.state().showWhatsNew());
    }

    void withoutNotesWhatsNewNeverShows()
    {
        OnboardingFlow f;
        // No make() is needed, because the release is looked up when the feature asks for it.
        f.release.reset();

        f.feature->presentWhatsNewIfNeeded();
        QVERIFY(!f.state().showWhatsNew());
        f.feature->openWhatsNew();
        QVERIFY(!f.state().showWhatsNew());
    }

    void mediaControlIsAskedForOnceAndRemembered()
    {
        OnboardingFlow f;

        f.feature->probeAutomation();

        QVERIFY(f.state().automationPrompted());
        QCOMPARE(f.context.settings->boolean(u"automationPrompted"_s), true);
        // The prompt goes along with exactly one read of the players; the restart below then finds
        // the flag in the settings.
        QCOMPARE(f.playerReads, 1);
        f.make();
        QVERIFY(f.state().automationPrompted());
    }

    void checkShowsTheDesktop_data()
    {
        QTest::addColumn<ReadinessReport>("report");

        const TrayProtocol none = TrayProtocol::none;
        QTest::newRow("nothing there") << ReadinessReport{};
        // The values are positional, in the order shown() uses: keyring, GeoClue, media player,
        // tray, X11 session.
        QTest::newRow("everything there") << ReadinessReport{true, true, true, TrayProtocol::statusNotifierItem, true};
        QTest::newRow("keyring only") << ReadinessReport{true, false, false, none, false};
        QTest::newRow("GeoClue only") << ReadinessReport{false, true, false, none, false};
        QTest::newRow("a player only") << ReadinessReport{false, false, true, none, false};
        QTest::newRow("an XEmbed tray only") << ReadinessReport{false, false, false, TrayProtocol::xembed, true};
        QTest::newRow("GNOME on Wayland without the tray extension") << ReadinessReport{true, true, true, none, false};
    }

    void checkShowsTheDesktop()
    {
        QFETCH(ReadinessReport, report);
        OnboardingFlow f;
        f.desktop = report;

        f.feature->checkReadiness();

        // Waits with the event loop running, as the check may finish after the call returns. A
        // count of exactly one also shows that building and loading the feature check nothing by
        // themselves.
        QTRY_COMPARE(f.checks, 1);
        QCOMPARE(f.shown(), report);
    }

    void activationChecksAgainWhileShown()
    {
        OnboardingFlow f;
        f.feature->setOnboardingVisible(true);
        f.feature->checkReadiness();
        QTRY_COMPARE(f.checks, 1);
        QVERIFY(!f.state().mediaPlayerSeen());

        // The user started a player and installed the tray extension elsewhere, then came back.
        f.desktop.mediaPlayer = true;
        f.desktop.tray = TrayProtocol::xembed;
        // Going inactive must not start a check. Settling first gives an unwanted one time to run
        // and be counted.
        announceState(Qt::ApplicationInactive);
        AsyncTestSupport::settle();
        QCOMPARE(f.checks, 1);
        announceState(Qt::ApplicationActive);

        // Waits for the state and not for the counter, which goes up before the report is returned
        // to the feature.
        QTRY_VERIFY(f.state().mediaPlayerSeen());
        QCOMPARE(f.state().trayProtocol(), u"XEmbed"_s);
        QCOMPARE(f.checks, 2);
    }

    // The sheet is never opened here, so activation must not read the desktop again, and the
    // keyring that has since appeared stays unreported.
    void activationLeavesAClosedSheetAlone()
    {
        OnboardingFlow f;
        f.feature->checkReadiness();
        QTRY_COMPARE(f.checks, 1);

        f.desktop.keyring = true;
        announceState(Qt::ApplicationActive);
        AsyncTestSupport::settle();

        QCOMPARE(f.checks, 1);
        QVERIFY(!f.state().keyringAvailable());
    }

    void stateIsReadOnlyToViews()
    {
        OnboardingFlow f;
        // Tries to set true because the flag starts out false; a write that got through would be
        // visible in the check below.
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "OnboardingState", "state.showOnboarding = true");
        QVERIFY(!f.state().showOnboarding());
    }
};

} // namespace OnboardingFeatureTest

// Creates the QGuiApplication whose signal announceState() emits.
QTEST_MAIN(OnboardingFeatureTest::tst_OnboardingFeature)
#include "tst_OnboardingFeature.moc"
