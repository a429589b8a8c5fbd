// The rules of the lock-screen views as tables: the prayer card's countdown, badges, day rail
// and Hijri date, the glance row's battery, the media card's texts, tilt and wash, the deck's
// scale, and what a state gives the views at a set time.
#include "CorvanePanelUI/LockScreen/LockScreenFacts.h"
#include "CorvanePanelUI/LockScreen/LockScreenLogic.h"
#include "CorvanePanelUI/LockScreen/PrayerGlyphArt.h"

#include "CorvaneFeatures/LockScreen/LockScreenState.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LockScreenLogicTest {

namespace {

// A moment on one fixed day in UTC, so that neither the machine's time zone nor a clock change can
// move the expected results.
QDateTime lockUtc(int hour, int minute)
{
    return QDateTime(QDate(2026, 3, 11), QTime(hour, minute), Qt::UTC);
}

// Three prayers at 05:00, 12:00 and 18:00. The gaps differ in length (five, seven, six and six
// hours, counted from midnight to midnight), so a rail that moved evenly with the clock would miss
// the expected positions. Asr and Isha are left out, which matters where a test expects Isha's
// name after the last prayer.
PrayerSchedule lockDay()
{
    PrayerSchedule schedule;
    schedule.date = u"2026-03-11"_s;
    const QList<std::pair<QString, QDateTime>> times{
        {u"Fajr"_s, lockUtc(5, 0)}, {u"Dhuhr"_s, lockUtc(12, 0)}, {u"Maghrib"_s, lockUtc(18, 0)}};
    for (const auto &[name, at] : times)
        schedule.times.append(PrayerTime{.name = name, .value = at.toString(u"HH:mm"_s), .scheduledAt = at});
    return schedule;
}

} // namespace

// Checks the pure rules by calling LockScreenLogic directly, and the rules that need a state
// through LockScreenFacts with a set time. A slot ending in _data fills a table, and Qt Test runs
// the slot of the same name once for each row, so a new case is usually just a new row.
class tst_LockScreenLogic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the tests, so that texts made with the default locale come out alike on
        // every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void countdownText_data()
    {
        // Minutes get a leading zero only once hours are shown: 754 is 12 x 60 + 34 and reads
        // 12:34, while 3725 reads 1:02:05. Hours run past a day, as 90061 is 25 x 3600 + 61. A
        // negative number or NaN falls back to 0:00.
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("under a minute") << 59.0 << u"0:59"_s;
        QTest::newRow("fraction dropped") << 59.9 << u"0:59"_s;
        QTest::newRow("minutes and seconds") << 754.0 << u"12:34"_s;
        QTest::newRow("last second under an hour") << 3599.0 << u"59:59"_s;
        QTest::newRow("an hour") << 3600.0 << u"1:00:00"_s;
        QTest::newRow("hours, minutes and seconds") << 3725.0 << u"1:02:05"_s;
        QTest::newRow("hours are not capped") << 90061.0 << u"25:01:01"_s;
        QTest::newRow("passed") << -5.0 << u"0:00"_s;
        QTest::newRow("not a number") << qQNaN() << u"0:00"_s;
    }

    void countdownText()
    {
        QFETCH(double, seconds);
        // QTEST compares the result with the row's value in the named column, so the expected text
        // needs no QFETCH.
        QTEST(LockScreenLogic::countdownText(seconds), "text");
    }

    void countdownCountsToTheTarget()
    {
        // From 11:47:26 to 12:00:00 is 12 minutes 34 seconds, or 754. A target already passed and
        // an invalid target both give 0, so the countdown does not run below zero.
        QCOMPARE(LockScreenLogic::secondsUntil(lockUtc(12, 0), lockUtc(11, 47).addSecs(26)), 754.0);
        QCOMPARE(LockScreenLogic::secondsUntil(lockUtc(12, 0), lockUtc(12, 1)), 0.0);
        QCOMPARE(LockScreenLogic::secondsUntil(QDateTime(), lockUtc(12, 1)), 0.0);
    }

    void prayerGlyphs_data()
    {
        // The file and the symbol are chosen by name without regard to case. Isha's pair doubles
        // as the answer for names that are not known, which the "Sunrise" row holds in place.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("Fajr") << u"Fajr"_s << u"sun-horizon-duotone"_s << u"sun.horizon.fill"_s;
        QTest::newRow("any letter case") << u"FAJR"_s << u"sun-horizon-duotone"_s << u"sun.horizon.fill"_s;
        QTest::newRow("Dhuhr") << u"Dhuhr"_s << u"sun-duotone"_s << u"sun.max.fill"_s;
        QTest::newRow("Asr") << u"asr"_s << u"sun-dim-duotone"_s << u"sun.min.fill"_s;
        QTest::newRow("Maghrib") << u"Maghrib"_s << u"cloud-moon-duotone"_s << u"sunset.fill"_s;
        QTest::newRow("Isha") << u"Isha"_s << u"moon-stars-duotone"_s << u"moon.stars.fill"_s;
        QTest::newRow("any other name") << u"Sunrise"_s << u"moon-stars-duotone"_s << u"moon.stars.fill"_s;
    }

    void prayerGlyphs()
    {
        QFETCH(QString, name);
        QTEST(LockScreenLogic::glyphFile(name), "file");
        QTEST(LockScreenLogic::glyphSymbol(name), "symbol");
    }

    void badgeAndColumnSizes()
    {
        // The glyph takes 0.56 of its badge: 48 x 0.56 = 26.88, and three quarters of that is
        // 20.16.
        QCOMPARE(LockScreenLogic::glyphSize(48), 26.88);
        QCOMPARE(LockScreenLogic::glyphSize(48) * 0.75, 20.16);
        QCOMPARE(LockScreenLogic::columnBadgeSize(true), 48.0);
        QCOMPARE(LockScreenLogic::columnBadgeSize(false), 40.0);
        // Of the three combinations tried, only the first flag set without the second fades the
        // column.
        QCOMPARE(LockScreenLogic::columnOpacity(true, false), 0.42);
        QCOMPARE(LockScreenLogic::columnOpacity(true, true), 1.0);
        QCOMPARE(LockScreenLogic::columnOpacity(false, false), 1.0);
        QCOMPARE(LockScreenLogic::adhanTooltip(true, u"Asr"_s, true), u"Turn off adhan for Asr"_s);
        QCOMPARE(LockScreenLogic::adhanTooltip(true, u"Asr"_s, false), u"Turn on adhan for Asr"_s);
        // With the first argument false there is no tooltip at all, whatever the last one says.
        QCOMPARE(LockScreenLogic::adhanTooltip(false, u"Asr"_s, true), QString());
    }

    void railTicksSitInTheMiddleOfTheirSlots()
    {
        // Three slots across 600 are 200 wide each, with their middles at 100, 300 and 500. The
        // tick's x lies 2 to the left of the middle.
        QCOMPARE(LockScreenLogic::railTickX(0, 3, 600), 100.0 - 2);
        QCOMPARE(LockScreenLogic::railTickX(1, 3, 600), 300.0 - 2);
        QCOMPARE(LockScreenLogic::railTickX(2, 3, 600), 500.0 - 2);
    }

    void railPositionFollowsTheDay_data()
    {
        // Each prayer sits in the middle of its third of the rail, at 1/6, 1/2 and 5/6, and the
        // position moves evenly between those points. 02:30 is half of the way to 05:00, so half
        // of 1/6, or 1/12. 15:00 is half way from 12:00 to 18:00, so 1/2 + 1/6. 21:00 is half way
        // from 18:00 to midnight, so 5/6 + 1/12.
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<double>("position");
        QTest::newRow("start of the day") << lockUtc(0, 0) << 0.0;
        QTest::newRow("half way to the first prayer") << lockUtc(2, 30) << 1.0 / 12;
        QTest::newRow("at the second prayer") << lockUtc(12, 0) << 0.5;
        QTest::newRow("between the last two") << lockUtc(15, 0) << 0.5 + 1.0 / 6;
        QTest::newRow("half way from the last prayer to midnight") << lockUtc(21, 0) << 5.0 / 6 + 1.0 / 12;
    }

    void railPositionFollowsTheDay()
    {
        QFETCH(QDateTime, now);
        QFETCH(double, position);
        // The state and the prayer state are declared before the facts, which are given pointers
        // to them; locals are destroyed in reverse order, so both outlive the facts.
        LockScreenState state;
        PrayerState prayer;
        prayer.setPrayer(lockDay());
        LockScreenFacts facts;
        facts.setState(&state);
        facts.setPrayer(&prayer);
        facts.setNow(now);
        // An absolute tolerance, because QCOMPARE's fuzzy comparison of doubles is relative and of
        // little use around 0, which the first row expects.
        QVERIFY(qAbs(facts.railPosition() - position) < 1e-9);
    }

    void columnsMarkTheNextPrayer()
    {
        LockScreenState state;
        PrayerState prayer;
        prayer.setPrayerUses24Hour(true);
        prayer.setPrayer(lockDay());
        // Only Dhuhr has its adhan on, so the second column must report it and the third must not.
        prayer.setAdhanPrayerNames({u"Dhuhr"_s});
        LockScreenFacts facts;
        facts.setState(&state);
        facts.setPrayer(&prayer);
        // 09:00 falls between Fajr and Dhuhr, which puts one column in each status: passed, next
        // and upcoming.
        facts.setNow(lockUtc(9, 0));

        const QList<LockScreenPrayerColumn> columns = facts.columns();
        QCOMPARE(columns.size(), 3);
        QCOMPARE(columns[0].status, u"passed"_s);
        QCOMPARE(columns[1].status, u"next"_s);
        QCOMPARE(columns[1].timeText, u"12:00"_s);
        QCOMPARE(columns[1].scheduledAt, lockUtc(12, 0));
        QVERIFY(columns[1].adhanOn);
        QVERIFY(!columns[2].adhanOn);
        QCOMPARE(columns[2].status, u"upcoming"_s);
        QCOMPARE(facts.nextIndex(), 1);
        QCOMPARE(facts.headerPrayer(), u"Dhuhr"_s);

        // Past the last prayer no column is next and the header shows Isha's badge.
        facts.setNow(lockUtc(19, 0));
        // The index is -1 when no prayer is left. The schedule holds no Isha, so the name expected
        // below is a fixed fallback and not read from the list.
        QCOMPARE(facts.nextIndex(), -1);
        QCOMPARE(facts.headerPrayer(), u"Isha"_s);

        // The prayer card switched off: nothing to show.
        LockScreenSections::Preferences off = LockScreenSections::Preferences::defaults();
        // The preference changes after the facts were given the state, so this also checks that
        // they go by its current value.
        off.prayerCard = false;
        state.setLockScreenPreferences(off);
        QVERIFY(facts.columns().isEmpty());
    }

    void batterySymbolAndColour_data()
    {
        // The symbol is the nearest quarter, with the steps between 12 and 13, 37 and 38, 62 and
        // 63, 87 and 88: 37 / 25 is 1.48 and rounds to one quarter, 38 / 25 is 1.52 and rounds to
        // two. The low mark follows its own limit, 20 and below, so 20 and 21 share a symbol but
        // differ in colour. Charging puts the bolt symbol in place of the level and clears the low
        // mark, even at 5%.
        QTest::addColumn<double>("level");
        QTest::addColumn<bool>("charging");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("low");
        QTest::newRow("20% red") << 20.0 << false << u"battery.25percent"_s << true;
        QTest::newRow("21% white") << 21.0 << false << u"battery.25percent"_s << false;
        QTest::newRow("12%") << 12.0 << false << u"battery.0percent"_s << true;
        QTest::newRow("charging at 5%") << 5.0 << true << u"battery.100percent.bolt"_s << false;
        QTest::newRow("37") << 37.0 << false << u"battery.25percent"_s << false;
        QTest::newRow("38") << 38.0 << false << u"battery.50percent"_s << false;
        QTest::newRow("62") << 62.0 << false << u"battery.50percent"_s << false;
        QTest::newRow("63") << 63.0 << false << u"battery.75percent"_s << false;
        QTest::newRow("87") << 87.0 << false << u"battery.75percent"_s << false;
        QTest::newRow("88") << 88.0 << false << u"battery.100percent"_s << false;
    }

    void batterySymbolAndColour()
    {
        QFETCH(double, level);
        QFETCH(bool, charging);
        QTEST(LockScreenLogic::batterySymbol(level, charging), "symbol");
        QTEST(LockScreenLogic::batteryIsLow(level, charging), "low");
    }

    void progressFraction_data()
    {
        // A duration below one second is raised to one, so 0.5 of 0.8 gives 0.5 and not 0.625, and
        // a track of unknown length cannot cause a division by zero. The result is held between 0
        // and 1: 250 / 200 would be 1.25 and becomes 1.
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("fraction");
        QTest::newRow("under a second counts as one") << 0.5 << 0.8 << 0.5;
        QTest::newRow("half way") << 100.0 << 200.0 << 0.5;
        QTest::newRow("past the end") << 250.0 << 200.0 << 1.0;
        QTest::newRow("negative") << -3.0 << 200.0 << 0.0;
    }

    void progressFraction()
    {
        QFETCH(double, position);
        QFETCH(double, duration);
        QTEST(LockScreenLogic::progressFraction(position, duration), "fraction");
    }

    void subtitleLeavesOutEmptyParts_data()
    {
        // The dot stands only between two parts that are both there, so an album alone has no
        // separator in front of it.
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("album");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("both") << u"Miles Davis"_s << u"Kind of Blue"_s << u"Miles Davis \u00B7 Kind of Blue"_s;
        QTest::newRow("album alone") << QString() << u"Kind of Blue"_s << u"Kind of Blue"_s;
        QTest::newRow("neither") << QString() << QString() << QString();
    }

    void subtitleLeavesOutEmptyParts()
    {
        QFETCH(QString, artist);
        QFETCH(QString, album);
        QTEST(LockScreenLogic::subtitle(artist, album), "subtitle");
    }

    void tiltFromThePointer_data()
    {
        // The tilt is the distance from the centre divided by half the size, here 56 of 112, and
        // is held between -1 and 1. An x of 130 gives 74 / 56, about 1.32, and becomes 1; a y of
        // -10 gives about -1.18 and becomes -1.
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QPointF>("tilt");
        QTest::newRow("centre") << QPointF(56, 56) << QPointF(0, 0);
        QTest::newRow("top-left corner") << QPointF(0, 0) << QPointF(-1, -1);
        QTest::newRow("beyond the edge") << QPointF(130, -10) << QPointF(1, -1);
    }

    void tiltFromThePointer()
    {
        QFETCH(QPointF, pointer);
        QTEST(LockScreenLogic::tilt(pointer.x(), pointer.y(), 112), "tilt");
    }

    // Each prayer's shipped icon reads as faint fills and strokes; an icon that cannot be read
    // gives nothing, so the badge shows its symbol, and is tried again next time.
    void prayerIconsAreShipped_data()
    {
        QTest::addColumn<QString>("prayer");
        // The name serves as the row's tag as well, so a failure tells which prayer's icon is at
        // fault.
        for (const char *prayer : {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"})
            QTest::newRow(prayer) << QString::fromLatin1(prayer);
    }

    void prayerIconsAreShipped()
    {
        QFETCH(QString, prayer);
        // Follows the whole path from the prayer's name to its file, to the resource and to the
        // parts read from it.
        const QList<PrayerGlyphArt::Part> parts =
            PrayerGlyphArt::parts(PrayerGlyphArt::resourceFile(LockScreenLogic::glyphFile(prayer)));
        QVERIFY(parts.size() >= 2);
        QVERIFY(std::any_of(parts.cbegin(), parts.cend(), [](const auto &part) { return part.stroked; }));
        QVERIFY(std::any_of(parts.cbegin(), parts.cend(), [](const auto &part) { return part.opacity < 1; }));
        // glyphArt goes from the name to the parts in one call, and has to find as many as the
        // steps above.
        QCOMPARE(LockScreenLogic::glyphArt(prayer).size(), parts.size());
    }

    void unreadableIconGivesNothingAndIsReadAgain()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"icon.svg"_s);
        // The file has not been written yet, so this first read covers a missing icon.
        QVERIFY(PrayerGlyphArt::parts(file).isEmpty());
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("<svg><path d=\"M0 0H10\" fill=\"none\"/></svg>");
        broken.close();
        // A stroke without a width is not an icon.
        QVERIFY(PrayerGlyphArt::parts(file).isEmpty());
        // The same path is used for all three reads on purpose: if an empty result were remembered
        // for it, the last check would fail. Truncating removes the earlier content, so only the
        // repaired icon is left.
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("<svg><path d=\"M0 0H10\" fill=\"none\" stroke-width=\"4\"/></svg>");
        broken.close();
        // One path element with a stroke width gives one part.
        QCOMPARE(PrayerGlyphArt::parts(file).size(), 1);
    }

    // Muting remembers the level; unmuting returns to it, but never to near silence.
    void muteAndUnmute_data()
    {
        // The limit for muted lies between 0.005 and 0.05, while unmuting returns to at least 0.1.
        // That is why 0.05 is not muted and still comes back as 0.1, and 0.8 comes back unchanged.
        QTest::addColumn<double>("volume");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<double>("unmutedTo");
        QTest::newRow("0.8") << 0.8 << false << 0.8;
        QTest::newRow("0.05 comes back as 0.1") << 0.05 << false << 0.1;
        QTest::newRow("0.005 counts as muted") << 0.005 << true << 0.1;
        QTest::newRow("silent") << 0.0 << true << 0.1;
    }

    void muteAndUnmute()
    {
        QFETCH(double, volume);
        QTEST(LockScreenLogic::isMuted(volume), "muted");
        QFETCH(double, unmutedTo);
        // Both sides are narrowed to float, so a level that has passed through a float, such as
        // 0.8 held as 0.800000012, still matches.
        QCOMPARE(float(LockScreenLogic::unmutedVolume(volume)), float(unmutedTo));
    }

    void outputButtonNamesTheDefault()
    {
        // The speakers come first without being the default, so the name and symbol must follow
        // the isDefault flag and not the order. A list with no default gives "Output", even though
        // it has an entry that could be named.
        AudioOutputDevice speakers{.id = 1, .name = u"Speakers"_s, .transport = AudioOutputDevice::Transport::builtIn};
        AudioOutputDevice headset{.id = 4, .name = u"WH-1000XM4"_s, .transport = AudioOutputDevice::Transport::bluetooth,
                                  .isDefault = true};
        QCOMPARE(LockScreenLogic::outputName({speakers, headset}), u"WH-1000XM4"_s);
        QCOMPARE(LockScreenLogic::outputSymbol({speakers, headset}), u"headphones"_s);
        QCOMPARE(LockScreenLogic::outputAccessibleName({speakers, headset}), u"Audio output, WH-1000XM4"_s);
        // No default, or no outputs at all.
        QCOMPARE(LockScreenLogic::outputName({speakers}), u"Output"_s);
        QCOMPARE(LockScreenLogic::outputSymbol({}), u"hifispeaker"_s);
        // The accessible name has a fallback word of its own, "unknown", where the visible name
        // falls back to "Output".
        QCOMPARE(LockScreenLogic::outputAccessibleName({}), u"Audio output, unknown"_s);
    }

    void deckScale_data()
    {
        // The scale is the smallest of three numbers: 1, 0.66 of the screen's height over 600, and
        // the screen's width less 64 over 660. A height of 900 gives 594 / 600 = 0.99; 982 would
        // give about 1.08 and is capped. At 700 x 1000 the height allows 1.1, but the width gives
        // 636 / 660, so the width decides.
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<double>("scale");
        QTest::newRow("1512 x 982, capped") << QSizeF(1512, 982) << 1.0;
        QTest::newRow("1440 x 900, height bound") << QSizeF(1440, 900) << 0.99;
        QTest::newRow("1280 x 800") << QSizeF(1280, 800) << 0.88;
        QTest::newRow("1024 x 768") << QSizeF(1024, 768) << 0.8448;
        QTest::newRow("700 x 1000, width bound") << QSizeF(700, 1000) << 636.0 / 660;
    }

    void deckScale()
    {
        QFETCH(QSizeF, screen);
        QFETCH(double, scale);
        QVERIFY(qAbs(LockScreenLogic::deckScale(screen.width(), screen.height()) - scale) < 1e-9);
        // The screen starts at x = 100, as a second screen might, so a frame centred without
        // regard to the screen's origin fails. For 1440 x 900 the frame is 653.4 x 594, with its
        // centre at (820, 450).
        const QRectF frame = LockScreenLogic::deckFrame(QRectF(QPointF(100, 0), screen));
        QVERIFY(qAbs(frame.width() - 660 * scale) < 1e-9);
        QVERIFY(qAbs(frame.height() - 600 * scale) < 1e-9);
        QVERIFY(qAbs(frame.center().x() - (100 + screen.width() / 2)) < 1e-9);
        QVERIFY(qAbs(frame.center().y() - screen.height() / 2) < 1e-9);
    }

    void datesInTheHeader()
    {
        // 11 March 2024 is the first of Ramadan 1445 in the Umm al-Qura calendar.
        const QDateTime noon(QDate(2024, 3, 11), QTime(12, 0), Qt::UTC);
        // Handed to the functions directly, so the expected names do not rest on the default
        // locale.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QString hijri = LockScreenLogic::hijriText(noon, english);
        // Looks for the parts and not the whole text, so their order is left open; on failure the
        // text itself is printed.
        QVERIFY2(hijri.contains(u"Ramadan"_s) && hijri.contains(u"1445"_s) && hijri.contains(u"1"_s), qPrintable(hijri));
        QCOMPARE(LockScreenLogic::dayText(noon, english), u"Monday, March 11"_s);
        // While the flag is set, the first name wins and the second fills in when the first is
        // empty. With the flag off the first name is not used, so without a second one the result
        // is empty.
        QCOMPARE(LockScreenLogic::placeText(true, u"Porto"_s, u"Lisbon"_s), u"Porto"_s);
        QCOMPARE(LockScreenLogic::placeText(true, QString(), u"Lisbon"_s), u"Lisbon"_s);
        QCOMPARE(LockScreenLogic::placeText(false, u"Porto"_s, QString()), QString());
    }

    void washIsASmallSaturatedDarkerImage()
    {
        // The wash is a tenth of the artwork's size, so 60 x 60 becomes 6 x 6. One flat colour
        // keeps the scaling from mixing pixels, so the colour sums below hold wherever the image
        // is sampled.
        QImage art(60, 60, QImage::Format_RGB32);
        art.fill(QColor(200, 100, 100));
        const QImage wash = LockScreenLogic::washImage(art);
        QCOMPARE(wash.size(), QSize(6, 6));
        const QColor pixel = wash.pixelColor(3, 3);
        // Saturation 0.5 becomes 0.65 (red stays, the others fall), then 0.12 darker.
        QVERIFY(qAbs(pixel.redF() - (200.0 / 255 - 0.12)) < 0.01);
        // At saturation 0.65 the lower channels are 0.35 of the highest: 200 x 0.35 = 70, or about
        // 0.275 of 255, and 0.155 after darkening. The tolerance of 0.01 is about two and a half
        // steps of 255, enough for rounding to whole channel values.
        QVERIFY(qAbs(pixel.greenF() - (200.0 / 255 * 0.35 - 0.12)) < 0.01);
        // No artwork gives no wash: a null image comes back null.
        QVERIFY(LockScreenLogic::washImage(QImage()).isNull());
    }
};

} // namespace LockScreenLogicTest

// Supplies main() for the one test class. The moc output included after it is needed because the
// class, with its Q_OBJECT, is declared in a source file, and it has to come after that
// declaration.
QTEST_MAIN(LockScreenLogicTest::tst_LockScreenLogic)
#include "tst_LockScreenLogic.moc"
