/*
 * Calls the same feature objects the editor sections are handed, taken from model.features(), and
 * checks the outcome in the feature state, in the settings store and in the fakes that record
 * launches, opened files and requests. Each test builds its own ModelUnderTest, so no setting
 * carries over from one test or row to the next. Simple settings and settings pages are driven by
 * data rows; memory, clock, lock, shelf and location have tests of their own, where the order of
 * the calls matters.
 */
#include "CorvaneFeatures/Clock/ClockFeature.h"
#include "CorvaneFeatures/FileShelf/FileShelfFeature.h"
#include "CorvaneFeatures/KeyboardLock/KeyboardLockFeature.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "ModelProperty.h"
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace DeviceEditorActionsTest {

namespace {

/// A write a section makes on the feature state it is handed.
using DeviceEditorWrite = std::function<void(FeatureRegistry &)>;

} // namespace

} // namespace DeviceEditorActionsTest

// The macro specialises a Qt template and must stand at global scope, so the namespace is closed
// before it and opened again after it. It lets a data column carry the std::function.
Q_DECLARE_METATYPE(DeviceEditorActionsTest::DeviceEditorWrite)

namespace DeviceEditorActionsTest {

// What the system, device, file shelf, Qibla and keyboard lock sections change in the model,
// through the feature states they are handed, on a real model over fakes with its settings.
class tst_DeviceEditorActions : public QObject
{
    Q_OBJECT

private slots:
    void settingsAreStoredAtOnce_data()
    {
        QTest::addColumn<DeviceEditorWrite>("write");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        // The lambda is wrapped in DeviceEditorWrite because the test data operator takes the
        // column type from its argument. A bare lambda has a type of its own and would not match
        // the "write" column.
        QTest::newRow("24-hour time off") << DeviceEditorWrite([](FeatureRegistry &f) { f.clockSettings()->setClockUses24Hour(false); })
                                          << u"clockUses24Hour"_s << QVariant(false);
        QTest::newRow("seconds on") << DeviceEditorWrite([](FeatureRegistry &f) { f.clockSettings()->setClockShowsSeconds(true); })
                                    << u"clockShowsSeconds"_s << QVariant(true);
        QTest::newRow("UTC on") << DeviceEditorWrite([](FeatureRegistry &f) { f.clockSettings()->setClockUsesUTC(true); })
                                << u"clockUsesUTC"_s << QVariant(true);
        QTest::newRow("memory as a percentage")
            << DeviceEditorWrite([](FeatureRegistry &f) { f.systemStatus()->setMemoryAsPercent(true); })
            << u"memoryAsPercent"_s << QVariant(true);
        // The length is passed as 30 and expected back as 30.0: the expected variants spell out
        // the stored type, a double here and a qint64 for the shelf limit.
        QTest::newRow("lock for 30 seconds")
            << DeviceEditorWrite([](FeatureRegistry &f) { f.keyboardLock()->setKeyboardLockDuration(30); })
            << u"keyboardLockDuration"_s << QVariant(30.0);
        QTest::newRow("lock for 5 minutes")
            << DeviceEditorWrite([](FeatureRegistry &f) { f.keyboardLock()->setKeyboardLockDuration(300); })
            << u"keyboardLockDuration"_s << QVariant(300.0);
        QTest::newRow("shelf keeps 12") << DeviceEditorWrite([](FeatureRegistry &f) { f.fileShelf()->setShelfLimit(12); })
                                        << u"shelfLimit"_s << QVariant(qint64(12));
        QTest::newRow("following the current location")
            << DeviceEditorWrite([](FeatureRegistry &f) { f.location()->switchCurrentLocation(true); })
            << u"useCurrentLocation"_s << QVariant(true);
    }

    // Nothing is settled and no clock is moved between the write and the checks, so a setting that
    // was stored later, from the event loop, would fail.
    void settingsAreStoredAtOnce()
    {
        QFETCH(DeviceEditorWrite, write);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        // The key must be absent first. Otherwise a value already in the store could satisfy the
        // comparison without the write having done anything.
        QVERIFY(!model.defaults().contains(key));

        write(*model.features());

        // A key that was not written falls back to an invalid QVariant, which equals none of the
        // expected values.
        QCOMPARE(model.defaults().value(key).value_or(QVariant()), stored);
        // The settings key doubles as the name of the model property, so renaming one of them
        // without the other breaks this check.
        QCOMPARE(ModelProperty::read(model, key), std::optional(stored));
    }

    void settingsPagesOpen_data()
    {
        QTest::addColumn<QString>("feature");
        QTest::addColumn<QString>("action");
        // The program comes first and its arguments follow, in one list, the form in which the
        // factory records a launch.
        QTest::addColumn<QStringList>("launch");
        QTest::newRow("Bluetooth") << u"bluetooth"_s << u"openBluetoothSettings"_s
                                   << QStringList{u"gnome-control-center"_s, u"bluetooth"_s};
        QTest::newRow("battery") << u"systemStatus"_s << u"openBatterySettings"_s
                                 << QStringList{u"gnome-control-center"_s, u"power"_s};
    }

    void settingsPagesOpen()
    {
        QFETCH(QString, feature);
        QFETCH(QString, action);
        QFETCH(QStringList, launch);
        ModelUnderTest test;
        // Feature and action are found by name through Qt's meta-object system, so no header ties
        // the test to them. An unknown property gives a null pointer and stops at the QVERIFY; an
        // unknown method makes invokeMethod return false.
        QObject *section = test.model->features()->property(feature.toLatin1().constData()).value<QObject *>();
        QVERIFY(section);
        QVERIFY(QMetaObject::invokeMethod(section, action.toLatin1().constData()));
        // Compares the whole record, so a second launch or an extra argument fails as well.
        QCOMPARE(test.factory->launches, QList<QStringList>{launch});
    }

    void homeFolderOpens()
    {
        ModelUnderTest test;
        // The folder goes through the fake file actions instead of a launch, and is expected once,
        // as a file URL of the home path.
        test.model->features()->systemStatus()->openStorage();
        QCOMPARE(test.factory->fileActions->opened, QList<QUrl>{QUrl::fromLocalFile(QDir::homePath())});
    }

    void memoryReadingFollowsTheDisplayChoice()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        SystemStatusFeature *device = model.features()->systemStatus();
        // No reading has been delivered yet, so the text is a word and not a zero amount.
        QCOMPARE(device->memoryText(), u"Unavailable"_s);
        // The third argument is the memory in bytes: 512 × 1024 × 1024 is 536870912, shown in
        // binary units as 512.0 MB.
        device->showReadings(std::nullopt, std::nullopt, 512LL * 1024 * 1024);
        QCOMPARE(device->memoryText(), u"512.0 MB"_s);

        // No new reading follows. The text has to change from the reading already held, so the
        // feature must keep the amount and not just its text.
        device->setMemoryAsPercent(true);

        // Only the unit is checked, not the number in front of it. The message prints the actual
        // text when the check fails.
        QVERIFY2(device->memoryText().endsWith(u'%'), qPrintable(device->memoryText()));
        QCOMPARE(model.defaults().value(u"memoryAsPercent"_s).value_or(QVariant()), QVariant(true));
    }

    void clockPreviewFollowsTheSettings()
    {
        ModelUnderTest test;
        ClockFeature *clock = test.model->features()->clockSettings();
        // The moment is given in UTC and the clock is set to UTC, so the result does not depend on
        // the time zone of the machine.
        const QDateTime at(QDate(2026, 3, 11), QTime(21, 5, 9), Qt::UTC);
        clock->setClockUsesUTC(true);
        clock->setClockUses24Hour(true);
        // Seconds were not touched before this, so the expected text relies on them being off in a
        // fresh model.
        QCOMPARE(clock->clockText(at), u"21:05"_s);

        clock->setClockShowsSeconds(true);
        QCOMPARE(clock->clockText(at), u"21:05:09"_s);
        QCOMPARE(test.model->defaults().value(u"clockShowsSeconds"_s).value_or(QVariant()), QVariant(true));
        clock->setClockUses24Hour(false);
        // Seconds stay on when the hour format changes. The hour loses its leading place: 21
        // becomes 9 with PM, not 09.
        QCOMPARE(clock->clockText(at), u"9:05:09 PM"_s);
    }

    // A length of 5000 is cut to the upper limit of 1800, and the cut value is the one stored, so
    // state and store agree after a restart of the model.
    void lockLengthIsKeptWithinItsLimits()
    {
        ModelUnderTest test;
        KeyboardLockFeature *lock = test.model->features()->keyboardLock();
        lock->setKeyboardLockDuration(5000);
        QCOMPARE(lock->state()->keyboardLockDuration(), 1800.0);
        QCOMPARE(test.model->defaults().value(u"keyboardLockDuration"_s).value_or(QVariant()), QVariant(1800.0));
    }

    void lowerShelfLimitDropsTheOldestFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QList<QUrl> files;
        // The files are really created, since the shelf does not take a path that is missing on
        // disk. They are empty because only their presence matters, and the temporary folder
        // removes them at the end.
        for (const QString &name : {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"d.txt"_s, u"e.txt"_s}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            files.append(QUrl::fromLocalFile(file.fileName()));
        }
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        // The feature the section is handed, as the model hands it.
        FileShelfFeature *shelf = model.features()->fileShelf();
        // Compares the pointers: both ways to the shelf must lead to one object, or the state read
        // below would not be the one the section changes.
        QCOMPARE(shelf, model.fileShelf());
        const FileShelfState &state = *shelf->state();
        shelf->addShelfItems(files);
        QCOMPARE(state.shelfItems().size(), 5);
        // The last file added stands first, so the five are held as e, d, c, b, a.
        QCOMPARE(state.shelfItems().first(), files.last());

        shelf->setShelfLimit(3);

        // Newest first: a, b leave; the files themselves stay.
        QCOMPARE(state.shelfItems(), (QList<QUrl>{files[4], files[3], files[2]}));
        QCOMPARE(model.defaults().value(u"shelfItems"_s).value_or(QVariant()).toStringList().size(), 3);
        QVERIFY(QFile::exists(files[0].toLocalFile()));

        // Dropped again, a file moves to the front; one gone from disk is not added.
        shelf->addShelfItems({files[2], QUrl::fromLocalFile(folder.filePath(u"gone.txt"_s))});
        // The shelf held e, d, c. Adding c again gives c, e, d: it moves instead of appearing
        // twice, and with the limit still at 3 nothing else is pushed out.
        QCOMPARE(state.shelfItems(), (QList<QUrl>{files[2], files[4], files[3]}));
        shelf->removeShelfItem(files[4]);
        shelf->clearShelf();
        QVERIFY(state.shelfItems().isEmpty());
        // An absent key and a stored empty list both pass, since either reads back as no files.
        QVERIFY(model.defaults().value(u"shelfItems"_s).value_or(QVariant()).toStringList().isEmpty());
    }

    void followingTheCurrentLocation()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        LocationFeature *qibla = model.features()->location();
        // A known place is set before the switch, so that the end of the test can show it
        // surviving both turning on and turning off.
        model.location()->state()->setCurrentLatitude(3.139);
        model.location()->state()->setCurrentLongitude(101.6869);
        model.location()->state()->setLocationPlaceName(u"Kuala Lumpur"_s);
        test.settleAndForget();

        qibla->switchCurrentLocation(true);
        QVERIFY(model.location()->state()->useCurrentLocation());
        QVERIFY(!model.prayer()->state()->prayer());
        // One request goes out as soon as the switch is turned on, and the status sentence stands
        // while no answer has been given.
        QCOMPARE(test.count(u"requestCurrentLocation"_s), 1);
        QCOMPARE(model.location()->state()->locationStatus(), std::optional<QString>(u"Locating…"_s));

        // The same choice again changes nothing.
        qibla->switchCurrentLocation(true);
        QCOMPARE(test.count(u"requestCurrentLocation"_s), 1);

        // Turned off: the last place stays, the request's sentence goes.
        qibla->switchCurrentLocation(false);
        QVERIFY(!model.location()->state()->useCurrentLocation());
        QCOMPARE(model.defaults().value(u"useCurrentLocation"_s).value_or(QVariant()), QVariant(false));
        QVERIFY(!model.location()->state()->locationStatus());
        QCOMPARE(model.location()->state()->currentLatitude(), std::optional<double>(3.139));
        QCOMPARE(model.location()->state()->locationPlaceName(), u"Kuala Lumpur"_s);
        // The bearing can still be had because the coordinates were kept; clearing them along with
        // the status would lose it.
        QVERIFY(model.location()->qiblaBearing());
    }
};

} // namespace DeviceEditorActionsTest

QTEST_MAIN(DeviceEditorActionsTest::tst_DeviceEditorActions)
#include "tst_DeviceEditorActions.moc"
