/*
 * Checks the functions that turn numbers, states and dropped URLs into what the device sections
 * show, without a model, a window or QML. Most cases are rows of input and expected result, picked
 * at the edges where rounding, cutting off or filtering would go wrong. Where a function takes a
 * state, the test fills a plain state object itself. Expected texts are in US English form, so the
 * default locale is set before the first test and put back after the last.
 */
#include "CorvaneFeatures/KeyboardLock/KeyboardLockState.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusState.h"
#include "CorvaneDashboardUI/Editors/DeviceEditorTexts.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeviceEditorTextsTest {

// The texts and choices of the system, device, file shelf, Qibla and keyboard lock sections.
class tst_DeviceEditorTexts : public QObject
{
    Q_OBJECT

private slots:
    // The default locale holds for the whole process. Without it the comma in "4,322 km" would
    // depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void distance_data()
    {
        QTest::addColumn<double>("kilometres");
        QTest::addColumn<QString>("text");
        QTest::newRow("a half rounds up, grouped") << 4321.5 << u"4,322 km"_s;
        QTest::newRow("under a half rounds down") << 4321.49 << u"4,321 km"_s;
        // This row tells the rounding rules apart: rounding halves to the even number would also
        // give 4,322 for 4321.5, but 0 here.
        QTest::newRow("half a kilometre") << 0.5 << u"1 km"_s;
        QTest::newRow("across the world") << 12345.6 << u"12,346 km"_s;
    }

    void distance()
    {
        QFETCH(double, kilometres);
        QFETCH(QString, text);
        QCOMPARE(DeviceEditorTexts::kilometresText(kilometres), text);
    }

    void lockChoice_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("selected");
        QTest::newRow("30 seconds") << 30.0 << 0;
        // The fraction is dropped before the lookup: 60.7 becomes 60 and selects index 1, while
        // 29.9 becomes 29 and selects nothing. Rounding would turn both results around.
        QTest::newRow("60.7 reads as 60") << 60.7 << 1;
        QTest::newRow("2 minutes") << 120.0 << 2;
        QTest::newRow("5 minutes") << 300.0 << 3;
        QTest::newRow("45 selects none") << 45.0 << -1;
        QTest::newRow("29.9 selects none") << 29.9 << -1;
        // Not a number has no whole part to look up, so it must end as -1 like any length outside
        // the list.
        QTest::newRow("not a number selects none") << qQNaN() << -1;
    }

    void lockChoice()
    {
        QFETCH(double, stored);
        QFETCH(int, selected);
        QCOMPARE(DeviceEditorTexts::lockDurationIndex(stored), selected);
    }

    // Goes from index to length and back for each choice, so the two functions cannot drift apart.
    // A length added to the list must be added to the expected one here.
    void everyLockChoiceIsStoredUnchanged()
    {
        const QList<int> lengths = DeviceEditorTexts::lockDurations();
        QCOMPARE(lengths, (QList<int>{30, 60, 120, 300}));
        for (int index = 0; index < lengths.size(); ++index) {
            QCOMPARE(DeviceEditorTexts::lockDurationFor(index), double(lengths[index]));
            QCOMPARE(DeviceEditorTexts::lockDurationIndex(DeviceEditorTexts::lockDurationFor(index)), index);
        }
    }

    void lockStatus_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<QString>("text");
        // The remaining 40 seconds are ignored when the keyboard is not locked.
        QTest::newRow("ready") << false << 40.0 << u"Ready"_s;
        // Whole seconds are shown, with the fraction cut: 65.9 becomes 65, one minute and 5, and
        // the seconds are padded to 1:05. Minutes are not padded.
        QTest::newRow("65.9 seconds left") << true << 65.9 << u"Locked · 1:05 left"_s;
        QTest::newRow("9 seconds left") << true << 9.0 << u"Locked · 0:09 left"_s;
        QTest::newRow("ten minutes left") << true << 600.0 << u"Locked · 10:00 left"_s;
        // A negative rest is held at zero, so no minus sign reaches the text.
        QTest::newRow("past the end") << true << -2.0 << u"Locked · 0:00 left"_s;
    }

    void lockStatus()
    {
        QFETCH(bool, locked);
        QFETCH(double, remaining);
        QFETCH(QString, text);
        KeyboardLockState state;
        state.setIsKeyboardLocked(locked);
        state.setKeyboardLockRemaining(remaining);
        QCOMPARE(DeviceEditorTexts::lockStatus(&state), text);
    }

    void charge()
    {
        SystemStatusState state;
        // An untouched state has no battery reading, which must not be shown as 0%.
        QCOMPARE(DeviceEditorTexts::chargeText(&state), u"Unavailable"_s);
        // Charging and plugged in are both set, yet the text stays the bare percentage.
        state.setBattery(BatterySnapshot{.level = 80, .isCharging = true, .isPluggedIn = true});
        QCOMPARE(DeviceEditorTexts::chargeText(&state), u"80%"_s);
    }

    void droppedFiles_data()
    {
        QTest::addColumn<QList<QUrl>>("dropped");
        QTest::addColumn<QList<QUrl>>("files");
        const QUrl a(u"file:///home/me/a.txt"_s);
        const QUrl b(u"file:///home/me/b c.png"_s);
        // The second file is delivered first, so a result sorted by name would fail. Its name has
        // a space, which must survive in the URL.
        QTest::newRow("files, in the order delivered") << QList<QUrl>{b, a} << QList<QUrl>{b, a};
        QTest::newRow("a web link among them is left out") << QList<QUrl>{QUrl(u"https://example.com/"_s), a}
                                                          << QList<QUrl>{a};
        // With no file left the result is an empty list, the same as for an empty drop.
        QTest::newRow("no file at all") << QList<QUrl>{QUrl(u"https://example.com/"_s)} << QList<QUrl>{};
        QTest::newRow("nothing") << QList<QUrl>{} << QList<QUrl>{};
    }

    void droppedFiles()
    {
        QFETCH(QList<QUrl>, dropped);
        QFETCH(QList<QUrl>, files);
        QCOMPARE(DeviceEditorTexts::droppedFiles(dropped), files);
    }

    void shelfTexts()
    {
        QCOMPARE(DeviceEditorTexts::shelfCapacityText(8), u"8 files"_s);
        // The text is the last part of the path with its space and extension kept, not the
        // percent-encoded form of the URL.
        QCOMPARE(DeviceEditorTexts::shelfFileName(QUrl::fromLocalFile(u"/home/me/Quarterly report.pdf"_s)),
                 u"Quarterly report.pdf"_s);
    }
};

} // namespace DeviceEditorTextsTest

QTEST_MAIN(DeviceEditorTextsTest::tst_DeviceEditorTexts)
#include "tst_DeviceEditorTexts.moc"
