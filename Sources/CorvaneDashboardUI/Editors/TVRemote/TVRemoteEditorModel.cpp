/*
 * Builds the section's content from the followed state at each read, and remembers the key outcome
 * alone so that its change gets a signal of its own.
 */
#include "TVRemoteEditorModel.h"

#include "TVRemoteEditorTexts.h"

void TVRemoteEditorModel::setState(TVRemoteFeatureState *state)
{
    if (follow(m_state.slot(), state))
        Q_EMIT stateChanged();
}

void TVRemoteEditorModel::recompute()
{
    const TVRemoteKeyOutcome::Outcome outcome = content().keyOutcome;
    if (outcome == m_keyOutcome)
        return;
    // Stored before the signal, so a recompute() run from a slot finds nothing new.
    m_keyOutcome = outcome;
    Q_EMIT keyOutcomeChanged();
}

TVRemoteEditorContent TVRemoteEditorModel::content() const
{
    return TVRemoteEditorTexts::tvRemote(state());
}

#include "moc_TVRemoteEditorModel.cpp"
#include "moc_TVRemoteEditorContent.cpp"
#include "moc_TVRemoteKeyOutcome.cpp"
#include "moc_TVRemoteStatusTone.cpp"
