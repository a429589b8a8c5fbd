// The ClickUp task list: the token check, the reload in view or assigned mode, and the
// workspace filter the band and detail view list by.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Business/ClickUpService.h"

using namespace Qt::StringLiterals;

namespace {

/// Each task request gives up after this long.
constexpr double clickUpTasksSeconds = 30;

/// The label of a saved view whose name could not be read.
constexpr QLatin1StringView unnamedView{"View"};

} // namespace

QCoro::Task<bool> AppModel::verifyClickUp()
{
    trace("verifyClickUp"_L1);
    // Checked exactly as stored: a token that fails with spaces around it should fail here too.
    const QString token = clickUpToken();
    co_return co_await clickUpService().profileValid(token);
}

void AppModel::refreshClickUp()
{
    trace("refreshClickUp"_L1);
    // A running reload is overtaken: what it finds is dropped.
    m_clickUpTask.cancel();
    setClickUpError(std::nullopt);
    if (clickUpToken().isEmpty()) {
        m_clickUpTask = {};
        setClickUpTasks({});
        setClickUpError(u"Add your ClickUp API token in Integrations."_s);
        setClickUpSyncing(false);
        return;
    }
    const QString viewID = clickUpViewID();
    const QString token = clickUpToken();
    setClickUpSyncing(true);
    m_clickUpTask = TaskHandle::start([this, viewID, token](CancellationToken cancel) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        const ClickUpService &service = clickUpService();
        SleepClock &sleepClock = clock();
        if (!viewID.isEmpty()) {
            QString label;
            if (const std::optional<QString> known = clickUpViewName()) {
                label = *known;
            } else {
                const std::optional<QString> asked = co_await service.viewName(token, viewID, cancel);
                if (!alive || cancel.isCancelled())
                    co_return;
                label = asked.value_or(QString(unnamedView));
            }
            auto fetch = Async::withTimeout(
                clickUpTasksSeconds,
                [&service, token, viewID, label](CancellationToken limit) {
                    return service.viewTasks(token, viewID, label, limit);
                },
                cancel, sleepClock);
            const std::optional<QList<ClickUpTask>> tasks = co_await std::move(fetch);
            // A newer reload owns everything from here on, the syncing flag too.
            if (!alive || cancel.isCancelled())
                co_return;
            if (tasks) {
                setClickUpTasks(*tasks);
                setClickUpWorkspaces({});
                setClickUpWorkspaceFilter(QString());
                setClickUpViewName(label);
                setClickUpError(std::nullopt);
                setClickUpUpdatedAt(now());
            } else {
                setClickUpError(u"ClickUp view unavailable. Check the view id/URL, its permissions, and your connection."_s);
            }
            setClickUpSyncing(false);
            co_return;
        }
        auto fetch = Async::withTimeout(
            clickUpTasksSeconds, [&service, token](CancellationToken limit) { return service.tasks(token, limit); },
            cancel, sleepClock);
        const std::optional<QList<ClickUpTask>> tasks = co_await std::move(fetch);
        if (!alive || cancel.isCancelled())
            co_return;
        if (!tasks) {
            setClickUpError(u"ClickUp unavailable. Check the token, its permissions, and your connection."_s);
            setClickUpSyncing(false);
            co_return;
        }
        // A failed workspace list is not reported: the tasks still show, unfiltered.
        const std::optional<QList<ClickUpWorkspace>> listed = co_await service.workspaces(token, cancel);
        if (!alive || cancel.isCancelled())
            co_return;
        const QList<ClickUpWorkspace> workspaces = listed.value_or(QList<ClickUpWorkspace>());
        setClickUpTasks(*tasks);
        setClickUpWorkspaces(workspaces);
        const QString filter = clickUpWorkspaceFilter();
        const bool filterKnown = std::any_of(workspaces.cbegin(), workspaces.cend(),
                                             [&filter](const ClickUpWorkspace &each) { return each.name == filter; });
        if (!filter.isEmpty() && !filterKnown)
            setClickUpWorkspaceFilter(QString());
        setClickUpError(std::nullopt);
        setClickUpUpdatedAt(now());
        setClickUpSyncing(false);
    });
}

QList<ClickUpTask> AppModel::visibleClickUpTasks() const
{
    const QString filter = clickUpWorkspaceFilter();
    if (filter.isEmpty())
        return clickUpTasks();
    QList<ClickUpTask> visible;
    for (const ClickUpTask &task : clickUpTasks()) {
        if (task.workspace == filter)
            visible.append(task);
    }
    return visible;
}
