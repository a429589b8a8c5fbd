// M3U playback: the playlist the user chose, the channel playing and one player that follows
// it into the card's state.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvanePlatform/State/StatePropertyWatch.h"
#include "CorvaneServices/Media/VideoFrameFanOut.h"
#include "CorvaneServices/Tools/FilePanel.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtQml/QQmlEngine>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {


} // namespace

QCoro::Task<void> AppModel::loadM3U(QString source)
{
    trace("loadM3U"_L1);
    const QString trimmed = source.trimmed();
    if (trimmed.isEmpty() || m3u().loading)
        co_return;
    editM3u([](M3UState &state) { state.loading = true; });
    const quint64 generation = ++m_m3uLoadGeneration;
    const QPointer<AppModel> self(this);
    const M3ULoader::Result result = co_await m_factory->loadPlaylist(trimmed);
    // Cleared or reloaded meanwhile: this playlist is no longer the one asked for.
    if (!self || generation != m_m3uLoadGeneration)
        co_return;

    M3UState state = m3u();
    if (result) {
        const QList<M3UChannel> &channels = result.value();
        state.source = trimmed;
        state.channels = channels;
        state.error.reset();
        defaults().set(SettingKeys::m3uSource, trimmed);
        const bool kept = state.currentID
            && std::any_of(channels.cbegin(), channels.cend(),
                           [&](const M3UChannel &channel) { return channel.id() == *state.currentID; });
        if (!kept) {
            const QList<M3UChannel> playable = state.playable();
            state.currentID = playable.isEmpty() ? std::nullopt : std::optional<QString>(playable.first().id());
        }
    } else {
        state.error = M3UErrors::message(result.error());
    }
    state.loading = false;
    setM3u(state);
}

void AppModel::startM3ULoad(const QString &source)
{
    // Dropping the task detaches it: the load runs on and lands in the model.
    static_cast<void>(loadM3U(source));
}

void AppModel::chooseM3UFile()
{
    trace("chooseM3UFile"_L1);
    Async::detach([](AppModel *model) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        // Made before the co_await: GCC 12 destroys a braced temporary inside one twice.
        const FilePanel panel{FilePanel::Kind::open, false,
                              {u"text/plain"_s, u"audio/x-mpegurl"_s, u"application/vnd.apple.mpegurl"_s}, QString()};
        const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
        if (alive && chosen && chosen->isLocalFile())
            co_await model->loadM3U(chosen->toLocalFile());
    }(this));
}

QCoro::Task<void> AppModel::loadSavedM3UIfNeeded()
{
    trace("loadSavedM3UIfNeeded"_L1);
    if (!m3u().channels.isEmpty() || m3u().source.isEmpty())
        co_return;
    co_await loadM3U(m3u().source);
}

void AppModel::playM3U(const M3UChannel &channel)
{
    trace("playM3U"_L1);
    if (!channel.isPlayable()) {
        const QString message = channel.name + tr(" uses http://, which Corvane doesn't play.");
        editM3u([&message](M3UState &state) { state.error = message; });
        return;
    }
    const QString id = channel.id();
    editM3u([&id](M3UState &state) {
        state.currentID = id;
        state.error.reset();
        state.hasVideo = false;
        state.buffering = true;
    });
    defaults().set(SettingKeys::m3uChannel, id);

    StreamPlayer &player = ensureM3UPlayer();
    m_m3uItem = player.setSource(channel.url);
    observeM3UItem();
    player.play();
    editM3u([](M3UState &state) { state.playing = true; });
}

StreamPlayer &AppModel::ensureM3UPlayer()
{
    if (!m_m3uPlayer) {
        m_m3uPlayer = m_factory->streamPlayer("m3uPlayer");
        // The picture's output is put in place before anything plays: the media player does
        // not take up a video output given while it plays, so a view shown later would stay
        // dark until the next channel.
        static_cast<void>(VideoFrameFanOut::of(m_m3uPlayer->videoSource()));
    }
    return *m_m3uPlayer;
}

void AppModel::observeM3UItem()
{
    StatePropertyWatch::drop(m_m3uObservations);
    StreamPlayer *player = m_m3uPlayer.get();
    // One player serves every channel: what it says about an item replaced since is dropped.
    const auto current = [this](StreamPlayer::Item item) { return item != 0 && item == m_m3uItem; };
    StatePropertyWatch::add(m_m3uObservations, player, &StreamPlayer::failed, this, [this, current](StreamPlayer::Item item) {
        if (!current(item))
            return;
        const QString message = tr("This stream couldn't play. It may be offline or need a different player.");
        editM3u([&message](M3UState &state) {
            state.error = message;
            state.playing = false;
            state.buffering = false;
        });
    });
    StatePropertyWatch::add(m_m3uObservations, player, &StreamPlayer::ready, this, [this, current](StreamPlayer::Item item) {
        if (current(item) && m3u().buffering)
            editM3u([](M3UState &state) { state.buffering = false; });
    });
    StatePropertyWatch::add(m_m3uObservations, player, &StreamPlayer::hasVideoChanged, this,
                            [this, current](StreamPlayer::Item item, bool hasVideo) {
                                if (current(item) && m3u().hasVideo != hasVideo)
                                    editM3u([hasVideo](M3UState &state) { state.hasVideo = hasVideo; });
                            });
    StatePropertyWatch::add(m_m3uObservations, player, &StreamPlayer::waitingChanged, this,
                            [this, current](StreamPlayer::Item item, bool waiting) {
                                if (current(item) && m3u().buffering != waiting)
                                    editM3u([waiting](M3UState &state) { state.buffering = waiting; });
                            });
    // A finite stream that ends no longer plays, and waits for nothing.
    StatePropertyWatch::add(m_m3uObservations, player, &StreamPlayer::ended, this, [this, current](StreamPlayer::Item item) {
        if (!current(item) || (!m3u().playing && !m3u().buffering))
            return;
        editM3u([](M3UState &state) {
            state.playing = false;
            state.buffering = false;
        });
    });
}

void AppModel::stopM3U()
{
    trace("stopM3U"_L1);
    if (m_m3uPlayer)
        m_m3uPlayer->pause();
    if (m3u().playing || m3u().buffering) {
        editM3u([](M3UState &state) {
            state.playing = false;
            state.buffering = false;
        });
    }
}

void AppModel::toggleM3U()
{
    trace("toggleM3U"_L1);
    if (m3u().playing) {
        stopM3U();
        return;
    }
    // A paused stream resumes where it is; a failed one starts afresh below.
    if (m_m3uPlayer && m_m3uPlayer->item() != 0 && !m_m3uPlayer->hasFailed()) {
        m_m3uPlayer->play();
        editM3u([](M3UState &state) { state.playing = true; });
        return;
    }
    std::optional<M3UChannel> channel = m3u().current();
    if (!channel) {
        const QList<M3UChannel> playable = m3u().playable();
        if (!playable.isEmpty())
            channel = playable.first();
    }
    if (channel)
        playM3U(*channel);
}

void AppModel::stepM3U(int delta)
{
    trace("stepM3U"_L1);
    const QList<M3UChannel> playable = m3u().playable();
    if (playable.isEmpty())
        return;
    const std::optional<QString> currentID = m3u().currentID;
    qsizetype index = -1;
    if (currentID) {
        const auto found = std::find_if(playable.cbegin(), playable.cend(),
                                        [&](const M3UChannel &channel) { return channel.id() == *currentID; });
        if (found != playable.cend())
            index = found - playable.cbegin();
    }
    const qsizetype count = playable.size();
    const qsizetype target = ((index + delta) % count + count) % count;
    playM3U(playable.at(target));
}

void AppModel::clearM3U()
{
    trace("clearM3U"_L1);
    stopM3U();
    if (m_m3uPlayer)
        m_m3uItem = m_m3uPlayer->setSource(QUrl());
    // A load still running belongs to the playlist cleared here.
    ++m_m3uLoadGeneration;
    setM3u(M3UState{});
    defaults().remove(SettingKeys::m3uSource);
    defaults().remove(SettingKeys::m3uChannel);
}

void AppModel::startSavedM3ULoad()
{
    Async::detach(loadSavedM3UIfNeeded());
}

void AppModel::openModuleSettings(ModuleID module)
{
    trace("openModuleSettings"_L1);
    setPendingModuleEditor(module);
    if (dashboardSection() != DashboardSection::extensions)
        setDashboardSection(DashboardSection::extensions);
    Q_EMIT dashboardRequested();
}

void AppModel::openModuleSettings(const QString &module)
{
    if (const std::optional<ModuleID> known = fromRaw<ModuleID>(QStringView(module)))
        openModuleSettings(*known);
}

QObject *AppModel::m3uVideoSource() const
{
    QObject *source = m_m3uPlayer ? m_m3uPlayer->videoSource() : nullptr;
    // Handed to QML without a parent, the player would become the engine's to collect, and
    // the model would later delete it a second time.
    if (source)
        QQmlEngine::setObjectOwnership(source, QQmlEngine::CppOwnership);
    return source;
}

std::unique_ptr<StreamPlayer> AppModel::makeStreamPlayer(const char *use)
{
    return m_factory->streamPlayer(use);
}
