#pragma once

#include "SampleState/SampleState.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// Writes the values a QML test cannot build itself (lists of gadgets, gadgets) into a holder,
/// the way the model writes them.
class StateFixture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// `count` devices "D0", "D1", … at addresses 00:00:00:00:00:00, …:01, ….
    Q_INVOKABLE static void setDevices(SampleState *state, int count);
    /// The event "Connected", "AirPods", with no progress.
    Q_INVOKABLE static void setSystemEvent(SampleState *state);
};
