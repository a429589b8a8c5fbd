#pragma once

#include <QtCore/QFuture>
#include <QtCore/QPromise>

#include <climits>
#include <functional>
#include <memory>
#include <type_traits>

/// Background jobs that belong to one owner. They run on the application's one pool
/// (ApplicationPool), which the application's end waits for; at most `maxAtOnce` of an
/// owner's jobs run at a time, started in the order given. The owner's end waits for every job
/// it gave, so a job may use what the owner keeps alive until then.
///
/// One at a time (the default) suits a library not made for concurrent use and writes that
/// must land in order. Give jobs from one thread.
class BackgroundJobs
{
    struct State;

public:
    static constexpr int unlimited = INT_MAX;

    explicit BackgroundJobs(int maxAtOnce = 1);
    ~BackgroundJobs();
    BackgroundJobs(const BackgroundJobs &) = delete;
    BackgroundJobs &operator=(const BackgroundJobs &) = delete;

    /// Queues `job`.
    void start(std::function<void()> job);

    /// Queues `work` and gives its result through the future, which finishes when it has run.
    template<class Work>
    QFuture<std::invoke_result_t<Work &>> run(Work work)
    {
        using Result = std::invoke_result_t<Work &>;
        auto promise = std::make_shared<QPromise<Result>>();
        QFuture<Result> future = promise->future();
        promise->start();
        // std::function wants a copyable callable; the work may hold move-only values.
        start([promise, work = std::make_shared<Work>(std::move(work))] {
            if constexpr (std::is_void_v<Result>)
                (*work)();
            else
                promise->addResult((*work)());
            promise->finish();
        });
        return future;
    }

    /// Blocks until every job given so far has ended.
    void waitForDone();

    /// Whether no job is running or waiting.
    [[nodiscard]] bool isIdle() const;

    /// Inside a job: runs `wait`, a wait on something outside the process (a D-Bus answer),
    /// while the application's pool may start other work in this thread's place.
    static void waitOutside(const std::function<void()> &wait);

private:
    std::shared_ptr<State> m_state;
};
