#include "CorvanePanelUI/Bands/Home/SmartHomeBandLogic.h"

#include "SmartHomeFixtures.h"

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
        QTest::newRow("offline wins") << QVariantMap{{u"id"_s, u"a"_s}, {u"online"_s, false},
                                                     {u"status"_s, QVariantMap{{u"temp_current"_s, 215}}}}
                                      << u"Offline"_s;
        QTest::newRow("readings before on") << QVariantMap{{u"id"_s, u"a"_s},
                                                           {u"status"_s, QVariantMap{{u"switch"_s, true}, {u"cur_power"_s, 125}}}}
                                            << u"12.5W"_s;
        QTest::newRow("off") << QVariantMap{{u"id"_s, u"a"_s}, {u"status"_s, QVariantMap{{u"switch"_s, false}}}} << u"Off"_s;
        QTest::newRow("nothing") << QVariantMap{{u"id"_s, u"a"_s}} << QString();
    }
    void statusLine()
    {
        QFETCH(QVariantMap, device);
        QFETCH(QString, line);
        SmartHomeBandState state;
        state.setTuya(SmartHomeFixtures::make({{u"devices"_s, QVariantList{device}}}));
        const QVariantList tiles = SmartHomeBandLogic::content(&state, {}).value(u"tiles"_s).toList();
        QCOMPARE(tiles.size(), 1);
        QCOMPARE(tiles.first().toMap().value(u"status"_s).toString(), line);
    }

    void swatchSelection_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<int>("selected"); // -1: none
        QTest::newRow("123 degrees, saturation 0.8") << uR"({"h":123,"s":800,"v":1000})"_s << 120;
        QTest::newRow("saturation 0.5") << uR"({"h":123,"s":500,"v":1000})"_s << -1;
    }
    void swatchSelection()
    {
        QFETCH(QString, colour);
        QFETCH(int, selected);
        SmartHomeBandState state;
        state.setTuya(SmartHomeFixtures::make(
            {{u"devices"_s, QVariantList{QVariantMap{{u"id"_s, u"a"_s}, {u"status"_s, QVariantMap{{u"colour_data_v2"_s, colour}}}}}},
             {u"specs"_s, QVariantMap{{u"a"_s, QVariantList{QVariantMap{{u"code"_s, u"colour_data_v2"_s}, {u"type"_s, u"Json"_s}}}}}}}));
        const QVariantList controls = SmartHomeBandLogic::controls(&state, u"a"_s).value(u"controls"_s).toList();
        QCOMPARE(controls.size(), 1);
        int found = -1;
        for (const QVariant &swatch : controls.first().toMap().value(u"swatches"_s).toList()) {
            if (swatch.toMap().value(u"selected"_s).toBool())
                found = swatch.toMap().value(u"hue"_s).toInt();
        }
        QCOMPARE(found, selected);
    }

    void fiveOptionsMakeAMenu()
    {
        SmartHomeBandState state;
        const QVariantList four{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
        QVariantList five = four;
        five.append(u"e"_s);
        state.setTuya(SmartHomeFixtures::make(
            {{u"devices"_s, QVariantList{QVariantMap{{u"id"_s, u"x"_s}}}},
             {u"specs"_s, QVariantMap{{u"x"_s, QVariantList{
                 QVariantMap{{u"code"_s, u"mode"_s}, {u"type"_s, u"Enum"_s}, {u"options"_s, four}},
                 QVariantMap{{u"code"_s, u"level"_s}, {u"type"_s, u"Enum"_s}, {u"options"_s, five}}}}}}}));
        const QVariantList controls = SmartHomeBandLogic::controls(&state, u"x"_s).value(u"controls"_s).toList();
        QCOMPARE(controls.size(), 2);
        QCOMPARE(controls.at(0).toMap().value(u"menu"_s).toBool(), false);
        QCOMPARE(controls.at(1).toMap().value(u"menu"_s).toBool(), true);
        QCOMPARE(controls.at(1).toMap().value(u"title"_s).toString(), u"A"_s);
    }
};

} // namespace SmartHomeBandLogicTest

QTEST_MAIN(SmartHomeBandLogicTest::tst_SmartHomeBandLogic)
#include "tst_SmartHomeBandLogic.moc"
