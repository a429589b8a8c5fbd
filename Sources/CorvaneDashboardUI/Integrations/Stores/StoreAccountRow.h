#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One account of a store's card on the Integrations page.
struct StoreAccountRow {
    Q_GADGET
    QML_VALUE_TYPE(storeAccountRow)
    /// The account's id as the model takes it back.
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    /// The account the store's card follows.
    Q_PROPERTY(bool selected MEMBER selected CONSTANT FINAL)

public:
    QString id;
    QString name;
    bool selected = false;

    friend bool operator==(const StoreAccountRow &, const StoreAccountRow &) = default;
};

struct StoreAccountRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<StoreAccountRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(StoreAccountRow)
};
