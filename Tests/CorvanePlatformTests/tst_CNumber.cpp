/*
 * Checks that a text becomes a number only if the whole of it is one, even while the default
 * locale is German. The table pairs each text with the double expected, or with an empty optional
 * for a refusal. Infinity and NaN are then tried on both functions: read accepts them, finite does
 * not.
 */
#include "CorvanePlatform/Text/CNumber.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace CNumberTest {

/// Numbers sent as text: the whole text read the C way, whatever the user's locale.
class tst_CNumber : public QObject
{
    Q_OBJECT

private slots:
    void readsWholeTextsOnly_data();
    void readsWholeTextsOnly();
    void finiteRefusesInfinityAndNaN();
};

void tst_CNumber::readsWholeTextsOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("number");
    const std::optional<double> none;
    QTest::newRow("decimal") << u"189.25"_s << std::optional(189.25);
    QTest::newRow("negative") << u"-1.5"_s << std::optional(-1.5);
    QTest::newRow("plus sign") << u"+2.75"_s << std::optional(2.75);
    QTest::newRow("exponent") << u"1.5e3"_s << std::optional(1500.0);
    QTest::newRow("hexadecimal") << u"0x10"_s << std::optional(16.0);
    QTest::newRow("leading point") << u".5"_s << std::optional(0.5);
    QTest::newRow("leading space") << u" 1.5"_s << none;
    QTest::newRow("leading tab") << u"\t1.5"_s << none;
    QTest::newRow("trailing space") << u"1.5 "_s << none;
    QTest::newRow("thousands separator") << u"1,234.50"_s << none;
    // Read by the rules of the German default locale, this would be 1.5.
    QTest::newRow("decimal comma") << u"1,5"_s << none;
    QTest::newRow("word") << u"abc"_s << none;
    QTest::newRow("number then word") << u"12abc"_s << none;
    QTest::newRow("empty") << QString() << none;
    QTest::newRow("sign only") << u"-"_s << none;
    // Three characters: 1, NUL, 2. The literal keeps its length, so a reader that stops at the NUL
    // would wrongly answer 1.
    QTest::newRow("embedded NUL") << u"1\u00002"_s << none;
    // U+0661 is the Arabic-Indic digit one, a digit to Unicode but not to C.
    QTest::newRow("non-ASCII digit") << u"\u0661"_s << none;
}

void tst_CNumber::readsWholeTextsOnly()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, number);
    // The user's decimal comma must not matter.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(CNumber::read(text), number);
    QLocale::setDefault(QLocale::c());

    QVERIFY(std::isinf(*CNumber::read(u"inf")));
    // NaN is not equal even to itself, so comparing optionals as the table does could not check
    // it.
    QVERIFY(std::isnan(*CNumber::read(u"nan")));
}

void tst_CNumber::finiteRefusesInfinityAndNaN()
{
    QCOMPARE(CNumber::finite(u"1e3"), std::optional(1000.0));
    QCOMPARE(CNumber::finite(u"inf"), std::nullopt);
    QCOMPARE(CNumber::finite(u"nan"), std::nullopt);
    // Beyond the largest double, about 1.8e308: overflow must give no number, not infinity.
    QCOMPARE(CNumber::finite(u"1e999"), std::nullopt);
}

} // namespace CNumberTest

QTEST_GUILESS_MAIN(CNumberTest::tst_CNumber)
#include "tst_CNumber.moc"
