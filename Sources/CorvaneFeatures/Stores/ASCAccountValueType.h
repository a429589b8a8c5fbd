#pragma once

#include "CorvaneModels/Stores/ASCAccount.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/qqml.h>

/// An App Store Connect account as the QML value type `ascAccount`. Views read the list only to follow its changes and
/// hand the feature's state to the cards' C++ helpers, so it shows no members; it is named so
/// that the QML compiler can compile those reads.
struct ASCAccountValueType {
    Q_GADGET
    QML_FOREIGN(ASCAccount)
    QML_VALUE_TYPE(ascAccount)
    QML_EXTENDED(ASCAccountValueType)

public:
    ASCAccount v;
};

/// The accounts as a QML sequence.
struct ASCAccountSequence {
    Q_GADGET
    QML_FOREIGN(QList<ASCAccount>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(ASCAccount)
};
