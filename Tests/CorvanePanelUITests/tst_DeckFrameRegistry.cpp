/*
 * Tests the registry that gathers the frames of items in a QML scene, along with the drag pointer
 * and the offset arithmetic used while dragging. init() loads the QML text below afresh for each
 * test and takes the registry out of it, and cleanup() tears both down. The registry tests call
 * collect() or let the event loop run a queued collection, then compare frames and signal counts
 * with positions added up from that text. The pointer and offset tests leave the scene alone and
 * work on values of their own.
 */
#include "CorvanePanelUI/Deck/DeckFrameRegistry.h"
#include "CorvanePanelUI/Deck/DeckFrameReporter.h"
#include "CorvanePanelUI/Deck/DragPointer.h"
#include "CorvanePanelUI/Deck/DeckEditRecords.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace DeckFrameRegistryTest {

namespace {

// The same UUID is written out as the key of the row's reporter in the QML text. The row lookup
// finds its frame only while the two agree.
constexpr auto rowId = "8b0c62a4-5c1e-4a57-9a1e-0d6c3f1f6a10";

// A deck root 400 wide at (20, 30) in its scene, with its reporters.
constexpr auto deckSource = R"(
    import QtQuick
    import Corvane.PanelUI
    Item {
        property alias registry: frames
        property alias grip: grip
        property alias grabber: grabber
        DeckFrameRegistry { id: frames; root: deck }
        Item {
            id: deck
            objectName: "deck"
            x: 20; y: 30; width: 400; height: 300
            Item {
                objectName: "row"; y: 10; width: 400; height: 131
                DeckFrameReporter { registry: frames; channel: DeckFrameReporter.RowFramesKey; key: "8b0c62a4-5c1e-4a57-9a1e-0d6c3f1f6a10" }
                Item {
                    objectName: "clockCell"; x: 10; y: 9; width: 116; height: 113
                    DeckFrameReporter { registry: frames; channel: DeckFrameReporter.CardFramesKey; key: "clock" }
                    CardGrip { id: grip; frames: frames; shown: false }
                }
                // A second report of the clock, made later: it wins.
                Item {
                    objectName: "laterClock"; x: 132; y: 9; width: 116; height: 113
                    DeckFrameReporter { registry: frames; channel: DeckFrameReporter.CardFramesKey; key: "clock" }
                }
                Item {
                    objectName: "hiddenCard"; visible: false; width: 116; height: 113
                    DeckFrameReporter { registry: frames; channel: DeckFrameReporter.CardFramesKey; key: "battery" }
                }
            }
            Item {
                y: 141; width: 400; height: 65
                BandGrabber { id: grabber; frames: frames; shown: false; x: 166 }
            }
            Item {
                objectName: "zone"; y: 206; width: 400; height: 46
                DeckFrameReporter { registry: frames; channel: DeckFrameReporter.NewRowFrameKey }
            }
            // A new-row reporter with nothing to say.
            Item {
                y: 260; width: 400; height: 46
                DeckFrameReporter { registry: frames; channel: DeckFrameReporter.NewRowFrameKey; active: false }
            }
        }
    }
)";

} // namespace

/// The deck's frame registry: the merge rules of its four channels, signals only on change,
/// and which controls count as places where the panel starts no swipe. Also the drag pointer
/// and the offsets that make a lifted card or row follow it.
class tst_DeckFrameRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The engine has to exist before the component and outlive the objects made from it. The
        // component itself may go at the end of init(), as the scene does not depend on it.
        m_engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_engine.get());
        component.setData(deckSource, QUrl());
        m_scene.reset(qobject_cast<QQuickItem *>(component.create()));
        // If the QML fails to load, create() gives null and the test stops here with the QML
        // error, before the scene is dereferenced.
        QVERIFY2(m_scene, qPrintable(component.errorString()));
        m_registry = m_scene->property("registry").value<DeckFrameRegistry *>();
        QVERIFY(m_registry);
    }
    void cleanup()
    {
        // The scene goes before the engine that its objects and bindings belong to. From here
        // until the next init(), m_registry points at a deleted object.
        m_scene.reset();
        m_engine.reset();
    }

    void collectsInDeckCoordinatesWithTheLaterReportWinning()
    {
        // Frames are relative to the deck, so its own offset of (20, 30) stays out. The later
        // clock has x 132 and y 10 + 9 = 19. Both clock reports share one key, which leaves a
        // single entry.
        m_registry->collect();
        const DeckFrames &frames = m_registry->frames();
        QCOMPARE(frames.cards.size(), 1);
        QCOMPARE(frames.card(ModuleID::clock), QRectF(132, 19, 116, 113));
        QVERIFY(!frames.card(ModuleID::battery)); // hidden items report nothing
        QCOMPARE(frames.row(QUuid(QString::fromLatin1(rowId))), QRectF(0, 10, 400, 131));
    }

    void anAbsentNewRowFrameErasesNothing()
    {
        m_registry->collect();
        // The inactive reporter stands later in the scene, at y 260. If its missing frame
        // overwrote like a later card does, the zone's frame at y 206 would be lost.
        QCOMPARE(m_registry->frames().newRow, std::optional<QRectF>(QRectF(0, 206, 400, 46)));
        QCOMPARE(m_registry->property("newRowFrame").toRectF(), QRectF(0, 206, 400, 46));
    }

    void signalsOnlyWhenACollectedValueChanges()
    {
        QSignalSpy cards(m_registry, &DeckFrameRegistry::cardFramesChanged);
        QSignalSpy rows(m_registry, &DeckFrameRegistry::rowFramesChanged);
        QSignalSpy noSwipe(m_registry, &DeckFrameRegistry::noSwipeFramesChanged);
        m_registry->collect();
        // The second pass finds the same frames, so each count below stays at one.
        m_registry->collect();
        QCOMPARE(cards.size(), 1);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(noSwipe.size(), 1);

        // Moving the card moves its frame; the queued collection sees it once.
        auto *laterClock = m_scene->findChild<QQuickItem *>(u"laterClock"_s);
        // Only x really changes here, as y is 9 already. No collect() call follows: QTRY_COMPARE
        // runs the event loop, in which the queued collection gets its turn.
        laterClock->setX(140);
        laterClock->setY(9);
        QTRY_COMPARE(cards.size(), 2);
        QCOMPARE(m_registry->frames().card(ModuleID::clock), QRectF(140, 19, 116, 113));
        // The row around the card has not moved, so its channel stays silent while the cards'
        // channel signals.
        QCOMPARE(rows.size(), 1);

        // A destroyed reporter withdraws its report.
        delete laterClock;
        m_registry->collect();
        // Falling back to the earlier clock, at x 10 instead of 140, is a change of value and
        // counts as a third signal.
        QCOMPARE(cards.size(), 3);
        QCOMPARE(m_registry->frames().card(ModuleID::clock), QRectF(10, 19, 116, 113));
    }

    // An unseen grip still reports its square, a hidden grabber reports nothing, a shown one
    // reports its footprint; no-swipe frames are global (here the scene's coordinates).
    void noSwipeFramesFollowGripsAndGrabbers()
    {
        m_registry->collect();
        // The grip sits at the clock cell's corner: x 20 + 10 = 30 and y 30 + 10 + 9 = 49, with
        // the deck's offset included this time.
        QCOMPARE(m_registry->noSwipeFrames(), (QList<QRectF>{QRectF(30, 49, 26, 26)}));
        QVERIFY(m_registry->isNoSwipe(QPointF(40, 60)));
        // The grip covers x 30 up to 56, and the right edge itself no longer counts.
        QVERIFY(!m_registry->isNoSwipe(QPointF(56, 60)));

        m_scene->property("grabber").value<QQuickItem *>()->setProperty("shown", true);
        m_registry->collect();
        // The grabber's x is 20 + 166 = 186 and its y is 30 + 141 = 171. Its frame follows the
        // grip's in the list, and the comparison depends on that order.
        QCOMPARE(m_registry->noSwipeFrames(), (QList<QRectF>{QRectF(30, 49, 26, 26), QRectF(186, 171, 68, 16)}));
    }

    void dragPointerNotifiesOnlyOnChange()
    {
        DragPointer pointer;
        QSignalSpy changed(&pointer, &DragPointer::locationChanged);
        // A new pointer already stands at (0, 0), so setting that is no change.
        pointer.setLocation(QPointF(0, 0));
        QCOMPARE(changed.size(), 0);
        pointer.setLocation(QPointF(3, 4));
        pointer.setLocation(QPointF(3, 4));
        QCOMPARE(changed.size(), 1);
    }

    void followOffsets_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<std::optional<QRectF>>("base");
        QTest::addColumn<QPointF>("cardOffset");
        QTest::addColumn<qreal>("rowOffset");
        const QRectF base(10, 100, 116, 113);
        // With the pointer at (100, 50) and the grab point at (5, 5), the card moves by 100 - 5 -
        // 10 = 85 and 50 - 5 - 100 = -55. The row uses the vertical part alone.
        QTest::newRow("lifted: the grabbed point under the pointer")
            << true << std::optional<QRectF>(base) << QPointF(85, -55) << qreal(-55);
        // Without a base the row takes 0 as its top, which gives 50 - 5 - 0 = 45, while the card's
        // offset stays zero.
        QTest::newRow("lifted card without a reported frame stays; the row counts from 0")
            << true << std::optional<QRectF>() << QPointF() << qreal(45);
        QTest::newRow("not lifted") << false << std::optional<QRectF>(base) << QPointF() << qreal(0);
    }
    void followOffsets()
    {
        // Each QFETCH name and type must match a column added in followOffsets_data().
        QFETCH(bool, active);
        QFETCH(std::optional<QRectF>, base);
        QFETCH(QPointF, cardOffset);
        QFETCH(qreal, rowOffset);
        const QPointF pointer(100, 50);
        QCOMPARE(PointerFollow::cardOffset(active, pointer, QSizeF(5, 5), base), cardOffset);
        QCOMPARE(PointerFollow::rowOffset(active, pointer, 5, base), rowOffset);
    }

private:
    std::unique_ptr<QQmlEngine> m_engine;
    // Declared after the engine, so that it is also destroyed before it when the test object goes.
    std::unique_ptr<QQuickItem> m_scene;
    // Owned by the scene and valid only between init() and cleanup().
    DeckFrameRegistry *m_registry = nullptr;
};

} // namespace DeckFrameRegistryTest

QTEST_MAIN(DeckFrameRegistryTest::tst_DeckFrameRegistry)
#include "tst_DeckFrameRegistry.moc"
