#pragma once

#include "CorvaneServices/Monitor/SystemSample.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/qqml.h>

/// The system sampler's reading as the QML value type `systemSample`. The sampler's struct has no
/// meta-object of its own, so this one extends it: it holds nothing but the sample, which QML's
/// value-type wrapper hands to these readers.
struct SystemSampleValueType {
    Q_GADGET
    QML_FOREIGN(SystemSample)
    QML_VALUE_TYPE(systemSample)
    QML_EXTENDED(SystemSampleValueType)
    /// Per cent of processor time not idle since the previous reading.
    Q_PROPERTY(double cpu READ cpu FINAL)
    /// Per cent of physical memory in use, 0 to 100.
    Q_PROPERTY(double memory READ memory FINAL)
    /// Bytes per second received and sent since the previous reading.
    Q_PROPERTY(double down READ down FINAL)
    Q_PROPERTY(double up READ up FINAL)

public:
    SystemSample v;

    [[nodiscard]] double cpu() const { return v.cpu; }
    [[nodiscard]] double memory() const { return v.memory; }
    [[nodiscard]] double down() const { return v.down; }
    [[nodiscard]] double up() const { return v.up; }
};

/// The recent samples as a QML sequence, read one element at a time.
struct SystemSampleSequence {
    Q_GADGET
    QML_FOREIGN(QList<SystemSample>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(SystemSample)
};
