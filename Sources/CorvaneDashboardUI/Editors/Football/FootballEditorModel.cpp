#include "FootballEditorModel.h"

#include "CorvaneDashboardUI/Editors/InformationEditorTexts.h"

void FootballEditorModel::setState(FootballState *state)
{
    if (follow(m_state.slot(), state))
        Q_EMIT stateChanged();
}

QString FootballEditorModel::emptyLine() const
{
    const FootballState *football = state();
    return InformationEditorTexts::footballEmptyLine(football ? football->footballError() : std::nullopt);
}

int FootballEditorModel::leagueIndex() const
{
    const FootballState *football = state();
    return football ? InformationEditorTexts::leagueIndex(football->footballLeague()) : -1;
}

#include "moc_FootballEditorModel.cpp"
