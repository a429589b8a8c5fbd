/*
 * Checks the helpers that read, compare, write and prune QJsonValue. Two small functions, parsed()
 * and compact(), go from JSON text to a value and back, so that inputs and expected results can be
 * written as JSON. The typed readings answer with an optional: a value of another kind gives none,
 * while an empty text, zero or false is a real answer.
 */
#include "CorvanePlatform/Json/JsonValue.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace JsonValueTest {

namespace {

QJsonValue parsed(QByteArrayView text)
{
    const std::optional<QJsonValue> value = Json::parseValue(text);
    // A bad literal in a test ends the run here; going on with a default value could let a
    // comparison pass by accident.
    if (!value)
        qFatal("not JSON: %s", text.toByteArray().constData());
    return *value;
}

QByteArray compact(const QJsonValue &value)
{
    // The word none is not a JSON text, so a refused value cannot be mistaken for an encoded one.
    return Json::compactText(value).value_or(QByteArrayLiteral("none"));
}

} // namespace

class tst_JsonValue : public QObject
{
    Q_OBJECT

private slots:
    void decodesEachKind_data();
    void decodesEachKind();
    void refusesMalformedDocuments_data();
    void refusesMalformedDocuments();
    void wholeNumberReading_data();
    void wholeNumberReading();
    void readingsOfOtherKinds();
    void equality();
    void encoding();
    void refusesWhatJsonCannotHold();
    void withoutMembers_data();
    void withoutMembers();
};

void tst_JsonValue::decodesEachKind_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("type");
    QTest::newRow("true is a Boolean") << "true"_ba << int(QJsonValue::Bool);
    QTest::newRow("1 is a number") << "1"_ba << int(QJsonValue::Double);
    QTest::newRow("\"1\" is a text") << "\"1\""_ba << int(QJsonValue::String);
    QTest::newRow("null") << " null "_ba << int(QJsonValue::Null);
    QTest::newRow("array") << "[1,\"a\"]"_ba << int(QJsonValue::Array);
    QTest::newRow("object") << "{\"a\":{}}"_ba << int(QJsonValue::Object);
}

void tst_JsonValue::decodesEachKind()
{
    QFETCH(QByteArray, text);
    QFETCH(int, type);
    QCOMPARE(int(parsed(text).type()), type);
}

void tst_JsonValue::refusesMalformedDocuments_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << ""_ba;
    // Between brackets this would be a valid array of two elements, so a reader that wraps its
    // input to accept scalars has to notice the second value.
    QTest::newRow("two values") << "1,2"_ba;
    QTest::newRow("unclosed") << "{\"a\":"_ba;
    // The first bracket closes an array that the text never opened. Put between brackets it reads
    // [1],[2], which is two arrays and not one value.
    QTest::newRow("bracket escape") << "1],[2"_ba;
    QTest::newRow("not JSON") << "hello"_ba;
}

void tst_JsonValue::refusesMalformedDocuments()
{
    QFETCH(QByteArray, text);
    QVERIFY(!Json::parseValue(text));
}

void tst_JsonValue::wholeNumberReading_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<qint64>("expected"); // -1: none
    QTest::newRow("3") << QJsonValue(3) << qint64(3);
    QTest::newRow("0") << QJsonValue(0) << qint64(0);
    QTest::newRow("3.5") << QJsonValue(3.5) << qint64(-1);
    // Here -1 is the marker for none, as in the other rows: a negative number is refused although
    // it is whole.
    QTest::newRow("-1") << QJsonValue(-1) << qint64(-1);
    QTest::newRow("9.3e18") << QJsonValue(9.3e18) << qint64(-1);
    // The double nearest to this number is 2^63, one more than the largest qint64, so converting
    // it back would overflow.
    QTest::newRow("2^63") << parsed("9223372036854775807") << qint64(-1);
    // Doubles just below 2^63 lie 1024 apart, which makes 2^63 - 1024 the last one that fits a
    // qint64.
    QTest::newRow("largest below 2^63") << QJsonValue(9223372036854774784.0) << qint64(9223372036854774784);
    QTest::newRow("text 7") << QJsonValue(u"7"_s) << qint64(-1);
    QTest::newRow("true") << QJsonValue(true) << qint64(-1);
    QTest::newRow("NaN") << QJsonValue(std::numeric_limits<double>::quiet_NaN()) << qint64(-1);
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << qint64(-1);
}

void tst_JsonValue::wholeNumberReading()
{
    QFETCH(QJsonValue, value);
    QFETCH(qint64, expected);
    // Any negative expectation is turned into none, so the table cannot ask for a negative number
    // as a result.
    QCOMPARE(Json::wholeNumber(value), expected < 0 ? std::nullopt : std::optional<qint64>(expected));
}

void tst_JsonValue::readingsOfOtherKinds()
{
    const QJsonValue array = parsed("[1]");
    const QJsonValue text(u"a"_s);
    // Looking up a name in an array or a text gives an undefined value and no failure, so chained
    // lookups need no check of the kind in between.
    QVERIFY(!Json::hasValue(array[u"a"_s]));
    QVERIFY(!Json::hasValue(text[u"a"_s]));
    QVERIFY(text.toArray().isEmpty());
    QVERIFY(!array.isObject());
    QCOMPARE(Json::boolean(parsed(R"({"a":false})")[u"a"_s]), false);
    QVERIFY(!Json::hasValue(parsed(R"({"a":false})")[u"b"_s]));
    // A member that is present but null counts as having no value, the same as a missing one.
    QVERIFY(!Json::hasValue(parsed(R"({"a":null})")[u"a"_s]));
    // QString() equals an empty text, so this passes when the optional holds "" and fails when it
    // is none.
    QCOMPARE(Json::string(parsed(R"({"a":"","b":1})")[u"a"_s]), QString());
    QCOMPARE(Json::string(parsed(R"({"a":"","b":1})")[u"b"_s]), std::nullopt);
    QCOMPARE(Json::number(parsed(R"({"a":"1","b":0})")[u"a"_s]), std::nullopt);
    QCOMPARE(Json::number(parsed(R"({"a":"1","b":0})")[u"b"_s]), 0.0);
    QCOMPARE(Json::boolean(parsed(R"({"a":0})")[u"a"_s]), std::nullopt);
    // A missing member is undefined, which cannot be written as JSON; orNull() makes it an
    // explicit null and leaves other values as they are.
    QCOMPARE(Json::orNull(parsed(R"({})")[u"a"_s]), QJsonValue(QJsonValue::Null));
    QCOMPARE(Json::orNull(QJsonValue(2)), QJsonValue(2));
}

void tst_JsonValue::equality()
{
    // The order of members does not matter and 1 equals 1.0, whereas the order of array elements
    // does matter.
    QCOMPARE(parsed(R"({"a":1,"b":[true,null]})"), parsed(R"({"b":[true,null],"a":1.0})"));
    QVERIFY(parsed("[1,2]") != parsed("[2,1]"));
    QVERIFY(QJsonValue(1) != QJsonValue(u"1"_s));
    QVERIFY(QJsonValue(false) != QJsonValue());
}

void tst_JsonValue::encoding()
{
    QCOMPARE(compact(QJsonObject()), "{}"_ba);
    QCOMPARE(compact(QJsonValue(8192)), "8192"_ba);
    QCOMPARE(compact(QJsonValue(8192.0)), "8192"_ba);
    QCOMPARE(compact(QJsonValue(u"a\"\n"_s)), R"("a\"\n")"_ba);
    QCOMPARE(compact(QJsonValue()), "null"_ba);
    const QJsonValue value = parsed(R"({"k":["é\n\"\\/\u0001\t",2.5,-3,null,{},0.1,1e+300,1e+20,-0,[]],"a":true})");
    // Members come out sorted, a before k. The é stays unescaped, the slash gets no backslash, and
    // -0 is written as 0.
    QCOMPARE(compact(value), R"({"a":true,"k":["é\n\"\\/\u0001\t",2.5,-3,null,{},0.1,1e+300,1e+20,0,[]]})"_ba);
    QCOMPARE(Json::parseValue(compact(value)), value);
}

void tst_JsonValue::refusesWhatJsonCannotHold()
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(!Json::compactText(QJsonValue(infinity)));
    // JSON has no spelling for NaN or infinity. One such number, at whatever depth in these cases,
    // refuses the whole value; no null is put in its place.
    QVERIFY(!Json::compactText(QJsonArray{1, nan}));
    QVERIFY(!Json::compactText(QJsonObject{{u"a"_s, QJsonObject{{u"b"_s, -infinity}}}}));
    QVERIFY(!Json::compactText(QJsonValue(QJsonValue::Undefined)));
}

void tst_JsonValue::withoutMembers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("top level") << R"({"id":1,"name":"a"})"_ba << R"({"name":"a"})"_ba;
    // Both ids go, at the first and the third level. The last element loses its single member but
    // stays as {}, so the array keeps its three elements.
    QTest::newRow("at any depth, arrays in order")
        << R"({"rows":[{"id":2,"v":[{"id":3,"w":0}]},5,{"when":1}]})"_ba << R"({"rows":[{"v":[{"w":0}]},5,{}]})"_ba;
    QTest::newRow("a removed member's value goes with it") << R"({"when":{"name":"kept?"}})"_ba << R"({})"_ba;
    // Names are matched against member keys, not against texts that happen to be the same.
    QTest::newRow("texts equal to a name stay") << R"(["id","when"])"_ba << R"(["id","when"])"_ba;
    QTest::newRow("scalar") << "7"_ba << "7"_ba;
    QTest::newRow("null") << "null"_ba << "null"_ba;
}

void tst_JsonValue::withoutMembers()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    const QSet<QString> names{u"id"_s, u"when"_s};
    QCOMPARE(compact(Json::withoutMembers(parsed(text), names)), expected);
}

} // namespace JsonValueTest

QTEST_GUILESS_MAIN(JsonValueTest::tst_JsonValue)
#include "tst_JsonValue.moc"
