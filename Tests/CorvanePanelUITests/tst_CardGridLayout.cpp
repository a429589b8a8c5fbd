/*
 * Checks the card grid twice: first as plain arithmetic through CardGridGeometry, then through a
 * live CardGridLayout item built from QML. The arithmetic tests are table-driven and fix the
 * numbers the item test relies on: three columns with 6-point gaps, and units 113 points tall,
 * also 6 apart. The item test then creates children in three ways, runs the layout step by hand
 * and compares their frames with those numbers. It goes on to change the width, a placement and
 * the unit count on the same item, so its later checks depend on the earlier steps.
 */
#include "CorvanePanelUI/Deck/CardGridGeometry.h"
#include "CorvanePanelUI/Deck/CardGridLayout.h"
#include "CorvanePanelUI/Deck/GridSlotKey.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace CardGridLayoutTest {

/// A card row's grid: the frame of each placed card, the grid's own size, and the item that
/// places its children by their attached placement.
class tst_CardGridLayout : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this first and then calls framesOfPlacements() once per row. Columns are
    // fetched by name and type, so both must match the QFETCH lines there.
    void framesOfPlacements_data()
    {
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRectF>("frame");

        // At 360 points a column is (360 - 2 × 6) / 3 = 116 wide, so columns start 122 apart and
        // rows 113 + 6 = 119 apart. A 2×1 card at column 1, row 1 therefore starts at (122, 119)
        // and is 2 × 116 + 6 = 238 wide.
        const QRectF open(0, 0, 360, 232);
        QTest::newRow("2×1 at column 1, row 1 of a 360-point grid") << open << 1 << 1 << 2 << 1 << QRectF(122, 119, 238, 113);
        QTest::newRow("1×2 at column 2, row 0") << open << 2 << 0 << 1 << 2 << QRectF(244, 0, 116, 232);
        QTest::newRow("3×1 fills the width") << open << 0 << 0 << 3 << 1 << QRectF(0, 0, 360, 113);
        // The frame is not clamped: it ends at 244 + 238 = 482, well past the 360 points given.
        QTest::newRow("column 2 of width 2 runs past the trailing edge")
            << open << 2 << 0 << 2 << 1 << QRectF(244, 0, 238, 113);
        QTest::newRow("300 points given: 96-point columns, step 102")
            << QRectF(0, 0, 300, 113) << 1 << 0 << 1 << 1 << QRectF(102, 0, 96, 113);
        // The bounds' origin is added to the cell's offset: 10 + 122 = 132 across, 9 + 0 down.
        QTest::newRow("bounds away from the origin") << QRectF(10, 9, 360, 113) << 1 << 0 << 1 << 1 << QRectF(132, 9, 116, 113);
    }
    void framesOfPlacements()
    {
        QFETCH(QRectF, bounds);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRectF, frame);
        const GridPlacement placement{ModuleID::weather, column, row, CardSize(width, height)};
        QCOMPARE(CardGridGeometry::frame(placement, bounds), frame);
    }

    void sizeRequest_data()
    {
        // An empty optional stands for an open width, which falls back to 360. The height comes
        // from the units alone: two of them give 2 × 113 + 6 = 232.
        QTest::addColumn<std::optional<qreal>>("proposed");
        QTest::addColumn<int>("units");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("open width, one unit") << std::optional<qreal>() << 1 << QSizeF(360, 113);
        QTest::newRow("open width, two units") << std::optional<qreal>() << 2 << QSizeF(360, 232);
        QTest::newRow("500 proposed, whatever the cards") << std::optional<qreal>(500) << 1 << QSizeF(500, 113);
    }
    void sizeRequest()
    {
        QFETCH(std::optional<qreal>, proposed);
        QFETCH(int, units);
        QFETCH(QSizeF, size);
        QCOMPARE(CardGridGeometry::sizeThatFits(proposed, units), size);
    }

    void defaultPlacementIsOneByOneAtTheOrigin()
    {
        const GridPlacement &placement = CardGridGeometry::defaultPlacement();
        QCOMPARE(placement.module, ModuleID::clock);
        // One frame comparison covers column 0, row 0 and the 1×1 size together.
        QCOMPARE(CardGridGeometry::frame(placement, QRectF(0, 0, 360, 113)), QRectF(0, 0, 116, 113));
    }

    // The item: children placed from their attached placement, a child without one at the
    // origin as 1×1, the Repeater that makes cards left alone, and the grid's own height.
    void placesItsChildrenByTheirAttachedPlacement()
    {
        // Declared before the component and the object, so the engine is destroyed last, after the
        // items created with it.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The children leave out some attached values on purpose: "wide" sets no height and "tall"
        // no row or width, so their expected frames also check the defaults of one unit and row 0.
        component.setData(R"(
            import QtQuick
            import Corvane.PanelUI
            import Corvane.Models
            CardGridLayout {
                width: 360
                units: 2
                Item { objectName: "wide"; GridSlotKey.module: Module.Weather; GridSlotKey.column: 1; GridSlotKey.row: 1; GridSlotKey.width: 2 }
                Item { objectName: "bare" }
                Repeater {
                    model: 1
                    Item { objectName: "tall"; GridSlotKey.column: 2; GridSlotKey.height: 2 }
                }
            }
        )"_ba, QUrl());
        std::unique_ptr<QObject> object(component.create());
        // create() returns null when the QML fails to load; the error string then names the import
        // or property at fault.
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *grid = qobject_cast<CardGridLayout *>(object.get());
        QVERIFY(grid);
        // The implicit size is already right before any polish, since it follows from the units
        // and not from placed children.
        QCOMPARE(grid->implicitHeight(), 232.0);
        QCOMPARE(grid->implicitWidth(), 360.0);

        // The item is in no window here, so no frame would ever polish it. Without this call the
        // children would still be unplaced when their frames are read.
        grid->ensurePolished();
        // The Repeater's card is the grid's child item but not its child object.
        const auto card = [grid](const QString &name) -> QQuickItem * {
            for (QQuickItem *item : grid->childItems()) {
                if (item->objectName() == name)
                    return item;
            }
            return nullptr;
        };
        // A missing child gives a null rectangle, so a wrong name shows up as a failed comparison
        // and not as a crash.
        const auto frameOf = [&card](const QString &name) {
            const QQuickItem *item = card(name);
            return item ? QRectF(item->position(), item->size()) : QRectF();
        };
        QCOMPARE(frameOf(u"wide"_s), QRectF(122, 119, 238, 113));
        QCOMPARE(frameOf(u"bare"_s), QRectF(0, 0, 116, 113));
        QCOMPARE(frameOf(u"tall"_s), QRectF(244, 0, 116, 232));

        // A new width or placement places again.
        grid->setWidth(300);
        // With false, no attached object is created on demand, so a null result would mean the QML
        // never attached one to this child.
        QObject *slot = qmlAttachedPropertiesObject<GridSlotKey>(card(u"wide"_s), false);
        QVERIFY(slot);
        slot->setProperty("column", 0);
        grid->ensurePolished();
        // Both changes show after a single polish: at 300 points a column is 96 wide, so two take
        // 2 × 96 + 6 = 198, starting at x = 0. Row 1 still starts at 119.
        QCOMPARE(frameOf(u"wide"_s), QRectF(0, 119, 198, 113));

        grid->setUnits(1);
        QCOMPARE(grid->implicitHeight(), 113.0);
    }
};

} // namespace CardGridLayoutTest

QTEST_MAIN(CardGridLayoutTest::tst_CardGridLayout)
#include "tst_CardGridLayout.moc"
