/*
 * Checks that syncing a list model to a new list emits exactly the expected row signals, in order,
 * and leaves the rows equal to that list. Each data row gives the list before and after as letters
 * separated by spaces, and the expected signals as short texts. The test fills the model with the
 * first list, lets `record` listen during the second `sync`, and then compares signals, rows,
 * count and data.
 */
#include "CorvaneState/Qml/ValueListModel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ValueListModelTest {

// A list model follows its list by the smallest change: views are told which rows were
// inserted, removed or changed, never that everything was reset, and after every change the
// rows are exactly the list.
class tst_ValueListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheList_data();
    void followsTheList();
};

namespace {

/// The list "a b c" as single-letter texts.
QList<QString> letters(const QString &text)
{
    // Splitting an empty text would give a list with one empty element, not an empty list.
    return text.isEmpty() ? QList<QString>() : text.split(u' ');
}

/// The model's signals, in order: "+first-last", "-first-last", "~first-last", "reset".
QStringList record(ValueListModelOf<QString> &model, const QList<QString> &next)
{
    QStringList events;
    // Insertions and removals carry the same arguments, so one function makes both receivers:
    // inserting rows 0 to 2 is noted as "+0-2".
    const auto range = [&events](const char *mark) {
        return [&events, mark](const QModelIndex &, int first, int last) {
            events.append(QLatin1StringView(mark) + QString::number(first) + u'-' + QString::number(last));
        };
    };
    const QMetaObject::Connection connections[] = {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, range("+")),
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, range("-")),
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [&events](const QModelIndex &from, const QModelIndex &to) {
                             events.append(u'~' + QString::number(from.row()) + u'-' + QString::number(to.row()));
                         }),
        QObject::connect(&model, &QAbstractItemModel::modelReset, [&events] { events.append(u"reset"_s); }),
    };
    model.sync(next);
    // The receivers refer to the local `events`, so they must not outlive this call.
    for (const auto &connection : connections)
        QObject::disconnect(connection);
    return events;
}

} // namespace

void tst_ValueListModel::followsTheList_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("equal lists") << u"a b c"_s << u"a b c"_s << QStringList();
    QTest::newRow("first fill") << QString() << u"a b c"_s << QStringList{u"+0-2"_s};
    QTest::newRow("emptied") << u"a b c"_s << QString() << QStringList{u"-0-2"_s};
    QTest::newRow("one added at the top") << u"b c d"_s << u"a b c d"_s << QStringList{u"+0-0"_s};
    QTest::newRow("one added at the end") << u"a b c"_s << u"a b c d"_s << QStringList{u"+3-3"_s};
    // Row numbers are those at the moment of each signal: after the insertion the list is "a b c d
    // e", so the dropped "e" is row 4, not 3.
    QTest::newRow("newest first, oldest dropped at the limit")
        << u"b c d e"_s << u"a b c d"_s << QStringList{u"+0-0"_s, u"-4-4"_s};
    QTest::newRow("one removed in the middle") << u"a b c d"_s << u"a b d"_s << QStringList{u"-2-2"_s};
    QTest::newRow("one changed in place") << u"a b c d"_s << u"a x c d"_s << QStringList{u"~1-1"_s};
    // Two ranges, not one from 0 to 3, because "b" and "c" between them stay as they are.
    QTest::newRow("two places changed") << u"a b c d e"_s << u"x b c y e"_s << QStringList{u"~0-0"_s, u"~3-3"_s};
    // A move is told as an insertion and a removal: the new "d" comes in at 0, which shifts the
    // old one from row 3 to row 4.
    QTest::newRow("moved to the top") << u"a b c d"_s << u"d a b c"_s << QStringList{u"+0-0"_s, u"-4-4"_s};
    // The two rows both lists have are changed in place; only the third, "z", is inserted.
    QTest::newRow("everything replaced") << u"a b"_s << u"x y z"_s << QStringList{u"~0-1"_s, u"+2-2"_s};
}

void tst_ValueListModel::followsTheList()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, events);
    ValueListModelOf<QString> model;
    // Nothing is connected yet, so the first fill does not show among the events.
    model.sync(letters(before));

    QCOMPARE(record(model, letters(after)), events);
    QCOMPARE(model.rows(), letters(after));
    QCOMPARE(model.rowCount(), letters(after).size());
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.data(model.index(row), Qt::UserRole), QVariant(letters(after).at(row)));
}

} // namespace ValueListModelTest

QTEST_GUILESS_MAIN(ValueListModelTest::tst_ValueListModel)
#include "tst_ValueListModel.moc"
