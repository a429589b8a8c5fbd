#pragma once

#include "WidgetKind.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <array>
#include <memory>

class DesktopWidgetState;
class NowPlayingWidgetState;
class PrayerWidgetState;
class RemembranceWidgetState;
class UpNextWidgetState;
class WidgetClock;
struct RemembranceTimeline;

/// Keeps the six widgets' states current. The snapshot widgets read the snapshot folder when
/// the application replaces a file in it and when their own timeline falls due; each
/// remembrance widget moves to its next entry when that entry's time comes. Each widget has
/// one timer, set to its next moment; nothing runs in between.
class WidgetHost : public QObject
{
    Q_OBJECT

public:
    /// Reads `directory`; takes the time from `clock`, which outlives the host.
    explicit WidgetHost(QString directory, const WidgetClock &clock, QObject *parent = nullptr);
    ~WidgetHost() override;

    /// Reads the snapshot, makes the remembrance timelines and starts watching the folder.
    void start();

    [[nodiscard]] DesktopWidgetState *state(WidgetKind kind) const;
    [[nodiscard]] NowPlayingWidgetState *nowPlaying() const;
    [[nodiscard]] UpNextWidgetState *upNext() const;
    [[nodiscard]] PrayerWidgetState *prayer() const;
    [[nodiscard]] RemembranceWidgetState *remembrance(WidgetKind kind) const;
    /// When the widget of `kind` next reads the snapshot or moves to its next entry; invalid
    /// when nothing is scheduled (now playing waits for the application).
    [[nodiscard]] QDateTime scheduled(WidgetKind kind) const;

signals:
    /// The snapshot was read, on start, on a change in the folder or when a timeline fell due.
    void snapshotRead();

private:
    struct Widget;

    void readSnapshot();
    void watch();
    void advanceRemembrance(WidgetKind kind);
    void schedule(WidgetKind kind, const std::optional<QDateTime> &at);

    QString m_directory;
    const WidgetClock &m_clock;
    std::array<std::unique_ptr<Widget>, 6> m_widgets;
    QFileSystemWatcher m_watcher;
    /// Folds the several notices of one replacement into one read.
    QTimer m_pendingRead;
};
