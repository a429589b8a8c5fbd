#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QString>

#include <optional>
#include <tuple>

/// The body the feedback form posts: one JSON object with "message", "appVersion" and, only
/// when the user gave one, "email" (left out rather than written as null).
struct FeedbackRequest {
    /// The user's text, trimmed by the sender; never empty.
    QString message;
    /// The trimmed reply address; none when the user left it empty.
    std::optional<QString> email;
    /// The running application's marketing version.
    QString appVersion;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("message", &FeedbackRequest::message),
                          Json::field("email", &FeedbackRequest::email),
                          Json::field("appVersion", &FeedbackRequest::appVersion)};
    }

    friend bool operator==(const FeedbackRequest &, const FeedbackRequest &) = default;
};
