#pragma once

#include "GitLabProjectPickerContent.h"

#include "CorvaneFeatures/Delivery/DeliveryState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

/// The GitLab project picker's view model: whether projects can be loaded, the menu of the
/// loaded ones and the caption or error, following the delivery state.
class GitLabProjectPickerModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DeliveryState *state READ state WRITE setState NOTIFY changed FINAL)
    /// Empty without a state.
    Q_PROPERTY(GitLabProjectPickerContent content READ content NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] DeliveryState *state() const { return m_state.get(); }
    void setState(DeliveryState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] GitLabProjectPickerContent content() const { return m_content; }

protected:
    void recompute() override;

private:
    FollowedInput<DeliveryState> m_state;
    GitLabProjectPickerContent m_content;
};
