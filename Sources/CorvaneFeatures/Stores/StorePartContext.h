#pragma once

#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Stores/StoresServices.h"

#include <QtCore/QString>

class StoresState;

/// What each part of the stores feature works with: the feature's context, its services and
/// its one state, in which each part writes only what concerns its own store or cards. Every
/// reference outlives the parts.
struct StorePartContext {
    FeatureContext &context;
    const StoresServices &services;
    StoresState &state;

    /// "Updated " and the time of day in the user's short form.
    [[nodiscard]] QString updatedSentence() const;
};
