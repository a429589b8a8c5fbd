/*
 * Tests how the two shortcuts are recorded, reset, stored and loaded, and how a refused key press
 * sounds. HotKeysFlow builds the feature, loads it from the settings and then connects to its
 * signals, so the counters show what happens after loading. A change that is accepted goes to the
 * state, to the settings and out as hotKeysChanged, while a clash leaves all three alone and
 * produces a sentence. Calling make again on the same flow builds a second feature over the
 * settings the first one left, which is how a restart is played.
 */
#include "CountedAlertSound.h"
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/HotKeys/HotKeysFeature.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace HotKeysFeatureTest {

namespace {

// Differs from both default combinations, so either key can take it without a clash.
constexpr KeyCombo ctrlAltK{40, KeyCombo::commandBit | KeyCombo::optionBit};

/// The feature on settings in memory, counting its re-registrations and collecting the settings
/// sentences it asks for (an empty text for a cleared one).
struct HotKeysFlow {
    FeatureTestContext context;
    CountedAlertSound sound;
    std::unique_ptr<HotKeysFeature> feature;
    int registrations = 0;
    QList<std::optional<QString>> messages;

    // Every flow starts with a feature loaded from empty settings; a test that stores values first
    // has to call make again.
    HotKeysFlow() { make(); }

    /// A new feature over the same settings, as after a restart.
    void make()
    {
        // The new feature is built before the old one is destroyed by the assignment. The sound
        // callback returns a reference, so plays are counted on this flow's own object.
        feature = std::make_unique<HotKeysFeature>(
            context.context(), HotKeysServices{.alertSound = [this]() -> AlertSound & { return sound; }});
        // Loading comes before the connections, so signals sent during it would not be counted.
        // The counter and the messages are not reset here and carry on across a restart.
        feature->load(SettingsReader(*context.settings));
        QObject::connect(feature.get(), &HotKeysFeature::hotKeysChanged, [this] { ++registrations; });
        QObject::connect(feature.get(), &HotKeysFeature::settingsMessageRequested,
                         [this](const std::optional<QString> &message) { messages.append(message); });
    }

    [[nodiscard]] const HotKeysState &state() const { return *feature->state(); }

    // Reads the settings directly and decodes the bytes, so a test can tell what was written from
    // what the state shows. An absent key and unreadable data both give nullopt.
    [[nodiscard]] std::optional<KeyCombo> stored(const QString &key) const
    {
        const std::optional<QByteArray> data = context.settings->data(key);
        if (!data)
            return std::nullopt;
        Json::Result<KeyCombo> combo = Json::decodeBytes<KeyCombo>(*data);
        return combo ? std::optional<KeyCombo>(combo.value()) : std::nullopt;
    }
};

} // namespace

/// The two global hot keys on their feature: a clash with the other key is refused and said,
/// an accepted one is stored as JSON data and registered again, stored combinations load as
/// they were, the recorder's refused press beeps, and the views cannot write the state.
class tst_HotKeysFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conflictsAreRefused_data()
    {
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<QString>("message");

        QTest::newRow("toggle takes search's") << true << u"That shortcut is already used for Search extensions."_s;
        QTest::newRow("search takes toggle's") << false << u"That shortcut is already used for the notch toggle."_s;
    }

    void conflictsAreRefused()
    {
        QFETCH(bool, toggle);
        QFETCH(QString, message);
        HotKeysFlow f;

        // Each key is given the other's default. Both are still at their defaults, so the
        // combination is certain to be taken.
        if (toggle)
            f.feature->recordNotchToggleShortcut(KeyCombo::defaultSearch);
        else
            f.feature->recordSearchShortcut(KeyCombo::defaultToggle);

        // Comparing the whole list also shows that the refusal sends one sentence and no clearing
        // message beside it.
        QCOMPARE(f.messages, (QList<std::optional<QString>>{message}));
        QCOMPARE(f.state().notchToggleShortcut(), KeyCombo::defaultToggle);
        QCOMPARE(f.state().searchShortcut(), KeyCombo::defaultSearch);
        // Neither key may appear in the settings: the defaults are in force without being stored,
        // and a refusal must not change that.
        QVERIFY(!f.context.settings->contains(u"notchToggleShortcut"_s));
        QVERIFY(!f.context.settings->contains(u"searchShortcut"_s));
        QCOMPARE(f.registrations, 0);
    }

    void resetGoesThroughTheSameTest()
    {
        HotKeysFlow f;
        // The order matters: moving the toggle away first frees its default, which search can then
        // take without a clash.
        f.feature->setNotchToggleShortcut(ctrlAltK);
        f.feature->setSearchShortcut(KeyCombo::defaultToggle);
        QCOMPARE(f.registrations, 2);

        // The toggle's default now belongs to search, so this reset is refused and the toggle
        // keeps its combination.
        f.feature->resetNotchToggleShortcut();
        QCOMPARE(f.messages.constLast(), u"That shortcut is already used for Search extensions."_s);
        QCOMPARE(f.state().notchToggleShortcut(), ctrlAltK);

        // Search's default is free because the toggle is elsewhere, so this reset succeeds. It
        // brings the registrations from 2 to 3; the refused one added none.
        f.feature->resetSearchShortcut();
        QCOMPARE(f.state().searchShortcut(), KeyCombo::defaultSearch);
        QCOMPARE(f.stored(u"searchShortcut"_s), KeyCombo::defaultSearch);
        QCOMPARE(f.messages.constLast(), std::nullopt);
        QCOMPARE(f.registrations, 3);
        // Both resets are traced under the setters' names, which shows that they pass through
        // them. The refused call is traced too, making four entries.
        QCOMPARE(f.context.traced, (QStringList{u"setNotchToggleShortcut"_s, u"setSearchShortcut"_s,
                                                u"setNotchToggleShortcut"_s, u"setSearchShortcut"_s}));
    }

    void changeIsStoredClearsTheSentenceAndRegistersOnce()
    {
        HotKeysFlow f;
        // Watches the state's own signal, which is separate from the feature's hotKeysChanged: the
        // first is for views, the second for registering.
        QSignalSpy toggleChanges(f.feature->state(), &HotKeysState::notchToggleShortcutChanged);
        f.feature->setNotchToggleShortcut(ctrlAltK);
        QCOMPARE(f.stored(u"notchToggleShortcut"_s), ctrlAltK);
        // An accepted change sends nullopt, which clears any sentence still showing from an
        // earlier refusal.
        QCOMPARE(f.messages, (QList<std::optional<QString>>{std::nullopt}));
        QCOMPARE(f.registrations, 1);
        // The same combination again is stored and registered again, but the views see no
        // change; a bare key is accepted.
        f.feature->setNotchToggleShortcut(ctrlAltK);
        QCOMPARE(f.registrations, 2);
        QCOMPARE(toggleChanges.count(), 1);
        // A combination with no modifier bits at all passes, so the clash with the other key is
        // the only thing that refuses a change in these tests.
        f.feature->setSearchShortcut(KeyCombo{53, 0});
        QCOMPARE(f.stored(u"searchShortcut"_s), (KeyCombo{53, 0}));
        QCOMPARE(f.registrations, 3);

        // After the restart both values can only come from the settings, so this checks that the
        // stored form reads back to the same combinations.
        f.make();
        QCOMPARE(f.state().notchToggleShortcut(), ctrlAltK);
        QCOMPARE(f.state().searchShortcut(), (KeyCombo{53, 0}));
    }

    void storedShortcutsLoadAsTheyWere_data()
    {
        QTest::addColumn<QVariant>("toggleData");
        QTest::addColumn<QVariant>("searchData");
        QTest::addColumn<KeyCombo>("toggle");
        QTest::addColumn<KeyCombo>("search");

        // A toggle stored as the default search combination loads unchanged: reading the
        // settings is no user change and refuses nothing.
        QTest::newRow("swapped defaults") << QVariant(Json::encodeBytes(KeyCombo::defaultSearch))
                                          << QVariant(Json::encodeBytes(ctrlAltK)) << KeyCombo::defaultSearch
                                          << ctrlAltK;
        QTest::newRow("absent") << QVariant() << QVariant() << KeyCombo::defaultToggle << KeyCombo::defaultSearch;
        // The first is a JSON object that breaks off, the second valid JSON of the wrong kind.
        // Each falls back to its key's default.
        QTest::newRow("undecodable") << QVariant(QByteArray("{\"keyCode\":")) << QVariant(QByteArray("[]"))
                                     << KeyCombo::defaultToggle << KeyCombo::defaultSearch;
    }

    void storedShortcutsLoadAsTheyWere()
    {
        QFETCH(QVariant, toggleData);
        QFETCH(QVariant, searchData);
        QFETCH(KeyCombo, toggle);
        QFETCH(KeyCombo, search);
        HotKeysFlow f;
        if (toggleData.isValid())
            f.context.settings->set(u"notchToggleShortcut"_s, toggleData);
        if (searchData.isValid())
            f.context.settings->set(u"searchShortcut"_s, searchData);

        // The feature made by the constructor loaded before these values were stored, so a second
        // one is needed to read them.
        f.make();
        QCOMPARE(f.state().notchToggleShortcut(), toggle);
        QCOMPARE(f.state().searchShortcut(), search);
        // No sentence is expected even for unreadable data: falling back to the default happens
        // silently.
        QCOMPARE(f.messages, QList<std::optional<QString>>());
        QCOMPARE(f.registrations, 0);
        // What could not be read stays stored as it was.
        QCOMPARE(f.context.settings->value(u"notchToggleShortcut"_s).value_or(QVariant()), toggleData);
    }

    void aNewStateHoldsTheDefaults()
    {
        // Built without a feature or settings, so the defaults must come from the state class
        // itself.
        const HotKeysState state;
        QCOMPARE(state.notchToggleShortcut(), KeyCombo::defaultToggle);
        QCOMPARE(state.searchShortcut(), KeyCombo::defaultSearch);
        QCOMPARE(state.notchToggleShortcut().displayString(), u"Ctrl+Shift+Space"_s);
    }

    void refusedKeyPressBeeps()
    {
        HotKeysFlow f;
        // Played twice to show that each refused press gives its own beep.
        f.feature->playRefusalSound();
        f.feature->playRefusalSound();
        QCOMPARE(f.sound.plays, 2);
        QCOMPARE(f.context.traced, (QStringList{u"playRefusalSound"_s, u"playRefusalSound"_s}));
    }

    void viewsCannotWriteTheState()
    {
        HotKeysFlow f;
        // The two shortcuts differ by default, so copying one over the other would show in the
        // check below.
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "HotKeysState",
                                           "state.notchToggleShortcut = state.searchShortcut");
        QCOMPARE(f.state().notchToggleShortcut(), KeyCombo::defaultToggle);
    }
};

} // namespace HotKeysFeatureTest

QTEST_MAIN(HotKeysFeatureTest::tst_HotKeysFeature)
#include "tst_HotKeysFeature.moc"
