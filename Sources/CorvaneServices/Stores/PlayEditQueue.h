#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtCore/QFuture>

#include <functional>
#include <memory>
#include <optional>

/// The one line that Google Play edits wait in: an edit-based read or change starts only when
/// every one queued before it, for any package of any account, has finished, so no two edits
/// are ever open at once. Operations run in their own tasks: a caller that stops waiting
/// neither stops its operation nor lets the next one start early. Used on the GUI thread.
class PlayEditQueue
{
public:
    /// The queue every Google Play edit of the application goes through.
    [[nodiscard]] static PlayEditQueue &shared();

    /// Runs `operation` after every operation queued before it and gives exactly its value.
    template<typename T>
    QCoro::Task<T> run(std::function<QCoro::Task<T>()> operation)
    {
        auto value = std::make_shared<std::optional<T>>();
        QFuture<void> finished = enqueue([operation = std::move(operation), value]() -> QCoro::Task<> {
            value->emplace(co_await operation());
        });
        co_await finished;
        co_return std::move(**value);
    }

private:
    /// Starts `job` once the current tail has finished; the returned future finishes with it.
    QFuture<void> enqueue(std::function<QCoro::Task<>()> job);

    QFuture<void> m_tail;
};
