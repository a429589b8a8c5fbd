#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QString>

#include <optional>
#include <tuple>

/// The body the feedback service answers with. "ok" must be a JSON Boolean and "message" text
/// or null (missing and null both read as none); other keys are ignored. A body that breaks
/// these rules does not decode at all, so none of it is shown.
///
/// Whether the feedback was sent is the HTTP status's call: "ok" is read but decides nothing.
struct FeedbackResponse {
    bool ok = false;
    /// The sentence to show the user, for success and failure alike.
    std::optional<QString> message;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("ok", &FeedbackResponse::ok), Json::field("message", &FeedbackResponse::message)};
    }

    friend bool operator==(const FeedbackResponse &, const FeedbackResponse &) = default;
};
