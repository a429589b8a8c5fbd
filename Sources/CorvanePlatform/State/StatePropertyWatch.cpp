#include "StatePropertyWatch.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QMetaProperty>

namespace StatePropertyWatch {

void drop(QList<QMetaObject::Connection> &connections)
{
    for (const QMetaObject::Connection &connection : std::as_const(connections))
        QObject::disconnect(connection);
    connections.clear();
}

void follow(QList<QMetaObject::Connection> &connections, const QObject *state, QObject *receiver, const char *method)
{
    drop(connections);
    if (!state)
        return;
    const QMetaObject *meta = state->metaObject();
    const QMetaObject *own = receiver->metaObject();
    const QMetaMethod touched = own->method(own->indexOfMethod(method));
    // One signal shared by several properties (an optional and its presence flag) is connected once.
    QList<int> connected;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.hasNotifySignal() || connected.contains(property.notifySignalIndex()))
            continue;
        connected.append(property.notifySignalIndex());
        connections.append(QObject::connect(state, property.notifySignal(), receiver, touched));
    }
}

} // namespace StatePropertyWatch
