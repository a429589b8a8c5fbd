/*
 * Checks the values that three system cards show, mostly by calling their logic functions with
 * fixed input. The keep-awake countdown is also read through KeepAwakeCardModel over a real
 * KeepAwakeState, so that function and model are held to one expected text. Slots ending in _data
 * supply the rows for the slot of the same name. Times are counted from one fixed UTC moment that
 * is passed in.
 */
#include "CorvanePanelUI/Cards/ColorPicker/ColorPickerCardLogic.h"
#include "CorvanePanelUI/Cards/KeepAwake/KeepAwakeCardLogic.h"
#include "CorvanePanelUI/Cards/KeepAwake/KeepAwakeCardModel.h"
#include "CorvanePanelUI/Cards/QuickToggles/QuickTogglesCardLogic.h"
#include "CorvaneModels/Clipboard/KeepAwake.h"
#include "CorvaneServices/Desktop/QuickToggleState.h"

#include <QtCore/QTimeZone>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SystemCardsLogicTest {

/// What the keep-awake, colour picker and quick toggles cards show for the model's values:
/// countdown texts, swatch colours and tile states.
class tst_SystemCardsLogic : public QObject
{
    Q_OBJECT

private slots:
    void keepAwakeCountdown_data()
    {
        QTest::addColumn<std::optional<QDateTime>>("until");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("text");

        using Until = std::optional<QDateTime>;
        // Has to be the same moment as in keepAwakeCountdown(), because the end times below are
        // offsets from it.
        const QDateTime now(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC);
        // With no end time the card is off. The text column is not compared for this row, as the
        // test asks for a text only when the card is on.
        QTest::newRow("off") << Until() << false << u"Until off"_s;
        // The distant future is a set end time, so the card is on, but it reads as words and not
        // as a huge countdown.
        QTest::newRow("until turned off") << Until(KeepAwake::distantFuture()) << true << u"Until off"_s;
        // 5400 seconds are 1 hour and 30 minutes. The hours part appears from a full hour on; the
        // row below, at 3540 seconds, has minutes and seconds only.
        QTest::newRow("90 minutes: hours") << Until(now.addSecs(5400)) << true << u"1:30:00"_s;
        QTest::newRow("59 minutes: minutes") << Until(now.addSecs(3540)) << true << u"59:00"_s;
        // 3599.4 seconds round to 3599, so the text stays in the form without hours.
        QTest::newRow("a second short of an hour") << Until(now.addMSecs(3599'400)) << true << u"59:59"_s;
        // 2.5 seconds become 2, the even neighbour; rounding halves up would give "0:03".
        QTest::newRow("half a second rounds to even") << Until(now.addMSecs(2500)) << true << u"0:02"_s;
        // An end time in the past stops at zero and never shows a negative time, yet the card
        // still counts as on.
        QTest::newRow("past: zero") << Until(now.addSecs(-30)) << true << u"0:00"_s;
    }
    void keepAwakeCountdown()
    {
        QFETCH(std::optional<QDateTime>, until);
        QFETCH(bool, on);
        QFETCH(QString, text);
        const QDateTime now(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC);
        QCOMPARE(KeepAwakeCardLogic::isOn(until), on);
        if (on)
            QCOMPARE(KeepAwakeCardLogic::remainingText(until, now), text);
        // The card's model tells the same over a real state at the same moment.
        KeepAwakeState state;
        state.setKeepAwakeUntil(until);
        KeepAwakeCardModel model;
        // Gives the model the moment used in the direct call, so both texts can be compared with
        // the same expected value.
        model.setNow(now);
        model.setState(&state);
        QCOMPARE(model.isOn(), on);
        if (on)
            QCOMPARE(model.remainingText(), text);
    }

    void keepAwakePresets()
    {
        const QList<KeepAwakePreset> presets = KeepAwakeCardLogic::presets();
        QCOMPARE(presets.size(), 3);
        // The length is in seconds: 3600 for one hour. The false marks a preset that ends by
        // itself.
        QCOMPARE(presets.at(0), (KeepAwakePreset{u"1h"_s, u"Keep awake for 1 hour"_s, 3600.0, false}));
        QCOMPARE(presets.at(1), (KeepAwakePreset{u"2h"_s, u"Keep awake for 2 hours"_s, 7200.0, false}));
        QCOMPARE(presets.at(2).title, u"∞"_s);
        QCOMPARE(presets.at(2).name, u"Keep awake until turned off"_s);
        // The last preset is recognised by this flag; its length in seconds is not checked.
        QVERIFY(presets.at(2).endless);
    }

    void swatchColours_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QColor>("colour");

        // Two digits per channel: 1A is 26, 2B is 43 and 3C is 60.
        QTest::newRow("hash and six digits") << u"#1A2B3C"_s << QColor(26, 43, 60);
        // The first character is dropped whatever it is. "A2B3C" is left and read as 0A2B3C, so
        // red is 10 and not 26.
        QTest::newRow("no hash: the first digit is lost") << u"1A2B3C"_s << QColor(10, 43, 60);
        // "FFF" is read as the number 000FFF: red 0, green 0F, which is 15, and blue FF, which is
        // 255.
        QTest::newRow("short form is not expanded") << u"#FFF"_s << QColor(0, 15, 255);
        QTest::newRow("a hash alone") << u"#"_s << QColor(0, 0, 0);
        QTest::newRow("empty") << QString() << QColor(0, 0, 0);
        // One wrong digit makes the whole text fail and gives black; the digits before it are not
        // used.
        QTest::newRow("not hexadecimal") << u"#12G456"_s << QColor(0, 0, 0);
        // Only the lowest 24 bits count. QColor's comparison includes alpha, so this row also
        // shows that the 80 does not make the colour transparent.
        QTest::newRow("eight digits: the top byte ignored") << u"#80FF0000"_s << QColor(255, 0, 0);
        // The plus sign after the hash is accepted as part of the number, leaving 00FF00.
        QTest::newRow("one plus sign") << u"#+00FF00"_s << QColor(0, 255, 0);
        // The value needs 33 bits, so reading it fails and gives black. Taking its lowest 24 bits
        // would give blue.
        QTest::newRow("nine digits do not fit") << u"#1FF0000FF"_s << QColor(0, 0, 0);
        QTest::newRow("lower case") << u"#abcdef"_s << QColor(0xab, 0xcd, 0xef);
    }
    void swatchColours()
    {
        QFETCH(QString, hex);
        QFETCH(QColor, colour);
        QCOMPARE(ColorPickerCardLogic::color(hex), colour);
    }

    void colourPickerHeader()
    {
        QCOMPARE(ColorPickerCardLogic::headerText(false, {}), QString());
        // The header shows the first pick of the list; with no picks, as above, it is empty.
        QCOMPARE(ColorPickerCardLogic::headerText(false, {u"#112233"_s, u"#445566"_s}), u"#112233"_s);
        // The flag puts the word in place of the first pick's text, although there is a pick to
        // show.
        QCOMPARE(ColorPickerCardLogic::headerText(true, {u"#112233"_s}), u"COPIED"_s);
    }

    void toggleTiles()
    {
        QuickToggleState state;
        state.microphoneMuted = true;
        state.desktopIconsHidden = true;
        const QuickToggleState held = state;
        QVERIFY(!QuickTogglesCardLogic::isOn(held, QuickTogglesCardLogic::Dark));
        QVERIFY(QuickTogglesCardLogic::isOn(held, QuickTogglesCardLogic::Desktop));
        QVERIFY(QuickTogglesCardLogic::isOn(held, QuickTogglesCardLogic::Mic));
        QVERIFY(!QuickTogglesCardLogic::isOn(held, QuickTogglesCardLogic::Power));
        QCOMPARE(QuickTogglesCardLogic::symbol(QuickTogglesCardLogic::Desktop, true), u"eye.slash.fill"_s);
        // Linux desktops have no desktop-icons switch: the tile says so in place of a state.
        QVERIFY(!QuickTogglesCardLogic::available(QuickTogglesCardLogic::Desktop));
        // The state is passed as on, but an unavailable tile ignores it in its caption. isOn()
        // above still reports the held value for the same tile.
        QCOMPARE(QuickTogglesCardLogic::caption(QuickTogglesCardLogic::Desktop, true), u"Not available"_s);
        QCOMPARE(QuickTogglesCardLogic::help(QuickTogglesCardLogic::Desktop),
                 u"Desktop icons are not available on this system"_s);
        QCOMPARE(QuickTogglesCardLogic::help(QuickTogglesCardLogic::Power),
                 u"Opens the Power settings, where the power mode is chosen."_s);
        // The spoken name joins the tile's title and its caption for the given state.
        QCOMPARE(QuickTogglesCardLogic::accessibleName(QuickTogglesCardLogic::Mic, true), u"Mic, Muted"_s);
        QVERIFY(QuickTogglesCardLogic::accentTint(QuickTogglesCardLogic::Dark));
        QVERIFY(!QuickTogglesCardLogic::accentTint(QuickTogglesCardLogic::Mic));
        QCOMPARE(QuickTogglesCardLogic::tint(QuickTogglesCardLogic::Mic), u"red"_s);
        // Before the first read every tile is off.
        const QStringList offCaptions{u"Off"_s, u"Not available"_s, u"Live"_s, u"Normal \u203a"_s};
        // The captions are looked up by tile number, so the list must follow the order of the
        // tiles and hold an entry for each one.
        for (int tile = 0; tile < QuickTogglesCardLogic::tileCount; ++tile) {
            QVERIFY(!QuickTogglesCardLogic::isOn(QuickToggleState{}, tile));
            QCOMPARE(QuickTogglesCardLogic::caption(tile, false), offCaptions.at(tile));
        }
        // The arrow is there in both states of the power tile, off in the list above and on here.
        QCOMPARE(QuickTogglesCardLogic::caption(QuickTogglesCardLogic::Power, true), u"Low Power \u203a"_s);
    }
};

} // namespace SystemCardsLogicTest

QTEST_MAIN(SystemCardsLogicTest::tst_SystemCardsLogic)
#include "tst_SystemCardsLogic.moc"
