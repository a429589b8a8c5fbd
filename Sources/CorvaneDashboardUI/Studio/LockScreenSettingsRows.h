#pragma once

#include "LockScreenSettingsRow.h"

#include "CorvaneCore/State/Features/StudioBehaviorState.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

/// The rows of the lock-screen settings block, from the behaviour sub-page's state: the line
/// saying what Linux allows, two group labels, seven switches each over one flag of
/// lockScreenPreferences, and the closing note.
/// "Lyrics in now playing" is disabled while the now-playing card is off and keeps its value.
class LockScreenSettingsRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StudioBehaviorState *state READ state WRITE setState NOTIFY stateChanged FINAL)
    /// In the block's order.
    Q_PROPERTY(QList<LockScreenSettingsRow> rows READ rows NOTIFY changed FINAL)

public:
    explicit LockScreenSettingsRows(QObject *parent = nullptr);

    [[nodiscard]] StudioBehaviorState *state() const { return m_state; }
    void setState(StudioBehaviorState *state);
    [[nodiscard]] QList<LockScreenSettingsRow> rows() const;

    /// A switch flipped: the one flag written through the model.
    Q_INVOKABLE void set(const QString &flag, bool on);

Q_SIGNALS:
    void stateChanged();
    void changed();

private:
    QPointer<StudioBehaviorState> m_state;
    QList<QMetaObject::Connection> m_connections;
};
