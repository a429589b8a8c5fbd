#include "CorvaneServices/Desktop/QuickToggleService.h"

#include "DbusMockService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {

class SilentMicrophone final : public MicrophoneControl
{
public:
    [[nodiscard]] std::optional<bool> isMuted() override { return std::nullopt; }
    bool setMuted(bool) override { return false; }
};

} // namespace

/// Runs on a private session bus (dbus-run-session) with a fake power-profiles-daemon.
class tst_QuickTogglePowerProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("GSETTINGS_BACKEND", "memory"); }
    void lowPowerFollowsTheActiveProfile_data();
    void lowPowerFollowsTheActiveProfile();
};

void tst_QuickTogglePowerProfiles::lowPowerFollowsTheActiveProfile_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("lowPower");

    QTest::newRow("power saver") << u"power-saver"_s << true;
    QTest::newRow("balanced") << u"balanced"_s << false;
    QTest::newRow("performance") << u"performance"_s << false;
}

void tst_QuickTogglePowerProfiles::lowPowerFollowsTheActiveProfile()
{
    QFETCH(QString, profile);
    QFETCH(bool, lowPower);

    DbusMockService mock;
    QVERIFY2(mock.startTemplate(u"power_profiles_daemon"_s, {{u"ActiveProfile"_s, profile}}), qPrintable(mock.errorString()));
    QuickToggleService service(std::make_unique<SilentMicrophone>(), mock.connection());
    QCOMPARE(service.current().lowPower, lowPower);

    // Switched while running: the next reading follows.
    QVERIFY(mock.setMockProperty(u"net.hadess.PowerProfiles"_s, u"ActiveProfile"_s,
                                 lowPower ? u"balanced"_s : u"power-saver"_s, u"/net/hadess/PowerProfiles"_s));
    QCOMPARE(service.current().lowPower, !lowPower);
}

QTEST_GUILESS_MAIN(tst_QuickTogglePowerProfiles)
#include "tst_QuickTogglePowerProfiles.moc"
