// The to-do card as the deck makes it on the real model, in a window the pointer moves over:
// the hover-only delete mark stays shown while the pointer rests on it, and the progress
// strip of a narrow card shows its counts whole.
#include "CorvaneFeatures/Todo/TodoFeature.h"
#include "FakeAppModelFactory.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/FeatureRegistry.h"

#include "AsyncTestSupport.h"
#include "../DeckCellOnModel.h"

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace TodoCardOnModelTest {

using DeckCellOnModel::visualChild;

namespace {

/// The card on a model holding one open task, in a shown window.
struct TodoCardOnModel {
    // Members are destroyed in reverse order, so the cell goes first, then the window it is shown
    // in, the engine it was made with, and last the model behind it. Moving `model` or `engine`
    // below `cell` would take them away while the cell still exists.
    std::unique_ptr<AbstractAppModel> model;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> cell;
    // Borrowed from the cell's `cardView` property, not owned here. It is null until `make`
    // succeeds and must not be used after the cell is gone.
    QQuickItem *card = nullptr;

    // Call it once for each object and check the result: on false, `card` is still null and the
    // tests would dereference it. Without `due` the task has no due chip.
    bool make(const QSizeF &size, const std::optional<QDateTime> &due = std::nullopt)
    {
        model = AbstractAppModel::create(std::make_unique<FakeAppModelFactory>());
        AsyncTestSupport::settle();
        model->todo()->addTodo(u"Buy oat milk"_s, std::nullopt, TodoPriority::medium, due);
        cell = DeckCellOnModel::makeCell(engine, *model, u"todo"_s);
        if (!cell)
            return false;
        cell->setSize(size);
        // The window is 40 larger than the cell in both directions and the cell sits at (20, 20),
        // which leaves a margin of 20 on all sides. A test can therefore move the pointer off the
        // card while staying inside the window.
        window.resize(size.toSize() + QSize(40, 40));
        cell->setParentItem(window.contentItem());
        cell->setPosition(QPointF(20, 20));
        window.show();
        // The pointer events sent later need a window that is really on screen, so a failed wait
        // ends the set-up.
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        card = cell->property("cardView").value<QQuickItem *>();
        return card != nullptr;
    }

    // The offset is added in the item's own coordinates before mapping. Scene coordinates are
    // those of the window, so the result can go straight to QTest's mouse functions, which take
    // whole pixels.
    QPoint centreOf(QQuickItem *item, QPointF offset = {}) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2) + offset).toPoint();
    }
};

} // namespace

// Each test builds its own model, engine and window on the stack, so a deleted task or a resting
// pointer doesn't carry over to the next one.
class tst_TodoCardOnModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The graphics API has to be chosen before the first window is made, which is why this happens
    // before any test runs. The software renderer needs no graphics hardware.
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // With the pointer resting on the delete mark the row stays hovered and the mark fully
    // shown, however often the pointer moves on it; a click on it deletes the task.
    void deleteMarkStaysShownUnderThePointer()
    {
        TodoCardOnModel test;
        QVERIFY(test.make(QSizeF(238, 113)));
        // Read before the click below removes the task; the card reports the hovered row by this
        // same ID.
        const QString id = test.model->todo()->state()->todoItems().constFirst().id;
        QQuickItem *mark = nullptr;
        // The row's items may appear only after the event loop has run, so the lookup is repeated
        // until it finds one. The extra parentheses turn the assignment into the value that is
        // tested.
        QTRY_VERIFY((mark = visualChild(test.card, u"deleteTask"_s)));
        QQuickItem *title = visualChild(test.card, u"taskTitle"_s);
        QVERIFY(title);

        // Hovering the title first brings up the mark through the row, before the pointer has
        // touched the mark itself.
        QTest::mouseMove(&test.window, test.centreOf(title));
        QTRY_COMPARE(test.card->property("hoveredTask").toString(), id);
        QTRY_COMPARE(mark->opacity(), 1.0);

        // Steps of at most two pixels around the centre keep the pointer on the mark. The checks
        // inside are plain QCOMPARE, not the retrying form, because a mark that went away for a
        // moment and came back would pass a retry.
        for (const QPointF offset : {QPointF(0, 0), QPointF(1, 0), QPointF(-1, 1), QPointF(2, -1), QPointF(0, 2),
                                     QPointF(-2, 0), QPointF(1, 1), QPointF(0, -2)}) {
            QTest::mouseMove(&test.window, test.centreOf(mark, offset));
            QCOMPARE(test.card->property("hoveredTask").toString(), id);
            QCOMPARE(mark->opacity(), 1.0);
            QVERIFY(mark->isVisible());
        }
        // The picture is for looking at; the result of saving is ignored, so a failed save does
        // not fail the test.
        test.window.grabWindow().save(u"/tmp/corvane-todo-card-delete-mark.png"_s);

        QTest::mouseClick(&test.window, Qt::LeftButton, {}, test.centreOf(mark));
        QTRY_VERIFY(test.model->todo()->state()->todoItems().isEmpty());
    }

    // Leaving the row for outside the card hides the mark again.
    void leavingTheRowHidesTheMark()
    {
        TodoCardOnModel test;
        QVERIFY(test.make(QSizeF(238, 113)));
        QQuickItem *mark = nullptr;
        QTRY_VERIFY((mark = visualChild(test.card, u"deleteTask"_s)));
        // Here the pointer goes straight to the mark's place without crossing the title first, and
        // that alone must bring the mark up.
        QTest::mouseMove(&test.window, test.centreOf(mark));
        QTRY_COMPARE(mark->opacity(), 1.0);
        // (5, 5) lies in the window's margin, as the cell starts at (20, 20).
        QTest::mouseMove(&test.window, QPoint(5, 5));
        QTRY_COMPARE(test.card->property("hoveredTask").toString(), QString());
        // Fading out is not enough: the mark must end up invisible as an item, not just
        // transparent.
        QTRY_VERIFY(!mark->isVisible());
    }

    void stripShowsItsCountsWhole_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("chipBelow");
        QTest::newRow("a wide card: the chip beside") << 238.0 << false;
        QTest::newRow("a narrow card: the chip gives way below") << 150.0 << true;
    }

    // A tall card's strip shows "0 complete · 1 left" whole and its overdue chip clear of it.
    void stripShowsItsCountsWhole()
    {
        QFETCH(qreal, width);
        QFETCH(bool, chipBelow);
        TodoCardOnModel test;
        // Due an hour before the factory's origin, the task is still open but late, which brings
        // up the overdue chip that must share the strip with the summary.
        QVERIFY(test.make(QSizeF(width, 232), FakeAppModelFactory::origin().addSecs(-3600)));
        QQuickItem *summary = nullptr;
        QTRY_VERIFY((summary = visualChild(test.card, u"stripSummary"_s)));
        QTRY_VERIFY(summary->isVisible());
        QCOMPARE(summary->property("text").toString(), u"0 complete · 1 left"_s);
        test.window.grabWindow().save(u"/tmp/corvane-todo-card-strip-%1.png"_s.arg(int(width)));
        // Two ways of not fitting are ruled out separately: a text cut short reports `truncated`,
        // while a wrapped one keeps all its words but has more than one line.
        QVERIFY(!summary->property("truncated").toBool());
        QCOMPARE(summary->property("lineCount").toInt(), 1);
        // Both chips exist at either width, and the lookup finds the hidden one too; the layout is
        // told apart by which of them is visible.
        QQuickItem *beside = visualChild(test.card, u"stripChip"_s);
        QQuickItem *below = visualChild(test.card, u"stripChipBelow"_s);
        QVERIFY(beside && below);
        QCOMPARE(below->isVisible(), chipBelow);
        QCOMPARE(beside->isVisible(), !chipBelow);
        // Measures the text as laid out, not its item: an item wider than its words could overlap
        // the chip's rectangle although nothing is drawn there.
        const QRectF text = summary->mapRectToScene(
            QRectF(0, 0, summary->property("contentWidth").toReal(), summary->property("contentHeight").toReal()));
        QQuickItem *chip = chipBelow ? below : beside;
        const QRectF chipRect = chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height()));
        QVERIFY(!text.intersects(chipRect));
        // Both edges are compared in scene coordinates, with half a pixel allowed for fractional
        // positions.
        QVERIFY(chipRect.right() <= test.card->mapToScene(QPointF(test.card->width(), 0)).x() + 0.5);
    }

    void taskTitleShowsWhole_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("due");
        QTest::addColumn<bool>("hovered");
        // Three sizes with three states give nine rows. The name is filled in by `addRow`, so the
        // second size yields "one slot, tall", "one slot, tall, due" and "one slot, tall, due,
        // under the pointer".
        for (const auto &[name, size] : {std::pair{"one slot", QSizeF(150, 113)}, std::pair{"one slot, tall", QSizeF(150, 232)},
                                          std::pair{"two slots", QSizeF(320, 113)}}) {
            QTest::addRow("%s", name) << size << false << false;
            QTest::addRow("%s, due", name) << size << true << false;
            QTest::addRow("%s, due, under the pointer", name) << size << true << true;
        }
    }

    // A short title is never cut in the deck's to-do card, beside its chips and marks.
    void taskTitleShowsWhole()
    {
        QFETCH(QSizeF, size);
        QFETCH(bool, due);
        QFETCH(bool, hovered);
        TodoCardOnModel test;
        QVERIFY(test.make(size, due ? std::optional(FakeAppModelFactory::origin().addSecs(3600)) : std::nullopt));
        QQuickItem *title = nullptr;
        QTRY_VERIFY((title = visualChild(test.card, u"taskTitle"_s)));
        // Waits for the mark to be fully shown, so that the title is measured in its hovered state
        // and not halfway through the change.
        if (hovered) {
            QTest::mouseMove(&test.window, test.centreOf(title));
            QQuickItem *mark = visualChild(test.card, u"deleteTask"_s);
            QTRY_VERIFY(mark && mark->opacity() == 1.0);
        }
        test.window.grabWindow().save(u"/tmp/corvane-todo-title-%1x%2-%3%4.png"_s.arg(int(size.width())).arg(int(size.height()))
                                          .arg(due ? u"due"_s : u"plain"_s).arg(hovered ? u"-hover"_s : QString()));
        QCOMPARE(title->property("text").toString(), u"Buy oat milk"_s);
        // Retried because the layout may still be settling; on failure the message gives the
        // title's width.
        QTRY_VERIFY2(!title->property("truncated").toBool(), qPrintable(QString::number(title->width())));
        // The due chip shows beside the title or, where that would cut it, under it; within the card.
        const auto shown = [&test](const QString &name) {
            QQuickItem *item = visualChild(test.card, name);
            return item && item->isVisible() ? item : nullptr;
        };
        QQuickItem *beside = shown(u"dueChip"_s);
        QQuickItem *below = shown(u"dueChipBelow"_s);
        QVERIFY(!(beside && below));
        // Together with the line above, this demands exactly one visible chip for a task with a
        // due date and none for a task without.
        QCOMPARE(bool(beside) || bool(below), due);
        if (QQuickItem *chip = beside ? beside : below) {
            const QRectF chipRect = chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height()));
            // The width is that of the text and the height that of the item, so empty space to the
            // right of a short title may hold the chip, but the title's own row may not be cut
            // into.
            const QRectF titleRect = title->mapRectToScene(
                QRectF(0, 0, title->property("contentWidth").toReal(), title->height()));
            QVERIFY(!chipRect.intersects(titleRect));
            QVERIFY(chipRect.right() <= test.card->mapToScene(QPointF(test.card->width(), 0)).x() + 0.5);
        }
    }
};

} // namespace TodoCardOnModelTest

QTEST_MAIN(TodoCardOnModelTest::tst_TodoCardOnModel)
#include "tst_TodoCardOnModel.moc"
