/*
 * Checks the texts and figures that the media views show, nearly all of them computed by functions
 * of MediaSurfaceTexts and a few by MediaSurfaceLogic. Each data function fills a table whose last
 * columns hold the expected results, and the test function of the same name runs once per row and
 * compares through QTEST, which looks up the expected column by name. Rows about a track build
 * their snapshot with one shared helper. The last test has no table: it follows one track through
 * the conversion from loosely typed QML values to a snapshot, and from there to the summary the
 * views read.
 */
#include "CorvanePanelUI/Media/MediaSurfaceLogic.h"
#include "CorvanePanelUI/Media/MediaSurfaceTexts.h"

#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace MediaSurfaceTextsTest {

/// The texts and figures of the media header, the track details band, the scrubber, the
/// slider and the recorder's meter.
class tst_MediaSurfaceTexts : public QObject
{
    Q_OBJECT

private slots:
    void headerLines_data();
    void headerLines();
    void detailLine_data();
    void detailLine();
    void elapsedTotalAndProgress_data();
    void elapsedTotalAndProgress();
    void canSeek_data();
    void canSeek();
    void litCapsules_data();
    void litCapsules();
    void sliderFigures_data();
    void sliderFigures();
    void percentText_data();
    void percentText();
    void topBarClock_data();
    void topBarClock();
    void minuteBoundary_data();
    void minuteBoundary();
    void theQmlEntryPointsReadTheModelsSnapshotAndPlainObjects();
};

namespace {

// Duration, position and play state keep their defaults, so rows that need a length pass it in a
// column of their own. A source of std::nullopt stands for no player.
MediaSnapshot track(std::optional<PlayerSource> source, const QString &title, const QString &artist = {},
                    const QString &album = {})
{
    MediaSnapshot media;
    media.source = source;
    media.title = title;
    media.artist = artist;
    media.album = album;
    return media;
}

} // namespace

void tst_MediaSurfaceTexts::headerLines_data()
{
    QTest::addColumn<MediaSnapshot>("media");
    QTest::addColumn<bool>("showIcon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("badge");

    // For a browser the client's name and bundle id replace those of the source, so both are set
    // here. The last row leaves them out and gets the plain name Browser and no badge.
    MediaSnapshot firefox = track(PlayerSource::browser, u"Lecture"_s, u"Channel"_s);
    firefox.clientBundleID = u"firefox"_s;
    firefox.clientDisplayName = u"Firefox"_s;

    QTest::newRow("nothing playing") << MediaSnapshot{} << true << u"No media session"_s
                                     << u"Play Spotify, Music, or a browser tab"_s << QString();
    // Media counts as available only with a source and a title. The badge does not follow that
    // rule: it depends on the source and the icon setting, so it stays here although the texts say
    // that there is no session.
    QTest::newRow("a source without a title is no media")
        << track(PlayerSource::spotify, QString(), u"Artist"_s) << true << u"No media session"_s
        << u"Play Spotify, Music, or a browser tab"_s << u"com.spotify.Client"_s;
    QTest::newRow("spotify, icon shown") << track(PlayerSource::spotify, u"Song"_s, u"Artist"_s) << true << u"Song"_s
                                         << u"Artist · Spotify"_s << u"com.spotify.Client"_s;
    // The setting takes away the badge alone; the player's name stays in the detail.
    QTest::newRow("spotify, icon setting off")
        << track(PlayerSource::spotify, u"Song"_s, u"Artist"_s) << false << u"Song"_s << u"Artist · Spotify"_s
        << QString();
    QTest::newRow("a browser names its client") << firefox << true << u"Lecture"_s << u"Channel · Firefox"_s
                                                << u"firefox"_s;
    // The title is not trimmed before it is tested for being empty. The detail keeps its separator
    // even without an artist, so it starts with a space and a dot, unlike detailLine, which drops
    // empty parts.
    QTest::newRow("a title of spaces is still a title")
        << track(PlayerSource::browser, u"  "_s) << true << u"  "_s << u" · Browser"_s << QString();
}

void tst_MediaSurfaceTexts::headerLines()
{
    QFETCH(MediaSnapshot, media);
    QFETCH(bool, showIcon);
    QTEST(MediaSurfaceTexts::headerTitle(media), "title");
    QTEST(MediaSurfaceTexts::headerDetail(media), "detail");
    QTEST(MediaSurfaceTexts::badgeBundleID(media, showIcon), "badge");
}

void tst_MediaSurfaceTexts::detailLine_data()
{
    QTest::addColumn<MediaSnapshot>("media");
    QTest::addColumn<QString>("line");

    QTest::newRow("artist and album") << track(PlayerSource::spotify, u"T"_s, u"A"_s, u"B"_s) << u"A · B"_s;
    // Tabs and line breaks are trimmed along with spaces, from each part on its own before they
    // are joined.
    QTest::newRow("trimmed") << track(PlayerSource::spotify, u"T"_s, u" A\n"_s, u"\tB "_s) << u"A · B"_s;
    QTest::newRow("artist only") << track(PlayerSource::spotify, u"T"_s, u"A"_s) << u"A"_s;
    QTest::newRow("album only") << track(PlayerSource::spotify, u"T"_s, QString(), u"B"_s) << u"B"_s;
    // Trimming comes before the test for emptiness: three spaces become an empty artist, nothing
    // is left to join, and the line falls back to the player's name. Without a player it falls
    // back once more, to Offline.
    QTest::newRow("artist of spaces, no album: the player")
        << track(PlayerSource::spotify, u"T"_s, u"   "_s) << u"Spotify"_s;
    QTest::newRow("nothing and no player") << track(std::nullopt, u"T"_s) << u"Offline"_s;
}

void tst_MediaSurfaceTexts::detailLine()
{
    QFETCH(MediaSnapshot, media);
    QTEST(MediaSurfaceTexts::detailLine(media), "line");
}

void tst_MediaSurfaceTexts::elapsedTotalAndProgress_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("duration");
    // An invalid QVariant means that no preview is going on, which a double could not tell apart
    // from a preview at fraction 0.
    QTest::addColumn<QVariant>("preview");
    QTest::addColumn<QString>("elapsed");
    QTest::addColumn<QString>("total");
    QTest::addColumn<double>("progress");

    // 187.4 s is three minutes and 7.4 s; the fraction is cut, which gives 3:07.
    QTest::newRow("mid track") << 187.4 << 240.0 << QVariant() << u"3:07"_s << u"4:00"_s << 187.4 / 240.0;
    QTest::newRow("negative elapsed shows 0:00") << -3.0 << 240.0 << QVariant() << u"0:00"_s << u"4:00"_s << 0.0;
    // A length of 0 must not reach the division: progress is 0.0 and the total reads LIVE.
    QTest::newRow("no length: LIVE, elapsed still counts")
        << 75.0 << 0.0 << QVariant() << u"1:15"_s << u"LIVE"_s << 0.0;
    // Only the bar is clamped. The elapsed text runs on past the length, 250 s as 4:10 of 4:00.
    QTest::newRow("past the end stays full") << 250.0 << 240.0 << QVariant() << u"4:10"_s << u"4:00"_s << 1.0;
    // The preview replaces the position in the elapsed text only: 0.25 * 200 s is 50 s, or 0:50.
    // Progress still comes from the real position, 10 / 200 = 0.05.
    QTest::newRow("a quarter of 200 s previewed") << 10.0 << 200.0 << QVariant(0.25) << u"0:50"_s << u"3:20"_s
                                                  << 0.05;
    QTest::newRow("half of 240 s previewed") << 10.0 << 240.0 << QVariant(0.5) << u"2:00"_s << u"4:00"_s
                                             << 10.0 / 240.0;
    // There is no hours field: 3725 s is 62 * 60 + 5, so 62:05.
    QTest::newRow("hours stay minutes") << 3725.0 << 4000.0 << QVariant() << u"62:05"_s << u"66:40"_s
                                        << 3725.0 / 4000.0;
}

void tst_MediaSurfaceTexts::elapsedTotalAndProgress()
{
    QFETCH(double, position);
    QFETCH(double, duration);
    QFETCH(QVariant, preview);
    QTEST(MediaSurfaceLogic::elapsedText(position, duration, preview.isValid(), preview.toDouble()), "elapsed");
    QTEST(MediaSurfaceTexts::totalText(duration), "total");
    QTEST(MediaSurfaceTexts::progress(position, duration), "progress");
}

void tst_MediaSurfaceTexts::canSeek_data()
{
    QTest::addColumn<MediaSnapshot>("media");
    QTest::addColumn<double>("duration");
    QTest::addColumn<bool>("canSeek");

    QTest::newRow("spotify with a length") << track(PlayerSource::spotify, u"T"_s) << 200.0 << true;
    QTest::newRow("spotify, live") << track(PlayerSource::spotify, u"T"_s) << 0.0 << false;
    // Two conditions must hold: the length is above zero and the source is not a browser. A
    // missing source passes the second one, as the next row shows.
    QTest::newRow("a browser tab never") << track(PlayerSource::browser, u"T"_s) << 200.0 << false;
    QTest::newRow("no player counts as seekable") << track(std::nullopt, u"T"_s) << 200.0 << true;
    QTest::newRow("a negative length") << track(PlayerSource::spotify, u"T"_s) << -1.0 << false;
}

void tst_MediaSurfaceTexts::canSeek()
{
    QFETCH(MediaSnapshot, media);
    QFETCH(double, duration);
    QTEST(MediaSurfaceTexts::canSeek(media, duration), "canSeek");
}

void tst_MediaSurfaceTexts::litCapsules_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("lit");

    QTest::newRow("below zero") << -0.1 << 0;
    QTest::newRow("zero") << 0.0 << 0;
    // The level is spread over 16 capsules and rounded up: 0.01 * 16 = 0.16 lights one, 0.99 * 16
    // = 15.84 lights all 16. Levels outside 0 to 1 end at 0 or 16.
    QTest::newRow("any positive level lights one") << 0.01 << 1;
    QTest::newRow("half") << 0.5 << 8;
    // 15/16 is exact in binary, so the product is exactly 15 and rounding up adds nothing. This
    // row fails if the count is always raised by one.
    QTest::newRow("exactly 15/16") << 15.0 / 16.0 << 15;
    QTest::newRow("above 15/16") << 0.99 << 16;
    QTest::newRow("full") << 1.0 << 16;
    QTest::newRow("beyond full") << 1.7 << 16;
}

void tst_MediaSurfaceTexts::litCapsules()
{
    QFETCH(double, level);
    QTEST(MediaSurfaceTexts::litCapsules(level), "lit");
    // Heights repeat every four capsules: index 4 is as high as index 0, and 15, which is 3 * 4 +
    // 3, as high as 3. The level plays no part, so this holds for each row.
    const QList<double> heights{MediaSurfaceTexts::capsuleHeight(0), MediaSurfaceTexts::capsuleHeight(3),
                                MediaSurfaceTexts::capsuleHeight(4), MediaSurfaceTexts::capsuleHeight(15)};
    QCOMPARE(heights, (QList<double>{8, 20, 8, 20}));
}

void tst_MediaSurfaceTexts::sliderFigures_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("fraction");

    QTest::newRow("left edge") << 0.0 << 200.0 << 0.0;
    QTest::newRow("middle") << 100.0 << 200.0 << 0.5;
    QTest::newRow("right edge") << 200.0 << 200.0 << 1.0;
    QTest::newRow("left of the bar") << -40.0 << 200.0 << 0.0;
    QTest::newRow("right of the bar") << 260.0 << 200.0 << 1.0;
    // A width of 0 must not be divided by. The result fits a divisor of at least 1: 0.4 / 1 = 0.4,
    // and in the next row 3 / 1 is clamped to 1.
    QTest::newRow("no width takes x itself") << 0.4 << 0.0 << 0.4;
    QTest::newRow("one point wide, x beyond") << 3.0 << 1.0 << 1.0;
}

void tst_MediaSurfaceTexts::sliderFigures()
{
    QFETCH(double, x);
    QFETCH(double, width);
    QTEST(MediaSurfaceTexts::sliderFraction(x, width), "fraction");
    // The accessibility steps clamp at both ends.
    QCOMPARE(MediaSurfaceTexts::adjustedFraction(0.97, 0.05), 1.0);
    // 0.98 + 0.05 would be 1.03, and below 0.03 - 0.05 would be -0.02; both stop at the end of the
    // range. These checks use fixed numbers and do not depend on the row.
    QCOMPARE(MediaSurfaceTexts::adjustedFraction(0.98, 0.05), 1.0);
    QCOMPARE(MediaSurfaceTexts::adjustedFraction(0.03, -0.05), 0.0);
    QCOMPARE(MediaSurfaceTexts::adjustedFraction(0.5, 0.05), 0.55);
}

void tst_MediaSurfaceTexts::percentText_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("text");

    // 25.7 is cut to 25, not rounded to 26.
    QTest::newRow("a quarter, cut toward zero") << 0.257 << u"25 percent"_s;
    QTest::newRow("beyond full is not clamped") << 1.5 << u"150 percent"_s;
    QTest::newRow("below zero is not clamped") << -0.2 << u"-20 percent"_s;
    // NaN has no integer value, so it needs an answer of its own; 0 is the one chosen.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << u"0 percent"_s;
}

void tst_MediaSurfaceTexts::percentText()
{
    QFETCH(double, fraction);
    QTEST(MediaSurfaceTexts::percentText(fraction), "text");
}

void tst_MediaSurfaceTexts::topBarClock_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");

    QTest::newRow("C") << QLocale::c() << u"15:08"_s << u"Mon 14"_s;
    // The locale decides between the 12 and the 24 hour clock, and so whether a marker follows.
    QTest::newRow("US English, with its marker") << QLocale(QLocale::English, QLocale::UnitedStates) << u"3:08 PM"_s
                                                 << u"Mon 14"_s;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << u"15:08"_s << u"Mo. 14"_s;
}

void tst_MediaSurfaceTexts::topBarClock()
{
    QFETCH(QLocale, locale);
    // The 4 seconds must not show up in any of the expected texts.
    const QTime time(15, 8, 4);
    // This day is a Monday, which the expected dates rely on.
    const QDate date(2026, 12, 14);
    QTEST(MediaSurfaceTexts::topBarTime(time, locale), "time");
    QTEST(MediaSurfaceTexts::topBarDate(date, locale), "date");
}

void tst_MediaSurfaceTexts::minuteBoundary_data()
{
    QTest::addColumn<qint64>("nowMs");
    QTest::addColumn<int>("wait");

    // Being qint64, it makes the products below 64 bits wide; 28'000'000 * 60'000 would overflow
    // an int.
    const qint64 minute = 60'000;
    // On the boundary the wait is a full minute and not 0, so a timer set to it cannot fire again
    // at once within the same instant.
    QTest::newRow("on the boundary waits a whole minute") << 28'000'000 * minute << 60'000;
    QTest::newRow("a second in") << 28'000'000 * minute + 1'000 << 59'000;
    QTest::newRow("just before") << 28'000'000 * minute + 59'999 << 1;
}

void tst_MediaSurfaceTexts::minuteBoundary()
{
    QFETCH(qint64, nowMs);
    QTEST(MediaSurfaceTexts::msToNextMinute(nowMs), "wait");
}

void tst_MediaSurfaceTexts::theQmlEntryPointsReadTheModelsSnapshotAndPlainObjects()
{
    MediaSnapshot media = track(PlayerSource::spotify, u"Song"_s, u"Artist"_s, u"Album"_s);
    media.duration = 200;
    media.position = 12;
    media.isPlaying = true;
    // The numbers are given as int and the bundle id as an empty QVariant, as plain objects may
    // hold them; the result must still equal the typed snapshot above.
    const QVariantMap fields{{u"source"_s, u"Spotify"_s}, {u"title"_s, u"Song"_s},  {u"artist"_s, u"Artist"_s},
                             {u"album"_s, u"Album"_s},    {u"duration"_s, 200},     {u"position"_s, 12},
                             {u"isPlaying"_s, true},      {u"clientBundleID"_s, QVariant()}};
    QCOMPARE(MediaSurfaceTexts::snapshotOf(fields), media);
    // A variant that already holds a snapshot has to come back unchanged.
    QCOMPARE(MediaSurfaceTexts::snapshotOf(QVariant::fromValue(media)), media);

    const MediaShown shown = MediaSurfaceTexts::shown(media);
    QVERIFY(shown.available);
    QVERIFY(shown.playing);
    QCOMPARE(shown.source, u"Spotify"_s);
    // The snapshot carries no client bundle id, so this one is derived from the source.
    QCOMPARE(shown.bundleID, u"com.spotify.Client"_s);

    // An unknown player or anything that is no snapshot reads as nothing playing.
    QVERIFY(!MediaSurfaceTexts::snapshotOf(QVariantMap{{u"source"_s, u"Winamp"_s}, {u"title"_s, u"T"_s}})
                 .isAvailable());
    // Equality with a default snapshot is stricter than the check above: no field may be set.
    QCOMPARE(MediaSurfaceTexts::snapshotOf(QVariant(42)), MediaSnapshot{});
    QCOMPARE(MediaSurfaceLogic::upper(u"firefox"_s), u"FIREFOX"_s);
}

} // namespace MediaSurfaceTextsTest

QTEST_GUILESS_MAIN(MediaSurfaceTextsTest::tst_MediaSurfaceTexts)
#include "tst_MediaSurfaceTexts.moc"
