#include "MprisPlayerSource.h"

using namespace Qt::StringLiterals;

MprisPlayerSource::MprisPlayerSource(const QDBusConnection &bus, QObject *parent)
    : MediaPlayerSource(parent)
    , m_bus(bus)
{
}

bool MprisPlayerSource::isPlayerName(const QString &busName)
{
    static const QString prefix = u"org.mpris.MediaPlayer2."_s;
    return busName.startsWith(prefix) && busName.size() > prefix.size();
}

void MprisPlayerSource::start()
{
    m_bus.connect(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s, u"org.freedesktop.DBus"_s,
                  u"NameOwnerChanged"_s, this, SLOT(nameOwnerChanged(QString, QString, QString)));
    m_bus.connect(QString(), u"/org/mpris/MediaPlayer2"_s, u"org.freedesktop.DBus.Properties"_s,
                  u"PropertiesChanged"_s, this, SLOT(playerPropertiesChanged(QString, QVariantMap, QStringList)));
}

void MprisPlayerSource::nameOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner)
{
    // A launch gives the name an owner, a quit takes it away; a hand-over changes nothing.
    if (isPlayerName(name) && oldOwner.isEmpty() != newOwner.isEmpty())
        Q_EMIT playersChanged();
}

void MprisPlayerSource::playerPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                                const QStringList &invalidated)
{
    if (interface != u"org.mpris.MediaPlayer2.Player")
        return;
    // The playback state, or the track (a new song while playing on changes only this).
    for (const QString &property : {u"PlaybackStatus"_s, u"Metadata"_s}) {
        if (changed.contains(property) || invalidated.contains(property)) {
            Q_EMIT playersChanged();
            return;
        }
    }
}
