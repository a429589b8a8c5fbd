#pragma once

#include "BusinessBar.h"
#include "BusinessCardFrameContent.h"
#include "BusinessDelta.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the Meta ads card shows; the figures are empty without a snapshot of the chosen account.
struct AdSpendCardContent {
    Q_GADGET
    QML_VALUE_TYPE(adSpendCardContent)
    Q_PROPERTY(BusinessCardFrameContent frame MEMBER frame CONSTANT FINAL)
    /// Today's spend; "—" when it is unknown.
    Q_PROPERTY(QString today MEMBER today CONSTANT FINAL)
    Q_PROPERTY(BusinessDelta delta MEMBER delta CONSTANT FINAL)
    Q_PROPERTY(QList<BusinessBar> bars MEMBER bars CONSTANT FINAL)
    Q_PROPERTY(QString impressions MEMBER impressions CONSTANT FINAL)
    Q_PROPERTY(QString clicks MEMBER clicks CONSTANT FINAL)
    /// Empty without a click-through rate.
    Q_PROPERTY(QString ctr MEMBER ctr CONSTANT FINAL)
    /// The active campaigns; empty when unknown.
    Q_PROPERTY(QString active MEMBER active CONSTANT FINAL)
    Q_PROPERTY(QString link MEMBER link CONSTANT FINAL)
    /// The impressions, clicks and click-through rate that are there, two spaces apart.
    Q_PROPERTY(QString counts READ counts CONSTANT FINAL)

public:
    BusinessCardFrameContent frame;
    QString today;
    BusinessDelta delta;
    QList<BusinessBar> bars;
    QString impressions;
    QString clicks;
    QString ctr;
    QString active;
    QString link;

    [[nodiscard]] QString counts() const
    {
        QStringList parts;
        for (const QString *part : {&impressions, &clicks, &ctr})
            if (!part->isEmpty())
                parts.append(*part);
        return parts.join(QStringLiteral("  "));
    }

    friend bool operator==(const AdSpendCardContent &, const AdSpendCardContent &) = default;
};
