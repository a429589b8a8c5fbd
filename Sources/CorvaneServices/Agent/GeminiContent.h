#pragma once

#include "CorvanePlatform/Json/JsonValueCodec.h"
#include "CorvanePlatform/Json/Lenient.h"

#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

#include <tuple>

/// What the agent reads of one turn of the conversation, {"role": …, "parts": [...]}; the turn
/// itself stays in the conversation as it was made or received. A member of another type than
/// expected counts as absent.
struct GeminiContent {
    /// One part of a turn: text, a thought, a function call or a picture.
    struct Part {
        Json::Lenient<bool> thought;
        Json::Lenient<QString> text;
        /// Null when the part calls no function.
        QJsonValue functionCall;
        /// Null when the part holds no picture.
        QJsonValue inlineData;

        static constexpr auto jsonFields()
        {
            return std::tuple{Json::fieldOr("thought", &Part::thought), Json::fieldOr("text", &Part::text),
                              Json::fieldOr("functionCall", &Part::functionCall),
                              Json::fieldOr("inlineData", &Part::inlineData)};
        }

        /// The readable members of `part`; none for a part that is no object.
        [[nodiscard]] static Part read(const QJsonValue &part);

        [[nodiscard]] bool isThought() const { return thought.value == true; }
    };

    Json::Lenient<QString> role;
    /// The parts as received, each read with Part::read().
    Json::Lenient<QList<QJsonValue>> parts;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("role", &GeminiContent::role), Json::fieldOr("parts", &GeminiContent::parts)};
    }

    /// The readable members of `content`; none for a turn that is no object.
    [[nodiscard]] static GeminiContent read(const QJsonValue &content);
};
