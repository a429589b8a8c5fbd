/*
 * Builds an app model whose lyrics and playlist loads stay suspended until a test answers them.
 * Each request appends its arguments to `asked` and a shared reply to `held`, then awaits the
 * reply's event; both lists grow together, so one index names the question and its answer.
 * MediaFixture hands the fakes to the factory, keeps plain pointers to them and counts two
 * signals. A test calls show() or refresh() to run a whole media pass and wait() to move the
 * manual clock.
 */
#pragma once

#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "FakeStreamPlayer.h"
#include "ModelUnderTest.h"

#include "ScriptedMediaServices.h"

#include "CorvaneServices/Media/LyricsService.h"
#include "CorvaneServices/Media/StreamPlayer.h"

#include <QtGui/QImage>

#include <memory>

namespace {

/// Lyrics that arrive when the test says: each request waits for release().
class HeldLyricsService final : public LyricsService
{
public:
    QCoro::Task<std::optional<QList<LyricLine>>> lyrics(QString artist, QString title) override
    {
        asked.append({artist, title});
        // The suspended coroutine and `held` share ownership of the reply, so release() can write
        // into it while the request waits, and a resumed request still finds it.
        auto reply = std::make_shared<HeldReply<QList<LyricLine>>>();
        held.append(reply);
        co_await reply->released.wait();
        co_return reply->value;
    }

    void release(qsizetype index, const QList<LyricLine> &lines)
    {
        // The value goes in before the event is set, because the waiting coroutine reads it as
        // soon as it resumes.
        held.at(index)->value = lines;
        held.at(index)->released.set();
        AsyncTestSupport::settle();
    }

    QList<std::pair<QString, QString>> asked;
    QList<std::shared_ptr<HeldReply<QList<LyricLine>>>> held;
};

/// Loads answered by the test: each waits for release().
struct HeldPlaylists {
    QStringList asked;
    QList<std::shared_ptr<HeldReply<std::optional<M3ULoader::Result>>>> held;

    std::function<QCoro::Task<M3ULoader::Result>(QString)> loader()
    {
        // The captured pointer is used only before the co_await; afterwards the coroutine works on
        // its own reply. The struct has to keep its address while the loader is in use.
        return [this](QString source) -> QCoro::Task<M3ULoader::Result> {
            asked.append(source);
            auto reply = std::make_shared<HeldReply<std::optional<M3ULoader::Result>>>();
            held.append(reply);
            co_await reply->released.wait();
            // Dereferences an optional, so a value must be set before the event wakes this load.
            M3ULoader::Result result = *reply->value;
            co_return result;
        };
    }

    void release(qsizetype index, const M3ULoader::Result &result)
    {
        held.at(index)->value = result;
        held.at(index)->released.set();
        AsyncTestSupport::settle();
    }
};

/// A model whose media services, players and playlist loads are the fakes above.
struct MediaFixture {
    // The factory receives ownership of the services; these pointers only borrow them and are
    // taken before each move, which leaves the local unique_ptr null.
    ScriptedMediaService *media = nullptr;
    HeldArtworkService *artwork = nullptr;
    HeldLyricsService *lyrics = nullptr;
    HeldPlaylists playlists;
    // One entry for each call of the players factory, in call order. The entries own nothing.
    QList<FakeStreamPlayer *> players;
    std::unique_ptr<ModelUnderTest> test;
    int layoutChanges = 0;
    int presentationChanges = 0;

    MediaFixture()
    {
        test = std::make_unique<ModelUnderTest>([this](FakeAppModelFactory &factory) {
            auto service = std::make_unique<ScriptedMediaService>();
            media = service.get();
            factory.media = std::move(service);
            auto art = std::make_unique<HeldArtworkService>();
            artwork = art.get();
            factory.artwork = std::move(art);
            auto lines = std::make_unique<HeldLyricsService>();
            lyrics = lines.get();
            factory.lyrics = std::move(lines);
            factory.playlists = playlists.loader();
            factory.players = [this] {
                auto player = std::make_unique<FakeStreamPlayer>();
                players.append(player.get());
                return player;
            };
        });
        // Start-up work finishes before the signals are connected, so it adds nothing to the two
        // counters.
        test->settleAndForget();
        QObject::connect(&model(), &AbstractAppModel::layoutChanged, [this] { ++layoutChanges; });
        QObject::connect(model().lyrics(), &LyricsFeature::presentationChanged, [this] { ++presentationChanges; });
    }

    // The factory's callbacks and the signal connections hold this object's address, which a copy
    // would not share.
    MediaFixture(const MediaFixture &) = delete;
    MediaFixture &operator=(const MediaFixture &) = delete;

    /// Answers what is still held, so no pass is left waiting when the model goes.
    ~MediaFixture()
    {
        if (!test->model)
            return;
        for (const auto &reply : std::as_const(media->held))
            reply->released.set();
        for (const auto &reply : std::as_const(artwork->held))
            reply->released.set();
        for (const auto &reply : std::as_const(lyrics->held))
            reply->released.set();
        for (const auto &reply : std::as_const(playlists.held)) {
            // A load dereferences its value on waking, so an unanswered one gets an error result
            // first. Loads already answered keep theirs.
            if (!reply->released.isSet()) {
                reply->value = M3ULoader::Result(M3UError::unreadable);
                reply->released.set();
            }
        }
        AsyncTestSupport::settle();
    }

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }
    [[nodiscard]] SettingsStore &stored() const { return test->factory->defaults(); }
    [[nodiscard]] ManualClock &clock() const { return test->factory->manualClock; }

    /// Runs one media pass to its end, its asset fetches released at once when it starts them.
    void refresh(bool forceAssets = false)
    {
        // Requests held before this pass stay held; only indexes from these sizes on are answered.
        // The loops read the size again on each turn, so a fetch started by a release is answered
        // too.
        const qsizetype artworkBefore = artwork->held.size();
        const qsizetype lyricsBefore = lyrics->held.size();
        static_cast<void>(model().media()->refreshMedia(forceAssets));
        AsyncTestSupport::settle();
        for (qsizetype index = artworkBefore; index < artwork->held.size(); ++index)
            artwork->release(index, QImage());
        for (qsizetype index = lyricsBefore; index < lyrics->held.size(); ++index)
            lyrics->release(index, {});
    }

    /// Lets `seconds` pass in steps of a tenth, delivering what each step wakes.
    void wait(double seconds)
    {
        // The step count is rounded: 0.25 s gives 2.5 and so three steps, while 0.04 s gives none.
        for (int step = 0; step < qRound(seconds * 10); ++step) {
            clock().advance(0.1);
            AsyncTestSupport::settle();
        }
    }

    /// Shows `snapshot` as the model's media, as a finished pass would.
    void show(const MediaSnapshot &snapshot)
    {
        media->playing = snapshot;
        refresh();
    }
};

/// A track of a player, playing or not.
inline MediaSnapshot track(const QString &title, bool playing, double position = 0,
                           PlayerSource source = PlayerSource::spotify, double duration = 200)
{
    MediaSnapshot snapshot;
    snapshot.source = source;
    snapshot.title = title;
    snapshot.artist = QStringLiteral("Artist");
    snapshot.album = QStringLiteral("Album");
    snapshot.duration = duration;
    snapshot.position = position;
    snapshot.isPlaying = playing;
    return snapshot;
}

} // namespace
