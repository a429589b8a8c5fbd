#include "CorvaneServices/Desktop/QuickToggleService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {

/// A default input the test controls; none when `present` is false.
class FakeMicrophone final : public MicrophoneControl
{
public:
    bool present = true;
    bool settable = true;
    bool muted = false;

    [[nodiscard]] std::optional<bool> isMuted() override { return present ? std::optional(muted) : std::nullopt; }
    bool setMuted(bool value) override
    {
        if (!present || !settable)
            return false;
        muted = value;
        return true;
    }
};

} // namespace

/// The colour scheme lives in GSettings' in-memory backend, so nothing of the machine changes.
class tst_QuickToggleService : public QObject
{
    Q_OBJECT

private:
    struct Fixture {
        FakeMicrophone *microphone = nullptr;
        QList<QStringList> launches;
        std::unique_ptr<QuickToggleService> service;

        Fixture()
        {
            auto owned = std::make_unique<FakeMicrophone>();
            microphone = owned.get();
            // A bus that is not connected: no power profiles to read.
            service = std::make_unique<QuickToggleService>(
                std::move(owned), QDBusConnection(u"tst_QuickToggleService.none"_s),
                [this](const QString &program, const QStringList &arguments) {
                    launches.append(QStringList{program} + arguments);
                    return true;
                });
        }
    };

private slots:
    void initTestCase();
    void darkModeRoundTrip();
    void microphone();
    void desktopIconsAreNotAvailable();
    void batterySettingsOpenThePowerPanel();
};

void tst_QuickToggleService::initTestCase()
{
    qputenv("GSETTINGS_BACKEND", "memory");
}

void tst_QuickToggleService::darkModeRoundTrip()
{
    Fixture f;
    QCOMPARE(f.service->current().darkMode, false); // "default" out of the box

    QVERIFY(f.service->setDarkMode(true));
    QCOMPARE(f.service->current().darkMode, true);
    QVERIFY(f.service->setDarkMode(false));
    QCOMPARE(f.service->current().darkMode, false);
    QVERIFY(f.service->setDarkMode(true));
    QVERIFY(f.service->setDarkMode(true));
    QCOMPARE(f.service->current().darkMode, true);
}

void tst_QuickToggleService::microphone()
{
    Fixture f;
    QCOMPARE(f.service->microphoneMuted(), std::optional(false));
    QVERIFY(f.service->setMicrophoneMuted(true));
    QCOMPARE(f.service->current().microphoneMuted, true);

    f.microphone->settable = false;
    QVERIFY(!f.service->setMicrophoneMuted(false));
    QCOMPARE(f.service->current().microphoneMuted, true);

    // No input device at all: reads as not muted, and cannot be set.
    f.microphone->present = false;
    QCOMPARE(f.service->microphoneMuted(), std::nullopt);
    QCOMPARE(f.service->current().microphoneMuted, false);
    QVERIFY(!f.service->setMicrophoneMuted(true));
}

void tst_QuickToggleService::desktopIconsAreNotAvailable()
{
    Fixture f;
    QVERIFY(!QuickToggleService::isDesktopIconsAvailable());
    QVERIFY(!f.service->setDesktopIconsHidden(true));
    QVERIFY(!f.service->setDesktopIconsHidden(false));
    QCOMPARE(f.service->current().desktopIconsHidden, false);
    QCOMPARE(QuickToggleService::desktopIconsUnavailableMessage(), u"Desktop icons are not available on this system"_s);
    // Without power-profiles-daemon, low power reads as off.
    QCOMPARE(f.service->current().lowPower, false);
}

void tst_QuickToggleService::batterySettingsOpenThePowerPanel()
{
    Fixture f;
    QVERIFY(f.service->openBatterySettings());
    QCOMPARE(f.launches, (QList<QStringList>{{u"gnome-control-center"_s, u"power"_s}}));
}

QTEST_GUILESS_MAIN(tst_QuickToggleService)
#include "tst_QuickToggleService.moc"
