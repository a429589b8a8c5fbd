// M3U playback: the playlist the user chose, the channel playing and one player that follows
// it into the card's state.
#include "CorvaneFeatures/M3U/M3UFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvanePlatform/State/StatePropertyWatch.h"
#include "CorvaneServices/Media/VideoFrameFanOut.h"

#include <QtQml/QQmlEngine>

#include <algorithm>

using namespace Qt::StringLiterals;

M3UFeature::M3UFeature(FeatureContext context, M3UServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new M3UFeatureState(this))
{
}

M3UFeature::~M3UFeature()
{
    // Ended first, so a load or file choice that resumes later leaves the feature alone. The
    // observations go next, while the player still exists, so nothing it reports as it is
    // destroyed reaches a half-destroyed feature.
    m_liveness.end();
    StatePropertyWatch::drop(m_observations);
}

void M3UFeature::load(const SettingsReader &read)
{
    // Only the source and the channel's ID come back here. The channels stay empty until
    // loadSavedM3UIfNeeded() fetches them, so the ID has no channel to match before that.
    m_state->editM3u([&read](M3UState &state) {
        state.source = read.value(SettingKeys::m3uSource);
        state.currentID = read.optionalText(SettingKeys::m3uChannel);
    });
}

QCoro::Task<void> M3UFeature::loadM3U(QString source)
{
    m_context.traceOperation("loadM3U"_L1);
    const QString trimmed = source.trimmed();
    // A load already running wins: another source asked for meanwhile is ignored, not queued.
    // clearM3U() lifts this, as it resets the whole state.
    if (trimmed.isEmpty() || m3u().loading)
        co_return;
    // Set before the first wait, so a second call already finds it.
    m_state->editM3u([](M3UState &state) { state.loading = true; });
    const quint64 generation = ++m_loadGeneration;
    const LivenessToken alive = m_liveness.token();
    // A result that comes too late must not touch `loading` either: the clear has lowered it
    // already, or a newer load has raised it for itself.
    const M3ULoader::Result result = co_await m_services.loadPlaylist(trimmed);
    // Cleared or reloaded meanwhile: this playlist is no longer the one asked for.
    if (!alive || generation != m_loadGeneration)
        co_return;

    // Copied after the wait, so changes made while the playlist loaded, such as a stop, are kept.
    // The copy is put back in one step, so the new channels and the end of loading appear
    // together.
    M3UState state = m3u();
    if (result) {
        const QList<M3UChannel> &channels = result.value();
        state.source = trimmed;
        state.channels = channels;
        state.error.reset();
        m_context.settings.set(SettingKeys::m3uSource, trimmed);
        // The current channel stays if its ID is in the new list, playable or not. Otherwise the
        // first playable channel is taken, or none: with "b" current, a list of "a" and "b" keeps
        // "b", while "a" and "c" selects "a" if it is playable. Only the state changes; playM3U()
        // is what stores a channel.
        const bool kept = state.currentID
            && std::any_of(channels.cbegin(), channels.cend(),
                           [&](const M3UChannel &channel) { return channel.id() == *state.currentID; });
        if (!kept) {
            const QList<M3UChannel> playable = state.playable();
            state.currentID = playable.isEmpty() ? std::nullopt : std::optional<QString>(playable.first().id());
        }
    } else {
        // The earlier source and channels stay in place after a failure, and the settings are not
        // written.
        state.error = M3UErrors::message(result.error());
    }
    state.loading = false;
    m_state->setM3u(state);
}

void M3UFeature::startM3ULoad(const QString &source)
{
    // Dropping the task detaches it: the load runs on and lands in the state.
    static_cast<void>(loadM3U(source));
}

void M3UFeature::chooseM3UFile()
{
    m_context.traceOperation("chooseM3UFile"_L1);
    // The lambda captures nothing and is given the feature as an argument: a coroutine's
    // parameters are copied into its frame, but captures live in the lambda object, which is gone
    // once this statement ends.
    Async::detach([](M3UFeature *feature) -> QCoro::Task<void> {
        const LivenessToken alive = feature->m_liveness.token();
        // Made before the co_await: GCC 12 destroys a braced temporary inside one twice.
        const FilePanel panel{FilePanel::Kind::open, false,
                              {u"text/plain"_s, u"audio/x-mpegurl"_s, u"application/vnd.apple.mpegurl"_s}, QString()};
        const std::optional<QUrl> chosen = co_await feature->m_services.choose(panel);
        // `alive` is tested before the feature is touched again. A cancelled panel or an address
        // that is not a local file changes nothing.
        if (alive && chosen && chosen->isLocalFile())
            co_await feature->loadM3U(chosen->toLocalFile());
    }(this));
}

QCoro::Task<void> M3UFeature::loadSavedM3UIfNeeded()
{
    m_context.traceOperation("loadSavedM3UIfNeeded"_L1);
    // A failed load leaves the channels empty, so the next call tries the saved source again.
    if (!m3u().channels.isEmpty() || m3u().source.isEmpty())
        co_return;
    co_await loadM3U(m3u().source);
}

void M3UFeature::startSavedM3ULoad()
{
    Async::detach(loadSavedM3UIfNeeded());
}

void M3UFeature::playM3U(const M3UChannel &channel)
{
    m_context.traceOperation("playM3U"_L1);
    // Refused before anything else changes: a channel already playing goes on and stays the
    // current one, and only the message is shown.
    if (!channel.isPlayable()) {
        const QString message = channel.name + tr(" uses http://, which Corvane doesn't play.");
        m_state->editM3u([&message](M3UState &state) { state.error = message; });
        return;
    }
    const QString id = channel.id();
    // `buffering` stays up until the player reports that it is ready, no longer waiting, ended or
    // failed; `hasVideo` stays down until it reports a picture.
    m_state->editM3u([&id](M3UState &state) {
        state.currentID = id;
        state.error.reset();
        state.hasVideo = false;
        state.buffering = true;
    });
    m_context.settings.set(SettingKeys::m3uChannel, id);

    StreamPlayer &player = ensurePlayer();
    // The order matters: the observers compare reports with m_item, so it is set first, and they
    // are in place before play() so that what starting brings about is heard.
    m_item = player.setSource(channel.url);
    observeItem();
    player.play();
    m_state->editM3u([](M3UState &state) { state.playing = true; });
}

StreamPlayer &M3UFeature::ensurePlayer()
{
    // Made when the first channel is played and then kept for the later ones. Until then m_player
    // is null, which the other methods check for.
    if (!m_player) {
        m_player = m_services.makePlayer();
        // The picture's output is put in place before anything plays: the media player does
        // not take up a video output given while it plays, so a view shown later would stay
        // dark until the next channel.
        static_cast<void>(VideoFrameFanOut::of(m_player->videoSource()));
    }
    return *m_player;
}

void M3UFeature::observeItem()
{
    // Without this, each channel played would add another set of connections to the one player,
    // and every report would be handled several times.
    StatePropertyWatch::drop(m_observations);
    // m_item is read when a report arrives, not when the lambda is made: once item 5 has replaced
    // item 4, a late report about 4 is dropped. An item of 0 never counts, even while m_item is 0.
    StreamPlayer *player = m_player.get();
    // One player serves every channel: what it says about an item replaced since is dropped.
    const auto current = [this](StreamPlayer::Item item) { return item != 0 && item == m_item; };
    StatePropertyWatch::add(m_observations, player, &StreamPlayer::failed, this, [this, current](StreamPlayer::Item item) {
        if (!current(item))
            return;
        const QString message = tr("This stream couldn't play. It may be offline or need a different player.");
        m_state->editM3u([&message](M3UState &state) {
            state.error = message;
            state.playing = false;
            state.buffering = false;
        });
    });
    StatePropertyWatch::add(m_observations, player, &StreamPlayer::ready, this, [this, current](StreamPlayer::Item item) {
        // Here and in the handlers below the state is edited only when a flag really differs, so
        // repeated reports cause no needless change.
        if (current(item) && m3u().buffering)
            m_state->editM3u([](M3UState &state) { state.buffering = false; });
    });
    StatePropertyWatch::add(m_observations, player, &StreamPlayer::hasVideoChanged, this,
                            [this, current](StreamPlayer::Item item, bool hasVideo) {
                                if (current(item) && m3u().hasVideo != hasVideo)
                                    m_state->editM3u([hasVideo](M3UState &state) { state.hasVideo = hasVideo; });
                            });
    StatePropertyWatch::add(m_observations, player, &StreamPlayer::waitingChanged, this,
                            [this, current](StreamPlayer::Item item, bool waiting) {
                                if (current(item) && m3u().buffering != waiting)
                                    m_state->editM3u([waiting](M3UState &state) { state.buffering = waiting; });
                            });
    // A finite stream that ends no longer plays, and waits for nothing.
    StatePropertyWatch::add(m_observations, player, &StreamPlayer::ended, this, [this, current](StreamPlayer::Item item) {
        // After stopM3U() both flags are down, so an end reported later changes nothing.
        if (!current(item) || (!m3u().playing && !m3u().buffering))
            return;
        m_state->editM3u([](M3UState &state) {
            state.playing = false;
            state.buffering = false;
        });
    });
}

// Pauses but keeps the player's item, which is what lets toggleM3U() resume it.
void M3UFeature::stopM3U()
{
    m_context.traceOperation("stopM3U"_L1);
    if (m_player)
        m_player->pause();
    if (m3u().playing || m3u().buffering) {
        m_state->editM3u([](M3UState &state) {
            state.playing = false;
            state.buffering = false;
        });
    }
}

void M3UFeature::toggleM3U()
{
    m_context.traceOperation("toggleM3U"_L1);
    if (m3u().playing) {
        stopM3U();
        return;
    }
    // A paused stream resumes where it is; a failed one starts afresh below.
    if (m_player && m_player->item() != 0 && !m_player->hasFailed()) {
        m_player->play();
        m_state->editM3u([](M3UState &state) { state.playing = true; });
        return;
    }
    // Reached without a player, without an item or after a failure. The current channel is tried
    // first, then the first playable one; with neither, nothing happens.
    std::optional<M3UChannel> channel = m3u().current();
    if (!channel) {
        const QList<M3UChannel> playable = m3u().playable();
        if (!playable.isEmpty())
            channel = playable.first();
    }
    if (channel)
        playM3U(*channel);
}

void M3UFeature::stepM3U(int delta)
{
    m_context.traceOperation("stepM3U"_L1);
    // Steps go through the playable channels only, so a current channel that cannot be played is
    // not found and counts as none.
    const QList<M3UChannel> playable = m3u().playable();
    if (playable.isEmpty())
        return;
    const std::optional<QString> currentID = m3u().currentID;
    // Starting at -1 makes a step of 1 land on the first channel when none is current.
    qsizetype index = -1;
    if (currentID) {
        const auto found = std::find_if(playable.cbegin(), playable.cend(),
                                        [&](const M3UChannel &channel) { return channel.id() == *currentID; });
        if (found != playable.cend())
            index = found - playable.cbegin();
    }
    const qsizetype count = playable.size();
    // C++'s % keeps the sign, hence the added count: of 5 channels, a step of -1 from index 0
    // gives -1, then 4, the last; a step of 1 from 4 gives 0. The check for an empty list keeps
    // `count` from being 0.
    const qsizetype target = ((index + delta) % count + count) % count;
    playM3U(playable.at(target));
}

void M3UFeature::clearM3U()
{
    m_context.traceOperation("clearM3U"_L1);
    stopM3U();
    // The item returned for the empty source replaces m_item, so late reports about the old stream
    // no longer match.
    if (m_player)
        m_item = m_player->setSource(QUrl());
    // A load still running belongs to the playlist cleared here.
    ++m_loadGeneration;
    // The fresh state also lowers `loading`, so another playlist can be loaded at once, even while
    // the dropped load is still running.
    m_state->setM3u(M3UState{});
    // Left in the settings, the cleared playlist would be read again by load() at the next launch.
    m_context.settings.remove(SettingKeys::m3uSource);
    m_context.settings.remove(SettingKeys::m3uChannel);
}

QObject *M3UFeature::m3uVideoSource() const
{
    // Null until playM3U() has first made the player.
    QObject *source = m_player ? m_player->videoSource() : nullptr;
    // Handed to QML without a parent, the player would become the engine's to collect, and
    // the feature would later delete it a second time.
    if (source)
        QQmlEngine::setObjectOwnership(source, QQmlEngine::CppOwnership);
    return source;
}

#include "moc_M3UFeature.cpp"
