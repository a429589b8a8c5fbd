/*
 * Checks what the smart-home band derives from a TuyaState, first through the plain functions of
 * SmartHomeBandLogic and then through the two view models that follow a SmartHomeState. Each test
 * builds its state with SmartHomeFixtures::make, hands it over with setTuya and compares the
 * derived tiles, controls or sections. The table-driven tests take their rows from the slot of the
 * same name ending in _data, which Qt Test runs first.
 */
#include "CorvanePanelUI/Bands/SmartHome/SmartHomeBandLogic.h"
#include "CorvanePanelUI/Bands/SmartHome/SmartHomeBandModel.h"
#include "CorvanePanelUI/Bands/SmartHome/SmartHomeControlsModel.h"

#include "SmartHomeFixtures.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SmartHomeBandLogicTest {

/// The band's texts worked out from the state: each tile's status line by its precedence
/// (offline, readings, on or off, nothing) and the colour swatch that reads as selected.
class tst_SmartHomeBandLogic : public QObject
{
    Q_OBJECT

private slots:
    void statusLine_data()
    {
        QTest::addColumn<QVariantMap>("device");
        QTest::addColumn<QString>("line");
        // The device also has a temperature reading, so the row fails if readings are looked at
        // before the online flag.
        QTest::newRow("offline wins") << QVariantMap{{u"id"_s, u"a"_s}, {u"online"_s, false},
                                                     {u"status"_s, QVariantMap{{u"temp_current"_s, 215}}}}
                                      << u"Offline"_s;
        // The switch is on as well, but the reading takes the line. The raw 125 is expected as
        // 12.5W, so the power value counts in tenths of a watt.
        QTest::newRow("readings before on") << QVariantMap{{u"id"_s, u"a"_s},
                                                           {u"status"_s, QVariantMap{{u"switch"_s, true}, {u"cur_power"_s, 125}}}}
                                            << u"12.5W"_s;
        QTest::newRow("off") << QVariantMap{{u"id"_s, u"a"_s}, {u"status"_s, QVariantMap{{u"switch"_s, false}}}} << u"Off"_s;
        // A device with no status at all has an empty line; QString compares null and empty as
        // equal, so either passes.
        QTest::newRow("nothing") << QVariantMap{{u"id"_s, u"a"_s}} << QString();
    }
    void statusLine()
    {
        QFETCH(QVariantMap, device);
        QFETCH(QString, line);
        SmartHomeState state;
        // The map leaves out "connected", so this also expects tiles to be built for a state that
        // is not connected.
        state.setTuya(SmartHomeFixtures::make({{u"devices"_s, QVariantList{device}}}));
        const QList<SmartHomeDeviceTile> tiles = SmartHomeBandLogic::content(&state, {}).tiles;
        // QCOMPARE returns from the test on a mismatch, which keeps first() from running on an
        // empty list.
        QCOMPARE(tiles.size(), 1);
        QCOMPARE(tiles.first().status, line);
    }

    void swatchSelection_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<int>("selected"); // -1: none
        // Hue 123 is expected to select the swatch at 120, so a near hue is enough. The next row
        // keeps the hue and lowers only the saturation, from 800 to 500 of 1000, and expects no
        // selection.
        QTest::newRow("123 degrees, saturation 0.8") << uR"({"h":123,"s":800,"v":1000})"_s << 120;
        QTest::newRow("saturation 0.5") << uR"({"h":123,"s":500,"v":1000})"_s << -1;
    }
    void swatchSelection()
    {
        QFETCH(QString, colour);
        QFETCH(int, selected);
        SmartHomeState state;
        // The device needs both parts: the spec entry describes the colour point, and the status
        // holds its current value as JSON text.
        state.setTuya(SmartHomeFixtures::make(
            {{u"devices"_s, QVariantList{QVariantMap{{u"id"_s, u"a"_s}, {u"status"_s, QVariantMap{{u"colour_data_v2"_s, colour}}}}}},
             {u"specs"_s, QVariantMap{{u"a"_s, QVariantList{QVariantMap{{u"code"_s, u"colour_data_v2"_s}, {u"type"_s, u"Json"_s}}}}}}}));
        const QList<SmartHomeControl> controls = SmartHomeBandLogic::controls(&state, u"a"_s).controls;
        QCOMPARE(controls.size(), 1);
        QCOMPARE(controls.first().kind, SmartHomeControl::Kind::Color);
        // Stays -1 when no swatch is selected, matching the value the rows use for none.
        int found = -1;
        for (const SmartHomeSwatch &swatch : controls.first().swatches) {
            if (swatch.selected)
                found = swatch.hue;
        }
        QCOMPARE(found, selected);
    }

    // What the band shows under its header and below the strip, in the order it decides them.
    void contentAndBelow_data()
    {
        using Content = SmartHomeBandContent::Content;
        using Below = SmartHomeBandContent::Below;
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<Content>("content");
        QTest::addColumn<Below>("below");
        const QVariantList lamp{QVariantMap{{u"id"_s, u"lamp"_s}}};
        const QVariantList scenes{QVariantMap{{u"id"_s, u"s1"_s}, {u"name"_s, u"Evening"_s}}};
        QTest::newRow("not set up") << QVariantMap{} << QString() << Content::Setup << Below::Hint;
        // Busy with no devices yet is what makes this the loading case; the next row has a device
        // and is not busy.
        QTest::newRow("first load") << QVariantMap{{u"connected"_s, true}, {u"busy"_s, true}} << QString()
                                    << Content::Loading << Below::Hint;
        QTest::newRow("devices") << QVariantMap{{u"connected"_s, true}, {u"devices"_s, lamp}} << QString()
                                 << Content::Devices << Below::Hint;
        // This row and the next share the same fields and differ only in the selection, which
        // shows that a selected device's controls take the place of the scenes.
        QTest::newRow("scenes when none is selected")
            << QVariantMap{{u"connected"_s, true}, {u"devices"_s, lamp}, {u"scenes"_s, scenes}} << QString()
            << Content::Devices << Below::Scenes;
        QTest::newRow("controls of the selected device")
            << QVariantMap{{u"connected"_s, true}, {u"devices"_s, lamp}, {u"scenes"_s, scenes}} << u"lamp"_s
            << Content::Devices << Below::Controls;
        // An id that matches no device must not open the controls. With no scenes in the state
        // either, the hint is what remains.
        QTest::newRow("an unknown selection") << QVariantMap{{u"connected"_s, true}, {u"devices"_s, lamp}} << u"gone"_s
                                              << Content::Devices << Below::Hint;
    }
    void contentAndBelow()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QString, selected);
        SmartHomeState state;
        state.setTuya(SmartHomeFixtures::make(fields));
        const SmartHomeBandContent content = SmartHomeBandLogic::content(&state, selected);
        // QTEST compares with the current row's column of that name, so the names here must match
        // those given to addColumn.
        QTEST(content.content, "content");
        QTEST(content.below, "below");
    }

    // The view models follow the state and their inputs; a level's text follows its slider.
    void modelsFollowTheState()
    {
        // Declared before the models that point to it, so it is destroyed after them.
        SmartHomeState state;
        SmartHomeBandModel band;
        band.setState(&state);
        QCOMPARE(band.content().content, SmartHomeBandContent::Content::Setup);
        // Created after setState, so the count covers only what follows and the single setTuya
        // below must give exactly one signal.
        QSignalSpy changed(&band, &FollowingViewModel::changed);
        // The brightness is halfway through the range given below: (505 - 10) / (1000 - 10) = 0.5,
        // hence the 50% expected later. Dividing by the maximum alone would give 50.5%.
        const QVariantMap lamp{{u"id"_s, u"lamp"_s}, {u"category"_s, u"dj"_s},
                               {u"status"_s, QVariantMap{{u"switch_led"_s, true}, {u"bright_value"_s, 505}}}};
        state.setTuya(SmartHomeFixtures::make(
            {{u"connected"_s, true}, {u"devices"_s, QVariantList{lamp}},
             {u"specs"_s, QVariantMap{{u"lamp"_s, QVariantList{QVariantMap{{u"code"_s, u"bright_value"_s},
                                                                          {u"type"_s, u"Integer"_s},
                                                                          {u"min"_s, 10},
                                                                          {u"max"_s, 1000}}}}}}}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(band.content().content, SmartHomeBandContent::Content::Devices);
        band.setSelectedID(u"lamp"_s);
        QCOMPARE(band.content().below, SmartHomeBandContent::Below::Controls);
        QVERIFY(band.content().tiles.first().selected);

        SmartHomeControlsModel controls;
        controls.setState(&state);
        // With a state but no device id yet, the model reports NoDevice; setting the id is enough
        // to make it work out the controls.
        QCOMPARE(controls.controls().content, SmartHomeDeviceControls::Content::NoDevice);
        controls.setDeviceID(u"lamp"_s);
        QCOMPARE(controls.controls().content, SmartHomeDeviceControls::Content::Controls);
        QCOMPARE(controls.controls().controls.first().kind, SmartHomeControl::Kind::Level);
        QCOMPARE(controls.controls().controls.first().display, u"50%"_s);
        // The text follows the position passed in, not the stored 505, and a position just past
        // the maximum of 1000 still reads 100%. A code without a control gives an empty text.
        QCOMPARE(controls.levelText(u"bright_value"_s, 1000.7), u"100%"_s);
        QCOMPARE(controls.levelText(u"nothing"_s, 1), QString());
        // The device id is still set here, so dropping the state alone must bring the result back
        // to a default-constructed one.
        controls.setState(nullptr);
        QCOMPARE(controls.controls(), SmartHomeDeviceControls());
    }

    // Pins the boundary between the two ways of showing an enum: four options stay out of a menu,
    // a fifth turns it into one. The device has no status, so both controls come from the specs
    // alone.
    void fiveOptionsMakeAMenu()
    {
        SmartHomeState state;
        const QVariantList four{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
        QVariantList five = four;
        five.append(u"e"_s);
        state.setTuya(SmartHomeFixtures::make(
            {{u"devices"_s, QVariantList{QVariantMap{{u"id"_s, u"x"_s}}}},
             {u"specs"_s, QVariantMap{{u"x"_s, QVariantList{
                 QVariantMap{{u"code"_s, u"mode"_s}, {u"type"_s, u"Enum"_s}, {u"options"_s, four}},
                 QVariantMap{{u"code"_s, u"level"_s}, {u"type"_s, u"Enum"_s}, {u"options"_s, five}}}}}}}));
        const QList<SmartHomeControl> controls = SmartHomeBandLogic::controls(&state, u"x"_s).controls;
        QCOMPARE(controls.size(), 2);
        // Controls are expected in spec order, so index 0 is "mode" with four options and index 1
        // is "level" with five.
        QCOMPARE(controls.at(0).menu, false);
        QCOMPARE(controls.at(1).menu, true);
        // No current value was given, and the expected title is the first option "a" with a
        // capital letter, not the code "level".
        QCOMPARE(controls.at(1).title, u"A"_s);
        QCOMPARE(controls.at(1).options.size(), 5);
    }
};

} // namespace SmartHomeBandLogicTest

// Supplies main() and runs the private slots. The class has Q_OBJECT inside a .cpp file, so its
// generated moc code has to be included after the class, as done below.
QTEST_MAIN(SmartHomeBandLogicTest::tst_SmartHomeBandLogic)
#include "tst_SmartHomeBandLogic.moc"
