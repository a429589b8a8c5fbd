#pragma once

#include "CorvaneModels/Stores/StoreOpsState.h"

#include <QtCore/QObject>
#include <QtQml/qqml.h>

/// The store-operations cards' state as the QML value type `storeOpsState`. Views read it only
/// to follow its changes and hand the feature's state to the cards' C++ helpers, so it shows no
/// members; it is named so that the QML compiler can compile those reads.
struct StoreOpsStateValueType {
    Q_GADGET
    QML_FOREIGN(StoreOpsState)
    QML_VALUE_TYPE(storeOpsState)
    QML_EXTENDED(StoreOpsStateValueType)

public:
    StoreOpsState v;
};
