#pragma once

#include "GitLabProjectPickerContent.h"

#include "CorvaneFeatures/Delivery/DeliveryState.h"

#include <QtCore/QCoreApplication>

/// The GitLab project picker's texts and choices, which GitLabProjectPickerModel hands to it.
class GitLabProjectPickerLogic
{
    Q_DECLARE_TR_FUNCTIONS(GitLabProjectPickerLogic)

public:
    /// The picker's texts and menu for the state; empty without one.
    [[nodiscard]] static GitLabProjectPickerContent content(const DeliveryState *state);
};
