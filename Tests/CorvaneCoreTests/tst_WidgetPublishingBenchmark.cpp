/*
 * Measures publishWidgetSnapshot() when it has nothing new to write. The state is filled with a
 * track, a cover and a prayer time and published once, and only the repeated calls after that are
 * timed.
 */
#include "ModelUnderTest.h"

#include "CorvaneModels/Prayer/PrayerSchedule.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WidgetPublishingBenchmarkTest {

/// What a media refresh pays for publishing the widget snapshot when nothing the widgets show
/// changed: one encode and a byte compare, no file written, no PNG encoded.
class tst_WidgetPublishingBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unchangedPublication();
};

void tst_WidgetPublishingBenchmark::unchangedPublication()
{
    QTemporaryDir root;
    ModelUnderTest test([&root](FakeAppModelFactory &factory) { factory.widgetFolder = root.path(); });
    AppModel &model = *test.model;
    MediaSnapshot media;
    media.source = PlayerSource::spotify;
    media.title = u"A fairly ordinary track title"_s;
    media.artist = u"Some Artist"_s;
    media.album = u"Some Album"_s;
    media.isPlaying = true;
    model.media()->state()->setMedia(media);
    // At 600 by 600 pixels, encoding this cover again would show clearly in the measured time.
    QImage cover(600, 600, QImage::Format_ARGB32);
    cover.fill(Qt::darkCyan);
    model.media()->state()->setArtwork(cover);
    PrayerSchedule schedule;
    schedule.times = {PrayerTime{.name = u"Asr"_s, .value = u"15:42"_s,
                                 .scheduledAt = FakeAppModelFactory::origin().addSecs(6 * 3600)}};
    model.prayer()->state()->setPrayer(schedule);
    // The first publication writes the files and must stay outside the measured block.
    model.publishWidgetSnapshot();
    QCOMPARE(test.factory->widgetReloads.size(), 3);

    QBENCHMARK {
        model.publishWidgetSnapshot();
    }
    // Still the three reloads of the first publication: had any measured call published again, the
    // count would have grown and the timing would be for other work.
    QCOMPARE(test.factory->widgetReloads.size(), 3);
}

} // namespace WidgetPublishingBenchmarkTest

QTEST_MAIN(WidgetPublishingBenchmarkTest::tst_WidgetPublishingBenchmark)
#include "tst_WidgetPublishingBenchmark.moc"
