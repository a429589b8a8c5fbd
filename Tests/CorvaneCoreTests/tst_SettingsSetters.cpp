#include "ModelUnderTest.h"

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

using SetterCall = std::function<void(AbstractAppModel &)>;

/// The three notices a stored change can send, counted.
struct SetterNotices {
    QSignalSpy layout;
    QSignalSpy hoverBeam;
    QSignalSpy lyrics;

    explicit SetterNotices(AbstractAppModel &model)
        : layout(&model, &AbstractAppModel::layoutChanged), hoverBeam(&model, &AbstractAppModel::hoverBeamChanged),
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


/// Every settings setter limits, stores under its key in its form and tells the panels the
/// way its row says; an equal second call stores nothing unless the row writes always.
class tst_SettingsSetters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyRowStoresItsKeyFormAndEffect_data();
    void everyRowStoresItsKeyFormAndEffect();
    void beatReactiveWaveStartsOrStopsTheSpectrumOnEveryCall();
    void settingsPageFeaturesReachTheModel();
    void displayChoiceMovesThePanels();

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
    row("compact width above its range", [](AbstractAppModel &m) { m.notchAppearance()->updateCompactWidth(500); }, u"compactWidth"_s, 420.0, layout);
    row("compact corner tells no one", [](AbstractAppModel &m) { m.notchAppearance()->updateCornerRadius(20); }, u"cornerRadius"_s, 20.0, none);
    // The panel's behaviour and the general settings are their features' (tested there); the
    // model passes on no notice for these.
    row("expand on hover", [](AbstractAppModel &m) { m.panelBehavior()->setExpandOnHover(false); }, u"expandOnHover"_s, false, none);
    row("collapse delay", [](AbstractAppModel &m) { m.panelBehavior()->updateCollapseDelay(0.1); }, u"collapseDelay"_s, 0.15, none);
    row("beam speed", [](AbstractAppModel &m) { m.notchAppearance()->updateHoverBeamSpeed(3); }, u"hoverBeamSpeed"_s, 2.0, beam);
    // The compact wave's setters are its feature's (tested there); they tell the panels nothing.
    row("wave speed tells no one", [](AbstractAppModel &m) { m.compactWave()->updateCompactWaveSpeed(0.1); }, u"compactWaveSpeed"_s, 0.4, none);
    row("lyrics only on hover", [](AbstractAppModel &m) { m.lyrics()->setFloatingLyricsHideUntilHover(true); },
        u"floatingLyricsHideUntilHover"_s, true, lyrics);
    row("lyrics opacity", [](AbstractAppModel &m) { m.lyrics()->updateFloatingLyricsOpacity(1.5); }, u"floatingLyricsOpacity"_s,
        1.0, none);
    row("memory as percent", [](AbstractAppModel &m) { m.systemStatus()->setMemoryAsPercent(true); }, u"memoryAsPercent"_s, true, none, true);
    row("shelf limit as a whole number", [](AbstractAppModel &m) { m.fileShelf()->setShelfLimit(99); }, u"shelfLimit"_s, QVariant(qint64(20)), none, true);
    row("shelf limit below its range", [](AbstractAppModel &m) { m.fileShelf()->setShelfLimit(1); }, u"shelfLimit"_s, QVariant(qint64(3)), none, true);
    row("haptics", [](AbstractAppModel &m) { m.generalSettings()->setHapticsEnabled(false); }, u"hapticsEnabled"_s, false, none);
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

void tst_SettingsSetters::beatReactiveWaveStartsOrStopsTheSpectrumOnEveryCall()
{
    ModelUnderTest test;
    FakeAudioSpectrumService &spectrum = *test.factory->spectrum;
    const int starts = spectrum.starts;
    const int stops = spectrum.stops;
    // The wave's own rules are its feature's (tested there); the model hands it its spectrum.
    test.model->compactWave()->setPCMReactiveEnabled(true);
    test.model->compactWave()->setPCMReactiveEnabled(true);
    QCOMPARE(spectrum.starts, starts + 2);
    QCOMPARE(spectrum.playingCalls.last(), false);
    test.model->compactWave()->setPCMReactiveEnabled(false);
    QCOMPARE(spectrum.stops, stops + 1);
}

void tst_SettingsSetters::settingsPageFeaturesReachTheModel()
{
    QFile::remove(m_config.filePath(u"autostart/com.corvane.native.desktop"_s));
    ModelUnderTest test;
    AbstractAppModel &model = *test.model;
    SettingsStore &store = model.defaults();
    GeneralSettingsFeature &page = *model.features()->generalSettings();
    LyricsFeature &lyrics = *model.lyrics();
    SetterNotices notices(model);

    // The page's switches call the features; each stores and applies its setting.
    page.setHapticsEnabled(false);
    QCOMPARE(store.value(u"hapticsEnabled"_s), std::optional<QVariant>(false));
    lyrics.setMenuBarLyricsEnabled(true);
    QCOMPARE(store.value(u"menuBarLyricsEnabled"_s), std::optional<QVariant>(true));
    QCOMPARE(notices.lyrics.count(), 1);
    // The band lays the panels out again on every assignment, an equal one too.
    page.setFullBlackMenuBar(true);
    QCOMPARE(store.value(u"fullBlackMenuBar"_s), std::optional<QVariant>(true));
    QCOMPARE(notices.layout.count(), 1);
    page.setFullBlackMenuBar(true);
    QCOMPARE(notices.layout.count(), 2);

    // The autostart entry goes to the user's configuration folder; the desktop's answer is the factory's.
    test.factory->launchAtLogin = true;
    page.setLaunchAtLogin(true);
    QVERIFY(QFile::exists(m_config.filePath(u"autostart/com.corvane.native.desktop"_s)));
    QVERIFY(page.state()->launchAtLoginEnabled());

    // The restore is the model's own.
    model.notchAppearance()->updateCompactWidth(400);
    model.features()->model()->resetWorkspace();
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

void tst_SettingsSetters::displayChoiceMovesThePanels()
{
    ModelUnderTest test;
    SetterNotices notices(*test.model);
    test.model->panelBehavior()->updateDisplay(-2);
    QCOMPARE(test.model->defaults().value(u"selectedDisplay"_s), std::optional<QVariant>(qint64(-2)));
    QCOMPARE(notices.layout.count(), 1);
    test.model->panelBehavior()->updateDisplay(-2);
    QCOMPARE(notices.layout.count(), 1);
}

} // namespace SettingsSettersTest

QTEST_GUILESS_MAIN(SettingsSettersTest::tst_SettingsSetters)
#include "tst_SettingsSetters.moc"
