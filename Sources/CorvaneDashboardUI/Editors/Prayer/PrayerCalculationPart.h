#pragma once

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The parts of the prayer calculation, one picker each, in the pickers' order.
class PrayerCalculationPart : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An enumeration only.")

public:
    enum Part {
        Method,
        School,
        HighLatitude,
    };
    Q_ENUM(Part)
};
