#pragma once

#include "AgentComposerApproval.h"
#include "AgentComposerLogic.h"

#include "CorvaneFeatures/Agent/AgentState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

/// The agent composer's view model: which middle section shows and the waiting approval's
/// texts, following the agent's state.
class AgentComposerModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AgentState *state READ state WRITE setState NOTIFY changed FINAL)
    Q_PROPERTY(AgentComposerLogic::Middle middle READ middle NOTIFY changed FINAL)
    /// Empty while no approval waits.
    Q_PROPERTY(AgentComposerApproval approval READ approval NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] AgentState *state() const { return m_state.get(); }
    void setState(AgentState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] AgentComposerLogic::Middle middle() const { return m_middle; }
    [[nodiscard]] AgentComposerApproval approval() const { return m_approval; }

protected:
    void recompute() override;

private:
    FollowedInput<AgentState> m_state;
    AgentComposerLogic::Middle m_middle = AgentComposerLogic::Middle::Prompt;
    AgentComposerApproval m_approval;
};
