/*
 * Turns the ClickUp state into finished values for two views: the compact band and the task
 * browser. Both start from visibleTasks(), which applies the workspace filter, and order tasks by
 * clickUpTaskOrder; the band then cuts the list to the rows that fit, while the browser filters it
 * further. Due dates are sorted into buckets against the `now` and `zone` handed in, so one call
 * judges all its tasks by the same moment. Nothing is kept between calls, so each change of state,
 * filter or time needs a new call.
 */
#include "ClickUpBandLogic.h"

#include "CorvaneModels/Business/ClickUpCardElement.h"
#include "CorvaneModels/Business/ClickUpDueBucket.h"
#include "CorvaneModels/Business/ClickUpSummary.h"
#include "CorvaneModels/Business/ClickUpWorkspace.h"
#include "CorvanePlatform/Localization/RelativeDateText.h"
#include "CorvaneSharedUI/Colors/SystemColor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// One translation context serves the band and the browser, so a text used by both, such as
// "Overdue", is translated once.
QString clickUpText(const char *text)
{
    return QCoreApplication::translate("ClickUpBand", text);
}

/// A named colour as the panel (always dark) draws it.
QColor clickUpColor(SystemColor name)
{
    return SystemColors::color(name, ColorScheme::dark);
}

/// The secondary text colour of the band and its browser.
QColor clickUpSecondary()
{
    return QColor::fromRgbF(1, 1, 1, 0.55);
}

// Gives the time of day in the machine's own zone and the default locale's short format, without a
// date.
QString clickUpShortTime(const QDateTime &moment)
{
    return QLocale().toString(moment.toLocalTime().time(), QLocale::ShortFormat);
}

// Before the first load the count is unknown rather than zero, so the text becomes a dash and the
// accessible text says so; the numeric count is passed on either way.
ClickUpBandTile clickUpTile(const QString &element, const QString &title, int count, const QString &due,
                            SystemColor tint, bool neverLoaded)
{
    return {.element = element,
            .title = title,
            .count = count,
            .countText = neverLoaded ? u"\u2013"_s : QLocale().toString(count),
            .due = due,
            .tint = clickUpColor(tint),
            .accessible = neverLoaded ? clickUpText("%1: not loaded").arg(title) : u"%1: %2"_s.arg(title).arg(count)};
}

/// The tasks in the band's and the browser's order; equal tasks keep the model's order.
QList<ClickUpTask> clickUpOrdered(QList<ClickUpTask> tasks)
{
    // Sorts the function's own copy, so the caller's list keeps its order.
    std::stable_sort(tasks.begin(), tasks.end(), clickUpTaskOrder);
    return tasks;
}

// Compares lowercased texts and looks for the search as one piece: "fix login" finds "Fix login
// page" but not "Login fix". Each tag is tested on its own, so a match cannot span two tags.
bool clickUpMatches(const ClickUpTask &task, const QString &search)
{
    if (search.isEmpty())
        return true;
    const QLocale locale;
    const QString needle = locale.toLower(search);
    const auto contains = [&](const QString &text) { return locale.toLower(text).contains(needle); };
    return contains(task.name) || contains(task.id) || contains(task.workspace)
        || contains(task.listName.value_or(QString()))
        || std::any_of(task.tags.cbegin(), task.tags.cend(), contains);
}

ClickUpBrowserEntry clickUpBrowserRow(const ClickUpTask &task, const QDateTime &now, const QTimeZone &zone)
{
    // Tints for ranks 0 to 2 (urgent, high, normal); any other rank takes the secondary colour
    // below.
    static const SystemColor priorityTints[] = {SystemColor::red, SystemColor::orange, SystemColor::blue};
    const int rank = task.priorityRank();
    QStringList times;
    if (task.spent)
        times.append(ClickUpBandLogic::duration(*task.spent) + u" tracked"_s);
    if (task.estimate)
        times.append(ClickUpBandLogic::duration(*task.estimate) + u" estimated"_s);
    // An estimate of 0 gives no bar, which also keeps the division below from dividing by zero.
    const bool hasBar = task.spent && task.estimate && *task.estimate > 0;
    // Clamped for the bar: 30 minutes spent of 60 estimated gives 0.5, and 90 of 60 gives 1.0
    // instead of 1.5. The overshoot is told by overEstimate, which compares the unclamped times.
    const double progress = hasBar ? std::clamp(*task.spent / *task.estimate, 0.0, 1.0) : 0.0;
    QString place = task.workspace;
    if (task.listName)
        place += u" \u00b7 "_s + *task.listName;
    // The initialisers must follow the order of the struct's members, as C++20 requires. The due
    // date is written in the same zone that decides whether it is overdue.
    return {.id = task.id,
            .url = task.url,
            .name = task.name,
            .priorityText = task.hasPriority() ? ClickUpBandLogic::capitalised(task.priority.value_or(QString())) : QString(),
            .priorityTint = rank >= 0 && rank < 3 ? clickUpColor(priorityTints[rank]) : clickUpSecondary(),
            .statusText = ClickUpBandLogic::capitalised(task.status),
            .dueText = task.dueDate ? QLocale().toString(task.dueDate->toTimeZone(zone).date(), u"MMM d, yyyy"_s) : QString(),
            .dueOverdue = clickUpDueBucket(task, now, zone) == ClickUpDueBucket::overdue,
            .place = place,
            .tags = task.tags.join(u" \u00b7 "_s),
            .timeSummary = times.join(u" / "_s),
            .hasBar = hasBar,
            .progress = progress,
            .overEstimate = hasBar && *task.spent > *task.estimate};
}

} // namespace

QList<ClickUpTask> ClickUpBandLogic::visibleTasks(const ClickUpState &state)
{
    // An empty filter means all workspaces. Otherwise the name must match exactly, case included,
    // and a name no task carries leaves an empty list.
    const QString filter = state.clickUpWorkspaceFilter();
    if (filter.isEmpty())
        return state.clickUpTasks();
    QList<ClickUpTask> visible;
    for (const ClickUpTask &task : state.clickUpTasks()) {
        if (task.workspace == filter)
            visible.append(task);
    }
    return visible;
}

int ClickUpBandLogic::rowsThatFit(qreal height, bool withTiles)
{
    // The band's layout: 8 points above and below, the 24-point header and 8 under it, the
    // 32-point tile row and 6 under it, then rows of 26 points, 2 apart.
    constexpr qreal margins = 16, header = 24 + 8, tileRow = 32 + 6, row = 26, rowSpacing = 2;
    // With tiles and a height of 130 this leaves 130 - 16 - 32 - 38 = 44 points, enough for one
    // row. Two rows need 54 points, so a height of 140 with tiles or 102 without.
    const qreal room = height - margins - header - (withTiles ? tileRow : 0);
    // Written as a negated comparison so that a NaN height also gives 0 and never reaches the
    // conversion to int.
    if (!(room >= row))
        return 0;
    // n rows have only n - 1 gaps, so one spacing is added to the room before dividing: 54 points
    // give 56 / 28 = 2 rows. More room still gives 2.
    return int(std::min<qreal>(2, std::floor((room + rowSpacing) / (row + rowSpacing))));
}

ClickUpBandFacts ClickUpBandLogic::band(const ClickUpState &state, const QDateTime &now, const QTimeZone &zone,
                                        qreal height)
{
    const bool connected = state.clickUpTokenSaved();
    const std::optional<QString> error = state.clickUpError();
    const std::optional<QDateTime> updatedAt = state.clickUpUpdatedAt();
    // Taken from the update time and not from an empty task list, since a finished load may well
    // bring no tasks.
    const bool neverLoaded = !updatedAt;

    using Status = ClickUpBandFacts::Status;
    Status status = Status::Live;
    QString statusText = u"LIVE"_s;
    // The order sets the precedence: a running sync hides a missing token, and a missing token
    // hides an error.
    if (state.clickUpSyncing()) {
        status = Status::Syncing;
        statusText = u"SYNCING"_s;
    } else if (!connected) {
        status = Status::Connect;
        statusText = u"CONNECT"_s;
    } else if (error) {
        status = Status::Attention;
        statusText = u"ATTENTION"_s;
    }

    QString tooltip;
    // Ranks differently from the status: an error is told here even while the header says
    // "SYNCING" or "CONNECT".
    if (error)
        tooltip = *error;
    else if (neverLoaded)
        tooltip = u"Connect an account in Integrations"_s;
    else
        tooltip = u"Updated "_s + clickUpShortTime(*updatedAt);

    // The early returns below hand this out as it stands, with no tiles, rows or workspace text.
    ClickUpBandFacts band{.status = status,
                          .statusText = statusText,
                          .neverLoaded = neverLoaded,
                          .tooltip = tooltip,
                          .errorText = error.value_or(QString())};
    if (!connected) {
        band.content = ClickUpBandFacts::Content::ConnectButton;
        return band;
    }
    // Only an error before the first load replaces the data. After a successful load the earlier
    // tasks stay on show, and the status and tooltip tell of the error.
    if (error && neverLoaded) {
        band.content = ClickUpBandFacts::Content::LoadError;
        return band;
    }
    band.content = ClickUpBandFacts::Content::Data;

    const QList<ClickUpTask> tasks = visibleTasks(state);
    // Counted over the filtered tasks, so the tiles agree with the rows beneath them.
    const ClickUpSummary summary = ClickUpSummary::of(tasks, now, zone);
    const QSet<ClickUpCardElement> shown = state.clickUpVisibleElements();
    QList<ClickUpBandTile> &tiles = band.tiles;
    // The warning tint appears only with a count above 0; an overdue count of 0 is purple like the
    // plain total.
    if (shown.contains(ClickUpCardElement::overdueTile))
        tiles.append(clickUpTile(u"overdueTile"_s, clickUpText("Overdue"), summary.overdue, u"overdue"_s,
                          summary.overdue > 0 ? SystemColor::red : SystemColor::purple, neverLoaded));
    if (shown.contains(ClickUpCardElement::dueTodayTile))
        tiles.append(clickUpTile(u"dueTodayTile"_s, clickUpText("Due today"), summary.dueToday, u"today"_s,
                          summary.dueToday > 0 ? SystemColor::orange : SystemColor::purple, neverLoaded));
    if (shown.contains(ClickUpCardElement::openTile))
        tiles.append(clickUpTile(u"openTile"_s, state.clickUpViewID().isEmpty() ? clickUpText("Open") : clickUpText("Tasks"), summary.total,
                          QString(), SystemColor::purple, neverLoaded));

    using Line = ClickUpBandFacts::Line;
    Line &line = band.line;
    QList<ClickUpBandTask> &rows = band.rows;
    const bool nextUp = shown.contains(ClickUpCardElement::nextUpTask);
    // At most one line is chosen, in this order. The check for neverLoaded keeps an account whose
    // tasks have not arrived yet from being reported as all clear.
    if (nextUp && !neverLoaded && summary.total == 0) {
        line = Line::AllClear;
    } else if (nextUp && !tasks.isEmpty()) {
        line = Line::TaskRows;
        // Ordered before cutting, so the rows kept are the foremost ones. The room depends on
        // whether any tile was added, so the tiles must be complete by now. In a band too low for
        // a row the list is empty, though the line stays TaskRows.
        const QList<ClickUpTask> next = clickUpOrdered(tasks).mid(0, rowsThatFit(height, !tiles.isEmpty()));
        for (const ClickUpTask &task : next)
            rows.append(taskRow(task, now, zone));
    } else if (shown.contains(ClickUpCardElement::workspaceLabel) && state.clickUpWorkspaces().size() >= 2) {
        // Reached when the next task is not chosen for display, or when there is none and nothing
        // has loaded. With fewer than two workspaces no line is shown.
        line = Line::WorkspaceLine;
    }
    const QString filter = state.clickUpWorkspaceFilter();
    band.workspaceText = filter.isEmpty() ? clickUpText("All workspaces") : filter;
    return band;
}

ClickUpBandTask ClickUpBandLogic::taskRow(const ClickUpTask &task, const QDateTime &now, const QTimeZone &zone)
{
    static const SystemColor flagTints[] = {SystemColor::red, SystemColor::yellow, SystemColor::blue, SystemColor::gray};
    // Keeps the rank within 0 to 4, so a rank of 7 counts as 4. Rank 4 has no entry among the four
    // tints and takes the secondary colour, which is why the lookup checks for less than 4.
    const int rank = std::clamp(task.priorityRank(), 0, 4);
    QString dueText;
    QColor dueTint = clickUpSecondary();
    if (task.dueDate) {
        // The wording comes from the distance to `now`, the colour from the bucket: red for
        // overdue, orange for today, and the secondary colour for the others.
        dueText = RelativeDateText::describe(*task.dueDate, now, RelativeDateText::Style::named);
        const ClickUpDueBucket bucket = clickUpDueBucket(task, now, zone);
        if (bucket == ClickUpDueBucket::overdue)
            dueTint = clickUpColor(SystemColor::red);
        else if (bucket == ClickUpDueBucket::today)
            dueTint = clickUpColor(SystemColor::orange);
    }
    // Missing parts are left out, so no stray commas are read: a task without a list might give
    // "Send invoice, Tomorrow".
    QStringList accessible{task.name};
    if (task.listName)
        accessible.append(*task.listName);
    if (!dueText.isEmpty())
        accessible.append(dueText);
    return {.id = task.id,
            .url = task.url,
            .name = task.name,
            .listName = task.listName.value_or(QString()),
            .hasList = task.listName.has_value(),
            .flagSymbol = task.hasPriority() ? u"flag.fill"_s : u"flag"_s,
            .flagTint = rank < 4 ? clickUpColor(flagTints[rank]) : clickUpSecondary(),
            .flagTooltip = task.priority ? clickUpText("%1 priority").arg(capitalised(*task.priority)) : clickUpText("No priority"),
            .dueText = dueText,
            .dueTint = dueTint,
            .tooltip = clickUpText("Open in ClickUp: %1").arg(task.name),
            .accessible = accessible.join(u", "_s)};
}

ClickUpBrowserFacts ClickUpBandLogic::browse(const ClickUpState &state, const QString &query, const QString &due,
                                     const QString &status, int priority, bool priorityFirst, const QDateTime &now,
                                     const QTimeZone &zone)
{
    // Kept apart from the filtered list: the status choices, the footer's total and the loading
    // state all refer to the tasks before the browser's own filters.
    const QList<ClickUpTask> visible = visibleTasks(state);
    // A due name that is no bucket gives no value and so filters nothing, like the empty "Any
    // date".
    const std::optional<ClickUpDueBucket> bucket = due.isEmpty() ? std::nullopt : fromRaw<ClickUpDueBucket>(due);
    const QString search = query.trimmed();
    QList<ClickUpTask> kept;
    for (const ClickUpTask &task : visible) {
        if (bucket && clickUpDueBucket(task, now, zone) != *bucket)
            continue;
        if (!status.isEmpty() && task.status != status)
            continue;
        // -1 stands for any priority, so it must never reach the comparison; 4 selects the tasks
        // without a priority.
        if (priority != -1 && task.priorityRank() != priority)
            continue;
        if (!clickUpMatches(task, search))
            continue;
        kept.append(task);
    }
    if (priorityFirst) {
        // Rank decides first and the shared task order only among equal ranks. Tasks equal in both
        // keep the model's order, as the sort is stable.
        std::stable_sort(kept.begin(), kept.end(), [](const ClickUpTask &a, const ClickUpTask &b) {
            if (a.priorityRank() != b.priorityRank())
                return a.priorityRank() < b.priorityRank();
            return clickUpTaskOrder(a, b);
        });
    } else {
        kept = clickUpOrdered(kept);
    }

    QList<ClickUpBrowserEntry> rows;
    for (const ClickUpTask &task : std::as_const(kept))
        rows.append(clickUpBrowserRow(task, now, zone));

    // Gathered before the browser's filters, so choosing one status does not remove the others
    // from the menu.
    QStringList statuses;
    for (const ClickUpTask &task : visible) {
        if (!statuses.contains(task.status))
            statuses.append(task.status);
    }
    std::sort(statuses.begin(), statuses.end());
    QList<SettingsChoice> statusOptions{{.value = QString(), .label = clickUpText("All statuses")}};
    // The value stays as the task carries it, because the filter above compares it exactly; only
    // the label is capitalised.
    for (const QString &name : std::as_const(statuses))
        statusOptions.append({.value = name, .label = capitalised(name)});

    QList<SettingsChoice> workspaces{{.value = QString(), .label = clickUpText("All workspaces")}};
    for (const ClickUpWorkspace &workspace : state.clickUpWorkspaces())
        workspaces.append({.value = workspace.name, .label = workspace.name});

    const bool connected = state.clickUpTokenSaved();
    // The untrimmed query counts here, and so does a due choice only if it named a bucket. The
    // workspace filter is not among them.
    const bool filterSet = !query.isEmpty() || bucket || !status.isEmpty() || priority != -1;
    using ListState = ClickUpBrowserFacts::ListState;
    using EmptyButton = ClickUpBrowserFacts::EmptyButton;
    ListState listState = ListState::Rows;
    // Loading is shown only when there is nothing to show yet, so a refresh leaves the rows in
    // place. If the filters hide every task during a sync, the list counts as empty, not loading.
    if (state.clickUpSyncing() && visible.isEmpty())
        listState = ListState::Loading;
    else if (kept.isEmpty())
        listState = ListState::Empty;
    // A missing connection outranks set filters, since clearing them could not bring any tasks.
    const EmptyButton emptyButton = !connected ? EmptyButton::OpenIntegrations
                                               : (filterSet ? EmptyButton::ClearFilters : EmptyButton::NoButton);
    QString emptyButtonText;
    if (emptyButton == EmptyButton::OpenIntegrations)
        emptyButtonText = clickUpText("Open Integrations");
    else if (emptyButton == EmptyButton::ClearFilters)
        emptyButtonText = clickUpText("Clear filters");

    // A saved view replaces the default subtitle, by its name when known and a general text
    // otherwise.
    QString subtitle = u"Assigned to you"_s;
    if (!state.clickUpViewID().isEmpty())
        subtitle = state.clickUpViewName().value_or(u"Saved view"_s);

    const std::optional<QDateTime> updatedAt = state.clickUpUpdatedAt();
    // The footer sets the filtered count against the visible one, as in "3 of 12 tasks".
    // previousTasks is true when an error stands beside tasks that are still listed.
    return {.rows = rows,
            .listState = listState,
            .emptySymbol = connected ? u"line.3.horizontal.decrease.circle"_s : u"link"_s,
            .emptyTitle = connected ? clickUpText("No matching tasks") : clickUpText("Connect ClickUp in Integrations"),
            .emptyButton = emptyButton,
            .emptyButtonText = emptyButtonText,
            .footer = clickUpText("%1 of %2 tasks").arg(kept.size()).arg(visible.size()),
            .updated = updatedAt ? clickUpText("Updated %1").arg(clickUpShortTime(*updatedAt)) : QString(),
            .showsWorkspace = state.clickUpWorkspaces().size() >= 2 && state.clickUpViewID().isEmpty(),
            .workspaces = workspaces,
            .statuses = statusOptions,
            .subtitle = subtitle,
            .errorText = state.clickUpError().value_or(QString()),
            .previousTasks = state.clickUpError().has_value() && !visible.isEmpty(),
            .refreshText = state.clickUpSyncing() ? clickUpText("Refreshing…") : clickUpText("Refresh"),
            .refreshEnabled = !state.clickUpSyncing() && connected};
}

// The values must be raw values of ClickUpDueBucket, because browse() parses them back; the empty
// one turns the filter off.
QList<SettingsChoice> ClickUpBandLogic::dueChoices()
{
    return {{.value = QString(), .label = clickUpText("Any date")},
            {.value = u"overdue"_s, .label = clickUpText("Overdue")},
            {.value = u"today"_s, .label = clickUpText("Today")},
            {.value = u"week"_s, .label = clickUpText("This week")},
            {.value = u"later"_s, .label = clickUpText("Later")},
            {.value = u"none"_s, .label = clickUpText("No due date")}};
}

// The numbers are compared with priorityRank() in browse(), which takes an int, so the caller has
// to convert the chosen text first.
QList<SettingsChoice> ClickUpBandLogic::priorityChoices()
{
    // The priority filter's numbers, offered as text.
    return {{.value = u"-1"_s, .label = clickUpText("All")},   {.value = u"0"_s, .label = clickUpText("Urgent")},
            {.value = u"1"_s, .label = clickUpText("High")},   {.value = u"2"_s, .label = clickUpText("Normal")},
            {.value = u"3"_s, .label = clickUpText("Low")},    {.value = u"4"_s, .label = clickUpText("Unset")}};
}

QString ClickUpBandLogic::duration(double ms)
{
    // Must precede the rounding, as llround() has no defined result for NaN or infinity.
    if (!std::isfinite(ms) || ms < 0)
        return u"Unavailable"_s;
    // Rounds to the nearest whole minute before splitting off hours: 5,400,000 ms is 90 minutes
    // and gives "1h 30m", while 20,000 ms rounds to 0.
    const qint64 minutes = qint64(std::llround(ms / 60000.0));
    const qint64 hours = minutes / 60;
    QStringList parts;
    if (hours > 0)
        parts.append(u"%1h"_s.arg(hours));
    // Whole hours drop the minutes, so 120 minutes give "2h". Below an hour the minutes always
    // appear, so a zero duration reads "0m" and the text is never empty.
    if (minutes % 60 > 0 || hours == 0)
        parts.append(u"%1m"_s.arg(minutes % 60));
    return parts.join(u' ');
}

QString ClickUpBandLogic::capitalised(const QString &text)
{
    QString result = text;
    bool start = true;
    for (QChar &c : result) {
        // Only these four characters begin a new word, so "IN REVIEW" becomes "In Review" but
        // "in-progress" becomes "In-progress". They are kept as they are, runs of spaces included.
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            start = true;
            continue;
        }
        // Letters after the first are lowered as well, so capitals inside a word are lost: "QA"
        // becomes "Qa".
        c = start ? c.toUpper() : c.toLower();
        start = false;
    }
    return result;
}
#include "moc_ClickUpBandFacts.cpp"
#include "moc_ClickUpBandTask.cpp"
#include "moc_ClickUpBandTile.cpp"
#include "moc_ClickUpBrowserEntry.cpp"
#include "moc_ClickUpBrowserFacts.cpp"
