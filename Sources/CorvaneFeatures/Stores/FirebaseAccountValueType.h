#pragma once

#include "CorvaneModels/Stores/FirebaseAccount.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/qqml.h>

/// A Firebase App Distribution account as the QML value type `firebaseAccount`. Views read the list only to follow its changes and
/// hand the feature's state to the cards' C++ helpers, so it shows no members; it is named so
/// that the QML compiler can compile those reads.
struct FirebaseAccountValueType {
    Q_GADGET
    QML_FOREIGN(FirebaseAccount)
    QML_VALUE_TYPE(firebaseAccount)
    QML_EXTENDED(FirebaseAccountValueType)

public:
    FirebaseAccount v;
};

/// The accounts as a QML sequence.
struct FirebaseAccountSequence {
    Q_GADGET
    QML_FOREIGN(QList<FirebaseAccount>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(FirebaseAccount)
};
