#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One store's line of the access card.
struct StoreAccessLineContent {
    Q_GADGET
    QML_VALUE_TYPE(storeAccessLineContent)
    /// The store's raw value: "appStore" or "googlePlay".
    Q_PROPERTY(QString store MEMBER store CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(bool hasRoster MEMBER hasRoster CONSTANT FINAL)
    /// The active members.
    Q_PROPERTY(QString count MEMBER count CONSTANT FINAL)
    /// "person" or "people".
    Q_PROPERTY(QString word MEMBER word CONSTANT FINAL)
    /// Admins and invitations.
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)
    /// Shown without a roster: the model's reason, else "Not loaded".
    Q_PROPERTY(QString problem MEMBER problem CONSTANT FINAL)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT FINAL)
    Q_PROPERTY(QString hint MEMBER hint CONSTANT FINAL)
    /// Whether a click opens the roster; else the module's settings.
    Q_PROPERTY(bool opensRoster MEMBER opensRoster CONSTANT FINAL)

public:
    QString store;
    QString label;
    QString symbol;
    bool hasRoster = false;
    QString count;
    QString word;
    QString detail;
    QString problem;
    QString accessibleName;
    QString hint;
    bool opensRoster = false;

    friend bool operator==(const StoreAccessLineContent &, const StoreAccessLineContent &) = default;
};
