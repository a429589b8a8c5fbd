#pragma once

#include "MediaPlayerSource.h"

#include <QtDBus/QDBusConnection>

/// Media players on the session bus: an MPRIS player's bus name appearing or vanishing, or a
/// player's playback status or track changing.
class MprisPlayerSource : public MediaPlayerSource
{
    Q_OBJECT

public:
    explicit MprisPlayerSource(const QDBusConnection &bus, QObject *parent = nullptr);

    void start() override;

    /// Whether a bus name belongs to an MPRIS player.
    [[nodiscard]] static bool isPlayerName(const QString &busName);

private Q_SLOTS:
    void nameOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);
    void playerPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                 const QStringList &invalidated);

private:
    QDBusConnection m_bus;
};
