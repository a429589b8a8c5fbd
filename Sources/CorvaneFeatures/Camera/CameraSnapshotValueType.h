#pragma once

#include "CorvaneServices/Devices/CameraSnapshot.h"

#include <QtCore/QObject>
#include <QtQml/qqml.h>

/// The camera's state as the QML value type `cameraSnapshot`. The camera service's struct has no
/// meta-object of its own, so this one extends it: it holds nothing but the snapshot, which QML's
/// value-type wrapper hands to these readers.
struct CameraSnapshotValueType {
    Q_GADGET
    QML_FOREIGN(CameraSnapshot)
    QML_VALUE_TYPE(cameraSnapshot)
    QML_EXTENDED(CameraSnapshotValueType)
    Q_PROPERTY(bool available READ available FINAL)
    Q_PROPERTY(bool authorized READ authorized FINAL)
    Q_PROPERTY(bool inUse READ inUse FINAL)

public:
    CameraSnapshot v;

    [[nodiscard]] bool available() const { return v.available; }
    [[nodiscard]] bool authorized() const { return v.authorized; }
    [[nodiscard]] bool inUse() const { return v.inUse; }
};
