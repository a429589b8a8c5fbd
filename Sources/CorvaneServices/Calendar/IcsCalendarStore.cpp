#include "IcsCalendarStore.h"

#include "ICalendar.h"
#include "CorvanePlatform/Concurrency/ApplicationPool.h"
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
    /// Whether the last read of a window gave more events than are shown.
    bool cut = false;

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

IcsCalendarStore::IcsCalendarStore(QObject *parent)
    : QObject(parent), m_watcher(std::make_unique<QFileSystemWatcher>()), m_changeDelay(std::make_unique<QTimer>())
{
    m_changeDelay->setSingleShot(true);
    m_changeDelay->setInterval(200);
    connect(m_changeDelay.get(), &QTimer::timeout, this, &IcsCalendarStore::calendarsChanged);
    auto changed = [this] {
        // Editors save by replacing the file, which ends its watch: watch again. A folder
        // notice counts only when one of the calendar files in it changed.
        watchFiles();
        if (noteFileStates())
            m_changeDelay->start();
    };
    connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, this, changed);
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, changed);
}

IcsCalendarStore::~IcsCalendarStore() = default;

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
    const Sources sources = m_sources;
    co_await refresh(sources);
    if (sources.isEmpty())
        co_return CalendarAuthorization::notDetermined;
    co_return readableCount(sources) > 0 ? CalendarAuthorization::fullAccess : CalendarAuthorization::denied;
}

QCoro::Task<CalendarAccess> IcsCalendarStore::requestFullAccess()
{
    const Sources sources = m_sources;
    co_await refresh(sources);
    if (sources.isEmpty())
        co_return CalendarAccess::undetermined;
    co_return readableCount(sources) > 0 ? CalendarAccess::granted : CalendarAccess::refused;
}

QCoro::Task<QList<CalendarStoreEvent>> IcsCalendarStore::events(QDateTime start, QDateTime end)
{
    const Sources sources = m_sources;
    co_await refresh(sources);
    QList<std::pair<ICalendarData, QString>> calendars;
    Sources read;
    for (const std::shared_ptr<Source> &source : sources) {
        if (source->data) {
            calendars.emplaceBack(*source->data, source->name());
            read.append(source);
        }
    }
    struct Expansion {
        QList<CalendarStoreEvent> events;
        QList<bool> cut;
    };
    // Expanding repeating events is real work: it runs off the GUI thread.
    QFuture<Expansion> expanding = QtConcurrent::run(ApplicationPool::current(), [calendars, start, end] {
        Expansion result;
        for (const auto &[data, title] : calendars) {
            bool cut = false;
            result.events.append(ICalendar::expand(data, title, start, end, QTimeZone::systemTimeZone(), &cut));
            result.cut.append(cut);
        }
        return result;
    });
    const Expansion expanded = co_await expanding;
    for (qsizetype i = 0; i < read.size(); ++i)
        read[i]->cut = expanded.cut.value(i);
    co_return expanded.events;
}

QStringList IcsCalendarStore::problems() const
{
    QStringList result;
    for (const std::shared_ptr<Source> &source : m_sources) {
        const QString label = source->label();
        if (!source->problem.isEmpty())
            result.append(u"%1: %2"_s.arg(label, source->problem));
        if (source->data)
            result.append(ICalendar::problems(*source->data, label));
        if (source->data && source->cut)
            result.append(ICalendar::cutProblem(label));
    }
    return result;
}

int IcsCalendarStore::readableCount(const Sources &sources)
{
    return static_cast<int>(std::count_if(sources.begin(), sources.end(),
                                          [](const std::shared_ptr<Source> &source) { return source->data.has_value(); }));
}

QCoro::Task<> IcsCalendarStore::refresh(Sources sources)
{
    const LivenessToken alive = m_liveness.token();
    const std::chrono::milliseconds refreshInterval = m_refreshInterval;
    auto job = [sources, refreshInterval] { return refreshSources(sources, refreshInterval); };
    const bool changed = co_await m_refreshes.run(job);
    if (alive && changed)
        Q_EMIT calendarsChanged();
}

QCoro::Task<bool> IcsCalendarStore::refreshSources(Sources sources, std::chrono::milliseconds refreshInterval)
{
    bool changed = false;
    for (const std::shared_ptr<Source> &source : sources) {
        const bool sourceChanged = co_await load(source, refreshInterval);
        changed = changed || sourceChanged;
    }
    co_return changed;
}

QCoro::Task<bool> IcsCalendarStore::load(std::shared_ptr<Source> source, std::chrono::milliseconds refreshInterval)
{
    // A failure is logged when it first appears, not at every refresh; none clears it.
    auto fail = [&source](const QString &problem) {
        if (!problem.isEmpty() && source->problem != problem)
            qCWarning(lcCalendar) << "calendar unreadable:" << source->label() << problem;
        source->problem = problem;
    };
    const QUrl location = source->location;
    if (location.isLocalFile()) {
        QFuture<FileRead> reading = QtConcurrent::run(ApplicationPool::current(), readFile, location.toLocalFile(),
                                                      source->fileModified, source->fileSize);
        const FileRead read = co_await reading;
        if (read.unchanged)
            co_return false;
        // The watcher announces changed files; a damaged file shows no stale events.
        source->data = read.data;
        source->fileModified = read.data ? read.modified : QDateTime();
        source->fileSize = read.data ? read.size : -1;
        fail(read.data ? QString() : read.problem);
        co_return false;
    }

    const QString scheme = location.scheme().toLower();
    if (!location.isValid()) {
        source->data.reset();
        fail(u"The address is not valid."_s);
        co_return false;
    }
    if (scheme != "http"_L1 && scheme != "https"_L1 && scheme != "webcal"_L1) {
        source->data.reset();
        fail(u"Only calendar files and http or https addresses can be read."_s);
        co_return false;
    }
    if (source->fetched.isValid() && source->fetched.elapsed() < refreshInterval.count())
        co_return false;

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
        fail(response.error == NetResponse::Error::none
                 ? u"The address answered with HTTP status %1."_s.arg(response.statusCode)
                 : response.error == NetResponse::Error::tooLarge ? u"The calendar is too large."_s
                                                                  : u"The address could not be reached."_s);
        co_return false;
    }
    const QByteArray body = response.body;
    using Parsed = std::pair<std::optional<ICalendarData>, QString>;
    QFuture<Parsed> parsing = QtConcurrent::run(ApplicationPool::current(), [body] {
        QString problem;
        std::optional<ICalendarData> data = ICalendar::parse(body, &problem);
        return std::pair(std::move(data), problem);
    });
    const Parsed parsed = co_await parsing;
    if (!parsed.first) {
        // Something else answered (a network's sign-in page): the kept copy stays.
        fail(source->data ? u"The address did not answer with a calendar."_s : parsed.second);
        co_return false;
    }
    const bool changed = source->data && *source->data != *parsed.first;
    source->data = parsed.first;
    fail(QString());
    co_return changed;
}

#include "moc_IcsCalendarStore.cpp"
