/*
 * Checks that resetWorkspace() leaves the model as a new launch would find it. The main test moves
 * the settings away from their defaults, resets, and looks at which keys are left in the store. It
 * then builds a second model from a copy of that store and compares the two property by property.
 * This catches a value that was reset in the store but not in memory, or the other way round. A
 * shorter test covers a focus session that is running during the reset.
 */
#include "CorvaneFeatures/Clock/ClockFeature.h"
#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/FileShelf/FileShelfFeature.h"
#include "CorvaneFeatures/Focus/FocusFeature.h"
#include "CorvaneFeatures/GeneralSettings/GeneralSettingsFeature.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"
#include "ModelProperty.h"
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvanePlatform/Json/Json.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WorkspaceResetTest {

namespace {

/// The keys the reset takes out of the store.
const QStringList resetKeys{
    u"compactWidth"_s, u"expandedWidth"_s, u"expandedHeightPadding"_s, u"cornerRadius"_s,
    u"expandedTopLeadingRadius"_s, u"expandedTopTrailingRadius"_s, u"expandedBottomLeadingRadius"_s,
    u"expandedBottomTrailingRadius"_s, u"selectedDisplay"_s, u"selectedDisplayID"_s, u"expandOnHover"_s,
    u"collapseDelay"_s, u"notchAnimationStyle"_s, u"ambientLightEnabled"_s, u"glowSpread"_s, u"glowBrightness"_s,
    u"glowPulseSpeed"_s, u"glowPalette"_s, u"glowInCompactView"_s, u"ambientLightInExpanded"_s,
    u"hoverBeamEnabled"_s, u"hoverBeamInCompact"_s, u"hoverBeamInExpanded"_s, u"hoverBeamGradient"_s,
    u"hoverBeamAnimation"_s, u"hoverBeamSpeed"_s, u"hoverBeamSpread"_s, u"hoverBeamBrightness"_s,
    u"hoverBeamWidth"_s, u"focusDuration"_s, u"moduleOrder"_s, u"enabledModules"_s, u"notchLayout"_s,
    u"compactWaveStyle"_s, u"compactWaveTint"_s, u"compactWaveSpeed"_s, u"compactWaveIntensity"_s,
    u"fullBlackMenuBar"_s,
};

/// The Studio's properties as QML reads them.
const QList<const char *> studioProperties{
    "compactWidth", "expandedWidth", "expandedHeightPadding", "cornerRadius", "expandedTopLeadingRadius",
    "expandedTopTrailingRadius", "expandedBottomLeadingRadius", "expandedBottomTrailingRadius", "selectedDisplay",
    "selectedDisplayID", "expandOnHover", "collapseDelay", "notchAnimationStyle", "ambientLightEnabled",
    "ambientSpread", "ambientBrightness", "ambientPulseSpeed", "ambientPalette", "ambientInCompactView",
    "ambientInExpandedView", "hoverBeamEnabled", "hoverBeamInCompact", "hoverBeamInExpanded", "hoverBeamGradient",
    "hoverBeamAnimation", "hoverBeamSpeed", "hoverBeamSpread", "hoverBeamBrightness", "hoverBeamWidth",
    "compactWaveStyle", "compactWaveTint", "compactWaveSpeed", "compactWaveIntensity",
    "fullBlackMenuBar", "pcmReactiveEnabled", "shoulderWidth", "shoulderHeight", "shoulderRadius", "shoulderInset",
    "customWaveGIFURL",
};

/// A readable two-by-two GIF.
QByteArray gif()
{
    return QByteArray::fromHex("47494638396102000200f00000ff000000000021f90400000000002c"
                               "00000000020002000002028451003b");
}

// Returns false if the file cannot be opened or takes fewer bytes than given. The QFile closes at
// the end of the function, so the bytes are written out before the caller goes on.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/// The layout as JSON without its rows' identifiers, which each build of a layout makes anew.
QJsonObject withoutRowIDs(const NotchLayout &layout)
{
    // The round trip through JSON gives a form whose fields can be removed, and QJsonObject
    // compares by value.
    QJsonObject object = QJsonDocument::fromJson(Json::encodeBytes(layout)).object();
    QJsonArray rows = object.value(u"rows"_s).toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A copy, as JSON values are here throughout: the changed row has to be put back into the
        // array, and the array back into the object, or the identifiers would stay.
        QJsonObject row = rows.at(i).toObject();
        row.remove(u"id"_s);
        rows.replace(i, row);
    }
    object.insert(u"rows"_s, rows);
    return object;
}

/// A copy of every entry of `store` in a new store, as the next launch would read it.
std::unique_ptr<SettingsStore> copyOf(const SettingsStore &store)
{
    // A store of its own, so the second model cannot write into the store of the first.
    auto copy = SettingsStore::inMemory();
    for (const QString &key : store.keys())
        copy->set(key, *store.value(key));
    return copy;
}

} // namespace

/// "Restore Studio defaults" gives the state a fresh launch gives, removing exactly the
/// Studio's keys and keeping the compact wave's own image in Corvane's data folder (the image's
/// import and removal are the compact wave feature's, tested there).
class tst_WorkspaceReset : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase() once before all tests and init() before each of them.
    void initTestCase();
    void init();
    void resetEqualsAFreshLaunch();
    void resetEndsAFocusSession();

private:
    // Shared by all tests of the class and deleted with the test object.
    QTemporaryDir m_data;
    [[nodiscard]] QString storedImage() const { return m_data.filePath(u"Corvane/compact-wave.gif"_s); }
};

void tst_WorkspaceReset::initTestCase()
{
    QVERIFY(m_data.isValid());
    // Must happen before the first model is built, so that Corvane's data folder lies in the
    // temporary directory and not in that of the user. The variable holds for the whole process.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
}

void tst_WorkspaceReset::init()
{
    // Removes what an earlier test left in the data folder, so no test finds another's image.
    QDir(m_data.filePath(u"Corvane"_s)).removeRecursively();
}

void tst_WorkspaceReset::resetEqualsAFreshLaunch()
{
    // init() has removed the folder, and opening a file for writing does not create its parent.
    QVERIFY(QDir().mkpath(m_data.filePath(u"Corvane"_s)));
    QVERIFY(writeFile(storedImage(), gif()));
    ModelUnderTest test;
    AbstractAppModel &model = *test.model;
    // Every Studio setting away from its default, and the settings the reset keeps.
    model.notchAppearance()->updateCompactWidth(400);
    model.notchAppearance()->updateWidth(600);
    model.notchAppearance()->updateHeightPadding(20);
    model.notchAppearance()->updateCornerRadius(14);
    for (ExpandedCorner corner : {ExpandedCorner::topLeading, ExpandedCorner::topTrailing,
                                  ExpandedCorner::bottomLeading, ExpandedCorner::bottomTrailing})
        model.notchAppearance()->updateExpandedCornerRadius(40, corner);
    model.panelBehavior()->updateDisplay(1);
    // Written straight to the store, past the feature, so that the key exists and the reset has
    // something to remove.
    model.defaults().set(u"selectedDisplayID"_s, 7);
    model.panelBehavior()->setExpandOnHover(false);
    model.panelBehavior()->updateCollapseDelay(1.5);
    model.notchAppearance()->setNotchAnimationStyle(NotchAnimationStyle::wobble);
    model.notchAppearance()->setAmbientLightEnabled(true);
    model.notchAppearance()->updateAmbientLight(40, 0.9, 1.8, GlowPalette::lime);
    model.notchAppearance()->setAmbientLightInCompact(true);
    model.notchAppearance()->setAmbientLightInExpanded(false);
    model.notchAppearance()->setHoverBeamEnabled(false);
    model.notchAppearance()->setHoverBeamInCompact(false);
    model.notchAppearance()->setHoverBeamInExpanded(false);
    model.notchAppearance()->setHoverBeamGradient(HoverBeamGradient::aurora);
    model.notchAppearance()->setHoverBeamAnimation(HoverBeamAnimation::pulse);
    model.notchAppearance()->updateHoverBeamSpeed(1.7);
    model.notchAppearance()->updateHoverBeamSpread(12);
    model.notchAppearance()->updateHoverBeamBrightness(1.2);
    model.notchAppearance()->updateHoverBeamWidth(4);
    // Ten minutes; the default that must come back is 1500 s, which is 25 minutes.
    model.focusTimer()->storeFocusDuration(600);
    // The file already lies where the test looks for it after the reset. The import also selects
    // the custom image as the wave style, which the check before the reset confirms.
    model.compactWave()->importCompactWaveGIF(storedImage());
    model.compactWave()->setCompactWaveTint(CompactWaveTint::pink);
    model.compactWave()->updateCompactWaveSpeed(1.9);
    model.compactWave()->updateCompactWaveIntensity(0.4);
    // Unlike the other Studio settings, this one is not removed by the reset but stored as true,
    // so its key is checked by value and is not in `resetKeys`.
    model.compactWave()->setPCMReactiveEnabled(false);
    model.generalSettings()->setFullBlackMenuBar(true);
    // From here on come settings that the reset keeps, up to the shelf limit; the modules after
    // them are reset again.
    model.notchAppearance()->updateShoulderWidth(30);
    model.notchAppearance()->updateShoulderInset(3);
    model.clockSettings()->setClockUses24Hour(false);
    model.lyrics()->updateFloatingLyricsOpacity(0.5);
    model.fileShelf()->setShelfLimit(12);
    enableModules(model.defaults(), {u"clock"_s, u"weather"_s});
    const QStringList keptKeys{u"shoulderWidth"_s, u"shoulderInset"_s, u"customWaveGIFPath"_s, u"clockUses24Hour"_s,
                               u"floatingLyricsOpacity"_s, u"shelfLimit"_s};
    // Makes sure the style really was changed; otherwise finding the drawn wave after the reset
    // would prove nothing.
    QCOMPARE(model.compactWave()->state()->compactWaveStyle(), CompactWaveStyle::customGIF);

    // The spies are created after the changes above, so they count only what the reset emits.
    QSignalSpy layout(&model, &AbstractAppModel::layoutChanged);
    QSignalSpy beam(&model, &AbstractAppModel::hoverBeamChanged);
    model.resetWorkspace();

    const QStringList keys = model.defaults().keys();
    for (const QString &key : resetKeys)
        QVERIFY2(!keys.contains(key), qPrintable(key));
    for (const QString &key : keptKeys)
        QVERIFY2(keys.contains(key), qPrintable(key));
    QCOMPARE(model.defaults().value(u"pcmReactiveEnabled"_s), std::optional<QVariant>(true));
    // The number of layout signals is left open; at least one is needed for the view to follow.
    QVERIFY(layout.count() >= 1);
    QCOMPARE(beam.count(), 0);
    // The image stays on disk and remembered; the drawn wave shows.
    QVERIFY(QFile::exists(storedImage()));
    QCOMPARE(model.compactWave()->state()->compactWaveStyle(), CompactWaveStyle::equalizer);
    QVERIFY(model.compactWave()->state()->pcmReactiveEnabled());
    // The shelf is no Studio setting: its limit stays, in memory as in the store.
    QCOMPARE(model.fileShelf()->state()->shelfLimit(), 12);

    // Keys that the reset removed are missing from the copy, so the new model falls back to its
    // defaults for them, while the kept keys carry their values over.
    auto fresh = std::make_unique<FakeAppModelFactory>(copyOf(model.defaults()));
    const auto next = AbstractAppModel::create(std::move(fresh));
    for (const char *name : studioProperties) {
        // Reads by name, as QML does. A name the model does not know fails in the next line and is
        // never dereferenced.
        const std::optional<QVariant> reset = ModelProperty::read(model, QString::fromLatin1(name));
        QVERIFY2(reset, name);
        // The kept shoulder settings are in the list as well: both models must show the stored
        // values there, not the defaults.
        QCOMPARE(*reset, *ModelProperty::read(*next, QString::fromLatin1(name)));
    }
    QCOMPARE(next->fileShelf()->state()->shelfLimit(), 12);
    // Compared with the number as well as with the second model, so a wrong default shared by both
    // would be noticed.
    QCOMPARE(model.focusTimer()->state()->focusDuration(), 1500.0);
    QCOMPARE(next->focusTimer()->state()->focusDuration(), 1500.0);
    QCOMPARE(model.moduleCatalogue()->state()->moduleOrder(), next->moduleCatalogue()->state()->moduleOrder());
    QCOMPARE(model.moduleCatalogue()->state()->enabledModules(), next->moduleCatalogue()->state()->enabledModules());
    // Two layouts built separately have different row identifiers even when they are equal in all
    // else.
    QCOMPARE(withoutRowIDs(model.deckLayout()->state()->notchLayout()), withoutRowIDs(next->deckLayout()->state()->notchLayout()));
}

void tst_WorkspaceReset::resetEndsAFocusSession()
{
    ModelUnderTest test;
    // The feature belongs to the model and is still used through this reference after the reset,
    // which changes its state but does not replace it.
    FocusFeature &focus = *test.model->focusTimer();
    focus.storeFocusDuration(600);
    focus.toggleFocus();
    // Confirms that a session is running; without this the check after the reset could pass with
    // nothing to end.
    QVERIFY(focus.state()->focusEnd());
    // The reset has to do two things here: end the session, so no end time is left, and take the
    // duration from 600 back to 1500 s.
    test.model->resetWorkspace();
    QVERIFY(!focus.state()->focusEnd());
    QCOMPARE(focus.state()->focusDuration(), 1500.0);
}

} // namespace WorkspaceResetTest

QTEST_GUILESS_MAIN(WorkspaceResetTest::tst_WorkspaceReset)
#include "tst_WorkspaceReset.moc"
