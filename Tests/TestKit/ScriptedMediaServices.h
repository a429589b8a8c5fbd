#pragma once

#include "AsyncTestSupport.h"

#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Media/ArtworkService.h"
#include "CorvaneServices/Media/MediaService.h"
#include "CorvaneServices/Media/NullPlayerBackend.h"

#include <QtGui/QImage>

#include <memory>

// The players and the artwork as a test scripts them, for the media feature alone and for the
// whole model.

/// A reply the test gives when it likes: `co_await` on it returns once release() is called,
/// at once when the fake does not hold.
template <typename T>
struct HeldReply {
    OneShotEvent released;
    T value{};
};

/// The now-playing source as the test scripts it: every snapshot answers `playing`, or, while
/// `hold` is on, what the test releases. Commands and forgettings are recorded.
class ScriptedMediaService final : public MediaService
{
public:
    struct Sent {
        PlayerCommand command;
        std::optional<PlayerSource> source;
    };

    ScriptedMediaService()
        : MediaService(std::make_unique<NullPlayerBackend>(), SleepClock::system())
    {
    }

    QCoro::Task<MediaSnapshot> snapshot(std::optional<MediaSnapshot> previous) override
    {
        previousGiven.append(previous.value_or(MediaSnapshot{}));
        if (!hold) {
            // A copy: co_return moves from a member named in it.
            MediaSnapshot answer = playing;
            co_return answer;
        }
        auto reply = std::make_shared<HeldReply<MediaSnapshot>>();
        held.append(reply);
        co_await reply->released.wait();
        co_return reply->value;
    }

    QCoro::Task<void> send(PlayerCommand command, std::optional<PlayerSource> source) override
    {
        sent.append({command, source});
        co_return;
    }

    void invalidateBrowserCache() override { ++invalidations; }

    /// Answers the held snapshot `index` with `snapshot` and lets the model take it.
    void release(qsizetype index, const MediaSnapshot &snapshot)
    {
        held.at(index)->value = snapshot;
        held.at(index)->released.set();
        AsyncTestSupport::settle();
    }

    MediaSnapshot playing;
    bool hold = false;
    QList<std::shared_ptr<HeldReply<MediaSnapshot>>> held;
    QList<MediaSnapshot> previousGiven;
    QList<Sent> sent;
    int invalidations = 0;
};

/// Artwork that arrives when the test says: each request waits for release().
class HeldArtworkService final : public ArtworkService
{
public:
    QCoro::Task<QImage> artwork(MediaSnapshot media) override
    {
        asked.append(media);
        auto reply = std::make_shared<HeldReply<QImage>>();
        held.append(reply);
        co_await reply->released.wait();
        co_return reply->value;
    }

    void release(qsizetype index, const QImage &image)
    {
        held.at(index)->value = image;
        held.at(index)->released.set();
        AsyncTestSupport::settle();
    }

    QList<MediaSnapshot> asked;
    QList<std::shared_ptr<HeldReply<QImage>>> held;
};
