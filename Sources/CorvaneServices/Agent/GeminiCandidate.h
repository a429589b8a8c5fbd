#pragma once

#include "CorvanePlatform/Json/JsonValueCodec.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>
#include <tuple>

/// One candidate of the model's answer: how it ended and its content, kept as received (it
/// goes back to the model in the conversation).
struct GeminiCandidate {
    std::optional<QString> finishReason;
    std::optional<QJsonObject> content;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("finishReason", &GeminiCandidate::finishReason),
                          Json::field("content", &GeminiCandidate::content)};
    }
};
