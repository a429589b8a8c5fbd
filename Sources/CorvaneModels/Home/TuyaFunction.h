#pragma once

#include "TuyaPointType.h"

#include <QtCore/QList>
#include <QtCore/QString>

/// One data point of a device's data-point list. The shown value of an integer point is the raw
/// value divided by 10 to the power `scale`.
struct TuyaFunction {
    QString code;
    TuyaPointType type = TuyaPointType::other;
    qint64 min = 0;
    qint64 max = 0;
    qint64 step = 1;
    qint64 scale = 0;
    QString unit;
    QList<QString> options; ///< an enumeration's options, in the cloud's order

    friend bool operator==(const TuyaFunction &, const TuyaFunction &) = default;
};
