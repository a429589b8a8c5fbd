/*
 * Checks how device data points become controls, texts and an ordered device list, without any
 * network. The tests build devices and specs in memory with tuyaPoint and tuyaDeviceWith, pass
 * them to the builder or to the value types, and compare the results with fixed expectations. Many
 * cases pin what happens to odd input: values outside their range, missing status, zero steps,
 * extreme scales and values of the wrong type. Each test builds its own data, so their order
 * doesn't matter.
 */
#include "CorvaneServices/Home/TuyaControls.h"

#include "CorvaneModels/Home/TuyaState.h"
#include "CorvaneModels/Home/TuyaToken.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace TuyaControlsTest {

namespace {

// The defaults suit points without a range, such as booleans. The scale isn't set here and stays
// at the type's own default, which readout relies on.
TuyaFunction tuyaPoint(const QString &code, TuyaPointType type, qint64 min = 0, qint64 max = 0, qint64 step = 1,
                       QList<QString> options = {})
{
    TuyaFunction function{.code = code, .type = type};
    function.min = min;
    function.max = max;
    function.step = step;
    function.options = std::move(options);
    return function;
}

// The id doubles as the name, and the category stays empty unless a test sets it afterwards.
TuyaDevice tuyaDeviceWith(const QString &id, bool online, QMap<QString, TuyaValue> status)
{
    return TuyaDevice{.id = id, .name = id, .online = online, .category = {}, .uid = {}, .status = std::move(status)};
}

} // namespace

/// The device values and the controls builder: which point gets which control, the shown
/// texts, colours, the readout, the power switch and the order of the notch's devices.
class tst_TuyaControls : public QObject
{
    Q_OBJECT

private slots:
    // Twelve points go in and six controls come out, in the order of the spec. Among those left
    // out are the power switch, a range from 10 to 10 and a choice with one option, where there is
    // nothing to set.
    void controlsForPoints()
    {
        const TuyaDevice device = tuyaDeviceWith(u"d"_s, true, {{u"bright_value_v2"_s, TuyaValue::fromInt(5000)},
                                                                {u"colour_data"_s, TuyaValue::fromString(uR"({"h":240,"s":255,"v":128})"_s)},
                                                                {u"colour_data_v2"_s, TuyaValue::fromString(uR"({"h":0,"s":500})"_s)}});
        const TuyaSpec spec{u"dj"_s,
                            {tuyaPoint(u"switch_1"_s, TuyaPointType::boolean), tuyaPoint(u"child_lock"_s, TuyaPointType::boolean),
                             tuyaPoint(u"countdown_1"_s, TuyaPointType::integer, 0, 86400),
                             tuyaPoint(u"relay_status"_s, TuyaPointType::enumeration, 0, 0, 1, {u"a"_s, u"b"_s}),
                             tuyaPoint(u"same"_s, TuyaPointType::integer, 10, 10),
                             tuyaPoint(u"bright_value_v2"_s, TuyaPointType::integer, 10, 1000, 0),
                             tuyaPoint(u"level"_s, TuyaPointType::integer, 0, 5),
                             tuyaPoint(u"fan_speed"_s, TuyaPointType::enumeration, 0, 0, 1, {u"low"_s, u"high"_s}),
                             tuyaPoint(u"mode"_s, TuyaPointType::enumeration, 0, 0, 1, {u"only"_s}),
                             tuyaPoint(u"colour_data"_s, TuyaPointType::json),
                             tuyaPoint(u"colour_data_v2"_s, TuyaPointType::json),
                             tuyaPoint(u"color_data"_s, TuyaPointType::json)},
                            {}};
        const QList<TuyaControl> controls = TuyaControls::build(device, spec);
        QList<QString> codes;
        for (const TuyaControl &control : controls)
            codes.append(control.code());
        QCOMPARE(codes, (QList<QString>{u"child_lock"_s, u"bright_value_v2"_s, u"level"_s, u"fan_speed"_s,
                                        u"colour_data"_s, u"colour_data_v2"_s}));
        // The device reports no child_lock value, so the toggle starts off. Its label is made from
        // the code.
        QCOMPARE(std::get<TuyaToggle>(controls.at(0).payload), (TuyaToggle{u"child_lock"_s, u"Child Lock"_s, false}));
        const TuyaLevel &bright = std::get<TuyaLevel>(controls.at(1).payload);
        // The reported 5000 is held to the maximum of 1000, and the step of 0 becomes 1, so the
        // control can still move.
        QCOMPARE(bright.value, 1000);
        QCOMPARE(bright.step, 1);
        QCOMPARE(bright.label, u"Brightness"_s);
        QVERIFY(bright.showsPercent);
        // The percentage is measured from the minimum: (505 - 10) / (1000 - 10) is 50%.
        QCOMPARE(bright.display(505), u"50%"_s);
        const TuyaLevel &level = std::get<TuyaLevel>(controls.at(2).payload);
        QCOMPARE(level.symbol, u"slider.horizontal.3"_s);
        // With no reported value, the level starts at 0, the low end of its range, and the choice
        // below takes its first option.
        QCOMPARE(level.value, 0);
        const TuyaChoice &speed = std::get<TuyaChoice>(controls.at(3).payload);
        QCOMPARE(speed.value, u"low"_s);
        QCOMPARE(speed.symbol, u"fanblades.fill"_s);
        // colour_data counts to 255 and colour_data_v2 to 1000, so 255 of 255 gives a saturation
        // of 1.0 here and 500 of 1000 gives 0.5 below. The second colour has no "v", which is read
        // as full brightness.
        QCOMPARE(std::get<TuyaColor>(controls.at(4).payload), (TuyaColor{u"colour_data"_s, 240, 1.0, 128.0 / 255, 255}));
        QCOMPARE(std::get<TuyaColor>(controls.at(5).payload), (TuyaColor{u"colour_data_v2"_s, 0, 0.5, 1.0, 1000}));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        TuyaLevel percent{.code = {}, .label = {}, .symbol = {}, .value = 0, .min = 0, .max = 200};
        percent.showsPercent = true;
        TuyaLevel degrees{.code = {}, .label = {}, .symbol = {}, .value = 0, .min = 0, .max = 500, .step = 1, .scale = 1, .unit = u"°C"_s};
        QTest::newRow("percent") << percent.display(100) << u"50%"_s;
        // A value over the maximum isn't held when shown: 300 of 200 reads 150%.
        QTest::newRow("over the range") << percent.display(300) << u"150%"_s;
        // The scale is the number of decimal places, so 215 with scale 1 reads 21.5.
        QTest::newRow("scaled with unit") << degrees.display(215) << u"21.5°C"_s;
        QTest::newRow("scale 0") << TuyaControls::format(7, 0) << u"7"_s;
        // A negative scale acts like 0 and doesn't multiply the value.
        QTest::newRow("scale -1") << TuyaControls::format(7, -1) << u"7"_s;
        QTest::newRow("scale 2") << TuyaControls::format(7, 2) << u"0.07"_s;
        QTest::newRow("negative") << TuyaControls::format(-5, 2) << u"-0.05"_s;
        // The scale is limited to nine places, so an absurd one from a device can't produce an
        // endless string.
        QTest::newRow("huge scale held") << TuyaControls::format(7, 2000000000) << u"0.000000007"_s;
        QTest::newRow("option") << TuyaChoice::title(u"white_light"_s) << u"White Light"_s;
        // The rest of each word is lowered, not just its first letter raised, and underscores
        // become spaces.
        QTest::newRow("upper option") << TuyaChoice::title(u"LEVEL_2"_s) << u"Level 2"_s;
    }
    void texts()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    void colourValue()
    {
        const TuyaColor color{u"c"_s, 0, 1, 1, 1000};
        // The hue rounds to 360 and wraps to 0. A brightness of 0 is raised to one hundredth of
        // the scale, here 10 of 1000.
        QCOMPARE(color.value(359.6, 1, 0), TuyaValue::fromColor(0, 1000, 10));
        // 725 degrees is two full turns and 5 more. The next line shows that a negative hue is
        // passed on as it is, not turned into 330.
        QCOMPARE(color.value(725, 0.5, 1), TuyaValue::fromColor(5, 500, 1000));
        QCOMPARE(color.value(-30, 1, 1), TuyaValue::fromColor(-30, 1000, 1000));
        // On the 255 scale, one hundredth is 2.55, which rounds to 3.
        QCOMPARE((TuyaColor{u"c"_s, 0, 1, 1, 255}).value(0, 1, 0), TuyaValue::fromColor(0, 255, 3));
        // In the form a status uses, a colour is compact JSON text, which lets a sent colour be
        // compared with a reported one.
        QCOMPARE(TuyaValue::fromColor(120, 1000, 500).statusForm(), TuyaValue::fromString(uR"({"h":120,"s":1000,"v":500})"_s));
    }

    void readout()
    {
        const TuyaDevice device = tuyaDeviceWith(u"d"_s, true, {{u"temp_current"_s, TuyaValue::fromInt(215)},
                                                                {u"humidity_value"_s, TuyaValue::fromInt(48)},
                                                                {u"cur_power"_s, TuyaValue::fromInt(12)}});
        // Without a spec, built-in scales apply: 215 reads 21.5 and a power of 12 reads 1.2.
        QCOMPARE(TuyaControls::readout(device, std::nullopt), u"21.5°C · 48% · 1.2W"_s);
        TuyaFunction power = tuyaPoint(u"cur_power"_s, TuyaPointType::integer);
        const TuyaSpec spec{{}, {}, {power}};
        // Once the spec describes cur_power, its scale replaces the built-in one and 12 stays 12.
        // The temperature isn't in the spec and keeps its built-in scale.
        QCOMPARE(TuyaControls::readout(device, spec), u"21.5°C · 48% · 12W"_s);
        const TuyaDevice boolTemperature = tuyaDeviceWith(u"d"_s, true, {{u"va_temperature"_s, TuyaValue::fromBool(true)},
                                                                         {u"temp_current"_s, TuyaValue::fromInt(215)}});
        // The boolean va_temperature is found first and yields no text, and the usable
        // temp_current isn't tried in its place.
        QVERIFY(!TuyaControls::readout(boolTemperature, std::nullopt));
    }

    void switchAndSymbol()
    {
        const TuyaDevice device = tuyaDeviceWith(u"d"_s, true, {{u"switch_led"_s, TuyaValue::fromInt(1)},
                                                                {u"switch_1"_s, TuyaValue::fromBool(true)}});
        // switch_led holds an integer, so it is passed over for switch_1, which holds a boolean.
        QCOMPARE(device.switchCode(), u"switch_1"_s);
        QCOMPARE(device.isOn(), true);
        QVERIFY(!tuyaDeviceWith(u"e"_s, true, {}).isOn());
        TuyaDevice light = device;
        light.category = u"dj"_s;
        QCOMPARE(light.symbol(), u"lightbulb.fill"_s);
        light.category = u"DJ"_s;
        // The category match is case-sensitive, so "DJ" gets the general symbol.
        QCOMPARE(light.symbol(), u"house.fill"_s);
    }

    void valuesFromJson_data()
    {
        // The values are wrapped in an array because a bare value isn't accepted as a JSON
        // document by every Qt version.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected"); // invalid: none
        QTest::newRow("true") << QByteArray("[true]") << QVariant::fromValue(TuyaValue::fromBool(true));
        QTest::newRow("1") << QByteArray("[1]") << QVariant::fromValue(TuyaValue::fromInt(1));
        // Fractions are cut towards zero: 21.5 gives 21 and -2.5 gives -2, where rounding down
        // would give -3.
        QTest::newRow("21.5") << QByteArray("[21.5]") << QVariant::fromValue(TuyaValue::fromInt(21));
        QTest::newRow("-2.5") << QByteArray("[-2.5]") << QVariant::fromValue(TuyaValue::fromInt(-2));
        // 1e300 doesn't fit in 64 bits, and converting it directly would be undefined, so it must
        // be held to the largest integer.
        QTest::newRow("1e300 held") << QByteArray("[1e300]")
                                    << QVariant::fromValue(TuyaValue::fromInt(std::numeric_limits<qint64>::max()));
        // An object is kept as compact JSON text with its keys sorted, so the order in which they
        // arrived doesn't affect equality.
        QTest::newRow("object") << QByteArray(R"([{"b":1,"a":2}])") << QVariant::fromValue(TuyaValue::fromString(uR"({"a":2,"b":1})"_s));
        QTest::newRow("null") << QByteArray("[null]") << QVariant();
    }
    void valuesFromJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        const std::optional<TuyaValue> read = TuyaValue::from(QJsonDocument::fromJson(json).array().at(0));
        // Compares presence first, so the null row ends here without reading a value that isn't
        // there.
        QCOMPARE(read.has_value(), expected.isValid());
        if (read)
            QCOMPARE(*read, expected.value<TuyaValue>());
    }

    void tokenValidity()
    {
        const QDateTime expiry(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
        const TuyaToken token{u"T"_s, expiry};
        // A token stops being valid 60 seconds before it expires, and that exact moment already
        // counts as too late.
        QVERIFY(token.isValid(expiry.addSecs(-61)));
        QVERIFY(!token.isValid(expiry.addSecs(-60)));
    }

    void notchOrder_data()
    {
        QTest::addColumn<QList<QString>>("pinned");
        QTest::addColumn<QList<QString>>("shown");
        // c and a have a boolean switch, d and b don't count as switchable, and within each pair
        // the online device leads. That c is switched off makes no difference.
        QTest::newRow("unpinned: switchable first, online first") << QList<QString>() << QList<QString>{u"c"_s, u"a"_s, u"d"_s, u"b"_s};
        // With pins set, devices that aren't pinned are left out, and the unknown id zzz is
        // skipped without leaving a gap.
        QTest::newRow("pins in pin order") << QList<QString>{u"b"_s, u"zzz"_s, u"a"_s} << QList<QString>{u"b"_s, u"a"_s};
        // Pins that match nothing give an empty list, not the unpinned order.
        QTest::newRow("no pin matches") << QList<QString>{u"zzz"_s} << QList<QString>();
    }
    void notchOrder()
    {
        QFETCH(QList<QString>, pinned);
        QFETCH(QList<QString>, shown);
        TuyaState state;
        state.devices = {tuyaDeviceWith(u"a"_s, false, {{u"switch"_s, TuyaValue::fromBool(true)}}),
                         tuyaDeviceWith(u"b"_s, false, {}),
                         tuyaDeviceWith(u"c"_s, true, {{u"switch"_s, TuyaValue::fromBool(false)}}),
                         tuyaDeviceWith(u"d"_s, true, {{u"power"_s, TuyaValue::fromInt(1)}})};
        state.pinned = pinned;
        QList<QString> ids;
        for (const TuyaDevice &device : state.notchDevices())
            ids.append(device.id);
        QCOMPARE(ids, shown);
    }
};

} // namespace TuyaControlsTest

// Stands after the namespace closes because the macro specialises a Qt template and must be used
// at global scope.
Q_DECLARE_METATYPE(TuyaValue)

QTEST_GUILESS_MAIN(TuyaControlsTest::tst_TuyaControls)
#include "tst_TuyaControls.moc"
