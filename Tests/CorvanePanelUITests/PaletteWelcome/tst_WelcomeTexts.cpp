#include "CorvanePanelUI/Welcome/WelcomeTexts.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WelcomeTextsTest {

/// The launch greeting's texts: the greeting by the hour and the event's time.
class tst_WelcomeTexts : public QObject
{
    Q_OBJECT

private slots:
    void greetingByHour_data();
    void greetingByHour();
    void eventTime_data();
    void eventTime();
    void labels();
};

void tst_WelcomeTexts::greetingByHour_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("greeting");
    QTest::newRow("04:59") << QTime(4, 59) << u"Good evening"_s;
    QTest::newRow("05:00") << QTime(5, 0) << u"Good morning"_s;
    QTest::newRow("11:59") << QTime(11, 59) << u"Good morning"_s;
    QTest::newRow("12:00") << QTime(12, 0) << u"Good afternoon"_s;
    QTest::newRow("17:59") << QTime(17, 59) << u"Good afternoon"_s;
    QTest::newRow("18:00") << QTime(18, 0) << u"Good evening"_s;
    QTest::newRow("midnight") << QTime(0, 0) << u"Good evening"_s;
}

void tst_WelcomeTexts::greetingByHour()
{
    QFETCH(QTime, time);
    QFETCH(QString, greeting);
    // Local time: the date is made in the local zone and handed over in UTC.
    const QDateTime local(QDate(2026, 3, 1), time, Qt::LocalTime);
    QCOMPARE(WelcomeTexts::greetingAt(false, local.toUTC()), greeting);
    QCOMPARE(WelcomeTexts::greetingAt(true, local.toUTC()), u"Assalamualaikum"_s);
}

void tst_WelcomeTexts::eventTime_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("allDay");
    QTest::addColumn<QString>("when");
    QTest::newRow("all day") << QLocale(QLocale::English, QLocale::UnitedStates) << true << u"today"_s;
    QTest::newRow("US short time") << QLocale(QLocale::English, QLocale::UnitedStates) << false << u"2:05\u202fPM"_s;
    QTest::newRow("German short time") << QLocale(QLocale::German, QLocale::Germany) << false << u"14:05"_s;
    QTest::newRow("C locale, without seconds") << QLocale::c() << false << u"14:05"_s;
}

void tst_WelcomeTexts::eventTime()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, allDay);
    QFETCH(QString, when);
    const QDateTime start(QDate(2026, 3, 1), QTime(14, 5, 30), Qt::LocalTime);
    QString text = WelcomeTexts::eventWhen(allDay, start.toUTC(), locale);
    // Locale data differ in the space before AM/PM; the figures and the order are what count.
    text.replace(u' ', u'\u202f');
    QCOMPARE(text, when);
}

void tst_WelcomeTexts::labels()
{
    QCOMPARE(WelcomeTexts::prayerLabel(u"Asr"_s, u"3:45 PM"_s), u"Asr 3:45 PM"_s);
    // Outside text is taken as it is, placeholders and all.
    QCOMPARE(WelcomeTexts::prayerLabel(u"%2"_s, u"%1"_s), u"%2 %1"_s);
    const QDateTime start(QDate(2026, 3, 1), QTime(9, 0), Qt::LocalTime);
    QVERIFY(WelcomeTexts::eventLabel(u"Standup"_s, true, start).startsWith(u"Standup · today"_s));
    QCOMPARE(WelcomeTexts::salutation(), u"ٱلسَّلَامُ عَلَيۡكُمۡ"_s);
}

} // namespace WelcomeTextsTest

QTEST_GUILESS_MAIN(WelcomeTextsTest::tst_WelcomeTexts)
#include "tst_WelcomeTexts.moc"
