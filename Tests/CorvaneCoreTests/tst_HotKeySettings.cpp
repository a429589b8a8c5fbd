/*
 * Exercises settings behaviour that crosses from a feature into the whole model: recording and
 * loading shortcuts, opening web pages, and the texts of GIF errors. Shortcut refusals are read
 * from the general settings' message, and accepted changes from the model's signal and the stored
 * data. Outside effects such as beeps and opened links are noted by the fake factory instead of
 * taking place.
 */
#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneFeatures/HotKeys/HotKeysFeature.h"

#include "CorvaneModels/Appearance/WaveGIFError.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace HotKeySettingsTest {

namespace {

constexpr KeyCombo ctrlAltK{40, KeyCombo::commandBit | KeyCombo::optionBit};

} // namespace

class tst_HotKeySettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void featureSentencesAndChangesReachTheModel();
    void storedShortcutsLoadAsTheyWere();
    void webPagesOpenOnlyWebAndMailLinks_data();
    void webPagesOpenOnlyWebAndMailLinks();
    void waveGIFErrorTexts();
};

void tst_HotKeySettings::featureSentencesAndChangesReachTheModel()
{
    // The hot keys feature's refusal is the settings pages' sentence, and an accepted change
    // is the model's notice to register the hot keys again.
    ModelUnderTest test;
    HotKeysFeature &hotKeys = *test.model->hotKeys();
    int registrations = 0;
    QObject::connect(test.model.get(), &AbstractAppModel::hotKeysChanged, [&registrations] { ++registrations; });

    // The search shortcut still has its default here, so the toggle asks for a combination already
    // taken. The refusal sets the sentence and must not announce a change, or the hot keys would
    // be registered again for nothing.
    hotKeys.recordNotchToggleShortcut(KeyCombo::defaultSearch);
    QCOMPARE(test.model->generalSettings()->state()->settingsMessage(), u"That shortcut is already used for Search extensions."_s);
    QCOMPARE(registrations, 0);

    // An accepted shortcut does three things: it clears the earlier refusal, announces the change
    // once and stores the combination as encoded JSON.
    hotKeys.recordSearchShortcut(ctrlAltK);
    QCOMPARE(test.model->generalSettings()->state()->settingsMessage(), std::nullopt);
    QCOMPARE(registrations, 1);
    QCOMPARE(test.model->defaults().data(u"searchShortcut"_s), std::optional(Json::encodeBytes(ctrlAltK)));

    hotKeys.playRefusalSound();
    QCOMPARE(test.factory->beeps, 1);
}

void tst_HotKeySettings::storedShortcutsLoadAsTheyWere()
{
    // A toggle stored as the default search combination loads unchanged: reading the
    // settings is no user change and refuses nothing.
    ModelUnderTest test([](FakeAppModelFactory &factory) {
        // Stored in the set-up callback so the values are there when the model reads its settings.
        // The toggle equals the search default but not the stored search shortcut; a clash check
        // made during loading, with search still at its default, would wrongly refuse it.
        factory.defaults().set(u"notchToggleShortcut"_s, Json::encodeBytes(KeyCombo::defaultSearch));
        factory.defaults().set(u"searchShortcut"_s, Json::encodeBytes(ctrlAltK));
    });
    QCOMPARE(test.model->hotKeys()->state()->notchToggleShortcut(), KeyCombo::defaultSearch);
    QCOMPARE(test.model->hotKeys()->state()->searchShortcut(), ctrlAltK);
    QCOMPARE(test.model->generalSettings()->state()->settingsMessage(), std::nullopt);
}

// The scheme decides: http, https and mailto open, and well-formed links of another scheme are
// refused like text that is no link at all.
void tst_HotKeySettings::webPagesOpenOnlyWebAndMailLinks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opens");

    QTest::newRow("https") << u"https://console.example/app/1"_s << true;
    QTest::newRow("http") << u"http://status.example"_s << true;
    QTest::newRow("mailto") << u"mailto:team@example.com"_s << true;
    QTest::newRow("empty") << QString() << false;
    // The space in the host makes the URL invalid, so it is refused although its scheme is
    // allowed.
    QTest::newRow("unparsable") << u"http://exa mple.com"_s << false;
    QTest::newRow("smb") << u"smb://host/share"_s << false;
    QTest::newRow("custom scheme") << u"vscode://file/etc/passwd"_s << false;
    QTest::newRow("local file") << u"file:///home/user/run.sh"_s << false;
    QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
}

void tst_HotKeySettings::webPagesOpenOnlyWebAndMailLinks()
{
    QFETCH(QString, text);
    QFETCH(bool, opens);
    ModelUnderTest test;
    // A refused text is logged.
    if (!opens)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^web page not opened"_s));
    test.model->openWebPage(text);
    // An accepted text reaches the opener once and unchanged; a refused one leaves the list empty.
    QCOMPARE(test.factory->openedLinks, opens ? QList<QUrl>{QUrl(text)} : QList<QUrl>());
}

void tst_HotKeySettings::waveGIFErrorTexts()
{
    QCOMPARE(description(WaveGIFError::tooLarge), u"The GIF is larger than 12 MB."_s);
    QCOMPARE(description(WaveGIFError::invalid), u"The selected file is not a readable GIF."_s);
    QVERIFY(WaveGIFError::tooLarge != WaveGIFError::invalid);
    // 12 × 1024 × 1024 = 12,582,912, so the "12 MB" of the sentence counts in steps of 1024.
    QCOMPARE(maxWaveGIFBytes, qint64(12'582'912));
}

} // namespace HotKeySettingsTest

QTEST_MAIN(HotKeySettingsTest::tst_HotKeySettings)
#include "tst_HotKeySettings.moc"
