#pragma once

#include <QtCore/QObject>

/// Whether the network is usable, reported once soon after start and then on every change.
class NetworkSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;

Q_SIGNALS:
    void pathUpdated(bool satisfied);
};
