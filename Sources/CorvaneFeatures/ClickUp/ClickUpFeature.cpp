// The ClickUp task list: the token check, the reload in view or assigned mode, and the
// workspace filter the band and the task browser list by.
#include "CorvaneFeatures/ClickUp/ClickUpFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneFeatures/Kit/CredentialCheckWords.h"
#include "CorvaneFeatures/Kit/SecretClipboard.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/ClickUpClient.h"
#include "CorvaneServices/Business/ClickUpService.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// Each task request gives up after this long.
constexpr double clickUpTasksSeconds = 30;

/// The label of a saved view whose name could not be read.
constexpr QLatin1StringView unnamedView{"View"};

/// Stored settings of the feature.

QSet<ClickUpCardElement> everyElement()
{
    // load() passes this set as the fallback for the stored parts of the band.
    return {ClickUpCardElement::overdueTile, ClickUpCardElement::dueTodayTile, ClickUpCardElement::openTile,
            ClickUpCardElement::nextUpTask, ClickUpCardElement::workspaceLabel};
}

} // namespace

ClickUpFeature::ClickUpFeature(FeatureContext context, ClickUpService &service, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(service)
    , m_state(new ClickUpState(this))
{
    // A stored token is what "connected" means.
    connect(m_state, &ClickUpState::clickUpTokenChanged, this,
            [this] { m_state->setClickUpTokenSaved(!m_state->clickUpToken().isEmpty()); });
}

ClickUpFeature::~ClickUpFeature()
{
    // The guard ends before the cancel, so a coroutine that resumes afterwards finds its token
    // dead and returns without touching the feature.
    m_liveness.end();
    m_task.cancel();
}

void ClickUpFeature::load(const SettingsReader &read)
{
    m_state->setClickUpViewID(read.value(SettingKeys::clickUpViewID));
    m_state->setClickUpVisibleElements(read.enumerationSet(SettingKeys::clickUpVisibleElements, everyElement()));
}

void ClickUpFeature::applyStoredToken(const QString &token)
{
    // The constructor's connection to this setter's signal also brings the saved flag into line.
    m_state->setClickUpToken(token);
}

void ClickUpFeature::refreshIfConnected()
{
    // A stored token is enough: ClickUp's tasks also show outside its own card.
    if (!m_state->clickUpToken().isEmpty())
        refreshClickUp();
}

void ClickUpFeature::forgetClickUpCheck()
{
    m_context.traceOperation("forgetClickUpCheck"_L1);
    // A check still running answers a form that is gone.
    ++m_checkTag;
    m_state->setClickUpCheck(std::nullopt);
}

// The token is copied before the await, so a save made meanwhile does not alter a running check;
// the caller decides whether the answer still counts.
QCoro::Task<CredentialCheck> ClickUpFeature::verifyClickUp()
{
    m_context.traceOperation("verifyClickUp"_L1);
    // Checked exactly as stored: a token that fails with spaces around it should fail here too.
    const QString token = m_state->clickUpToken();
    co_return co_await m_service.profileValid(token);
}

// Two paths share one task slot: with a view ID the reload fetches that view's tasks, without one
// it fetches the token's tasks and then the workspace list. The syncing flag goes up before the
// task starts, and a path that finishes without being overtaken lowers it.
void ClickUpFeature::refreshClickUp()
{
    m_context.traceOperation("refreshClickUp"_L1);
    ClickUpState &state = *m_state;
    // A running reload is overtaken: what it finds is dropped.
    m_task.cancel();
    state.setClickUpError(std::nullopt);
    // The reload cancelled above returns without lowering the syncing flag, so this branch has to
    // lower it itself.
    if (state.clickUpToken().isEmpty()) {
        m_task = {};
        state.setClickUpTasks({});
        state.setClickUpError(u"Add your ClickUp API token in Integrations."_s);
        state.setClickUpSyncing(false);
        return;
    }
    // Copied here so the coroutine keeps the view and token it was started with, even if the state
    // changes while it waits.
    const QString viewID = state.clickUpViewID();
    const QString token = state.clickUpToken();
    state.setClickUpSyncing(true);
    m_task = TaskHandle::start([this, viewID, token](CancellationToken cancel) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        const ClickUpService &service = m_service;
        SleepClock &sleepClock = m_context.clock;
        ClickUpState &state = *m_state;
        if (!viewID.isEmpty()) {
            QString label;
            // The name is kept in the state after a successful reload, so the next reload of the
            // same view skips this request; a different view or token clears it.
            if (const std::optional<QString> known = state.clickUpViewName()) {
                label = *known;
            } else {
                const std::optional<QString> asked = co_await service.viewName(token, viewID, cancel);
                if (!alive || cancel.isCancelled())
                    co_return;
                // A failed name lookup does not stop the reload: the label becomes "View" and the
                // tasks are still fetched.
                label = asked.value_or(QString(unnamedView));
            }
            // The 30 seconds cover the task request alone, not the name lookup before it.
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
            // An empty list is a result and replaces the tasks; a missing one is a failure and
            // leaves the earlier tasks in place beside the error.
            if (tasks) {
                state.setClickUpTasks(*tasks);
                // No workspace list is fetched for a view, and a filter left from the other mode
                // would hide the view's tasks from other workspaces in visibleClickUpTasks().
                state.setClickUpWorkspaces({});
                state.setClickUpWorkspaceFilter(QString());
                state.setClickUpViewName(label);
                state.setClickUpError(std::nullopt);
                state.setClickUpUpdatedAt(m_context.now());
            } else {
                state.setClickUpError(
                    u"ClickUp view unavailable. Check the view id/URL, its permissions, and your connection."_s);
            }
            state.setClickUpSyncing(false);
            co_return;
        }
        // Without a view ID the same time limit applies to the task request; the workspace request
        // that follows runs outside it.
        auto fetch = Async::withTimeout(
            clickUpTasksSeconds, [&service, token](CancellationToken limit) { return service.tasks(token, limit); },
            cancel, sleepClock);
        const std::optional<QList<ClickUpTask>> tasks = co_await std::move(fetch);
        if (!alive || cancel.isCancelled())
            co_return;
        // The earlier tasks, workspaces and update time stay as they were; only the error and the
        // syncing flag change.
        if (!tasks) {
            state.setClickUpError(u"ClickUp unavailable. Check the token, its permissions, and your connection."_s);
            state.setClickUpSyncing(false);
            co_return;
        }
        // A failed workspace list is not reported: the tasks still show, unfiltered.
        const std::optional<QList<ClickUpWorkspace>> listed = co_await service.workspaces(token, cancel);
        // Each await can let a newer reload start, so the check is repeated here; the tasks
        // fetched above are then dropped as well.
        if (!alive || cancel.isCancelled())
            co_return;
        const QList<ClickUpWorkspace> workspaces = listed.value_or(QList<ClickUpWorkspace>());
        state.setClickUpTasks(*tasks);
        state.setClickUpWorkspaces(workspaces);
        const QString filter = state.clickUpWorkspaceFilter();
        const bool filterKnown = std::any_of(workspaces.cbegin(), workspaces.cend(),
                                             [&filter](const ClickUpWorkspace &each) { return each.name == filter; });
        // A filter whose workspace is not listed is cleared, since it could leave the list empty
        // with nothing to pick it by: with "Ops" chosen and only "Sales" and "Design" listed, the
        // filter goes and all tasks show. A failed list counts as empty and clears it too.
        if (!filter.isEmpty() && !filterKnown)
            state.setClickUpWorkspaceFilter(QString());
        state.setClickUpError(std::nullopt);
        // Set on success only, so after a failed reload the time still tells how old the shown
        // tasks are.
        state.setClickUpUpdatedAt(m_context.now());
        state.setClickUpSyncing(false);
    });
}

// Filters on the way out and leaves the state's list whole, so changing the filter needs no
// reload. The workspace name must match exactly, and the tasks keep their order.
QList<ClickUpTask> ClickUpFeature::visibleClickUpTasks() const
{
    const QString filter = m_state->clickUpWorkspaceFilter();
    if (filter.isEmpty())
        return m_state->clickUpTasks();
    QList<ClickUpTask> visible;
    for (const ClickUpTask &task : m_state->clickUpTasks()) {
        if (task.workspace == filter)
            visible.append(task);
    }
    return visible;
}

// The view's name goes too, so the next reload asks for it again with the new token. The filter,
// the error and the syncing flag are left to the caller.
void ClickUpFeature::forgetLoaded()
{
    m_state->setClickUpTasks({});
    m_state->setClickUpWorkspaces({});
    m_state->setClickUpUpdatedAt(std::nullopt);
    m_state->setClickUpViewName(std::nullopt);
}

// The work runs in this order: keyring, then state, then reload and check. The token in the state
// changes only after the keyring has accepted the write or the removal.
void ClickUpFeature::saveClickUpToken(const QString &text)
{
    m_context.traceOperation("saveClickUpToken"_L1);
    // Text made only of spaces becomes empty here and so counts as removing the token.
    const QString token = text.trimmed();
    m_state->setClickUpCheck(CredentialCheckWords::checking());
    // Each save tags its check: only the latest save's outcome shows, never an older one that
    // answers late (a check of a token removed meanwhile).
    const quint64 tag = ++m_checkTag;
    // The feature, token and tag are parameters because those are copied into the coroutine's
    // frame; captures would go with the temporary lambda once the coroutine first suspends. The
    // coroutine is not held in m_task, so cancelling a reload does not stop a save.
    Async::detach([](ClickUpFeature *feature, QString token, quint64 tag) -> QCoro::Task<void> {
        const LivenessToken alive = feature->m_liveness.token();
        // The token is tested first, so the tag of a destroyed feature is not read. With two saves
        // tagged 1 and 2, the first one's late answer finds 2 in m_checkTag and is dropped.
        const auto latest = [feature, &alive, tag] { return alive && feature->m_checkTag == tag; };
        const FeatureContext &context = feature->m_context;
        // The keyring first: a token it refuses is not taken, so ClickUp never shows as
        // connected with a token that is gone at the next start.
        const bool stored = token.isEmpty()
            ? co_await SecretSlots::clickUp.remove(context.secrets, context.secretCache)
            : co_await SecretSlots::clickUp.write(token, context.secrets,
                                                 context.secretCache);
        // The feature may have been destroyed during the keyring call, so its state is reached
        // only after this test.
        if (!alive)
            co_return;
        ClickUpState &state = *feature->m_state;
        // The token and tasks in use stay as they were, and a running reload goes on.
        if (!stored) {
            if (latest())
                state.setClickUpCheck(CredentialCheckWords::notSaved());
            co_return;
        }
        // Cancelled before the state changes, so a reload started with the old token cannot write
        // its tasks over the new state.
        feature->m_task.cancel();
        // What the old token loaded is not this one's.
        if (token != state.clickUpToken())
            feature->forgetLoaded();
        state.setClickUpToken(token);
        if (token.isEmpty()) {
            feature->m_task = {};
            state.setClickUpTasks({});
            state.setClickUpWorkspaces({});
            // Cleared here rather than through refreshClickUp(), which would report the missing
            // token as an error although it was removed on purpose.
            state.setClickUpError(std::nullopt);
            state.setClickUpUpdatedAt(std::nullopt);
            state.setClickUpSyncing(false);
            // Nothing left to check.
            if (latest())
                state.setClickUpCheck(CredentialCheckWords::notConnected());
            co_return;
        }
        // The reload is started but not awaited, so it runs alongside the check; both read the
        // token set above.
        feature->refreshClickUp();
        const CredentialCheck check = co_await feature->verifyClickUp();
        // This also covers the feature's life: `state` belongs to the feature and is touched only
        // if it is still there.
        if (latest())
            state.setClickUpCheck(CredentialCheckWords::outcome(check));
    }(this, token, tag));
}

void ClickUpFeature::saveClickUpViewID(const QString &text)
{
    m_context.traceOperation("saveClickUpViewID"_L1);
    ClickUpState &state = *m_state;
    const QString viewID = ClickUpClient::extractViewID(text);
    // Blank text passes on and clears the view. Other text without a view ID stops here, before
    // the view, its tasks or the setting are touched.
    if (!text.trimmed().isEmpty() && viewID.isEmpty()) {
        state.setClickUpError(u"Enter a valid ClickUp view ID or an https://"_s + ClickUpClient::webHost
                              + u" view URL."_s);
        return;
    }
    // Saving the same view again neither reloads nor writes the setting.
    if (viewID == state.clickUpViewID())
        return;
    // Cancelled first, so the old view's reload cannot refill the lists emptied below.
    m_task.cancel();
    state.setClickUpTasks({});
    state.setClickUpWorkspaces({});
    state.setClickUpUpdatedAt(std::nullopt);
    state.setClickUpViewID(viewID);
    // A kept name would be taken for the new view's, because refreshClickUp() asks for one only
    // when none is known.
    state.setClickUpViewName(std::nullopt);
    if (viewID.isEmpty())
        m_context.settings.remove(SettingKeys::clickUpViewID);
    else
        m_context.settings.set(SettingKeys::clickUpViewID, viewID);
    state.setClickUpWorkspaceFilter(QString());
    // The reload reads the view ID from the state, so it comes after the setters. Without a token
    // the view is just stored for later.
    if (!state.clickUpToken().isEmpty())
        refreshClickUp();
}

void ClickUpFeature::setClickUpElementVisible(const QString &element, bool visible)
{
    m_context.traceOperation("setClickUpElementVisible"_L1);
    // A raw value that names no known part is ignored, and nothing is stored.
    const std::optional<ClickUpCardElement> known = fromRaw<ClickUpCardElement>(QStringView(element));
    if (!known)
        return;
    QSet<ClickUpCardElement> elements = m_state->clickUpVisibleElements();
    if (visible)
        elements.insert(*known);
    else
        elements.remove(*known);
    m_state->setClickUpVisibleElements(elements);
    // Written also when nothing changed.
    QStringList raws;
    for (const ClickUpCardElement each : std::as_const(elements))
        raws.append(toRaw(each));
    // A set has no fixed order, so the stored list's order may vary; load() reads it back as a
    // set.
    m_context.settings.set(SettingKeys::clickUpVisibleElements, raws);
}

void ClickUpFeature::setClickUpWorkspaceFilter(const QString &name)
{
    m_context.traceOperation("setClickUpWorkspaceFilter"_L1);
    m_state->setClickUpWorkspaceFilter(name);
}

void ClickUpFeature::copyClickUpToken()
{
    m_context.traceOperation("copyClickUpToken"_L1);
    if (!m_state->clickUpToken().isEmpty())
        SecretClipboard::copy(m_state->clickUpToken());
}

QCoro::Task<void> ClickUpFeature::readStoredSecrets()
{
    // The result is not used here: it stays in the cache until applyStoredSecrets() picks it up.
    co_await SecretSlots::clickUp.read(m_context.secrets, m_context.secretCache);
}

void ClickUpFeature::applyStoredSecrets()
{
    const CachedSecret known = SecretSlots::clickUp.cached(m_context.secretCache);
    // Any cached state other than a value becomes an empty token, which the feature treats as not
    // connected.
    applyStoredToken(known.state == CachedSecret::State::value ? known.value : QString());
}

#include "moc_ClickUpFeature.cpp"
