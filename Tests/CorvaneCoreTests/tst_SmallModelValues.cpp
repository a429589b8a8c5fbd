/*
 * Checks small value types and settings keys: the key stored for each notch corner, the change
 * signals of the audio meter, equality and hashing of connected displays, and the spelling of one
 * download key. Slots ending in _data fill a table, and the slot of the same name runs once per
 * row. No state passes from one test to the next, as each builds its own objects.
 */
#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/VoiceMemo/AudioMeterState.h"
#include "CorvaneFeatures/PanelBehavior/ConnectedDisplay.h"
#include "CorvaneFeatures/NotchAppearance/ExpandedCorner.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceState.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SmallModelValuesTest {

class tst_SmallModelValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cornerKeys_data();
    void cornerKeys();
    void cornerKeysAreDistinct();
    void meterNotifiesOnlyOnChange();
    void displaysCompareEveryField_data();
    void displaysCompareEveryField();
    void adhanSourceKey();
};

void tst_SmallModelValues::cornerKeys_data()
{
    QTest::addColumn<ExpandedCorner>("corner");
    QTest::addColumn<QString>("key");
    QTest::newRow("top leading") << ExpandedCorner::topLeading << u"expandedTopLeadingRadius"_s;
    QTest::newRow("top trailing") << ExpandedCorner::topTrailing << u"expandedTopTrailingRadius"_s;
    QTest::newRow("bottom leading") << ExpandedCorner::bottomLeading << u"expandedBottomLeadingRadius"_s;
    QTest::newRow("bottom trailing") << ExpandedCorner::bottomTrailing << u"expandedBottomTrailingRadius"_s;
}

// Checks the key from two sides: defaultsKey() must give the row's text, and that text must name a
// real property, since indexOfProperty() returns -1 for an unknown name.
void tst_SmallModelValues::cornerKeys()
{
    QFETCH(ExpandedCorner, corner);
    QFETCH(QString, key);
    QCOMPARE(QString(defaultsKey(corner).name), key);
    // Each key is the name of the notch appearance state's property the corner's radius lives in.
    QVERIFY(NotchAppearanceState::staticMetaObject.indexOfProperty(key.toLatin1()) >= 0);
}

void tst_SmallModelValues::cornerKeysAreDistinct()
{
    // A set drops duplicates, so two corners sharing a key would leave 3 entries instead of 4.
    QSet<QString> keys;
    for (ExpandedCorner corner : {ExpandedCorner::topLeading, ExpandedCorner::topTrailing,
                                  ExpandedCorner::bottomLeading, ExpandedCorner::bottomTrailing})
        keys.insert(QString(defaultsKey(corner).name));
    QCOMPARE(keys.size(), 4);
}

void tst_SmallModelValues::meterNotifiesOnlyOnChange()
{
    AudioMeterState meter;
    QCOMPARE(meter.level(), 0.0);
    QCOMPARE(meter.elapsed(), 0.0);
    // The spies come after the start values are read, so they count only the setter calls below.
    QSignalSpy level(&meter, &AudioMeterState::levelChanged);
    QSignalSpy elapsed(&meter, &AudioMeterState::elapsedChanged);

    meter.setLevel(0.4);
    meter.setLevel(0.4);
    QCOMPARE(level.count(), 1);
    // Going from 0.0 to 1.5, 1.5 again and 2.5 makes two changes, and neither may raise the level
    // signal.
    meter.setElapsed(1.5);
    meter.setElapsed(1.5);
    meter.setElapsed(2.5);
    QCOMPARE(elapsed.count(), 2);
    QCOMPARE(level.count(), 1);
}

void tst_SmallModelValues::displaysCompareEveryField_data()
{
    QTest::addColumn<ConnectedDisplay>("other");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << ConnectedDisplay{.id = 1, .index = 0, .name = u"eDP-1"_s} << true;
    // Each unequal row differs from the fixed display in one field, so a comparison that skips
    // that field fails on its own row.
    QTest::newRow("same number, other position") << ConnectedDisplay{.id = 1, .index = 1, .name = u"eDP-1"_s} << false;
    QTest::newRow("other name") << ConnectedDisplay{.id = 1, .index = 0, .name = u"HDMI-1"_s} << false;
    QTest::newRow("other number") << ConnectedDisplay{.id = 2, .index = 0, .name = u"eDP-1"_s} << false;
}

void tst_SmallModelValues::displaysCompareEveryField()
{
    QFETCH(ConnectedDisplay, other);
    QFETCH(bool, equal);
    const ConnectedDisplay display{.id = 1, .index = 0, .name = u"eDP-1"_s};
    QCOMPARE(display == other, equal);
    // Equal values must hash alike to work in a QHash or QSet. Unequal ones may collide, so their
    // hashes are not compared.
    if (equal)
        QCOMPARE(qHash(display), qHash(other));
}

void tst_SmallModelValues::adhanSourceKey()
{
    QCOMPARE(QString(SettingKeys::adhanDownloadedSourceURL.name), u"adhanDownloadedSourceURL"_s);
}

} // namespace SmallModelValuesTest

QTEST_GUILESS_MAIN(SmallModelValuesTest::tst_SmallModelValues)
#include "tst_SmallModelValues.moc"
