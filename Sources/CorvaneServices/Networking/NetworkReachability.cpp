#include "NetworkReachability.h"

void NetworkReachability::setState(State state)
{
    m_systemState = state;
    m_unresolvedHosts.clear();
    show(state);
}

void NetworkReachability::noteNameLookup(const QString &host, bool resolved)
{
    if (resolved) {
        m_unresolvedHosts.clear();
        show(m_systemState);
        return;
    }
    // Without the system's word that the internet is there, failed feeds back off as they did.
    if (m_systemState != State::online)
        return;
    m_unresolvedHosts.insert(host);
    if (m_unresolvedHosts.size() >= 2)
        show(State::offline);
}

void NetworkReachability::show(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

#include "moc_NetworkReachability.cpp"
