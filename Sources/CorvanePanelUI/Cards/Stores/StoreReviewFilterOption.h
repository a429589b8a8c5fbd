#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One entry of the reviews card's filter menu.
struct StoreReviewFilterOption {
    Q_GADGET
    QML_VALUE_TYPE(storeReviewFilterOption)
    /// "all", "needsReply" or "lowRating".
    Q_PROPERTY(QString key MEMBER key CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)

public:
    QString key;
    QString title;

    friend bool operator==(const StoreReviewFilterOption &, const StoreReviewFilterOption &) = default;
};
