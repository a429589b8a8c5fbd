/*
 * Decodes small JSON texts into Row and checks how far one bad member reaches. Row lists its
 * members through jsonFields(), decodeBytes() reads the bytes by that list, and the two Lenient
 * members absorb a wrong type, so the row around them still decodes. The last test moves Lenient
 * outwards, around a whole list.
 */
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/JsonValueCodec.h"
#include "CorvanePlatform/Json/Lenient.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace JsonLenientTest {

/// An outside answer's row: a name taken when it is text, a count when it is an integer, the
/// reading kept as it came.
struct Row {
    Json::Lenient<QString> name;
    Json::Lenient<int> count;
    QJsonValue reading;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("name", &Row::name), Json::fieldOr("count", &Row::count),
                          Json::fieldOr("reading", &Row::reading)};
    }
};

/// Lenient members: a member of the wrong type is none and never fails the value around it.
class tst_JsonLenient : public QObject
{
    Q_OBJECT

private slots:
    void wrongMembersAreNone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<std::optional<int>>("count");
        QTest::addColumn<QJsonValue>("reading");
        using Name = std::optional<QString>;
        using Count = std::optional<int>;
        QTest::newRow("all there") << QByteArray(R"({"name":"a","count":2,"reading":[1]})") << Name(u"a"_s) << Count(2)
                                   << QJsonValue(QJsonArray{1});
        QTest::newRow("empty object") << QByteArray("{}") << Name() << Count() << QJsonValue();
        // The text "2" is not turned into the number 2. A null reading equals a default
        // QJsonValue, which is Null too.
        QTest::newRow("wrong types") << QByteArray(R"({"name":1,"count":"2","reading":null})") << Name() << Count()
                                     << QJsonValue();
        // 1e12 is whole but far above 2147483647, the largest 32-bit int, so count is none instead
        // of a cut-off number. An empty name is still a text and differs from none.
        QTest::newRow("count fractional or too large")
            << QByteArray(R"({"name":"","count":1e12,"reading":"on"})") << Name(u""_s) << Count() << QJsonValue(u"on"_s);
    }

    void wrongMembersAreNone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<QString>, name);
        QFETCH(std::optional<int>, count);
        QFETCH(QJsonValue, reading);
        const Json::Result<Row> row = Json::decodeBytes<Row>(bytes);
        QVERIFY(row);
        QCOMPARE(row->name.value, name);
        QCOMPARE(row->count.value, count);
        QCOMPARE(row->reading, reading);
    }

    void theValueAroundMustStillBeAnObject()
    {
        QVERIFY(!Json::decodeBytes<Row>("[]"));
        // The element 1 is no object, and one failed element fails the whole plain list.
        QVERIFY(!Json::decodeBytes<QList<Row>>(R"([{}, 1])"));
        const Json::Result<Json::Lenient<QList<Row>>> list =
            Json::decodeBytes<Json::Lenient<QList<Row>>>(R"([{}, 1])");
        QVERIFY(list);
        // With Lenient around the list the same bytes decode, but the good element {} is lost with
        // the bad one: the value is none, not a list of one row.
        QVERIFY(!list->value);
    }
};

} // namespace JsonLenientTest

QTEST_GUILESS_MAIN(JsonLenientTest::tst_JsonLenient)
#include "tst_JsonLenient.moc"
