#pragma once

#include "StoreKind.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

/// One customer review from any of the three stores.
struct StoreReview {
    StoreKind store = StoreKind::appStore;
    QString reviewID; ///< the store's own identifier
    QString appID;
    QString appName;
    qint64 rating = 0; ///< stars, as the store gives them
    std::optional<QString> title;
    QString body;
    std::optional<QString> author;
    QDateTime date; ///< written or last changed; farPast() when the store's date did not read
    bool hasReply = false;
    std::optional<QString> territory; ///< the store's country code, when it gives one

    /// "<store>:<reviewID>", unique across the stores.
    [[nodiscard]] QString id() const;

    /// The date of a review whose own date did not read: 1 January of year 1, UTC, so it sorts last.
    [[nodiscard]] static QDateTime farPast();
    /// The moment `milliseconds` since 1970 name, in UTC; farPast() for a number no date holds
    /// (not finite, or beyond a date's range), as a store's reply may send.
    [[nodiscard]] static QDateTime dateFromMSecs(double milliseconds);

    /// The newest `limit` reviews, newest first; equal dates keep their order.
    [[nodiscard]] static QList<StoreReview> merged(QList<StoreReview> reviews, qsizetype limit = 30);
    /// `existing` after a refresh: a store with a fresh list (even empty) gets it in place of its
    /// old reviews, a store whose refresh failed (none) or was not refreshed keeps its own.
    [[nodiscard]] static QList<StoreReview> refreshed(const QList<StoreReview> &existing,
                                                      const QMap<StoreKind, std::optional<QList<StoreReview>>> &fresh,
                                                      qsizetype limit = 30);

    friend bool operator==(const StoreReview &, const StoreReview &) = default;
};
