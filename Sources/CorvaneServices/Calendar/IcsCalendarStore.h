#pragma once

#include "CalendarStore.h"
#include "CorvanePlatform/Concurrency/SerialExecutor.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QFileSystemWatcher;
class QTimer;

/// The user's calendars as iCalendar sources: .ics files and http(s) addresses (webcal:// is
/// read as https://). Parsed sources are kept and read again when a file changes, or when an
/// address's copy is older than `refreshInterval`. Access is full when at least one source can
/// be read, not determined when none is added, and denied when none of them can be read. A
/// source that cannot be read is reported in problems() and leaves the others working; an
/// address that fails to load keeps its last good copy.
class IcsCalendarStore : public CalendarStore
{
public:
    static constexpr std::chrono::seconds defaultRefreshInterval{300};
    /// Larger calendar files and replies are refused.
    static constexpr qint64 maxSourceBytes = 16 * 1024 * 1024;

    IcsCalendarStore();
    ~IcsCalendarStore() override;

    /// Replaces the list of sources; kept copies of sources still listed stay.
    void setSources(const QList<QUrl> &sources);
    [[nodiscard]] QList<QUrl> sources() const;
    /// Called on the GUI thread, shortly after a calendar file was written, replaced or
    /// removed, so readers can ask again (the system-events feed's calendar change).
    void setOnChange(std::function<void()> onChange);
    void setRefreshInterval(std::chrono::milliseconds interval) { m_refreshInterval = interval; }

    QCoro::Task<CalendarAuthorization> authorization() override;
    /// There is no one to ask on this system: the answer follows what can be read now.
    QCoro::Task<CalendarAccess> requestFullAccess() override;
    QCoro::Task<QList<CalendarStoreEvent>> events(QDateTime start, QDateTime end) override;
    [[nodiscard]] QStringList problems() const override;

private:
    struct Source;

    /// Reads every source whose copy is missing or out of date, one refresh at a time.
    QCoro::Task<> refresh();
    QCoro::Task<> refreshNow();
    static QCoro::Task<> load(std::shared_ptr<Source> source, std::chrono::milliseconds refreshInterval);
    [[nodiscard]] int readableCount() const;
    void watchFiles();
    /// Notes each file's state; true when it differs from the last note.
    bool noteFileStates();

    QList<std::shared_ptr<Source>> m_sources;
    std::chrono::milliseconds m_refreshInterval = defaultRefreshInterval;
    SerialExecutor m_refreshes;
    std::function<void()> m_onChange;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    /// Gathers the several notices of one save into one call.
    std::unique_ptr<QTimer> m_changeDelay;
    /// Last modification time and size of each calendar file (invalid and -1 when missing).
    QHash<QString, std::pair<QDateTime, qint64>> m_fileStates;
};
