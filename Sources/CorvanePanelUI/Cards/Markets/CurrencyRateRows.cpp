#include "CurrencyRateRows.h"

using namespace Qt::StringLiterals;

CurrencyRateRows::CurrencyRateRows(QObject *parent)
    : KeyedRowsModel(parent)
{
    setKeyProperty(u"symbol"_s);
}

QList<CurrencyRate> CurrencyRateRows::rates() const
{
    QList<CurrencyRate> rates;
    const QVariantList rows = values();
    rates.reserve(rows.size());
    for (const QVariant &row : rows)
        rates.append(row.value<CurrencyRate>());
    return rates;
}

void CurrencyRateRows::setRates(const QList<CurrencyRate> &rates)
{
    QVariantList rows;
    rows.reserve(rates.size());
    for (const CurrencyRate &rate : rates)
        rows.append(QVariant::fromValue(rate));
    setValues(rows);
}
