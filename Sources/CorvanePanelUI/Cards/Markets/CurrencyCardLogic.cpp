/*
 * Turns typed amounts and lists of rates into what the currency card shows, and copies text to the
 * clipboard. filterAmount() limits the characters and length of the input, and amount() turns text
 * into a number, with 0 for whatever it cannot read. selectedRate() and normalizedTarget() share
 * one fallback, the first rate, so the rate shown and the code chosen agree. The functions keep no
 * state between calls.
 */
#include "CurrencyCardLogic.h"

#include "CorvaneServices/Information/Markets/CurrencyService.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The quick-rate candidates, in the order they are offered.
const QStringList currencyPopular{u"USD"_s, u"EUR"_s, u"GBP"_s, u"SGD"_s, u"MYR"_s,
                                  u"IDR"_s, u"JPY"_s, u"CNY"_s, u"AUD"_s, u"THB"_s};

bool currencyNumeric(QChar c)
{
    // Digits of any script, numeric symbols (fractions, superscripts) and Roman numerals.
    switch (c.category()) {
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

} // namespace

QString CurrencyCardLogic::filterAmount(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        if (currencyNumeric(c) || c == u'.' || c == u',')
            kept.append(c);
    }
    // Cut after filtering, so dropped characters do not use up the length.
    return kept.left(amountLength);
}

double CurrencyCardLogic::amount(const QString &text)
{
    QString value = text;
    value.replace(u',', u'.');
    bool point = false;
    bool digit = false;
    for (const QChar c : value) {
        if (c == u'.') {
            if (point)
                return 0;
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            digit = true;
        } else {
            return 0;
        }
    }
    if (!digit)
        return 0;
    bool ok = false;
    const double read = value.toDouble(&ok);
    return ok && std::isfinite(read) ? read : 0;
}

QString CurrencyCardLogic::resultText(double value)
{
    return resultText(value, QLocale());
}

QString CurrencyCardLogic::resultText(double value, const QLocale &locale)
{
    // Two decimals from 100 up and four below, before trailing zeros are stripped: in an English
    // locale 1.5 goes through "1.5000" to "1.5".
    const int digits = std::abs(value) >= 100 ? 2 : 4;
    QString text = locale.toString(value, 'f', digits);
    const QString point = locale.decimalPoint();
    if (const qsizetype at = text.lastIndexOf(point); at >= 0) {
        qsizetype end = text.size();
        while (end > at + point.size() && text.at(end - 1) == locale.zeroDigit().front())
            --end;
        // No decimals are left, so the point goes too: "100.00" ends as "100", the loop having
        // stopped short of the whole part.
        if (end == at + point.size())
            end = at;
        text.truncate(end);
    }
    return text;
}

QString CurrencyCardLogic::spokenValue(double value)
{
    // Gives the shortest digits that read back as the same double, so 1.23456 is not rounded to
    // four decimals as in resultText().
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

CurrencyRate CurrencyCardLogic::selectedRate(const QList<CurrencyRate> &rates, const QString &target)
{
    for (const CurrencyRate &rate : rates) {
        if (rate.symbol == target)
            return rate;
    }
    return rates.isEmpty() ? CurrencyRate{} : rates.constFirst();
}

QList<CurrencyRate> CurrencyCardLogic::quickRates(const QList<CurrencyRate> &rates, const QString &target,
                                                  const QString &base, bool compact)
{
    // With target EUR, base USD and `compact`, the result is GBP, SGD and MYR if all three have
    // rates; a code without one is passed over and takes no slot.
    const qsizetype limit = compact ? 3 : 4;
    QList<CurrencyRate> rows;
    for (const QString &code : currencyPopular) {
        if (rows.size() == limit)
            break;
        if (code == target || code == base)
            continue;
        const auto found = std::find_if(rates.cbegin(), rates.cend(), [&code](const CurrencyRate &rate) { return rate.symbol == code; });
        if (found != rates.cend())
            rows.append(*found);
    }
    return rows;
}

QString CurrencyCardLogic::normalizedTarget(const QList<CurrencyRate> &rates, const QString &target)
{
    // An empty list says nothing about the target, so the choice is kept until there are rates to
    // check it against.
    if (rates.isEmpty())
        return target;
    const bool held = std::any_of(rates.cbegin(), rates.cend(), [&target](const CurrencyRate &rate) { return rate.symbol == target; });
    return held ? target : rates.constFirst().symbol;
}

QStringList CurrencyCardLogic::codes(const QList<CurrencyRate> &rates)
{
    QStringList list;
    for (const CurrencyRate &rate : rates)
        list.append(rate.symbol);
    return list;
}

QList<QString> CurrencyCardLogic::baseCodes()
{
    return CurrencyService::commonSymbols();
}

QString CurrencyCardLogic::rateLine(const QString &base, const CurrencyRate &rate)
{
    // The three-argument arg() fills all places in one pass, so a percent sign inside a value is
    // not taken for a placeholder.
    return tr("1 %1 = %2 %3 · ECB live rate").arg(base, rate.displayValue(), rate.symbol);
}

QString CurrencyCardLogic::emptyMessage(bool fetched, const QString &base)
{
    if (!fetched)
        return tr("Loading live ECB rates…");
    return tr("No live rates for %1").arg(base);
}

void CurrencyCardLogic::copy(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

#include "moc_CurrencyCardLogic.cpp"
