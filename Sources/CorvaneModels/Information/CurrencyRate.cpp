#include "CurrencyRate.h"

#include "CorvanePlatform/Text/CFormat.h"

QString CurrencyRate::displayValue() const
{
    const int decimals = rate >= 10 ? 2 : rate >= 1 ? 3 : 4;
    // "%.2f", "%.3f" or "%.4f" as printf writes them: a full stop, and ties rounded to even.
    return CFormat::fixed(rate, decimals);
}

#include "moc_CurrencyRate.cpp"
