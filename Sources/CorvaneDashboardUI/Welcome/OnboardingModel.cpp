/*
 * Passes the values of the two followed states to OnboardingTexts::rows(). Nothing is cached: each
 * read of rows() builds the list again from what the states hold at that moment.
 */
#include "OnboardingModel.h"

#include "OnboardingTexts.h"

void OnboardingModel::setOnboarding(OnboardingState *onboarding)
{
    if (follow(m_onboarding.slot(), onboarding))
        Q_EMIT onboardingChanged();
}

void OnboardingModel::setLocation(LocationState *location)
{
    if (follow(m_location.slot(), location))
        Q_EMIT locationChanged();
}

QList<OnboardingCheck> OnboardingModel::rows() const
{
    const OnboardingState *found = onboarding();
    const LocationState *place = location();
    // An input that is not set gives an empty list, not rows marked missing.
    if (!found || !place)
        return {};
    return OnboardingTexts::rows(found->mediaPlayerSeen(), found->geoClueAvailable(), found->keyringAvailable(),
                                 found->trayProtocol(), found->x11Session(), place->useCurrentLocation(),
                                 place->currentLatitude().has_value(), place->locationPlaceName());
}

#include "moc_OnboardingModel.cpp"
#include "moc_OnboardingCheck.cpp"
#include "moc_OnboardingStatus.cpp"
#include "moc_WhatsNewNote.cpp"
