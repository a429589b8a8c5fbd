#pragma once

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>

/// Whether this machine can reach the internet, as far as the system knows: what a feed that
/// failed waits for before it is tried again. The base holds the answer; SystemNetworkReachability
/// asks the system, a test sets it. The requests' name lookups correct an answer of online: a
/// network whose routes look fine may resolve no name at all (no working name server, a captive
/// portal), and a feed retried on a timer there would wake the machine for nothing.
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

    /// A request ended, and the name of `host` resolved or did not. While the system sees the
    /// internet, names of two hosts in a row that do not resolve make the state offline, until a
    /// name resolves again or the system's answer changes. One dead host alone changes nothing.
    void noteNameLookup(const QString &host, bool resolved);

signals:
    void stateChanged(NetworkReachability::State state);

protected:
    /// The system's answer.
    void setState(State state);

private:
    void show(State state);

    State m_state = State::unknown;
    State m_systemState = State::unknown;
    QSet<QString> m_unresolvedHosts;
};
