/*
 * Runs the to-do rules against one fixed moment and one fixed time zone, so no result depends on
 * the clock or zone of the machine. Small helpers build items with sensible defaults and reduce
 * lists to ids, which keeps the tables short and failed comparisons readable. The first tests
 * cover pure functions for order, due state, counts and filtering; the last ones send items
 * through JSON to fix what is accepted and what is written.
 */
#include "CorvaneModels/Information/TodoItem.h"
#include "CorvaneModels/Information/TodoList.h"
#include "CorvaneModels/Information/TodoStore.h"
#include "CorvanePlatform/Json/Json.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace TodoStoreTest {

namespace {

const QTimeZone berlin("Europe/Berlin");
// 15:00 local time in Berlin (winter, UTC+1).
const QDateTime todoNow(QDate(2026, 1, 15), QTime(15, 0), berlin);

QDateTime dayAt(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute), berlin);
}

// With only an id this gives an open, undated item in the inbox list, created on 1 January at
// 09:00. Items that leave the creation time alone therefore tie on it, which the sorting rows use.
TodoItem item(const QString &id, std::optional<QDateTime> due = std::nullopt, bool done = false,
              QDateTime created = dayAt(1, 9))
{
    TodoItem value;
    value.id = id;
    value.title = u"Task "_s + id;
    value.listID = u"inbox"_s;
    value.dueDate = std::move(due);
    value.isDone = done;
    value.createdAt = std::move(created);
    return value;
}

// Keeps the order of the input, so comparing the result also checks the position of each item.
QStringList ids(const QList<TodoItem> &items)
{
    QStringList texts;
    for (const TodoItem &value : items)
        texts.append(value.id);
    return texts;
}

} // namespace

/// The to-do rules: display order, due tests, counts and the stored form.
class tst_TodoStore : public QObject
{
    Q_OBJECT

private slots:
    void sorting_data();
    void sorting();
    void dueRules_data();
    void dueRules();
    void summary_data();
    void summary();
    void listFilter();
    void priorities();
    void storedItems_data();
    void storedItems();
    void absentOptionalsAreNotWritten();
};

void tst_TodoStore::sorting_data()
{
    QTest::addColumn<QList<TodoItem>>("input");
    QTest::addColumn<QStringList>("order");
    // The done flag is compared before any date: the 10 January item comes after the 20 January
    // one because it is done.
    QTest::newRow("done after open even when due earlier")
        << QList<TodoItem>{item(u"done"_s, dayAt(10, 8), true), item(u"open"_s, dayAt(20, 8))}
        << QStringList{u"open"_s, u"done"_s};
    QTest::newRow("dated by due date, undated last")
        << QList<TodoItem>{item(u"undated"_s), item(u"late"_s, dayAt(20, 8)), item(u"soon"_s, dayAt(16, 8))}
        << QStringList{u"soon"_s, u"late"_s, u"undated"_s};
    // The empty braces stand for no due date, so only the creation time can separate these two.
    QTest::newRow("undated by creation time")
        << QList<TodoItem>{item(u"newer"_s, {}, false, dayAt(3, 9)), item(u"older"_s, {}, false, dayAt(2, 9))}
        << QStringList{u"older"_s, u"newer"_s};
    QTest::newRow("same due date by creation time")
        << QList<TodoItem>{item(u"newer"_s, dayAt(16, 8), false, dayAt(3, 9)), item(u"older"_s, dayAt(16, 8), false, dayAt(2, 9))}
        << QStringList{u"older"_s, u"newer"_s};
    // Done flag, due date and creation time are all equal here, so b, a, c must come back as b, a,
    // c. The sort has to be stable, and the id is no tie-breaker.
    QTest::newRow("identical keys keep input order")
        << QList<TodoItem>{item(u"b"_s), item(u"a"_s), item(u"c"_s)} << QStringList{u"b"_s, u"a"_s, u"c"_s};
    // The date rules apply again inside the done group: d1 has a due date and so precedes the
    // undated d2.
    QTest::newRow("done items ordered among themselves")
        << QList<TodoItem>{item(u"d2"_s, {}, true), item(u"o"_s), item(u"d1"_s, dayAt(16, 8), true)}
        << QStringList{u"o"_s, u"d1"_s, u"d2"_s};
}

void tst_TodoStore::sorting()
{
    QFETCH(QList<TodoItem>, input);
    QFETCH(QStringList, order);
    QCOMPARE(ids(TodoStore::sorted(input)), order);
}

void tst_TodoStore::dueRules_data()
{
    QTest::addColumn<TodoItem>("value");
    QTest::addColumn<bool>("overdue");
    QTest::addColumn<bool>("today");
    // The four numbers are overdue, still due today, done and total.
    QTest::addColumn<TodoStats>("counts");
    // Overdue means strictly before now: an item due at 15:00 is not yet late at 15:00.
    QTest::newRow("due exactly now") << item(u"a"_s, todoNow) << false << true << TodoStats{0, 1, 0, 1};
    // Both tests are true for this item, yet the counts put it under overdue only, so the two
    // numbers can be added without counting it twice.
    QTest::newRow("earlier today: overdue, counted once")
        << item(u"a"_s, dayAt(15, 8)) << true << true << TodoStats{1, 0, 0, 1};
    QTest::newRow("later today") << item(u"a"_s, dayAt(15, 23, 59)) << false << true << TodoStats{0, 1, 0, 1};
    // The end of today is exclusive: 16 January 00:00 already belongs to tomorrow.
    QTest::newRow("next local midnight") << item(u"a"_s, dayAt(16, 0)) << false << false << TodoStats{0, 0, 0, 1};
    QTest::newRow("yesterday") << item(u"a"_s, dayAt(14, 23, 59)) << true << false << TodoStats{1, 0, 0, 1};
    // A done item is neither overdue nor due today, whatever its date; it counts only as done and
    // in the total.
    QTest::newRow("done and past due") << item(u"a"_s, dayAt(10, 8), true) << false << false << TodoStats{0, 0, 1, 1};
    QTest::newRow("undated") << item(u"a"_s) << false << false << TodoStats{0, 0, 0, 1};
    // 23:30 UTC of the 14th is 00:30 of the 15th in Berlin: the local date decides.
    QTest::newRow("same local day, other UTC day")
        << item(u"a"_s, QDateTime(QDate(2026, 1, 14), QTime(23, 30), QTimeZone::utc())) << true << true
        << TodoStats{1, 0, 0, 1};
}

void tst_TodoStore::dueRules()
{
    QFETCH(TodoItem, value);
    QFETCH(bool, overdue);
    QFETCH(bool, today);
    QFETCH(TodoStats, counts);
    // This test compares two instants and needs no zone, while the next one compares calendar
    // dates and does.
    QCOMPARE(TodoStore::isOverdue(value, todoNow), overdue);
    QCOMPARE(TodoStore::isDueToday(value, todoNow, berlin), today);
    QCOMPARE(TodoStore::stats({value}, todoNow, berlin), counts);
}

void tst_TodoStore::summary_data()
{
    QTest::addColumn<QList<TodoItem>>("input");
    QTest::addColumn<TodoStats>("counts");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QList<TodoItem>() << TodoStats{} << u"No tasks"_s;
    QTest::newRow("one of three done, two overdue")
        << QList<TodoItem>{item(u"a"_s, dayAt(15, 8)), item(u"b"_s, dayAt(12, 8)), item(u"c"_s, {}, true)}
        << TodoStats{2, 0, 1, 3} << u"1/3 \u00B7 2 overdue"_s;
    // With nothing overdue, the dot and the second part are left out.
    QTest::newRow("all done") << QList<TodoItem>{item(u"a"_s, dayAt(10, 8), true), item(u"b"_s, {}, true)}
                              << TodoStats{0, 0, 2, 2} << u"2/2"_s;
}

void tst_TodoStore::summary()
{
    QFETCH(QList<TodoItem>, input);
    QFETCH(TodoStats, counts);
    QFETCH(QString, text);
    QCOMPARE(TodoStore::stats(input, todoNow, berlin), counts);
    QCOMPARE(TodoStore::summaryText(input, todoNow, berlin), text);
}

void tst_TodoStore::listFilter()
{
    TodoItem work = item(u"w"_s);
    work.listID = u"work"_s;
    const QList<TodoItem> all{item(u"a"_s), work, item(u"b"_s, {}, true)};
    // No list id means all lists, and the input order is kept.
    QCOMPARE(ids(TodoStore::items(all, std::nullopt)), (QStringList{u"a"_s, u"w"_s, u"b"_s}));
    QCOMPARE(ids(TodoStore::items(all, u"inbox"_s)), (QStringList{u"a"_s, u"b"_s}));
    // List ids are matched exactly, so "Work" does not find "work" and the result is empty.
    QCOMPARE(ids(TodoStore::items(all, u"Work"_s)), QStringList());
    QCOMPARE(ids(TodoStore::incomplete(all)), (QStringList{u"a"_s, u"w"_s}));
}

void tst_TodoStore::priorities()
{
    QCOMPARE(title(TodoPriority::low), u"Low"_s);
    QCOMPARE(title(TodoPriority::high), u"High"_s);
    QCOMPARE(symbol(TodoPriority::medium), u"flag.fill"_s);
    QCOMPARE(symbol(TodoPriority::high), u"exclamationmark.triangle.fill"_s);
}

void tst_TodoStore::storedItems_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("count"); // -1: unreadable
    // Holds just the required fields, so rows can wrap it in an array alone or beside a second
    // item.
    const QByteArray good = R"({"id":"A","title":"t","priority":"high","listID":"inbox","isDone":false,"createdAt":0})";
    QTest::newRow("optionals missing") << QByteArray("[" + good + "]") << 1;
    QTest::newRow("optionals null")
        << QByteArray(R"([{"id":"A","title":"t","notes":null,"dueDate":null,"completedAt":null,"priority":"low","listID":"x","isDone":true,"createdAt":1.5}])")
        << 1;
    // The first item is readable, but one unknown priority fails the whole array; the bad item is
    // not skipped.
    QTest::newRow("urgent fails the array")
        << QByteArray("[" + good + R"(,{"id":"B","title":"t","priority":"urgent","listID":"inbox","isDone":false,"createdAt":0}])")
        << -1;
    // Values are not converted between types: a text where a bool belongs is an error.
    QTest::newRow("isDone as text")
        << QByteArray(R"([{"id":"A","title":"t","priority":"low","listID":"x","isDone":"no","createdAt":0}])") << -1;
    QTest::newRow("createdAt missing")
        << QByteArray(R"([{"id":"A","title":"t","priority":"low","listID":"x","isDone":false}])") << -1;
}

void tst_TodoStore::storedItems()
{
    QFETCH(QByteArray, json);
    QFETCH(int, count);
    const Json::Result<QList<TodoItem>> read = Json::decodeBytes<QList<TodoItem>>(json);
    QCOMPARE(read.hasValue(), count >= 0);
    // The list may be touched only after a successful read. The check on first() also needs at
    // least one item, so a row expecting zero would need its own handling.
    if (read) {
        QCOMPARE(read->size(), count);
        // A missing key and an explicit null must both end up as an empty optional.
        QVERIFY(!read->first().notes && !read->first().dueDate && !read->first().completedAt);
    }
}

void tst_TodoStore::absentOptionalsAreNotWritten()
{
    const QByteArray written = Json::encodeBytes(QList<TodoItem>{item(u"A"_s)});
    const QJsonObject object = QJsonDocument::fromJson(written).array().first().toObject();
    QVERIFY(!object.contains(u"notes"_s));
    QVERIFY(!object.contains(u"dueDate"_s));
    QVERIFY(!object.contains(u"completedAt"_s));
    // item() sets no priority, so this fixes the default as well as its stored form, the raw text.
    QCOMPARE(object.value(u"priority"_s).toString(), u"medium"_s);
    // Comparing with a newly built item works because item() uses fixed values only, no clock and
    // no random id.
    QCOMPARE(Json::decodeBytes<QList<TodoItem>>(written).value(), QList<TodoItem>{item(u"A"_s)});
}

} // namespace TodoStoreTest

QTEST_GUILESS_MAIN(TodoStoreTest::tst_TodoStore)
#include "tst_TodoStore.moc"
