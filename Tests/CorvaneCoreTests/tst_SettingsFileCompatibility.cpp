/*
 * Checks that a settings file with a value under every stored key can still be read through the
 * typed settings keys, and that it survives a launch of the application model. The add overloads
 * turn keys of different types into uniform rows, each pairing a key name with a predicate that
 * compares the typed reading with the raw stored value. The rows live in one static list, filled
 * before the tests run; one test compares its names with the keys in the file and another runs
 * each predicate as its own data row. The launch test leaves the list alone and compares the
 * file's values before and after a model has opened and flushed it. The tests work on private
 * copies, so a save cannot alter the fixture for the next one.
 */
#include "FakeAppModelFactory.h"
#include "CorvaneCore/State/AbstractAppModel.h"

#include "CorvaneModels/Appearance/CompactWaveStyle.h"
#include "CorvaneModels/Appearance/CompactWaveTint.h"
#include "CorvaneModels/Appearance/GlowPalette.h"
#include "CorvaneModels/Appearance/HoverBeamAnimation.h"
#include "CorvaneModels/Appearance/HoverBeamGradient.h"
#include "CorvaneModels/Appearance/NotchAnimationStyle.h"
#include "CorvaneModels/Home/TuyaRegion.h"
#include "CorvaneModels/Information/FootballLeague.h"
#include "CorvaneModels/Quran/QuranReciter.h"
#include "CorvaneModels/Quran/QuranTranslation.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvanePlatform/Settings/SettingsValue.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace SettingsFileCompatibilityTest {

namespace {

/// A settings file as the code before the settings table wrote it: every key, each holding a
/// value of the kind that code stored, none of them the default.
QString fixturePath()
{
    // The macro has to expand to a plain string literal, because QStringLiteral turns its argument
    // into UTF-16 at compile time. The appended part starts with a slash, so the directory needs
    // none at its end.
    return QStringLiteral(CORVANE_TEST_DATA_DIR) + u"/Settings/EveryKey.json"_s;
}

/// Whether reading the row by its kind gives back what the file holds.
using Reading = std::function<bool(const SettingsStore &, const QVariant &stored)>;

// The key types differ from one another and cannot share a list, so the type is hidden inside the
// predicate and only the name stays visible.
struct Row {
    QString key;
    // Expects the raw value the same store holds under this row's key; a value from another key or
    // file would make the comparison meaningless.
    Reading readsBack;
};

// Returns a reference, so every add call appends to the same list. Nothing clears it: filling it
// twice would double the names and fail the key comparison.
QList<Row> &rows()
{
    static QList<Row> table;
    return table;
}

// The overload picked by the key's type decides which QVariant conversion gives the expected
// value. The key is captured by copy, so the row does not depend on the argument's lifetime.
void add(const FlagSetting &key)
{
    rows().append({QString(key.name), [key](const SettingsStore &store, const QVariant &stored) {
                       return SettingsReader(store).value(key) == stored.toBool();
                   }});
}

// The comparison is exact, with no tolerance, so a reading moved by a range shows up: if 120 were
// stored and the reader limited it to 100, 100 == 120 would be false.
void add(const NumberSetting &key)
{
    rows().append({QString(key.name), [key](const SettingsStore &store, const QVariant &stored) {
                       return SettingsReader(store).value(key) == stored.toDouble();
                   }});
}

// Kept apart from the number overload because toLongLong takes an integer variant over exactly,
// while a double cannot tell 9007199254740993 from 9007199254740992.
void add(const WholeNumberSetting &key)
{
    rows().append({QString(key.name), [key](const SettingsStore &store, const QVariant &stored) {
                       return SettingsReader(store).value(key) == stored.toLongLong();
                   }});
}

void add(const TextSetting &key)
{
    // toString also turns a stored number 5 into "5", so this compares the text and does not prove
    // that the file holds a string.
    rows().append({QString(key.name), [key](const SettingsStore &store, const QVariant &stored) {
                       return SettingsReader(store).value(key) == stored.toString();
                   }});
}

// Order and repeats count: a stored "a", "b" read back as "b", "a" fails. toStringList turns a
// single stored string into a list of one, so that form is accepted as the expected value.
void add(const TextListSetting &key)
{
    rows().append({QString(key.name), [key](const SettingsStore &store, const QVariant &stored) {
                       return SettingsReader(store).value(key) == stored.toStringList();
                   }});
}

// The choice is read as an enum value and turned back into its raw text before comparing. If a
// stored text were not recognised and the default came back, the default's text would differ from
// the stored one, which is why the fixture must not hold defaults. toRaw depends on E and is
// resolved for each enum when the template is instantiated.
template <typename E>
void add(const ChoiceSetting<E> &key)
{
    rows().append({QString(key.name), [key](const SettingsStore &store, const QVariant &stored) {
                       return toRaw(SettingsReader(store).value(key)) == stored.toString();
                   }});
}

// Compares the raw bytes from the store instead of going through SettingsReader. T plays no part
// in it, so a pass means the bytes arrive unchanged and says nothing about decoding them into a T.
template <typename T>
void add(const DataSetting<T> &key)
{
    rows().append({QString(key.name), [key](const SettingsStore &store, const QVariant &stored) {
                       return store.data(key) == stored.toByteArray();
                   }});
}

void add(const DateSetting &key)
{
    // QDateTime equality compares moments, not their spelling: 12:00 UTC equals 14:00 at UTC+2.
    rows().append({QString(key.name), [key](const SettingsStore &store, const QVariant &stored) {
                       return SettingsReader(store).value(key) == stored.toDateTime();
                   }});
}

void add(const MapSetting &key)
{
    // Maps are equal when they have the same keys with equal values; the order of entries in the
    // file does not matter, since QVariantMap sorts by key.
    rows().append({QString(key.name), [key](const SettingsStore &store, const QVariant &stored) {
                       return SettingsReader(store).value(key) == stored.toMap();
                   }});
}

/// Every row of the settings table.
void addEveryRow()
{
    // The list is kept by hand and nothing walks SettingKeys, so a new key is covered once it has
    // both a line here and a value in the fixture. One without the other fails
    // theTableHoldsEveryStoredKey. The order of the lines sets only the order of the data rows, as
    // the names are sorted before they are compared.
    add(SettingKeys::compactWidth);
    add(SettingKeys::expandedWidth);
    add(SettingKeys::expandedHeightPadding);
    add(SettingKeys::cornerRadius);
    add(SettingKeys::expandedTopLeadingRadius);
    add(SettingKeys::expandedTopTrailingRadius);
    add(SettingKeys::expandedBottomLeadingRadius);
    add(SettingKeys::expandedBottomTrailingRadius);
    add(SettingKeys::shoulderWidth);
    add(SettingKeys::shoulderHeight);
    add(SettingKeys::shoulderRadius);
    add(SettingKeys::shoulderInset);
    add(SettingKeys::selectedDisplay);
    add(SettingKeys::selectedDisplayID);
    add(SettingKeys::notchAnimationStyle);
    add(SettingKeys::expandOnHover);
    add(SettingKeys::collapseDelay);
    add(SettingKeys::ambientLightEnabled);
    add(SettingKeys::glowSpread);
    add(SettingKeys::glowBrightness);
    add(SettingKeys::glowPulseSpeed);
    add(SettingKeys::glowPalette);
    add(SettingKeys::glowInCompactView);
    add(SettingKeys::ambientLightInExpanded);
    add(SettingKeys::hoverBeamEnabled);
    add(SettingKeys::hoverBeamInCompact);
    add(SettingKeys::hoverBeamInExpanded);
    add(SettingKeys::hoverBeamGradient);
    add(SettingKeys::hoverBeamAnimation);
    add(SettingKeys::hoverBeamSpeed);
    add(SettingKeys::hoverBeamSpread);
    add(SettingKeys::hoverBeamBrightness);
    add(SettingKeys::hoverBeamWidth);
    add(SettingKeys::showMediaPlatformIcon);
    add(SettingKeys::showOnLockScreen);
    add(SettingKeys::fullBlackMenuBar);
    add(SettingKeys::lockScreenShowsMedia);
    add(SettingKeys::lockScreenShowsPrayer);
    add(SettingKeys::lockScreenShowsGlance);
    add(SettingKeys::lockScreenShowsCalendar);
    add(SettingKeys::lockScreenShowsPrayerCard);
    add(SettingKeys::lockScreenShowsMediaCard);
    add(SettingKeys::lockScreenShowsLyrics);
    add(SettingKeys::focusDuration);
    add(SettingKeys::focusEndsAtPrayer);
    add(SettingKeys::notchToggleShortcut);
    add(SettingKeys::searchShortcut);
    add(SettingKeys::moduleOrder);
    add(SettingKeys::enabledModules);
    add(SettingKeys::lyricsExtensionMigrated);
    add(SettingKeys::cameraOverlayReverted);
    add(SettingKeys::notchLayout);
    add(SettingKeys::quickLaunchName);
    add(SettingKeys::quickLaunchBundleIdentifier);
    add(SettingKeys::quickLaunchApps);
    add(SettingKeys::jiraWorkspaceURL);
    add(SettingKeys::deliveryGitHubRepository);
    add(SettingKeys::deliveryGitLabHost);
    add(SettingKeys::deliveryGitLabProjectID);
    add(SettingKeys::deliverySelectedProvider);
    add(SettingKeys::gaPropertyID);
    add(SettingKeys::cloudflareAccountID);
    add(SettingKeys::cloudflareProject);
    add(SettingKeys::cloudflareZoneID);
    add(SettingKeys::tuyaRegion);
    add(SettingKeys::tuyaPinned);
    add(SettingKeys::tvRemoteHost);
    add(SettingKeys::transcriptLocale);
    add(SettingKeys::transcriptOnDeviceOnly);
    add(SettingKeys::m3uSource);
    add(SettingKeys::m3uChannel);
    add(SettingKeys::uptimeSites);
    add(SettingKeys::metaAdAccount);
    add(SettingKeys::ascAccounts);
    add(SettingKeys::ascSelectedAccount);
    add(SettingKeys::ascSelectedApp);
    add(SettingKeys::gpAccounts);
    add(SettingKeys::gpSelectedAccount);
    add(SettingKeys::gpSelectedApp);
    add(SettingKeys::hwAccounts);
    add(SettingKeys::hwSelectedAccount);
    add(SettingKeys::hwSelectedApp);
    add(SettingKeys::fbAccounts);
    add(SettingKeys::fbSelectedAccount);
    add(SettingKeys::fbSelectedApp);
    add(SettingKeys::ascAccountSummaries);
    add(SettingKeys::gpAccountSummaries);
    add(SettingKeys::hwAccountSummaries);
    add(SettingKeys::fbAccountSummaries);
    add(SettingKeys::accessASCAccount);
    add(SettingKeys::accessGPAccount);
    add(SettingKeys::playDeveloperID);
    add(SettingKeys::lastBetaGroupID);
    add(SettingKeys::hwReviewCountries);
    add(SettingKeys::city);
    add(SettingKeys::country);
    add(SettingKeys::rssFeedURL);
    add(SettingKeys::useCurrentLocation);
    add(SettingKeys::currentLatitude);
    add(SettingKeys::currentLongitude);
    add(SettingKeys::locationPlaceName);
    add(SettingKeys::onboardingCompleted);
    add(SettingKeys::lastSeenWhatsNewVersion);
    add(SettingKeys::automationPrompted);
    add(SettingKeys::prayerCalculation);
    add(SettingKeys::prayerUses24Hour);
    add(SettingKeys::adhanEnabled);
    add(SettingKeys::adhanPrayerNames);
    add(SettingKeys::selectedAdhanRecordingID);
    add(SettingKeys::adhanVolume);
    add(SettingKeys::adhanSoundURL);
    add(SettingKeys::adhanRemoteURL);
    add(SettingKeys::adhanDownloadedSourceURL);
    add(SettingKeys::shortcutLinks);
    add(SettingKeys::linkPreviews);
    add(SettingKeys::shortcutTitles);
    add(SettingKeys::shortcutGroups);
    add(SettingKeys::floatingLyricsEnabled);
    add(SettingKeys::menuBarLyricsEnabled);
    add(SettingKeys::floatingLyricsLocked);
    add(SettingKeys::hideFloatingLyricsWhenPaused);
    add(SettingKeys::floatingLyricsHideUntilHover);
    add(SettingKeys::lyricsOffset);
    add(SettingKeys::floatingLyricsFontSize);
    add(SettingKeys::floatingLyricsOpacity);
    add(SettingKeys::floatingLyricsShowsArtwork);
    add(SettingKeys::floatingLyricsShowsTitle);
    add(SettingKeys::floatingLyricsShowsArtist);
    add(SettingKeys::floatingLyricsShowsOffset);
    add(SettingKeys::floatingLyricsHighlightsCurrentLine);
    add(SettingKeys::floatingLyricsShowsUpcomingLine);
    add(SettingKeys::floatingLyricsKaraoke);
    add(SettingKeys::floatingLyricsFontDesign);
    add(SettingKeys::floatingLyricsColorChoice);
    add(SettingKeys::floatingLyricsCustomColorHex);
    add(SettingKeys::floatingLyricsFrame);
    add(SettingKeys::compactWaveStyle);
    add(SettingKeys::compactWaveTint);
    add(SettingKeys::compactWaveSpeed);
    add(SettingKeys::compactWaveIntensity);
    add(SettingKeys::pcmReactiveEnabled);
    add(SettingKeys::customWaveGIFPath);
    add(SettingKeys::clockUses24Hour);
    add(SettingKeys::clockUsesUTC);
    add(SettingKeys::clockShowsSeconds);
    add(SettingKeys::keyboardLockDuration);
    add(SettingKeys::memoryAsPercent);
    add(SettingKeys::shelfLimit);
    add(SettingKeys::shelfItems);
    add(SettingKeys::dictionaryFolder);
    add(SettingKeys::dictionaryReversed);
    add(SettingKeys::pickedColors);
    add(SettingKeys::aiUsageHistory);
    add(SettingKeys::hapticsEnabled);
    add(SettingKeys::knockConfiguration);
    add(SettingKeys::stockSymbols);
    add(SettingKeys::cryptoIDs);
    add(SettingKeys::currencyBase);
    add(SettingKeys::currencySymbols);
    add(SettingKeys::currencyConverterTarget);
    add(SettingKeys::translateSource);
    add(SettingKeys::translateTarget);
    add(SettingKeys::footballLeague);
    add(SettingKeys::quranTranslation);
    add(SettingKeys::quranReciter);
    add(SettingKeys::quranBookmarks);
    add(SettingKeys::quranTheme);
    add(SettingKeys::quranSurahNumber);
    add(SettingKeys::quranAyahNumber);
    add(SettingKeys::quranFontSize);
    add(SettingKeys::stockCache);
    add(SettingKeys::stockCacheFetchedAt);
    add(SettingKeys::cryptoCache);
    add(SettingKeys::cryptoCacheFetchedAt);
    add(SettingKeys::footballCache);
    add(SettingKeys::footballCacheFetchedAt);
    add(SettingKeys::prayerCache);
    add(SettingKeys::prayerCacheFetchedAt);
    add(SettingKeys::prayerCacheKey);
    add(SettingKeys::currencyCache);
    add(SettingKeys::currencyCacheBase);
    add(SettingKeys::currencyCacheFetchedAt);
    add(SettingKeys::weatherCity);
    add(SettingKeys::weatherCountry);
    add(SettingKeys::weatherUsesFahrenheit);
    add(SettingKeys::weatherCache);
    add(SettingKeys::weatherCacheFetchedAt);
    add(SettingKeys::notes);
    add(SettingKeys::readingBooks);
    add(SettingKeys::activeBookID);
    add(SettingKeys::todoLists);
    add(SettingKeys::todoItems);
    add(SettingKeys::activeTodoListID);
    add(SettingKeys::reminderTitle);
    add(SettingKeys::reminderTime);
    add(SettingKeys::reminderDate);
    add(SettingKeys::clickUpViewID);
    add(SettingKeys::clickUpVisibleElements);
    add(SettingKeys::calendarSources);
    add(SettingKeys::agentGeminiModel);
    add(SettingKeys::agentCuaPath);
    add(SettingKeys::screenTimeDay);
    add(SettingKeys::screenTimeTotals);
    add(SettingKeys::screenTimeNames);
    add(SettingKeys::firebaseInstallationID);
    add(SettingKeys::firebaseTokenExpiry);
    add(SettingKeys::firebaseRefreshTokenOld);
    add(SettingKeys::firebaseTokenOld);
    // This row must read back like the others, yet it is the one key aLaunchKeepsEveryStoredValue
    // expects to change.
    add(SettingKeys::menuBarWallpaperOriginals);
    add(SettingKeys::lockWallpaperOriginal);
    add(SettingKeys::dashboardFrame);
}

/// A copy of the fixture in `dir`, which a store may write.
QString copyOfFixture(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(u"settings.json"_s);
    // QFile::copy does not overwrite an existing file, so each temporary directory can take one
    // copy.
    QFile::copy(fixturePath(), path);
    // QFile::copy carries the source's permissions over; from a read-only source tree the copy
    // would be read-only too, and the launch test has to save to it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // The path is good only while the caller's QTemporaryDir lives, because its destructor removes
    // the directory with the file.
    return path;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and uses a slot named with the
// suffix _data to supply rows for the slot without it. The object has no members; what the tests
// share is the list behind rows().
class tst_SettingsFileCompatibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, ahead of the other slots and their data functions. That order is needed because
    // the data function creates one test row per table entry. A failed check here keeps the
    // remaining tests from running.
    void initTestCase()
    {
        addEveryRow();
        QVERIFY(QFile::exists(fixturePath()));
    }

    // The table names exactly the keys the earlier code stored: none renamed, none lost.
    void theTableHoldsEveryStoredKey()
    {
        // Declared before the store so that it is destroyed after it, and the file is still there
        // for the store's whole life.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const SettingsStore store(copyOfFixture(dir));
        QStringList named;
        for (const Row &row : rows())
            named.append(row.key);
        // The table is in declaration order, so it is sorted to match the order of store.keys().
        // The sort is by character code, with capitals before small letters. Comparing whole lists
        // also catches a key added twice, which would make this list one longer.
        named.sort();
        QCOMPARE(named, store.keys());
    }

    void eachRowReadsTheStoredValue_data()
    {
        // The type must match both the value streamed in and the one named in QFETCH; Qt Test does
        // not convert between, say, int and qsizetype.
        QTest::addColumn<qsizetype>("index");
        // Only the index travels as test data, while the key name becomes the row's tag, so a
        // failure names the setting and one setting can be run alone.
        for (qsizetype i = 0; i < rows().size(); ++i)
            QTest::newRow(qPrintable(rows().at(i).key)) << i;
    }

    // Read by the row's kind, with its default and range, each stored value comes back as it
    // was written.
    void eachRowReadsTheStoredValue()
    {
        QFETCH(qsizetype, index);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const SettingsStore store(copyOfFixture(dir));
        // The reference stays valid because nothing appends to the table once initTestCase is
        // done.
        const Row &row = rows().at(index);
        const std::optional<QVariant> stored = store.value(row.key);
        // QVERIFY returns from the test on failure, so the next line never dereferences an empty
        // optional. It also keeps a missing key apart from one that reads back wrongly.
        QVERIFY(stored);
        QVERIFY(row.readsBack(store, *stored));
    }

    // A launch over the file and its save leave every stored value as it was, of the same kind.
    void aLaunchKeepsEveryStoredValue()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The path is kept because three stores open this file in turn: one for the snapshot, one
        // inside the model and one for the result.
        const QString path = copyOfFixture(dir);
        // The lambda is called on the spot so that its store is gone before the model opens the
        // same file. The values are copied into a map, which outlives that store. Dereferencing
        // without a check relies on the key having just come from keys().
        const QVariantMap before = [&path] {
            const SettingsStore store(path);
            QVariantMap values;
            for (const QString &key : store.keys())
                values.insert(key, *store.value(key));
            return values;
        }();
        {
            // The store is handed to the factory and the factory to the model, so the test reaches
            // it again through defaults(). The enclosing block destroys the model before the file
            // is read again, leaving no writer behind.
            auto model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>(std::make_unique<SettingsStore>(path)));
            // Saves at once instead of waiting for the delayed save, and fails the test if the
            // save did not go through.
            QVERIFY(model->defaults().flush());
        }
        const SettingsStore after(path);
        // Catches keys the launch added as well as keys it dropped; the loop below walks only the
        // earlier keys and would miss an added one.
        QCOMPARE(after.keys(), before.keys());
        // Gathers the names of changed keys instead of stopping at the first, because one change
        // is expected. The final comparison therefore fails both when another key changes and when
        // the expected one stays the same.
        QStringList changed;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const std::optional<QVariant> now = after.value(it.key());
            // The test for an empty optional comes first, so a key that has gone counts as changed
            // and is not dereferenced.
            if (!now || !SettingsValue::isSame(*now, it.value()))
                changed.append(it.key());
        }
        // The black band is on in the file: drawing it at launch records the desktop's own
        // pictures afresh, which is its work, not a reading.
        QCOMPARE(changed, QStringList{QString(SettingKeys::menuBarWallpaperOriginals.name)});
    }
};

} // namespace SettingsFileCompatibilityTest

// QTEST_MAIN creates a GUI application object when the test is linked with Qt's GUI modules, which
// a launch that draws needs. The moc include after it is required because the Q_OBJECT class is
// defined in a source file, not a header.
QTEST_MAIN(SettingsFileCompatibilityTest::tst_SettingsFileCompatibility)
#include "tst_SettingsFileCompatibility.moc"
