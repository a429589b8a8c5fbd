/*
 * Plays screen announcements by emitting Qt's own signals and counts what QtScreenSource reports
 * through a signal spy. Emissions made in one go must yield no report while they run and one
 * afterwards, once settle() has returned. A second test compares the listed screens with those the
 * application knows.
 */
#include "AsyncTestSupport.h"
#include "CorvaneServices/Events/QtScreenSource.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace QtScreenSourceTest {

/// The screen adapter on the application's own (offscreen) screens. The window system's
/// announcements are played through the application's signals.
class tst_QtScreenSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whatChangesAtOnceIsReportedOnce_data()
    {
        QTest::addColumn<QStringList>("announcements");

        QTest::newRow("one screen swapped for another") << QStringList{u"added"_s, u"removed"_s};
        QTest::newRow("removal announced first") << QStringList{u"removed"_s, u"added"_s};
        QTest::newRow("a screen added") << QStringList{u"added"_s};
        QTest::newRow("a screen removed") << QStringList{u"removed"_s};
        // Mixes two kinds of signal, one from the application and one from the screen itself,
        // which must still merge into one report.
        QTest::newRow("added, then resized") << QStringList{u"added"_s, u"resized"_s};
    }

    void whatChangesAtOnceIsReportedOnce()
    {
        QFETCH(QStringList, announcements);
        QScreen *screen = QGuiApplication::primaryScreen();
        // Stops the test here on null, before the screen is dereferenced below.
        QVERIFY(screen);

        QtScreenSource source;
        QSignalSpy changed(&source, &ScreenSource::screensChanged);
        for (const QString &announcement : std::as_const(announcements)) {
            if (announcement == u"added")
                Q_EMIT qGuiApp->screenAdded(screen);
            else if (announcement == u"removed")
                Q_EMIT qGuiApp->screenRemoved(screen);
            else
                Q_EMIT screen->geometryChanged(screen->geometry());
        }
        QCOMPARE(changed.size(), 0); // a removed screen is still listed while it is announced
        AsyncTestSupport::settle();
        QCOMPARE(changed.size(), 1);

        // A later change is a change of its own.
        Q_EMIT screen->geometryChanged(screen->geometry());
        // The spy keeps its earlier entry, so a second report brings the total to 2.
        AsyncTestSupport::settle();
        QCOMPARE(changed.size(), 2);
    }

    void screensAreListedWithTheirNames()
    {
        QtScreenSource source;
        const QList<ScreenInfo> screens = source.screens();
        QCOMPARE(screens.size(), QGuiApplication::screens().size());
        QVERIFY(!screens.isEmpty());
        // Pins both the order and the id: the primary screen comes first and is identified by its
        // name.
        QCOMPARE(screens.first().id, QGuiApplication::primaryScreen()->name());
    }
};

} // namespace QtScreenSourceTest

// The tests use qGuiApp and its screens, so they need the application object this macro creates.
QTEST_MAIN(QtScreenSourceTest::tst_QtScreenSource)
#include "tst_QtScreenSource.moc"
