#pragma once

#include "CorvaneModels/Stores/HWApp.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArrayView>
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

    /// The app of an app-information answer; the name falls back to `appID`.
    [[nodiscard]] static std::optional<HWApp> parseApp(QByteArrayView body, const QString &appID);

private:
    QUrl m_host;
};
