#include "PanelOnModel.h"

#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvaneModels/System/SystemEvent.h"
#include "ScaledWaits.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace BannerOverDeckOnModelTest {

namespace {

/// The card or band drawn nearest the height `y` of the window: where a pointer would rest.
QQuickItem *deckPartNear(QQuickItem *item, qreal y, QQuickItem *best = nullptr)
{
    const auto distance = [y](const QQuickItem *part) {
        return qAbs(part->mapToScene(QPointF(0, part->height() / 2)).y() - y);
    };
    const bool deckPart = item->objectName().startsWith(u"card_"_s) || item->objectName().startsWith(u"band_"_s);
    if (deckPart && item->isVisible() && (!best || distance(item) < distance(best)))
        best = item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        best = deckPartNear(child, y, best);
    return best;
}

[[nodiscard]] bool drawn(QQuickWindow &window)
{
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.update();
    return frames.wait(10000) || !frames.isEmpty();
}

QStringList everyModule()
{
    QStringList modules;
    for (const ModuleID module : ModuleCatalog::allCases())
        modules.append(ModuleCatalog::id(module));
    return modules;
}

/// The expanded panel on the model with `modules` in its deck, and where one part of the deck
/// lies.
struct ExpandedDeck {
    explicit ExpandedDeck(const QStringList &modules)
        : panel({}, std::make_unique<PlainPanelWindowSystem>(true), [&](FakeAppModelFactory &factory) {
            factory.defaults().set(u"moduleOrder"_s, modules);
            factory.defaults().set(u"enabledModules"_s, modules);
            factory.defaults().set(u"lyricsExtensionMigrated"_s, true);
        })
    {
    }

    /// Expands the panel and waits until its chassis has grown to the panel's height.
    [[nodiscard]] bool open()
    {
        if (!panel.expandUnderPointer())
            return false;
        if (!TestWait::until([&] { return (scroller = findItemNamed(panel.controller.rootView(), u"expandedScroller"_s)); }))
            return false;
        chassis = findItemNamed(panel.controller.rootView(), u"chassis"_s);
        return chassis && settle();
    }

    /// The chassis stands at the size the controller asked for.
    [[nodiscard]] bool settle()
    {
        const NotchPanelState &state = panel.controller.panelState();
        if (!TestWait::until([&] { return qAbs(chassis->height() - state.targetHeight()) < 0.5; }))
            return false;
        return drawn(panel.controller.panel()) && drawn(panel.controller.panel());
    }

    /// Scrolls the deck to `fraction` of its range, as the wheel would.
    [[nodiscard]] bool scrollTo(qreal fraction)
    {
        if (!TestWait::until([&] { return scroller->property("contentHeight").toReal() > scroller->height(); }))
            return false;
        const qreal range = scroller->property("contentHeight").toReal() - scroller->height();
        scroller->setProperty("contentY", range * fraction);
        return drawn(panel.controller.panel());
    }

    /// Picks the part of the deck in the middle of the window, which the pointer rests on.
    [[nodiscard]] bool pickPartUnderThePointer()
    {
        // The deck makes its parts as they scroll into view.
        QQuickItem *part = nullptr;
        if (!TestWait::until([&] {
                return (part = deckPartNear(panel.controller.rootView(), panel.controller.panel().height() / 2.0));
            }))
            return false;
        partName = part->objectName();
        return true;
    }

    /// Where the picked part lies in the window.
    [[nodiscard]] QPointF partPosition() const
    {
        QQuickItem *part = findItemNamed(panel.controller.rootView(), partName);
        return part ? part->mapToScene(QPointF(0, 0)) : QPointF(qQNaN(), qQNaN());
    }

    void showBanner()
    {
        SystemEvent event;
        event.eyebrow = u"IN 5 MINUTES"_s;
        event.title = u"Design review"_s;
        event.symbol = u"calendar"_s;
        panel.model.systemBanners()->showSystemEvent(event);
    }

    PanelOnModel panel;
    QQuickItem *scroller = nullptr;
    QQuickItem *chassis = nullptr;
    QString partName;
};

} // namespace

/// A banner in the open panel lies over the deck's lower edge: what is under the pointer stays
/// where it is while the banner comes and while it goes, in a deck taller than the screen (at
/// its top, half-way and at its end) and in one the panel shows whole.
class tst_BannerOverDeckOnModel : public QObject
{
    Q_OBJECT

private slots:
    void aBannerMovesNothingUnderThePointer_data();
    void aBannerMovesNothingUnderThePointer();
    void aBannerGoingMovesNothingUnderThePointer();
};

void tst_BannerOverDeckOnModel::aBannerMovesNothingUnderThePointer_data()
{
    QTest::addColumn<QStringList>("modules");
    QTest::addColumn<qreal>("scrolled");

    QTest::newRow("top of a tall deck") << everyModule() << 0.0;
    QTest::newRow("half-way down a tall deck") << everyModule() << 0.5;
    QTest::newRow("end of a tall deck") << everyModule() << 1.0;
    QTest::newRow("a deck the panel shows whole")
        << QStringList{u"clock"_s, u"notes"_s, u"calendar"_s, u"todo"_s, u"weather"_s, u"battery"_s} << 0.0;
}

void tst_BannerOverDeckOnModel::aBannerMovesNothingUnderThePointer()
{
    QFETCH(QStringList, modules);
    QFETCH(qreal, scrolled);
    ExpandedDeck deck(modules);
    QVERIFY(deck.open());
    if (scrolled > 0)
        QVERIFY(deck.scrollTo(scrolled));
    QVERIFY(deck.pickPartUnderThePointer());
    const QPointF before = deck.partPosition();
    QQuickWindow &window = deck.panel.controller.panel();
    const QRect frameBefore = window.geometry();

    deck.showBanner();
    QQuickItem *strip = findItemNamed(deck.panel.controller.rootView(), u"eventStrip"_s);
    QVERIFY(strip);
    QTRY_COMPARE(strip->height(), 64.0);
    QVERIFY(deck.settle());
    const QPointF after = deck.partPosition();
    QVERIFY2(qAbs(after.y() - before.y()) <= 1 && qAbs(after.x() - before.x()) <= 1,
             qPrintable(u"%1: %2 -> %3"_s.arg(deck.partName).arg(before.y()).arg(after.y())));
    QCOMPARE(window.geometry().top(), frameBefore.top());
    // The banner lies inside the window, over the deck's lower edge.
    const qreal stripBottom = strip->mapToScene(QPointF(0, strip->height())).y();
    QVERIFY2(stripBottom <= window.height() + 1, qPrintable(QString::number(stripBottom)));
    QVERIFY(stripBottom >= window.height() - 1);
}

// The user scrolled to the deck's end while the banner showed; its going moves nothing either.
void tst_BannerOverDeckOnModel::aBannerGoingMovesNothingUnderThePointer()
{
    ExpandedDeck deck(everyModule());
    QVERIFY(deck.open());
    deck.showBanner();
    QVERIFY(deck.settle());
    QVERIFY(deck.scrollTo(1));
    QVERIFY(deck.pickPartUnderThePointer());
    const QPointF before = deck.partPosition();

    deck.panel.model.systemBanners()->state()->setSystemEvent(std::nullopt);
    QQuickItem *strip = findItemNamed(deck.panel.controller.rootView(), u"eventStrip"_s);
    QTRY_COMPARE(strip->height(), 0.0);
    QVERIFY(deck.settle());
    const QPointF after = deck.partPosition();
    QVERIFY2(qAbs(after.y() - before.y()) <= 1,
             qPrintable(u"%1: %2 -> %3"_s.arg(deck.partName).arg(before.y()).arg(after.y())));
}

} // namespace BannerOverDeckOnModelTest

QTEST_MAIN(BannerOverDeckOnModelTest::tst_BannerOverDeckOnModel)
#include "tst_BannerOverDeckOnModel.moc"
