/*
 * Holds one panel's presentation flags and sizes, with every setter going through one helper that
 * stores and signals only real changes. Two rules tie the flags together: collapsing takes the
 * welcome down, and a welcome begins only from a compact panel with neither agent nor search up.
 */
#include "NotchPanelState.h"

namespace {

// Stores and tells the property's readers only when the value really changes.
template<class T>
void assign(NotchPanelState *state, T &field, T value, void (NotchPanelState::*changed)())
{
    if (field == value)
        return;
    // Stored before the signal, so a slot that reads the property gets the new value.
    field = value;
    (state->*changed)();
}

} // namespace

NotchPanelState::NotchPanelState(bool conservesEnergy, QObject *parent)
    : QObject(parent)
    , m_conservesEnergy(conservesEnergy)
{
}

void NotchPanelState::setExpanded(bool expanded)
{
    assign(this, m_isExpanded, expanded, &NotchPanelState::isExpandedChanged);
    // Runs after isExpandedChanged, so its listeners can still see the welcome as presented. It
    // also runs when the panel was already compact, which clears a welcome set without expanding.
    if (!m_isExpanded && m_welcomePresented)
        setWelcomePresented(false);
}

void NotchPanelState::setWelcomePresented(bool presented)
{
    assign(this, m_welcomePresented, presented, &NotchPanelState::welcomePresentedChanged);
}

void NotchPanelState::setAgentPresented(bool presented)
{
    assign(this, m_agentPresented, presented, &NotchPanelState::agentPresentedChanged);
}

void NotchPanelState::setSearchPresented(bool presented)
{
    assign(this, m_searchPresented, presented, &NotchPanelState::searchPresentedChanged);
}

void NotchPanelState::setLockScreenActive(bool active)
{
    assign(this, m_lockScreenActive, active, &NotchPanelState::lockScreenActiveChanged);
}

void NotchPanelState::setLockScreenTopInset(double inset)
{
    assign(this, m_lockScreenTopInset, inset, &NotchPanelState::lockScreenTopInsetChanged);
}

void NotchPanelState::setHardwareNotchWidth(double width)
{
    assign(this, m_hardwareNotchWidth, width, &NotchPanelState::hardwareNotchWidthChanged);
}

void NotchPanelState::setHardwareNotchHeight(double height)
{
    assign(this, m_hardwareNotchHeight, height, &NotchPanelState::hardwareNotchHeightChanged);
}

void NotchPanelState::setTargetWidth(double width)
{
    assign(this, m_targetWidth, width, &NotchPanelState::targetWidthChanged);
}

void NotchPanelState::setTargetHeight(double height)
{
    assign(this, m_targetHeight, height, &NotchPanelState::targetHeightChanged);
}

void NotchPanelState::setAnimatesGeometry(bool animates)
{
    assign(this, m_animatesGeometry, animates, &NotchPanelState::animatesGeometryChanged);
}

void NotchPanelState::setConservesEnergy(bool conserves)
{
    assign(this, m_conservesEnergy, conserves, &NotchPanelState::conservesEnergyChanged);
}

bool NotchPanelState::beginWelcome()
{
    if (m_isExpanded || m_agentPresented || m_searchPresented)
        return false;
    // The welcome goes up first, so that listeners to isExpandedChanged already find it presented
    // and do not take the panel for an ordinary expanded one.
    setWelcomePresented(true);
    setExpanded(true);
    return true;
}

#include "moc_NotchPanelState.cpp"
