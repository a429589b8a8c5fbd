#pragma once

#include "CalendarStore.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SerialExecutor.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <chrono>
#include <memory>

class QFileSystemWatcher;
class QTimer;

/// The user's calendars as iCalendar sources: .ics files and http(s) addresses (webcal:// is
/// read as https://). Parsed sources are kept and read again when a file changes, or when an
/// address's copy is older than `refreshInterval`. Access is full when at least one source can
/// be read, not determined when none is added, and denied when none of them can be read. A
/// source that cannot be read is reported in problems() and leaves the others working; an
/// address that fails to load, or answers with something that is not a calendar, keeps its
/// last good copy. Each call works on the sources listed when it was made, so the store may
/// go away while a call runs.
class IcsCalendarStore : public QObject, public CalendarStore
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds defaultRefreshInterval{300};
    /// Larger calendar files and replies are refused.
    static constexpr qint64 maxSourceBytes = 16 * 1024 * 1024;

    explicit IcsCalendarStore(QObject *parent = nullptr);
    ~IcsCalendarStore() override;

    /// Replaces the list of sources; kept copies of sources still listed stay.
    void setSources(const QList<QUrl> &sources);
    [[nodiscard]] QList<QUrl> sources() const;
    void setRefreshInterval(std::chrono::milliseconds interval) { m_refreshInterval = interval; }

    QCoro::Task<CalendarAuthorization> authorization() override;
    /// There is no one to ask on this system: the answer follows what can be read now.
    QCoro::Task<CalendarAccess> requestFullAccess() override;
    QCoro::Task<QList<CalendarStoreEvent>> events(QDateTime start, QDateTime end) override;
    [[nodiscard]] QStringList problems() const override;

Q_SIGNALS:
    /// Shortly after a calendar file was written, replaced or removed, and when a refreshed
    /// address gave other events than before: readers should ask again.
    void calendarsChanged();

private:
    struct Source;
    using Sources = QList<std::shared_ptr<Source>>;

    /// Reads every source of `sources` whose copy is missing or out of date, one refresh at
    /// a time; announces addresses whose events changed.
    QCoro::Task<> refresh(Sources sources);
    /// True when an address gave other events than its kept copy.
    static QCoro::Task<bool> refreshSources(Sources sources, std::chrono::milliseconds refreshInterval);
    static QCoro::Task<bool> load(std::shared_ptr<Source> source, std::chrono::milliseconds refreshInterval);
    [[nodiscard]] static int readableCount(const Sources &sources);
    void watchFiles();
    /// Notes each file's state; true when it differs from the last note.
    bool noteFileStates();

    Sources m_sources;
    std::chrono::milliseconds m_refreshInterval = defaultRefreshInterval;
    SerialExecutor m_refreshes;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    /// Gathers the several notices of one save into one call.
    std::unique_ptr<QTimer> m_changeDelay;
    /// Last modification time and size of each calendar file (invalid and -1 when missing).
    QHash<QString, std::pair<QDateTime, qint64>> m_fileStates;
    LivenessGuard m_liveness;
};
