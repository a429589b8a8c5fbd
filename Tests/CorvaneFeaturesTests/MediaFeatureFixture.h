#pragma once

#include "FeatureFixture.h"
#include "ScriptedMediaServices.h"

#include "CorvaneFeatures/Media/MediaFeature.h"

#include <QtCore/QVariantMap>

/// The media feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them: `media` as MediaFixtures.snapshot()
/// makes it), over players that answer the shown track and an artwork source that has none.
/// `called` tells each operation by name, and each command that reaches the player as
/// "player <command>": "toggle", "next", "previous" or "seek <seconds>".
class MediaFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(MediaFeature *feature READ feature CONSTANT)
    Q_PROPERTY(MediaState *state READ state CONSTANT)

public:
    MediaFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_players(this)
        , m_feature(context(), MediaServices{.players = m_players, .artwork = m_artwork, .loadLyrics = {}, .clearLyrics = {}})
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    ~MediaFeatureFixture() override
    {
        for (const auto &reply : std::as_const(m_artwork.held))
            reply->released.set();
        releasePendingWaits();
    }

    [[nodiscard]] MediaFeature *feature() { return &m_feature; }
    [[nodiscard]] MediaState *state() { return m_feature.state(); }

private:
    /// Players that answer the track the state shows, so a command's re-read keeps it, and
    /// tell each command they are sent.
    class ShownPlayers final : public MediaService
    {
    public:
        explicit ShownPlayers(MediaFeatureFixture *fixture)
            : MediaService(std::make_unique<NullPlayerBackend>(), SleepClock::system())
            , m_fixture(fixture)
        {
        }

        QCoro::Task<MediaSnapshot> snapshot(std::optional<MediaSnapshot> previous) override
        {
            co_return previous.value_or(MediaSnapshot{});
        }

        QCoro::Task<void> send(PlayerCommand command, std::optional<PlayerSource>) override
        {
            Q_EMIT m_fixture->called(QStringLiteral("player ") + commandText(command));
            co_return;
        }

    private:
        static QString commandText(const PlayerCommand &command)
        {
            if (const auto *seek = std::get_if<PlayerCommand::Seek>(&command.action))
                return QStringLiteral("seek ") + QString::number(seek->seconds);
            if (std::holds_alternative<PlayerCommand::Next>(command.action))
                return QStringLiteral("next");
            if (std::holds_alternative<PlayerCommand::Previous>(command.action))
                return QStringLiteral("previous");
            return QStringLiteral("toggle");
        }

        MediaFeatureFixture *m_fixture;
    };

    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    ShownPlayers m_players;
    HeldArtworkService m_artwork;
    MediaFeature m_feature;
};

/// Makes the fixtures, as the singleton MediaFixtures of Corvane.FeatureFixtures; each lives as
/// long as the engine.
class MediaFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE MediaFeatureFixture *make(const QVariantMap &fields) { return new MediaFeatureFixture(fields, this); }

    /// The MediaSnapshot of its fields: "source" as its raw text, "title", "artist", "album",
    /// "duration", "position", "isPlaying", "clientBundleID", "clientDisplayName", "canSeek".
    Q_INVOKABLE QVariant snapshot(const QVariantMap &fields) const
    {
        const auto text = [&fields](const char *key) -> std::optional<QString> {
            const QVariant value = fields.value(QLatin1StringView(key));
            if (!value.isValid() || value.isNull())
                return std::nullopt;
            return value.toString();
        };
        MediaSnapshot media;
        if (const std::optional<QString> source = text("source"))
            media.source = fromRaw<PlayerSource>(*source);
        media.title = text("title").value_or(QString());
        media.artist = text("artist").value_or(QString());
        media.album = text("album").value_or(QString());
        media.duration = fields.value(QStringLiteral("duration")).toDouble();
        media.position = fields.value(QStringLiteral("position")).toDouble();
        media.isPlaying = fields.value(QStringLiteral("isPlaying")).toBool();
        media.clientBundleID = text("clientBundleID");
        media.clientDisplayName = text("clientDisplayName");
        media.canSeek = fields.value(QStringLiteral("canSeek")).toBool();
        return QVariant::fromValue(media);
    }
};
