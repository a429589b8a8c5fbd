#include "CorvaneServices/Desktop/QuickToggleService.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"

#include "TestEnvironment.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace QuickToggleServiceTest {

namespace {

/// A default input the test controls; none when `present` is false. While `gate` is set and
/// not yet open, reads wait for it.
class FakeMicrophone final : public MicrophoneControl
{
public:
    bool present = true;
    bool settable = true;
    bool muted = false;
    std::shared_ptr<OneShotEvent> gate;

    [[nodiscard]] QCoro::Task<std::optional<bool>> isMuted() override
    {
        const std::optional<bool> answer = present ? std::optional(muted) : std::nullopt;
        if (const std::shared_ptr<OneShotEvent> waitFor = gate)
            co_await waitFor->wait(); // touches nothing of this afterwards: it may be gone
        co_return answer;
    }
    [[nodiscard]] QCoro::Task<bool> setMuted(bool value) override
    {
        if (!present || !settable)
            co_return false;
        muted = value;
        co_return true;
    }
};

} // namespace

/// The colour scheme lives in GSettings' key-file backend under a temporary folder, so
/// nothing of the machine changes.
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

        [[nodiscard]] QuickToggleState current() const { return QCoro::waitFor(service->current()); }
    };

private slots:
    void initTestCase();
    void darkModeRoundTrip();
    void microphone();
    void destroyedWhileReading();
    void desktopIconsAreNotAvailable();
    void watchingTellsOfAnnouncedChanges_data();
    void watchingTellsOfAnnouncedChanges();
    void batterySettingsOpenThePowerPanel();
};

void tst_QuickToggleService::initTestCase()
{
    TestEnvironment::isolateUserFolders();
    qputenv("GSETTINGS_BACKEND", "keyfile");
}

void tst_QuickToggleService::darkModeRoundTrip()
{
    Fixture f;
    QCOMPARE(f.current().darkMode, false); // "default" out of the box

    QVERIFY(f.service->setDarkMode(true));
    QCOMPARE(f.current().darkMode, true);
    QVERIFY(f.service->setDarkMode(false));
    QCOMPARE(f.current().darkMode, false);
    QVERIFY(f.service->setDarkMode(true));
    QVERIFY(f.service->setDarkMode(true));
    QCOMPARE(f.current().darkMode, true);

    // Kept where the desktop keeps it: another service object reads the same.
    Fixture other;
    QCOMPARE(other.current().darkMode, true);
}

void tst_QuickToggleService::microphone()
{
    Fixture f;
    QCOMPARE(QCoro::waitFor(f.service->microphoneMuted()), std::optional(false));
    QVERIFY(QCoro::waitFor(f.service->setMicrophoneMuted(true)));
    QCOMPARE(f.current().microphoneMuted, true);

    f.microphone->settable = false;
    QVERIFY(!QCoro::waitFor(f.service->setMicrophoneMuted(false)));
    QCOMPARE(f.current().microphoneMuted, true);

    // No input device at all: reads as not muted, and cannot be set.
    f.microphone->present = false;
    QCOMPARE(QCoro::waitFor(f.service->microphoneMuted()), std::nullopt);
    QCOMPARE(f.current().microphoneMuted, false);
    QVERIFY(!QCoro::waitFor(f.service->setMicrophoneMuted(true)));
}

void tst_QuickToggleService::destroyedWhileReading()
{
    Fixture f;
    const auto gate = std::make_shared<OneShotEvent>();
    f.microphone->muted = true;
    f.microphone->gate = gate;
    QCoro::Task<QuickToggleState> reading = f.service->current();
    f.service.reset();
    gate->set();
    // Ends with what it read before the service went; touches nothing of it afterwards.
    const QuickToggleState state = QCoro::waitFor(std::move(reading));
    QCOMPARE(state.microphoneMuted, false);
    QCOMPARE(state.lowPower, false);
}

void tst_QuickToggleService::desktopIconsAreNotAvailable()
{
    Fixture f;
    QVERIFY(!QuickToggleService::isDesktopIconsAvailable());
    QVERIFY(!f.service->setDesktopIconsHidden(true));
    QVERIFY(!f.service->setDesktopIconsHidden(false));
    QCOMPARE(f.current().desktopIconsHidden, false);
    QCOMPARE(QuickToggleService::desktopIconsUnavailableMessage(), u"Desktop icons are not available on this system"_s);
    // Without power-profiles-daemon, low power reads as off.
    QCOMPARE(f.current().lowPower, false);
}

void tst_QuickToggleService::watchingTellsOfAnnouncedChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("watching");
    QTest::addColumn<bool>("told");

    QTest::newRow("colour scheme written elsewhere") << u"color-scheme"_s << true << true;
    QTest::newRow("another key of the schema") << u"clock-format"_s << true << false;
    QTest::newRow("the microphone announces a change") << u"microphone"_s << true << true;
    QTest::newRow("not watching: nothing told") << u"color-scheme"_s << false << false;
}

void tst_QuickToggleService::watchingTellsOfAnnouncedChanges()
{
    QFETCH(QString, change);
    QFETCH(bool, watching);
    QFETCH(bool, told);

    Fixture f;
    if (watching) {
        f.service->startWatching();
        f.service->startWatching();
    }
    QSignalSpy changed(f.service.get(), &QuickToggleService::changed);
    // Another settings object, as another program writes through the same backend.
    DesktopSettings elsewhere(u"org.gnome.desktop.interface"_s);
    const auto flip = [&elsewhere](const QString &key) {
        const QString value = elsewhere.string(key).value_or(QString());
        if (key == u"clock-format"_s)
            return elsewhere.setString(key, value == u"24h"_s ? u"12h"_s : u"24h"_s);
        return elsewhere.setString(key, value == u"prefer-dark"_s ? u"default"_s : u"prefer-dark"_s);
    };
    if (change == u"microphone")
        Q_EMIT f.microphone->changed();
    else
        QVERIFY(flip(change));
    if (!told) {
        // A told change after it, through the same path, arrives after anything it caused.
        f.service->startWatching();
        QVERIFY(flip(u"color-scheme"_s));
    }
    QTRY_COMPARE(changed.size(), 1);
}

void tst_QuickToggleService::batterySettingsOpenThePowerPanel()
{
    Fixture f;
    QVERIFY(f.service->openBatterySettings());
    QCOMPARE(f.launches, (QList<QStringList>{{u"gnome-control-center"_s, u"power"_s}}));
}

} // namespace QuickToggleServiceTest

QTEST_GUILESS_MAIN(QuickToggleServiceTest::tst_QuickToggleService)
#include "tst_QuickToggleService.moc"
