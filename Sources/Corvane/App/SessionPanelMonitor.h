#pragma once

#include "CorvanePanelUI/Controller/PanelSessionMonitor.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QPointer>
#include <QtDBus/QDBusConnection>

#include <QCoro/QCoroTask>

class SessionSource;

/// The session as the panels follow it: lock, unlock, wake and the screens' sleep from the
/// application's session source, and the lock state read from logind's LockedHint of this
/// program's session when asked.
class SessionPanelMonitor final : public PanelSessionMonitor
{
    Q_OBJECT

public:
    /// `sessionID` is logind's id of the session ("auto": the caller's own).
    SessionPanelMonitor(SessionSource &source, const QDBusConnection &systemBus, const QString &sessionID,
                        QObject *parent = nullptr);

    void readScreenLocked(QObject *context, LockAnswer answer) override;

private:
    QCoro::Task<void> readLocked(QPointer<QObject> context, LockAnswer answer);

    QDBusConnection m_systemBus;
    QString m_sessionID;
    /// The session's object path once known.
    QString m_sessionPath;
    LivenessGuard m_liveness; // last: the first member gone
};
