// The desktop widgets' snapshot and artwork: written only when what the widgets show changed,
// the artwork before the snapshot that announces it, each file replaced in one step.
#include "AppModel.h"

#include "AppModelFactory.h"
#include "WidgetReloader.h"

#include "CorvaneModels/Widget/WidgetSnapshotStore.h"
#include "CorvanePlatform/Files/AtomicFile.h"
#include "CorvanePlatform/Logging/Logging.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImageWriter>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcModelWidgets, "Widgets")

namespace {

/// The widget kinds that show the snapshot, in the order they are told.
constexpr QLatin1StringView widgetKinds[] = {"NotchNowPlaying"_L1, "NotchUpNext"_L1, "NotchPrayer"_L1};

} // namespace

WidgetReloader &AppModel::widgetReloader()
{
    if (!m_widgetReloader)
        m_widgetReloader = m_factory->widgetReloader();
    return *m_widgetReloader;
}

const QString &AppModel::widgetDirectory()
{
    // Resolving the real home reads the user database: once is enough.
    if (m_widgetDirectory.isEmpty())
        m_widgetDirectory = m_factory->widgetDirectory();
    return m_widgetDirectory;
}

void AppModel::publishWidgetSnapshot()
{
    trace("publishWidgetSnapshot"_L1);
    WidgetSnapshot snapshot;
    const MediaState &media = *m_media->state();
    if (const MediaSnapshot &track = media.media(); track.isAvailable()) {
        snapshot.track = WidgetSnapshot::Track{.title = track.title,
                                               .artist = track.artist,
                                               .album = track.album,
                                               .source = track.sourceLabel(),
                                               .isPlaying = track.isPlaying,
                                               .hasArtwork = !media.artwork().isNull()};
    }
    if (const std::optional<CalendarEvent> event = m_calendar->state()->calendar().event()) {
        snapshot.nextEvent = WidgetSnapshot::UpcomingEvent{
            .title = event->title, .calendar = event->calendar, .start = event->startDate, .end = event->endDate};
    }
    if (const std::optional<UpcomingPrayer> next = m_prayer->nextPrayer(now())) {
        snapshot.nextPrayer = WidgetSnapshot::Prayer{.name = next->prayer.name,
                                                     .time = next->prayer.displayValue(prayerUses24Hour()),
                                                     .date = next->date};
    }

    const bool artworkInPlace =
        media.artwork().isNull() || QFileInfo::exists(WidgetSnapshotStore::artworkURL(widgetDirectory()).toLocalFile());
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
    if (!WidgetSnapshotStore::write(*written, widgetDirectory()))
        return;
    m_lastWidgetPayload = *written;
    for (const QLatin1StringView kind : widgetKinds)
        widgetReloader().reloadTimelines(kind);
}

void AppModel::writeWidgetArtworkIfNeeded(bool trackAvailable)
{
    const QString file = WidgetSnapshotStore::artworkURL(widgetDirectory()).toLocalFile();
    const bool exists = QFileInfo::exists(file);
    const MediaState &media = *m_media->state();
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

bool AppModel::writeWidgetArtwork(const QImage &image)
{
    const QString directory = widgetDirectory();
    if (image.isNull() || !WidgetSnapshotStore::prepareDirectory(directory))
        return false;
    // The temporary file takes the permissions of a file it replaces; this one stays private.
    AtomicFile::Options options;
    options.permissions = QFile::ReadOwner | QFile::WriteOwner;
    const AtomicFile::Result written = AtomicFile::write(
        WidgetSnapshotStore::artworkURL(directory).toLocalFile(),
        [&image](QIODevice &file) { return QImageWriter(&file, "png").write(image); }, options);
    if (!written)
        qCWarning(lcModelWidgets) << "widget artwork not written:" << written.error;
    return written.ok();
}

void AppModel::refreshWidgetFallback()
{
    publishWidgetSnapshot();
}
