/*
 * Compares the member names of a JSON object with the names a schema declares and requires. Each
 * row gives both as JSON text; fits() parses them and hands the object and the schema value to
 * fitsSchemaKeys(), whose answer must match the row. The values of members play no part, and
 * malformed schemas have rows of their own.
 */
#include "CorvanePlatform/Json/JsonSchemaKeys.h"
#include "CorvanePlatform/Json/JsonValue.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace JsonSchemaKeysTest {

namespace {

const QByteArray clickSchema
    = R"({"type":"object","properties":{"pid":{"type":"integer"},"x":{"type":"number"}},"required":["pid"]})";

} // namespace

class tst_JsonSchemaKeys : public QObject
{
    Q_OBJECT

private slots:
    void fits_data();
    void fits();
};

void tst_JsonSchemaKeys::fits_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QByteArray>("schema");
    QTest::addColumn<bool>("fits");
    QTest::newRow("every member declared, required present") << R"({"pid":3,"x":1})"_ba << clickSchema << true;
    QTest::newRow("values are not checked") << R"({"pid":"three"})"_ba << clickSchema << true;
    QTest::newRow("a member the schema lacks") << R"({"pid":3,"y":1})"_ba << clickSchema << false;
    QTest::newRow("required member missing") << R"({"x":1})"_ba << clickSchema << false;
    QTest::newRow("no members, none required") << "{}"_ba << R"({"type":"object"})"_ba << true;
    // A list under properties declares no names, not even the text "pid" it holds, so pid counts
    // as undeclared.
    QTest::newRow("properties not an object admit no member") << R"({"pid":3})"_ba << R"({"properties":["pid"]})"_ba
                                                              << false;
    // 1 and null are skipped while "pid" in the same list still counts; the object has pid, so it
    // fits.
    QTest::newRow("required entries that are not text passed over")
        << R"({"pid":3})"_ba << R"({"properties":{"pid":{}},"required":[1,null,"pid"]})"_ba << true;
    QTest::newRow("required not a list") << "{}"_ba << R"({"properties":{"pid":{}},"required":"pid"})"_ba << true;
    QTest::newRow("schema not an object") << R"({"pid":3})"_ba << "true"_ba << false;
    // An empty object has no member that could be undeclared, so even a null schema admits it,
    // while the row above fails on pid.
    QTest::newRow("schema not an object, no members") << "{}"_ba << "null"_ba << true;
}

void tst_JsonSchemaKeys::fits()
{
    QFETCH(QByteArray, object);
    QFETCH(QByteArray, schema);
    QFETCH(bool, fits);
    const std::optional<QJsonValue> members = Json::parseValue(object);
    const std::optional<QJsonValue> declared = Json::parseValue(schema);
    // A row with broken JSON stops here, before either optional is dereferenced.
    QVERIFY(members && members->isObject() && declared);
    QCOMPARE(Json::fitsSchemaKeys(members->toObject(), *declared), fits);
}

} // namespace JsonSchemaKeysTest

QTEST_GUILESS_MAIN(JsonSchemaKeysTest::tst_JsonSchemaKeys)
#include "tst_JsonSchemaKeys.moc"
