/*
 * Checks the prayer section's wording and picker rows on two levels: the functions of
 * PrayerSettingsTexts, called on plain values, and PrayerSettingsModel, which reads a prayer
 * feature's state. Tests of the model build a feature fixture, attach the feature with setPrayer,
 * change the feature's state and read the model's getters. The calculation pickers are checked on
 * both levels in one test, so that the model's rows and the functions' rows must agree. The
 * expected texts are English, so the default locale is fixed before the first test.
 */
#include "CorvaneDashboardUI/Editors/Prayer/PrayerSettingsModel.h"
#include "CorvaneDashboardUI/Editors/Prayer/PrayerSettingsTexts.h"
#include "CorvaneModels/Prayer/AdhanRecording.h"
#include "CorvaneModels/Prayer/PrayerCalculationOptions.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include "PrayerFeatureFixture.h"

using namespace Qt::StringLiterals;

namespace PrayerSettingsTextsTest {

namespace {

using Method = PrayerCalculationOptions::Method;
using School = PrayerCalculationOptions::School;
using HighLatitude = PrayerCalculationOptions::HighLatitude;

// Takes all three parts, so that an expected value spells out the whole calculation and shows that
// a pick changed one part and kept the other two.
PrayerCalculationOptions prayerTextsCalculation(Method method, School school, HighLatitude highLatitude)
{
    PrayerCalculationOptions options;
    options.method = method;
    options.school = school;
    options.highLatitude = highLatitude;
    return options;
}

/// Fajr 05:30 and Asr 15:42 of 1 March 2026 in UTC, at their exact moments.
PrayerSchedule prayerTextsDay()
{
    // The two prayers leave a gap from 05:30 to 15:42 for a test's "now" to fall in, and time
    // after 15:42 in which no prayer is left.
    PrayerSchedule day;
    day.date = u"2026-03-01"_s;
    day.times = {PrayerTime{.name = u"Fajr"_s, .value = u"05:30"_s,
                            .scheduledAt = QDateTime(QDate(2026, 3, 1), QTime(5, 30), Qt::UTC)},
                 PrayerTime{.name = u"Asr"_s, .value = u"15:42"_s,
                            .scheduledAt = QDateTime(QDate(2026, 3, 1), QTime(15, 42), Qt::UTC)}};
    // The zone is there to be shown as text: the moments above are in UTC and match their clock
    // texts in UTC, not in this zone.
    day.timeZoneIdentifier = u"Asia/Kuala_Lumpur"_s;
    day.source = u"JAKIM"_s;
    return day;
}

} // namespace

// The rules of the prayer section's texts and choices, on the values its state holds.
class tst_PrayerSettingsTexts : public QObject
{
    Q_OBJECT

private slots:
    // Texts such as "3:42 PM" and "20 bytes" are compared word for word, so anything formatted by
    // the default locale must not depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void locationWarning_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        QTest::addColumn<bool>("warned");
        QTest::newRow("both typed") << u"Kuala Lumpur"_s << u"Malaysia"_s << false;
        // Blanks and line breaks around a name do not matter: "France\n" counts as typed.
        QTest::newRow("blanks around both") << u" Paris "_s << u"France\n"_s << false;
        QTest::newRow("an empty city") << QString() << u"Malaysia"_s << true;
        // A name made only of blanks and line breaks counts as empty, and one missing part is
        // enough for the warning.
        QTest::newRow("a country of blanks") << u"Paris"_s << u"  \n"_s << true;
    }

    void locationWarning()
    {
        QFETCH(QString, city);
        QFETCH(QString, country);
        QFETCH(bool, warned);
        // No warning is an empty string. QString treats null and empty as equal, so either passes.
        QCOMPARE(PrayerSettingsTexts::locationWarning(city, country),
                 warned ? u"Enter both city and country."_s : QString());
    }

    void schedule_data()
    {
        QTest::addColumn<std::optional<PrayerSchedule>>("schedule");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("use24Hour");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("source");
        // Noon lies between Fajr at 05:30 and Asr at 15:42, so Asr is next.
        const QDateTime noon(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        QTest::newRow("24-hour clock") << std::optional(prayerTextsDay()) << noon << true << u"Asr · 15:42"_s
                                       << u"Asia/Kuala_Lumpur"_s << u"JAKIM"_s;
        QTest::newRow("12-hour clock") << std::optional(prayerTextsDay()) << noon << false << u"Asr · 3:42 PM"_s
                                       << u"Asia/Kuala_Lumpur"_s << u"JAKIM"_s;
        // Six hours after noon is 18:00, past Asr at 15:42. The text is then empty and does not go
        // round to the next day's Fajr, while the zone and the source are still shown.
        QTest::newRow("after the last prayer of the day") << std::optional(prayerTextsDay()) << noon.addSecs(6 * 3600) << true
                                                          << QString() << u"Asia/Kuala_Lumpur"_s << u"JAKIM"_s;
        // Without a schedule the zone is empty, but the source falls back to a general label and
        // is never blank.
        QTest::newRow("no schedule") << std::optional<PrayerSchedule>() << noon << true << QString() << QString() << u"Prayer times"_s;
    }

    void schedule()
    {
        using Schedule = std::optional<PrayerSchedule>;
        QFETCH(Schedule, schedule);
        QFETCH(QDateTime, now);
        QFETCH(bool, use24Hour);
        QFETCH(QString, next);
        QFETCH(QString, zone);
        QFETCH(QString, source);
        QCOMPARE(PrayerSettingsTexts::nextPrayer(schedule, now, use24Hour), next);
        // Only the presence of the symbol is checked: there is one exactly when there is a next
        // prayer to name.
        QCOMPARE(PrayerSettingsTexts::nextPrayerSymbol(schedule, now).isEmpty(), next.isEmpty());
        QCOMPARE(PrayerSettingsTexts::timeZone(schedule), zone);
        QCOMPARE(PrayerSettingsTexts::source(schedule), source);
    }

    // `offset` is the number of rows ahead of the recordings: 1 while "Choose…" leads the list and
    // 0 once an id is set. `index` is the row shown as current.
    void recordingPicker_data()
    {
        QTest::addColumn<std::optional<QString>>("selected");
        QTest::addColumn<QString>("firstRow");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("offset");
        const QList<AdhanRecording> &offered = AdhanRecording::prayTimes();
        QTest::newRow("none selected: \"Choose…\" first") << std::optional<QString>() << u"Choose…"_s << 0 << 1;
        // An empty id counts as none selected, the same as no value at all.
        QTest::newRow("an empty id: \"Choose…\" first") << std::optional(QString()) << u"Choose…"_s << 0 << 1;
        QTest::newRow("the third selected") << std::optional(offered.at(2).id) << offered.constFirst().name << 2 << 0;
        // An id that is set but unknown brings no "Choose…" row back, and -1 stands for no current
        // row.
        QTest::newRow("an id no longer offered") << std::optional(u"gone"_s) << offered.constFirst().name << -1 << 0;
    }

    void recordingPicker()
    {
        using Selected = std::optional<QString>;
        QFETCH(Selected, selected);
        QFETCH(QString, firstRow);
        QFETCH(int, index);
        QFETCH(int, offset);
        const QList<AdhanRecording> &offered = AdhanRecording::prayTimes();
        const QStringList rows = PrayerSettingsTexts::recordingNames(selected);
        // With "Choose…" in front there is one row more than recordings; otherwise the two counts
        // are equal.
        QCOMPARE(rows.size(), offered.size() + offset);
        QCOMPARE(rows.constFirst(), firstRow);
        QCOMPARE(rows.constLast(), offered.constLast().name);
        // The same recording sits on different rows in the two forms of the list: the third is row
        // 2 here, but would be row 3 below "Choose…". The lookups therefore need `selected` as
        // well as the row.
        QCOMPARE(PrayerSettingsTexts::recordingIndex(selected), index);
        // Every recording's row stands for its id; "Choose…" for none.
        for (qsizetype i = 0; i < offered.size(); ++i)
            QCOMPARE(PrayerSettingsTexts::recordingID(selected, int(i + offset)), offered.at(i).id);
        if (offset == 1)
            QCOMPARE(PrayerSettingsTexts::recordingID(selected, 0), QString());
    }

    // `sound` says which file the feature points to: empty for none, "file" for one that exists,
    // "gone" for a path with nothing there.
    void voiceStatus_data()
    {
        using Voice = PrayerSettingsModel::Voice;
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<std::optional<double>>("progress");
        QTest::addColumn<std::optional<QString>>("detail");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<Voice>("voice");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detailLine");
        const std::optional<double> unknown;
        const std::optional<QString> none;
        QTest::newRow("downloading, size unknown") << true << unknown << none << QString() << Voice::Downloading
                                                   << u"Downloading…"_s << QString();
        // A sound file is already there in this row, and the download still decides the title.
        // 0.424 is shown as whole percent, 42%.
        QTest::newRow("downloading, 42.4%") << true << std::optional(0.424) << std::optional(u"1.2 MB of 2.8 MB"_s)
                                            << u"file"_s << Voice::Downloading << u"Downloading… 42%"_s
                                            << u"1.2 MB of 2.8 MB"_s;
        // The detail is the size of the file that the test writes, 20 bytes.
        QTest::newRow("a sound file on disk") << false << unknown << none << u"file"_s << Voice::Saved
                                              << u"Saved for offline playback"_s << u"20 bytes"_s;
        // A sound URL alone is not enough: with no file behind it, the row reads the same as with
        // no sound at all.
        QTest::newRow("a sound file since deleted") << false << unknown << none << u"gone"_s << Voice::Missing
                                                    << u"Not downloaded"_s << QString();
        QTest::newRow("no sound") << false << unknown << none << QString() << Voice::Missing
                                  << u"Not downloaded"_s << QString();
    }

    // The voice row as the section's model reads it from a prayer feature's state.
    void voiceStatus()
    {
        using Voice = PrayerSettingsModel::Voice;
        using Progress = std::optional<double>;
        using Detail = std::optional<QString>;
        QFETCH(bool, downloading);
        QFETCH(Progress, progress);
        QFETCH(Detail, detail);
        QFETCH(QString, sound);
        QFETCH(Voice, voice);
        QFETCH(QString, title);
        QFETCH(QString, detailLine);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"adhan.mp3"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ID3 twenty bytes ...");
        // Closed before the model looks at it, so that the size on disk is the full 20 bytes.
        file.close();
        std::optional<QUrl> soundURL;
        if (sound == u"file"_s)
            soundURL = QUrl::fromLocalFile(path);
        else if (sound == u"gone"_s)
            soundURL = QUrl::fromLocalFile(folder.filePath(u"moved.mp3"_s));

        // Declared before the model, so the feature outlives the model that follows it.
        PrayerFeatureFixture prayer({}, nullptr);
        PrayerSettingsModel model;
        // Attached before the state is filled, so the values checked below reach the model as
        // changes and not as a starting state.
        model.setPrayer(prayer.feature());
        prayer.state()->setAdhanDownloading(downloading);
        prayer.state()->setAdhanDownloadProgress(progress);
        prayer.state()->setAdhanDownloadDetail(detail);
        prayer.state()->setAdhanSoundURL(soundURL);

        QCOMPARE(model.voice(), voice);
        QCOMPARE(model.voiceTitle(), title);
        QCOMPARE(model.voiceDetail(), detailLine);
        QCOMPARE(model.hasDownloadProgress(), progress.has_value());
        // An unknown progress reads as 0, the same as a download that has just begun;
        // hasDownloadProgress is what tells the two apart.
        QCOMPARE(model.downloadProgress(), progress.value_or(0));
        // The line names the file the feature points to even when it is gone: "moved.mp3" is
        // expected in that row. The URL is read only if a sound was set.
        QCOMPARE(model.soundFileLine(),
                 sound.isEmpty() ? u"Choose an audio file to enable playback."_s : soundURL->fileName());
    }

    // Volumes go from 0 to 1 and are shown as whole percent, with no leading zero: 0.05 becomes
    // "5%".
    void volumePercent_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("text");
        QTest::newRow("silent") << 0.0 << u"0%"_s;
        QTest::newRow("one step") << 0.05 << u"5%"_s;
        QTest::newRow("the default") << 0.8 << u"80%"_s;
        QTest::newRow("full") << 1.0 << u"100%"_s;
    }

    void volumePercent()
    {
        QFETCH(double, volume);
        QFETCH(QString, text);
        QCOMPARE(PrayerSettingsTexts::volumePercent(volume), text);
    }

    // `row` is the row picked and `written` the whole calculation that must come of it, starting
    // from the one named `shown`.
    void calculationPickers_data()
    {
        QTest::addColumn<PrayerCalculationPart::Part>("part");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("row");
        QTest::addColumn<PrayerCalculationOptions>("written");
        const PrayerCalculationOptions shown = prayerTextsCalculation(Method::jakim, School::hanafi, HighLatitude::oneSeventh);
        // With 24 rows the last is row 23, so this picks the end of the list; school and high
        // latitude keep the values of `shown`.
        QTest::newRow("method") << PrayerCalculationPart::Method << 24 << u"Automatic · nearest authority"_s
                                << u"Ministry of Awqaf · Jordan"_s << 23
                                << prayerTextsCalculation(Method::jordan, School::hanafi, HighLatitude::oneSeventh);
        QTest::newRow("school") << PrayerCalculationPart::School << 2 << u"Shafi‘i, Maliki, Hanbali"_s << u"Hanafi"_s << 0
                                << prayerTextsCalculation(Method::jakim, School::standard, HighLatitude::oneSeventh);
        QTest::newRow("high latitude") << PrayerCalculationPart::HighLatitude << 3 << u"Middle of the night"_s
                                       << u"Angle-based"_s << 2
                                       << prayerTextsCalculation(Method::jakim, School::hanafi, HighLatitude::angleBased);
        // The two schools are rows 0 and 1, so row 2 is the first one past the end and the
        // calculation comes back as it was.
        QTest::newRow("a row out of range changes nothing") << PrayerCalculationPart::School << 2
                                                           << u"Shafi‘i, Maliki, Hanbali"_s << u"Hanafi"_s << 2 << shown;
    }

    void calculationPickers()
    {
        QFETCH(PrayerCalculationPart::Part, part);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, row);
        QFETCH(PrayerCalculationOptions, written);
        // Built again here with the same values as in the table, since the out-of-range row
        // expects exactly this one back.
        const PrayerCalculationOptions shown = prayerTextsCalculation(Method::jakim, School::hanafi, HighLatitude::oneSeventh);
        const QStringList titles = PrayerSettingsTexts::calculationTitles(part);
        QCOMPARE(titles.size(), rows);
        QCOMPARE(titles.constFirst(), first);
        QCOMPARE(titles.constLast(), last);
        QVERIFY(!PrayerSettingsTexts::calculationLabel(part).isEmpty());
        // The picker shows the state's case, and hands back the whole calculation.
        const int current = PrayerSettingsTexts::calculationIndex(shown, part);
        // The bounds are checked before the pick, as -1 would mean that the picker shows no row
        // for a valid calculation.
        QVERIFY(current >= 0 && current < rows);
        QCOMPARE(PrayerSettingsTexts::calculationWith(shown, part, row), written);

        // The section's model: the picker in its place, its row, and the pick written whole.
        PrayerFeatureFixture prayer({}, nullptr);
        prayer.state()->setPrayerCalculation(shown);
        PrayerSettingsModel model;
        model.setPrayer(prayer.feature());
        // The list of pickers is indexed by the part itself, so its order must follow the enum's
        // values; the next check fails if a picker is out of place.
        const PrayerCalculationPicker picker = PrayerSettingsModel::calculationPickers().at(part);
        QCOMPARE(picker.part, part);
        QCOMPARE(picker.titles, titles);
        QCOMPARE(model.calculationIndexes().at(part), current);
        // Goes through the model to the feature's state, where the whole calculation must equal
        // what calculationWith gave above.
        model.chooseCalculation(part, row);
        QCOMPARE(prayer.state()->prayerCalculation(), written);
        // Reads the row again after the pick. In the out-of-range case it stays at Hanafi, row 1.
        QCOMPARE(model.calculationIndexes().at(part), PrayerSettingsTexts::calculationIndex(written, part));
    }

    void calculationIndexOfEachCase()
    {
        const PrayerCalculationOptions shown = prayerTextsCalculation(Method::jakim, School::hanafi, HighLatitude::oneSeventh);
        // Looks the title up by the index, so the test does not depend on which row the method has
        // in the list.
        QCOMPARE(PrayerSettingsTexts::calculationTitles(PrayerCalculationPart::Method)
                     .at(PrayerSettingsTexts::calculationIndex(shown, PrayerCalculationPart::Method)),
                 u"JAKIM calculation"_s);
        QCOMPARE(PrayerSettingsTexts::calculationIndex(shown, PrayerCalculationPart::School), 1);
        // One seventh is the middle of the three rows, between "Middle of the night" and
        // "Angle-based".
        QCOMPARE(PrayerSettingsTexts::calculationIndex(shown, PrayerCalculationPart::HighLatitude), 1);
        // The default calculation: automatic, and the angle-based high-latitude rule.
        QCOMPARE(PrayerSettingsTexts::calculationIndex(PrayerCalculationOptions{}, PrayerCalculationPart::Method), 0);
        QCOMPARE(PrayerSettingsTexts::calculationIndex(PrayerCalculationOptions{}, PrayerCalculationPart::HighLatitude), 2);
        // Titles and addresses are two lists matched by position, so they must be of equal length
        // for each title to have its address.
        QCOMPARE(PrayerSettingsTexts::calculationLinkTitles().size(), PrayerSettingsTexts::calculationLinkAddresses().size());
        QVERIFY(PrayerSettingsTexts::calculationNote().contains(u"calculation settings do not override either"_s));
    }

    // The section's model follows the feature's state: the next prayer at the feature's now in
    // its clock form, the failure while there is no schedule, the schedule's details, and the
    // recording picker, whose pick reaches the feature.
    void modelFollowsTheFeature()
    {
        PrayerFeatureFixture prayer({}, nullptr);
        PrayerSettingsModel model;
        // Set up before the feature is attached, so that the signal sent by attaching is caught.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        // With no feature attached yet, the model already gives the fallback label.
        QCOMPARE(model.source(), u"Prayer times"_s);
        model.setPrayer(prayer.feature());
        QVERIFY(!changed.isEmpty());
        // Attached but still without a schedule: no next prayer, no error, and an invalid date for
        // the last update.
        QCOMPARE(model.nextPrayer(), QString());
        QVERIFY(!model.hasError());
        QVERIFY(!model.updatedAt().isValid());

        prayer.state()->setPrayerError(u"The prayer-time service could not be reached."_s);
        QVERIFY(model.hasError());
        QCOMPARE(model.error(), u"The prayer-time service could not be reached."_s);

        // The fixture's now is 09:30 of 1 March 2026 in UTC.
        prayer.state()->setPrayer(prayerTextsDay());
        prayer.state()->setPrayerUpdatedAt(FeatureTestContext::origin());
        prayer.state()->setPrayerUses24Hour(true);
        // 09:30 is after Fajr at 05:30 and before Asr at 15:42, so Asr is next.
        QCOMPARE(model.nextPrayer(), u"Asr · 15:42"_s);
        QVERIFY(!model.nextPrayerSymbol().isEmpty());
        QCOMPARE(model.timeZone(), u"Asia/Kuala_Lumpur"_s);
        QCOMPARE(model.source(), u"JAKIM"_s);
        QCOMPARE(model.updatedAt(), FeatureTestContext::origin());
        prayer.state()->setPrayerUses24Hour(false);
        QCOMPARE(model.nextPrayer(), u"Asr · 3:42 PM"_s);
        // Seven hours on from 09:30 is 16:30, past the day's last prayer at 15:42.
        prayer.advance(7 * 3600);
        // Turning the 24-hour form back on is a real change of state after the clock has moved, so
        // the check does not rest on the clock alone being noticed.
        prayer.state()->setPrayerUses24Hour(true);
        QCOMPARE(model.nextPrayer(), QString());

        const QList<AdhanRecording> &offered = AdhanRecording::prayTimes();
        QCOMPARE(model.recordingNames().constFirst(), u"Choose…"_s);
        QCOMPARE(model.recordingIndex(), 0);
        // Row 0 is "Choose…" at this point, so row 3 stands for the recording at position 2.
        model.selectRecording(3);
        QCOMPARE(prayer.state()->selectedAdhanRecordingID(), std::optional(offered.at(2).id));
        // The pick removes the "Choose…" row, so the list shrinks to the recordings and the same
        // recording moves from row 3 to row 2.
        QCOMPARE(model.recordingNames().size(), offered.size());
        QCOMPARE(model.recordingIndex(), 2);
        prayer.state()->setAdhanDownloadMessage(u"Adhan audio downloaded."_s);
        QVERIFY(model.hasDownloadMessage());
        QCOMPARE(model.downloadMessage(), u"Adhan audio downloaded."_s);
    }
};

} // namespace PrayerSettingsTextsTest

// The class is named with its namespace because the macro stands outside it.
QTEST_MAIN(PrayerSettingsTextsTest::tst_PrayerSettingsTexts)
#include "tst_PrayerSettingsTexts.moc"
