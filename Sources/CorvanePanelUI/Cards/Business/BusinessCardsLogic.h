#pragma once

#include "AdSpendCardContent.h"
#include "CorvanePanelUI/Cards/Cloudflare/CloudflareCardContent.h"
#include "RevenueCardContent.h"

#include "CorvaneFeatures/Cloudflare/CloudflareFeatureState.h"
#include "CorvaneFeatures/Revenue/RevenueState.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The revenue, Cloudflare and Meta ads cards' texts for QML, as the singleton
/// `BusinessCardsLogic`. The cards' states are values QML has no type for, so they are read
/// here. Each content carries the frame the three cards share.
class BusinessCardsLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The frame for a card ("revenue", "cloudflare" or "metaAds"): its data view when there is
    /// data, the loading rows while connected and busy, else the set-up prompt with the status
    /// sentence (or the card's own) and "Settings" when connected, "Set up" when not.
    [[nodiscard]] static BusinessCardFrameContent frame(const QString &card, bool connected, bool busy,
                                                        const QString &status, bool hasData);
    /// The change line of a change given as the text of its magnitude.
    [[nodiscard]] static BusinessDelta delta(qint64 delta, const QString &magnitude, bool colored);
    /// Bar heights for `values` in a chart `height` high: in proportion to the peak (at least
    /// 1), never below 2.
    [[nodiscard]] static QList<qreal> barHeights(const QList<qint64> &values, qreal height);
    /// The tooltip day of a bar `daysAgo` days before `now`: "Today", else "Mon 3".
    Q_INVOKABLE [[nodiscard]] static QString dayName(int daysAgo, const QDateTime &now);

    Q_INVOKABLE [[nodiscard]] static RevenueCardContent revenue(RevenueState *state, const QDateTime &now);
    Q_INVOKABLE [[nodiscard]] static CloudflareCardContent cloudflare(CloudflareFeatureState *state, const QDateTime &now);
    Q_INVOKABLE [[nodiscard]] static AdSpendCardContent adSpend(RevenueState *state, const QDateTime &now);
};
