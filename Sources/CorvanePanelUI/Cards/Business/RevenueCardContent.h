/*
 * Carries everything the revenue card draws as one value that QML reads and cannot write.
 * BusinessCardsLogic::revenue() builds a new one at each call, so a change reaches the card as a
 * whole new value.
 */
#pragma once

#include "BusinessBar.h"
#include "BusinessCardFrameContent.h"
#include "BusinessDelta.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the Polar revenue card shows; the figures are empty without a snapshot.
struct RevenueCardContent {
    Q_GADGET
    QML_VALUE_TYPE(revenueCardContent)
    Q_PROPERTY(BusinessCardFrameContent frame MEMBER frame CONSTANT FINAL)
    Q_PROPERTY(QString today MEMBER today CONSTANT FINAL)
    Q_PROPERTY(BusinessDelta delta MEMBER delta CONSTANT FINAL)
    Q_PROPERTY(QList<BusinessBar> bars MEMBER bars CONSTANT FINAL)
    Q_PROPERTY(QString chartLabel MEMBER chartLabel CONSTANT FINAL)
    Q_PROPERTY(QString mrr MEMBER mrr CONSTANT FINAL)
    /// "2 subs · 0 orders".
    Q_PROPERTY(QString counts MEMBER counts CONSTANT FINAL)
    Q_PROPERTY(QString link MEMBER link CONSTANT FINAL)

public:
    // Filled even when there is no snapshot, unlike the figures below.
    BusinessCardFrameContent frame;
    QString today;
    BusinessDelta delta;
    // Oldest day first, today last.
    QList<BusinessBar> bars;
    QString chartLabel;
    QString mrr;
    QString counts;
    // Empty without a snapshot.
    QString link;

    // Compares the frame, delta and bars by value too.
    friend bool operator==(const RevenueCardContent &, const RevenueCardContent &) = default;
};
