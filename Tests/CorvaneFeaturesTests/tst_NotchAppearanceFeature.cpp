/*
 * Runs the notch's appearance feature on settings in memory and compares its state, its store and
 * two notices: a request for a new layout and a change of the hover beam. Appearance fills the
 * store first and then loads the feature, as a launch does, so a test can start from any stored
 * values. Reading and setting are checked in separate tables because they treat odd input
 * differently: a load falls back to a usable value, while a setter ignores input that is no number
 * or names no case. The setter table also shows which setters skip a value they already hold.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace NotchAppearanceFeatureTest {

namespace {

using Setter = std::function<void(NotchAppearanceFeature &)>;

/// The feature on settings in memory, read from `stored` as a launch reads it, with its two
/// notices counted.
struct Appearance {
    // The feature is built on the context and the spies watch both, so the order of these members
    // matters.
    FeatureTestContext context;
    NotchAppearanceFeature feature{context.context()};
    QSignalSpy layout{&context.requests, &FeatureRequests::layoutChangeRequested};
    QSignalSpy beam{&feature, &NotchAppearanceFeature::hoverBeamChanged};

    explicit Appearance(const QVariantMap &stored = {})
    {
        // Written before load(), since the feature takes its values from the store at that point.
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
            context.settings->set(entry.key(), entry.value());
        feature.load(SettingsReader(*context.settings));
    }

    [[nodiscard]] const NotchAppearanceState &state() const { return *feature.state(); }
    [[nodiscard]] SettingsStore &store() const { return *context.settings; }
    /// The layout and beam notices so far.
    [[nodiscard]] QList<qsizetype> notices() const { return {layout.count(), beam.count()}; }
};

/// The notices after `calls` calls of a setter with `effect` ("layout", "hoverBeam" or "none").
QList<qsizetype> expectedNotices(const QString &effect, qsizetype calls)
{
    // Same order as notices(), layout first. Two calls with "layout" give 2 and 0, and "none"
    // gives 0 and 0.
    return {effect == u"layout"_s ? calls : 0, effect == u"hoverBeam"_s ? calls : 0};
}

} // namespace

} // namespace NotchAppearanceFeatureTest

// Has to stand outside any namespace and before the type is used as a test column, which is why
// the namespace is closed above and opened again below.
Q_DECLARE_METATYPE(NotchAppearanceFeatureTest::Setter)

namespace NotchAppearanceFeatureTest {

/// The notch's look on its feature: the launch reading (defaults, ranges, a stored 0, the retired
/// "glow" style), every setter's limit, key, stored form and notice, the glow's writes, the
/// workspace reset and a state the views cannot write.
class tst_NotchAppearanceFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEmptyStoreGivesTheLaunchValues()
    {
        Appearance a;
        QCOMPARE(a.state().compactWidth(), 280.0);
        QCOMPARE(a.state().expandedWidth(), 520.0);
        // A negative padding is a proper value here, so code that reads it may not take it for an
        // error or for absent.
        QCOMPARE(a.state().expandedHeightPadding(), -6.0);
        QCOMPARE(a.state().cornerRadius(), 28.0);
        QCOMPARE(a.state().expandedTopLeadingRadius(), 18.0);
        QCOMPARE(a.state().shoulderWidth(), 10.0);
        QCOMPARE(a.state().notchAnimationStyle(), NotchAnimationStyle::smooth);
        // The key's launch default, not the state's initial value.
        QCOMPARE(a.state().ambientLightEnabled(), false);
        QCOMPARE(a.state().ambientSpread(), 26.0);
        QCOMPARE(a.state().ambientPalette(), GlowPalette::aurora);
        QCOMPARE(a.state().hoverBeamAnimation(), HoverBeamAnimation::comet);
        QCOMPARE(a.state().hoverBeamWidth(), 2.0);
        // Reading writes nothing.
        QVERIFY(a.store().keys().isEmpty());
    }

    // The key in the store and the property on the state can have different names, so each row
    // gives both.
    void storedValuesAreReadWithinTheirRanges_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("read");

        // 1000 is cut to the upper end of the range, 420, and isn't replaced by the default of
        // 280.
        QTest::newRow("a width past its end") << u"compactWidth"_s << QVariant(1000) << u"compactWidth"_s << QVariant(420.0);
        // A stored 0 gives the launch value 520. It isn't raised to the lower end of the range,
        // which is 340 for the setter.
        QTest::newRow("expanded width 0 counts as absent")
            << u"expandedWidth"_s << QVariant(0) << u"expandedWidth"_s << QVariant(520.0);
        QTest::newRow("compact corner 0 counts as absent")
            << u"cornerRadius"_s << QVariant(0) << u"cornerRadius"_s << QVariant(28.0);
        // Stored as glowSpread, read as ambientSpread, with 100 cut to 48.
        QTest::newRow("glow spread under its own key")
            << u"glowSpread"_s << QVariant(100) << u"ambientSpread"_s << QVariant(48.0);
        QTest::newRow("glow in the compact view")
            << u"glowInCompactView"_s << QVariant(true) << u"ambientInCompactView"_s << QVariant(true);
        QTest::newRow("palette as raw text") << u"glowPalette"_s << QVariant(u"ember"_s) << u"ambientPalette"_s
                                             << QVariant(u"ember"_s);
        // A stored name that isn't a palette gives aurora, so the state always holds a real
        // palette after a load.
        QTest::newRow("a palette naming none is the default")
            << u"glowPalette"_s << QVariant(u"plaid"_s) << u"ambientPalette"_s << QVariant(u"aurora"_s);
        // Unlike the widths and the corner above, 0 counts as a value here: it is raised to 1 and
        // doesn't give the launch value 2.
        QTest::newRow("beam width 0 is 1") << u"hoverBeamWidth"_s << QVariant(0) << u"hoverBeamWidth"_s << QVariant(1.0);
        // Brightness isn't a share that ends at 1, so 1.2 has to come through unchanged.
        QTest::newRow("beam brightness may pass 1")
            << u"hoverBeamBrightness"_s << QVariant(1.2) << u"hoverBeamBrightness"_s << QVariant(1.2);
        QTest::newRow("animation style by raw text")
            << u"notchAnimationStyle"_s << QVariant(u"wobble"_s) << u"notchAnimationStyle"_s << QVariant(u"wobble"_s);
    }

    void storedValuesAreReadWithinTheirRanges()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, property);
        QFETCH(QVariant, read);
        Appearance a({{key, stored}});
        // Reads the property by name, as a view does. Palette and animation style come out as raw
        // text and not as enum values.
        QCOMPARE(a.feature.state()->property(property.toLatin1().constData()), read);
        // The stored value stays as it was.
        QCOMPARE(a.store().value(key), std::optional<QVariant>(stored));
    }

    // "glow" is no longer an animation style. The load turns it into smooth and switches the light
    // on, even though the light was stored as off.
    void theRetiredGlowStyleTurnsTheLightOn()
    {
        Appearance a({{u"notchAnimationStyle"_s, u"glow"_s}, {u"ambientLightEnabled"_s, false}});
        QCOMPARE(a.state().notchAnimationStyle(), NotchAnimationStyle::smooth);
        QVERIFY(a.state().ambientLightEnabled());
        // Here the load does write, unlike for values that are merely out of range. Both keys are
        // replaced, so the next launch finds ordinary values.
        QCOMPARE(a.store().value(u"notchAnimationStyle"_s), std::optional<QVariant>(u"smooth"_s));
        QCOMPARE(a.store().value(u"ambientLightEnabled"_s), std::optional<QVariant>(true));
    }

    // Setters with `writesAlways` false skip a value the state already holds. Their rows must
    // therefore pass something that differs from the launch value, or the first call would write
    // nothing.
    void everySetterStoresItsKeyFormAndNotice_data()
    {
        QTest::addColumn<Setter>("call");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<bool>("writesAlways");

        // Fixes the column order in one place. It has to match the addColumn() calls above.
        const auto row = [](const char *name, Setter call, const QString &key, const QVariant &stored,
                            const QString &effect, bool always = false) {
            QTest::newRow(name) << call << key << stored << effect << always;
        };
        const QString layout = u"layout"_s;
        const QString beam = u"hoverBeam"_s;
        const QString none = u"none"_s;
        using F = NotchAppearanceFeature;
        // Calls with 500 and expects 420, so the limit applies before the value is stored and not
        // just when it is shown.
        row("compact width above its range", [](F &f) { f.updateCompactWidth(500); }, u"compactWidth"_s, 420.0, layout);
        row("expanded width below its range", [](F &f) { f.updateWidth(300); }, u"expandedWidth"_s, 340.0, layout);
        row("height padding below its range", [](F &f) { f.updateHeightPadding(-30); }, u"expandedHeightPadding"_s, -24.0, layout);
        // The compact corner is stored like the others but sends neither notice.
        row("compact corner tells no one", [](F &f) { f.updateCornerRadius(20); }, u"cornerRadius"_s, 20.0, none);
        // One setter serves all the corners, and the corner passed in picks the key. 70 is cut to
        // 60 and goes to the bottom trailing key.
        row("one expanded corner", [](F &f) { f.updateExpandedCornerRadius(70, ExpandedCorner::bottomTrailing); },
            u"expandedBottomTrailingRadius"_s, 60.0, layout);
        row("another expanded corner", [](F &f) { f.updateExpandedCornerRadius(5, ExpandedCorner::topLeading); },
            u"expandedTopLeadingRadius"_s, 5.0, layout);
        row("shoulder width", [](F &f) { f.updateShoulderWidth(60); }, u"shoulderWidth"_s, 48.0, layout);
        row("shoulder height", [](F &f) { f.updateShoulderHeight(5); }, u"shoulderHeight"_s, 5.0, layout);
        row("shoulder radius", [](F &f) { f.updateShoulderRadius(13); }, u"shoulderRadius"_s, 12.0, layout);
        row("shoulder inset", [](F &f) { f.updateShoulderInset(30); }, u"shoulderInset"_s, 24.0, layout);
        row("animation style", [](F &f) { f.setNotchAnimationStyle(NotchAnimationStyle::spring); },
            u"notchAnimationStyle"_s, u"spring"_s, layout);
        // The setter takes the enum or its raw text, and both end up as the same kind of stored
        // text.
        row("animation style as raw text", [](F &f) { f.setNotchAnimationStyle(u"flip"_s); },
            u"notchAnimationStyle"_s, u"flip"_s, layout);
        row("ambient light", [](F &f) { f.setAmbientLightEnabled(true); }, u"ambientLightEnabled"_s, true, layout);
        row("glow in the compact view", [](F &f) { f.setAmbientLightInCompact(true); }, u"glowInCompactView"_s, true, layout);
        row("glow in the expanded view", [](F &f) { f.setAmbientLightInExpanded(false); }, u"ambientLightInExpanded"_s, false, layout);
        // The glow's four value setters write and ask for a layout on each call, even when the
        // value is the same. The light's switches above don't.
        row("glow spread, written every time", [](F &f) { f.updateAmbientSpread(60); }, u"glowSpread"_s, 48.0, layout, true);
        // 0 is raised to 0.1, so the lowest setting is dim but not dark.
        row("glow brightness", [](F &f) { f.updateAmbientBrightness(0); }, u"glowBrightness"_s, 0.1, layout, true);
        row("glow pulse", [](F &f) { f.updateAmbientPulseSpeed(1.5); }, u"glowPulseSpeed"_s, 1.5, layout, true);
        row("glow palette", [](F &f) { f.updateAmbientPalette(u"ember"_s); }, u"glowPalette"_s, u"ember"_s, layout, true);
        // From here on the setters announce a beam change and don't ask for a layout.
        row("hover beam", [](F &f) { f.setHoverBeamEnabled(false); }, u"hoverBeamEnabled"_s, false, beam);
        row("beam in compact", [](F &f) { f.setHoverBeamInCompact(false); }, u"hoverBeamInCompact"_s, false, beam);
        row("beam in expanded", [](F &f) { f.setHoverBeamInExpanded(false); }, u"hoverBeamInExpanded"_s, false, beam);
        row("beam gradient", [](F &f) { f.setHoverBeamGradient(HoverBeamGradient::aurora); }, u"hoverBeamGradient"_s, u"aurora"_s, beam);
        row("beam gradient as raw text", [](F &f) { f.setHoverBeamGradient(u"neon"_s); }, u"hoverBeamGradient"_s, u"neon"_s, beam);
        row("beam animation", [](F &f) { f.setHoverBeamAnimation(HoverBeamAnimation::pulse); }, u"hoverBeamAnimation"_s, u"pulse"_s, beam);
        row("beam animation as raw text", [](F &f) { f.setHoverBeamAnimation(u"breathe"_s); }, u"hoverBeamAnimation"_s, u"breathe"_s, beam);
        row("beam speed", [](F &f) { f.updateHoverBeamSpeed(3); }, u"hoverBeamSpeed"_s, 2.0, beam);
        row("beam brightness", [](F &f) { f.updateHoverBeamBrightness(0); }, u"hoverBeamBrightness"_s, 0.1, beam);
        row("beam spread", [](F &f) { f.updateHoverBeamSpread(30); }, u"hoverBeamSpread"_s, 24.0, beam);
        // 0.5 is raised to 1, which still differs from the launch value 2, so the row does see a
        // write.
        row("beam width", [](F &f) { f.updateHoverBeamWidth(0.5); }, u"hoverBeamWidth"_s, 1.0, beam);
    }

    void everySetterStoresItsKeyFormAndNotice()
    {
        QFETCH(Setter, call);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, effect);
        QFETCH(bool, writesAlways);
        // Each row starts from an empty store, so the value found under the key comes from the
        // call.
        Appearance a;

        call(a.feature);
        QCOMPARE(a.store().value(key), std::optional<QVariant>(stored));
        // Variants of different number types can compare equal, so a stored int 420 would pass the
        // line above for 420.0. The type is part of the stored form and is checked on its own.
        QCOMPARE(a.store().value(key)->typeId(), stored.typeId());
        QCOMPARE(a.notices(), expectedNotices(effect, 1));

        // A value of another kind in its place shows whether the second call writes.
        const QVariant marker(u"not written"_s);
        // Put into the store behind the feature's back, so the state still holds the value from
        // the first call and the second call passes the same one again.
        a.store().set(key, marker);
        call(a.feature);
        // A setter that skips equal values leaves the marker in place. One that always writes puts
        // its value back.
        QCOMPARE(a.store().value(key), std::optional<QVariant>(writesAlways ? stored : marker));
        // Notices go with writes: a skipped call sends none, so the count stays at 1, and an
        // always-writing setter reaches 2.
        QCOMPARE(a.notices(), expectedNotices(effect, writesAlways ? 2 : 1));
    }

    void aValueThatIsNoNumberOrNoCaseChangesNothing()
    {
        Appearance a;
        // NaN compares false with every bound, so a range limit alone may not stop it.
        a.feature.updateCompactWidth(std::nan(""));
        a.feature.updateHoverBeamSpeed(std::nan(""));
        // Raw names are matched with their case, so "Smooth" isn't "smooth".
        a.feature.setNotchAnimationStyle(u"Smooth"_s);
        a.feature.setHoverBeamGradient(u"plaid"_s);
        // This setter writes on every valid call, but a name that is no palette is still ignored.
        // A load would have taken the default instead.
        a.feature.updateAmbientPalette(u"plaid"_s);
        QCOMPARE(a.state().compactWidth(), 280.0);
        QCOMPARE(a.state().notchAnimationStyle(), NotchAnimationStyle::smooth);
        QVERIFY(a.store().keys().isEmpty());
        QCOMPARE(a.notices(), expectedNotices(u"none"_s, 0));
    }

    // Each argument may be left out, and what is left out is neither changed nor stored.
    void theAmbientLightStoresWhatIsGivenAndLaysOutOnce()
    {
        Appearance a;
        a.feature.updateAmbientLight(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        QVERIFY(a.store().keys().isEmpty());
        // The layout is asked for once per call, even when nothing was given.
        QCOMPARE(a.layout.count(), 1);

        a.feature.updateAmbientLight(std::nullopt, std::nullopt, std::nullopt, GlowPalette::lime);
        // The palette alone was given, so its key is the only one in the store.
        QCOMPARE(a.store().keys(), QStringList{u"glowPalette"_s});
        QCOMPARE(a.store().string(u"glowPalette"_s), u"lime"_s);
        QCOMPARE(a.layout.count(), 2);

        // 60 is cut to 48 and 0 is raised to 0.1, the same limits as in the single setters. Three
        // keys are written but the layout count goes up by one, from 2 to 3.
        a.feature.updateAmbientLight(60, 0, 1.5, std::nullopt);
        QCOMPARE(a.store().doubleValue(u"glowSpread"_s), 48.0);
        QCOMPARE(a.store().doubleValue(u"glowBrightness"_s), 0.1);
        QCOMPARE(a.store().doubleValue(u"glowPulseSpeed"_s), 1.5);
        QCOMPARE(a.state().ambientSpread(), 48.0);
        QCOMPARE(a.layout.count(), 3);
    }

    void theResetPutsBackTheLaunchValuesAndKeepsTheShoulders()
    {
        // Style and light are stored before the load, the other values are set afterwards, so the
        // reset has to undo both kinds.
        Appearance a({{u"notchAnimationStyle"_s, u"flip"_s}, {u"ambientLightEnabled"_s, true}});
        a.feature.updateCompactWidth(360);
        a.feature.updateExpandedCornerRadius(44, ExpandedCorner::topLeading);
        a.feature.updateShoulderWidth(30);
        a.feature.setHoverBeamAnimation(HoverBeamAnimation::pulse);
        a.feature.updateAmbientSpread(40);
        // Taken after the changes, so what follows is measured against the reset alone.
        const QStringList keys = a.store().keys();
        const QList<qsizetype> notices = a.notices();

        a.feature.resetAppearance();

        QCOMPARE(a.state().compactWidth(), 280.0);
        QCOMPARE(a.state().expandedTopLeadingRadius(), 18.0);
        QCOMPARE(a.state().notchAnimationStyle(), NotchAnimationStyle::smooth);
        QCOMPARE(a.state().ambientLightEnabled(), false);
        QCOMPARE(a.state().ambientSpread(), 26.0);
        QCOMPARE(a.state().hoverBeamAnimation(), HoverBeamAnimation::comet);
        // The shoulder keeps the 30 set above and doesn't go back to its launch value of 10.
        QCOMPARE(a.state().shoulderWidth(), 30.0);
        // Nothing stored and no notice: the caller removes the keys and lays out once.
        QCOMPARE(a.store().keys(), keys);
        // A caller that relies on the reset to redraw would see no change: it has to ask for the
        // layout itself.
        QCOMPARE(a.notices(), notices);
    }

    void viewsCannotWriteTheState()
    {
        Appearance a;
        // 400 is within the width's range, so the limit can't be what keeps the value at 280.
        ReadOnlyStateCheck::assignFromView(a.feature.state(), "NotchAppearanceState", "state.compactWidth = 400");
        QCOMPARE(a.state().compactWidth(), 280.0);
    }
};

} // namespace NotchAppearanceFeatureTest

QTEST_MAIN(NotchAppearanceFeatureTest::tst_NotchAppearanceFeature)
#include "tst_NotchAppearanceFeature.moc"
