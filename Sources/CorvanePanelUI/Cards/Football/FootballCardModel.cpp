#include "FootballCardModel.h"

#include "FootballCardLogic.h"

void FootballCardModel::recompute()
{
    const FootballState *state = m_state.get();
    m_logoSource = state && state->footballLeagueLogo() ? FootballCardLogic::imageSource(*state->footballLeagueLogo()) : QUrl();
    m_updatedAt = state ? state->footballUpdatedAt() : std::nullopt;
    m_error = state ? state->footballError() : std::nullopt;
}

#include "moc_FootballCardModel.cpp"
