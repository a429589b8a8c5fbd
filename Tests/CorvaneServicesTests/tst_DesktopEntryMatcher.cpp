/*
 * Looks up apps by window instance, window class and executable name in two folders of desktop
 * entries, and compares the whole FrontmostApp that comes back. The rows cover the different ways
 * to find an entry, then the fallbacks when none fits. A separate test gives the X11 tracker,
 * which takes a matcher, a display it cannot reach.
 */
#include "CorvaneServices/ScreenTime/DesktopEntryMatcher.h"
#include "CorvaneServices/ScreenTime/X11FrontmostAppTracker.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DesktopEntryMatcherTest {

class tst_DesktopEntryMatcher : public QObject
{
    Q_OBJECT

private slots:
    void match_data();
    void match();
    void noDisplayMeansNoTracking();
};

void tst_DesktopEntryMatcher::match_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("wmClass");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<std::optional<FrontmostApp>>("expected");

    // Builds the expected result; the last field is true in each row that expects an app,
    // including those named only by their window.
    auto app = [](const QString &id, const QString &name) { return std::optional(FrontmostApp{id, name, true}); };
    QTest::newRow("startup window class") << u"example-editor"_s << u"Example-editor"_s << QString()
                                          << app(u"org.example.Editor"_s, u"Editor"_s);
    // Case is ignored in the comparison, and the result carries the entry's own spelling:
    // Firefox-esr finds firefox-esr.
    QTest::newRow("identifier equal to the class") << u"Navigator"_s << u"Firefox-esr"_s << QString()
                                                   << app(u"firefox-esr"_s, u"Firefox ESR"_s);
    QTest::newRow("last part of a reverse-domain identifier; the user's entry wins")
        << u"files"_s << u"Files"_s << QString() << app(u"org.example.Files"_s, u"My Files"_s);
    // Neither "main" nor "Main" leads to an entry, so the executable decides. The identifier
    // vendor-tool includes the folder.
    QTest::newRow("the executable, in a vendor folder") << u"main"_s << u"Main"_s << u"tool"_s
                                                        << app(u"vendor-tool"_s, u"Vendor Tool"_s);
    QTest::newRow("the executable, quoted with a space in its folder")
        << u"skyreader-bin"_s << u"Skyreader-bin"_s << u"skyreader"_s << app(u"sky-reader"_s, u"Sky Reader"_s);
    // With no usable entry the class serves as both identifier and name, ahead of the instance
    // "ghost".
    QTest::newRow("hidden entries do not count; the class names the app")
        << u"ghost"_s << u"Ghost"_s << QString() << app(u"Ghost"_s, u"Ghost"_s);
    QTest::newRow("only an instance") << u"xterm"_s << QString() << QString() << app(u"xterm"_s, u"xterm"_s);
    // An executable alone is not enough, although "tool" finds an entry in the vendor folder row
    // above.
    QTest::newRow("nothing to go by") << QString() << QString() << u"tool"_s << std::optional<FrontmostApp>();
}

void tst_DesktopEntryMatcher::match()
{
    QFETCH(QString, instance);
    QFETCH(QString, wmClass);
    QFETCH(QString, executable);
    QFETCH(std::optional<FrontmostApp>, expected);

    // The user's folder comes before the system's; the row for "files" expects the user's entry to
    // win.
    DesktopEntryMatcher matcher({QStringLiteral(CORVANE_TEST_DATA_DIR "/screentime/user"),
                                 QStringLiteral(CORVANE_TEST_DATA_DIR "/screentime/system")});
    QCOMPARE(matcher.match(instance, wmClass, executable), expected);
}

void tst_DesktopEntryMatcher::noDisplayMeansNoTracking()
{
    // No X server at that address: the tracker says it cannot tell, and tells nothing.
    X11FrontmostAppTracker tracker(DesktopEntryMatcher(QStringList()), ":99999");
    QVERIFY(!tracker.isAvailable());
    QCOMPARE(tracker.frontmostApp(), std::nullopt);
}

} // namespace DesktopEntryMatcherTest

QTEST_GUILESS_MAIN(DesktopEntryMatcherTest::tst_DesktopEntryMatcher)
#include "tst_DesktopEntryMatcher.moc"
