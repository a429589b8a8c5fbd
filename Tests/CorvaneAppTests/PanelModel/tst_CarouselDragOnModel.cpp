#include "PanelOnModel.h"

#include "CorvaneModels/Layout/NotchLayout.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvanePanelUI/Root/NotchRootGestures.h"
#include "CorvanePlatform/Json/Json.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CarouselDragOnModelTest {

namespace {

/// The first visible item named `name` under `item`.
QQuickItem *visibleItemNamed(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name && item->isVisible())
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = visibleItemNamed(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

/// The expanded panel's swipe, which skips tracks, starts nowhere the deck takes horizontal
/// drags for itself: not on a carousel, which pages instead, but on the media header.
class tst_CarouselDragOnModel : public QObject
{
    Q_OBJECT

private slots:
    void aSwipeStartsOnlyOutsideTheCarousel_data();
    void aSwipeStartsOnlyOutsideTheCarousel();
};

void tst_CarouselDragOnModel::aSwipeStartsOnlyOutsideTheCarousel_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("swipes");
    QTest::newRow("on the carousel") << u"carousel"_s << false;
    QTest::newRow("on the media header") << u"mediaHeader"_s << true;
}

void tst_CarouselDragOnModel::aSwipeStartsOnlyOutsideTheCarousel()
{
    QFETCH(QString, from);
    QFETCH(bool, swipes);
    // One row of eight cards, shown as a carousel of several pages.
    const QList<ModuleID> cards{ModuleID::clock,   ModuleID::battery, ModuleID::storage, ModuleID::memory,
                                ModuleID::notes,   ModuleID::todo,    ModuleID::calendar, ModuleID::reminder};
    QStringList modules;
    for (const ModuleID card : cards)
        modules.append(toRaw(card));
    NotchLayout layout;
    layout.rows = {LayoutRow::cards(cards, true)};
    PanelOnModel panel({}, std::make_unique<PlainPanelWindowSystem>(true), [&](FakeAppModelFactory &factory) {
        factory.defaults().set(u"moduleOrder"_s, modules);
        factory.defaults().set(u"enabledModules"_s, modules);
        factory.defaults().set(u"lyricsExtensionMigrated"_s, true);
        factory.defaults().set(u"notchLayout"_s, Json::encodeBytes(layout));
    });
    QVERIFY(panel.expandUnderPointer());
    QQuickWindow &window = panel.controller.panel();
    QQuickItem *root = panel.controller.rootView();
    auto *gestures = root->findChild<NotchRootGestures *>();
    QVERIFY(gestures);
    // The chassis has grown to the expanded panel's size.
    QQuickItem *chassis = findItemNamed(root, u"chassis"_s);
    QVERIFY(chassis);
    const NotchPanelState &state = panel.controller.panelState();
    QTRY_VERIFY(qAbs(chassis->height() - state.targetHeight()) < 0.5);
    QQuickItem *start = nullptr;
    QTRY_VERIFY((start = visibleItemNamed(root, from)));
    QTRY_VERIFY(start->height() > 0 && start->mapToScene(QPointF(0, 0)).y() + start->height() <= window.height());
    QTRY_VERIFY(visibleItemNamed(root, u"carousel"_s));
    // The deck tells the panel's gestures where its carousel lies on the screen: a drag that
    // starts there is the carousel's.
    const QPointF centre = start->mapToGlobal(QPointF(start->width() / 2, start->height() / 2));
    QTRY_COMPARE(gestures->swipeAllowed(centre), swipes);
    // Collapsed, the deck is gone and holds no drag of its own.
    panel.controller.setExpanded(false);
    QTRY_VERIFY(gestures->swipeAllowed(centre));
}

} // namespace CarouselDragOnModelTest

QTEST_MAIN(CarouselDragOnModelTest::tst_CarouselDragOnModel)
#include "tst_CarouselDragOnModel.moc"
