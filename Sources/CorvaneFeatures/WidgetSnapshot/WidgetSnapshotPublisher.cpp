#include "CorvaneFeatures/WidgetSnapshot/WidgetSnapshotPublisher.h"

#include "CorvaneFeatures/Calendar/CalendarFeatureState.h"
#include "CorvaneFeatures/Media/MediaState.h"
#include "CorvaneFeatures/Prayer/PrayerState.h"
#include "CorvaneServices/Desktop/WidgetReloader.h"
#include "CorvaneModels/Widget/WidgetSnapshotStore.h"
#include "CorvanePlatform/Files/AtomicFile.h"
#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImageWriter>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcWidgetArtwork, "Widgets")

namespace {

/// The widget kinds that show the snapshot, in the order they are told.
constexpr QLatin1StringView widgetKinds[] = {"NotchNowPlaying"_L1, "NotchUpNext"_L1, "NotchPrayer"_L1};

} // namespace

WidgetSnapshotPublisher::WidgetSnapshotPublisher(FeatureContext context, WidgetSnapshotSources sources,
                                                 QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_sources(std::move(sources))
{
    // Whatever the widgets show may change without a media refresh: a command toggles playing,
    // the cover arrives after its track, the calendar or the prayer schedule is read again.
    connect(&m_sources.media, &MediaState::mediaChanged, this, &WidgetSnapshotPublisher::publishSoon);
    connect(&m_sources.media, &MediaState::artworkChanged, this, &WidgetSnapshotPublisher::publishSoon);
    connect(&m_sources.calendar, &CalendarFeatureState::calendarChanged, this, &WidgetSnapshotPublisher::publishSoon);
    connect(&m_sources.prayer, &PrayerState::prayerChanged, this, &WidgetSnapshotPublisher::publishSoon);
    connect(&m_sources.prayer, &PrayerState::prayerUses24HourChanged, this, &WidgetSnapshotPublisher::publishSoon);
}

WidgetSnapshotPublisher::~WidgetSnapshotPublisher() = default;

WidgetReloader &WidgetSnapshotPublisher::reloader()
{
    if (!m_reloader)
        m_reloader = m_sources.makeReloader();
    return *m_reloader;
}

const QString &WidgetSnapshotPublisher::directory()
{
    // Resolved once: the folder stays where the widgets found it for the whole run.
    if (m_directory.isEmpty())
        m_directory = m_sources.directory();
    return m_directory;
}

void WidgetSnapshotPublisher::publishWidgetSnapshot()
{
    m_context.traceOperation("publishWidgetSnapshot"_L1);
    publish();
}

void WidgetSnapshotPublisher::publishSoon()
{
    if (m_publicationQueued)
        return;
    m_publicationQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_publicationQueued = false;
        publish();
    }, Qt::QueuedConnection);
}

void WidgetSnapshotPublisher::wakeAtPassing(const std::optional<QDateTime> &moment)
{
    if (moment == m_passingAt)
        return;
    m_passingAt = moment;
    m_passingWake.reset();
    if (!moment)
        return;
    const double seconds = double(m_context.now().msecsTo(*moment)) / 1000.0;
    SleepClock &clock = m_context.clock;
    m_passingWake = clock.wakeAt(SleepClock::deadlineAfter(clock.now(), SleepClock::fromSeconds(seconds)), [this] {
        // Spent: the publication sets the next one.
        m_passingAt.reset();
        publish();
    });
}

void WidgetSnapshotPublisher::publish()
{
    const QDateTime now = m_context.now();
    WidgetSnapshot snapshot;
    const MediaState &media = m_sources.media;
    if (const MediaSnapshot &track = media.media(); track.isAvailable()) {
        snapshot.track = WidgetSnapshot::Track{.title = track.title,
                                               .artist = track.artist,
                                               .album = track.album,
                                               .source = track.sourceLabel(),
                                               .isPlaying = track.isPlaying,
                                               .hasArtwork = !media.artwork().isNull()};
    }
    // An event that has ended is no longer next, though the calendar may not have been read
    // again since.
    std::optional<QDateTime> passing;
    if (const std::optional<CalendarEvent> event = m_sources.calendar.calendar().event(); event && event->endDate > now) {
        snapshot.nextEvent = WidgetSnapshot::UpcomingEvent{
            .title = event->title, .calendar = event->calendar, .start = event->startDate, .end = event->endDate};
        passing = event->endDate;
    }
    if (const std::optional<UpcomingPrayer> next = m_sources.nextPrayer(now)) {
        snapshot.nextPrayer = WidgetSnapshot::Prayer{.name = next->prayer.name,
                                                     .time = next->prayer.displayValue(m_sources.prayer.prayerUses24Hour()),
                                                     .date = next->date};
        if (!passing || next->date < *passing)
            passing = next->date;
    }
    wakeAtPassing(passing);

    const bool artworkInPlace =
        media.artwork().isNull() || QFileInfo::exists(WidgetSnapshotStore::artworkURL(directory()).toLocalFile());
    const std::optional<QByteArray> bytes = WidgetSnapshotStore::encode(snapshot);
    if (!bytes)
        return;
    if (m_lastWidgetPayload == bytes && artworkInPlace)
        return;

    // The artwork first: a widget that reads the new snapshot then finds its image.
    writeWidgetArtworkIfNeeded(snapshot.track.has_value());
    std::optional<QByteArray> written = bytes;
    if (snapshot.track && snapshot.track->hasArtwork && m_lastWidgetArtworkIdentity != media.media().identity()) {
        // The cover could not be written: announce none rather than a missing or stale image.
        // The payload then differs from the next publication's, which tries the cover again.
        snapshot.track->hasArtwork = false;
        written = WidgetSnapshotStore::encode(snapshot);
        if (!written)
            return;
    }
    // A failed write is not recorded, so the next publication tries again.
    if (!WidgetSnapshotStore::write(*written, directory()))
        return;
    m_lastWidgetPayload = *written;
    for (const QLatin1StringView kind : widgetKinds)
        reloader().reloadTimelines(kind);
}

void WidgetSnapshotPublisher::writeWidgetArtworkIfNeeded(bool trackAvailable)
{
    const QString file = WidgetSnapshotStore::artworkURL(directory()).toLocalFile();
    const bool exists = QFileInfo::exists(file);
    const MediaState &media = m_sources.media;
    const QString identity = media.media().identity();
    if (trackAvailable && !media.artwork().isNull()) {
        if (m_lastWidgetArtworkIdentity == identity && exists)
            return;
        // A failure leaves the identity, so the next publication writes again.
        if (writeWidgetArtwork(media.artwork()))
            m_lastWidgetArtworkIdentity = identity;
        return;
    }
    if (trackAvailable) {
        // The file may still hold this track's cover while a new one loads.
        if (exists && m_lastWidgetArtworkIdentity != identity)
            QFile::remove(file);
        return;
    }
    if (exists) {
        QFile::remove(file);
        m_lastWidgetArtworkIdentity.clear();
    }
}

bool WidgetSnapshotPublisher::writeWidgetArtwork(const QImage &image)
{
    const QString folder = directory();
    if (image.isNull() || !WidgetSnapshotStore::prepareDirectory(folder))
        return false;
    // The temporary file takes the permissions of a file it replaces; this one stays private.
    AtomicFile::Options options;
    options.permissions = QFile::ReadOwner | QFile::WriteOwner;
    const AtomicFile::Result written = AtomicFile::write(
        WidgetSnapshotStore::artworkURL(folder).toLocalFile(),
        [&image](QIODevice &file) { return QImageWriter(&file, "png").write(image); }, options);
    if (!written)
        qCWarning(lcWidgetArtwork) << "widget artwork not written:" << written.error;
    return written.ok();
}

#include "moc_WidgetSnapshotPublisher.cpp"
