/*
 * Writes settings the way the pages do and follows each write to its ends: the feature's state and
 * the settings store, and for the lock screen also the layout signal and the rows shown.
 * Appearance writes go by method name through Qt's meta-object system, so one body can serve two
 * features; the collapse delay and the lock screen switches use typed calls. Each data row builds
 * its own ModelUnderTest, so rows don't build on one another's writes.
 */
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneDashboardUI/Studio/LockScreenSettingsRows.h"
#include "CorvaneFeatures/LockScreen/LockScreenFeature.h"
#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StudioAppearanceSettersTest {

namespace {

/// Calls `operation` on `feature` as a page does: "=name" writes the property through its
/// set<Name> (the feature's state is read-only), any other name invokes the operation with the
/// one argument.
bool studioCall(QObject *feature, const QString &operation, const QVariant &argument)
{
    QByteArray name = operation.toLatin1();
    // "=hoverBeamEnabled" becomes "set" + "H" + "overBeamEnabled", that is setHoverBeamEnabled.
    // Only the first letter after the sign is raised, the rest is kept as written.
    if (operation.startsWith(u'='))
        name = "set" + name.mid(1, 1).toUpper() + name.mid(2);
    // invokeMethod looks the method up by its argument types, so the variant's type decides which
    // overload is sought. Numbers in the data rows must therefore be doubles: an int such as
    // QVariant(60) would land in the default branch and be passed as a string.
    switch (argument.typeId()) {
    case QMetaType::Double:
        return QMetaObject::invokeMethod(feature, name.constData(), Q_ARG(double, argument.toDouble()));
    case QMetaType::Bool:
        return QMetaObject::invokeMethod(feature, name.constData(), Q_ARG(bool, argument.toBool()));
    default:
        return QMetaObject::invokeMethod(feature, name.constData(), Q_ARG(QString, argument.toString()));
    }
}

} // namespace

// The appearance and behaviour sub-pages' writes, made through their feature states on a model
// as the pages make them: each lands in the model, limited to the slider's range, and in the
// settings store, and the panel's own state follows.
class tst_StudioAppearanceSetters : public QObject
{
    Q_OBJECT

private slots:
    // Property and key are separate columns because they can differ: ambientSpread in the state is
    // glowSpread in the store. `shown` and `stored` hold the value after limiting, so 60 sent to
    // the spread is expected as 48 in both places.
    void appearanceWrites_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");

        QTest::newRow("motion: a style chosen")
            << u"=notchAnimationStyle"_s << QVariant(u"wobble"_s) << u"notchAnimationStyle"_s << QVariant(u"wobble"_s)
            << u"notchAnimationStyle"_s << QVariant(u"wobble"_s);
        QTest::newRow("ambient: the spread past its end stops at 48")
            << u"updateAmbientSpread"_s << QVariant(60.0) << u"ambientSpread"_s << QVariant(48.0) << u"glowSpread"_s
            << QVariant(48.0);
        QTest::newRow("ambient: brightness")
            << u"updateAmbientBrightness"_s << QVariant(0.55) << u"ambientBrightness"_s << QVariant(0.55)
            << u"glowBrightness"_s << QVariant(0.55);
        QTest::newRow("ambient: a palette chosen")
            << u"updateAmbientPalette"_s << QVariant(u"ember"_s) << u"ambientPalette"_s << QVariant(u"ember"_s)
            << u"glowPalette"_s << QVariant(u"ember"_s);
        // Named in full and without "=", because the method and the property differ:
        // "=ambientInCompactView" would look for setAmbientInCompactView instead.
        QTest::newRow("ambient: shown while compact")
            << u"setAmbientLightInCompact"_s << QVariant(true) << u"ambientInCompactView"_s << QVariant(true)
            << u"glowInCompactView"_s << QVariant(true);
        QTest::newRow("beam: travel speed past its end stops at 2")
            << u"updateHoverBeamSpeed"_s << QVariant(3.0) << u"hoverBeamSpeed"_s << QVariant(2.0) << u"hoverBeamSpeed"_s
            << QVariant(2.0);
        QTest::newRow("beam: width below its start stops at 1")
            << u"updateHoverBeamWidth"_s << QVariant(0.2) << u"hoverBeamWidth"_s << QVariant(1.0) << u"hoverBeamWidth"_s
            << QVariant(1.0);
        QTest::newRow("beam: a gradient chosen")
            << u"=hoverBeamGradient"_s << QVariant(u"neon"_s) << u"hoverBeamGradient"_s << QVariant(u"neon"_s)
            << u"hoverBeamGradient"_s << QVariant(u"neon"_s);
        QTest::newRow("beam: switched off")
            << u"=hoverBeamEnabled"_s << QVariant(false) << u"hoverBeamEnabled"_s << QVariant(false)
            << u"hoverBeamEnabled"_s << QVariant(false);
        QTest::newRow("wave: energy below its start stops at 0.3")
            << u"updateCompactWaveIntensity"_s << QVariant(0.1) << u"compactWaveIntensity"_s << QVariant(0.3)
            << u"compactWaveIntensity"_s << QVariant(0.3);
        QTest::newRow("wave: a tint chosen")
            << u"=compactWaveTint"_s << QVariant(u"ocean"_s) << u"compactWaveTint"_s << QVariant(u"ocean"_s)
            << u"compactWaveTint"_s << QVariant(u"ocean"_s);
    }

    void appearanceWrites()
    {
        QFETCH(QString, operation);
        QFETCH(QVariant, argument);
        QFETCH(QString, property);
        QFETCH(QVariant, shown);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        ModelUnderTest test;
        // The look is the notch appearance feature's and the wave the compact wave feature's,
        // which the panels read too.
        NotchAppearanceFeature *look = test.model->notchAppearance();
        CompactWaveFeature *wave = test.model->compactWave();
        const QByteArray name = property.toLatin1();
        // indexOfProperty gives -1 for a name the look's state doesn't declare, and such a name is
        // taken to be the wave's. This one answer picks both the object to call and the state to
        // read back, so the two always belong together.
        const bool isLook = look->state()->metaObject()->indexOfProperty(name.constData()) >= 0;
        // The casts give both branches the common type QObject *, without which the conditional
        // expression wouldn't compile.
        QObject *target = isLook ? static_cast<QObject *>(look) : wave;
        QObject *shownBy = isLook ? static_cast<QObject *>(look->state()) : wave->state();

        // False means that no invokable method has this name and argument type, so a misspelt
        // operation stops here instead of looking like a value that failed to change.
        QVERIFY(studioCall(target, operation, argument));

        QCOMPARE(shownBy->property(name.constData()), shown);
        // A missing key turns into an invalid QVariant, which isn't equal to QVariant(false). The
        // "switched off" row therefore passes only if false was really written.
        QCOMPARE(test.model->defaults().value(key).value_or(QVariant()), stored);
    }

    // The range runs from 0.15 to 2.0. One row lies inside it and comes back unchanged, the other
    // two lie outside and come back as the nearer end.
    void collapseDelayStaysInRange_data()
    {
        QTest::addColumn<double>("moved");
        QTest::addColumn<double>("stored");
        QTest::newRow("inside the range") << 0.65 << 0.65;
        QTest::newRow("below the start") << 0.0 << 0.15;
        QTest::newRow("past the end") << 5.0 << 2.0;
    }

    void collapseDelayStaysInRange()
    {
        QFETCH(double, moved);
        QFETCH(double, stored);
        ModelUnderTest test;
        // The page calls the panel behaviour feature, which the panels' hover handling reads.
        PanelBehaviorFeature *behavior = test.model->features()->panelBehavior();
        // Starts from a known value that none of the rows expects, so every row has to make a real
        // change and can't pass on a delay that was already there.
        behavior->updateCollapseDelay(0.5);

        behavior->updateCollapseDelay(moved);

        // QCOMPARE allows a small relative tolerance for doubles, so values such as 0.65 needn't
        // match to the last bit.
        QCOMPARE(behavior->state()->collapseDelay(), stored);
        QCOMPARE(test.model->defaults().value(u"collapseDelay"_s).value_or(QVariant()).toDouble(), stored);
    }

    // `layouts` is the expected number of layout signals and also picks the branch in the test: 0
    // stands for a switch that changes nothing. The unknown flag has no key, hence the empty
    // string.
    void lockScreenSwitch_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("layouts");

        QTest::newRow("the now-playing card off") << u"mediaCard"_s << false << u"lockScreenShowsMediaCard"_s << 1;
        QTest::newRow("the calendar event on") << u"calendar"_s << true << u"lockScreenShowsCalendar"_s << 1;
        QTest::newRow("lyrics on again: already on, nothing stored") << u"lyrics"_s << true << u"lockScreenShowsLyrics"_s << 0;
        QTest::newRow("a flag that does not exist") << u"wallpaper"_s << true << QString() << 0;
    }

    void lockScreenSwitch()
    {
        QFETCH(QString, flag);
        QFETCH(bool, on);
        QFETCH(QString, key);
        QFETCH(int, layouts);
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        const LockScreenState &state = *model.lockScreen()->state();
        // A copy, unlike `state`, which is a reference and follows the model. Without the copy,
        // the comparisons after the switch would set the new preferences against themselves.
        const LockScreenSections::Preferences before = state.lockScreenPreferences();
        // Attached after the model is built and right before the switch, so only signals from the
        // switch itself are counted.
        QSignalSpy layoutChanges(&model, &AbstractAppModel::layoutChanged);
        // The block's switches, as the page makes them over the model's feature.
        LockScreenSettingsRows rows;
        rows.setLockScreen(model.lockScreen());

        rows.set(flag, on);

        QCOMPARE(layoutChanges.count(), layouts);
        if (layouts == 0) {
            QCOMPARE(state.lockScreenPreferences(), before);
            // Nothing was written: a fresh store holds none of the seven keys.
            if (!key.isEmpty())
                QVERIFY(!model.defaults().value(key).has_value());
            // The rest expects a stored value and a changed flag, neither of which exists for
            // these rows.
            return;
        }
        QCOMPARE(model.defaults().value(key).value_or(QVariant()), QVariant(on));
        // Exactly one flag changed.
        LockScreenSections::Preferences expected = before;
        // Only mediaCard and calendar rows reach this point, so `else` stands for calendar. A new
        // row with one layout and another flag needs a branch of its own here.
        if (flag == "mediaCard"_L1)
            expected.mediaCard = on;
        else
            expected.calendar = on;
        QCOMPARE(state.lockScreenPreferences(), expected);
        // Kept in a local because the begin and end iterators must come from the same list, and
        // `row` points into it until the last comparison.
        const QList<LockScreenSettingsRow> shown = rows.rows();
        const auto row = std::find_if(shown.cbegin(), shown.cend(), [&](const LockScreenSettingsRow &r) { return r.flag == flag; });
        QVERIFY(row != shown.cend());
        QCOMPARE(row->on, on);
    }
};

} // namespace StudioAppearanceSettersTest

QTEST_MAIN(StudioAppearanceSettersTest::tst_StudioAppearanceSetters)
#include "tst_StudioAppearanceSetters.moc"
