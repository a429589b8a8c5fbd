#pragma once

#include "OnboardingCheck.h"

#include "CorvaneFeatures/Location/LocationState.h"
#include "CorvaneFeatures/Onboarding/OnboardingState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The rows of the welcome view, worked out from what onboarding found on this computer and
/// from the current location.
class OnboardingModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OnboardingState *onboarding READ onboarding WRITE setOnboarding NOTIFY onboardingChanged FINAL)
    Q_PROPERTY(LocationState *location READ location WRITE setLocation NOTIFY locationChanged FINAL)
    /// Media player, current location, keyring, tray, X11 session.
    Q_PROPERTY(QList<OnboardingCheck> rows READ rows NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] OnboardingState *onboarding() const { return m_onboarding.get(); }
    void setOnboarding(OnboardingState *onboarding);
    [[nodiscard]] LocationState *location() const { return m_location.get(); }
    void setLocation(LocationState *location);

    [[nodiscard]] QList<OnboardingCheck> rows() const;

Q_SIGNALS:
    void onboardingChanged();
    void locationChanged();

protected:
    void recompute() override {}

private:
    FollowedInput<OnboardingState> m_onboarding;
    FollowedInput<LocationState> m_location;
};
