/*
 * Checks how CalendarSources::resolve turns a stored list of addresses, or std::nullopt when none
 * is stored, and a data folder into the URLs to read. The table rows pass a folder that does not
 * exist, so their results can come from the list alone. The last test passes no list and a
 * temporary folder tree, so its results can come from the folder alone. An empty list and no list
 * are different inputs: the first reads nothing, the second falls back to the folder.
 */
#include "CorvaneFeatures/Calendar/CalendarSources.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CalendarSourcesTest {

/// Which calendars are read: the stored list, or with none stored the desktop's own.
class tst_CalendarSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedList_data();
    void storedList();
    void withoutASettingTheDesktopCalendarsAreRead();
};

void tst_CalendarSources::storedList_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QList<QUrl>>("expected");
    QTest::newRow("file path") << QStringList{u"/home/u/work.ics"_s}
                               << QList<QUrl>{QUrl::fromLocalFile(u"/home/u/work.ics"_s)};
    QTest::newRow("file, https and webcal addresses in order")
        << QStringList{u"file:///home/u/a.ics"_s, u"https://cal.example/b.ics"_s, u"webcal://cal.example/c.ics"_s}
        << QList<QUrl>{QUrl(u"file:///home/u/a.ics"_s), QUrl(u"https://cal.example/b.ics"_s),
                       QUrl(u"webcal://cal.example/c.ics"_s)};
    // One bad entry for each reason: a scheme that is not accepted, a path without a leading
    // slash, an https address whose host is empty, and a script address.
    QTest::newRow("other schemes, relative paths and hostless addresses dropped")
        << QStringList{u"ftp://cal.example/x.ics"_s, u"x.ics"_s, u"https:///x.ics"_s, u"javascript:alert(1)"_s}
        << QList<QUrl>{};
    QTest::newRow("an empty list reads nothing") << QStringList{} << QList<QUrl>{};
}

void tst_CalendarSources::storedList()
{
    QFETCH(QStringList, stored);
    QFETCH(QList<QUrl>, expected);
    QCOMPARE(CalendarSources::resolve(stored, u"/nonexistent"_s), expected);
}

void tst_CalendarSources::withoutASettingTheDesktopCalendarsAreRead()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    QDir root(data.path());
    // The folder named empty gets no calendar.ics below, so it must add no URL.
    for (const QString &folder : {u"evolution/calendar/system"_s, u"evolution/calendar/b1"_s, u"evolution/calendar/empty"_s})
        QVERIFY(root.mkpath(folder));
    for (const QString &file : {u"evolution/calendar/system/calendar.ics"_s, u"evolution/calendar/b1/calendar.ics"_s}) {
        QFile ics(root.filePath(file));
        // Opening for writing creates the file, and it closes at the end of the loop body. A file
        // of no bytes is enough to be found.
        QVERIFY(ics.open(QIODevice::WriteOnly));
    }
    // The comparison is ordered: b1 comes before system although system was created first.
    const QList<QUrl> expected{QUrl::fromLocalFile(root.filePath(u"evolution/calendar/b1/calendar.ics"_s)),
                               QUrl::fromLocalFile(root.filePath(u"evolution/calendar/system/calendar.ics"_s))};
    QCOMPARE(CalendarSources::resolve(std::nullopt, data.path()), expected);
    QCOMPARE(CalendarSources::resolve(std::nullopt, u"/nonexistent"_s), QList<QUrl>{});
}

} // namespace CalendarSourcesTest

QTEST_GUILESS_MAIN(CalendarSourcesTest::tst_CalendarSources)
#include "tst_CalendarSources.moc"
