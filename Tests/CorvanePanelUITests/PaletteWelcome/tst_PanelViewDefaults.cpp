/*
 * Compares PanelViewDefaults with fixed expectations and runs its two settings-backed choices
 * through real SettingsStore objects. Qt Test calls the private slots in the order they are
 * declared, and a slot with a _data namesake runs once for each row that namesake adds. The slots
 * share no state: the defaults are read from a store in memory, the restart is played out on a
 * file in a temporary folder.
 */
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvaneSharedUI/Defaults/PanelViewDefaults.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PanelViewDefaultsTest {

/// The starting values the deck's views share: band accents, the lyrics tray's titles and the
/// two choices that cards keep in the settings.
class tst_PanelViewDefaults : public QObject
{
    Q_OBJECT

private slots:
    void bandAccents_data();
    void bandAccents();
    void lyricsTrayTitles();
    void storedChoicesStartAtTheirDefaults();
    void storedChoicesSurviveARestart_data();
    void storedChoicesSurviveARestart();
};

// An empty name in a row marks a band whose accent is a colour of its own with no SystemColor
// behind it; bandAccents() then expects no name at all.
void tst_PanelViewDefaults::bandAccents_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QColor>("colour");
    // The band doubles as the row's tag, so a failure names it. The expected colour is looked up
    // in SystemColors for the dark scheme, so a changed shade there does not break these rows,
    // while a band moved to another accent does.
    const auto named = [](const char *band, const char *name, SystemColor color) {
        QTest::newRow(band) << QString::fromLatin1(band) << QString::fromLatin1(name)
                            << SystemColors::color(color, ColorScheme::dark);
    };
    named("DictionaryBand", "teal", SystemColor::teal);
    named("DevToolsBand", "orange", SystemColor::orange);
    named("GoogleAnalyticsBand", "orange", SystemColor::orange);
    named("ImageConverterBand", "orange", SystemColor::orange);
    named("RSSBand", "orange", SystemColor::orange);
    named("ClickUpBand", "purple", SystemColor::purple);
    named("AIBalanceBand", "purple", SystemColor::purple);
    named("OCRBand", "indigo", SystemColor::indigo);
    named("SpeedTestBand", "cyan", SystemColor::cyan);
    named("TranslateBand", "mint", SystemColor::mint);
    named("RecorderBand", "red", SystemColor::red);
    named("BigCalendarBand", "red", SystemColor::red);
    named("ShortcutsBand", "pink", SystemColor::pink);
    named("SmartHomeBand", "yellow", SystemColor::yellow);
    QTest::newRow("AirDropBand") << u"AirDropBand"_s << QString() << QColor::fromRgbF(0.2f, 0.55f, 1.0f);
    QTest::newRow("PDFQuickEditBand") << u"PDFQuickEditBand"_s << QString() << QColor::fromRgbF(0.94f, 0.42f, 0.28f);
}

void tst_PanelViewDefaults::bandAccents()
{
    QFETCH(QString, band);
    QFETCH(QString, named);
    QFETCH(QColor, colour);
    // The name is present exactly for the rows that give one: "teal" for DictionaryBand, none for
    // AirDropBand.
    const std::optional<SystemColor> name = PanelViewDefaults::bandAccentName(band);
    QCOMPARE(name.has_value(), !named.isEmpty());
    if (name)
        QCOMPARE(SystemColors::fromName(named), name);
    QCOMPARE(PanelViewDefaults::bandAccent(band), colour);
}

void tst_PanelViewDefaults::lyricsTrayTitles()
{
    QCOMPARE(PanelViewDefaults::lyricsNowPlayingTitle(), u"No active track"_s);
    QCOMPARE(PanelViewDefaults::lyricsCurrentLyricTitle(), u"Waiting for synced lyrics"_s);
    QCOMPARE(PanelViewDefaults::lyricsFloatingTitle(), u"Show Floating Lyrics"_s);
    QCOMPARE(PanelViewDefaults::lyricsMenuBarTitle(), u"Show Lyric in Menu Bar"_s);
    QCOMPARE(PanelViewDefaults::lyricsLockTitle(), u"Lock Floating Lyrics"_s);
    QCOMPARE(PanelViewDefaults::lyricsOffsetTitle(), u"Timing Offset · 0.0s"_s);
    // This has to be announced before the call that warns. Qt Test also fails the slot if the
    // warning never comes, so the line checks that an unknown band is reported and not just drawn
    // transparent.
    QTest::ignoreMessage(QtWarningMsg, "No accent colour for the band NoSuchBand.");
    QCOMPARE(PanelViewDefaults::bandAccent(u"NoSuchBand"_s), QColor(Qt::transparent));
}

void tst_PanelViewDefaults::storedChoicesStartAtTheirDefaults()
{
    const std::unique_ptr<SettingsStore> settings = SettingsStore::inMemory();
    QCOMPARE(PanelViewDefaults::storedCurrencyConverterTarget(*settings), u"MYR"_s);
    QCOMPARE(PanelViewDefaults::storedDeliveryProvider(*settings), u"gitlab"_s);
    // An empty choice is no choice: the default stays.
    PanelViewDefaults::storeCurrencyConverterTarget(*settings, QString());
    // Written straight into the store, past the helper, so that the key really holds an empty text
    // and the fallback on reading is tested. The currency helper above is tested for the other
    // half: it writes no key for an empty choice.
    settings->set(u"deliverySelectedProvider"_s, QString());
    QVERIFY(!settings->contains(u"currencyConverterTarget"_s));
    QCOMPARE(PanelViewDefaults::storedDeliveryProvider(*settings), u"gitlab"_s);
}

void tst_PanelViewDefaults::storedChoicesSurviveARestart_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("choice");
    // Both choices differ from the defaults, EUR from MYR and github from gitlab, so a lost value
    // cannot pass as a kept one.
    QTest::newRow("currency target") << u"currencyConverterTarget"_s << u"EUR"_s;
    QTest::newRow("delivery provider") << u"deliverySelectedProvider"_s << u"github"_s;
}

void tst_PanelViewDefaults::storedChoicesSurviveARestart()
{
    QFETCH(QString, key);
    QFETCH(QString, choice);
    const bool currency = key == SettingKeys::currencyConverterTarget.name;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(u"settings.json"_s);
    {
        // The block ends the first store's life before the file is opened again, so the reopened
        // store has to get the choice from the file.
        SettingsStore settings(file);
        if (currency)
            PanelViewDefaults::storeCurrencyConverterTarget(settings, choice);
        else
            PanelViewDefaults::storeDeliveryProvider(settings, choice);
    }
    SettingsStore reopened(file);
    // Reading by the literal key first ties the helper to the name in the file; a renamed key
    // would lose the choices users have already stored.
    QCOMPARE(reopened.string(key).value_or(QString()), choice);
    QCOMPARE(currency ? PanelViewDefaults::storedCurrencyConverterTarget(reopened)
                      : PanelViewDefaults::storedDeliveryProvider(reopened),
             choice);
}

} // namespace PanelViewDefaultsTest

QTEST_GUILESS_MAIN(PanelViewDefaultsTest::tst_PanelViewDefaults)
#include "tst_PanelViewDefaults.moc"
