#include "CorvaneSharedUI/State/KeyedRowsModel.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace KeyedRowsModelTest {

namespace {

// Rows as maps keyed by "id", with a "done" flag as their changing part.
QVariantList rows(const QStringList &ids, const QStringList &done = {})
{
    QVariantList list;
    for (const QString &id : ids)
        list.append(QVariantMap{{"id", id}, {"done", done.contains(id)}});
    return list;
}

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
    void changesAsRowEvents_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("doneAfter");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("changed");
        QTest::newRow("task added at the end") << QStringList{"a", "b"} << QStringList{"a", "b", "c"} << QStringList{}
                                               << 1 << 0 << 0 << 0;
        QTest::newRow("note added at the top") << QStringList{"a", "b"} << QStringList{"c", "a", "b"} << QStringList{}
                                               << 1 << 0 << 0 << 0;
        QTest::newRow("row deleted in the middle") << QStringList{"a", "b", "c"} << QStringList{"a", "c"}
                                                   << QStringList{} << 0 << 1 << 0 << 0;
        QTest::newRow("first task done sinks below the open ones")
            << QStringList{"a", "b", "c"} << QStringList{"b", "c", "a"} << QStringList{"a"} << 0 << 0 << 2 << 1;
        QTest::newRow("a value changed in place") << QStringList{"a", "b"} << QStringList{"a", "b"} << QStringList{"b"}
                                                  << 0 << 0 << 0 << 1;
        QTest::newRow("nothing changed") << QStringList{"a", "b"} << QStringList{"a", "b"} << QStringList{} << 0 << 0 << 0
                                         << 0;
        QTest::newRow("everything replaced") << QStringList{"a", "b"} << QStringList{"c"} << QStringList{} << 1 << 2 << 0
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
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setKeyProperty(QStringLiteral("id"));
        model.setValues(rows(before));
        QSignalSpy insertedSpy(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removedSpy(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy movedSpy(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changedSpy(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);

        model.setValues(rows(after, doneAfter));
        QCOMPARE(shownKeys(model), after);
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.data(model.index(row), KeyedRowsModel::ValueRole), rows(after, doneAfter).at(row));
        QCOMPARE(insertedSpy.size(), inserted);
        QCOMPARE(removedSpy.size(), removed);
        // The fewest moves is not promised, only that rows move rather than go and come back.
        QVERIFY2(movedSpy.size() >= (moved > 0 ? 1 : 0) && movedSpy.size() <= moved, qPrintable(QString::number(movedSpy.size())));
        QCOMPARE(changedSpy.size(), changed);
        QCOMPARE(resetSpy.size(), 0);
    }

    void plainTextsAreTheirOwnKeys()
    {
        KeyedRowsModel model;
        model.setValues({QStringLiteral("milk"), QStringLiteral("eggs")});
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.setValues({QStringLiteral("bread"), QStringLiteral("milk"), QStringLiteral("eggs")});
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(model.indexOfKey(QStringLiteral("milk")), 1);
        QCOMPARE(model.roleNames().value(KeyedRowsModel::ValueRole), QByteArray("modelData"));
    }

    void repeatedKeysKeepEveryValue()
    {
        KeyedRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setValues({QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("y")});
        QCOMPARE(model.rowCount(), 3);
        model.setValues({QStringLiteral("y"), QStringLiteral("x")});
        QCOMPARE(shownKeys(model), (QStringList{"y", "x"}));
    }
};

} // namespace KeyedRowsModelTest

QTEST_GUILESS_MAIN(KeyedRowsModelTest::KeyedRowsModelTest)
#include "tst_KeyedRowsModel.moc"
