/*
 * Writes small sysfs trees into temporary folders and checks what the backlight and power sources
 * read from them. The sources get a bus that is not connected, so their answers come from the
 * files alone. To simulate a change, a test rewrites files and calls the refresh method itself,
 * then counts signals to see whether the change was reported.
 */
#include "AsyncTestSupport.h"
#include "CorvaneServices/Events/LinuxBacklightSource.h"
#include "CorvaneServices/Events/UPowerPowerSource.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SysfsSourcesTest {

namespace {

// Creates missing parent folders, replaces the old content and ends it with a newline as sysfs
// does, so readers have to cope with the trailing newline. The file is closed on return, so a
// refresh right after sees the new content. Returns false if opening or writing fails.
bool writeSysfsFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content + '\n') > 0;
}

/// A bus connection that is not connected: every call fails at once.
QDBusConnection noBus()
{
    return QDBusConnection(u"corvane-no-bus"_s);
}

} // namespace

/// The sysfs readers on fixture folders, without udev (changes are fed by hand).
class tst_SysfsSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backlightFolderChoice_data()
    {
        QTest::addColumn<QStringList>("folders"); // name:type
        QTest::addColumn<QString>("chosen");

        QTest::newRow("firmware before raw") << QStringList{u"acpi_video0:firmware"_s, u"intel_backlight:raw"_s}
                                             << u"acpi_video0"_s;
        // The raw folder comes first both in this list and by name, so only a choice by type can
        // give dell_backlight.
        QTest::newRow("platform before raw") << QStringList{u"amdgpu_bl0:raw"_s, u"dell_backlight:platform"_s}
                                             << u"dell_backlight"_s;
        QTest::newRow("only raw") << QStringList{u"intel_backlight:raw"_s} << u"intel_backlight"_s;
        // No file is written in this row, so the class/backlight folder does not exist either. The
        // answer is an empty path.
        QTest::newRow("none") << QStringList{} << QString();
    }

    void backlightFolderChoice()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, chosen);
        QTemporaryDir root;
        for (const QString &entry : std::as_const(folders)) {
            const QStringList parts = entry.split(u':');
            QVERIFY(writeSysfsFile(root.filePath(u"class/backlight/"_s + parts[0] + u"/type"_s), parts[1].toUtf8()));
        }
        // The folder is asked for without calling start() first.
        LinuxBacklightSource source(noBus(), root.path(), false);
        QCOMPARE(QFileInfo(source.backlightFolder()).fileName(), chosen);
    }

    void displayLevelChangesAreReported()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(u"class/backlight/intel_backlight/"_s);
        QVERIFY(writeSysfsFile(folder + u"type"_s, "raw"));
        QVERIFY(writeSysfsFile(folder + u"max_brightness"_s, "19393"));
        QVERIFY(writeSysfsFile(folder + u"brightness"_s, "9696"));

        LinuxBacklightSource source(noBus(), root.path(), false);
        // The spy is attached before start(), so the count of 0 below shows that neither the first
        // reading nor an unchanged refresh sends the signal.
        QSignalSpy changed(&source, &BacklightSource::displayBrightnessChanged);
        source.start();
        QVERIFY(source.displayBrightness().has_value());

        source.refreshDisplay(); // nothing moved
        QCOMPARE(changed.size(), 0);

        QVERIFY(writeSysfsFile(folder + u"brightness"_s, "14545"));
        source.refreshDisplay();
        QCOMPARE(changed.size(), 1);
        // 14545 / 19393 is about 0.75002, so the level is compared as a rounded percentage.
        QCOMPARE(qRound(*source.displayBrightness() * 100), 75);

        // The brightness file still says 14545. Once actual_brightness exists it is used instead,
        // and 19393 / 19393 gives exactly 1.0.
        QVERIFY(writeSysfsFile(folder + u"actual_brightness"_s, "19393")); // what the hardware shows wins
        source.refreshDisplay();
        QCOMPARE(changed.size(), 2);
        QCOMPARE(*source.displayBrightness(), 1.0f);

        QVERIFY(writeSysfsFile(folder + u"max_brightness"_s, "0")); // unreadable: no report, last level kept
        source.refreshDisplay();
        QCOMPARE(changed.size(), 2);
        QCOMPARE(*source.displayBrightness(), 1.0f);
    }

    void powerFallsBackToSysfsWithoutUPower()
    {
        QTemporaryDir root;
        const QString supplies = root.filePath(u"class/power_supply/"_s);
        QVERIFY(writeSysfsFile(supplies + u"AC/type"_s, "Mains"));
        QVERIFY(writeSysfsFile(supplies + u"AC/online"_s, "0"));
        QVERIFY(writeSysfsFile(supplies + u"BAT0/type"_s, "Battery"));
        QVERIFY(writeSysfsFile(supplies + u"BAT0/status"_s, "Discharging"));
        QVERIFY(writeSysfsFile(supplies + u"BAT0/capacity"_s, "64"));

        UPowerPowerSource source(noBus(), root.path());
        QSignalSpy started(&source, &PowerSource::started);
        QSignalSpy changed(&source, &PowerSource::changed);
        // start() succeeds even without a bus. The started signal may come later from the event
        // loop, so the next line waits for it.
        QVERIFY(source.start());
        QTRY_COMPARE(started.size(), 1);
        // 64 is the capacity. Both flags are false while AC/online is 0 and the status is
        // Discharging.
        QCOMPARE(source.battery(), (BatterySnapshot{64, false, false}));

        // Both files change before one refresh, which must report them together as a single
        // change.
        QVERIFY(writeSysfsFile(supplies + u"AC/online"_s, "1"));
        QVERIFY(writeSysfsFile(supplies + u"BAT0/status"_s, "Charging"));
        source.refreshFromSysfs();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(source.battery(), (BatterySnapshot{64, true, true}));
    }
};

} // namespace SysfsSourcesTest

QTEST_GUILESS_MAIN(SysfsSourcesTest::tst_SysfsSources)
#include "tst_SysfsSources.moc"
