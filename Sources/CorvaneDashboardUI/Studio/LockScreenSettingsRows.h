#pragma once

#include "LockScreenSettingsRow.h"

#include "CorvaneFeatures/LockScreen/LockScreenFeature.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

/// The rows of the lock-screen settings block, from the lock-screen feature's state: the line
/// saying what Linux allows, two group labels, seven switches each over one flag of
/// lockScreenPreferences, and the closing note.
/// "Lyrics in now playing" is disabled while the now-playing card is off and keeps its value.
class LockScreenSettingsRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LockScreenFeature *lockScreen READ lockScreen WRITE setLockScreen NOTIFY lockScreenChanged FINAL)
    /// In the block's order.
    Q_PROPERTY(QList<LockScreenSettingsRow> rows READ rows NOTIFY changed FINAL)

public:
    explicit LockScreenSettingsRows(QObject *parent = nullptr);

    [[nodiscard]] LockScreenFeature *lockScreen() const { return m_lockScreen; }
    void setLockScreen(LockScreenFeature *lockScreen);
    [[nodiscard]] QList<LockScreenSettingsRow> rows() const;

    /// A switch flipped: the one flag written through the feature.
    Q_INVOKABLE void set(const QString &flag, bool on);

Q_SIGNALS:
    void lockScreenChanged();
    void changed();

private:
    QPointer<LockScreenFeature> m_lockScreen;
    QList<QMetaObject::Connection> m_connections;
};
