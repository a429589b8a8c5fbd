#pragma once

#include "TuyaChoice.h"
#include "TuyaColor.h"
#include "TuyaLevel.h"
#include "TuyaToggle.h"

#include <variant>

/// One control of a device, identified by its data point's code.
struct TuyaControl {
    std::variant<TuyaLevel, TuyaChoice, TuyaColor, TuyaToggle> payload;

    [[nodiscard]] QString code() const
    {
        return std::visit([](const auto &control) { return control.code; }, payload);
    }

    friend bool operator==(const TuyaControl &, const TuyaControl &) = default;
};
