/*
 * Runs the system status feature over made-up machine counters in a temporary folder and checks
 * its readings, texts, samples and actions. The fixture writes the counters, a real monitor
 * service reads them from that folder, and the feature turns them into state. Launches, opened
 * folders, banners and workspace messages land in lists, so the tests can compare them without
 * starting a program. Counters have to be written anew between two samples, because the processor
 * load comes from the difference between them.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Monitor/SystemMonitorService.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SystemStatusFeatureTest {

namespace {

using Battery = std::optional<BatterySnapshot>;

/// Counters of a machine under a folder of their own; each write moves them on by one step of
/// 30 busy ticks out of 100.
struct FakeProc {
    QTemporaryDir root;
    int step = 0;

    FakeProc()
    {
        // The folders must exist before the first write, as opening a file for writing does not
        // create its parent folder.
        QDir(root.path()).mkpath(u"proc/net"_s);
        write();
    }
    void write()
    {
        ++step;
        // QVERIFY leaves only this lambda: a file that cannot be opened marks the test as failed,
        // but write() goes on with the next one.
        const auto put = [this](const QString &name, const QByteArray &text) {
            QFile file(QDir(root.path()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
        };
        // The fourth number is the idle time. From step 1 to step 2 the busy ticks go from 30 to
        // 60 and the idle ones from 70 to 140, so 30 of 100 were busy.
        put(u"proc/stat"_s, "cpu  " + QByteArray::number(step * 30) + " 0 0 " + QByteArray::number(step * 70)
                                + " 0 0 0 0\n");
        // These stay the same at each step: 1000 - 250 = 750 kB in use, which is the 75 percent a
        // sample shows.
        put(u"proc/meminfo"_s, "MemTotal: 1000 kB\nMemAvailable: 250 kB\n");
        put(u"proc/net/dev"_s, "Inter-|\n face |\n  eth0: " + QByteArray::number(step * 8000)
                                   + " 0 0 0 0 0 0 0 " + QByteArray::number(step * 800) + " 0 0 0 0 0 0 0\n");
    }
};

/// The feature over the counters above; what it launches and opens is noted, not done.
struct StatusFixture {
    FakeProc proc;
    FeatureTestContext context;
    SystemMonitorService monitor{proc.root.path()};
    QList<QStringList> launches;
    QList<QUrl> opened;
    QList<SystemEvent> banners;
    QStringList messages;
    // What the launch lambda reports back; set to false, it plays a desktop where the program
    // cannot be started.
    bool programsStart = true;
    // Declared last, so the monitor and the lists its lambdas write to are there before it and are
    // destroyed after it.
    SystemStatusFeature feature{context.context(), SystemStatusServices{
        .monitor = monitor,
        .launch = [this](const QString &program, const QStringList &arguments) {
            launches.append(QStringList{program} + arguments);
            return programsStart;
        },
        .openFolder = [this](const QUrl &folder) {
            opened.append(folder);
            return true;
        },
    }};

    StatusFixture()
    {
        QObject::connect(&context.requests, &FeatureRequests::bannerRequested,
                         [this](const SystemEvent &banner) { banners.append(banner); });
        // A request without a message is kept as an empty string, so it still counts as an entry
        // in the list.
        QObject::connect(&context.requests, &FeatureRequests::workspaceMessageRequested,
                         [this](const std::optional<QString> &message) { messages.append(message.value_or(QString())); });
    }
    [[nodiscard]] SystemStatusState &state() const { return *feature.state(); }
};

/// Sets the default locale for the scope, then restores it.
struct LocaleScope {
    // Default construction takes the current default locale, and it happens before the
    // constructor's body replaces that default. The destructor thus restores the right one, also
    // when a failed check returns early.
    QLocale previous;
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous); }
};

Battery battery(qint64 level, bool charging = false)
{
    return BatterySnapshot{.level = level, .isCharging = charging, .isPluggedIn = charging};
}

} // namespace

/// The machine's status on its feature: the readings it shows, the texts it writes of them, the
/// memory display's setting, the monitor's samples, the places it opens, and a state the views
/// cannot write.
class tst_SystemStatusFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingsStoreOnlyChanges()
    {
        StatusFixture f;
        QSignalSpy batteries(&f.state(), &SystemStatusState::batteryChanged);
        QSignalSpy storage(&f.state(), &SystemStatusState::availableStorageChanged);
        QSignalSpy memory(&f.state(), &SystemStatusState::appMemoryChanged);
        f.feature.showReadings(battery(80, true), 5'000'000'000, 120'000'000);
        // The same readings again: the counts of 1 below show that an unchanged value sends no
        // signal.
        f.feature.showReadings(battery(80, true), 5'000'000'000, 120'000'000);
        for (QSignalSpy *spy : {&batteries, &storage, &memory})
            QCOMPARE(spy->count(), 1);
        QVERIFY(f.state().battery() == battery(80, true));
        QCOMPARE(f.state().availableStorage(), std::optional<qint64>(5'000'000'000));
        QCOMPARE(f.state().appMemory(), std::optional<qint64>(120'000'000));
    }

    void lowBatteryBannerReadsAsSentence()
    {
        StatusFixture f;
        f.feature.showReadings(battery(12), std::nullopt, std::nullopt);
        // Checked first because a mismatch returns here, before constFirst() could touch an empty
        // list.
        QCOMPARE(f.banners.size(), 1);
        QCOMPARE(f.banners.constFirst().title, u"Low battery"_s);
        QCOMPARE(f.banners.constFirst().detail, u"12% remaining"_s);
    }

    void texts_data()
    {
        // A negative amount stands for no reading yet.
        QTest::addColumn<qint64>("memory");
        QTest::addColumn<qint64>("storage");
        QTest::addColumn<QString>("memoryText");
        QTest::addColumn<QString>("storageText");
        // Memory counts in multiples of 1024, storage in multiples of 1000.
        QTest::newRow("before the first reading") << qint64(-1) << qint64(-1) << u"Unavailable"_s << u"Unavailable"_s;
        // The first factor is cast so that the product is worked out in 64 bits; 250 * 1000 * 1000
        // * 1000 does not fit in 32.
        QTest::newRow("after a reading") << qint64(512) * 1024 * 1024 << qint64(250) * 1000 * 1000 * 1000
                                         << u"512.0 MB"_s << u"250.0 GB"_s;
    }

    void texts()
    {
        QFETCH(qint64, memory);
        QFETCH(qint64, storage);
        QFETCH(QString, memoryText);
        QFETCH(QString, storageText);
        const auto reading = [](qint64 amount) { return amount < 0 ? std::nullopt : std::optional<qint64>(amount); };
        // The expected texts have a decimal point, which another default locale could write as a
        // comma.
        const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
        StatusFixture f;
        // Storage comes before memory in this call, the reverse of the columns. Both are optional
        // 64-bit numbers, so the compiler would not notice a swap.
        f.feature.showReadings(std::nullopt, reading(storage), reading(memory));
        QCOMPARE(f.feature.memoryText(), memoryText);
        QCOMPARE(f.feature.storageText(), storageText);

        f.feature.setMemoryAsPercent(true);
        const QString percent = f.feature.memoryText();
        if (memory < 0) {
            QCOMPARE(percent, u"Unavailable"_s);
            return;
        }
        QVERIFY2(percent.endsWith(u'%'), qPrintable(percent));
        // One fraction digit.
        QCOMPARE(percent.indexOf(u'.'), percent.size() - 3);
    }

    // The key and its form are the ones settings files written before hold.
    void memoryDisplayIsStoredOnEveryChoice()
    {
        StatusFixture f;
        f.context.settings->set(u"memoryAsPercent"_s, true);
        f.feature.load(SettingsReader(*f.context.settings));
        QVERIFY(f.state().memoryAsPercent());
        f.feature.setMemoryAsPercent(false);
        QVERIFY(!f.state().memoryAsPercent());
        // Switching the display off stores an explicit false; the key is not removed.
        QCOMPARE(f.context.settings->value(u"memoryAsPercent"_s), std::optional<QVariant>(false));
    }

    void samplesKeepTheLatestForty()
    {
        StatusFixture f;
        // The first reading has nothing to compare with.
        f.feature.sampleSystem();
        QVERIFY(f.state().systemSamples().isEmpty());
        f.proc.write();
        f.feature.sampleSystem();
        QCOMPARE(f.state().systemSamples().size(), 1);
        const SystemSample first = f.state().systemSamples().constFirst();
        QCOMPARE(first.cpu, 30.0);
        QCOMPARE(first.memory, 75.0);
        // With the sample already there these make 46, more than the limit, so the oldest have to
        // go.
        for (int i = 0; i < 45; ++i) {
            f.proc.write();
            f.feature.sampleSystem();
        }
        QCOMPARE(f.state().systemSamples().size(), SystemStatusFeature::systemSampleLimit);
        // Calls are traced even when no sample comes of them: 1 without a sample, 1 with the first
        // and 45 in the loop make 47.
        QCOMPARE(f.context.traced.count(u"sampleSystem"_s), 47);
    }

    void placesOpenTheDesktops()
    {
        StatusFixture f;
        f.feature.openBatterySettings();
        f.feature.openStorage();
        QCOMPARE(f.launches, (QList<QStringList>{{u"gnome-control-center"_s, u"power"_s}}));
        QCOMPARE(f.opened, QList<QUrl>{QUrl::fromLocalFile(QDir::homePath())});
        QVERIFY(f.banners.isEmpty());
    }

    void withoutPowerSettingsABannerSaysSo()
    {
        StatusFixture f;
        f.programsStart = false;
        f.feature.openBatterySettings();
        const QString sentence = u"The power settings open in GNOME Settings, which is not installed here."_s;
        // The same sentence goes out twice, as a workspace message and as the banner's detail.
        QCOMPARE(f.messages, QStringList{sentence});
        QCOMPARE(f.banners.size(), 1);
        QCOMPARE(f.banners.constFirst().detail, sentence);
    }

    void viewsCannotWriteTheState()
    {
        StatusFixture f;
        ReadOnlyStateCheck::assignFromView(f.feature.state(), "SystemStatusState", "state.memoryAsPercent = true");
        // The value is false on a fresh state, so an assignment that got through would show here.
        QVERIFY(!f.state().memoryAsPercent());
    }
};

} // namespace SystemStatusFeatureTest

QTEST_MAIN(SystemStatusFeatureTest::tst_SystemStatusFeature)
#include "tst_SystemStatusFeature.moc"
