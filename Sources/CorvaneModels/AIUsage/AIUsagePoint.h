#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QDateTime>

#include <optional>
#include <tuple>
#include <QtQmlIntegration/qqmlintegration.h>

/// One sample of a provider's remaining percent; the history is stored under "aiUsageHistory".
struct AIUsagePoint {
    Q_GADGET
    QML_VALUE_TYPE(aiUsagePoint)

public:
    QDateTime date;
    QString provider;
    double remaining = 0; ///< percent

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("date", &AIUsagePoint::date),
                          Json::field("provider", &AIUsagePoint::provider),
                          Json::field("remaining", &AIUsagePoint::remaining)};
    }

    friend bool operator==(const AIUsagePoint &, const AIUsagePoint &) = default;
};
