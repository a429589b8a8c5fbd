#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneModels/Prayer/UpcomingPrayer.h"

#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

class PrayerFeature;
class CalendarFeature;
class MediaFeature;
class CalendarFeatureState;
class MediaState;
class PrayerState;
class QImage;
class WidgetReloader;

/// What the desktop widgets' snapshot is made of, handed in by the composition root: the media,
/// calendar and prayer features' states, the prayer schedule's next prayer, and the widgets'
/// reloader and folder, both made on the first publication.
struct WidgetSnapshotSources {
    const MediaState &media;
    const CalendarFeatureState &calendar;
    /// The schedule and the clock form of prayer times.
    const PrayerState &prayer;
    std::function<std::optional<UpcomingPrayer>(const QDateTime &)> nextPrayer;
    std::function<std::unique_ptr<WidgetReloader>()> makeReloader;
    std::function<QString()> directory;
};

/// Keeps the desktop widgets' snapshot and artwork in step with the playing track, the next
/// event and the next prayer: a file is written only when what the widgets show changed, the
/// artwork before the snapshot that announces it, each file replaced in one step, and a failed
/// write is tried again at the next publication.
///
/// Any change of the states it reads publishes again on the next turn of the event loop, so
/// the changes of one step are written once; and the moment the shown prayer comes or the
/// shown event ends publishes again too, by one wake on the context's clock.
class WidgetSnapshotPublisher : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application over the media, calendar and prayer states.")

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("widgetSnapshotPublisher"); }
    using Needs = FeatureNeeds<MediaFeature, CalendarFeature, PrayerFeature>;
    /// Made from its services and the features it needs (WidgetSnapshotPublisher+Registration.cpp).
    [[nodiscard]] static WidgetSnapshotPublisher *make(FeatureBuild<WidgetSnapshotPublisher> &build);

    WidgetSnapshotPublisher(FeatureContext context, WidgetSnapshotSources sources, QObject *parent = nullptr);
    ~WidgetSnapshotPublisher() override;
    WidgetSnapshotPublisher(const WidgetSnapshotPublisher &) = delete;
    WidgetSnapshotPublisher &operator=(const WidgetSnapshotPublisher &) = delete;

    /// Writes what changed and asks each widget kind to read the snapshot again.
    void publishWidgetSnapshot();

    /// The bytes written last; none before the first write.
    [[nodiscard]] const std::optional<QByteArray> &lastWidgetPayload() const { return m_lastWidgetPayload; }
    /// The track whose cover the artwork file holds; empty when the file holds none.
    [[nodiscard]] const QString &lastWidgetArtworkIdentity() const { return m_lastWidgetArtworkIdentity; }
    /// When the shown prayer comes or the shown event ends, whichever is first; none when
    /// neither is shown.
    [[nodiscard]] const std::optional<QDateTime> &nextPassingMoment() const { return m_passingAt; }

private:
    /// Builds the snapshot and writes what changed.
    void publish();
    /// Publishes on the next turn; changes made meanwhile join that one publication.
    void publishSoon();
    /// Sets the one wake to `moment`, or none.
    void wakeAtPassing(const std::optional<QDateTime> &moment);
    /// Keeps the artwork file in step with the track: written, kept or removed.
    void writeWidgetArtworkIfNeeded(bool trackAvailable);
    /// Replaces the artwork file with `image` as PNG in one step; false when that failed.
    bool writeWidgetArtwork(const QImage &image);
    WidgetReloader &reloader();
    const QString &directory();

    FeatureContext m_context;
    WidgetSnapshotSources m_sources;
    std::unique_ptr<WidgetReloader> m_reloader;
    QString m_directory; ///< resolved on the first publication
    std::optional<QByteArray> m_lastWidgetPayload;
    QString m_lastWidgetArtworkIdentity;
    bool m_publicationQueued = false;
    std::optional<QDateTime> m_passingAt;
    std::unique_ptr<SleepClock::Wake> m_passingWake;
};
