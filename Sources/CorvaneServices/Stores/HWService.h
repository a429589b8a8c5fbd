#pragma once

#include "CorvaneModels/Stores/HWApp.h"
#include "CorvaneModels/Stores/StoreReview.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <chrono>
#include <optional>

/// AppGallery Connect: a client-credentials token and the app information behind the AppGallery
/// card. Holds only the API host (configuration); no token or answer is kept, and every failure
/// gives none, without a message. Calls may overlap and may outlive the service value.
class HWService
{
public:
    static constexpr std::chrono::seconds requestTimeout{60};

    /// `host`: scheme, host and port of the API (tests aim it at the loopback server).
    explicit HWService(QUrl host = defaultHost());

    [[nodiscard]] static QUrl defaultHost();
    [[nodiscard]] QUrl host() const { return m_host; }

    /// A new access token for the client: the ID and secret are posted as JSON, unchanged. None
    /// for a status other than 200, an answer without a string "access_token", or no answer.
    [[nodiscard]] QCoro::Task<std::optional<QString>> accessToken(const QString &clientID,
                                                                  const QString &clientSecret) const;

    /// The app `appID` (sent as a query value, percent-encoded): its first language's name and
    /// icon and its newest and on-shelf version numbers. None for a status other than 200 or an
    /// answer that does not read.
    [[nodiscard]] QCoro::Task<std::optional<HWApp>> app(const QString &appID, const QString &clientID,
                                                        const QString &token) const;

    /// The reviews of the 30 days before `now` in the listed countries ("MY,SG", sent as one
    /// value), at most 50; none when they could not be read or the answer's code is not 0.
    [[nodiscard]] QCoro::Task<std::optional<QList<StoreReview>>> reviews(const QString &appID, const QString &appName,
                                                                         const QString &countries,
                                                                         const QString &clientID, const QString &token,
                                                                         const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
    /// True only when AppGallery's answer code is 0, whatever the HTTP status; false without
    /// sending for a review that has no country.
    [[nodiscard]] QCoro::Task<bool> replyToReview(const StoreReview &review, const QString &text,
                                                  const QString &clientID, const QString &token) const;

    [[nodiscard]] static std::optional<QList<StoreReview>> parseReviews(QByteArrayView body, const QString &appID,
                                                                        const QString &appName);

    /// The app of an app-information answer; the name falls back to `appID`.
    [[nodiscard]] static std::optional<HWApp> parseApp(QByteArrayView body, const QString &appID);

private:
    QUrl m_host;
};
