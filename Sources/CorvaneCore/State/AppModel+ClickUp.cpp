// The ClickUp task list: the token check, the reload in view or assigned mode, and the
// workspace filter the band and detail view list by.
#include "AppModel.h"

#include "SecretClipboard.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/ClickUpClient.h"
#include "CorvaneServices/Business/ClickUpService.h"
#include "CorvaneServices/Secrets/DeliveryTokenStore.h"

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

// Without a token this settles at once. Otherwise it starts one background reload, of the saved
// view when a view ID is set and of the assigned tasks when not. After each wait the reload checks
// the liveness token and its own cancellation before it touches the model, so an overtaken one
// writes nothing more.
void AppModel::refreshClickUp()
{
    trace("refreshClickUp"_L1);
    // A running reload is overtaken: what it finds is dropped.
    m_clickUpTask.cancel();
    setClickUpError(std::nullopt);
    if (clickUpToken().isEmpty()) {
        // The reload cancelled above no longer clears the syncing flag, so this path has to do it.
        m_clickUpTask = {};
        setClickUpTasks({});
        setClickUpError(u"Add your ClickUp API token in Integrations."_s);
        setClickUpSyncing(false);
        return;
    }
    // Read once and captured by value: settings changed while the requests run do not mix into
    // this reload.
    const QString viewID = clickUpViewID();
    const QString token = clickUpToken();
    setClickUpSyncing(true);
    m_clickUpTask = TaskHandle::start([this, viewID, token](CancellationToken cancel) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        const ClickUpService &service = clickUpService();
        SleepClock &sleepClock = clock();
        if (!viewID.isEmpty()) {
            QString label;
            // A known name saves a request. A new view ID or a different token clears it, which
            // makes the next reload ask again.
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
                // A view is shown whole: a filter left over from assigned mode would make
                // visibleClickUpTasks drop its tasks from other workspaces.
                setClickUpWorkspaces({});
                setClickUpWorkspaceFilter(QString());
                setClickUpViewName(label);
                setClickUpError(std::nullopt);
                setClickUpUpdatedAt(now());
            } else {
                // The tasks and the update time the model holds stay as they are beside the error.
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
        // Set only after both requests are through, so tasks and workspaces change together with
        // no wait in between.
        setClickUpTasks(*tasks);
        setClickUpWorkspaces(workspaces);
        const QString filter = clickUpWorkspaceFilter();
        // Names must match exactly. With "Design" chosen and "Design" and "Sales" listed, the
        // filter stays. When "Design" is no longer listed, or the list failed and counts as empty,
        // the filter is cleared, as it could no longer be matched to a listed workspace.
        const bool filterKnown = std::any_of(workspaces.cbegin(), workspaces.cend(),
                                             [&filter](const ClickUpWorkspace &each) { return each.name == filter; });
        if (!filter.isEmpty() && !filterKnown)
            setClickUpWorkspaceFilter(QString());
        setClickUpError(std::nullopt);
        setClickUpUpdatedAt(now());
        setClickUpSyncing(false);
    });
}

// Filters on each call, by exact workspace name and in the order loaded; an empty filter means no
// filtering.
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

namespace {

/// What the token check shows while it runs, and its outcomes.
const QString clickUpChecking = u"Checking\u2026"_s;
const QString clickUpNotSaved = u"Not saved: keyring locked or unavailable"_s;

} // namespace

// Takes effect in a fixed order: keyring, cancelling the old reload, clearing what the old token
// loaded, the new token, then the reload and the check. Empty text counts as removing the token
// and ends with an empty list instead of a reload.
void AppModel::saveClickUpToken(const QString &text)
{
    trace("saveClickUpToken"_L1);
    const QString token = text.trimmed();
    setClickUpCheck(clickUpChecking);
    // The model and the token are parameters, not captures: a coroutine keeps copies of its
    // parameters, while captures would go away with this temporary lambda at the first wait.
    Async::detach([](AppModel *model, QString token) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        // The keyring first: a token it refuses is not taken, so ClickUp never shows as
        // connected with a token that is gone at the next start.
        const bool stored = co_await model->storeDeliverySecret(DeliveryTokenStore::clickUp.toString(), token);
        if (!alive)
            co_return;
        // After a refusal the previous token stays in use, and a reload running with it carries
        // on.
        if (!stored) {
            model->setClickUpCheck(clickUpNotSaved);
            co_return;
        }
        // Cancelled before the lists are cleared, or a reload still using the old token could fill
        // them again.
        model->m_clickUpTask.cancel();
        if (token != model->clickUpToken()) {
            // What the old token loaded is not this one's.
            model->setClickUpTasks({});
            model->setClickUpWorkspaces({});
            model->setClickUpUpdatedAt(std::nullopt);
            model->setClickUpViewName(std::nullopt);
        }
        // Must come before the reload and the check, which both read the token from the model.
        model->setClickUpToken(token);
        if (token.isEmpty()) {
            model->m_clickUpTask = {};
            model->setClickUpTasks({});
            model->setClickUpWorkspaces({});
            model->setClickUpError(std::nullopt);
            model->setClickUpUpdatedAt(std::nullopt);
            model->setClickUpSyncing(false);
        } else {
            model->refreshClickUp();
        }
        // The reload runs in its own task, so the check does not wait for the tasks to arrive.
        const bool valid = co_await model->verifyClickUp();
        if (!alive)
            co_return;
        model->setClickUpCheck(valid ? u"Connected"_s : u"Invalid"_s);
    }(this, token));
}

// Blank text is valid and switches back to the assigned tasks. Text that holds something but
// yields no view ID only sets the error; the saved view and its tasks stay.
void AppModel::saveClickUpViewID(const QString &text)
{
    trace("saveClickUpViewID"_L1);
    const QString viewID = ClickUpClient::extractViewID(text);
    if (!text.trimmed().isEmpty() && viewID.isEmpty()) {
        setClickUpError(u"Enter a valid ClickUp view ID or an https://"_s + ClickUpClient::webHost + u" view URL."_s);
        return;
    }
    if (viewID == clickUpViewID())
        return;
    // The running reload captured the old view ID and would otherwise bring that view's tasks back
    // after the clearing below.
    m_clickUpTask.cancel();
    setClickUpTasks({});
    setClickUpWorkspaces({});
    setClickUpUpdatedAt(std::nullopt);
    setClickUpViewID(viewID);
    setClickUpViewName(std::nullopt);
    if (viewID.isEmpty())
        defaults().remove(u"clickUpViewID"_s);
    else
        defaults().set(u"clickUpViewID"_s, viewID);
    setClickUpWorkspaceFilter(QString());
    if (!clickUpToken().isEmpty())
        refreshClickUp();
}

void AppModel::setClickUpElementVisible(const QString &element, bool visible)
{
    trace("setClickUpElementVisible"_L1);
    const std::optional<ClickUpCardElement> known = fromRaw<ClickUpCardElement>(QStringView(element));
    if (!known)
        return;
    QSet<ClickUpCardElement> elements = clickUpVisibleElements();
    if (visible)
        elements.insert(*known);
    else
        elements.remove(*known);
    setClickUpVisibleElements(elements);
    // Written also when nothing changed.
    QStringList raws;
    // A QSet has no fixed order, so the saved names may come out in a different order each time;
    // only which names are present counts.
    for (const ClickUpCardElement each : std::as_const(elements))
        raws.append(toRaw(each));
    defaults().set(u"clickUpVisibleElements"_s, raws);
}

void AppModel::copyClickUpToken()
{
    trace("copyClickUpToken"_L1);
    if (!clickUpToken().isEmpty())
        SecretClipboard::copy(clickUpToken());
}
