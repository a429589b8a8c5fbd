#include "CurrencyRate.h"

QString CurrencyRate::displayValue() const
{
    const int decimals = rate >= 10 ? 2 : rate >= 1 ? 3 : 4;
    return QString::number(rate, 'f', decimals);
}
