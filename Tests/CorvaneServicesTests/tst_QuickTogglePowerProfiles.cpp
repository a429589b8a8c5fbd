#include "CorvaneServices/Desktop/QuickToggleService.h"

#include "DbusMockService.h"
#include "TestEnvironment.h"

#include <QtTest/QTest>

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace {

class SilentMicrophone final : public MicrophoneControl
{
public:
    [[nodiscard]] QCoro::Task<std::optional<bool>> isMuted() override { co_return std::nullopt; }
    [[nodiscard]] QCoro::Task<bool> setMuted(bool) override { co_return false; }
};

} // namespace

/// Runs on a private session bus (dbus-run-session) with a fake power-profiles-daemon.
class tst_QuickTogglePowerProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::isolateUserFolders();
        qputenv("GSETTINGS_BACKEND", "keyfile");
    }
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
    QCOMPARE(QCoro::waitFor(service.current()).lowPower, lowPower);

    // Switched while running: the next reading follows.
    QVERIFY(mock.setMockProperty(u"net.hadess.PowerProfiles"_s, u"ActiveProfile"_s,
                                 lowPower ? u"balanced"_s : u"power-saver"_s, u"/net/hadess/PowerProfiles"_s));
    QCOMPARE(QCoro::waitFor(service.current()).lowPower, !lowPower);
}

QTEST_GUILESS_MAIN(tst_QuickTogglePowerProfiles)
#include "tst_QuickTogglePowerProfiles.moc"
