#pragma once

#include "CorvanePlatform/Json/Field.h"
#include "KnockAction.h"
#include "KnockGesture.h"
#include "KnockSensitivity.h"

#include <tuple>

/// Whether knocks are used, what each gesture does and how hard a knock must be. Stored under
/// "knockConfiguration"; every member is required, so a stored value missing one reads as
/// nothing and the caller falls back to the whole default, never to a mix.
struct KnockConfiguration {
    bool isEnabled = false;
    KnockAction singleKnockAction{KnockAction::None{}};
    KnockAction doubleKnockAction{KnockAction::ToggleNotch{}};
    KnockAction tripleKnockAction{KnockAction::None{}};
    KnockSensitivity sensitivity = KnockSensitivity::medium;

    /// Equal to a configuration made with no arguments: off, a double knock toggles the panel.
    static const KnockConfiguration default_;

    /// The action of `gesture`'s own field.
    [[nodiscard]] const KnockAction &action(KnockGesture gesture) const;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("isEnabled", &KnockConfiguration::isEnabled),
                          Json::field("singleKnockAction", &KnockConfiguration::singleKnockAction),
                          Json::field("doubleKnockAction", &KnockConfiguration::doubleKnockAction),
                          Json::field("tripleKnockAction", &KnockConfiguration::tripleKnockAction),
                          Json::field("sensitivity", &KnockConfiguration::sensitivity)};
    }

    friend bool operator==(const KnockConfiguration &, const KnockConfiguration &) = default;
};

inline constexpr KnockConfiguration KnockConfiguration::default_{};
