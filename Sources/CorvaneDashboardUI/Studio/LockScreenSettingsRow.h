#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One row of the lock-screen settings block.
struct LockScreenSettingsRow {
    Q_GADGET
    QML_VALUE_TYPE(lockScreenSettingsRow)
    /// "platform" (what Linux allows), "group" (a label over switches), "switch" or "note".
    Q_PROPERTY(QString kind MEMBER kind CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    /// The preference a switch writes; empty for the other kinds.
    Q_PROPERTY(QString flag MEMBER flag CONSTANT FINAL)
    Q_PROPERTY(bool on MEMBER on CONSTANT FINAL)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT FINAL)

public:
    QString kind;
    QString label;
    QString flag;
    bool on = false;
    bool enabled = true;

    friend bool operator==(const LockScreenSettingsRow &, const LockScreenSettingsRow &) = default;
};

struct LockScreenSettingsRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<LockScreenSettingsRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(LockScreenSettingsRow)
};
