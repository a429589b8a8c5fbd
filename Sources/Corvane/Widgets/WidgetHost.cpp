/*
 * Owns the state and timer of each widget and keeps them current. start() sets up the watch, reads
 * the snapshot and shows the remembrances; from then on timers and the file watcher drive the
 * updates. The snapshot widgets are refreshed together by readSnapshot(), while each remembrance
 * moves on by itself in advanceRemembrance(). Both end in schedule(), which sets the widget's
 * timer for its next change.
 */
#include "WidgetHost.h"

#include "NowPlayingWidgetState.h"
#include "PrayerWidgetState.h"
#include "RemembranceTimeline.h"
#include "RemembranceWidgetState.h"
#include "SnapshotReading.h"
#include "UpNextWidgetState.h"
#include "WidgetClock.h"
#include "WidgetTimeline.h"

#include "CorvaneModels/Widget/WidgetSnapshotStore.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <limits>

// `timeline` is filled only for the remembrance widgets. `scheduled` is the instant asked for,
// which the timer's own wait may fall short of, and is invalid when nothing is due.
struct WidgetHost::Widget {
    std::unique_ptr<DesktopWidgetState> state;
    QTimer timer;
    QDateTime scheduled;
    std::optional<RemembranceTimeline> timeline;
};

WidgetHost::WidgetHost(QString directory, const WidgetClock &clock, QObject *parent)
    : QObject(parent)
    , m_directory(std::move(directory))
    , m_clock(clock)
{
    for (const WidgetDescription &description : WidgetDescription::all()) {
        auto widget = std::make_unique<Widget>();
        switch (description.kind) {
        case WidgetKind::NowPlaying:
            widget->state = std::make_unique<NowPlayingWidgetState>();
            break;
        case WidgetKind::UpNext:
            widget->state = std::make_unique<UpNextWidgetState>();
            break;
        case WidgetKind::Prayer:
            widget->state = std::make_unique<PrayerWidgetState>();
            break;
        case WidgetKind::Bismillah:
        case WidgetKind::Salam:
        case WidgetKind::Zikr:
            widget->state = std::make_unique<RemembranceWidgetState>();
            break;
        }
        widget->state->setFamilies(description.families);
        widget->state->setFamily(description.defaultFamily);
        widget->timer.setSingleShot(true);
        const WidgetKind kind = description.kind;
        if (description.readsSnapshot())
            connect(&widget->timer, &QTimer::timeout, this, &WidgetHost::readSnapshot);
        else
            connect(&widget->timer, &QTimer::timeout, this, [this, kind] { advanceRemembrance(kind); });
        // The kind's numeric value is the index, and the accessors look widgets up the same way.
        m_widgets.at(std::size_t(kind)) = std::move(widget);
    }
    // These accessors go through m_widgets, so they work only once the loop has filled it.
    upNext()->setClock(m_clock);
    prayer()->setClock(m_clock);

    // One change can raise several folder and file signals. Each restarts this zero-length timer,
    // so a burst handled in one pass of the event loop leads to a single read.
    m_pendingRead.setSingleShot(true);
    m_pendingRead.setInterval(0);
    connect(&m_pendingRead, &QTimer::timeout, this, [this] {
        watch();
        readSnapshot();
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_pendingRead, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_pendingRead, qOverload<>(&QTimer::start));
}

// Defaulted here because destroying a Widget needs its full definition, which stands above.
WidgetHost::~WidgetHost() = default;

void WidgetHost::start()
{
    // Watching comes before reading, so a change made in between triggers another read and is not
    // missed.
    watch();
    readSnapshot();
    for (const WidgetKind kind : {WidgetKind::Bismillah, WidgetKind::Salam, WidgetKind::Zikr})
        advanceRemembrance(kind);
}

DesktopWidgetState *WidgetHost::state(WidgetKind kind) const
{
    return m_widgets.at(std::size_t(kind))->state.get();
}

NowPlayingWidgetState *WidgetHost::nowPlaying() const
{
    // The cast relies on the constructor having created this type for this kind.
    return static_cast<NowPlayingWidgetState *>(state(WidgetKind::NowPlaying));
}

UpNextWidgetState *WidgetHost::upNext() const
{
    return static_cast<UpNextWidgetState *>(state(WidgetKind::UpNext));
}

PrayerWidgetState *WidgetHost::prayer() const
{
    return static_cast<PrayerWidgetState *>(state(WidgetKind::Prayer));
}

RemembranceWidgetState *WidgetHost::remembrance(WidgetKind kind) const
{
    // Null for the kinds that show the snapshot, whose states are of other types.
    return WidgetDescription::of(kind).readsSnapshot() ? nullptr : static_cast<RemembranceWidgetState *>(state(kind));
}

QDateTime WidgetHost::scheduled(WidgetKind kind) const
{
    return m_widgets.at(std::size_t(kind))->scheduled;
}

void WidgetHost::readSnapshot()
{
    const QDateTime now = m_clock.now();
    const SnapshotReading reading = SnapshotReading::read(m_directory);
    const std::optional<WidgetSnapshot> &snapshot = reading.snapshot;
    nowPlaying()->show(snapshot ? snapshot->track : std::nullopt, m_directory);
    upNext()->show(snapshot ? snapshot->nextEvent : std::nullopt);
    prayer()->show(snapshot ? snapshot->nextPrayer : std::nullopt);
    for (const WidgetKind kind : {WidgetKind::NowPlaying, WidgetKind::UpNext, WidgetKind::Prayer}) {
        // The problem is empty for outcomes other than Refused, so a later read clears an old
        // message.
        state(kind)->setProblem(reading.problem);
        schedule(kind, WidgetTimeline::nextRead(kind, now, snapshot));
    }
    emit snapshotRead();
}

void WidgetHost::advanceRemembrance(WidgetKind kind)
{
    Widget &widget = *m_widgets.at(std::size_t(kind));
    const QDateTime now = m_clock.now();
    // A timeline is made on the first call and again once its last entry is due; that entry's slot
    // then opens the new timeline. A fixed one has no renewal date and is kept.
    if (!widget.timeline || (widget.timeline->renewAt && now >= *widget.timeline->renewAt)) {
        std::optional<Remembrance> fixed;
        if (kind == WidgetKind::Bismillah)
            fixed = Remembrance::bismillah();
        else if (kind == WidgetKind::Salam)
            fixed = Remembrance::salam();
        widget.timeline = RemembranceTimeline::make(now, fixed);
    }
    remembrance(kind)->show(widget.timeline->entryAt(now).item);
    std::optional<QDateTime> next = widget.timeline->nextEntryAfter(now);
    if (!next)
        next = widget.timeline->renewAt;
    // With a fixed item there is no next instant, so the timer stays stopped.
    schedule(kind, next);
}

void WidgetHost::schedule(WidgetKind kind, const std::optional<QDateTime> &at)
{
    Widget &widget = *m_widgets.at(std::size_t(kind));
    widget.timer.stop();
    widget.scheduled = at.value_or(QDateTime());
    if (!at)
        return;
    // An instant already past gives a wait of 0. The upper bound, about 24.8 days, is the longest
    // an int of milliseconds holds; a timer cut short there just runs the update early, which
    // schedules the rest.
    const qint64 wait = std::clamp<qint64>(m_clock.now().msecsTo(*at), 0, std::numeric_limits<int>::max());
    widget.timer.start(int(wait));
}

void WidgetHost::watch()
{
    // The folder itself when it exists (a replaced file shows as a change of the folder),
    // else the nearest folder above it, to notice the folder being made.
    QString watched = m_directory;
    // For /a/b/c with only /a present this ends at /a. When b appears, the watcher's signal runs
    // watch() again and moves the watch down to /a/b. The root is its own parent, which ends the
    // climb.
    while (!QFileInfo(watched).isDir()) {
        const QString parent = QFileInfo(watched).absolutePath();
        if (parent == watched)
            break;
        watched = parent;
    }
    QStringList wanted{watched};
    const QString file = m_directory + u'/' + WidgetSnapshotStore::snapshotFile;
    // The file is watched as well because rewriting its contents in place does not change the
    // folder.
    if (watched == m_directory && QFileInfo(file).isFile())
        wanted.append(file);
    const QStringList current = m_watcher.directories() + m_watcher.files();
    for (const QString &path : current) {
        if (!wanted.contains(path))
            m_watcher.removePath(path);
    }
    // Compared with what the watcher still holds: it drops a file that was removed or replaced, so
    // the new one has to be added again.
    for (const QString &path : wanted) {
        if (!current.contains(path))
            m_watcher.addPath(path);
    }
}

#include "moc_WidgetHost.cpp"
