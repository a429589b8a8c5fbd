#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>

/// How the Dashboard's figures follow a typed state: a change of what they read of the state
/// makes them work their texts out again.
namespace StatePropertyWatch {

/// Disconnects and forgets `connections`.
void drop(QList<QMetaObject::Connection> &connections);

/// Drops `connections` and makes them anew for `state`: each change signal of the properties
/// `state`'s own class declares calls `method` of `receiver`, a slot or signal without
/// arguments named by its signature ("stateTouched()"). No state: none.
void follow(QList<QMetaObject::Connection> &connections, const QObject *state, QObject *receiver, const char *method);

/// Drops `connections` and makes them anew for `state`: each of `changes`, change signals of
/// the state, emits the figures' changed(), and the state's end leaves the figures without
/// one (setState(nullptr)). No state: none.
template <typename Figures, typename State, typename... Changes>
void followSignals(QList<QMetaObject::Connection> &connections, Figures *figures, State *state, Changes... changes)
{
    drop(connections);
    if (!state)
        return;
    const auto changing = [figures] { Q_EMIT figures->changed(); };
    (connections.append(QObject::connect(state, changes, figures, changing)), ...);
    connections.append(QObject::connect(state, &QObject::destroyed, figures, [figures] { figures->setState(nullptr); }));
}

} // namespace StatePropertyWatch
