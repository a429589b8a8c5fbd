/*
 * Checks how a stored setting turns into model state when a model is built. A row seeds a settings
 * store, the fixture builds a model on fake services from that store, and the test then compares
 * the state that was read and what the store holds afterwards. Seeding has to come before the
 * model is built, because values are taken from the store at load and later changes to it are not
 * picked up. Simple properties go through one table of key, stored value, property and expected
 * value. Structured values, migrations and reads that depend on one another use rows that carry a
 * seeding and a checking function instead. The two empty-store tests share one list of the keys
 * that a launch writes by itself.
 */
#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/ClickUp/ClickUpFeature.h"
#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "CorvaneFeatures/Dictionary/DictionaryFeature.h"
#include "CorvaneFeatures/FileShelf/FileShelfFeature.h"
#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"
#include "CorvaneFeatures/HotKeys/HotKeysFeature.h"
#include "CorvaneFeatures/KeyboardLock/KeyboardLockFeature.h"
#include "CorvaneFeatures/Knock/KnockFeature.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneFeatures/Location/LocationFeature.h"
#include "CorvaneFeatures/LockScreen/LockScreenFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/M3U/M3UFeature.h"
#include "CorvaneFeatures/Markets/MarketsFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"
#include "CorvaneFeatures/Prayer/PrayerFeature.h"
#include "CorvaneFeatures/QuickLaunch/QuickLaunchFeature.h"
#include "CorvaneFeatures/Quran/QuranFeature.h"
#include "CorvaneFeatures/Reminder/ReminderFeature.h"
#include "CorvaneFeatures/Revenue/RevenueFeature.h"
#include "CorvaneFeatures/SmartHome/SmartHomeFeature.h"
#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvaneFeatures/Todo/TodoFeature.h"
#include "CorvaneFeatures/Transcript/TranscriptFeature.h"
#include "CorvaneFeatures/Translate/TranslateFeature.h"
#include "FakeAppModelFactory.h"
#include "ModelProperty.h"
#include "TestEnvironment.h"

#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvanePlatform/Settings/SettingsValue.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMetaProperty>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace SettingsReadingTest {

namespace {

using Seed = std::function<void(SettingsStore &)>;

using Check = std::function<void(AbstractAppModel &, SettingsStore &)>;

/// A model on fakes made from a store seeded by `seed`; the factory stays reachable.
struct SettingsFixture {
    // Borrowed pointer. Ownership of the factory passes to AbstractAppModel::create in the
    // constructor, so use it only while the fixture's model is alive. Tests read from it what the
    // model asked of its services, such as `log` and `calendarSources`.
    FakeAppModelFactory *factory = nullptr;
    std::unique_ptr<AbstractAppModel> model;

    // Builds the model in a fixed order: make the factory, keep its address, seed its store, then
    // hand it over. Pass a store when the test needs its own, as the file-backed test does;
    // otherwise the factory is given null and the seed uses whatever `defaults()` returns.
    explicit SettingsFixture(const Seed &seed = {}, std::unique_ptr<SettingsStore> store = nullptr)
    {
        auto made = std::make_unique<FakeAppModelFactory>(std::move(store));
        // Taken before the move below, after which `made` is null and the factory can no longer be
        // reached through it.
        factory = made.get();
        // An empty std::function throws std::bad_function_call when called, so a fixture without a
        // seed has to skip this.
        if (seed)
            seed(made->defaults());
        // Loading happens here. A value seeded after this point would reach the store but not the
        // model's state.
        model = AbstractAppModel::create(std::move(made));
    }

    // Reaches the store through the model, while the seed reached it through the factory. The
    // comparisons of stored values rely on both being the same store.
    [[nodiscard]] SettingsStore &store() const { return model->defaults(); }
};

/// Every key a launch on an empty store writes: the values whose setter stores them, and the
/// two markers of the module-list corrections.
const QStringList writtenOnEveryLaunch{
    u"cameraOverlayReverted"_s,
    u"currencyConverterTarget"_s,
    u"floatingLyricsColorChoice"_s,
    u"floatingLyricsCustomColorHex"_s,
    u"floatingLyricsFontDesign"_s,
    u"floatingLyricsHighlightsCurrentLine"_s,
    u"floatingLyricsKaraoke"_s,
    u"floatingLyricsShowsArtist"_s,
    u"floatingLyricsShowsArtwork"_s,
    u"floatingLyricsShowsOffset"_s,
    u"floatingLyricsShowsTitle"_s,
    u"floatingLyricsShowsUpcomingLine"_s,
    u"fullBlackMenuBar"_s,
    u"lyricsExtensionMigrated"_s,
    u"prayerUses24Hour"_s,
    u"showMediaPlatformIcon"_s,
    u"showOnLockScreen"_s,
};

// Gives a folder that exists on the machine running the tests. It is a free function because the
// same path is needed both when a row is seeded, inside lambdas without captures, and when the
// expected value is built.
QString existingFolder()
{
    return QDir::tempPath();
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot named with
// `_data` first to fill the table of the slot it is named after. Both names must therefore change
// together. One object serves the whole run, so a member such as `m_files` outlives the single
// rows.
class tst_SettingsReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs ahead of the other slots, including the `_data` ones. That order matters because
    // `migrations_data` creates a file in the model's support folder, which must already point
    // away from the user's real one.
    void initTestCase() { TestEnvironment::isolateUserFolders(); }

    void readsEveryForm_data();
    void readsEveryForm();
    void readsStructuredValues_data();
    void readsStructuredValues();

    void emptyStoreGivesTheDefaults();
    void emptyStoreKeepsOnlyTheWrittenBackKeys();
    void emptyFileStoreIsWrittenWithExactlyTheWrittenBackKeys();
    void blackBandIsAppliedAtLoad();

    void migrations_data();
    void migrations();

    void orderDependentReads_data();
    void orderDependentReads();

    void loadingTheLockScreenWritesNoLockScreenKey();
    void laterStoreChangesAreNotReadAgain();
    void calendarSourcesReachTheCalendarService();

private:
    /// Files that exist while the tests run.
    QTemporaryDir m_files;
};

// Fills one row per reading rule, grouped by the numbered kinds of value. The key and the property
// are separate columns because they can differ: `glowSpread` is read into `ambientSpread`, and
// `customWaveGIFPath` into `customWaveGIFURL`.
void tst_SettingsReading::readsEveryForm_data()
{
    QTest::addColumn<QString>("key");
    // An invalid QVariant here means the key is left out of the store, which is different from
    // storing an empty value.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("property");
    // Holds an enumeration as its raw text, and an optional property without a value as an invalid
    // QVariant, which is the form in which the property is read back.
    QTest::addColumn<QVariant>("expected");

    // The parameter types turn each literal into the exact type of its column. Streaming a bare
    // `212.5` or `true` into a QVariant column would fail, since Qt Test checks the streamed type
    // against the declared one.
    const auto row = [](const char *name, const QString &key, const QVariant &stored, const QString &property,
                        const QVariant &expected) {
        QTest::newRow(name) << key << stored << property << expected;
    };
    // Default-constructed and so invalid. As a stored value it means no key; as an expected value
    // it means an optional without content.
    const QVariant absent;
    // 1: a number, clamped; anything else is the default.
    row("number in range", u"compactWidth"_s, 212.5, u"compactWidth"_s, 212.5);
    // Out of range is not the same as unreadable: 1000 is cut to the upper bound 420, while the
    // next two rows fall back to the default 280.
    row("number above the range", u"compactWidth"_s, 1000, u"compactWidth"_s, 420.0);
    // The text would be within range if it were converted, so getting 280 rather than 300 shows
    // that this kind of number is not parsed from text. `expandedWidth` below follows another
    // rule.
    row("number as the text \"300\" is the default", u"compactWidth"_s, u"300"_s, u"compactWidth"_s, 280.0);
    row("number as a Boolean is the default", u"compactWidth"_s, true, u"compactWidth"_s, 280.0);
    // Both the bound and the value are negative: -100 is raised to -24, so the range must not be
    // assumed to start at zero.
    row("negative range", u"expandedHeightPadding"_s, -100, u"expandedHeightPadding"_s, -24.0);
    row("glowSpread clamps", u"glowSpread"_s, 100, u"ambientSpread"_s, 48.0);
    row("hoverBeamWidth 0 is 1", u"hoverBeamWidth"_s, 0, u"hoverBeamWidth"_s, 1.0);
    // Unlike the volumes, which stop at 1.0, this value is kept at 1.2.
    row("hoverBeamBrightness may pass 1", u"hoverBeamBrightness"_s, 1.2, u"hoverBeamBrightness"_s, 1.2);
    row("floatingLyricsOpacity below 0", u"floatingLyricsOpacity"_s, -0.5, u"floatingLyricsOpacity"_s, 0.0);
    row("lyricsOffset above 10", u"lyricsOffset"_s, 12.5, u"lyricsOffset"_s, 10.0);
    row("adhanVolume above 1", u"adhanVolume"_s, 1.5, u"adhanVolume"_s, 1.0);
    row("adhanVolume below 0", u"adhanVolume"_s, -1, u"adhanVolume"_s, 0.0);
    row("quranFontSize above 46", u"quranFontSize"_s, 60, u"quranFontSize"_s, 46.0);
    row("focusDuration below a minute", u"focusDuration"_s, 30, u"focusDuration"_s, 60.0);
    // Sits exactly on the lower bound. Together with the row above it shows that 30 is raised to
    // 60 and 60 is left alone, so the bound itself is a permitted value.
    row("focusDuration of one minute, as the card sets it", u"focusDuration"_s, 60, u"focusDuration"_s, 60.0);
    row("focusDuration above 5400", u"focusDuration"_s, 10000, u"focusDuration"_s, 5400.0);
    row("keyboardLockDuration below 5", u"keyboardLockDuration"_s, 1, u"keyboardLockDuration"_s, 5.0);
    row("keyboardLockDuration above 1800", u"keyboardLockDuration"_s, 3600, u"keyboardLockDuration"_s, 1800.0);
    // 2: zero means unset.
    row("expandedWidth 0 is 520", u"expandedWidth"_s, 0, u"expandedWidth"_s, 520.0);
    // Contrast with the row above: 0 gives the default 520, but 100 gives the lower bound 340.
    // Zero therefore has to be recognised before clamping, or it would come out as 340 too.
    row("expandedWidth 100 is 340", u"expandedWidth"_s, 100, u"expandedWidth"_s, 340.0);
    // Here the text is converted, and 400 is used, whereas `compactWidth` ignores a number stored
    // as text.
    row("expandedWidth as a number text counts", u"expandedWidth"_s, u"400"_s, u"expandedWidth"_s, 400.0);
    row("cornerRadius 0 is 28", u"cornerRadius"_s, 0, u"cornerRadius"_s, 28.0);
    // 3: whole numbers.
    row("quranSurahNumber above 114", u"quranSurahNumber"_s, 200, u"quranSurahNumber"_s, 114);
    row("quranSurahNumber 0", u"quranSurahNumber"_s, 0, u"quranSurahNumber"_s, 1);
    // Only the lower end is limited: 500 passes through, and the 0 in the next row becomes 1.
    row("quranAyahNumber has no upper bound", u"quranAyahNumber"_s, 500, u"quranAyahNumber"_s, 500);
    row("quranAyahNumber 0", u"quranAyahNumber"_s, 0, u"quranAyahNumber"_s, 1);
    row("shelfLimit above 20", u"shelfLimit"_s, 50, u"shelfLimit"_s, 20);
    row("shelfLimit below 3", u"shelfLimit"_s, 1, u"shelfLimit"_s, 3);
    // Negative numbers carry meaning for this key and must come through unclamped. -2 is the value
    // for every display, and an empty store gives -1.
    row("selectedDisplay every display", u"selectedDisplay"_s, -2, u"selectedDisplay"_s, -2);
    row("selectedDisplayID in range", u"selectedDisplayID"_s, 69733382, u"selectedDisplayID"_s, 69733382);
    // The value is 2 to the power of 32, one more than an unsigned 32-bit number can hold. The
    // macro keeps the literal 64 bits wide so that the store receives the full number.
    row("selectedDisplayID too large is none", u"selectedDisplayID"_s, Q_INT64_C(4294967296), u"selectedDisplayID"_s, 0);
    // A plain conversion of -1 to an unsigned 32-bit number would give 4294967295. The expected 0
    // means that the range is checked before the conversion.
    row("selectedDisplayID negative is none", u"selectedDisplayID"_s, -1, u"selectedDisplayID"_s, 0);
    // Text is parsed for this key: "42" gives 42, and the "x" two rows down gives 0. The negative
    // row in between shows that there is no lower bound at zero.
    row("deliveryGitLabProjectID as text reads", u"deliveryGitLabProjectID"_s, u"42"_s, u"deliveryGitLabProjectID"_s, 42);
    row("deliveryGitLabProjectID negative", u"deliveryGitLabProjectID"_s, -7, u"deliveryGitLabProjectID"_s, -7);
    row("deliveryGitLabProjectID not a number", u"deliveryGitLabProjectID"_s, u"x"_s, u"deliveryGitLabProjectID"_s, 0);
    // 4: a Boolean, or a number 0 or 1.
    row("Boolean false", u"expandOnHover"_s, false, u"expandOnHover"_s, false);
    row("Boolean as 0", u"expandOnHover"_s, 0, u"expandOnHover"_s, false);
    row("Boolean as 1", u"glowInCompactView"_s, 1, u"ambientInCompactView"_s, true);
    // A number other than 0 or 1 is not taken as true here. The same 2 stored for
    // `weatherUsesFahrenheit` below does read as true, so the two Boolean readings are not
    // interchangeable.
    row("Boolean as 2 is the default", u"glowInCompactView"_s, 2, u"ambientInCompactView"_s, false);
    row("Boolean as text is the default", u"glowInCompactView"_s, u"true"_s, u"ambientInCompactView"_s, false);
    row("ambientLightEnabled absent is off", u"ambientLightEnabled"_s, absent, u"ambientLightEnabled"_s, false);
    // 5: the store's Boolean reading.
    row("flag from a non-zero number", u"weatherUsesFahrenheit"_s, 2, u"weatherUsesFahrenheit"_s, true);
    // The looser reading accepts words. Under the strict reading above, even the text "true" is
    // ignored and the default is used.
    row("flag from the text yes", u"onboardingCompleted"_s, u"yes"_s, u"onboardingCompleted"_s, true);
    row("flag absent", u"useCurrentLocation"_s, absent, u"useCurrentLocation"_s, false);
    // 6 and 7: texts.
    row("text default", u"country"_s, absent, u"country"_s, u"Malaysia"_s);
    // The default stands in for an absent key, not for an empty text. Treating both alike would
    // bring "Malaysia" back after the country was cleared.
    row("stored empty text stays empty", u"country"_s, u""_s, u"country"_s, u""_s);
    row("number reads as its text", u"reminderTitle"_s, 5, u"reminderTitle"_s, u"5"_s);
    row("deliveryGitLabHost default", u"deliveryGitLabHost"_s, absent, u"deliveryGitLabHost"_s, u"https://gitlab.com"_s);
    row("deliveryGitLabHost empty stays", u"deliveryGitLabHost"_s, u""_s, u"deliveryGitLabHost"_s, u""_s);
    // The model must be able to tell that no version was seen, so the expected value is an invalid
    // QVariant and not an empty text.
    row("optional text absent", u"lastSeenWhatsNewVersion"_s, absent, u"lastSeenWhatsNewVersion"_s, absent);
    row("optional text", u"lastSeenWhatsNewVersion"_s, u"2.1"_s, u"lastSeenWhatsNewVersion"_s, u"2.1"_s);
    // 8: enumerations by raw text.
    row("unknown style is smooth", u"notchAnimationStyle"_s, u"bounce"_s, u"notchAnimationStyle"_s, u"smooth"_s);
    row("style by raw text", u"notchAnimationStyle"_s, u"wobble"_s, u"notchAnimationStyle"_s, u"wobble"_s);
    row("hoverBeamAnimation absent is comet", u"hoverBeamAnimation"_s, absent, u"hoverBeamAnimation"_s, u"comet"_s);
    row("hoverBeamAnimation subtle", u"hoverBeamAnimation"_s, u"subtle"_s, u"hoverBeamAnimation"_s, u"subtle"_s);
    row("unknown tint is lime", u"compactWaveTint"_s, u"mauve"_s, u"compactWaveTint"_s, u"lime"_s);
    // The number is neither used as an index into the palettes nor matched as raw text, so the
    // result is `aurora`.
    row("palette stored as a number", u"glowPalette"_s, 3, u"ambientPalette"_s, u"aurora"_s);
    // 9 and 10: lists.
    row("notes keep empty texts", u"notes"_s, QStringList{u"a"_s, u""_s}, u"notes"_s, QStringList{u"a"_s, u""_s});
    // Differs from `notes` in the row above, where an empty text is an entry in its own right.
    // Here the list shrinks from two entries to one.
    row("stock symbols drop empty texts", u"stockSymbols"_s, QStringList{u"MSFT"_s, u""_s}, u"stockSymbols"_s,
        QStringList{u"MSFT"_s});
    // An empty list is a stored choice and stays empty. An absent key would give the three default
    // symbols instead.
    row("stock symbols empty list", u"stockSymbols"_s, QStringList{}, u"stockSymbols"_s, QStringList{});
    row("crypto not a list is the default", u"cryptoIDs"_s, 5, u"cryptoIDs"_s,
        QStringList{u"bitcoin"_s, u"ethereum"_s, u"solana"_s});
    // Unknown entries are dropped one at a time, so one bad text does not bring the default
    // elements back.
    row("ClickUp elements drop unknown texts", u"clickUpVisibleElements"_s,
        QStringList{u"openTile"_s, u"bogus"_s}, u"clickUpVisibleElements"_s, QStringList{u"openTile"_s});
    row("ClickUp elements empty list", u"clickUpVisibleElements"_s, QStringList{}, u"clickUpVisibleElements"_s,
        QStringList{});
    // 15 and 16.
    row("missing GIF", u"customWaveGIFPath"_s, u"/nonexistent/wave.gif"_s, u"customWaveGIFURL"_s, absent);
    row("existing folder", u"dictionaryFolder"_s, existingFolder(), u"dictionaryFolder"_s,
        QUrl::fromLocalFile(existingFolder()));
    // The text would parse as 3.1, but a coordinate has to be stored as a number. Since 0 is a
    // valid latitude, an unreadable one is reported as no value rather than as zero.
    row("latitude as text is none", u"currentLatitude"_s, u"3.1"_s, u"currentLatitude"_s, absent);
    row("latitude", u"currentLatitude"_s, 3.1, u"currentLatitude"_s, 3.1);
    // Written back: the loaded value replaces what was stored.
    row("font design stored as a number", u"floatingLyricsFontDesign"_s, 3, u"floatingLyricsFontDesign"_s,
        u"rounded"_s);
    // The default is true, so storing false shows that the stored value is read first and that the
    // same value is then written back.
    row("platform icon", u"showMediaPlatformIcon"_s, false, u"showMediaPlatformIcon"_s, false);
}

// Builds a model for one row, reads the property by name and then checks the store as well. The
// second half guards against a load that silently rewrites what the user had stored.
void tst_SettingsReading::readsEveryForm()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    SettingsFixture fixture([&](SettingsStore &store) {
        // Skipping an invalid value leaves the key absent, which the last branch of this test
        // depends on.
        if (stored.isValid())
            QVERIFY(store.set(key, stored));
    });
    const std::optional<QVariant> found = ModelProperty::read(*fixture.model, property);
    // Separates an unknown property name from a property without a value. `found` is empty in the
    // first case, while in the second it holds an invalid QVariant, which rows such as the missing
    // GIF expect.
    QVERIFY2(found, qPrintable(property));
    const QVariant actual = *found;
    QCOMPARE(actual, expected);

    // Reading leaves every stored value as it was, apart from the keys written back.
    if (writtenOnEveryLaunch.contains(key)) {
        // For these keys the store must hold the loaded value, not the seeded one. The font design
        // seeded as 3, for instance, ends up stored as "rounded".
        QCOMPARE(fixture.store().value(key), std::optional<QVariant>(actual));
    } else if (stored.isValid()) {
        const std::optional<QVariant> kept = fixture.store().value(key);
        QVERIFY(kept);
        // The store is compared with the normalised form of the seed because a value may be kept
        // in another form than the one passed in. Comparing it with the raw seed could report a
        // change where there was none.
        QVERIFY(SettingsValue::isSame(*kept, *SettingsValue::normalised(stored)));
    } else {
        // Reading a default must not store it. If it did, a later change of the default would not
        // reach a user who never set the value.
        QVERIFY(!fixture.store().contains(key));
    }
}

// Rows hold functions because the results are of many types and some rows look at several values
// or at the store too. The functions run after this one has returned, so they capture identifiers
// and encoded data by copy.
void tst_SettingsReading::readsStructuredValues_data()
{
    // The column type is the std::function itself. A lambda has a type of its own, so each one is
    // wrapped in `Seed` or `Check` before it is streamed.
    QTest::addColumn<Seed>("seed");
    QTest::addColumn<Check>("check");

    const QUuid first = QUuid::fromString(u"5B0C0D1E-3F4A-4B5C-8D6E-7F8091A2B3C4"_s);
    const QUuid second = QUuid::fromString(u"6C1D2E3F-4A5B-4C6D-9E7F-8091A2B3C4D5"_s);
    // Encoded with the same helper that is used for the other stored structures, so the row tests
    // how accounts are read and not the spelling of hand-written JSON.
    const QByteArray twoAccounts = Json::encodeBytes(QList<ASCAccount>{
        {.id = first, .name = u"Team A"_s, .issuerID = u"i"_s, .keyID = u"k"_s},
        {.id = second, .name = u"Team B"_s, .issuerID = u"i"_s, .keyID = u"k"_s}});

    // Six of the seven sections have no stored key and still come out on. Storing one section must
    // not make the others read as false.
    QTest::newRow("lock screen: calendar on alone, the others keep their defaults")
        << Seed([](SettingsStore &s) { s.set(u"lockScreenShowsCalendar"_s, true); })
        << Check([](AbstractAppModel &m, SettingsStore &) {
               const LockScreenSections::Preferences p = m.lockScreen()->state()->lockScreenPreferences();
               QVERIFY(p.media && p.prayer && p.glance && p.calendar && p.prayerCard && p.mediaCard && p.lyrics);
           });
    QTest::newRow("translate pair absent: auto to English")
        << Seed([](SettingsStore &) {})
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               QCOMPARE(m.translate()->state()->translateSource(), u"auto"_s);
               QCOMPARE(m.translate()->state()->translateTarget(), u"en"_s);
               QVERIFY(!s.contains(u"translateTarget"_s));
           });
    // The bytes are cut off in the middle of an object. The model falls back to the default
    // shortcut, and the damaged bytes remain in the store exactly as they were.
    QTest::newRow("search shortcut that does not decode")
        << Seed([](SettingsStore &s) { s.set(u"searchShortcut"_s, QByteArray("{\"keyCode\":")); })
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               QCOMPARE(m.hotKeys()->state()->searchShortcut(), KeyCombo::defaultSearch);
               QCOMPARE(s.data(u"searchShortcut"_s), std::optional<QByteArray>("{\"keyCode\":"));
           });
    // The text "{}" would be well-formed JSON, but the value has the wrong stored type: text where
    // bytes are expected. It is therefore treated as absent.
    QTest::newRow("knock configuration stored as text, not data")
        << Seed([](SettingsStore &s) { s.set(u"knockConfiguration"_s, u"{}"_s); })
        << Check([](AbstractAppModel &m, SettingsStore &) { QCOMPARE(m.knock()->state()->knockConfiguration(), KnockConfiguration::default_); });
    // The map is accepted or rejected as a whole: the number 3 under the second address also costs
    // the first address its valid title. Lists of links behave differently and lose just the bad
    // entry.
    QTest::newRow("titles with one non-text value count as absent")
        << Seed([](SettingsStore &s) {
               s.set(u"shortcutTitles"_s, QVariantMap{{u"https://a.example"_s, u"A"_s}, {u"https://b.example"_s, 3}});
           })
        << Check([](AbstractAppModel &m, SettingsStore &) { QVERIFY(m.linkShortcuts()->state()->shortcutTitles().isEmpty()); });
    QTest::newRow("titles all text")
        << Seed([](SettingsStore &s) { s.set(u"shortcutTitles"_s, QVariantMap{{u"https://a.example"_s, u"A"_s}}); })
        << Check([](AbstractAppModel &m, SettingsStore &) {
               QCOMPARE(m.linkShortcuts()->state()->shortcutTitles(), (QMap<QString, QString>{{u"https://a.example"_s, u"A"_s}}));
           });
    // The space makes the host of the second link invalid. The remaining two keep their stored
    // order, "b" before "a", so the result is not sorted.
    QTest::newRow("links that do not parse are dropped, order kept")
        << Seed([](SettingsStore &s) {
               s.set(u"shortcutLinks"_s, QStringList{u"https://b.example"_s, u"http://bad host"_s, u"https://a.example"_s});
           })
        << Check([](AbstractAppModel &m, SettingsStore &) {
               QCOMPARE(m.linkShortcuts()->state()->shortcuts(), (QList<QUrl>{QUrl(u"https://b.example"_s), QUrl(u"https://a.example"_s)}));
           });
    // The model shows one item while the store still lists two. Loading filters the view of the
    // list and does not write the shortened list back.
    QTest::newRow("shelf drops paths that are gone, keeps the stored list")
        << Seed([](SettingsStore &s) { s.set(u"shelfItems"_s, QStringList{u"/nonexistent/a.txt"_s, existingFolder()}); })
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               QCOMPARE(m.fileShelf()->state()->shelfItems(), QList<QUrl>{QUrl::fromLocalFile(existingFolder())});
               QCOMPARE(s.stringList(u"shelfItems"_s)->size(), 2);
           });
    // Names are not checked against the known prayers, so "Tea" survives. The duplicate disappears
    // because the result is a set: three stored texts become two.
    QTest::newRow("adhan prayers: repeats merge, unknown names stay")
        << Seed([](SettingsStore &s) { s.set(u"adhanPrayerNames"_s, QStringList{u"Fajr"_s, u"Fajr"_s, u"Tea"_s}); })
        << Check([](AbstractAppModel &m, SettingsStore &) { QCOMPARE(m.prayer()->state()->adhanPrayerNames(), (QSet<QString>{u"Fajr"_s, u"Tea"_s})); });
    // Storing an empty list means no prayer is announced. An absent key would give all five.
    QTest::newRow("adhan prayers: empty list")
        << Seed([](SettingsStore &s) { s.set(u"adhanPrayerNames"_s, QStringList{}); })
        << Check([](AbstractAppModel &m, SettingsStore &) { QVERIFY(m.prayer()->state()->adhanPrayerNames().isEmpty()); });
    QTest::newRow("prayer options that do not decode stay stored")
        << Seed([](SettingsStore &s) { s.set(u"prayerCalculation"_s, QByteArray("not json")); })
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               QCOMPARE(m.prayer()->state()->prayerCalculation(), PrayerCalculationOptions());
               QCOMPARE(s.data(u"prayerCalculation"_s), std::optional<QByteArray>("not json"));
           });
    // Well-formed JSON whose `id` is a number where the list expects text. The failed decoding
    // gives the default inbox, not an empty set of lists.
    QTest::newRow("todo lists that do not decode give the inbox")
        << Seed([](SettingsStore &s) { s.set(u"todoLists"_s, QByteArray("[{\"id\":1}]")); })
        << Check([](AbstractAppModel &m, SettingsStore &) {
               QCOMPARE(m.todo()->state()->todoLists(),
                        (QList<TodoList>{{.id = u"inbox"_s, .name = u"Inbox"_s, .symbol = u"tray"_s}}));
           });
    // There is no fallback to the first account here, even though two are available. The selected
    // account follows the opposite rule, shown in the table of order-dependent reads.
    QTest::newRow("access account that is not a UUID is none, with accounts listed")
        << Seed([twoAccounts](SettingsStore &s) {
               s.set(u"ascAccounts"_s, twoAccounts);
               s.set(u"accessASCAccount"_s, u"abc"_s);
           })
        << Check([](AbstractAppModel &m, SettingsStore &) { QCOMPARE(m.stores()->state()->storeOps().accessASCAccountID, std::nullopt); });
    // The stored object is not a list, so no accounts are read. The selection is read on its own
    // and is not dropped for naming an account that is not listed.
    QTest::newRow("accounts of the wrong shape: empty, a stored UUID still selects")
        << Seed([second](SettingsStore &s) {
               s.set(u"gpAccounts"_s, QByteArray("{\"id\":\"x\"}"));
               s.set(u"gpSelectedAccount"_s, second.toString(QUuid::WithoutBraces));
           })
        << Check([second](AbstractAppModel &m, SettingsStore &) {
               QVERIFY(m.stores()->state()->gpAccounts().isEmpty());
               QCOMPARE(m.stores()->state()->selectedGPAccountID(), std::optional<QUuid>(second));
           });
    // The stored map is keyed by the UUID's text without braces, and the model's by the UUID. No
    // account is seeded, which shows that summaries are not filtered by the account list. One
    // unreadable group leaves the other group intact.
    QTest::newRow("summaries: an entry of a removed account stays; bad data leaves the others")
        << Seed([first](SettingsStore &s) {
               s.set(u"hwAccountSummaries"_s,
                     Json::encodeBytes(QMap<QString, HWAccountSummary>{{first.toString(QUuid::WithoutBraces), {}}}));
               s.set(u"fbAccountSummaries"_s, QByteArray("not json"));
           })
        << Check([first](AbstractAppModel &m, SettingsStore &) {
               QCOMPARE(m.stores()->state()->hwAccountSummaries().keys(), QList<QUuid>{first});
               QVERIFY(m.stores()->state()->fbAccountSummaries().isEmpty());
           });
    // The upper-case text matches no region, so the result is the same `singapore` that an empty
    // store gives. Ignoring case would change what an existing store means.
    QTest::newRow("Tuya region compared exactly")
        << Seed([](SettingsStore &s) { s.set(u"tuyaRegion"_s, u"EU"_s); })
        << Check([](AbstractAppModel &m, SettingsStore &) { QCOMPARE(m.smartHome()->state()->tuya().region, TuyaRegion::singapore); });
    QTest::newRow("transcript: on-device off, language stored")
        << Seed([](SettingsStore &s) {
               s.set(u"transcriptOnDeviceOnly"_s, false);
               s.set(u"transcriptLocale"_s, u"ms_MY"_s);
           })
        << Check([](AbstractAppModel &m, SettingsStore &) {
               QCOMPARE(m.transcript()->transcript().onDeviceOnly, false);
               QCOMPARE(m.transcript()->transcript().localeID, u"ms_MY"_s);
           });
    // Empty text and no channel are different states: the optional holds an empty string rather
    // than being empty itself.
    QTest::newRow("M3U channel stored empty is an empty identifier")
        << Seed([](SettingsStore &s) { s.set(u"m3uChannel"_s, u""_s); })
        << Check([](AbstractAppModel &m, SettingsStore &) { QCOMPARE(m.m3u()->m3u().currentID, std::optional<QString>(u""_s)); });
    // The store holds a single object, while the model keeps a list. Loading wraps the object into
    // a list of one and selects it by its id.
    QTest::newRow("Meta ad account becomes the one account")
        << Seed([](SettingsStore &s) {
               s.set(u"metaAdAccount"_s, Json::encodeBytes(MetaAdAccount{.id = u"act_9"_s, .name = u"Shop"_s, .currency = u"MYR"_s}));
           })
        << Check([](AbstractAppModel &m, SettingsStore &) {
               QCOMPARE(m.revenue()->state()->metaAds().accounts.size(), 1);
               QCOMPARE(m.revenue()->state()->metaAds().accountID, u"act_9"_s);
           });
}

// The check runs while the fixture is alive, as it reads both the model and the store behind it. A
// failing macro inside the check returns from that function, and Qt Test still records the failure
// for the current row.
void tst_SettingsReading::readsStructuredValues()
{
    QFETCH(Seed, seed);
    QFETCH(Check, check);
    SettingsFixture fixture(seed);
    check(*fixture.model, fixture.store());
}

// Spells the defaults out as literals instead of taking them from the features, so changing a
// default by accident makes this test fail. A deliberate change has to be made here too.
void tst_SettingsReading::emptyStoreGivesTheDefaults()
{
    SettingsFixture fixture;
    AbstractAppModel &m = *fixture.model;
    QCOMPARE(m.notchAppearance()->state()->compactWidth(), 280.0);
    QCOMPARE(m.notchAppearance()->state()->expandedWidth(), 520.0);
    QCOMPARE(m.notchAppearance()->state()->expandedHeightPadding(), -6.0);
    QCOMPARE(m.notchAppearance()->state()->cornerRadius(), 28.0);
    // Has the same 28 as `cornerRadius` above, although it is a value of its own and is read
    // through a separate accessor.
    QCOMPARE(m.notchAppearance()->state()->expandedBottomTrailingRadius(), 28.0);
    QCOMPARE(m.notchAppearance()->state()->shoulderWidth(), 10.0);
    QCOMPARE(m.panelBehavior()->state()->selectedDisplay(), -1);
    QCOMPARE(m.panelBehavior()->state()->selectedDisplayID(), 0u);
    QCOMPARE(m.panelBehavior()->state()->collapseDelay(), 0.65);
    QCOMPARE(m.notchAppearance()->state()->ambientLightEnabled(), false);
    QCOMPARE(m.notchAppearance()->state()->ambientSpread(), 26.0);
    QCOMPARE(m.notchAppearance()->state()->hoverBeamAnimation(), HoverBeamAnimation::comet);
    QCOMPARE(m.compactWave()->state()->showMediaPlatformIcon(), true);
    QCOMPARE(m.lockScreen()->state()->showOnLockScreen(), false);
    QCOMPARE(m.lockScreen()->state()->lockScreenPreferences(), LockScreenSections::Preferences::defaults());
    QCOMPARE(m.generalSettings()->state()->fullBlackMenuBar(), false);
    QCOMPARE(m.reminder()->state()->reminderTitle(), u"Reminder"_s);
    // The default is five minutes after the factory's fixed starting time. Comparing with the real
    // clock would make the result depend on when the test runs.
    QCOMPARE(m.reminder()->state()->reminderTime(), FakeAppModelFactory::origin().addSecs(300));
    QCOMPARE(m.hotKeys()->state()->notchToggleShortcut(), KeyCombo::defaultToggle);
    QCOMPARE(m.hotKeys()->state()->searchShortcut(), KeyCombo::defaultSearch);
    QCOMPARE(m.quickLaunch()->state()->quickLaunchName(), u"Shortcuts"_s);
    QCOMPARE(m.quickLaunch()->state()->quickLaunchBundleIdentifier(), u"com.apple.shortcuts"_s);
    QVERIFY(m.quickLaunch()->state()->quickLaunchApps().isEmpty());
    QCOMPARE(m.delivery()->state()->deliveryGitLabHost(), u"https://gitlab.com"_s);
    QCOMPARE(m.clickUp()->state()->clickUpVisibleElements().size(), 5);
    QCOMPARE(m.smartHome()->state()->tuya().region, TuyaRegion::singapore);
    QCOMPARE(m.transcript()->transcript().onDeviceOnly, true);
    // Compared with the locale of the running system, because the default follows the machine. A
    // fixed name would pass on some machines and fail on others.
    QCOMPARE(m.transcript()->transcript().localeID, QLocale::system().name());
    QVERIFY(!m.stores()->state()->selectedASCAccountID());
    QCOMPARE(m.location()->state()->country(), u"Malaysia"_s);
    QCOMPARE(m.prayer()->state()->adhanPrayerNames(), (QSet<QString>{u"Fajr"_s, u"Dhuhr"_s, u"Asr"_s, u"Maghrib"_s, u"Isha"_s}));
    QCOMPARE(m.prayer()->state()->adhanVolume(), 0.8);
    // An empty store lacks the marker for the lyrics correction, so that correction runs and puts
    // lyrics into an otherwise empty order. The next check shows that it is switched on as well.
    QCOMPARE(m.moduleCatalogue()->state()->moduleOrder(), QList<ModuleID>{ModuleID::lyrics});
    QCOMPARE(m.moduleCatalogue()->state()->enabledModules(), QSet<ModuleID>{ModuleID::lyrics});
    QCOMPARE(m.lyrics()->state()->floatingLyricsFontSize(), 28.0);
    QCOMPARE(m.lyrics()->state()->floatingLyricsCustomColorHex(), u"#D6FF61"_s);
    QCOMPARE(m.compactWave()->state()->compactWaveTint(), CompactWaveTint::lime);
    QVERIFY(!m.dictionary()->state()->dictionaryFolder());
    QCOMPARE(m.keyboardLock()->state()->keyboardLockDuration(), 60.0);
    QCOMPARE(m.fileShelf()->state()->shelfLimit(), 8);
    QCOMPARE(m.markets()->state()->stockSymbols(), (QList<QString>{u"AAPL"_s, u"SPY"_s, u"QQQ"_s}));
    QCOMPARE(m.markets()->state()->currencyBase(), u"USD"_s);
    QCOMPARE(m.todo()->state()->todoLists(),
             (QList<TodoList>{{.id = u"inbox"_s, .name = u"Inbox"_s, .symbol = u"tray"_s}}));
    // The inbox exists by default, but it is not made active: without a stored identifier there is
    // nothing to replace.
    QVERIFY(!m.todo()->state()->activeTodoListID());
    QCOMPARE(m.quran()->state()->quranSurahNumber(), 1);
    QCOMPARE(m.quran()->state()->quranFontSize(), 30.0);
    QCOMPARE(m.knock()->state()->knockConfiguration(), KnockConfiguration::default_);
    QCOMPARE(m.generalSettings()->state()->launchAtLoginEnabled(), false);
    // No calendar configured: the desktop's local calendars, none in a test's data folder.
    QVERIFY(fixture.factory->calendarSources);
}

// Complements the defaults test: many values are read, yet the store must end up with just the
// keys in the shared list. A setter that starts to store its value during loading shows up here as
// an extra key.
void tst_SettingsReading::emptyStoreKeepsOnlyTheWrittenBackKeys()
{
    SettingsFixture fixture;
    // Compared in order, so the shared list has to stay sorted by key. A new entry belongs in its
    // alphabetical place, not at the end.
    QCOMPARE(fixture.store().keys(), writtenOnEveryLaunch);
    QCOMPARE(fixture.store().boolean(u"lyricsExtensionMigrated"_s), true);
    QCOMPARE(fixture.store().boolean(u"cameraOverlayReverted"_s), true);
    QCOMPARE(fixture.store().string(u"floatingLyricsFontDesign"_s), std::optional<QString>(u"rounded"_s));
    // Compared as a QVariant and not through a Boolean reading, so it also fixes the stored type.
    // The text "false" or an absent key would not match.
    QCOMPARE(fixture.store().value(u"prayerUses24Hour"_s), std::optional<QVariant>(false));
}

// Repeats the key check on the file itself, so that the store's saving is covered and not just its
// memory.
void tst_SettingsReading::emptyFileStoreIsWrittenWithExactlyTheWrittenBackKeys()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"settings.json"_s);
    {
        // The inner block ends the life of the model and its store before the file is opened, so
        // the file is read in its final state. The explicit flush makes a failed write visible
        // here instead of as a puzzling difference in keys further down.
        SettingsFixture fixture({}, std::make_unique<SettingsStore>(path));
        QVERIFY(fixture.store().flush());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A file that is not valid JSON gives a null document and hence an empty object, so the
    // comparison of keys below fails instead of passing unnoticed.
    const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object();
    QStringList keys = written.keys();
    keys.sort();
    QCOMPARE(keys, writtenOnEveryLaunch);
}

// Loading the stored true must also act on it, not just show it in the state: the service is
// requested and a task is started. The test then waits for that task before it looks at the store.
void tst_SettingsReading::blackBandIsAppliedAtLoad()
{
    SettingsFixture fixture([](SettingsStore &s) { s.set(u"fullBlackMenuBar"_s, true); });
    QCOMPARE(fixture.model->generalSettings()->state()->fullBlackMenuBar(), true);
    // The factory's log names the services that the model asked for, which shows that the setting
    // got as far as the wallpaper service.
    QVERIFY(fixture.factory->log.contains(u"menuBarWallpaperService"_s));
    QVERIFY(fixture.model->generalSettings()->blackBandTask());
    // The task may still be running when the model is returned. QTRY_VERIFY keeps processing
    // events until the condition holds or its time limit passes, which a plain QVERIFY would not
    // do.
    QTRY_VERIFY(fixture.model->generalSettings()->blackBandTask().isFinished());
    QCOMPARE(fixture.store().value(u"fullBlackMenuBar"_s), std::optional<QVariant>(true));
}

// Covers loads that correct older data, and states for each case whether the correction stays in
// the model or is written to the store too. The files that the rows need are created here, since
// table data is filled before the first row runs.
void tst_SettingsReading::migrations_data()
{
    QTest::addColumn<Seed>("seed");
    QTest::addColumn<Check>("check");

    // An earlier download in the model's own folder, and a file the user chose elsewhere.
    QVERIFY(QDir().mkpath(AbstractAppModel::supportFolder()));
    // Lies in the model's support folder, which is what marks it as a download. The row for the
    // user's own file has the same remote address and differs in its location.
    const QString sound = QDir(AbstractAppModel::supportFolder()).filePath(u"adhan-audio.mp3"_s);
    QFile soundFile(sound);
    // Opening for writing creates the file. It stays empty, which is enough because the rows
    // depend on it existing and not on its content.
    QVERIFY(soundFile.open(QIODevice::WriteOnly));
    // Placed in the member folder, which lasts as long as the test object. A temporary folder
    // local to this function would be deleted before the rows run.
    const QString ownSound = m_files.filePath(u"adhan.mp3"_s);
    QFile ownSoundFile(ownSound);
    QVERIFY(ownSoundFile.open(QIODevice::WriteOnly));
    // Seeds a complete download: an existing file in the support folder and the address it came
    // from. Rows reuse it and then change one key, so each of them isolates a single condition.
    const auto withSound = [sound](SettingsStore &s) {
        s.set(u"adhanSoundURL"_s, QUrl::fromLocalFile(sound).toString());
        s.set(u"adhanRemoteURL"_s, u"https://adhan.example/a.mp3"_s);
    };
    // Marks both module-list corrections as done. Rows about other rules need this, as lyrics
    // would otherwise be added to the order and camera switched off, hiding the effect under test.
    const auto markers = [](SettingsStore &s) {
        s.set(u"lyricsExtensionMigrated"_s, true);
        s.set(u"cameraOverlayReverted"_s, true);
    };

    // The stored false for the ambient light is overruled, because the former style implied the
    // light. Both keys are written, so the next launch finds `smooth` and has nothing left to
    // convert.
    QTest::newRow("glow style becomes smooth with the ambient light on")
        << Seed([](SettingsStore &s) {
               s.set(u"notchAnimationStyle"_s, u"glow"_s);
               s.set(u"ambientLightEnabled"_s, false);
           })
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               QCOMPARE(m.notchAppearance()->state()->notchAnimationStyle(), NotchAnimationStyle::smooth);
               QCOMPARE(m.notchAppearance()->state()->ambientLightEnabled(), true);
               QCOMPARE(s.value(u"notchAnimationStyle"_s), std::optional<QVariant>(u"smooth"_s));
               QCOMPARE(s.value(u"ambientLightEnabled"_s), std::optional<QVariant>(true));
           });
    // Lyrics is put at the front and enabled; camera keeps its place in the order and leaves the
    // enabled set. The markers are stored, but the order in the store still has its two entries,
    // so the model and the store differ on purpose here.
    QTest::newRow("lyrics and camera markers missing: lyrics first and on, camera off, order kept in store")
        << Seed([](SettingsStore &s) {
               s.set(u"moduleOrder"_s, QStringList{u"weather"_s, u"camera"_s});
               s.set(u"enabledModules"_s, QStringList{u"weather"_s, u"camera"_s});
           })
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               QCOMPARE(m.moduleCatalogue()->state()->moduleOrder(), (QList<ModuleID>{ModuleID::lyrics, ModuleID::weather, ModuleID::camera}));
               QCOMPARE(m.moduleCatalogue()->state()->enabledModules(), (QSet<ModuleID>{ModuleID::weather, ModuleID::lyrics}));
               QCOMPARE(s.value(u"lyricsExtensionMigrated"_s), std::optional<QVariant>(true));
               QCOMPARE(s.value(u"cameraOverlayReverted"_s), std::optional<QVariant>(true));
               QCOMPARE(s.stringList(u"moduleOrder"_s), std::optional<QStringList>({u"weather"_s, u"camera"_s}));
           });
    // "stocks" is enabled but not in the order, so it is removed. The enabled set must remain a
    // subset of the order.
    QTest::newRow("markers present: nothing added, enabled cut to the order")
        << Seed([markers](SettingsStore &s) {
               markers(s);
               s.set(u"moduleOrder"_s, QStringList{u"weather"_s});
               s.set(u"enabledModules"_s, QStringList{u"weather"_s, u"stocks"_s});
           })
        << Check([](AbstractAppModel &m, SettingsStore &) {
               QCOMPARE(m.moduleCatalogue()->state()->moduleOrder(), QList<ModuleID>{ModuleID::weather});
               QCOMPARE(m.moduleCatalogue()->state()->enabledModules(), QSet<ModuleID>{ModuleID::weather});
           });
    // With no stored order and an empty enabled list, nothing is switched on. An empty list is
    // respected and not mistaken for an absent one.
    QTest::newRow("markers present, empty enabled list: nothing enabled")
        << Seed([markers](SettingsStore &s) {
               markers(s);
               s.set(u"enabledModules"_s, QStringList{});
           })
        << Check([](AbstractAppModel &m, SettingsStore &) { QVERIFY(m.moduleCatalogue()->state()->enabledModules().isEmpty()); });
    // Four stored entries give two modules: the second "weather" is a repeat and "nonsense" names
    // no module. The first occurrence decides the position.
    QTest::newRow("a module listed twice counts once; the stored list stays")
        << Seed([markers](SettingsStore &s) {
               markers(s);
               s.set(u"moduleOrder"_s, QStringList{u"weather"_s, u"weather"_s, u"stocks"_s, u"nonsense"_s});
           })
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               QCOMPARE(m.moduleCatalogue()->state()->moduleOrder(), (QList<ModuleID>{ModuleID::weather, ModuleID::stocks}));
               QCOMPARE(s.stringList(u"moduleOrder"_s)->size(), 4);
           });
    // "workflows" is replaced in place by gitlab and jira, while github is already listed and
    // keeps its own position, so no module appears twice. In the enabled list github is added with
    // the other two, although it was not enabled itself.
    QTest::newRow("delivery module becomes its three successors, both keys written")
        << Seed([markers](SettingsStore &s) {
               markers(s);
               s.set(u"moduleOrder"_s, QStringList{u"calendar"_s, u"workflows"_s, u"github"_s});
               s.set(u"enabledModules"_s, QStringList{u"workflows"_s});
           })
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               const QList<ModuleID> order{ModuleID::calendar, ModuleID::gitlab, ModuleID::jira, ModuleID::github};
               const QSet<ModuleID> enabled{ModuleID::gitlab, ModuleID::github, ModuleID::jira};
               QCOMPARE(m.moduleCatalogue()->state()->moduleOrder(), order);
               QCOMPARE(m.moduleCatalogue()->state()->enabledModules(), enabled);
               QCOMPARE(s.stringList(u"moduleOrder"_s),
                        std::optional<QStringList>({u"calendar"_s, u"gitlab"_s, u"jira"_s, u"github"_s}));
               const QStringList stored = *s.stringList(u"enabledModules"_s);
               // Compared as sets because the enabled modules come from a QSet, whose iteration
               // order is not fixed. The order list above is compared entry by entry.
               QCOMPARE(QSet<QString>(stored.cbegin(), stored.cend()),
                        (QSet<QString>{u"gitlab"_s, u"github"_s, u"jira"_s}));
           });
    QTest::newRow("adhan source: recorded from the remote address")
        << Seed(withSound) << Check([](AbstractAppModel &m, SettingsStore &s) {
               QVERIFY(m.prayer()->state()->adhanSoundURL());
               QCOMPARE(s.string(u"adhanDownloadedSourceURL"_s), std::optional<QString>(u"https://adhan.example/a.mp3"_s));
           });
    // The file exists and a remote address is stored, yet nothing is recorded, because the file
    // lies outside the support folder. Recording it would label the user's own file as a download.
    QTest::newRow("adhan source: a file the user chose is no download, nothing written")
        << Seed([ownSound](SettingsStore &s) {
               s.set(u"adhanSoundURL"_s, QUrl::fromLocalFile(ownSound).toString());
               s.set(u"adhanRemoteURL"_s, u"https://adhan.example/a.mp3"_s);
           })
        << Check([ownSound](AbstractAppModel &m, SettingsStore &s) {
               QCOMPARE(m.prayer()->state()->adhanSoundURL(), std::optional(QUrl::fromLocalFile(ownSound)));
               QVERIFY(!s.contains(u"adhanDownloadedSourceURL"_s));
           });
    // The presence of the key decides, not its content. An empty text counts as recorded and is
    // not replaced by the remote address.
    QTest::newRow("adhan source: an empty recorded text stays")
        << Seed([withSound](SettingsStore &s) {
               withSound(s);
               s.set(u"adhanDownloadedSourceURL"_s, u""_s);
           })
        << Check([](AbstractAppModel &, SettingsStore &s) {
               QCOMPARE(s.string(u"adhanDownloadedSourceURL"_s), std::optional<QString>(u""_s));
           });
    QTest::newRow("adhan source: no remote address, nothing written")
        << Seed([withSound](SettingsStore &s) {
               withSound(s);
               s.set(u"adhanRemoteURL"_s, u""_s);
           })
        << Check([](AbstractAppModel &, SettingsStore &s) { QVERIFY(!s.contains(u"adhanDownloadedSourceURL"_s)); });
    // The model drops the sound because the file does not exist, and without a sound there is no
    // source to record. The stored path itself is left in place.
    QTest::newRow("adhan source: sound file gone, nothing written")
        << Seed([](SettingsStore &s) {
               s.set(u"adhanSoundURL"_s, u"/nonexistent/adhan.mp3"_s);
               s.set(u"adhanRemoteURL"_s, u"https://adhan.example/a.mp3"_s);
           })
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               QVERIFY(!m.prayer()->state()->adhanSoundURL());
               QVERIFY(!s.contains(u"adhanDownloadedSourceURL"_s));
               QVERIFY(s.contains(u"adhanSoundURL"_s));
           });
    // Keeping the path matters for folders on removable drives: once the drive is back, a later
    // launch can use the folder again without asking the user.
    QTest::newRow("dictionary folder gone: not used, the path is kept")
        << Seed([](SettingsStore &s) { s.set(u"dictionaryFolder"_s, u"/media/usb/dictionaries"_s); })
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               QVERIFY(!m.dictionary()->state()->dictionaryFolder());
               QCOMPARE(s.string(u"dictionaryFolder"_s), std::optional<QString>(u"/media/usb/dictionaries"_s));
           });
    // Just the identifier is stored, so the entry takes the default name "Shortcuts". The new list
    // is written under its own key, and the older identifier remains beside it.
    QTest::newRow("quick launch: another app's identifier is pinned and stored")
        << Seed([](SettingsStore &s) { s.set(u"quickLaunchBundleIdentifier"_s, u"org.gnome.Calculator"_s); })
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               const QList<QuickLaunchApp> expected{{.name = u"Shortcuts"_s, .bundleID = u"org.gnome.Calculator"_s}};
               QCOMPARE(m.quickLaunch()->state()->quickLaunchApps(), expected);
               // Compares encoded bytes, so this also fixes the stored format and not just the
               // decoded content.
               QCOMPARE(s.data(u"quickLaunchApps"_s), std::optional<QByteArray>(Json::encodeBytes(expected)));
               QCOMPARE(s.string(u"quickLaunchBundleIdentifier"_s), std::optional<QString>(u"org.gnome.Calculator"_s));
           });
    QTest::newRow("quick launch: the default identifier pins nothing")
        << Seed([](SettingsStore &s) { s.set(u"quickLaunchBundleIdentifier"_s, u"com.apple.shortcuts"_s); })
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               QVERIFY(m.quickLaunch()->state()->quickLaunchApps().isEmpty());
               QVERIFY(!s.contains(u"quickLaunchApps"_s));
           });
    // A stored "[]" does not count as an existing choice here, unlike the empty lists of symbols
    // or modules. The single app is turned into a list of one, this time with its stored name.
    QTest::newRow("quick launch: an empty stored list is replaced too")
        << Seed([](SettingsStore &s) {
               s.set(u"quickLaunchApps"_s, QByteArray("[]"));
               s.set(u"quickLaunchName"_s, u"Terminal"_s);
               s.set(u"quickLaunchBundleIdentifier"_s, u"org.gnome.Terminal"_s);
           })
        << Check([](AbstractAppModel &m, SettingsStore &) {
               QCOMPARE(m.quickLaunch()->state()->quickLaunchApps(),
                        (QList<QuickLaunchApp>{{.name = u"Terminal"_s, .bundleID = u"org.gnome.Terminal"_s}}));
           });
    // The fallback exists in the model alone. Since the store keeps both the style and the path,
    // the choice comes back if the file is there at a later launch.
    QTest::newRow("custom GIF gone: the equalizer shows, the store keeps both keys")
        << Seed([](SettingsStore &s) {
               s.set(u"compactWaveStyle"_s, u"customGIF"_s);
               s.set(u"customWaveGIFPath"_s, u"/nonexistent/wave.gif"_s);
           })
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               QCOMPARE(m.compactWave()->state()->compactWaveStyle(), CompactWaveStyle::equalizer);
               QVERIFY(!m.compactWave()->state()->customWaveGIFURL());
               QCOMPARE(s.string(u"compactWaveStyle"_s), std::optional<QString>(u"customGIF"_s));
               QVERIFY(s.contains(u"customWaveGIFPath"_s));
           });
    // Points to the empty sound file created above, so for this rule an existing path is enough,
    // whatever its extension or content.
    QTest::newRow("custom GIF present: the style stays")
        << Seed([sound](SettingsStore &s) {
               s.set(u"compactWaveStyle"_s, u"customGIF"_s);
               s.set(u"customWaveGIFPath"_s, sound);
           })
        << Check([sound](AbstractAppModel &m, SettingsStore &) {
               QCOMPARE(m.compactWave()->state()->compactWaveStyle(), CompactWaveStyle::customGIF);
               QCOMPARE(m.compactWave()->state()->customWaveGIFURL(), std::optional<QUrl>(QUrl::fromLocalFile(sound)));
           });
}

void tst_SettingsReading::migrations()
{
    QFETCH(Seed, seed);
    QFETCH(Check, check);
    SettingsFixture fixture(seed);
    check(*fixture.model, fixture.store());
}

// Rows whose result needs a second input: the selected account needs the accounts, the active list
// needs the lists, and the reminder needs the current time. Reading the dependent key first would
// give the wrong fallback.
void tst_SettingsReading::orderDependentReads_data()
{
    QTest::addColumn<Seed>("seed");
    QTest::addColumn<Check>("check");

    const QUuid first = QUuid::fromString(u"5B0C0D1E-3F4A-4B5C-8D6E-7F8091A2B3C4"_s);
    const QUuid second = QUuid::fromString(u"6C1D2E3F-4A5B-4C6D-9E7F-8091A2B3C4D5"_s);
    const QUuid stranger = QUuid::fromString(u"7D2E3F4A-5B6C-4D7E-AF80-91A2B3C4D5E6"_s);
    const QByteArray twoAccounts = Json::encodeBytes(QList<ASCAccount>{
        {.id = first, .name = u"Team A"_s, .issuerID = u"i"_s, .keyID = u"k"_s},
        {.id = second, .name = u"Team B"_s, .issuerID = u"i"_s, .keyID = u"k"_s}});
    // Makes the seed for an account selection. An invalid `selected` leaves the key out, and
    // `withAccounts` controls whether there is a first account to fall back on.
    const auto selection = [twoAccounts](const QVariant &selected, bool withAccounts) {
        return Seed([=](SettingsStore &s) {
            if (withAccounts)
                s.set(u"ascAccounts"_s, twoAccounts);
            if (selected.isValid())
                s.set(u"ascSelectedAccount"_s, selected);
        });
    };
    const auto selects = [](std::optional<QUuid> expected) {
        return Check([=](AbstractAppModel &m, SettingsStore &) { QCOMPARE(m.stores()->state()->selectedASCAccountID(), expected); });
    };
    QTest::newRow("selection absent: the first account") << selection({}, true) << selects(first);
    // A valid UUID is kept even when no listed account has it. The fallback to the first account
    // is for a selection that is absent or cannot be parsed.
    QTest::newRow("selection naming no account stays") << selection(stranger.toString(QUuid::WithoutBraces), true)
                                                       << selects(stranger);
    QTest::newRow("selection not a UUID: the first account") << selection(u"abc"_s, true) << selects(first);
    // Same unreadable text as in the row above, but without accounts there is nothing to fall back
    // on, so the selection is empty.
    QTest::newRow("selection not a UUID, no accounts: none") << selection(u"abc"_s, false) << selects(std::nullopt);
    QTest::newRow("second account selected") << selection(second.toString(QUuid::WithoutBraces), true)
                                             << selects(second);

    const QByteArray work = Json::encodeBytes(QList<TodoList>{{.id = u"work"_s, .name = u"Work"_s, .symbol = u"briefcase"_s}});
    // Two fallbacks in sequence: the unreadable lists become the default inbox, and "errands",
    // which is not among them, then becomes "inbox". The stored identifier is not rewritten.
    QTest::newRow("active list gone, lists unreadable: the default inbox")
        << Seed([](SettingsStore &s) {
               s.set(u"todoLists"_s, QByteArray("oops"));
               s.set(u"activeTodoListID"_s, u"errands"_s);
           })
        << Check([](AbstractAppModel &m, SettingsStore &s) {
               QCOMPARE(m.todo()->state()->activeTodoListID(), std::optional<QString>(u"inbox"_s));
               QCOMPARE(s.string(u"activeTodoListID"_s), std::optional<QString>(u"errands"_s));
           });
    QTest::newRow("active list gone: the first list")
        << Seed([work](SettingsStore &s) {
               s.set(u"todoLists"_s, work);
               s.set(u"activeTodoListID"_s, u"errands"_s);
           })
        << Check([](AbstractAppModel &m, SettingsStore &) { QCOMPARE(m.todo()->state()->activeTodoListID(), std::optional<QString>(u"work"_s)); });
    // "[]" decodes properly to no lists, so the default inbox is not used, unlike with the
    // unreadable "oops". With no first list to choose, the active identifier is empty.
    QTest::newRow("active list gone, no lists: none")
        << Seed([](SettingsStore &s) {
               s.set(u"todoLists"_s, QByteArray("[]"));
               s.set(u"activeTodoListID"_s, u"errands"_s);
           })
        << Check([](AbstractAppModel &m, SettingsStore &) {
               QVERIFY(m.todo()->state()->todoLists().isEmpty());
               QVERIFY(!m.todo()->state()->activeTodoListID());
           });
    QTest::newRow("active list present stays")
        << Seed([work](SettingsStore &s) {
               s.set(u"todoLists"_s, work);
               s.set(u"activeTodoListID"_s, u"work"_s);
           })
        << Check([](AbstractAppModel &m, SettingsStore &) { QCOMPARE(m.todo()->state()->activeTodoListID(), std::optional<QString>(u"work"_s)); });

    const QDateTime now = FakeAppModelFactory::origin();
    // Adds a row for a reminder stored at an offset from the factory's time, in seconds, with the
    // offset expected after loading. The result is the later of the stored time and five minutes
    // from now.
    const auto reminderAt = [now](std::optional<qint64> offset, qint64 expectedOffset) {
        QTest::addRow("reminder stored %s", offset ? qPrintable(QString::number(*offset) + u" s from now"_s) : "absent")
            << Seed([=](SettingsStore &s) {
                   if (offset)
                       s.set(u"reminderTime"_s, now.addSecs(*offset));
               })
            << Check([=](AbstractAppModel &m, SettingsStore &s) {
                   QCOMPARE(m.reminder()->state()->reminderTime(), now.addSecs(expectedOffset));
                   // An absent time has nothing to compare. Otherwise the stored moment must still
                   // be the seeded one, even when the model moved its own to five minutes from
                   // now.
                   if (offset)
                       QCOMPARE(s.dateValue(u"reminderTime"_s), std::optional<QDateTime>(now.addSecs(*offset)));
               });
    };
    reminderAt(std::nullopt, 300);
    // A reminder from a day ago is moved to five minutes ahead instead of being dropped or kept in
    // the past.
    reminderAt(-86400, 300);
    // With the next row this pins the limit to the second: 299 is raised to 300, and 301 is kept
    // as it is.
    reminderAt(299, 300);
    reminderAt(301, 301);
    reminderAt(3600, 3600);
}

void tst_SettingsReading::orderDependentReads()
{
    QFETCH(Seed, seed);
    QFETCH(Check, check);
    SettingsFixture fixture(seed);
    check(*fixture.model, fixture.store());
}

// Guards against a load that saves the whole group of preferences after reading one of them, which
// would freeze today's defaults for the sections the user never touched.
void tst_SettingsReading::loadingTheLockScreenWritesNoLockScreenKey()
{
    SettingsFixture fixture([](SettingsStore &s) { s.set(u"lockScreenShowsMedia"_s, false); });
    QCOMPARE(fixture.model->lockScreen()->state()->lockScreenPreferences().media, false);
    const QStringList keys = fixture.store().keys();
    // Filters by part of the key name, so `showOnLockScreen`, which a launch does write, is left
    // out of the comparison.
    QCOMPARE(keys.filter(u"lockScreenShows"_s), QStringList{u"lockScreenShowsMedia"_s});
}

// Fixes the rule that the state is read once: the width stays at the seeded 300 after 200 is
// stored, and a city added later does not appear. Code that wants to change the state has to go
// through the model, not the store.
void tst_SettingsReading::laterStoreChangesAreNotReadAgain()
{
    SettingsFixture fixture([](SettingsStore &s) { s.set(u"compactWidth"_s, 300); });
    fixture.store().set(u"compactWidth"_s, 200);
    fixture.store().set(u"city"_s, u"Ipoh"_s);
    QCOMPARE(fixture.model->notchAppearance()->state()->compactWidth(), 300.0);
    QCOMPARE(fixture.model->location()->state()->city(), QString());
}

// Of the four stored sources two are passed on, in their stored order: the absolute path, turned
// into a file URL, and the webcal address. The ftp address and the relative path are dropped. The
// list is read from the factory because that is where the model hands it over.
void tst_SettingsReading::calendarSourcesReachTheCalendarService()
{
    SettingsFixture fixture([](SettingsStore &s) {
        s.set(u"calendarSources"_s, QStringList{u"/home/u/work.ics"_s, u"webcal://cal.example/team.ics"_s,
                                                u"ftp://cal.example/x.ics"_s, u"relative.ics"_s});
    });
    const QList<QUrl> expected{QUrl::fromLocalFile(u"/home/u/work.ics"_s), QUrl(u"webcal://cal.example/team.ics"_s)};
    QCOMPARE(fixture.factory->calendarSources, std::optional<QList<QUrl>>(expected));
}

} // namespace SettingsReadingTest

// Qt Test supplies the main function here. The class is declared in a .cpp file with Q_OBJECT, so
// the generated moc code has to be included after it; without that include the slots would have no
// meta-object and the program would not link.
QTEST_MAIN(SettingsReadingTest::tst_SettingsReading)
#include "tst_SettingsReading.moc"
