#pragma once

#include <type_traits>

/// A need of a feature that may be made after it (a cycle: media and lyrics ask each other),
/// reached only once every feature is made.
template <typename Feature>
struct Later {
};

/// The other features a feature is made from, as its class declares them:
///
///   using Needs = FeatureNeeds<LocationFeature, Later<MediaFeature>>;
///
/// One named plainly comes before it in the registration list; the root checks the list's order
/// against every declaration, and a make function reaches only what its class declares.
template <typename... Features>
struct FeatureNeeds {
    template <typename Feature>
    static constexpr bool contains = (std::is_same_v<Feature, Features> || ...);
};
