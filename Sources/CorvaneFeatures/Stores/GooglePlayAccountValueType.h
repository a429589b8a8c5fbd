#pragma once

#include "CorvaneModels/Stores/GooglePlayAccount.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/qqml.h>

/// A Google Play account as the QML value type `googlePlayAccount`. Views read the list only to follow its changes and
/// hand the feature's state to the cards' C++ helpers, so it shows no members; it is named so
/// that the QML compiler can compile those reads.
struct GooglePlayAccountValueType {
    Q_GADGET
    QML_FOREIGN(GooglePlayAccount)
    QML_VALUE_TYPE(googlePlayAccount)
    QML_EXTENDED(GooglePlayAccountValueType)

public:
    GooglePlayAccount v;
};

/// The accounts as a QML sequence.
struct GooglePlayAccountSequence {
    Q_GADGET
    QML_FOREIGN(QList<GooglePlayAccount>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(GooglePlayAccount)
};
