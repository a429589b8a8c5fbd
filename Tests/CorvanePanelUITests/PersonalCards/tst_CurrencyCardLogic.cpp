/*
 * Passes plain values to the static functions of CurrencyCardLogic and compares what comes back,
 * so no state or model object is needed. Typed text goes through filterAmount and then amount,
 * while lists of rates go through selectedRate, quickRates and codes. The table-driven tests pair
 * a _data function, which names the columns and rows, with a test that fetches them by those same
 * names. The clipboard test is the exception: it leaves its text behind in the application's
 * clipboard.
 */
#include "CorvanePanelUI/Cards/Markets/CurrencyCardLogic.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CurrencyCardLogicTest {

namespace {

// Keeps the order of the codes, since that order decides which rate is the first one in the
// fallbacks. The rate itself is 2 throughout, because the tests built on this list compare codes
// only.
QList<CurrencyRate> currencyRates(const QStringList &codes)
{
    QList<CurrencyRate> rates;
    for (const QString &code : codes)
        rates.append({.symbol = code, .rate = 2});
    return rates;
}

} // namespace

/// The currency converter's rules: its layout thresholds, the amount filter and reading, the
/// result in the locale, the chosen and quick rates, the target's normalisation, the copy.
class tst_CurrencyCardLogic : public QObject
{
    Q_OBJECT

private slots:
    void thresholds()
    {
        // Both limits are checked from each side: 209.9 is compact and 210 no longer is, while the
        // quick rates appear at exactly 150.
        QVERIFY(CurrencyCardLogic::isCompact(209.9));
        QVERIFY(!CurrencyCardLogic::isCompact(210));
        QVERIFY(!CurrencyCardLogic::showsQuickRates(149.9));
        QVERIFY(CurrencyCardLogic::showsQuickRates(150));
    }

    void amount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<double>("amount");

        QTest::newRow("a comma is a point") << u"1,5"_s << u"1,5"_s << 1.5;
        QTest::newRow("letters are dropped") << u"12a3"_s << u"123"_s << 123.0;
        // The cut falls at the end: the first twelve digits stay and 345 is dropped.
        QTest::newRow("fifteen digits keep twelve") << u"123456789012345"_s << u"123456789012"_s << 123456789012.0;
        // The filter lets both points through, so the text stays as typed; it is the reading that
        // gives up and returns 0.
        QTest::newRow("two points read as 0") << u"1.2.3"_s << u"1.2.3"_s << 0.0;
        QTest::newRow("a lone point reads as 0") << u"."_s << u"."_s << 0.0;
        QTest::newRow("an empty side of the point") << u".5"_s << u".5"_s << 0.5;
        QTest::newRow("empty reads as 0") << QString() << QString() << 0.0;
        // Other scripts' digits pass the filter but do not read.
        QTest::newRow("Arabic-Indic digits") << u"\u0661\u0662"_s << u"\u0661\u0662"_s << 0.0;
        QTest::newRow("a fraction sign") << u"\u00bd"_s << u"\u00bd"_s << 0.0;
        // The minus goes along with the space, so a negative entry turns into the positive 1000.
        QTest::newRow("signs and spaces go") << u"-1 000"_s << u"1000"_s << 1000.0;
    }
    void amount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(double, amount);
        const QString filtered = CurrencyCardLogic::filterAmount(typed);
        QCOMPARE(filtered, kept);
        // Filtering its own output must change nothing, so a text already cut to twelve digits is
        // not cut again.
        QCOMPARE(CurrencyCardLogic::filterAmount(filtered), filtered);
        // The reading is given the filtered text, not the typed one: 12a3 arrives here as 123.
        QCOMPARE(CurrencyCardLogic::amount(filtered), amount);
    }

    void resultText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        // 1234.5678 is rounded to 1234.57 before the locale adds its comma.
        QTest::newRow("from 100: two digits, grouped") << 1234.5678 << u"1,234.57"_s;
        QTest::newRow("below 100: four digits") << 12.3456789 << u"12.3457"_s;
        QTest::newRow("a whole number") << 5.0 << u"5"_s;
        QTest::newRow("no trailing zeros") << 4.5 << u"4.5"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s;
    }
    void resultText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // The locale is handed in, so the separators do not depend on the default locale of the
        // machine running the test.
        QCOMPARE(CurrencyCardLogic::resultText(value, QLocale(QLocale::English, QLocale::UnitedStates)), text);
    }

    void selectedAndQuickRates_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("quick");

        const QStringList all{u"USD"_s, u"GBP"_s, u"SGD"_s, u"MYR"_s, u"IDR"_s, u"JPY"_s};
        // USD is the target and EUR the base, so USD is left out of the list. Of the five codes
        // remaining, GBP, SGD, MYR and IDR fill the four rows and JPY falls off the end.
        QTest::newRow("target USD, base EUR: from GBP, four rows") << all << u"USD"_s << u"EUR"_s << false << u"USD"_s
                                                                   << QStringList{u"GBP"_s, u"SGD"_s, u"MYR"_s, u"IDR"_s};
        QTest::newRow("compact: three rows") << all << u"USD"_s << u"EUR"_s << true << u"USD"_s
                                             << QStringList{u"GBP"_s, u"SGD"_s, u"MYR"_s};
        // CHF is not among the rates, so the selection falls back to USD. The quick rates leave
        // out the target as asked for, not the fallback: USD is still listed, and GBP is missing
        // because it is the base.
        QTest::newRow("a target the rates lack: the first rate") << all << u"CHF"_s << u"GBP"_s << false << u"USD"_s
                                                                 << QStringList{u"USD"_s, u"SGD"_s, u"MYR"_s, u"IDR"_s};
        // CHF is the sole rate and also the target, so it is selected and nothing remains to list.
        QTest::newRow("no candidate among the rates") << QStringList{u"CHF"_s} << u"CHF"_s << u"EUR"_s << false
                                                      << u"CHF"_s << QStringList();
    }
    void selectedAndQuickRates()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, target);
        QFETCH(QString, base);
        QFETCH(bool, compact);
        QFETCH(QString, selected);
        QFETCH(QStringList, quick);
        const QList<CurrencyRate> rates = currencyRates(codes);
        QCOMPARE(CurrencyCardLogic::selectedRate(rates, target).symbol, selected);
        QCOMPARE(CurrencyCardLogic::codes(CurrencyCardLogic::quickRates(rates, target, base, compact)), quick);
    }

    void normalizedTarget_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("normalized");

        QTest::newRow("held: kept") << QStringList{u"EUR"_s, u"MYR"_s} << u"MYR"_s << u"MYR"_s;
        QTest::newRow("not held: the first rate") << QStringList{u"EUR"_s, u"GBP"_s} << u"MYR"_s << u"EUR"_s;
        // An empty target counts as one the rates lack, so it takes the same fallback to the first
        // code.
        QTest::newRow("empty target, rates come: the first") << QStringList{u"EUR"_s} << QString() << u"EUR"_s;
        // No rates yet (or a failed fetch): the user's choice stays.
        QTest::newRow("no rates: kept") << QStringList() << u"MYR"_s << u"MYR"_s;
    }
    void normalizedTarget()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, target);
        QFETCH(QString, normalized);
        QCOMPARE(CurrencyCardLogic::normalizedTarget(currencyRates(codes), target), normalized);
    }

    void texts()
    {
        const CurrencyRate usd{.symbol = u"USD"_s, .rate = 1.085};
        QCOMPARE(CurrencyCardLogic::rateLine(u"EUR"_s, usd), u"1 EUR = 1.085 USD · ECB live rate"_s);
        // The flag tells two empty states apart: false means rates are still awaited, true means
        // there are none for the base, which is then named.
        QCOMPARE(CurrencyCardLogic::emptyMessage(false, u"EUR"_s), u"Loading live ECB rates…"_s);
        QCOMPARE(CurrencyCardLogic::emptyMessage(true, u"EUR"_s),
                 u"No live rates for EUR"_s);
    }

    void copyPutsThePlainTextOnTheClipboard()
    {
        CurrencyCardLogic::copy(u"1,234.57"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"1,234.57"_s);
    }
};

} // namespace CurrencyCardLogicTest

// The application object made by this macro has to be a GUI one, since the clipboard is reached
// through QGuiApplication. The moc include that follows is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(CurrencyCardLogicTest::tst_CurrencyCardLogic)
#include "tst_CurrencyCardLogic.moc"
