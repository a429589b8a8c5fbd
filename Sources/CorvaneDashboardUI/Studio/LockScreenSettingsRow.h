#pragma once

#include "LockScreenSettingsKind.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One row of the lock-screen settings block.
struct LockScreenSettingsRow {
    Q_GADGET
    QML_VALUE_TYPE(lockScreenSettingsRow)
    /// A LockScreenSettingsKind::Kind; a number, as Qt 6.4's compiled bindings read a value type's enumeration.
    Q_PROPERTY(int kind READ qmlKind CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    /// The preference a switch writes; empty for the other kinds.
    Q_PROPERTY(QString flag MEMBER flag CONSTANT FINAL)
    Q_PROPERTY(bool on MEMBER on CONSTANT FINAL)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT FINAL)

public:
    LockScreenSettingsKind::Kind kind = LockScreenSettingsKind::Note;
    QString label;
    QString flag;
    bool on = false;
    bool enabled = true;

    [[nodiscard]] int qmlKind() const { return kind; }

    friend bool operator==(const LockScreenSettingsRow &, const LockScreenSettingsRow &) = default;
};

struct LockScreenSettingsRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<LockScreenSettingsRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(LockScreenSettingsRow)
};
