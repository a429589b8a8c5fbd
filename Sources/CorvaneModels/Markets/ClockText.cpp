#include "ClockText.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

QString clockText(double seconds)
{
    // 2^63 is the first double beyond qint64; converting it or anything larger is undefined.
    constexpr double beyondWholeSeconds = 9'223'372'036'854'775'808.0;

    qint64 whole = 0;
    if (std::isfinite(seconds) && seconds > 0)
        whole = seconds >= beyondWholeSeconds ? std::numeric_limits<qint64>::max() : qint64(seconds);

    return u"%1:%2"_s.arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}
#include "moc_CryptoQuote.cpp"
#include "moc_StockQuote.cpp"
