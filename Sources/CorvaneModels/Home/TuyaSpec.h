#pragma once

#include "TuyaFunction.h"

#include <optional>

/// What one device offers, as the cloud describes it: the data points that can be set and those it reports.
struct TuyaSpec {
    QString category;
    QList<TuyaFunction> functions; ///< settable points, in the cloud's order
    QList<TuyaFunction> statuses;  ///< reported points, in the cloud's order

    /// The first settable point of that code.
    [[nodiscard]] std::optional<TuyaFunction> function(const QString &code) const;
    /// The first reported point of that code, else the settable one.
    [[nodiscard]] std::optional<TuyaFunction> definition(const QString &code) const;

    friend bool operator==(const TuyaSpec &, const TuyaSpec &) = default;
};
