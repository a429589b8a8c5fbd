#include "FollowingViewModel.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QMetaProperty>

bool FollowingViewModel::follow(QPointer<QObject> &slot, QObject *source)
{
    if (slot == source)
        return false;
    if (slot)
        disconnect(slot, nullptr, this, nullptr);
    slot = source;
    if (source) {
        // Every notify signal, so an output that reads one more property of the source needs
        // no new connection; one signal shared by several properties is connected once.
        const QMetaObject *meta = source->metaObject();
        const QMetaMethod target = metaObject()->method(metaObject()->indexOfSlot("sourceChanged()"));
        QList<int> connected;
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaMethod notify = meta->property(i).notifySignal();
            if (!notify.isValid() || connected.contains(notify.methodIndex()))
                continue;
            connected.append(notify.methodIndex());
            connect(source, notify, this, target);
        }
        connect(source, &QObject::destroyed, this, &FollowingViewModel::sourceChanged);
    }
    refresh();
    return true;
}

void FollowingViewModel::refresh()
{
    recompute();
    emit changed();
}

void FollowingViewModel::sourceChanged()
{
    refresh();
}

#include "moc_FollowingViewModel.cpp"
#include "moc_ForeignItemModel.cpp"
