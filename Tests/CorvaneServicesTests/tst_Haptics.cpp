/*
 * Checks that haptics follow one stored setting, which is read afresh on each call and switched
 * off only by a stored Boolean false. Every test works on its own in-memory store, so no value
 * leaks into the next row.
 */
#include "CorvaneServices/Desktop/Haptics.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace HapticsTest {

class tst_Haptics : public QObject
{
    Q_OBJECT

private slots:
    void settingDecides_data();
    void settingDecides();
    void settingIsReadOnEveryTick();
};

void tst_Haptics::settingDecides_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("enabled");

    // An invalid QVariant marks a key that is absent; the test writes nothing for it.
    QTest::newRow("absent: on") << QVariant() << true;
    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("false") << QVariant(false) << false;
    // Only a Boolean switches haptics off; other kinds under the key leave them on.
    QTest::newRow("text \"false\": on") << QVariant(u"false"_s) << true;
    QTest::newRow("number 0: on") << QVariant(qint64(0)) << true;
    QTest::newRow("list: on") << QVariant(QVariantList{false}) << true;
}

void tst_Haptics::settingDecides()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, enabled);

    const std::unique_ptr<SettingsStore> settings = SettingsStore::inMemory();
    if (stored.isValid())
        QVERIFY(settings->set(u"hapticsEnabled"_s, stored));
    // The rows write under the literal key, since they store kinds other than Boolean. This ties
    // that literal to the name the typed key uses.
    QCOMPARE(SettingKeys::hapticsEnabled.name, "hapticsEnabled"_L1);
    QCOMPARE(Haptics::isEnabled(*settings), enabled);
    QCOMPARE(Haptics::tick(*settings), enabled);
}

void tst_Haptics::settingIsReadOnEveryTick()
{
    const std::unique_ptr<SettingsStore> settings = SettingsStore::inMemory();
    QVERIFY(Haptics::tick(*settings));
    settings->set(SettingKeys::hapticsEnabled, false);
    QVERIFY(!Haptics::tick(*settings));
    settings->set(SettingKeys::hapticsEnabled, true);
    QVERIFY(Haptics::tick(*settings));
    // Removing the key brings back the default, which is on.
    settings->remove(SettingKeys::hapticsEnabled);
    QVERIFY(Haptics::tick(*settings));
}

} // namespace HapticsTest

QTEST_GUILESS_MAIN(HapticsTest::tst_Haptics)

#include "tst_Haptics.moc"
