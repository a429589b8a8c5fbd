/*
 * Checks how desktop readiness is determined and how it reaches the onboarding state. One test
 * sends a scripted report through the model; the others call DesktopReadinessChecks directly.
 */
#include "ModelUnderTest.h"

#include "ScriptedReadinessProvider.h"

#include "CorvaneFeatures/Onboarding/OnboardingFeature.h"
#include "CorvaneServices/Desktop/DesktopReadinessChecks.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace OnboardingChecksTest {

class tst_OnboardingChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFactorysDesktopReachesTheSheet();
    void x11Session_data();
    void x11Session();
    void withoutBusesNothingIsThere();
};

void tst_OnboardingChecks::theFactorysDesktopReachesTheSheet()
{
    // Declared before the model because the provider holds a reference to it and must not outlive
    // it.
    int checks = 0;
    ModelUnderTest test([&checks](FakeAppModelFactory &factory) {
        factory.readiness = std::make_unique<ScriptedReadinessProvider>([&checks] {
            ++checks;
            return ReadinessReport{true, false, true, TrayProtocol::xembed, true};
        });
    });
    const OnboardingState &shown = *test.model->onboarding()->state();

    test.model->onboarding()->checkReadiness();

    // Retries while events are processed, so the request need not have run the check by the time
    // it returns.
    QTRY_COMPARE(checks, 1);
    QVERIFY(shown.keyringAvailable());
    QVERIFY(!shown.geoClueAvailable());
    QVERIFY(shown.mediaPlayerSeen());
    QCOMPARE(shown.trayProtocol(), u"XEmbed"_s);
    QVERIFY(shown.x11Session());
}

void tst_OnboardingChecks::x11Session_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<bool>("x11");

    // The xcb platform alone does not decide: an empty session type still counts as X11, but
    // "wayland" rules it out, since XWayland clients also run on xcb.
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
    // The third argument is the one true value passed in, and it comes back as the one true field
    // of the report.
    DesktopReadinessChecks checks(noBus, noBus, true);
    QCOMPARE(QCoro::waitFor(checks.check()), (ReadinessReport{false, false, false, TrayProtocol::none, true}));
}

} // namespace OnboardingChecksTest

QTEST_MAIN(OnboardingChecksTest::tst_OnboardingChecks)
#include "tst_OnboardingChecks.moc"
