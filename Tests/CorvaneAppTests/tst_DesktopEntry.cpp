/*
 * Checks the desktop entry that registers the application for its links, and the frame the
 * Dashboard opens with. The entry is tested first as text for a given binary path, then as a file
 * that is written when missing or out of date and otherwise left alone. The frame tests follow a
 * saved string through decoding to a place on the given screens, then fit a frame to one screen's
 * area. Each _data slot supplies the rows for the slot named after it.
 */
#include "Corvane/App/DesktopEntry.h"
#include "Corvane/App/DashboardFrame.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DesktopEntryTest {

namespace {

// An entry without an Exec line gives a null string, which matches no expected row.
QString execLine(const QString &text)
{
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(u"Exec="_s))
            return line;
    }
    return {};
}

// A file that can't be opened reads as empty bytes, so a missing entry shows up as a failed
// comparison.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_DesktopEntry : public QObject
{
    Q_OBJECT

private slots:
    void execLineQuoting_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << u"/usr/bin/corvane"_s << u"Exec=/usr/bin/corvane %u"_s;
        QTest::newRow("space") << u"/home/a b/corvane"_s << u"Exec=\"/home/a b/corvane\" %u"_s;
        // Two escapings stack here: quoting puts a backslash before the dollar and the quote, then
        // the entry's string value doubles each backslash, so the file holds two before either
        // character.
        QTest::newRow("dollar and quote") << u"/tmp/$x\"y/corvane"_s << u"Exec=\"/tmp/\\\\$x\\\\\"y/corvane\" %u"_s;
        // A lone % would begin a field code like the %u at the end, so one in the path is doubled;
        // it needs no quotes.
        QTest::newRow("percent") << u"/opt/100%/corvane"_s << u"Exec=/opt/100%%/corvane %u"_s;
    }

    void execLineQuoting()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        const QString text = DesktopEntry::text(path);
        QCOMPARE(execLine(text), exec);
        QVERIFY(text.contains(u"\nMimeType=x-scheme-handler/corvane;\n"_s));
    }

    void writtenWhenMissingOrStale()
    {
        QTemporaryDir data;
        // The folder is named but not made, so the first ensure has to create it along with the
        // file.
        const QString folder = data.filePath(u"applications"_s);
        const QString path = folder + u"/com.corvane.native.desktop"_s;

        QCOMPARE(DesktopEntry::ensure(folder, u"/opt/corvane/corvane"_s), DesktopEntry::Result::written);
        QCOMPARE(read(path), DesktopEntry::text(u"/opt/corvane/corvane"_s).toUtf8());
        QCOMPARE(DesktopEntry::ensure(folder, u"/opt/corvane/corvane"_s), DesktopEntry::Result::unchanged);
        // The binary moved: the entry follows it.
        QCOMPARE(DesktopEntry::ensure(folder, u"/usr/local/bin/corvane"_s), DesktopEntry::Result::written);
        QVERIFY(read(path).contains("Exec=/usr/local/bin/corvane %u"));
    }

    void unwritableFolderFails()
    {
        QTemporaryDir data;
        // A plain file takes the folder's place, so no entry can be made below it, even by root,
        // whom permission bits wouldn't stop.
        QFile blocker(data.filePath(u"applications"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(DesktopEntry::ensure(blocker.fileName(), u"/usr/bin/corvane"_s), DesktopEntry::Result::failed);
    }

    void dashboardFrame_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("frame");
        const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)};
        // The default size is 1080 by 720, centred: (1920 - 1080) / 2 = 420 and (1080 - 720) / 2 =
        // 180.
        QTest::newRow("nothing saved: centred on the first screen") << QString() << two << QRect(420, 180, 1080, 720);
        QTest::newRow("saved frame on the second screen")
            << u"2000 100 1200 800"_s << two << QRect(2000, 100, 1200, 800);
        QTest::newRow("saved frame of an unplugged screen")
            << u"2000 100 1200 800"_s << QList<QRect>{two.first()} << QRect(420, 180, 1080, 720);
        // The frame reaches x = 1500 + 1200 = 2700, past the first screen's 1920, so neither
        // screen holds all of it and the default is used.
        QTest::newRow("saved frame across two screens") << u"1500 100 1200 800"_s << two << QRect(420, 180, 1080, 720);
        QTest::newRow("saved frame below the minimum") << u"10 10 400 300"_s << two << QRect(420, 180, 1080, 720);
        QTest::newRow("unreadable") << u"10 10 wide 800"_s << two << QRect(420, 180, 1080, 720);
        QTest::newRow("no screens") << QString() << QList<QRect>{} << QRect(0, 0, 1080, 720);
        QTest::newRow("saved maximised: the frame it un-maximises to")
            << u"2000 100 1200 800 maximized"_s << two << QRect(2000, 100, 1200, 800);
        // The four numbers alone would fit the first screen, so getting the default shows that the
        // extra word voids the whole string.
        QTest::newRow("an unknown word after the frame") << u"100 80 1200 800 minimized"_s << two
                                                         << QRect(420, 180, 1080, 720);
    }

    void dashboardFrame()
    {
        QFETCH(QString, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, frame);
        const std::optional<QRect> decoded = saved.isEmpty() ? std::nullopt : DashboardFrame::decode(saved);
        QCOMPARE(DashboardFrame::initialFrame(decoded, screens), frame);
        QCOMPARE(DashboardFrame::decodeMaximized(saved), saved.endsWith(u" maximized"_s));
        // What was decoded must encode to the same string, even in a row where the frame is then
        // turned down for lack of its screen.
        if (decoded)
            QCOMPARE(DashboardFrame::encode(*decoded, DashboardFrame::decodeMaximized(saved)), saved);
    }

    void dashboardKeptWithinTheScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("kept");
        QTest::newRow("inside: left alone") << QRect(100, 100, 1080, 750) << QRect(100, 100, 1080, 750);
        // The bottom would be at 155 + 752 = 907 on a screen 900 high, so y becomes 900 - 752 =
        // 148 and the size stays.
        QTest::newRow("the borders past the bottom: moved up") << QRect(260, 155, 1082, 752)
                                                              << QRect(260, 148, 1082, 752);
        QTest::newRow("the title bar above the top: moved down") << QRect(260, -23, 1082, 752)
                                                                << QRect(260, 0, 1082, 752);
        QTest::newRow("past the right edge: moved left") << QRect(900, 100, 1082, 752) << QRect(518, 100, 1082, 752);
        // Moving can't help a height of 1002 on 900, so this is the row where the size is cut too.
        QTest::newRow("taller than the screen: as tall as it, at its top")
            << QRect(0, 20, 1600, 1002) << QRect(0, 0, 1600, 900);
    }

    void dashboardKeptWithinTheScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, kept);
        QCOMPARE(DashboardFrame::keptWithin(frame, QRect(0, 0, 1600, 900)), kept);
        // A second screen to the right keeps the frame on its own area.
        QCOMPARE(DashboardFrame::keptWithin(frame.translated(1600, 0), QRect(1600, 0, 1600, 900)),
                 kept.translated(1600, 0));
    }
};

} // namespace DesktopEntryTest

QTEST_GUILESS_MAIN(DesktopEntryTest::tst_DesktopEntry)
#include "tst_DesktopEntry.moc"
