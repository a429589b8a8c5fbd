#include "ModelUnderTest.h"

#include "CorvaneCore/State/Features/GeneralSettingsState.h"
#include "CorvaneServices/Desktop/LaunchAtLogin.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace SettingsSettersTest {

namespace {

using SetterCall = std::function<void(AppModel &)>;

/// The three notices a stored change can send, counted.
struct SetterNotices {
    QSignalSpy layout;
    QSignalSpy hoverBeam;
    QSignalSpy lyrics;

    explicit SetterNotices(AppModel &model)
        : layout(&model, &AppModel::layoutChanged), hoverBeam(&model, &AppModel::hoverBeamChanged),
          lyrics(model.lyrics(), &LyricsFeature::presentationChanged)
    {
    }

    [[nodiscard]] QList<qsizetype> counts() const { return {layout.count(), hoverBeam.count(), lyrics.count()}; }
};

/// The counts SetterNotices gives after `calls` calls of a setter with `effect`.
QList<qsizetype> expectedNotices(const QString &effect, qsizetype calls)
{
    return {effect == u"layout"_s ? calls : 0, effect == u"hoverBeam"_s ? calls : 0, effect == u"lyrics"_s ? calls : 0};
}

} // namespace

} // namespace SettingsSettersTest

Q_DECLARE_METATYPE(SettingsSettersTest::SetterCall)

namespace SettingsSettersTest {

/// Every settings setter limits, stores under its key in its form and tells the panels the
/// way its row says; an equal second call stores nothing unless the row writes always.
class tst_SettingsSetters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyRowStoresItsKeyFormAndEffect_data();
    void everyRowStoresItsKeyFormAndEffect();
    void customWaveStyleNeedsAStoredImage();
    void beatReactiveWaveStartsOrStopsTheSpectrumOnEveryCall();
    void launchAtLogin_data();
    void launchAtLogin();
    void autostartEntryThatCannotBeWrittenIsReported();
    void settingsPageStatesReachTheModel();
    void displayChoice_data();
    void displayChoice();

private:
    QTemporaryDir m_config;
};

void tst_SettingsSetters::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void tst_SettingsSetters::everyRowStoresItsKeyFormAndEffect_data()
{
    QTest::addColumn<SetterCall>("call");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("effect");
    QTest::addColumn<bool>("writesAlways");

    const auto row = [](const char *name, SetterCall call, const QString &key, const QVariant &stored,
                        const QString &effect, bool always = false) {
        QTest::newRow(name) << call << key << stored << effect << always;
    };
    const QString layout = u"layout"_s;
    const QString beam = u"hoverBeam"_s;
    const QString lyrics = u"lyrics"_s;
    const QString none = u"none"_s;

    // The notch's look is its feature's (tested there); these show the model passes its notices on.
    row("compact width above its range", [](AppModel &m) { m.notchAppearance()->updateCompactWidth(500); }, u"compactWidth"_s, 420.0, layout);
    row("compact corner tells no one", [](AppModel &m) { m.notchAppearance()->updateCornerRadius(20); }, u"cornerRadius"_s, 20.0, none);
    row("expand on hover", [](AppModel &m) { m.setExpandOnHover(false); }, u"expandOnHover"_s, false, none);
    row("collapse delay", [](AppModel &m) { m.updateCollapseDelay(0.1); }, u"collapseDelay"_s, 0.15, none);
    row("beam speed", [](AppModel &m) { m.notchAppearance()->updateHoverBeamSpeed(3); }, u"hoverBeamSpeed"_s, 2.0, beam);
    row("wave style", [](AppModel &m) { m.setCompactWaveStyle(CompactWaveStyle::ribbon); }, u"compactWaveStyle"_s, u"ribbon"_s, none);
    row("wave tint", [](AppModel &m) { m.setCompactWaveTint(CompactWaveTint::pink); }, u"compactWaveTint"_s, u"pink"_s, none);
    row("wave speed", [](AppModel &m) { m.updateCompactWaveSpeed(0.1); }, u"compactWaveSpeed"_s, 0.4, none);
    row("wave intensity", [](AppModel &m) { m.updateCompactWaveIntensity(2); }, u"compactWaveIntensity"_s, 1.0, none);
    row("beat-reactive wave", [](AppModel &m) { m.setPCMReactiveEnabled(false); }, u"pcmReactiveEnabled"_s, false, none, true);
    row("lyrics only on hover", [](AppModel &m) { m.lyrics()->setFloatingLyricsHideUntilHover(true); },
        u"floatingLyricsHideUntilHover"_s, true, lyrics);
    row("lyrics opacity", [](AppModel &m) { m.lyrics()->updateFloatingLyricsOpacity(1.5); }, u"floatingLyricsOpacity"_s,
        1.0, none);
    row("memory as percent", [](AppModel &m) { m.setMemoryAsPercent(true); }, u"memoryAsPercent"_s, true, none, true);
    row("shelf limit as a whole number", [](AppModel &m) { m.fileShelf()->setShelfLimit(99); }, u"shelfLimit"_s, QVariant(qint64(20)), none, true);
    row("shelf limit below its range", [](AppModel &m) { m.fileShelf()->setShelfLimit(1); }, u"shelfLimit"_s, QVariant(qint64(3)), none, true);
    row("haptics", [](AppModel &m) { m.setHapticsEnabled(false); }, u"hapticsEnabled"_s, false, none);
}

void tst_SettingsSetters::everyRowStoresItsKeyFormAndEffect()
{
    QFETCH(SetterCall, call);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, effect);
    QFETCH(bool, writesAlways);

    ModelUnderTest test;
    SettingsStore &store = test.model->defaults();
    SetterNotices notices(*test.model);

    call(*test.model);
    QCOMPARE(store.value(key), std::optional<QVariant>(stored));
    QCOMPARE(store.value(key)->typeId(), stored.typeId());
    QCOMPARE(notices.counts(), expectedNotices(effect, 1));

    // A value of another kind in its place shows whether the second call writes.
    const QVariant marker(u"not written"_s);
    store.set(key, marker);
    call(*test.model);
    QCOMPARE(store.value(key), std::optional<QVariant>(writesAlways ? stored : marker));
    QCOMPARE(notices.counts(), expectedNotices(effect, writesAlways ? 2 : 1));
}

void tst_SettingsSetters::customWaveStyleNeedsAStoredImage()
{
    ModelUnderTest test;
    test.model->setCompactWaveStyle(CompactWaveStyle::customGIF);
    QCOMPARE(test.model->compactWaveStyle(), CompactWaveStyle::equalizer);
    QVERIFY(!test.model->defaults().contains(u"compactWaveStyle"_s));
}

void tst_SettingsSetters::beatReactiveWaveStartsOrStopsTheSpectrumOnEveryCall()
{
    ModelUnderTest test;
    FakeAudioSpectrumService &spectrum = *test.factory->spectrum;
    const int starts = spectrum.starts;
    const int stops = spectrum.stops;
    test.model->setPCMReactiveEnabled(true);
    test.model->setPCMReactiveEnabled(true);
    QCOMPARE(spectrum.starts, starts + 2);
    QCOMPARE(spectrum.playingCalls.last(), false);
    test.model->setPCMReactiveEnabled(false);
    QCOMPARE(spectrum.stops, stops + 1);
}

void tst_SettingsSetters::launchAtLogin_data()
{
    QTest::addColumn<bool>("entryBefore");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<bool>("desktopReports");
    QTest::addColumn<bool>("entryAfter");
    QTest::addColumn<QVariant>("message"); // invalid: none

    QTest::newRow("switched on") << false << true << true << true << QVariant();
    QTest::newRow("switched off removes the entry") << true << false << false << false << QVariant();
    QTest::newRow("the desktop does not follow")
        << false << true << false << true << QVariant(u"The system did not apply the login-item change."_s);
}

void tst_SettingsSetters::launchAtLogin()
{
    QFETCH(bool, entryBefore);
    QFETCH(bool, requested);
    QFETCH(bool, desktopReports);
    QFETCH(bool, entryAfter);
    QFETCH(QVariant, message);

    const QString entry = m_config.filePath(u"autostart/com.corvane.native.desktop"_s);
    QFile::remove(entry);
    if (entryBefore)
        QVERIFY(!LaunchAtLogin::setEnabled(m_config.path(), true, u"/usr/bin/corvane"_s));

    ModelUnderTest test;
    test.model->setSettingsMessage(u"an earlier message"_s);
    test.factory->launchAtLogin = desktopReports;
    test.model->setLaunchAtLogin(requested);

    QCOMPARE(QFile::exists(entry), entryAfter);
    if (entryAfter)
        QVERIFY(LaunchAtLogin::isEnabled(m_config.path()));
    QCOMPARE(test.model->launchAtLoginEnabled(), desktopReports);
    QCOMPARE(test.model->settingsMessage(),
             message.isValid() ? std::optional<QString>(message.toString()) : std::nullopt);
}

void tst_SettingsSetters::autostartEntryThatCannotBeWrittenIsReported()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // A file where the autostart folder belongs.
    QFile blocker(config.filePath(u"autostart"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::optional<QString> error = LaunchAtLogin::setEnabled(config.path(), true, u"/usr/bin/corvane"_s);
    QVERIFY(error);
    QVERIFY(!error->isEmpty());
    QVERIFY(!LaunchAtLogin::isEnabled(config.path()));
}

void tst_SettingsSetters::settingsPageStatesReachTheModel()
{
    QFile::remove(m_config.filePath(u"autostart/com.corvane.native.desktop"_s));
    ModelUnderTest test;
    AppModel &model = *test.model;
    SettingsStore &store = model.defaults();
    GeneralSettingsState &page = *model.features()->generalSettings();
    LyricsFeature &lyrics = *model.lyrics();
    SetterNotices notices(model);

    // The page's switches write the state; the model stores and applies each.
    page.setHapticsEnabled(false);
    QCOMPARE(store.value(u"hapticsEnabled"_s), std::optional<QVariant>(false));
    lyrics.setMenuBarLyricsEnabled(true);
    QCOMPARE(store.value(u"menuBarLyricsEnabled"_s), std::optional<QVariant>(true));
    QCOMPARE(notices.lyrics.count(), 1);
    page.setFullBlackMenuBar(true);
    QCOMPARE(store.value(u"fullBlackMenuBar"_s), std::optional<QVariant>(true));
    QVERIFY(notices.layout.count() >= 1);

    test.factory->launchAtLogin = true;
    page.setLaunchAtLogin(true);
    QVERIFY(QFile::exists(m_config.filePath(u"autostart/com.corvane.native.desktop"_s)));
    QTRY_VERIFY(page.launchAtLoginEnabled());

    // The restore goes through the model too.
    model.notchAppearance()->updateCompactWidth(400);
    page.resetWorkspace();
    QVERIFY(!store.contains(u"compactWidth"_s));
    QCOMPARE(model.notchAppearance()->state()->compactWidth(), 280.0);

    lyrics.nudgeLyricsOffset(0.5);
    QCOMPARE(lyrics.state()->lyricsOffset(), 0.5);
    QCOMPARE(store.value(u"lyricsOffset"_s), std::optional<QVariant>(0.5));
    lyrics.updateFloatingLyricsOpacity(2);
    QCOMPARE(store.value(u"floatingLyricsOpacity"_s), std::optional<QVariant>(1.0));
    lyrics.setFloatingLyricsHideUntilHover(true);
    QCOMPARE(store.value(u"floatingLyricsHideUntilHover"_s), std::optional<QVariant>(true));
    lyrics.setFloatingLyricsShowsArtwork(false);
    QCOMPARE(store.value(u"floatingLyricsShowsArtwork"_s), std::optional<QVariant>(false));
}

void tst_SettingsSetters::displayChoice_data()
{
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("identifier");
    QTest::newRow("automatic") << qint64(-1) << qint64(0);
    QTest::newRow("every screen") << qint64(-2) << qint64(0);
    QTest::newRow("the second screen") << qint64(1) << qint64(7);
    QTest::newRow("a screen not connected") << qint64(2) << qint64(0);
}

void tst_SettingsSetters::displayChoice()
{
    QFETCH(qint64, index);
    QFETCH(qint64, identifier);
    ModelUnderTest test;
    test.model->setConnectedDisplays({{.id = 3, .index = 0, .name = u"Left"_s}, {.id = 7, .index = 1, .name = u"Right"_s}});
    // Start away from the index, so every row is a change.
    test.model->setSelectedDisplay(5);
    SetterNotices notices(*test.model);
    test.model->updateDisplay(index);
    QCOMPARE(test.model->defaults().value(u"selectedDisplay"_s), std::optional<QVariant>(index));
    QCOMPARE(test.model->defaults().value(u"selectedDisplayID"_s), std::optional<QVariant>(identifier));
    QCOMPARE(qint64(test.model->selectedDisplayID()), identifier);
    QCOMPARE(notices.layout.count(), 1);
    test.model->updateDisplay(index);
    QCOMPARE(notices.layout.count(), 1);
}

} // namespace SettingsSettersTest

QTEST_GUILESS_MAIN(SettingsSettersTest::tst_SettingsSetters)
#include "tst_SettingsSetters.moc"
