#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

/// An access token of the smart-home cloud. It lives in memory only.
struct TuyaToken {
    QString accessToken;
    QDateTime expiresAt;

    /// True while `now` lies more than 60 seconds before the expiry, so a token is never used
    /// in its last minute.
    [[nodiscard]] bool isValid(const QDateTime &now) const { return now < expiresAt.addSecs(-60); }

    friend bool operator==(const TuyaToken &, const TuyaToken &) = default;
};
