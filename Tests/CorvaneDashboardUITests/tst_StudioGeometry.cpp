/*
 * Drives the Studio's geometry along two paths on a real model. Some tests write through
 * NotchGeometryFigures and compare the notch's state, the stored keys and the number of layout
 * signals; others load the Dashboard's QML in a window and press items found by object name.
 * Recorders are attached only after the starting values are in place, so the setup isn't counted.
 * A GeometryDashboard is declared after its model and so is destroyed before it. Checks on content
 * that may arrive or leave late are retried instead of read once.
 */
#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "CorvaneDashboardUI/Studio/NotchGeometryFigures.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "ModelUnderTest.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace StudioGeometryTest {

namespace {

// Points into the resources of the QML module, so the test depends on that module being built in
// and not on a path in the source tree.
const QUrl geometryDashboardUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Frame/DashboardView.qml"_s);

/// The first item below `item` named `name`.
QQuickItem *geometryItemNamed(QQuickItem *item, const QString &name)
{
    // Lets the result of a search that found nothing be passed in as the next starting point; the
    // answer is then null again.
    if (!item)
        return nullptr;
    // Walks the visual tree depth first, testing a child before its descendants, and never tests
    // the starting item itself. Hidden items are found as well, so a caller that cares about
    // visibility has to ask for it.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = geometryItemNamed(child, name))
            return found;
    }
    return nullptr;
}

/// The Dashboard on the model's own feature states, shown in a window on the Studio page.
struct GeometryDashboard {
    // Members are destroyed from the last to the first: window, view, engine, navigation. The view
    // thus goes while its engine and the navigation it was given still exist; keep this order when
    // adding members.
    DashboardNavigation navigation;
    QQmlEngine engine;
    // Owned here, since the component hands the created object to its caller. setParentItem below
    // only places it in the window's visual tree and doesn't pass on ownership.
    std::unique_ptr<QObject> view;
    QQuickWindow window;

    explicit GeometryDashboard(AbstractAppModel &model, const QString &studioSection)
    {
        // The features, section and sub-page are all set before the view is created, so it opens
        // directly on the wanted page and no switch has to be waited for.
        navigation.setFeatures(model.features());
        navigation.setSection(u"Studio"_s);
        navigation.setStudioSection(studioSection);
        QQmlComponent component(&engine, geometryDashboardUrl);
        // Given as an initial property, so the navigation is already there when the view's
        // bindings are first evaluated.
        view.reset(component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        // A view that fails to load leaves the pointer null and the constructor carries on with an
        // empty window. The tests therefore check `view` before they look for anything in it.
        if (!view)
            qWarning() << component.errorString();
        window.resize(1100, 1000);
        if (auto *item = qobject_cast<QQuickItem *>(view.get())) {
            item->setParentItem(window.contentItem());
            // Having a parent item doesn't size an item, so it gets the window's size by hand.
            item->setSize(QSizeF(1100, 1000));
        }
        window.show();
    }

    // Starts at the window's content item and not at the view, so items placed beside the view in
    // the window are found too.
    [[nodiscard]] QQuickItem *find(const QString &name) const { return geometryItemNamed(window.contentItem(), name); }

    // A failed check in here returns from click only. The failure is recorded, but the calling
    // test goes on to its next line.
    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        QVERIFY2(item, qPrintable(name));
        QVERIFY2(item->isVisible(), qPrintable(name));
        // The centre is mapped to scene coordinates because the press is sent to the window and
        // not to the item. The item has to lie within the 1100 by 1000 window for the press to
        // reach it.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }
};

/// The notch's geometry properties, named in the order their changes arrive.
struct GeometryChangeLog {
    QStringList changes;

    explicit GeometryChangeLog(AbstractAppModel &app)
    {
        // Makes one slot per property, each with its own copy of the name. The slots keep a plain
        // pointer to this log while the connections belong to the state, so the log must stay
        // where it is, uncopied, for as long as sizes are being changed.
        const auto note = [this](const QString &name) { return [this, name] { changes.append(name); }; };
        NotchAppearanceState &model = *app.notchAppearance()->state();
        QObject::connect(&model, &NotchAppearanceState::compactWidthChanged, &model, note(u"compactWidth"_s));
        QObject::connect(&model, &NotchAppearanceState::expandedWidthChanged, &model, note(u"expandedWidth"_s));
        QObject::connect(&model, &NotchAppearanceState::expandedHeightPaddingChanged, &model, note(u"expandedHeightPadding"_s));
        QObject::connect(&model, &NotchAppearanceState::cornerRadiusChanged, &model, note(u"cornerRadius"_s));
        QObject::connect(&model, &NotchAppearanceState::expandedTopLeadingRadiusChanged, &model, note(u"expandedTopLeadingRadius"_s));
        QObject::connect(&model, &NotchAppearanceState::shoulderWidthChanged, &model, note(u"shoulderWidth"_s));
        QObject::connect(&model, &NotchAppearanceState::shoulderHeightChanged, &model, note(u"shoulderHeight"_s));
        QObject::connect(&model, &NotchAppearanceState::shoulderRadiusChanged, &model, note(u"shoulderRadius"_s));
        QObject::connect(&model, &NotchAppearanceState::shoulderInsetChanged, &model, note(u"shoulderInset"_s));
    }
};

/// The keys "Restore defaults" removes, as the reset lists them.
const QStringList restoredKeys{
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

// As sets, the keys can be compared whatever order the store lists them in, and subtracting one
// set from another gives the keys removed or added.
QSet<QString> keySet(const SettingsStore &store)
{
    const QStringList keys = store.keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}

} // namespace

// The Studio's layout sub-page on a real model: it opens on the sub-page the Dashboard keeps,
// its presets call the model's setters in their fixed order, its sliders' writes reach the
// state the panel draws from, and "Restore defaults" asks first and then removes exactly the
// Studio's keys from the settings.
class tst_StudioGeometry : public QObject
{
    Q_OBJECT

private slots:
    // The sign moves into the wording and the number is shown without it: -3 reads "3 pt shorter",
    // 12 reads "12 pt taller".
    void heightMeaning_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("the default") << -6.0 << u"6 pt shorter than standard"_s;
        QTest::newRow("a little shorter") << -3.0 << u"3 pt shorter than standard"_s;
        // The panel takes the adjustment no lower than six points below standard.
        QTest::newRow("below the floor") << -24.0 << u"6 pt shorter than standard"_s;
        QTest::newRow("zero") << 0.0 << u"Standard height"_s;
        // Rounding comes before the choice of words; otherwise -0.4 would read as "0 pt shorter".
        QTest::newRow("rounds to zero") << -0.4 << u"Standard height"_s;
        QTest::newRow("taller") << 12.0 << u"12 pt taller than standard"_s;
    }

    void heightMeaning()
    {
        QFETCH(double, value);
        QFETCH(QString, meaning);
        QCOMPARE(NotchGeometryFigures::heightMeaning(value), meaning);
    }

    // `shown` names an item of the sub-page itself and `absent` items of the two others.
    void opensAtTheKeptSubPage_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("layout: the preview, the summary and the geometry")
            << u"layout"_s << u"notchPreview"_s << QStringList{u"ambientToggle"_s, u"behaviorSection"_s};
        QTest::newRow("appearance") << u"appearance"_s << u"ambientToggle"_s
                                    << QStringList{u"notchPreview"_s, u"behaviorSection"_s};
        QTest::newRow("behavior") << u"behavior"_s << u"behaviorSection"_s
                                  << QStringList{u"notchPreview"_s, u"ambientToggle"_s};
    }

    void opensAtTheKeptSubPage()
    {
        QFETCH(QString, section);
        QFETCH(QString, shown);
        QFETCH(QStringList, absent);
        ModelUnderTest test;
        GeometryDashboard dashboard(*test.model, section);
        QVERIFY(dashboard.view);
        // Presses need a window that is really on screen, so this wait comes before the first
        // click.
        QVERIFY(QTest::qWaitForWindowExposed(&dashboard.window));

        QTRY_VERIFY(dashboard.find(shown));
        // The search finds hidden items too, so this asks for the other sub-pages' items not to
        // exist at all, which is more than being invisible.
        for (const QString &name : absent)
            QVERIFY2(!dashboard.find(name), qPrintable(name));
        QVERIFY(dashboard.find(u"subPage_"_s + section)->property("checked").toBool());
        QCOMPARE(dashboard.find(u"subtitle"_s)->property("text").toString(),
                 DashboardNavigation::studioSubtitle(section));

        // Another segment replaces the content; coming back shows the geometry again.
        dashboard.click(u"subPage_"_s + (section == "layout"_L1 ? u"behavior"_s : u"layout"_s));
        // From "layout" the press goes to "behavior" and the preview has to vanish; from the other
        // two it goes to "layout" and the preview has to appear. The pointer is turned into a bool
        // to compare just its presence.
        QTRY_COMPARE(bool(dashboard.find(u"notchPreview"_s)), section != "layout"_L1);
    }

    void presetsCallTheSettersInOrder_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("layouts");
        QTest::addColumn<QList<double>>("shoulders");

        // These lists also explain the layout counts: the four sizes give 3, as cornerRadius adds
        // none, and the four shoulders add one each, so Balanced comes to 4 - 1 + 4 = 7.
        const QStringList mainFour{u"compactWidth"_s, u"expandedWidth"_s, u"expandedHeightPadding"_s, u"cornerRadius"_s};
        const QStringList shoulders{u"shoulderWidth"_s, u"shoulderHeight"_s, u"shoulderRadius"_s, u"shoulderInset"_s};
        // The same numbers are written through the feature in the test below, so both places have
        // to be changed together.
        const QList<double> userShoulders{30, 12, 9, 5};
        // The corner radius asks for no layout.
        QTest::newRow("Balanced: the four sizes, then the shoulders")
            << QStringList{u"Balanced"_s} << mainFour + shoulders << 7 << QList<double>{10, 4, 6, 0};
        // On the second press each value is already in place, so the log stays at eight names and
        // the count at 7 instead of doubling.
        QTest::newRow("Balanced twice: nothing the second time")
            << QStringList{u"Balanced"_s, u"Balanced"_s} << mainFour + shoulders << 7 << QList<double>{10, 4, 6, 0};
        QTest::newRow("Compact leaves the shoulders") << QStringList{u"Compact"_s} << mainFour << 3 << userShoulders;
        QTest::newRow("Roomy leaves the shoulders") << QStringList{u"Roomy"_s} << mainFour << 3 << userShoulders;
        QTest::newRow("Reset: the four sizes only") << QStringList{u"Reset"_s} << mainFour << 3 << userShoulders;
        QTest::newRow("an unknown preset") << QStringList{u"Huge"_s} << QStringList{} << 0 << userShoulders;
    }

    void presetsCallTheSettersInOrder()
    {
        QFETCH(QStringList, presses);
        QFETCH(QStringList, changes);
        QFETCH(int, layouts);
        QFETCH(QList<double>, shoulders);
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        // The user's own sizes, none of them a preset's.
        NotchAppearanceFeature &appearance = *model.notchAppearance();
        // A size that already equalled a preset's would cause no change signal, and its name would
        // be missing from the expected list.
        appearance.updateCompactWidth(300);
        appearance.updateWidth(560);
        appearance.updateHeightPadding(4);
        appearance.updateCornerRadius(30);
        appearance.updateExpandedCornerRadius(44, ExpandedCorner::topLeading);
        appearance.updateShoulderWidth(30);
        appearance.updateShoulderHeight(12);
        appearance.updateShoulderRadius(9);
        appearance.updateShoulderInset(5);
        NotchGeometryFigures figures;
        figures.setBehavior(model.panelBehavior()->state());
        figures.setAppearance(model.notchAppearance());
        // The log and the spy come after the nine writes above, which would otherwise be counted
        // as the preset's own.
        GeometryChangeLog log(model);
        QSignalSpy layoutChanges(&model, &AbstractAppModel::layoutChanged);

        for (const QString &preset : presses)
            figures.applyPreset(preset);

        // Comparing the lists checks the order of the changes as well as which ones came.
        QCOMPARE(log.changes, changes);
        QCOMPARE(layoutChanges.count(), layouts);
        const NotchAppearanceState &look = *model.notchAppearance()->state();
        QCOMPARE((QList<double>{look.shoulderWidth(), look.shoulderHeight(), look.shoulderRadius(), look.shoulderInset()}),
                 shoulders);
        // No preset touches the expanded corners.
        QCOMPARE(look.expandedTopLeadingRadius(), 44.0);
        // The store has to agree with the state: 10 after Balanced, and the user's 30 after the
        // presets that leave the shoulders alone.
        QCOMPARE(model.defaults().value(u"shoulderWidth"_s).value_or(QVariant()).toDouble(), shoulders.at(0));
    }

    void sliderWritesReachThePanel_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("moved");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("layouts");

        QTest::newRow("compact width") << u"compactWidth"_s << 300.0 << 300.0 << 1;
        QTest::newRow("compact width past its end") << u"compactWidth"_s << 500.0 << 420.0 << 1;
        // The slider's own floor is -24, and that is what gets stored. The text for -24 still says
        // 6 pt shorter, because heightMeaning applies the panel's higher floor.
        QTest::newRow("height below its start") << u"expandedHeightPadding"_s << -30.0 << -24.0 << 1;
        QTest::newRow("expanded width") << u"expandedWidth"_s << 600.0 << 600.0 << 1;
        QTest::newRow("compact corner radius: no layout") << u"cornerRadius"_s << 20.0 << 20.0 << 0;
        QTest::newRow("top left corner") << u"expandedTopLeadingRadius"_s << 40.0 << 40.0 << 1;
        QTest::newRow("bottom right corner past its end") << u"expandedBottomTrailingRadius"_s << 70.0 << 60.0 << 1;
        QTest::newRow("shoulder inset past its end") << u"shoulderInset"_s << 30.0 << 24.0 << 1;
        QTest::newRow("shoulder radius") << u"shoulderRadius"_s << 3.0 << 3.0 << 1;
        // 10 is what a new model already has, so the write finds nothing to change and no layout
        // follows.
        QTest::newRow("unchanged: nothing") << u"shoulderWidth"_s << 10.0 << 10.0 << 0;
    }

    void sliderWritesReachThePanel()
    {
        QFETCH(QString, key);
        QFETCH(double, moved);
        QFETCH(double, stored);
        QFETCH(int, layouts);
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        NotchGeometryFigures figures;
        figures.setBehavior(model.panelBehavior()->state());
        figures.setAppearance(model.notchAppearance());
        QSignalSpy layoutChanges(&model, &AbstractAppModel::layoutChanged);
        // Besides the model, the figures have to announce the change themselves, or whatever shows
        // them would keep the old numbers.
        QSignalSpy figuresChanges(&figures, &NotchGeometryFigures::changed);

        figures.write(key, moved);

        const QByteArray property = key.toLatin1();
        // One string serves as slider key, state property and settings key. A name the state lacks
        // would read as 0, which no row expects.
        QCOMPARE(model.notchAppearance()->state()->property(property.constData()).toDouble(), stored);
        QCOMPARE(layoutChanges.count(), layouts);
        QCOMPARE(figures.value(key), stored);
        // A count of 0 has two meanings here: the corner radius is written without a layout, while
        // the unchanged row writes nothing. Only the latter skips the store and signal checks.
        if (layouts > 0 || key == "cornerRadius"_L1) {
            QCOMPARE(model.defaults().value(key).value_or(QVariant()).toDouble(), stored);
            QVERIFY(figuresChanges.count() > 0);
        }
    }

    void restoreDefaultsAsksAndRemovesTheStudioKeys()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        SettingsStore &store = model.defaults();
        // Every Studio key stored, with the shoulders and settings of other pages beside them.
        for (const QString &key : restoredKeys) {
            // Each listed key must exist beforehand, because the comparison at the end finds only
            // keys that were there and are gone. Keys the model has already stored keep their
            // values; the others get a placeholder, a string list for the two module keys and 1
            // for the rest.
            if (!store.contains(key))
                store.set(key, key == "moduleOrder"_L1 || key == "enabledModules"_L1 ? QVariant(QStringList{u"clock"_s})
                                                                                      : QVariant(1));
        }
        // Written through the feature so that the live state holds 360 as well as the store. The
        // later wait for 280 then shows that the running panel was reset and not just the settings
        // file.
        model.notchAppearance()->updateCompactWidth(360);
        model.notchAppearance()->updateShoulderWidth(30);
        // A key from outside the Studio, which has to survive the reset.
        store.set(u"weatherCity"_s, u"Lisbon"_s);
        GeometryDashboard dashboard(model, u"layout"_s);
        QVERIFY(dashboard.view);
        QVERIFY(QTest::qWaitForWindowExposed(&dashboard.window));
        QTRY_VERIFY(dashboard.find(u"restoreDefaultsButton"_s));
        // Taken once the page is up, so keys stored while the view opens aren't mistaken for the
        // work of the buttons.
        const QSet<QString> before = keySet(store);

        // Asked first: the question alone changes nothing, nor does "Cancel".
        dashboard.click(u"restoreDefaultsButton"_s);
        // Existence and visibility are both asked for, since a question can be present but hidden,
        // and click refuses a hidden item.
        QTRY_VERIFY(dashboard.find(u"cancelRestoreDefaults"_s) && dashboard.find(u"cancelRestoreDefaults"_s)->isVisible());
        QCOMPARE(keySet(store), before);
        QCOMPARE(model.notchAppearance()->state()->compactWidth(), 360.0);
        dashboard.click(u"cancelRestoreDefaults"_s);
        // Either way of closing counts: the question may be destroyed or merely hidden.
        QTRY_VERIFY(!dashboard.find(u"cancelRestoreDefaults"_s) || !dashboard.find(u"cancelRestoreDefaults"_s)->isVisible());
        QCOMPARE(keySet(store), before);

        dashboard.click(u"restoreDefaultsButton"_s);
        QTRY_VERIFY(dashboard.find(u"confirmRestoreDefaults"_s) && dashboard.find(u"confirmRestoreDefaults"_s)->isVisible());
        dashboard.click(u"confirmRestoreDefaults"_s);
        // Waits for the default width before the keys are read, so the comparison below doesn't
        // run ahead of the reset.
        QTRY_COMPARE(model.notchAppearance()->state()->compactWidth(), 280.0);

        const QSet<QString> after = keySet(store);
        const QSet<QString> expectedRemoved(restoredKeys.cbegin(), restoredKeys.cend());
        // An exact match works in both directions: a listed key left behind fails, and so does a
        // removed key that isn't on the list.
        QCOMPARE(before - after, expectedRemoved);
        // The reset stores the beat-reactive wave as on; nothing else is added.
        QVERIFY((after - before).isEmpty() || after - before == QSet<QString>{u"pcmReactiveEnabled"_s});
        // The shoulders aren't among the restored keys, so the user's 30 has to remain both in the
        // store and in the live state.
        QCOMPARE(store.value(u"shoulderWidth"_s).value_or(QVariant()).toDouble(), 30.0);
        QCOMPARE(model.notchAppearance()->state()->shoulderWidth(), 30.0);
        QCOMPARE(store.value(u"weatherCity"_s).value_or(QVariant()).toString(), u"Lisbon"_s);
        // The summary shows the defaults at once and the sub-page stays.
        QTRY_COMPARE(geometryItemNamed(dashboard.find(u"tile_COMPACT"_s), u"tileValue"_s)->property("text").toString(),
                     u"280 pt"_s);
        QCOMPARE(dashboard.navigation.studioSection(), u"layout"_s);
    }
};

} // namespace StudioGeometryTest

// Windows and QML items need a GUI application, which the guiless main wouldn't provide.
QTEST_MAIN(StudioGeometryTest::tst_StudioGeometry)
#include "tst_StudioGeometry.moc"
