#include "CorvaneDashboardUI/Editors/Prayer/PrayerSettingsTexts.h"
#include "CorvaneModels/Prayer/AdhanRecording.h"
#include "CorvaneModels/Prayer/PrayerCalculationOptions.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PrayerSettingsTextsTest {

namespace {

using Method = PrayerCalculationOptions::Method;
using School = PrayerCalculationOptions::School;
using HighLatitude = PrayerCalculationOptions::HighLatitude;

PrayerCalculationOptions prayerTextsCalculation(Method method, School school, HighLatitude highLatitude)
{
    PrayerCalculationOptions options;
    options.method = method;
    options.school = school;
    options.highLatitude = highLatitude;
    return options;
}

/// Fajr 05:30 and Asr 15:42 of 1 March 2026 in UTC, at their exact moments.
QVariant prayerTextsDay()
{
    PrayerSchedule day;
    day.date = u"2026-03-01"_s;
    day.times = {PrayerTime{.name = u"Fajr"_s, .value = u"05:30"_s,
                            .scheduledAt = QDateTime(QDate(2026, 3, 1), QTime(5, 30), Qt::UTC)},
                 PrayerTime{.name = u"Asr"_s, .value = u"15:42"_s,
                            .scheduledAt = QDateTime(QDate(2026, 3, 1), QTime(15, 42), Qt::UTC)}};
    day.timeZoneIdentifier = u"Asia/Kuala_Lumpur"_s;
    day.source = u"JAKIM"_s;
    return QVariant::fromValue(day);
}

} // namespace

// The prayer section's texts and choices, as the section asks for them with the values its
// state holds (absent optionals arrive invalid).
class tst_PrayerSettingsTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void locationWarning_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        QTest::addColumn<bool>("warned");
        QTest::newRow("both typed") << u"Kuala Lumpur"_s << u"Malaysia"_s << false;
        QTest::newRow("blanks around both") << u" Paris "_s << u"France\n"_s << false;
        QTest::newRow("an empty city") << QString() << u"Malaysia"_s << true;
        QTest::newRow("a country of blanks") << u"Paris"_s << u"  \n"_s << true;
    }

    void locationWarning()
    {
        QFETCH(QString, city);
        QFETCH(QString, country);
        QFETCH(bool, warned);
        QCOMPARE(PrayerSettingsTexts::locationWarning(city, country),
                 warned ? u"Enter both city and country."_s : QString());
    }

    void schedule_data()
    {
        QTest::addColumn<QVariant>("schedule");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("use24Hour");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("source");
        const QDateTime noon(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        QTest::newRow("24-hour clock") << prayerTextsDay() << noon << true << u"Asr · 15:42"_s
                                       << u"Asia/Kuala_Lumpur"_s << u"JAKIM"_s;
        QTest::newRow("12-hour clock") << prayerTextsDay() << noon << false << u"Asr · 3:42 PM"_s
                                       << u"Asia/Kuala_Lumpur"_s << u"JAKIM"_s;
        QTest::newRow("after the last prayer of the day") << prayerTextsDay() << noon.addSecs(6 * 3600) << true
                                                          << QString() << u"Asia/Kuala_Lumpur"_s << u"JAKIM"_s;
        QTest::newRow("no schedule") << QVariant() << noon << true << QString() << QString() << u"Prayer times"_s;
    }

    void schedule()
    {
        QFETCH(QVariant, schedule);
        QFETCH(QDateTime, now);
        QFETCH(bool, use24Hour);
        QFETCH(QString, next);
        QFETCH(QString, zone);
        QFETCH(QString, source);
        QCOMPARE(PrayerSettingsTexts::nextPrayer(schedule, now, use24Hour), next);
        QCOMPARE(PrayerSettingsTexts::nextPrayerSymbol(schedule, now).isEmpty(), next.isEmpty());
        QCOMPARE(PrayerSettingsTexts::timeZone(schedule), zone);
        QCOMPARE(PrayerSettingsTexts::source(schedule), source);
    }

    void recordingPicker_data()
    {
        QTest::addColumn<QVariant>("selected");
        QTest::addColumn<QString>("firstRow");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("offset");
        const QList<AdhanRecording> &offered = AdhanRecording::prayTimes();
        QTest::newRow("none selected: \"Choose…\" first") << QVariant() << u"Choose…"_s << 0 << 1;
        QTest::newRow("the third selected") << QVariant(offered.at(2).id) << offered.constFirst().name << 2 << 0;
        QTest::newRow("an id no longer offered") << QVariant(u"gone"_s) << offered.constFirst().name << -1 << 0;
    }

    void recordingPicker()
    {
        QFETCH(QVariant, selected);
        QFETCH(QString, firstRow);
        QFETCH(int, index);
        QFETCH(int, offset);
        const QList<AdhanRecording> &offered = AdhanRecording::prayTimes();
        const QStringList rows = PrayerSettingsTexts::recordingNames(selected);
        QCOMPARE(rows.size(), offered.size() + offset);
        QCOMPARE(rows.constFirst(), firstRow);
        QCOMPARE(rows.constLast(), offered.constLast().name);
        QCOMPARE(PrayerSettingsTexts::recordingIndex(selected), index);
        // Every recording's row stands for its id; "Choose…" for none.
        for (qsizetype i = 0; i < offered.size(); ++i)
            QCOMPARE(PrayerSettingsTexts::recordingID(selected, int(i + offset)), offered.at(i).id);
        if (offset == 1)
            QCOMPARE(PrayerSettingsTexts::recordingID(selected, 0), QString());
    }

    void voiceStatus_data()
    {
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<QVariant>("progress");
        QTest::addColumn<QVariant>("detail");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detailLine");
        QTest::newRow("downloading, size unknown") << true << QVariant() << QVariant() << QString() << u"downloading"_s
                                                   << u"Downloading…"_s << QString();
        QTest::newRow("downloading, 42.4%") << true << QVariant(0.424) << QVariant(u"1.2 MB of 2.8 MB"_s)
                                            << u"file"_s << u"downloading"_s << u"Downloading… 42%"_s
                                            << u"1.2 MB of 2.8 MB"_s;
        QTest::newRow("a sound file on disk") << false << QVariant() << QVariant() << u"file"_s << u"saved"_s
                                              << u"Saved for offline playback"_s << u"20 bytes"_s;
        QTest::newRow("a sound file since deleted") << false << QVariant() << QVariant() << u"gone"_s << u"missing"_s
                                                    << u"Not downloaded"_s << QString();
        QTest::newRow("no sound") << false << QVariant() << QVariant() << QString() << u"missing"_s
                                  << u"Not downloaded"_s << QString();
    }

    void voiceStatus()
    {
        QFETCH(bool, downloading);
        QFETCH(QVariant, progress);
        QFETCH(QVariant, detail);
        QFETCH(QString, sound);
        QFETCH(QString, state);
        QFETCH(QString, title);
        QFETCH(QString, detailLine);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"adhan.mp3"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ID3 twenty bytes ...");
        file.close();
        QVariant soundURL;
        if (sound == u"file"_s)
            soundURL = QUrl::fromLocalFile(path);
        else if (sound == u"gone"_s)
            soundURL = QUrl::fromLocalFile(folder.filePath(u"moved.mp3"_s));

        QCOMPARE(PrayerSettingsTexts::voiceState(downloading, soundURL), state);
        QCOMPARE(PrayerSettingsTexts::voiceTitle(downloading, progress, detail, soundURL), title);
        QCOMPARE(PrayerSettingsTexts::voiceDetail(downloading, progress, detail, soundURL), detailLine);
        QCOMPARE(PrayerSettingsTexts::soundFileLine(soundURL),
                 sound.isEmpty() ? u"Choose an audio file to enable playback."_s : QUrl(soundURL.toUrl()).fileName());
    }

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

    void calculationPickers_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("row");
        QTest::addColumn<PrayerCalculationOptions>("written");
        const PrayerCalculationOptions shown = prayerTextsCalculation(Method::jakim, School::hanafi, HighLatitude::oneSeventh);
        QTest::newRow("method") << u"method"_s << 24 << u"Automatic · nearest authority"_s
                                << u"Ministry of Awqaf · Jordan"_s << 23
                                << prayerTextsCalculation(Method::jordan, School::hanafi, HighLatitude::oneSeventh);
        QTest::newRow("school") << u"school"_s << 2 << u"Shafi‘i, Maliki, Hanbali"_s << u"Hanafi"_s << 0
                                << prayerTextsCalculation(Method::jakim, School::standard, HighLatitude::oneSeventh);
        QTest::newRow("high latitude") << u"highLatitude"_s << 3 << u"Middle of the night"_s << u"Angle-based"_s << 2
                                       << prayerTextsCalculation(Method::jakim, School::hanafi, HighLatitude::angleBased);
        QTest::newRow("a row out of range changes nothing") << u"school"_s << 2 << u"Shafi‘i, Maliki, Hanbali"_s
                                                           << u"Hanafi"_s << 2 << shown;
    }

    void calculationPickers()
    {
        QFETCH(QString, field);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, row);
        QFETCH(PrayerCalculationOptions, written);
        const QString shown = prayerTextsCalculation(Method::jakim, School::hanafi, HighLatitude::oneSeventh).cacheKey();
        const QStringList titles = PrayerSettingsTexts::calculationTitles(field);
        QCOMPARE(titles.size(), rows);
        QCOMPARE(titles.constFirst(), first);
        QCOMPARE(titles.constLast(), last);
        QVERIFY(!PrayerSettingsTexts::calculationLabel(field).isEmpty());
        // The picker shows the state's case, and hands back the whole calculation.
        const int current = PrayerSettingsTexts::calculationIndex(shown, field);
        QVERIFY(current >= 0 && current < rows);
        QCOMPARE(PrayerSettingsTexts::calculationWith(shown, field, row).value<PrayerCalculationOptions>(), written);
    }

    void calculationIndexOfEachCase()
    {
        const QString shown = u"17|1|2"_s;
        QCOMPARE(PrayerSettingsTexts::calculationTitles(u"method"_s).at(PrayerSettingsTexts::calculationIndex(shown, u"method"_s)),
                 u"JAKIM calculation"_s);
        QCOMPARE(PrayerSettingsTexts::calculationIndex(shown, u"school"_s), 1);
        QCOMPARE(PrayerSettingsTexts::calculationIndex(shown, u"highLatitude"_s), 1);
        // A key that reads as no calculation shows the defaults.
        QCOMPARE(PrayerSettingsTexts::calculationIndex(u"6|x"_s, u"method"_s), 0);
        QCOMPARE(PrayerSettingsTexts::calculationIndex(u"6|0|3"_s, u"highLatitude"_s), 2);
        QCOMPARE(PrayerSettingsTexts::calculationLinkTitles().size(), PrayerSettingsTexts::calculationLinkAddresses().size());
        QVERIFY(PrayerSettingsTexts::calculationNote().contains(u"calculation settings do not override either"_s));
    }
};

} // namespace PrayerSettingsTextsTest

QTEST_MAIN(PrayerSettingsTextsTest::tst_PrayerSettingsTexts)
#include "tst_PrayerSettingsTexts.moc"
