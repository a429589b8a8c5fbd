/*
 * Drives ColorSwatchGrid, a list model, through successive lists of picks and checks its rows and
 * the signals it sends. A row's position in the model is not its place on the card: rows stay
 * where they are, and the slot tells where each swatch is drawn. A colour that is gone keeps its
 * row, marked as leaving, until drop() is called for it, and the removal itself waits for the
 * event loop. The tests therefore call setPicks() once to set the scene, call it again for the
 * change, and let events run before they count removals.
 */
#include "CorvanePanelUI/Cards/ColorPicker/ColorSwatchGrid.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ColorSwatchGridTest {

using Swatch = ColorSwatchGrid::Swatch;
using Swatches = QList<Swatch>;

} // namespace ColorSwatchGridTest

// Found by Qt Test beside the printed type.
inline char *toString(const ColorSwatchGrid::Swatch &swatch)
{
    // Writes a swatch as, for example, "#AA0000@1 entering", so that a failed comparison can be
    // read.
    const QString text = u"%1@%2%3%4"_s.arg(swatch.hex).arg(swatch.slot).arg(swatch.leaving ? u" leaving"_s : QString(),
                                                                         swatch.entering ? u" entering"_s : QString());
    // Qt Test releases the returned text with delete[], so it has to be a copy made with qstrdup
    // and not a pointer into the temporary byte array.
    return qstrdup(text.toUtf8().constData());
}

namespace ColorSwatchGridTest {

/// The colour picker's swatches across changes of the picks: each hex text keeps its row, takes
/// its new place, enters when it is new and leaves from its last place when it is gone.
class tst_ColorSwatchGrid : public QObject
{
    Q_OBJECT

private slots:
    void changes_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<Swatches>("swatches");

        const QString a = u"#AA0000"_s, b = u"#00BB00"_s, c = u"#0000CC"_s;
        // The values of a swatch are its text, slot, leaving and entering. The empty list before
        // counts as the first list, so the picks that follow it do enter.
        QTest::newRow("picks after an empty list enter") << QStringList{} << QStringList{a, b}
            << Swatches{{a, 0, false, true}, {b, 1, false, true}};
        // The new pick is added as the last row but with slot 0; the rows of the others stay and
        // only their slots grow by one.
        QTest::newRow("a new pick enters first, the others move one place on")
            << QStringList{a, b} << QStringList{c, a, b}
            << Swatches{{a, 1, false, false}, {b, 2, false, false}, {c, 0, false, true}};
        // Only slots change: the last pick goes from 2 to 0, the others from 0 to 1 and from 1 to
        // 2.
        QTest::newRow("a pick already listed moves to the front, nothing enters")
            << QStringList{a, b, c} << QStringList{c, a, b}
            << Swatches{{a, 1, false, false}, {b, 2, false, false}, {c, 0, false, false}};
        QTest::newRow("a dropped pick leaves from its last place")
            << QStringList{a, b, c} << QStringList{a, b}
            << Swatches{{a, 0, false, false}, {b, 1, false, false}, {c, 2, true, false}};
        QTest::newRow("cleared: every swatch leaves")
            << QStringList{a, b} << QStringList{}
            << Swatches{{a, 0, true, false}, {b, 1, true, false}};
        // The doubled text takes the slot of its first occurrence, 0. The other pick keeps its
        // index in the full list, 2, so slot 1 stays empty.
        QTest::newRow("a repeated text is drawn once") << QStringList{b} << QStringList{a, a, b}
            << Swatches{{b, 2, false, false}, {a, 0, false, true}};
    }
    void changes()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(Swatches, swatches);

        ColorSwatchGrid grid;
        grid.setPicks(before);
        grid.setPicks(after);
        QCOMPARE(grid.swatches(), swatches);
        // The picks come back as given, repeats included, while the rows hold each text once.
        QCOMPARE(grid.picks(), after);
        // Leaving swatches still count as rows: after clearing two picks the grid has no picks but
        // two rows.
        QCOMPARE(grid.rowCount(), swatches.size());
    }

    void firstListIsThereWithoutEntering()
    {
        ColorSwatchGrid grid;
        grid.setPicks({u"#AA0000"_s, u"#00BB00"_s});
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(grid.swatches(), (Swatches{{u"#AA0000"_s, 0, false, false}, {u"#00BB00"_s, 1, false, false}}));
    }

    void ninthPickDropsTheOldest()
    {
        QStringList picks;
        for (int i = 0; i < 8; ++i)
            picks << u"#00000%1"_s.arg(i);
        ColorSwatchGrid grid;
        grid.setPicks(picks);
        // Keeps picks 0 to 6 and puts a new one in front, so the list has eight entries again and
        // pick 7 is the one missing.
        QStringList next = picks.mid(0, 7);
        next.prepend(u"#FFFFFF"_s);
        grid.setPicks(next);
        // The oldest leaves from the eighth place, where the seventh arrives.
        const Swatch &oldest = grid.swatches().at(7);
        QCOMPARE(oldest, (Swatch{u"#000007"_s, 7, true, false}));
        // The seventh pick moves from slot 6 to slot 7, so two rows share that slot until the
        // leaving one is dropped.
        QCOMPARE(grid.swatches().at(6).slot, 7);
        QCOMPARE(grid.swatches().last(), (Swatch{u"#FFFFFF"_s, 0, false, true}));
    }

    void leavingPickedAgainStays()
    {
        ColorSwatchGrid grid;
        grid.setPicks({u"#AA0000"_s, u"#00BB00"_s});
        grid.setPicks({u"#AA0000"_s});
        // The second colour returns while its leaving row is still there. That row is used again
        // with slot 0, and it is not marked as entering.
        grid.setPicks({u"#00BB00"_s, u"#AA0000"_s});
        QCOMPARE(grid.swatches(), (Swatches{{u"#AA0000"_s, 1, false, false}, {u"#00BB00"_s, 0, false, false}}));
        // Its fade-out ending late removes nothing.
        QSignalSpy removed(&grid, &QAbstractItemModel::rowsRemoved);
        grid.drop(u"#00BB00"_s);
        // Delivers whatever was posted to the grid, so that zero removals means none was scheduled
        // and not that one is still waiting.
        QCoreApplication::sendPostedEvents(&grid);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(grid.rowCount(), 2);
    }

    void dropRemovesOnlyTheLeavingRowLater()
    {
        ColorSwatchGrid grid;
        grid.setPicks({u"#AA0000"_s, u"#00BB00"_s, u"#0000CC"_s});
        grid.setPicks({u"#AA0000"_s, u"#0000CC"_s});
        QSignalSpy removed(&grid, &QAbstractItemModel::rowsRemoved);
        // Three calls with different outcomes: a colour that stays, a text the grid does not hold,
        // and the leaving colour. Only the last may remove a row.
        grid.drop(u"#AA0000"_s);
        grid.drop(u"#123456"_s);
        grid.drop(u"#00BB00"_s);
        // Not inside the caller's handler: on the next turn of the event loop.
        QCOMPARE(removed.size(), 0);
        QTRY_COMPARE(removed.size(), 1);
        // Runs anything still posted, so that a second removal arriving late would be counted.
        QCoreApplication::sendPostedEvents(&grid);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(grid.swatches(), (Swatches{{u"#AA0000"_s, 0, false, false}, {u"#0000CC"_s, 1, false, false}}));
        // After the removal the third colour has moved up to row 1, and the roles read from that
        // row must agree with the swatch list.
        QCOMPARE(grid.data(grid.index(1), ColorSwatchGrid::HexRole).toString(), u"#0000CC"_s);
        QCOMPARE(grid.data(grid.index(1), ColorSwatchGrid::SlotRole).toInt(), 1);
    }

    void changedRowsAreAnnounced()
    {
        ColorSwatchGrid grid;
        grid.setPicks({u"#AA0000"_s, u"#00BB00"_s});
        QSignalSpy changed(&grid, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&grid, &QAbstractItemModel::rowsInserted);
        // Setting an equal list again must send no signal at all.
        grid.setPicks({u"#AA0000"_s, u"#00BB00"_s});
        QCOMPARE(changed.size() + inserted.size(), 0);
        grid.setPicks({u"#0000CC"_s, u"#AA0000"_s, u"#00BB00"_s});
        // The two old rows each get a new slot and are announced one by one; the new colour comes
        // as an insertion, not as a change.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(inserted.size(), 1);
    }
};

} // namespace ColorSwatchGridTest

QTEST_MAIN(ColorSwatchGridTest::tst_ColorSwatchGrid)
#include "tst_ColorSwatchGrid.moc"
