/*
 * Checks that KeyedRowsModel turns a new list into row insertions, removals, moves and value
 * changes rather than a reset. The data-driven test loads one list, attaches its spies, sets a
 * second list and then compares both the contents and the number of signals. Rows are matched by
 * key: the "id" entry of a map once setKeyProperty has named it, or the text itself for plain
 * strings. The helpers build the input and read the result back through the model's public
 * interface.
 */
#include "CorvaneSharedUI/State/KeyedRowsModel.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace KeyedRowsModelTest {

using namespace Qt::StringLiterals;

namespace {

// Rows as maps keyed by "id", with a "done" flag as their changing part.
QVariantList rows(const QStringList &ids, const QStringList &done = {})
{
    QVariantList list;
    for (const QString &id : ids)
        list.append(QVariantMap{{u"id"_s, id}, {u"done"_s, done.contains(id)}});
    return list;
}

// Goes through index() and data() as a view would, so it sees the order the model presents after
// its row events.
QStringList shownKeys(const KeyedRowsModel &model)
{
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys.append(model.data(model.index(row), KeyedRowsModel::KeyRole).toString());
    return keys;
}

} // namespace

class KeyedRowsModelTest : public QObject
{
    Q_OBJECT

private slots:
    // The four numbers count signals, not rows. They are exact for insertions, removals and
    // changes, but only an upper limit for moves.
    void changesAsRowEvents_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("doneAfter");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("changed");
        QTest::newRow("task added at the end") << QStringList{u"a"_s, u"b"_s} << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{}
                                               << 1 << 0 << 0 << 0;
        QTest::newRow("note added at the top") << QStringList{u"a"_s, u"b"_s} << QStringList{u"c"_s, u"a"_s, u"b"_s} << QStringList{}
                                               << 1 << 0 << 0 << 0;
        QTest::newRow("row deleted in the middle") << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"a"_s, u"c"_s}
                                                   << QStringList{} << 0 << 1 << 0 << 0;
        // Lifting b and then c above a takes two moves, while sinking a to the end takes one; both
        // are accepted. The one change is a's "done" flag turning true.
        QTest::newRow("first task done sinks below the open ones")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"b"_s, u"c"_s, u"a"_s} << QStringList{u"a"_s} << 0 << 0 << 2 << 1;
        QTest::newRow("a value changed in place") << QStringList{u"a"_s, u"b"_s} << QStringList{u"a"_s, u"b"_s} << QStringList{u"b"_s}
                                                  << 0 << 0 << 0 << 1;
        QTest::newRow("nothing changed") << QStringList{u"a"_s, u"b"_s} << QStringList{u"a"_s, u"b"_s} << QStringList{} << 0 << 0 << 0
                                         << 0;
        // No key survives, so a and b go in a signal each and c comes in with one; nothing may be
        // reported as moved or changed.
        QTest::newRow("everything replaced") << QStringList{u"a"_s, u"b"_s} << QStringList{u"c"_s} << QStringList{} << 1 << 2 << 0
                                             << 0;
    }
    void changesAsRowEvents()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, doneAfter);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(int, moved);
        QFETCH(int, changed);

        KeyedRowsModel model;
        // Checks the model's consistency at each signal it emits and reports a violation as a
        // failure of the running test, so a wrong row number in the middle of an update is caught
        // too.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setKeyProperty(QStringLiteral("id"));
        model.setValues(rows(before));
        // The spies are attached after the first list is set, so that its insertions are not
        // counted.
        QSignalSpy insertedSpy(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removedSpy(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy movedSpy(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changedSpy(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);

        model.setValues(rows(after, doneAfter));
        QCOMPARE(shownKeys(model), after);
        // Matching keys are not enough: a kept or moved row must also carry its new value, such as
        // the changed "done" flag.
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.data(model.index(row), KeyedRowsModel::ValueRole), rows(after, doneAfter).at(row));
        QCOMPARE(insertedSpy.size(), inserted);
        QCOMPARE(removedSpy.size(), removed);
        // The fewest moves is not promised, only that rows move rather than go and come back.
        QVERIFY2(movedSpy.size() >= (moved > 0 ? 1 : 0) && movedSpy.size() <= moved, qPrintable(QString::number(movedSpy.size())));
        QCOMPARE(changedSpy.size(), changed);
        // A reset would also end with the right contents, so only this line rules it out.
        QCOMPARE(resetSpy.size(), 0);
    }

    void plainTextsAreTheirOwnKeys()
    {
        KeyedRowsModel model;
        model.setTexts({QStringLiteral("milk"), QStringLiteral("eggs")});
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.setTexts({QStringLiteral("bread"), QStringLiteral("milk"), QStringLiteral("eggs")});
        QCOMPARE(inserted.size(), 1);
        // The row inserted at the top pushes "milk" from row 0 to row 1, and the lookup by key
        // must follow.
        QCOMPARE(model.indexOfKey(QStringLiteral("milk")), 1);
        QCOMPARE(model.texts(), (QStringList{u"bread"_s, u"milk"_s, u"eggs"_s}));
        QCOMPARE(model.data(model.index(0), KeyedRowsModel::ValueRole), QVariant(u"bread"_s));
        QCOMPARE(model.roleNames().value(KeyedRowsModel::ValueRole), QByteArray("modelData"));
    }

    void repeatedKeysKeepEveryValue()
    {
        KeyedRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Two rows share the key "x", and neither may be dropped or merged.
        model.setValues({QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("y")});
        QCOMPARE(model.rowCount(), 3);
        // One "x" has to go while the other stays and changes places with "y"; the tester watches
        // the steps in between.
        model.setValues({QStringLiteral("y"), QStringLiteral("x")});
        QCOMPARE(shownKeys(model), (QStringList{u"y"_s, u"x"_s}));
    }
};

} // namespace KeyedRowsModelTest

QTEST_GUILESS_MAIN(KeyedRowsModelTest::KeyedRowsModelTest)
#include "tst_KeyedRowsModel.moc"
