#include "MprisConversion.h"

#include "Mpris.h"

#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusObjectPath>
#include <QtDBus/QDBusVariant>

#include <cmath>

using namespace Qt::StringLiterals;

namespace MprisConversion {

QVariant plain(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return plain(value.value<QDBusVariant>().variant());
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        const QString signature = argument.currentSignature();
        if (signature == "as"_L1)
            return qdbus_cast<QStringList>(argument);
        if (signature == "a{sv}"_L1)
            return plain(qdbus_cast<QVariantMap>(argument));
        return value;
    }
    if (value.metaType() == QMetaType::fromType<QVariantMap>())
        return plain(value.toMap());
    return value;
}

QVariantMap plain(const QVariantMap &properties)
{
    QVariantMap result;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        result.insert(it.key(), plain(it.value()));
    return result;
}

std::optional<double> number(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar: {
        const double result = value.toDouble();
        if (std::isfinite(result))
            return result;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> seconds(std::optional<double> microseconds)
{
    if (!microseconds)
        return std::nullopt;
    return std::max(*microseconds, 0.0) / 1'000'000.0;
}

std::optional<double> seconds(const QVariant &microseconds)
{
    return seconds(number(microseconds));
}

std::optional<QString> text(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QString>())
        return value.toString();
    return std::nullopt;
}

std::optional<QString> artists(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QStringList>())
        return value.toStringList().join(", "_L1);
    return text(value);
}

std::optional<QString> playbackStatus(const PlayerState &player)
{
    return text(player.player.value(Mpris::playbackStatus));
}

namespace {

QVariantMap metadataOf(const PlayerState &player)
{
    const QVariant metadata = player.player.value(Mpris::metadata);
    if (metadata.metaType() == QMetaType::fromType<QVariantMap>())
        return metadata.toMap();
    return {};
}

} // namespace

std::optional<QString> trackId(const PlayerState &player)
{
    const QVariant id = metadataOf(player).value(Mpris::trackId);
    if (id.metaType() != QMetaType::fromType<QDBusObjectPath>())
        return std::nullopt;
    const QString path = id.value<QDBusObjectPath>().path();
    if (path.isEmpty() || path == Mpris::noTrack)
        return std::nullopt;
    return path;
}

bool canSeek(const PlayerState &player)
{
    const QVariant value = player.player.value(Mpris::canSeek);
    return value.metaType() == QMetaType::fromType<bool>() && value.toBool();
}

MediaSnapshot spotifySnapshot(const PlayerState &player, std::optional<double> positionMicroseconds)
{
    const std::optional<QString> status = playbackStatus(player);
    if (!status || *status == Mpris::stopped)
        return {};
    const QVariantMap metadata = metadataOf(player);
    MediaSnapshot snapshot;
    snapshot.source = PlayerSource::spotify;
    snapshot.title = text(metadata.value(Mpris::title)).value_or(QString());
    snapshot.artist = artists(metadata.value(Mpris::artist)).value_or(QString());
    snapshot.album = text(metadata.value(Mpris::album)).value_or(QString());
    snapshot.duration = seconds(metadata.value(Mpris::length)).value_or(0);
    snapshot.position = seconds(positionMicroseconds).value_or(0);
    snapshot.isPlaying = *status == Mpris::playing;
    snapshot.artworkURL = artworkAddress(metadata.value(Mpris::artUrl));
    snapshot.canSeek = canSeek(player);
    return snapshot;
}

std::optional<QUrl> artworkAddress(const QVariant &value)
{
    const std::optional<QString> art = text(value);
    if (!art || art->isEmpty())
        return std::nullopt;
    const QUrl url(*art, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

BrowserNowPlaying nowPlaying(const PlayerState &player, std::optional<double> positionMicroseconds)
{
    const QVariantMap metadata = metadataOf(player);
    BrowserNowPlaying record;
    record.app = text(player.root.value(Mpris::identity));
    record.bundle = text(player.root.value(Mpris::desktopEntry));
    record.title = text(metadata.value(Mpris::title));
    record.artist = artists(metadata.value(Mpris::artist));
    record.album = text(metadata.value(Mpris::album));
    record.duration = seconds(metadata.value(Mpris::length));
    record.elapsed = seconds(positionMicroseconds);
    record.artwork = artworkAddress(metadata.value(Mpris::artUrl));
    if (playbackStatus(player) == Mpris::playing)
        record.rate = number(player.player.value(Mpris::rate)).value_or(1.0);
    else
        record.rate = 0.0;
    return record;
}

std::optional<PlayerState> nowPlayingPlayer(const QList<PlayerState> &players)
{
    const auto latestWith = [&players](const QString &status) -> const PlayerState * {
        const PlayerState *latest = nullptr;
        for (const PlayerState &player : players) {
            if (playbackStatus(player) == status && (!latest || player.statusOrder > latest->statusOrder))
                latest = &player;
        }
        return latest;
    };
    if (const PlayerState *playing = latestWith(Mpris::playing))
        return *playing;
    if (const PlayerState *paused = latestWith(Mpris::paused))
        return *paused;
    return std::nullopt;
}

} // namespace MprisConversion
