/*
 * Hands one swatch to QML as a read-only value: the properties have no setter or change signal, so
 * a new state comes as a new value.
 */
#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One colour swatch of a smart-home colour control.
struct SmartHomeSwatch {
    Q_GADGET
    QML_VALUE_TYPE(smartHomeSwatch)
    /// Degrees.
    Q_PROPERTY(int hue MEMBER hue CONSTANT FINAL)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)

public:
    int hue = 0;
    bool selected = false;
    QString label;

    // Selection counts in the comparison, so choosing a swatch makes it unequal to its former
    // self.
    friend bool operator==(const SmartHomeSwatch &, const SmartHomeSwatch &) = default;
};
