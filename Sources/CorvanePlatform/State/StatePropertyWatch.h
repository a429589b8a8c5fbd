#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>

#include <utility>

/// How a helper (a view's, or the model following one of its players) follows a typed state or
/// another object: it keeps the connections it made in a list, makes them anew when it is
/// handed another one, and lets go of one that ends.
namespace StatePropertyWatch {

/// Disconnects and forgets `connections`.
void drop(QList<QMetaObject::Connection> &connections);

/// Drops `connections` and makes them anew for `state`: each change signal of the properties
/// `state`'s own class declares calls `method` of `receiver`, a slot or signal without
/// arguments named by its signature ("stateTouched()"). No state: none.
void follow(QList<QMetaObject::Connection> &connections, const QObject *state, QObject *receiver, const char *method);

/// Adds to `connections`: `signal` of `state` calls `slot` of `receiver`. No state: nothing.
template <typename State, typename Signal, typename Receiver, typename Slot>
void add(QList<QMetaObject::Connection> &connections, State *state, Signal signal, Receiver *receiver, Slot slot)
{
    if (state)
        connections.append(QObject::connect(state, signal, receiver, slot));
}

/// Adds to `connections`: the end of `state` calls `ended` (in `receiver`'s thread, while it
/// lives), which lets the state go. No state: nothing.
template <typename Receiver, typename Ended>
void whenEnded(QList<QMetaObject::Connection> &connections, const QObject *state, Receiver *receiver, Ended ended)
{
    if (state)
        connections.append(QObject::connect(state, &QObject::destroyed, receiver, std::move(ended)));
}

/// Adds to `connections`: the end of `state` leaves `owner` without one (setState(nullptr)).
template <typename Owner>
void letGo(QList<QMetaObject::Connection> &connections, Owner *owner, const QObject *state)
{
    whenEnded(connections, state, owner, [owner] { owner->setState(nullptr); });
}

/// Drops `connections` and makes them anew for `state`: each of `changes`, change signals of
/// the state, emits the figures' changed(), and the state's end calls `ended`. No state: none.
template <typename Figures, typename State, typename Ended, typename... Changes>
void followSignalsUntil(QList<QMetaObject::Connection> &connections, Figures *figures, State *state, Ended ended,
                        Changes... changes)
{
    drop(connections);
    if (!state)
        return;
    const auto changing = [figures] { Q_EMIT figures->changed(); };
    (connections.append(QObject::connect(state, changes, figures, changing)), ...);
    whenEnded(connections, state, figures, std::move(ended));
}

/// followSignalsUntil() whose state's end leaves the figures without one (setState(nullptr)).
template <typename Figures, typename State, typename... Changes>
void followSignals(QList<QMetaObject::Connection> &connections, Figures *figures, State *state, Changes... changes)
{
    followSignalsUntil(connections, figures, state, [figures] { figures->setState(nullptr); }, changes...);
}

} // namespace StatePropertyWatch
