/*
 * Checks the function that turns a display's four texts into an optional 32-bit number. One test
 * compares fixed inputs with fixed results; the other changes one text at a time and expects
 * another number. Pinned values are needed because comparing two calls with each other would not
 * notice a changed algorithm.
 */
#include "CorvaneModels/Geometry/StableDisplayID.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StableDisplayIDTest {

using OptionalID = std::optional<quint32>;

class tst_StableDisplayID : public QObject {
    Q_OBJECT

private slots:
    void knownDisplays_data();
    void knownDisplays();
    void everyTextCounts();
};

void tst_StableDisplayID::knownDisplays_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<OptionalID>("id");

    // Pinned numbers: a change here means every user's stored display choice is lost.
    QTest::newRow("external monitor")
        << u"DP-1"_s << u"Dell Inc."_s << u"DELL U2720Q"_s << u"7XK2M33"_s
        << OptionalID(2294110316u);
    // A missing serial does not prevent an ID; the other texts still give one.
    QTest::newRow("laptop panel without serial")
        << u"eDP-1"_s << u"BOE"_s << u"0x0BCA"_s << QString() << OptionalID(2466498696u);
    QTest::newRow("non-ASCII serial")
        << u"HDMI-1"_s << u"Goldstar Company Ltd"_s << u"LG ULTRAFINE"_s << u"Ünïcode"_s
        << OptionalID(3723531472u);
    // These texts were chosen because they hash to 0, and a result of 0 is never handed out; the
    // ID becomes 1 instead.
    QTest::newRow("hash of 0 is folded onto 1")
        << u"DP-1"_s << u"Acme"_s << u"Panel 27"_s << u"SN0625A9E3C"_s << OptionalID(1u);
    // With all four texts empty there is no ID at all, which differs from an ID of 0.
    QTest::newRow("nothing known") << QString() << QString() << QString() << QString()
                                   << OptionalID();
    QTest::newRow("only a connector name")
        << u"offscreen"_s << QString() << QString() << QString()
        << OptionalID(3591528981u);
}

void tst_StableDisplayID::knownDisplays()
{
    QFETCH(QString, name);
    QFETCH(QString, manufacturer);
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(OptionalID, id);

    const OptionalID actual = stableDisplayID(name, manufacturer, model, serial);
    QCOMPARE(actual, id);
    // The one row with an empty name expects no value; for the others an ID must exist and must
    // not be 0.
    if (!name.isEmpty())
        QVERIFY(actual.has_value() && *actual != 0);
}

void tst_StableDisplayID::everyTextCounts()
{
    const auto id = [](const char *a, const char *b, const char *c, const char *d) {
        return stableDisplayID(QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c),
                               QString::fromUtf8(d));
    };
    const OptionalID base = id("DP-1", "Dell Inc.", "DELL U2720Q", "7XK2M33");
    QVERIFY(base.has_value());
    // The same texts in newly built strings must give the same number, so the result rests on
    // content alone.
    QCOMPARE(id("DP-1", "Dell Inc.", "DELL U2720Q", "7XK2M33"), base);

    // Each of the four lines changes one text against the base, so no text can drop out of the
    // hash unnoticed.
    QCOMPARE_NE(id("DP-2", "Dell Inc.", "DELL U2720Q", "7XK2M33"), base);
    QCOMPARE_NE(id("DP-1", "Dell", "DELL U2720Q", "7XK2M33"), base);
    QCOMPARE_NE(id("DP-1", "Dell Inc.", "DELL U2720", "7XK2M33"), base);
    QCOMPARE_NE(id("DP-1", "Dell Inc.", "DELL U2720Q", "7XK2M34"), base);
    // Text moved across a field boundary is another display.
    QCOMPARE_NE(id("ab", "c", "", ""), id("a", "bc", "", ""));
    // The position counts too: the same single text as serial or as name gives different numbers.
    QCOMPARE_NE(id("", "", "", "DP-1"), id("DP-1", "", "", ""));
}

} // namespace StableDisplayIDTest

// The tested function needs no application object, so this main creates none.
QTEST_APPLESS_MAIN(StableDisplayIDTest::tst_StableDisplayID)
#include "tst_StableDisplayID.moc"
