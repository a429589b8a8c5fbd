#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// A review as the reviews card or its reply composer shows it.
struct StoreReviewShown {
    Q_GADGET
    QML_VALUE_TYPE(storeReviewShown)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString storeLabel MEMBER storeLabel CONSTANT FINAL)
    Q_PROPERTY(QString storeSymbol MEMBER storeSymbol CONSTANT FINAL)
    /// Stars, 1 to 5.
    Q_PROPERTY(int rating MEMBER rating CONSTANT FINAL)
    /// Empty without one.
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    /// The review's text, or "No written review".
    Q_PROPERTY(QString body MEMBER body CONSTANT FINAL)
    /// Whether the review has text of its own.
    Q_PROPERTY(bool hasBody MEMBER hasBody CONSTANT FINAL)
    /// Relative on the card ("2 days ago"), the day in the composer ("3 Mar 2026").
    Q_PROPERTY(QString date MEMBER date CONSTANT FINAL)
    Q_PROPERTY(bool hasReply MEMBER hasReply CONSTANT FINAL)
    Q_PROPERTY(QString appName MEMBER appName CONSTANT FINAL)
    /// The card's hint for assistive technologies; empty in the composer.
    Q_PROPERTY(QString hint MEMBER hint CONSTANT FINAL)
    /// The composer's author and app line ("Ana · Corvane"); empty on the card.
    Q_PROPERTY(QString meta MEMBER meta CONSTANT FINAL)

public:
    QString id;
    QString storeLabel;
    QString storeSymbol;
    int rating = 0;
    QString title;
    QString body;
    bool hasBody = false;
    QString date;
    bool hasReply = false;
    QString appName;
    QString hint;
    QString meta;

    friend bool operator==(const StoreReviewShown &, const StoreReviewShown &) = default;
};
