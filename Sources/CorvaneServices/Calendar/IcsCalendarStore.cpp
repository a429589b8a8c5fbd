#include "IcsCalendarStore.h"

#include "ICalendar.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Networking/NetShared.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QTimer>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcCalendar, "Calendar")

struct IcsCalendarStore::Source {
    QUrl location;
    std::optional<ICalendarData> data;
    QString problem;
    /// What the kept copy of a file was read from.
    QDateTime fileModified;
    qint64 fileSize = -1;
    /// When an address was last fetched; invalid before the first fetch.
    QElapsedTimer fetched;

    [[nodiscard]] QString name() const
    {
        if (data && !data->title.isEmpty())
            return data->title;
        if (location.isLocalFile())
            return QFileInfo(location.toLocalFile()).completeBaseName();
        return location.host();
    }
    [[nodiscard]] QString label() const
    {
        if (location.isLocalFile())
            return QFileInfo(location.toLocalFile()).fileName();
        // Only the host of an address: private calendar addresses carry their secret in the path.
        return location.host().isEmpty() ? u"Calendar address"_s : location.host();
    }
};

namespace {

struct FileRead {
    std::optional<ICalendarData> data;
    QString problem;
    QDateTime modified;
    qint64 size = -1;
    bool unchanged = false;
};

FileRead readFile(const QString &path, const QDateTime &knownModified, qint64 knownSize)
{
    FileRead read;
    const QFileInfo info(path);
    if (!info.exists()) {
        read.problem = u"The file does not exist."_s;
        return read;
    }
    read.modified = info.lastModified();
    read.size = info.size();
    if (read.modified == knownModified && read.size == knownSize) {
        read.unchanged = true;
        return read;
    }
    if (read.size > IcsCalendarStore::maxSourceBytes) {
        read.problem = u"The file is too large."_s;
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.problem = u"The file could not be opened."_s;
        return read;
    }
    read.data = ICalendar::parse(file.read(IcsCalendarStore::maxSourceBytes + 1), &read.problem);
    return read;
}

} // namespace

IcsCalendarStore::IcsCalendarStore()
    : m_watcher(std::make_unique<QFileSystemWatcher>()), m_changeDelay(std::make_unique<QTimer>())
{
    m_changeDelay->setSingleShot(true);
    m_changeDelay->setInterval(200);
    QObject::connect(m_changeDelay.get(), &QTimer::timeout, m_changeDelay.get(), [this] {
        if (m_onChange)
            m_onChange();
    });
    auto changed = [this] {
        // Editors save by replacing the file, which ends its watch: watch again. A folder
        // notice counts only when one of the calendar files in it changed.
        watchFiles();
        if (noteFileStates())
            m_changeDelay->start();
    };
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, m_watcher.get(), changed);
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, m_watcher.get(), changed);
}

IcsCalendarStore::~IcsCalendarStore() = default;

void IcsCalendarStore::setOnChange(std::function<void()> onChange)
{
    m_onChange = std::move(onChange);
}

void IcsCalendarStore::watchFiles()
{
    // A file is watched when it exists, its folder always, so a file that appears is seen too.
    QStringList wanted;
    for (const std::shared_ptr<Source> &source : std::as_const(m_sources)) {
        if (!source->location.isLocalFile())
            continue;
        const QFileInfo info(source->location.toLocalFile());
        if (info.exists())
            wanted.append(info.absoluteFilePath());
        if (info.dir().exists())
            wanted.append(info.absolutePath());
    }
    wanted.removeDuplicates();
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    QStringList stale;
    for (const QString &path : watched) {
        if (!wanted.contains(path))
            stale.append(path);
    }
    if (!stale.isEmpty())
        m_watcher->removePaths(stale);
    QStringList added;
    for (const QString &path : std::as_const(wanted)) {
        if (!watched.contains(path))
            added.append(path);
    }
    if (!added.isEmpty())
        m_watcher->addPaths(added);
}

bool IcsCalendarStore::noteFileStates()
{
    QHash<QString, std::pair<QDateTime, qint64>> states;
    for (const std::shared_ptr<Source> &source : std::as_const(m_sources)) {
        if (!source->location.isLocalFile())
            continue;
        const QFileInfo info(source->location.toLocalFile());
        states.insert(info.absoluteFilePath(), info.exists() ? std::pair(info.lastModified(), info.size())
                                                             : std::pair(QDateTime(), qint64(-1)));
    }
    const bool changed = states != m_fileStates;
    m_fileStates = std::move(states);
    return changed;
}

void IcsCalendarStore::setSources(const QList<QUrl> &sources)
{
    QList<std::shared_ptr<Source>> kept;
    for (const QUrl &location : sources) {
        auto existing = std::find_if(m_sources.begin(), m_sources.end(),
                                     [&](const std::shared_ptr<Source> &source) { return source->location == location; });
        if (existing != m_sources.end()) {
            kept.append(*existing);
        } else {
            auto source = std::make_shared<Source>();
            source->location = location;
            kept.append(std::move(source));
        }
    }
    m_sources = std::move(kept);
    watchFiles();
    noteFileStates();
}

QList<QUrl> IcsCalendarStore::sources() const
{
    QList<QUrl> result;
    for (const std::shared_ptr<Source> &source : m_sources)
        result.append(source->location);
    return result;
}

QCoro::Task<CalendarAuthorization> IcsCalendarStore::authorization()
{
    co_await refresh();
    if (m_sources.isEmpty())
        co_return CalendarAuthorization::notDetermined;
    co_return readableCount() > 0 ? CalendarAuthorization::fullAccess : CalendarAuthorization::denied;
}

QCoro::Task<CalendarAccess> IcsCalendarStore::requestFullAccess()
{
    co_await refresh();
    if (m_sources.isEmpty())
        co_return CalendarAccess::undetermined;
    co_return readableCount() > 0 ? CalendarAccess::granted : CalendarAccess::refused;
}

QCoro::Task<QList<CalendarStoreEvent>> IcsCalendarStore::events(QDateTime start, QDateTime end)
{
    co_await refresh();
    QList<std::pair<ICalendarData, QString>> calendars;
    for (const std::shared_ptr<Source> &source : std::as_const(m_sources)) {
        if (source->data)
            calendars.emplaceBack(*source->data, source->name());
    }
    // Expanding repeating events is real work: it runs off the GUI thread.
    QFuture<QList<CalendarStoreEvent>> expanding = QtConcurrent::run([calendars, start, end] {
        QList<CalendarStoreEvent> result;
        for (const auto &[data, title] : calendars)
            result.append(ICalendar::expand(data, title, start, end));
        return result;
    });
    const QList<CalendarStoreEvent> expanded = co_await expanding;
    co_return expanded;
}

QStringList IcsCalendarStore::problems() const
{
    QStringList result;
    for (const std::shared_ptr<Source> &source : m_sources) {
        if (!source->problem.isEmpty())
            result.append(u"%1: %2"_s.arg(source->label(), source->problem));
    }
    return result;
}

int IcsCalendarStore::readableCount() const
{
    return static_cast<int>(std::count_if(m_sources.begin(), m_sources.end(),
                                          [](const std::shared_ptr<Source> &source) { return source->data.has_value(); }));
}

QCoro::Task<> IcsCalendarStore::refresh()
{
    auto job = [this] { return refreshNow(); };
    co_await m_refreshes.run(job);
}

QCoro::Task<> IcsCalendarStore::refreshNow()
{
    // Copies: the list may be replaced while a source loads.
    const QList<std::shared_ptr<Source>> sources = m_sources;
    const std::chrono::milliseconds refreshInterval = m_refreshInterval;
    for (const std::shared_ptr<Source> &source : sources)
        co_await load(source, refreshInterval);
}

QCoro::Task<> IcsCalendarStore::load(std::shared_ptr<Source> source, std::chrono::milliseconds refreshInterval)
{
    const QUrl location = source->location;
    if (location.isLocalFile()) {
        QFuture<FileRead> reading = QtConcurrent::run(readFile, location.toLocalFile(), source->fileModified,
                                                      source->fileSize);
        const FileRead read = co_await reading;
        if (read.unchanged)
            co_return;
        source->data = read.data;
        source->problem = read.data ? QString() : read.problem;
        source->fileModified = read.data ? read.modified : QDateTime();
        source->fileSize = read.data ? read.size : -1;
        if (!read.data)
            qCWarning(lcCalendar) << "calendar file unreadable:" << source->label() << read.problem;
        co_return;
    }

    const QString scheme = location.scheme().toLower();
    if (!location.isValid()) {
        source->data.reset();
        source->problem = u"The address is not valid."_s;
        co_return;
    }
    if (scheme != "http"_L1 && scheme != "https"_L1 && scheme != "webcal"_L1) {
        source->data.reset();
        source->problem = u"Only calendar files and http or https addresses can be read."_s;
        co_return;
    }
    if (source->fetched.isValid() && source->fetched.elapsed() < refreshInterval.count())
        co_return;

    QUrl address = location;
    if (scheme == "webcal"_L1)
        address.setScheme(u"https"_s);
    QNetworkRequest request(address);
    request.setRawHeader("Accept", "text/calendar, */*;q=0.5");
    NetShared::Limits limits;
    limits.maxBodyBytes = maxSourceBytes;
    const QByteArray verb = QByteArrayLiteral("GET");
    const QByteArray noBody;
    const NetResponse response = co_await NetShared::send(request, verb, noBody, limits);
    source->fetched.start();
    if (response.error != NetResponse::Error::none || !NetShared::ok(response)) {
        // A network failure keeps the last good copy, so a short outage hides no events.
        source->problem = response.error == NetResponse::Error::none
            ? u"The address answered with HTTP status %1."_s.arg(response.statusCode)
            : response.error == NetResponse::Error::tooLarge ? u"The calendar is too large."_s
                                                             : u"The address could not be reached."_s;
        qCWarning(lcCalendar) << "calendar address unreadable:" << source->label() << source->problem;
        co_return;
    }
    const QByteArray body = response.body;
    QFuture<std::pair<std::optional<ICalendarData>, QString>> parsing = QtConcurrent::run([body] {
        QString problem;
        std::optional<ICalendarData> data = ICalendar::parse(body, &problem);
        return std::pair(std::move(data), problem);
    });
    const std::pair<std::optional<ICalendarData>, QString> parsed = co_await parsing;
    source->data = parsed.first;
    source->problem = source->data ? QString() : parsed.second;
}
