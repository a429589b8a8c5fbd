#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>

/// How the Dashboard's figures follow a typed state: any property change of the state they
/// read makes them work their texts out again.
namespace StatePropertyWatch {

/// Drops `connections` and makes them anew for `state`: each change signal of the properties
/// `state`'s own class declares calls `method` of `receiver`, a slot or signal without
/// arguments named by its signature ("stateTouched()"). No state: none.
void follow(QList<QMetaObject::Connection> &connections, const QObject *state, QObject *receiver, const char *method);

} // namespace StatePropertyWatch
