#include "StoreReview.h"

#include <algorithm>
#include <cmath>

QString StoreReview::id() const
{
    return toRaw(store) + u':' + reviewID;
}

QDateTime StoreReview::farPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QDateTime StoreReview::dateFromMSecs(double milliseconds)
{
    // Far beyond any date a review has, and well inside what converts to a whole number.
    constexpr double limit = 1e17;
    if (!std::isfinite(milliseconds) || std::abs(milliseconds) > limit)
        return farPast();
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds), Qt::UTC);
    return date.isValid() ? date : farPast();
}

QList<StoreReview> StoreReview::merged(QList<StoreReview> reviews, qsizetype limit)
{
    std::stable_sort(reviews.begin(), reviews.end(),
                     [](const StoreReview &a, const StoreReview &b) { return a.date > b.date; });
    if (reviews.size() > limit)
        reviews.resize(std::max<qsizetype>(limit, 0));
    return reviews;
}

QList<StoreReview> StoreReview::refreshed(const QList<StoreReview> &existing,
                                          const QMap<StoreKind, std::optional<QList<StoreReview>>> &fresh,
                                          qsizetype limit)
{
    QList<StoreReview> joined;
    for (const StoreReview &review : existing) {
        const auto entry = fresh.constFind(review.store);
        if (entry == fresh.cend() || !entry.value())
            joined.append(review);
    }
    for (const std::optional<QList<StoreReview>> &list : fresh) {
        if (list)
            joined.append(*list);
    }
    return merged(std::move(joined), limit);
}
