#pragma once

#include "CorvaneFeatures/Kit/FeatureRegistration.h"

#include <span>

/// The registration list (Features.list): every feature of the application, one line each, in
/// the order they are made. Generated from the list by FeatureListGenerator.cmake.
namespace FeatureList {
[[nodiscard]] std::span<const FeatureRegistration> registrations();
}
