#include "TuyaLevel.h"

#include "TuyaControls.h"

#include "CorvaneModels/Home/TuyaNumbers.h"

QString TuyaLevel::display(qint64 raw) const
{
    if (showsPercent && min < max) {
        // Reals keep a wide range from overflowing.
        const double share = (double(raw) - double(min)) / (double(max) - double(min)) * 100.0;
        return QString::number(TuyaNumbers::rounded(share)) + u'%';
    }
    return TuyaControls::format(raw, scale) + unit;
}
