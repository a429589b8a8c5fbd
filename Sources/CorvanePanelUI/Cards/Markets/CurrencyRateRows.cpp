/*
 * Keys the rows by their "symbol" property, set at construction.
 */
#include "CurrencyRateRows.h"

using namespace Qt::StringLiterals;

CurrencyRateRows::CurrencyRateRows(QObject *parent)
    : KeyedRowsModel(parent)
{
    setKeyProperty(u"symbol"_s);
}

#include "moc_CurrencyRateRows.cpp"
