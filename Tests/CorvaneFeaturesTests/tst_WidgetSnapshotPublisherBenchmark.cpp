/*
 * Times repeated publications of a state that does not change, after one unmeasured publication
 * has written the files. The reload count is checked before and after the timed loop, which shows
 * that the loop stayed on the path that publishes nothing.
 */
#include "FeatureTestContext.h"

#include "CorvaneFeatures/Calendar/CalendarFeatureState.h"
#include "CorvaneFeatures/Media/MediaState.h"
#include "CorvaneFeatures/Prayer/PrayerState.h"
#include "CorvaneServices/Desktop/WidgetReloader.h"
#include "CorvaneFeatures/WidgetSnapshot/WidgetSnapshotPublisher.h"
#include "CorvaneModels/Calendar/CalendarContext.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WidgetSnapshotPublisherBenchmarkTest {

namespace {

/// Counts the reloads asked for.
class CountingReloader final : public WidgetReloader
{
public:
    explicit CountingReloader(qsizetype &count) : m_count(count) { }
    // The kind is ignored, so one full publication adds three to the count.
    void reloadTimelines(const QString &) override { ++m_count; }

private:
    qsizetype &m_count;
};

} // namespace

/// What a media refresh pays for publishing the widget snapshot when nothing the widgets show
/// changed: one encode and a byte compare, no file written, no PNG encoded.
class tst_WidgetSnapshotPublisherBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unchangedPublication();
};

void tst_WidgetSnapshotPublisherBenchmark::unchangedPublication()
{
    // The publisher's sources refer to these locals, so they are declared before it and outlive
    // it.
    QTemporaryDir root;
    FeatureTestContext context;
    MediaState media;
    CalendarFeatureState calendar;
    PrayerState prayer;
    PrayerSchedule schedule;
    schedule.times = {PrayerTime{.name = u"Asr"_s, .value = u"15:42"_s,
                                 .scheduledAt = FeatureTestContext::origin().addSecs(6 * 3600)}};
    qsizetype reloads = 0;
    WidgetSnapshotPublisher publisher(context.context(), WidgetSnapshotSources{
        .media = media,
        .calendar = calendar,
        .prayer = prayer,
        .nextPrayer = [&schedule](const QDateTime &date) { return schedule.nextPrayer(date, CalendarContext::current()); },
        .makeReloader = [&reloads] { return std::make_unique<CountingReloader>(reloads); },
        .directory = [&root] { return root.path(); },
    });
    MediaSnapshot track;
    track.source = PlayerSource::spotify;
    track.title = u"A fairly ordinary track title"_s;
    track.artist = u"Some Artist"_s;
    track.album = u"Some Album"_s;
    track.isPlaying = true;
    media.setMedia(track);
    // With 360,000 pixels, encoding this cover on every round would show clearly in the timing.
    QImage cover(600, 600, QImage::Format_ARGB32);
    cover.fill(Qt::darkCyan);
    media.setArtwork(cover);
    // The first publication does the costly work of encoding and writing, so it is kept out of the
    // measurement.
    publisher.publishWidgetSnapshot();
    QCOMPARE(reloads, 3);

    // The body may run many times, as often as the measurement needs.
    QBENCHMARK {
        publisher.publishWidgetSnapshot();
    }
    // Still three: no round published anything. A higher count would mean that the time above
    // included file writes.
    QCOMPARE(reloads, 3);
}

} // namespace WidgetSnapshotPublisherBenchmarkTest

QTEST_MAIN(WidgetSnapshotPublisherBenchmarkTest::tst_WidgetSnapshotPublisherBenchmark)
#include "tst_WidgetSnapshotPublisherBenchmark.moc"
