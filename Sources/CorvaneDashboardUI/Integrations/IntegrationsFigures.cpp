/*
 * Turns the media, ClickUp, calendar, lyrics, hot key and module catalogue states into the texts
 * and flags of the integration settings. Each state's setter stores the pointer, follows it and
 * emits its own signal, then changed(). A later change in a state arrives at stateTouched(), which
 * renews the time and emits changed() as well. The figures are computed when read, and a missing
 * state gives an empty or default one. Due dates and the update text are measured against the
 * shared m_now, so they agree with each other.
 */
#include "IntegrationsFigures.h"

#include "CorvaneDashboardUI/Shared/RelativeTimeText.h"
#include "CorvaneModels/Business/ClickUpSummary.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvanePlatform/State/StatePropertyWatch.h"


using namespace Qt::StringLiterals;

namespace {

/// The middle dot between a status and its detail.
const QString separator = u" \u00B7 "_s;

} // namespace

IntegrationsFigures::IntegrationsFigures(QObject *parent)
    : QObject(parent)
    , m_now(QDateTime::currentDateTimeUtc())
{
}

// The slot is given by name, which the compiler does not check: renaming stateTouched() means
// changing this text too.
void IntegrationsFigures::watch(QObject *state, QList<QMetaObject::Connection> &connections)
{
    // Every value feeds some figure: any change recomputes them all.
    StatePropertyWatch::follow(connections, state, this, "stateTouched()");
}

// The module hint, which reads the catalogue, depends on no time, so m_now stays as it is.
void IntegrationsFigures::setCatalogue(ModuleCatalogueState *catalogue)
{
    if (m_catalogue == catalogue)
        return;
    m_catalogue = catalogue;
    watch(catalogue, m_catalogueConnections);
    Q_EMIT catalogueChanged();
    Q_EMIT changed();
}

void IntegrationsFigures::setMedia(MediaState *media)
{
    if (m_media == media)
        return;
    m_media = media;
    watch(media, m_mediaConnections);
    // Renewed before the signals, so whatever is read in answer to them uses the current time.
    m_now = QDateTime::currentDateTimeUtc();
    Q_EMIT mediaChanged();
    Q_EMIT changed();
}

void IntegrationsFigures::setClickUp(ClickUpState *clickUp)
{
    if (m_clickUp == clickUp)
        return;
    m_clickUp = clickUp;
    watch(clickUp, m_clickUpConnections);
    // The overdue and due today counts and the update text depend on this time, so it is renewed
    // before they are read again.
    m_now = QDateTime::currentDateTimeUtc();
    Q_EMIT clickUpChanged();
    Q_EMIT changed();
}

void IntegrationsFigures::setCalendar(CalendarFeatureState *calendar)
{
    if (m_calendar == calendar)
        return;
    m_calendar = calendar;
    watch(calendar, m_calendarConnections);
    m_now = QDateTime::currentDateTimeUtc();
    Q_EMIT calendarChanged();
    Q_EMIT changed();
}

void IntegrationsFigures::setLyrics(LyricsState *lyrics)
{
    if (m_lyrics == lyrics)
        return;
    m_lyrics = lyrics;
    watch(lyrics, m_lyricsConnections);
    m_now = QDateTime::currentDateTimeUtc();
    Q_EMIT lyricsChanged();
    Q_EMIT changed();
}

void IntegrationsFigures::setHotKeys(HotKeysState *hotKeys)
{
    if (m_hotKeys == hotKeys)
        return;
    m_hotKeys = hotKeys;
    watch(hotKeys, m_hotKeysConnections);
    m_now = QDateTime::currentDateTimeUtc();
    Q_EMIT hotKeysChanged();
    Q_EMIT changed();
}

// The given time holds until a state changes or is replaced, which puts the clock's time back.
// Times are compared as moments, so the same moment in another time zone announces nothing.
void IntegrationsFigures::setNow(const QDateTime &now)
{
    if (m_now == now)
        return;
    m_now = now;
    Q_EMIT changed();
}

void IntegrationsFigures::stateTouched()
{
    m_now = QDateTime::currentDateTimeUtc();
    Q_EMIT changed();
}

// The page's cards.

bool IntegrationsFigures::mediaAvailable() const
{
    // musicStatus() reads m_media without a test of its own and relies on the null check here.
    return m_media && m_media->media().isAvailable();
}

QString IntegrationsFigures::musicStatus() const
{
    return mediaAvailable() ? u"Connected"_s + separator + m_media->media().sourceLabel() : u"Waiting for playback"_s;
}

QString IntegrationsFigures::reloadTip() const
{
    return mediaAvailable() ? tr("Reload lyrics for current track") : tr("Start playback first");
}

QString IntegrationsFigures::lyricsStatus() const
{
    // No singular form: one line is "1 timed lines" too.
    return lyricsConnected() ? QString::number(m_lyrics->lyrics().size()) + u" timed lines"_s : u"No synced lines"_s;
}

// Also the null check for lyricsStatus(), which reads the lines only when this is true.
bool IntegrationsFigures::lyricsConnected() const
{
    return m_lyrics && !m_lyrics->lyrics().isEmpty();
}

QString IntegrationsFigures::toggleShortcut() const
{
    return m_hotKeys ? m_hotKeys->notchToggleShortcut().displayString() : QString();
}

QString IntegrationsFigures::searchShortcut() const
{
    return m_hotKeys ? m_hotKeys->searchShortcut().displayString() : QString();
}

// Without a connection the count is ignored: false with 5 tasks gives "Not connected", true with 0
// gives "0 open tasks" and true with 1 gives "1 open task".
QString IntegrationsFigures::clickUpStatus(bool connected, qsizetype tasks)
{
    if (!connected)
        return u"Not connected"_s;
    // Only exactly one task goes without the "s"; none gets it.
    return QString::number(tasks) + (tasks == 1 ? u" open task"_s : u" open tasks"_s);
}

// Counts the tasks of all workspaces, whereas openTasksText() counts those the workspace filter
// leaves. Without a state the text is empty, not "Not connected".
QString IntegrationsFigures::clickUpStatus() const
{
    return m_clickUp ? clickUpStatus(m_clickUp->clickUpTokenSaved(), m_clickUp->clickUpTasks().size()) : QString();
}

QString IntegrationsFigures::calendarStatus() const
{
    if (!m_calendar)
        return QString();
    const CalendarState calendar = m_calendar->calendar();
    // One text for each case of the calendar's variant. The last branch takes whatever is not
    // named before it, so a case added to the variant reads as connected with no upcoming event
    // until it gets a branch.
    return std::visit(
        [](const auto &state) -> QString {
            using Case = std::decay_t<decltype(state)>;
            if constexpr (std::is_same_v<Case, CalendarState::Event>)
                return u"Connected"_s + separator + state.event.calendar;
            else if constexpr (std::is_same_v<Case, CalendarState::NotDetermined>)
                return u"Not connected"_s;
            else if constexpr (std::is_same_v<Case, CalendarState::Checking>)
                return u"Checking access"_s;
            else if constexpr (std::is_same_v<Case, CalendarState::Denied>)
                return u"Permission required"_s;
            else
                return u"Connected"_s + separator + u"no upcoming event"_s;
        },
        calendar.value);
}

// True for an event and for a clear calendar, both of which calendarStatus() words as "Connected".
bool IntegrationsFigures::calendarConnected() const
{
    if (!m_calendar)
        return false;
    const auto &value = m_calendar->calendar().value;
    return std::holds_alternative<CalendarState::Event>(value) || std::holds_alternative<CalendarState::Clear>(value);
}

// A missing state counts as undecided and offers to connect. Denied and checking are not
// undecided, so they offer a refresh.
QString IntegrationsFigures::calendarButtonTitle() const
{
    const bool undecided = !m_calendar || std::holds_alternative<CalendarState::NotDetermined>(m_calendar->calendar().value);
    return undecided ? u"Connect Calendar"_s : u"Refresh calendar"_s;
}

QString IntegrationsFigures::calendarButtonSymbol() const
{
    // The same test as for the title, so that the link symbol goes with "Connect Calendar"; change
    // both together.
    const bool undecided = !m_calendar || std::holds_alternative<CalendarState::NotDetermined>(m_calendar->calendar().value);
    return undecided ? u"link"_s : u"arrow.clockwise"_s;
}

// The ClickUp settings.

bool IntegrationsFigures::showsModuleHint() const
{
    // Shown when a token is saved but the ClickUp module is not enabled. Either state missing
    // means no hint, since the question cannot be answered.
    return m_clickUp && m_catalogue && m_clickUp->clickUpTokenSaved() && !m_catalogue->enabledModules().contains(ModuleID::clickUp);
}

bool IntegrationsFigures::scoped() const
{
    return m_clickUp && !m_clickUp->clickUpViewID().isEmpty();
}

QString IntegrationsFigures::scopeLabel() const
{
    if (!scoped())
        return QString();
    // The ID until the refresh has learnt the view's name.
    return m_clickUp->clickUpViewName().value_or(m_clickUp->clickUpViewID());
}

// A chosen view takes the place of the workspaces, however many there are. Otherwise 3 workspaces
// give the picker, 1 gives the single one and 0 gives none.
IntegrationsFigures::WorkspaceMode IntegrationsFigures::workspaceMode() const
{
    if (!m_clickUp || scoped())
        return NoWorkspaces;
    const qsizetype count = m_clickUp->clickUpWorkspaces().size();
    return count >= 2 ? WorkspacePicker : count == 1 ? SingleWorkspace : NoWorkspaces;
}

QString IntegrationsFigures::workspaceNames() const
{
    if (!m_clickUp)
        return QString();
    QStringList names;
    for (const ClickUpWorkspace &workspace : m_clickUp->clickUpWorkspaces())
        names.append(workspace.name);
    return names.join(u", "_s);
}

QList<SettingsChoice> IntegrationsFigures::workspaceOptions() const
{
    // The first choice has an empty value, which visibleTasks() takes as no filter. It is offered
    // even without a ClickUp state.
    QList<SettingsChoice> options{{QString(), tr("All workspaces")}};
    if (!m_clickUp)
        return options;
    // By name, not by ID: the tasks carry their workspace by name.
    for (const ClickUpWorkspace &workspace : m_clickUp->clickUpWorkspaces())
        options.append({workspace.name, workspace.name});
    return options;
}

QList<ClickUpTask> IntegrationsFigures::visibleTasks() const
{
    if (!m_clickUp)
        return {};
    const QString filter = m_clickUp->clickUpWorkspaceFilter();
    // The list is a copy, so filtering it leaves the state's tasks alone.
    QList<ClickUpTask> tasks = m_clickUp->clickUpTasks();
    // Names must match exactly, including case.
    if (!filter.isEmpty())
        tasks.removeIf([&filter](const ClickUpTask &task) { return task.workspace != filter; });
    return tasks;
}

// Parts that count nothing are left out: 5 tasks, 2 of them overdue and none due today, read "5 ·
// 2 overdue". No tasks at all read "None".
QString IntegrationsFigures::openTasksText(const QList<ClickUpTask> &tasks, const QDateTime &now)
{
    const ClickUpSummary summary = ClickUpSummary::of(tasks, now);
    if (summary.total == 0)
        return tr("None");
    QString text = QString::number(summary.total);
    if (summary.overdue >= 1)
        text += separator + QString::number(summary.overdue) + u" overdue"_s;
    if (summary.dueToday >= 1)
        text += separator + QString::number(summary.dueToday) + u" due today"_s;
    return text;
}

QString IntegrationsFigures::openTasksText() const
{
    return openTasksText(visibleTasks(), m_now);
}

// Overdue outranks due today: 1 overdue task and 4 due today still give OverdueTasks. Tasks and
// time are those of openTasksText(), so tone and text match.
IntegrationsFigures::TasksTone IntegrationsFigures::openTasksTone() const
{
    const ClickUpSummary summary = ClickUpSummary::of(visibleTasks(), m_now);
    return summary.overdue >= 1 ? OverdueTasks : summary.dueToday >= 1 ? TasksDueToday : PlainTasks;
}

QString IntegrationsFigures::updatedText() const
{
    // Empty during a sync even when an earlier update is known. The last test also guards the
    // dereference below.
    if (!m_clickUp || m_clickUp->clickUpSyncing() || !m_clickUp->clickUpUpdatedAt())
        return QString();
    return RelativeTimeText::updatedText(*m_clickUp->clickUpUpdatedAt(), m_now);
}

QList<ClickUpCardElementRow> IntegrationsFigures::elements() const
{
    // This order is the order of the rows, as the set of shown elements has none. The table keeps
    // source texts and tr() runs at each call, so a change of language shows at the next read.
    static const std::pair<ClickUpCardElement, const char *> titles[] = {
        {ClickUpCardElement::overdueTile, QT_TR_NOOP("Overdue count")},
        {ClickUpCardElement::dueTodayTile, QT_TR_NOOP("Due today count")},
        {ClickUpCardElement::openTile, QT_TR_NOOP("Open count")},
        {ClickUpCardElement::nextUpTask, QT_TR_NOOP("Most urgent task")},
        {ClickUpCardElement::workspaceLabel, QT_TR_NOOP("Workspace name")},
    };
    // Without a ClickUp state the rows are still listed, all switched off.
    const QSet<ClickUpCardElement> shown = m_clickUp ? m_clickUp->clickUpVisibleElements() : QSet<ClickUpCardElement>();
    QList<ClickUpCardElementRow> rows;
    for (const auto &[element, title] : titles)
        rows.append({toRaw(element), tr(title), shown.contains(element)});
    return rows;
}

#include "moc_IntegrationsFigures.cpp"
#include "moc_TokenIndicator.cpp"
#include "moc_TokenTone.cpp"
