#pragma once

#include <QtCore/QString>
#include <QtQml/qqml.h>

/// What the form of a store's card starts from when an account is edited: its name and the
/// store's fields, empty where the store has none; the secret never.
struct StoreAccountEditValues {
    Q_GADGET
    QML_VALUE_TYPE(storeAccountEditValues)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    /// The store's first field: issuer, client or project ID; empty for Google Play.
    Q_PROPERTY(QString first MEMBER first CONSTANT FINAL)
    /// The store's second field: App Store Connect's key ID; empty for the others.
    Q_PROPERTY(QString second MEMBER second CONSTANT FINAL)

public:
    QString name;
    QString first;
    QString second;

    friend bool operator==(const StoreAccountEditValues &, const StoreAccountEditValues &) = default;
};
