#pragma once

#include "CorvanePlatform/Json/Field.h"
#include "CorvanePlatform/Json/Result.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

#include <tuple>
#include <variant>

/// What a knock gesture does. Stored as an object with one member named after the case:
/// {"toggleNotch": {}}, {"launchExtension": {"_0": "weather"}}.
struct KnockAction {
    // Each case names its stored key, its English label (the localisation key) and its symbol.
    struct None {
        static constexpr const char *jsonCase = "none";
        static constexpr const char *label = CORVANE_TR_NOOP("None");
        static constexpr const char *symbol = "slash.circle";
        friend bool operator==(const None &, const None &) = default;
    };
    struct ExpandNotch {
        static constexpr const char *jsonCase = "expandNotch";
        static constexpr const char *label = CORVANE_TR_NOOP("Expand Corvane");
        static constexpr const char *symbol = "arrow.down.right.and.arrow.up.left"; ///< arrows inwards
        friend bool operator==(const ExpandNotch &, const ExpandNotch &) = default;
    };
    struct CollapseNotch {
        static constexpr const char *jsonCase = "collapseNotch";
        static constexpr const char *label = CORVANE_TR_NOOP("Collapse Corvane");
        static constexpr const char *symbol = "arrow.up.left.and.arrow.down.right"; ///< arrows outwards
        friend bool operator==(const CollapseNotch &, const CollapseNotch &) = default;
    };
    struct ToggleNotch {
        static constexpr const char *jsonCase = "toggleNotch";
        static constexpr const char *label = CORVANE_TR_NOOP("Toggle Corvane");
        static constexpr const char *symbol = "rectangle.expand.vertical";
        friend bool operator==(const ToggleNotch &, const ToggleNotch &) = default;
    };
    struct PlayPause {
        static constexpr const char *jsonCase = "playPause";
        static constexpr const char *label = CORVANE_TR_NOOP("Play/Pause Media");
        static constexpr const char *symbol = "playpause.fill";
        friend bool operator==(const PlayPause &, const PlayPause &) = default;
    };
    struct NextTrack {
        static constexpr const char *jsonCase = "nextTrack";
        static constexpr const char *label = CORVANE_TR_NOOP("Next Track");
        static constexpr const char *symbol = "forward.fill";
        friend bool operator==(const NextTrack &, const NextTrack &) = default;
    };
    struct PreviousTrack {
        static constexpr const char *jsonCase = "previousTrack";
        static constexpr const char *label = CORVANE_TR_NOOP("Previous Track");
        static constexpr const char *symbol = "backward.fill";
        friend bool operator==(const PreviousTrack &, const PreviousTrack &) = default;
    };
    /// Makes sure the module is in the deck and enabled, then expands the panel.
    struct LaunchExtension {
        static constexpr const char *jsonCase = "launchExtension";
        ModuleID module = ModuleID::calendar;

        static constexpr auto jsonFields()
        {
            return std::tuple{Json::field("_0", &LaunchExtension::module)};
        }
        friend bool operator==(const LaunchExtension &, const LaunchExtension &) = default;
    };

    /// The cases in stored-key order; the index is the case's position for hashing.
    using Case = std::variant<None, ExpandNotch, CollapseNotch, ToggleNotch, PlayPause, NextTrack,
                              PreviousTrack, LaunchExtension>;

    Case value;

    /// The seven actions without a value, in menu order.
    [[nodiscard]] static QList<KnockAction> simpleCases();

    /// Through the localisation lookup; for a module, "Open %1" filled with its title.
    [[nodiscard]] QString label() const;
    /// A symbol name; for a module, the module's own symbol.
    [[nodiscard]] QString symbol() const;

    [[nodiscard]] static QJsonValue jsonEncode(const KnockAction &action);
    /// Keys naming no case are ignored; no case key or several fail the whole action.
    [[nodiscard]] static Json::Result<KnockAction> jsonDecode(const QJsonValue &json);

    friend bool operator==(const KnockAction &, const KnockAction &) = default;
};

[[nodiscard]] size_t qHash(const KnockAction &action, size_t seed = 0) noexcept;
