#pragma once

#include <QtCore/QObject>

/// Whether this machine can reach the internet, as far as the system knows: what a feed that
/// failed waits for before it is tried again. The base holds the answer; SystemNetworkReachability
/// asks the system, a test sets it.
class NetworkReachability : public QObject
{
    Q_OBJECT

public:
    enum class State {
        unknown, ///< no backend tells it: failed feeds back off on a timer
        offline, ///< no route beyond this machine: failed feeds wait for the network
        online,  ///< the system sees the internet (a service may still be down)
        pending, ///< the system is still to be asked (after the notch's first frame): fetches wait for its answer
    };
    Q_ENUM(State)

    using QObject::QObject;

    [[nodiscard]] State state() const { return m_state; }
    /// Whether fetching waits: the machine is offline, or the system's answer is still to come.
    [[nodiscard]] bool holdsFetches() const { return m_state == State::offline || m_state == State::pending; }

signals:
    void stateChanged(NetworkReachability::State state);

protected:
    void setState(State state);

private:
    State m_state = State::unknown;
};
