#include "ModelUnderTest.h"

#include "CorvaneModels/Appearance/WaveGIFError.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace HotKeySettingsTest {

namespace {

constexpr KeyCombo ctrlAltK{40, KeyCombo::commandBit | KeyCombo::optionBit};

/// A model counting its hot-key callbacks.
struct HotKeyFixture {
    ModelUnderTest test;
    AppModel &model = *test.model;
    int hotKeyChanges = 0;

    explicit HotKeyFixture(bool callback = true)
    {
        if (callback)
            QObject::connect(&model, &AppModel::hotKeysChanged, [this] { ++hotKeyChanges; });
    }

    [[nodiscard]] std::optional<KeyCombo> stored(const QString &key) const
    {
        const std::optional<QByteArray> data = model.defaults().data(key);
        if (!data)
            return std::nullopt;
        Json::Result<KeyCombo> combo = Json::decodeBytes<KeyCombo>(*data);
        return combo ? std::optional<KeyCombo>(combo.value()) : std::nullopt;
    }
};

} // namespace

class tst_HotKeySettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conflictsAreRefused_data();
    void conflictsAreRefused();
    void resetGoesThroughTheSameTest();
    void changeIsStoredAndRegisteredOnce();
    void changeWithoutCallbackIsStillStored();
    void storedShortcutsLoadAsTheyWere();
    void webPagesOpenOnlyWebAndMailLinks_data();
    void webPagesOpenOnlyWebAndMailLinks();
    void waveGIFErrorTexts();
};

void tst_HotKeySettings::conflictsAreRefused_data()
{
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<QString>("message");

    QTest::newRow("toggle takes search's") << true << u"That shortcut is already used for Search extensions."_s;
    QTest::newRow("search takes toggle's") << false << u"That shortcut is already used for the notch toggle."_s;
}

void tst_HotKeySettings::conflictsAreRefused()
{
    QFETCH(bool, toggle);
    QFETCH(QString, message);
    HotKeyFixture fixture;

    if (toggle)
        fixture.model.setNotchToggleShortcut(KeyCombo::defaultSearch);
    else
        fixture.model.setSearchShortcut(KeyCombo::defaultToggle);

    QCOMPARE(fixture.model.settingsMessage(), message);
    QCOMPARE(fixture.model.notchToggleShortcut(), KeyCombo::defaultToggle);
    QCOMPARE(fixture.model.searchShortcut(), KeyCombo::defaultSearch);
    QVERIFY(!fixture.model.defaults().contains(u"notchToggleShortcut"_s));
    QVERIFY(!fixture.model.defaults().contains(u"searchShortcut"_s));
    QCOMPARE(fixture.hotKeyChanges, 0);
}

void tst_HotKeySettings::resetGoesThroughTheSameTest()
{
    HotKeyFixture fixture;
    fixture.model.setNotchToggleShortcut(ctrlAltK);
    fixture.model.setSearchShortcut(KeyCombo::defaultToggle);
    QCOMPARE(fixture.hotKeyChanges, 2);

    fixture.model.resetNotchToggleShortcut();
    QCOMPARE(fixture.model.settingsMessage(), u"That shortcut is already used for Search extensions."_s);
    QCOMPARE(fixture.model.notchToggleShortcut(), ctrlAltK);

    fixture.model.resetSearchShortcut();
    QCOMPARE(fixture.model.searchShortcut(), KeyCombo::defaultSearch);
    QCOMPARE(fixture.stored(u"searchShortcut"_s), KeyCombo::defaultSearch);
    QCOMPARE(fixture.model.settingsMessage(), std::nullopt);
    QCOMPARE(fixture.hotKeyChanges, 3);
}

void tst_HotKeySettings::changeIsStoredAndRegisteredOnce()
{
    HotKeyFixture fixture;
    fixture.model.setSettingsMessage(u"earlier"_s);
    fixture.model.setNotchToggleShortcut(ctrlAltK);
    QCOMPARE(fixture.stored(u"notchToggleShortcut"_s), ctrlAltK);
    QCOMPARE(fixture.model.settingsMessage(), std::nullopt);
    QCOMPARE(fixture.hotKeyChanges, 1);
    // The same combination again is stored and registered again; a bare key is accepted.
    fixture.model.setNotchToggleShortcut(ctrlAltK);
    QCOMPARE(fixture.hotKeyChanges, 2);
    fixture.model.setSearchShortcut(KeyCombo{53, 0});
    QCOMPARE(fixture.stored(u"searchShortcut"_s), (KeyCombo{53, 0}));
}

void tst_HotKeySettings::changeWithoutCallbackIsStillStored()
{
    HotKeyFixture fixture(false);
    fixture.model.setSettingsMessage(u"earlier"_s);
    fixture.model.setSearchShortcut(ctrlAltK);
    QCOMPARE(fixture.stored(u"searchShortcut"_s), ctrlAltK);
    QCOMPARE(fixture.model.settingsMessage(), std::nullopt);
}

void tst_HotKeySettings::storedShortcutsLoadAsTheyWere()
{
    // A toggle stored as the default search combination loads unchanged: reading the
    // settings is no user change and refuses nothing.
    ModelUnderTest test([](FakeAppModelFactory &factory) {
        factory.defaults().set(u"notchToggleShortcut"_s, Json::encodeBytes(KeyCombo::defaultSearch));
        factory.defaults().set(u"searchShortcut"_s, Json::encodeBytes(ctrlAltK));
    });
    QCOMPARE(test.model->notchToggleShortcut(), KeyCombo::defaultSearch);
    QCOMPARE(test.model->searchShortcut(), ctrlAltK);
    QCOMPARE(test.model->settingsMessage(), std::nullopt);
}

void tst_HotKeySettings::webPagesOpenOnlyWebAndMailLinks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opens");

    QTest::newRow("https") << u"https://console.example/app/1"_s << true;
    QTest::newRow("http") << u"http://status.example"_s << true;
    QTest::newRow("mailto") << u"mailto:team@example.com"_s << true;
    QTest::newRow("empty") << QString() << false;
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
    HotKeyFixture fixture;
    // A refused text is logged.
    if (!opens)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^web page not opened"_s));
    fixture.model.openWebPage(text);
    QCOMPARE(fixture.test.factory->openedLinks, opens ? QList<QUrl>{QUrl(text)} : QList<QUrl>());
}

void tst_HotKeySettings::waveGIFErrorTexts()
{
    QCOMPARE(description(WaveGIFError::tooLarge), u"The GIF is larger than 12 MB."_s);
    QCOMPARE(description(WaveGIFError::invalid), u"The selected file is not a readable GIF."_s);
    QVERIFY(WaveGIFError::tooLarge != WaveGIFError::invalid);
    QCOMPARE(maxWaveGIFBytes, qint64(12'582'912));
}

} // namespace HotKeySettingsTest

QTEST_MAIN(HotKeySettingsTest::tst_HotKeySettings)
#include "tst_HotKeySettings.moc"
