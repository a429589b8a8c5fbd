#include "CorvaneModels/Modules/ModuleNames.h"
#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/LockScreen/LockScreenFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"
#include "ModelUnderTest.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace StudioInDashboardTest {

namespace {

const QUrl studioDashboardUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Frame/DashboardView.qml"_s);

/// The first item below `item` named `name`.
QQuickItem *studioItemNamed(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = studioItemNamed(child, name))
            return found;
    }
    return nullptr;
}

/// A click in the middle of a settings row's switch.
void flipSwitch(QQuickWindow &window, QQuickItem *row)
{
    QQuickItem *control = studioItemNamed(row, u"toggleSwitch"_s);
    QVERIFY(control);
    const QPointF centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

/// Every item below `item` whose name starts with `prefix`, in tree order.
void studioItemsStartingWith(QQuickItem *item, const QString &prefix, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName().startsWith(prefix))
            found.append(child);
        studioItemsStartingWith(child, prefix, found);
    }
}

QRectF studioSceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

/// Whether `inner` lies inside `outer`, to within half a pixel.
bool studioInside(const QRectF &inner, const QRectF &outer)
{
    return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
}

/// The 34 modules a new user installed from the Extensions page.
const QStringList thirtyFourModules{
    u"pdfEditor"_s, u"focus"_s, u"translate"_s, u"agentStatus"_s, u"calendar"_s, u"clipboard"_s,
    u"audioRecorder"_s, u"battery"_s, u"books"_s, u"screenTime"_s, u"clock"_s, u"keepAwake"_s,
    u"storage"_s, u"tvRemote"_s, u"liveTranscript"_s, u"lyrics"_s, u"aiUsage"_s, u"prayer"_s,
    u"clipboardHistory"_s, u"computerAgent"_s, u"smartHome"_s, u"systemMonitor"_s, u"colorPicker"_s,
    u"fileShelf"_s, u"stocks"_s, u"todo"_s, u"quickToggles"_s, u"crypto"_s, u"notes"_s, u"weather"_s,
    u"currency"_s, u"bigCalendar"_s, u"reminder"_s, u"qiblah"_s,
};

} // namespace

// The Studio page in the Dashboard on the model's own feature states: the layout editor draws
// the model's deck and follows its changes, and the appearance and behaviour switches write to
// the model the panel reads.
class tst_StudioInDashboard : public QObject
{
    Q_OBJECT

private slots:
    void theStudioShowsAndWritesTheModel()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {u"clock"_s, u"notes"_s, u"lyrics"_s});
        });
        AbstractAppModel &model = *test.model;
        DashboardNavigation navigation;
        navigation.setFeatures(model.features());
        navigation.setSection(u"Studio"_s);
        navigation.setStudioSection(u"layout"_s);

        QQmlEngine engine;
        QQmlComponent component(&engine, studioDashboardUrl);
        std::unique_ptr<QObject> made(component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *view = qobject_cast<QQuickItem *>(made.get());
        QQuickWindow window;
        window.resize(1000, 1000);
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(1000, 1000));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The model's deck, and a change of it made elsewhere.
        QTRY_VERIFY(studioItemNamed(view, u"chip_clock"_s));
        QVERIFY(studioItemNamed(view, u"chip_notes"_s));
        QVERIFY(studioItemNamed(view, u"bandSizePicker"_s));
        model.deckLayout()->resizeModule(ModuleID::clock, CardSize(2, 1));
        QTRY_COMPARE(studioItemNamed(studioItemNamed(view, u"chip_clock"_s), u"sizeLabel"_s)->property("text").toString(),
                     u"2×1"_s);
        window.grabWindow().save(u"/tmp/corvane-studio-in-dashboard-layout.png"_s);

        // Appearance: the ambient light switched off from the page is off in the model.
        navigation.setStudioSection(u"appearance"_s);
        QTRY_VERIFY(studioItemNamed(view, u"ambientToggle"_s));
        model.notchAppearance()->setAmbientLightEnabled(true);
        QTRY_VERIFY(studioItemNamed(view, u"paletteChoice"_s)->isEnabled());
        flipSwitch(window, studioItemNamed(view, u"ambientToggle"_s));
        QTRY_VERIFY(!model.notchAppearance()->state()->ambientLightEnabled());
        QTRY_VERIFY(!studioItemNamed(view, u"paletteChoice"_s)->isEnabled());
        window.grabWindow().save(u"/tmp/corvane-studio-in-dashboard-appearance.png"_s);

        // Behaviour: the lock-screen block follows the model's switch and writes one flag.
        navigation.setStudioSection(u"behavior"_s);
        QTRY_VERIFY(studioItemNamed(view, u"lockScreenSettings"_s));
        QVERIFY(!studioItemNamed(view, u"lockScreenSettings"_s)->isVisible());
        model.lockScreen()->setShowOnLockScreen(true);
        QTRY_VERIFY(studioItemNamed(view, u"lockScreenSettings"_s)->isVisible());
        QVERIFY(studioItemNamed(studioItemNamed(view, u"lockScreenToggle"_s), u"toggleSwitch"_s)->property("checked").toBool());
        QVERIFY(model.lockScreen()->state()->lockScreenPreferences().mediaCard);
        QTRY_VERIFY(studioItemNamed(view, u"lockScreenSwitch_mediaCard"_s));
        flipSwitch(window, studioItemNamed(view, u"lockScreenSwitch_mediaCard"_s));
        QTRY_VERIFY(!model.lockScreen()->state()->lockScreenPreferences().mediaCard);
        QTRY_VERIFY(!studioItemNamed(view, u"lockScreenSwitch_lyrics"_s)->isEnabled());

        // Under the switches, the lock-screen views with the model's choices.
        QTRY_VERIFY(studioItemNamed(view, u"previewNotch"_s));
        for (const QString &flag : {u"media"_s, u"prayer"_s, u"glance"_s, u"calendar"_s})
            model.lockScreen()->setLockScreenPreference(flag, false);
        QTRY_VERIFY(studioItemNamed(view, u"lockEmpty"_s)->isVisible());
        // The glance row shows once it is wanted and there is a battery to tell of.
        model.systemStatus()->state()->setBattery(BatterySnapshot{.level = 64});
        model.lockScreen()->setLockScreenPreference(u"glance"_s, true);
        QTRY_VERIFY(!studioItemNamed(view, u"lockEmpty"_s)->isVisible());
        window.grabWindow().save(u"/tmp/corvane-studio-in-dashboard-behavior.png"_s);
    }

    // With many modules the preview lays its cards out as the deck does, row by row and page by
    // page: every tile and band inside the black mock-up, no two tiles on top of each other,
    // every title inside its tile.
    void previewOfManyModulesStaysInsideItsFrame()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        // Installed one after the other from the Extensions page, as a user does.
        for (const QString &module : thirtyFourModules)
            model.moduleCatalogue()->installModule(ModuleNames::module(module));
        for (const QString &module : thirtyFourModules)
            QVERIFY2(model.moduleCatalogue()->visibleModules().contains(*fromRaw<ModuleID>(QStringView(module))), qPrintable(module));
        DashboardNavigation navigation;
        navigation.setFeatures(model.features());
        navigation.setSection(u"Studio"_s);
        navigation.setStudioSection(u"layout"_s);

        QQmlEngine engine;
        QQmlComponent component(&engine, studioDashboardUrl);
        std::unique_ptr<QObject> made(component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *view = qobject_cast<QQuickItem *>(made.get());
        QQuickWindow window;
        window.resize(1000, 1400);
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(1000, 1400));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QQuickItem *preview = nullptr;
        QTRY_VERIFY((preview = studioItemNamed(view, u"notchPreview"_s)));
        QQuickItem *mockup = studioItemNamed(preview, u"mockup"_s);
        QVERIFY(mockup);
        QTRY_VERIFY(mockup->height() > 100);
        const QRectF frame = studioSceneRect(mockup);
        QCOMPARE(preview->property("figures").value<QObject *>()->property("countText").toString(),
                 u"%1 active extensions"_s.arg(model.moduleCatalogue()->visibleModules().size()));

        QList<QQuickItem *> tiles;
        studioItemsStartingWith(mockup, u"card_"_s, tiles);
        QList<QQuickItem *> bands;
        studioItemsStartingWith(mockup, u"band_"_s, bands);
        QVERIFY(tiles.size() >= 3);
        QVERIFY(bands.size() >= 3);
        for (QQuickItem *band : std::as_const(bands)) {
            if (band->isVisible())
                QVERIFY2(studioInside(studioSceneRect(band), frame), qPrintable(band->objectName()));
        }
        for (qsizetype i = 0; i < tiles.size(); ++i) {
            const QRectF tile = studioSceneRect(tiles.at(i));
            QVERIFY2(studioInside(tile, frame), qPrintable(tiles.at(i)->objectName()));
            QVERIFY2(tile.width() >= 40, qPrintable(tiles.at(i)->objectName()));
            QQuickItem *title = studioItemNamed(tiles.at(i), u"tileTitle"_s);
            QVERIFY(title);
            QVERIFY2(studioInside(studioSceneRect(title), tile), qPrintable(tiles.at(i)->objectName()));
            for (qsizetype j = i + 1; j < tiles.size(); ++j) {
                const QRectF overlap = tile.intersected(studioSceneRect(tiles.at(j)));
                QVERIFY2(overlap.width() < 0.5 || overlap.height() < 0.5,
                         qPrintable(tiles.at(i)->objectName() + u" over "_s + tiles.at(j)->objectName()));
            }
        }
        window.grabWindow().save(u"/tmp/corvane-studio-preview-34-modules.png"_s);

        // The display choice shows its whole label clear of its arrow.
        QQuickItem *choice = studioItemNamed(view, u"displayChoice"_s);
        QVERIFY(choice);
        QQuickItem *menu = studioItemNamed(choice, u"choiceMenu"_s);
        QVERIFY(menu);
        QCOMPARE(menu->property("displayText").toString(), u"Auto · hardware notch"_s);
        auto *label = menu->property("contentItem").value<QQuickItem *>();
        auto *arrow = menu->property("indicator").value<QQuickItem *>();
        QVERIFY(label && arrow);
        const QRectF text = label->mapRectToScene(QRectF(0, 0, label->property("contentWidth").toReal(), label->height()));
        QVERIFY2(text.right() <= arrow->mapToScene(QPointF(0, 0)).x() + 0.5,
                 qPrintable(u"label ends at %1, arrow starts at %2"_s.arg(text.right())
                                .arg(arrow->mapToScene(QPointF(0, 0)).x())));

        // The height adjustment says what its value does, under its slider and in the summary.
        // The summary's tiles are made anew with each change, so each look finds them again.
        const auto tileText = [view](const QString &tile, const QString &part) {
            QQuickItem *item = studioItemNamed(studioItemNamed(studioItemNamed(view, u"hardwareFitSummary"_s), tile), part);
            return item && item->isVisible() ? item->property("text").toString() : u"<none>"_s;
        };
        model.notchAppearance()->updateHeightPadding(-6);
        QTRY_COMPARE(tileText(u"tile_HEIGHT"_s, u"tileValue"_s), u"-6 pt"_s);
        QTRY_COMPARE(tileText(u"tile_HEIGHT"_s, u"tileDetail"_s), u"6 pt shorter than standard"_s);
        QCOMPARE(tileText(u"tile_WIDTH"_s, u"tileDetail"_s), u"<none>"_s);
        QQuickItem *compact = studioItemNamed(view, u"geometrySection0"_s);
        QVERIFY(compact);
        QQuickItem *caption = studioItemNamed(compact, u"sectionCaption"_s);
        QVERIFY(caption && caption->isVisible());
        QVERIFY(caption->property("text").toString().contains(u"negative value makes it shorter"_s));
        model.notchAppearance()->updateHeightPadding(12);
        QTRY_COMPARE(tileText(u"tile_HEIGHT"_s, u"tileDetail"_s), u"12 pt taller than standard"_s);
    }
};

} // namespace StudioInDashboardTest

QTEST_MAIN(StudioInDashboardTest::tst_StudioInDashboard)
#include "tst_StudioInDashboard.moc"
