#pragma once

#include "CorvanePlatform/Json/Lenient.h"

#include <QtCore/QString>

#include <tuple>

/// The classifier's answer, {"answers": {"risk": {"choice": …, "confidence": …}}}: the
/// objects are required, a choice or confidence of another type counts as absent.
struct JevAnswer {
    struct Risk {
        Json::Lenient<QString> choice;
        Json::Lenient<double> confidence;

        static constexpr auto jsonFields()
        {
            return std::tuple{Json::fieldOr("choice", &Risk::choice), Json::fieldOr("confidence", &Risk::confidence)};
        }
    };
    struct Answers {
        Risk risk;

        static constexpr auto jsonFields() { return std::tuple{Json::field("risk", &Answers::risk)}; }
    };

    Answers answers;

    static constexpr auto jsonFields() { return std::tuple{Json::field("answers", &JevAnswer::answers)}; }
};
