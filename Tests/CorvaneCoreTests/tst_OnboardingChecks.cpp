#include "ModelUnderTest.h"

#include "CorvaneServices/Desktop/DesktopReadinessChecks.h"
#include "CorvaneServices/Desktop/ReadinessProvider.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace OnboardingChecksTest {

namespace {

/// Answers each check with `report` as it stands then, and counts the checks.
struct ScriptedDesktop {
    ReadinessReport report;
    int checks = 0;
};

class ScriptedReadinessProvider final : public ReadinessProvider
{
public:
    explicit ScriptedReadinessProvider(std::shared_ptr<ScriptedDesktop> desktop)
        : m_desktop(std::move(desktop))
    {
    }

    QCoro::Task<ReadinessReport> check() override
    {
        ++m_desktop->checks;
        co_return m_desktop->report;
    }

private:
    std::shared_ptr<ScriptedDesktop> m_desktop;
};

struct OnboardingModel {
    std::shared_ptr<ScriptedDesktop> desktop = std::make_shared<ScriptedDesktop>();
    ModelUnderTest test{[this](FakeAppModelFactory &factory) {
        factory.readiness = std::make_unique<ScriptedReadinessProvider>(desktop);
    }};

    [[nodiscard]] ReadinessReport shown() const
    {
        const AppModel &model = *test.model;
        TrayProtocol tray = TrayProtocol::none;
        for (const TrayProtocol shownTray : {TrayProtocol::statusNotifierItem, TrayProtocol::xembed}) {
            if (model.trayProtocol() == trayProtocolName(shownTray))
                tray = shownTray;
        }
        return {model.keyringAvailable(), model.geoClueAvailable(), model.mediaPlayerSeen(), tray, model.x11Session()};
    }
};

/// What the desktop tells Qt when the user switches to Corvane or away from it.
void announceState(Qt::ApplicationState state)
{
    Q_EMIT qGuiApp->applicationStateChanged(state);
}

} // namespace

class tst_OnboardingChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkShowsTheDesktop_data();
    void checkShowsTheDesktop();
    void activationChecksAgainWhileShown();
    void activationLeavesAClosedViewAlone();
    void x11Session_data();
    void x11Session();
    void withoutBusesNothingIsThere();
};

void tst_OnboardingChecks::checkShowsTheDesktop_data()
{
    QTest::addColumn<ReadinessReport>("report");

    QTest::newRow("nothing there") << ReadinessReport{};
    const TrayProtocol none = TrayProtocol::none;
    QTest::newRow("everything there") << ReadinessReport{true, true, true, TrayProtocol::statusNotifierItem, true};
    QTest::newRow("keyring only") << ReadinessReport{true, false, false, none, false};
    QTest::newRow("GeoClue only") << ReadinessReport{false, true, false, none, false};
    QTest::newRow("a player only") << ReadinessReport{false, false, true, none, false};
    QTest::newRow("a StatusNotifier tray only") << ReadinessReport{false, false, false, TrayProtocol::statusNotifierItem, false};
    QTest::newRow("an XEmbed tray only") << ReadinessReport{false, false, false, TrayProtocol::xembed, true};
    QTest::newRow("GNOME on Wayland without the tray extension") << ReadinessReport{true, true, true, none, false};
}

void tst_OnboardingChecks::checkShowsTheDesktop()
{
    QFETCH(ReadinessReport, report);

    OnboardingModel onboarding;
    onboarding.desktop->report = report;
    onboarding.test.model->checkReadiness();

    QTRY_COMPARE(onboarding.desktop->checks, 1);
    QCOMPARE(onboarding.shown(), report);
}

void tst_OnboardingChecks::activationChecksAgainWhileShown()
{
    OnboardingModel onboarding;
    onboarding.test.model->setShowOnboarding(true);
    onboarding.test.model->checkReadiness();
    QTRY_COMPARE(onboarding.desktop->checks, 1);
    QVERIFY(!onboarding.test.model->mediaPlayerSeen());

    // The user started a player and installed the tray extension elsewhere, then came back.
    onboarding.desktop->report.mediaPlayer = true;
    onboarding.desktop->report.tray = TrayProtocol::xembed;
    announceState(Qt::ApplicationInactive);
    AsyncTestSupport::settle();
    QCOMPARE(onboarding.desktop->checks, 1);
    announceState(Qt::ApplicationActive);

    QTRY_VERIFY(onboarding.test.model->mediaPlayerSeen());
    QCOMPARE(onboarding.test.model->trayProtocol(), u"XEmbed"_s);
    QCOMPARE(onboarding.desktop->checks, 2);
}

void tst_OnboardingChecks::activationLeavesAClosedViewAlone()
{
    OnboardingModel onboarding;
    onboarding.test.model->checkReadiness();
    QTRY_COMPARE(onboarding.desktop->checks, 1);

    onboarding.desktop->report.keyring = true;
    announceState(Qt::ApplicationActive);
    AsyncTestSupport::settle();

    QCOMPARE(onboarding.desktop->checks, 1);
    QVERIFY(!onboarding.test.model->keyringAvailable());
}

void tst_OnboardingChecks::x11Session_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<bool>("x11");

    QTest::newRow("X11 session") << u"xcb"_s << "x11"_ba << true;
    QTest::newRow("no session type announced") << u"xcb"_s << QByteArray() << true;
    QTest::newRow("XWayland under a Wayland session") << u"xcb"_s << "wayland"_ba << false;
    QTest::newRow("native Wayland") << u"wayland"_s << "wayland"_ba << false;
    QTest::newRow("no display") << u"offscreen"_s << "tty"_ba << false;
}

void tst_OnboardingChecks::x11Session()
{
    QFETCH(QString, platform);
    QFETCH(QByteArray, sessionType);
    QFETCH(bool, x11);

    QCOMPARE(DesktopReadinessChecks::isX11Session(platform, sessionType), x11);
}

void tst_OnboardingChecks::withoutBusesNothingIsThere()
{
    // Buses that cannot be reached read as "not there", never as a hang or a failure.
    const QDBusConnection noBus(u"corvane-no-bus"_s);
    DesktopReadinessChecks checks(noBus, noBus, true);
    QCOMPARE(QCoro::waitFor(checks.check()), (ReadinessReport{false, false, false, TrayProtocol::none, true}));
}

} // namespace OnboardingChecksTest

QTEST_MAIN(OnboardingChecksTest::tst_OnboardingChecks)
#include "tst_OnboardingChecks.moc"
