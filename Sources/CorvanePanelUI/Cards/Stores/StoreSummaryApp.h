#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One app of a store summary card's tracked-app menu.
struct StoreSummaryApp {
    Q_GADGET
    QML_VALUE_TYPE(storeSummaryApp)
    /// The store's id of the app, handed back to `selectApp`.
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)

public:
    QString id;
    QString title;

    friend bool operator==(const StoreSummaryApp &, const StoreSummaryApp &) = default;
};
