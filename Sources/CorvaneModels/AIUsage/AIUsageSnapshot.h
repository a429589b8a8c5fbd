#pragma once

#include <QtCore/QString>
#include <QtCore/QDateTime>

#include <optional>

/// One coding assistant's usage reading; identified by its provider.
struct AIUsageSnapshot {
    QString provider; ///< display name, also the identity
    std::optional<double> remaining; ///< percent of the 5-hour window left
    std::optional<double> weeklyRemaining; ///< percent of the weekly window left
    std::optional<QDateTime> resetsAt;
    bool automatic = false;
    std::optional<QDateTime> weeklyResetsAt;
    std::optional<qint64> usedTokens5h;
    std::optional<qint64> usedTokens7d;
    std::optional<QString> plan;
    std::optional<qint64> sessions7d;
    std::optional<QDateTime> lastActive;

    friend bool operator==(const AIUsageSnapshot &, const AIUsageSnapshot &) = default;
};
