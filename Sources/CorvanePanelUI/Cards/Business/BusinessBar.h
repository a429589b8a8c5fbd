#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One day's bar of a business card's chart.
struct BusinessBar {
    Q_GADGET
    QML_VALUE_TYPE(businessBar)
    Q_PROPERTY(double height MEMBER height CONSTANT FINAL)
    /// Whether the bar is today's, drawn at full strength.
    Q_PROPERTY(bool today MEMBER today CONSTANT FINAL)
    /// The day and its amount: "Tue 3: $5".
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT FINAL)

public:
    double height = 0;
    bool today = false;
    QString tooltip;

    friend bool operator==(const BusinessBar &, const BusinessBar &) = default;
};
