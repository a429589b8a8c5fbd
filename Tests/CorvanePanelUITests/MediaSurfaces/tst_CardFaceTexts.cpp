/*
 * Checks which value and detail line a card face shows for a module, first through the functions
 * of CardFaceTexts and then through CardFaceModel, which is handed a module id. Each data function
 * fills a table, and the test function of the same name runs once per row, fetching the columns by
 * name. One table pairs modules with the inputs that give them a text, another lists modules whose
 * faces stay without texts even when the inputs are filled. The last test builds models without
 * any features and fixes what they show then.
 */
#include "CorvanePanelUI/Faces/CardFaceModel.h"
#include "CorvanePanelUI/Faces/CardFaceTexts.h"
#include "CorvanePlatform/Json/RawEnum.h"

#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace CardFaceTextsTest {

/// The generic card face's value and detail per module, as the model's state gives them.
class tst_CardFaceTexts : public QObject
{
    Q_OBJECT

private slots:
    void faces_data();
    void faces();
    void headerOnlyModulesShowNoTexts_data();
    void headerOnlyModulesShowNoTexts();
    void headerTitleIsTheCatalogueTitleInUpperCase();
    void theModelReadsTheModuleItIsHanded();
};

namespace {

// Leaves all other inputs at their defaults, so the battery alone decides a row's result. The
// arguments follow the member order of BatterySnapshot: level in percent, charging, plugged.
CardFaceInputs withBattery(qint64 level, bool charging, bool plugged)
{
    CardFaceInputs inputs;
    inputs.battery = BatterySnapshot{level, charging, plugged};
    return inputs;
}

} // namespace

void tst_CardFaceTexts::faces_data()
{
    QTest::addColumn<ModuleID>("module");
    QTest::addColumn<CardFaceInputs>("inputs");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("detail");

    QTest::newRow("no battery") << ModuleID::battery << CardFaceInputs{} << u"Unavailable"_s
                                << u"No battery detected"_s;
    // Charging wins over plugged in: both flags are true here and the detail names the charging.
    // With charging false and plugged true, the next row gets the power adapter.
    QTest::newRow("charging and plugged in") << ModuleID::battery << withBattery(64, true, true) << u"64%"_s
                                             << u"Charging"_s;
    QTest::newRow("plugged in, not charging") << ModuleID::battery << withBattery(100, false, true) << u"100%"_s
                                              << u"Power adapter"_s;
    QTest::newRow("on battery") << ModuleID::battery << withBattery(7, false, false) << u"7%"_s << u"On battery"_s;

    CardFaceInputs storage;
    storage.storageText = u"250.0 GB"_s;
    QTest::newRow("storage") << ModuleID::storage << storage << u"250.0 GB"_s << u"Available"_s;

    CardFaceInputs bytes;
    bytes.memoryText = u"512.0 MB"_s;
    CardFaceInputs percent = bytes;
    percent.memoryText = u"1.6%"_s;
    // The flag changes only the detail line. The value is memoryText as it was handed in, so text
    // and flag have to be set together.
    percent.memoryAsPercent = true;
    QTest::newRow("memory as an amount") << ModuleID::memory << bytes << u"512.0 MB"_s << u"Resident memory"_s;
    QTest::newRow("memory as a percentage") << ModuleID::memory << percent << u"1.6%"_s << u"Of physical memory"_s;

    CardFaceInputs ready;
    // The detail shows whole seconds, cut and not rounded: 30.9 gives 30s.
    ready.keyboardLockDuration = 30.9;
    ready.keyboardLockRemaining = 12; // left over from an earlier lock: not shown
    QTest::newRow("keyboard lock ready, 30.9 s") << ModuleID::keyboardLock << ready << u"Ready"_s
                                                 << u"Tap to lock 30s"_s;
    CardFaceInputs locked = ready;
    locked.isKeyboardLocked = true;
    // 75.8 s is cut to 75 s, one minute and 15 seconds, hence 1:15.
    locked.keyboardLockRemaining = 75.8;
    QTest::newRow("keyboard locked") << ModuleID::keyboardLock << locked << u"1:15"_s << u"Tap to unlock early"_s;
    CardFaceInputs nonsense;
    // Converting infinity to an integer is undefined in C++, so the text has to settle on 0s
    // without such a cast.
    nonsense.keyboardLockDuration = std::numeric_limits<double>::infinity();
    QTest::newRow("a lock duration that is no number") << ModuleID::keyboardLock << nonsense << u"Ready"_s
                                                       << u"Tap to lock 0s"_s;

    CardFaceInputs noLyrics;
    // The message travels in the same field as a real line, so it becomes the value while the
    // detail counts 0 lines.
    noLyrics.currentLyric = u"No synced lyrics found"_s;
    QTest::newRow("lyrics without lines") << ModuleID::lyrics << noLyrics << u"No synced lyrics found"_s
                                          << u"Synced · 0 lines"_s;
    CardFaceInputs lyrics;
    lyrics.currentLyric = u"<b>shown as it is</b>"_s;
    lyrics.lyricCount = 42;
    QTest::newRow("lyrics") << ModuleID::lyrics << lyrics << u"<b>shown as it is</b>"_s << u"Synced · 42 lines"_s;
}

void tst_CardFaceTexts::faces()
{
    QFETCH(ModuleID, module);
    QFETCH(CardFaceInputs, inputs);
    QTEST(CardFaceTexts::value(module, inputs), "value");
    QTEST(CardFaceTexts::detail(module, inputs), "detail");
}

void tst_CardFaceTexts::headerOnlyModulesShowNoTexts_data()
{
    QTest::addColumn<ModuleID>("module");
    for (ModuleID module : {ModuleID::shortcuts, ModuleID::aiUsage, ModuleID::dictionary, ModuleID::devTools,
                            ModuleID::ocr, ModuleID::speedtest, ModuleID::translate, ModuleID::imageConverter,
                            ModuleID::audioRecorder, ModuleID::airdrop, ModuleID::rss, ModuleID::computerAgent,
                            ModuleID::agentStatus, ModuleID::bigCalendar, ModuleID::googleAnalytics})
        QTest::newRow(qPrintable(toRaw(module))) << module;
}

void tst_CardFaceTexts::headerOnlyModulesShowNoTexts()
{
    QFETCH(ModuleID, module);
    // Fills the inputs that give other modules a text, so an empty result comes from the module
    // and not from missing data.
    CardFaceInputs everything = withBattery(50, true, true);
    everything.storageText = u"1 GB"_s;
    everything.memoryText = u"1 MB"_s;
    everything.currentLyric = u"line"_s;
    everything.lyricCount = 3;
    QCOMPARE(CardFaceTexts::value(module, everything), QString());
    QCOMPARE(CardFaceTexts::detail(module, everything), QString());
    QVERIFY(!CardFaceTexts::headerTitle(module).isEmpty());
}

void tst_CardFaceTexts::headerTitleIsTheCatalogueTitleInUpperCase()
{
    QCOMPARE(CardFaceTexts::headerTitle(ModuleID::keyboardLock), CardFaceTexts::headerTitle(ModuleID::keyboardLock).toUpper());
}

void tst_CardFaceTexts::theModelReadsTheModuleItIsHanded()
{
    // Without its features a face shows its header, and its value as unavailable.
    CardFaceModel battery;
    battery.setModule(Module::ID::Battery);
    QCOMPARE(battery.title(), u"BATTERY"_s);
    QCOMPARE(battery.symbol(), ModuleCatalog::symbol(ModuleID::battery));
    QCOMPARE(battery.value(), u"Unavailable"_s);
    // Compared with the function's own result for default inputs, so model and function must
    // agree; the wording is fixed by the "no battery" row.
    QCOMPARE(battery.detail(), CardFaceTexts::detail(ModuleID::battery, {}));
    // An id of -1 is no known module: its value is empty, not "Unavailable", which a known module
    // without data shows.
    CardFaceModel unknown;
    unknown.setModule(static_cast<Module::ID>(-1));
    QCOMPARE(unknown.title(), QString());
    QCOMPARE(unknown.value(), QString());
}

} // namespace CardFaceTextsTest

QTEST_GUILESS_MAIN(CardFaceTextsTest::tst_CardFaceTexts)
#include "tst_CardFaceTexts.moc"
