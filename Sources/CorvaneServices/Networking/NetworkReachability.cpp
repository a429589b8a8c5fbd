#include "NetworkReachability.h"

void NetworkReachability::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

#include "moc_NetworkReachability.cpp"
