/*
 * Tests the conversion between colours and "#RRGGBB" text in both directions. The parse table pins
 * down which loosely written inputs are accepted and which give nothing, and it compares an
 * accepted colour by formatting it again. The format table covers rounding, dropped alpha, other
 * colour specs and out-of-range parts, then sends the text back through parse. An empty expected
 * string in either table stands for no result.
 */
#include "CorvaneSharedUI/Colors/LyricColorHex.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LyricColorHexTest {

class LyricColorHexTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("formatted"); // empty: parsing gives nothing
        QTest::newRow("digits alone") << u"d6ff61"_s << u"#D6FF61"_s;
        QTest::newRow("hash and trailing line break") << u"#d6ff61\n"_s << u"#D6FF61"_s;
        QTest::newRow("three hashes between pairs") << u"#d6#ff#61"_s << u"#D6FF61"_s;
        QTest::newRow("doubled hash") << u"##D6FF61"_s << u"#D6FF61"_s;
        QTest::newRow("white space around") << u" \t#D6FF61 \r\n"_s << u"#D6FF61"_s;
        QTest::newRow("unicode space around") << u"\u00A0#D6FF61\u2028"_s << u"#D6FF61"_s;
        // The sign takes one of the six places, leaving five digits that are read as the number
        // 0x0D6FF6, hence the leading zero in the result.
        QTest::newRow("plus and five digits") << u"+D6FF6"_s << u"#0D6FF6"_s;
        // Minus zero is still zero, so this passes while the next row, a negative number, does
        // not.
        QTest::newRow("minus and five zeros is black") << u"-00000"_s << u"#000000"_s;
        QTest::newRow("minus and anything else") << u"-00001"_s << QString();
        QTest::newRow("plus then minus") << u"+-0000"_s << QString();
        QTest::newRow("five digits") << u"#D6FF6"_s << QString();
        QTest::newRow("seven digits") << u"#D6FF611"_s << QString();
        QTest::newRow("space between digits") << u"D6F F61"_s << QString();
        QTest::newRow("0x prefix") << u"0xD6FF"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only hashes") << u"######"_s << QString();
        QTest::newRow("not hexadecimal") << u"#G6FF61"_s << QString();
        // Unicode counts these as digits, but parse must accept only the plain ASCII ones.
        QTest::newRow("full-width digits") << u"\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16"_s << QString();
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, formatted);
        const auto color = LyricColorHex::parse(text);
        QCOMPARE(color.has_value(), !formatted.isEmpty());
        if (!color)
            return;
        // The text has no alpha part, so a parsed colour must be fully opaque.
        QCOMPARE(color->alphaF(), 1.0f);
        QCOMPARE(LyricColorHex::format(*color), formatted);
    }

    void format_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("expected"); // empty: formatting gives nothing
        QTest::newRow("grey 0.5 rounds 127.5 up") << QColor::fromRgbF(0.5f, 0.5f, 0.5f) << u"#808080"_s;
        // 0.84 * 255 = 214.2 gives D6 and 0.38 * 255 = 96.9 rounds up to 61, the hexadecimal for
        // 97.
        QTest::newRow("alpha is dropped") << QColor::fromRgbF(0.84f, 1.0f, 0.38f, 0.5f) << u"#D6FF61"_s;
        QTest::newRow("black") << QColor(Qt::black) << u"#000000"_s;
        QTest::newRow("white") << QColor(Qt::white) << u"#FFFFFF"_s;
        QTest::newRow("HSV colour converts") << QColor::fromHsv(0, 255, 255) << u"#FF0000"_s;
        // 1.25 becomes FF, -0.2 becomes 00, and 0.5 lies within range and rounds to 80.
        QTest::newRow("extended range clamps to 0 and 1")
            << QColor(QColor::fromRgbF(1.25f, -0.2f, 0.5f).toExtendedRgb()) << u"#FF0080"_s;
        QTest::newRow("invalid colour") << QColor() << QString();
    }
    void format()
    {
        QFETCH(QColor, color);
        QFETCH(QString, expected);
        const auto text = LyricColorHex::format(color);
        QCOMPARE(text.has_value(), !expected.isEmpty());
        if (!text)
            return;
        QCOMPARE(*text, expected);
        // What format writes, parse reads back.
        const auto parsed = LyricColorHex::parse(*text);
        QVERIFY(parsed);
        QCOMPARE(LyricColorHex::format(*parsed), expected);
    }

    void extendedColourIsReallyOutOfRange()
    {
        // The fixture above only shows the clamp if the colour keeps its out-of-range parts.
        const QColor color = QColor::fromRgbF(1.25f, -0.2f, 0.5f);
        // fromRgbF switches to the extended spec by itself when a part lies outside 0 to 1.
        QCOMPARE(color.spec(), QColor::ExtendedRgb);
        QVERIFY(color.redF() > 1.0f);
    }
};

} // namespace LyricColorHexTest

QTEST_GUILESS_MAIN(LyricColorHexTest::LyricColorHexTest)
#include "tst_LyricColorHex.moc"
