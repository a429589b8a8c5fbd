#pragma once

#include "AIProviderIcons.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>
#include <QtQmlIntegration/qqmlintegration.h>

/// One coding assistant's usage reading; identified by its provider. The texts are what the
/// balance band, the provider icon and the usage editor show of it; `at` is the moment they
/// are shown for.
struct AIUsageSnapshot {
    Q_GADGET
    QML_VALUE_TYPE(aiUsageSnapshot)

public:
    QString provider; ///< display name, also the identity
    std::optional<double> remaining; ///< percent of the 5-hour window left
    std::optional<double> weeklyRemaining; ///< percent of the weekly window left
    std::optional<QDateTime> resetsAt;
    bool automatic = false;
    std::optional<QDateTime> weeklyResetsAt;
    std::optional<qint64> usedTokens5h;
    std::optional<qint64> usedTokens7d;
    std::optional<QString> plan;
    std::optional<qint64> sessions7d; ///< log files changed in the last 7 days
    std::optional<QDateTime> lastActive;

    /// The assistant is installed, and nothing more is known of it.
    [[nodiscard]] static AIUsageSnapshot bare(const QString &provider);
    /// The meter with the least of its 5-hour window left, the earlier of equal ones; none
    /// when no meter has a percentage.
    [[nodiscard]] static std::optional<AIUsageSnapshot> lowestBalance(const QList<AIUsageSnapshot> &usage);

    [[nodiscard]] const QString &id() const { return provider; }
    /// Symbol name of the provider's fallback glyph.
    [[nodiscard]] QString symbol() const;
    /// The provider's logo; none for a provider outside the known ten.
    [[nodiscard]] std::optional<QUrl> iconURL(const AIProviderIcons &icons = {}) const;
    /// "42%", "37.5%" in the user's locale; "12K / 5h" from the tokens alone; else "Detected".
    [[nodiscard]] QString remainingText() const;
    /// "999", "12K", "2.3M".
    [[nodiscard]] static QString formatTokens(qint64 tokens);
    /// Whether the 5-hour window is used faster than a steady pace; none without both a
    /// remaining percent and a reset time.
    [[nodiscard]] std::optional<QString> pacingText(const QDateTime &at = QDateTime::currentDateTimeUtc()) const;
    /// "4h 5m" until the primary window resets; none without a reset time.
    [[nodiscard]] std::optional<QString> resetText(const QDateTime &at = QDateTime::currentDateTimeUtc()) const;
    /// "Pro · 1 session · 2h ago"; none when none of the three is known.
    [[nodiscard]] std::optional<QString> activityText(const QDateTime &at = QDateTime::currentDateTimeUtc()) const;
    /// The percent that would be left at `at` if the window were used at a steady pace;
    /// none without a reset time.
    [[nodiscard]] std::optional<double> expectedRemaining(const QDateTime &at = QDateTime::currentDateTimeUtc()) const;

    friend bool operator==(const AIUsageSnapshot &, const AIUsageSnapshot &) = default;
};
