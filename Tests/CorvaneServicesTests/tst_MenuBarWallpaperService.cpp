/*
 * Tests a service that paints a black band over the top of each screen's desktop picture and later
 * puts the original pictures back. Each test starts from a fresh in-memory desktop with two
 * screens, a fresh in-memory settings store and an emptied folder for generated pictures. Turning
 * the band on records the original path in the store under the screen's key, writes a PNG and
 * shows it. Turning it off sets the recorded pictures again and drops their records. The tests
 * therefore compare three things: the desktop's state, the stored records and the files on disk.
 */
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvaneServices/Wallpaper/InMemoryDesktopWallpaper.h"
#include "CorvaneServices/Wallpaper/MenuBarWallpaperService.h"

#include "HeldDesktopWallpaper.h"
#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>

#include <QCoro/QCoroTask>

#include <future>
#include <memory>

using namespace Qt::StringLiterals;
namespace MenuBarWallpaperServiceTest {

using Screen = InMemoryDesktopWallpaper::Screen;
using Originals = QMap<QString, QString>;

namespace {

// Any two of these colours, and each of them and black, differ by 200 in at least one channel, far
// beyond the tolerance of 8 in near(), so no quarter passes for another or for the band.
const QColor topLeft(200, 0, 0);
const QColor topRight(0, 200, 0);
const QColor bottomLeft(0, 0, 200);
const QColor bottomRight(200, 200, 0);

/// A picture of four coloured quarters, so stretching and cropping show in the corners.
QImage quarters(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The halves round down and the right and lower quarters take the remainder: a width of 5
    // gives 2 and 3. That way every pixel is painted, which matters because a new QImage starts
    // with undefined contents.
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, w, h, topLeft);
    painter.fillRect(w, 0, size.width() - w, h, topRight);
    painter.fillRect(0, h, w, size.height() - h, bottomLeft);
    painter.fillRect(w, h, size.width() - w, size.height() - h, bottomRight);
    return image;
}

/// Colours are compared loosely: smooth scaling blends a little near the quarters' edges.
bool near(QColor actual, QColor expected)
{
    return qAbs(actual.red() - expected.red()) <= 8 && qAbs(actual.green() - expected.green()) <= 8
        && qAbs(actual.blue() - expected.blue()) <= 8;
}

/// Checks the band and the four quarters of a composed picture.
void verifyComposition(const QImage &composed, const WallpaperScreen &screen, int band)
{
    QCOMPARE(composed.size(), screen.frame.size());
    const int w = composed.width();
    const int h = composed.height();
    // The band's four corners and the middle of its last row must be exactly black, without
    // tolerance, so the picture may not blend into the band.
    for (const QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(w / 2, band - 1), QPoint(0, band - 1),
                           QPoint(w - 1, band - 1)})
        QVERIFY2(composed.pixelColor(p) == QColor(Qt::black), qPrintable(u"band at %1,%2"_s.arg(p.x()).arg(p.y())));
    // Halfway between the band's lower edge and the middle of the screen, to stay clear of both:
    // with a height of 200 and a band of 30 this is (30 + 100) / 2 = 65.
    const int upper = (band + h / 2) / 2;
    QVERIFY(near(composed.pixelColor(w / 4, upper), topLeft));
    QVERIFY(near(composed.pixelColor(3 * w / 4, upper), topRight));
    QVERIFY(near(composed.pixelColor(w / 4, 3 * h / 4), bottomLeft));
    QVERIFY(near(composed.pixelColor(3 * w / 4, 3 * h / 4), bottomRight));
    // The picture reaches every edge below the band: stretched, neither cropped nor boxed.
    QVERIFY(near(composed.pixelColor(0, band + 1), topLeft));
    QVERIFY(near(composed.pixelColor(w - 1, band + 1), topRight));
    QVERIFY(near(composed.pixelColor(0, h - 1), bottomLeft));
    QVERIFY(near(composed.pixelColor(w - 1, h - 1), bottomRight));
}

// Builds a screen whose visible frame is the full frame with only its top edge lowered by the
// bar's height. A frame at y 200 with a bar of 40 becomes visible from y 240, with the other three
// edges unchanged.
WallpaperScreen screen(const QString &key, QRect frame, int barHeight)
{
    return {key, frame, frame.adjusted(0, barHeight, 0, 0)};
}

} // namespace

// Qt Test calls initTestCase() once and init() before every test function and every data row, so
// no row sees what an earlier one left on the desktop, in the store or in the generated folder.
class tst_MenuBarWallpaperService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // This has to come before any path is asked for, because init() deletes the default
        // generated folder with all its contents.
        TestEnvironment::isolateUserFolders();
        QVERIFY(MenuBarWallpaperService::defaultGeneratedDirectory().endsWith(u"/Corvane/MenuBarBackground"_s));
    }

    void init()
    {
        m_pictures = std::make_unique<QTemporaryDir>();
        QVERIFY(m_pictures->isValid());
        m_generated = MenuBarWallpaperService::defaultGeneratedDirectory();
        // The folder's path is the same for every test, and some tests check that a picture or the
        // folder itself does not exist, so leftovers would spoil them.
        QDir(m_generated).removeRecursively();
        m_first = m_pictures->filePath(u"first.png"_s);
        m_second = m_pictures->filePath(u"second.jpg"_s);
        QVERIFY(quarters({64, 48}).save(m_first, "PNG"));
        // JPEG is lossy; the highest quality keeps the colours close enough for near() after
        // scaling.
        QVERIFY(quarters({40, 40}).save(m_second, "JPEG", 100));
        m_defaults = SettingsStore::inMemory();
        // The two screens differ on purpose: the first has a bar of 30 and default options, the
        // second is placed off the origin, has no bar, a JPEG picture and options of its own.
        m_desktop = std::make_unique<InMemoryDesktopWallpaper>(QList<Screen>{
            {screen(u"1"_s, QRect(0, 0, 320, 200), 30), QUrl::fromLocalFile(m_first), {}},
            {screen(u"2"_s, QRect(320, 40, 160, 240), 0), QUrl::fromLocalFile(m_second), {3, false}},
        });
        // Built last, since the service is handed the desktop and the store created above.
        m_service = std::make_unique<MenuBarWallpaperService>(*m_desktop, *m_defaults);
    }

    void bandHeight_data()
    {
        QTest::addColumn<WallpaperScreen>("screen");
        QTest::addColumn<int>("expected");
        const QRect frame(0, 0, 1920, 1080);
        // The band is as high as the gap between the tops of the full and the visible frame, but
        // at least 24: a gap of 32 stays 32, while 10 and 0 become 24.
        QTest::newRow("bar 32 high") << screen(u"1"_s, frame, 32) << 32;
        QTest::newRow("bar takes no room") << screen(u"1"_s, frame, 0) << 24;
        QTest::newRow("bar thinner than 24") << screen(u"1"_s, frame, 10) << 24;
        // The gap is relative to the screen's own top: the visible frame starts at 240 and the
        // frame at 200, which gives 40 and not 240.
        QTest::newRow("screen right of and below another") << screen(u"1"_s, QRect(1920, 200, 1280, 800), 40) << 40;
        QTest::newRow("no visible frame") << WallpaperScreen{u"1"_s, frame, QRect()} << 24;
    }

    void bandHeight()
    {
        QFETCH(WallpaperScreen, screen);
        QFETCH(int, expected);
        QCOMPARE(MenuBarWallpaperService::bandHeight(screen), expected);
    }

    void composition_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<WallpaperScreen>("screen");
        QTest::addColumn<int>("band");
        // Width and height scale independently: 400 by 100 becomes 200 by 300, half as wide and
        // three times as high.
        QTest::newRow("wide picture on a tall screen") << QSize(400, 100) << screen(u"1"_s, QRect(0, 0, 200, 300), 30) << 30;
        QTest::newRow("small square picture on a wide screen") << QSize(8, 8) << screen(u"1"_s, QRect(0, 0, 480, 120), 0) << 24;
        // The negative position must not leak into the result: the composed picture starts at 0,0
        // and the band is -374 - (-400) = 26 high.
        QTest::newRow("same proportions, placed screen") << QSize(160, 100) << screen(u"1"_s, QRect(-640, -400, 320, 200), 26) << 26;
    }

    void composition()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(WallpaperScreen, screen);
        QFETCH(int, band);
        verifyComposition(MenuBarWallpaperService::composeBlackBand(quarters(pictureSize), screen), screen, band);

        // The same composition on a worker thread.
        const QImage picture = quarters(pictureSize);
        // The lambda captures copies, so the worker uses no variable of the test's thread. get()
        // waits for the result before it is checked.
        std::future<QImage> worker = std::async(std::launch::async, [picture, screen] {
            return MenuBarWallpaperService::composeBlackBand(picture, screen);
        });
        verifyComposition(worker.get(), screen, band);
    }

    void compositionOfNothing()
    {
        const WallpaperScreen usual = screen(u"1"_s, QRect(0, 0, 100, 100), 0);
        // A null picture or an empty frame gives a null image, and a file that cannot be loaded
        // gives no value at all.
        QVERIFY(MenuBarWallpaperService::composeBlackBand(QImage(), usual).isNull());
        QVERIFY(MenuBarWallpaperService::composeBlackBand(quarters({4, 4}), WallpaperScreen{u"1"_s, QRect(), QRect()}).isNull());
        QCOMPARE(MenuBarWallpaperService::blackBandImage(m_pictures->filePath(u"absent.png"_s), usual), std::nullopt);
        // A band taller than the screen covers all of it.
        const QImage tiny = MenuBarWallpaperService::composeBlackBand(quarters({4, 4}), screen(u"1"_s, QRect(0, 0, 50, 10), 0));
        QCOMPARE(tiny.size(), QSize(50, 10));
        QCOMPARE(tiny.pixelColor(25, 9), QColor(Qt::black));
    }

    void pictureFileName_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("display number") << u"1"_s << u"1.png"_s;
        QTest::newRow("connector name") << u"HDMI-1"_s << u"HDMI-1.png"_s;
        QTest::newRow("space") << u"DP 2"_s << u"DP_2.png"_s;
        // Each slash becomes an underscore while dots stay, so the key yields a plain file name
        // and cannot point outside the generated folder.
        QTest::newRow("path separators") << u"../../x"_s << u".._.._x.png"_s;
    }

    void pictureFileName()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(MenuBarWallpaperService::pictureFileName(key), expected);
    }

    void turningOnBandsEveryScreen()
    {
        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(true)));

        QCOMPARE(m_service->originals(), (Originals{{u"1"_s, m_first}, {u"2"_s, m_second}}));
        const QList<Screen> screens = m_desktop->state();
        for (const Screen &entry : screens) {
            const QString png = m_generated + u'/' + entry.screen.key + u".png"_s;
            QCOMPARE(entry.picture, QUrl::fromLocalFile(png));
            // The options end up as the defaults on both screens, although the second one began
            // with its own.
            QCOMPARE(entry.options, DesktopPictureOptions{});
            QImage written(png, "PNG");
            QVERIFY(!written.isNull());
            // The file is read back from disk, so this covers what was saved as well as what was
            // composed: a band of 30 on the first screen and 24 on the second.
            verifyComposition(written, entry.screen, MenuBarWallpaperService::bandHeight(entry.screen));
        }
    }

    void turningOnTwiceComposesNothingNew()
    {
        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(true)));
        const QList<Screen> banded = m_desktop->state();
        const int changes = m_desktop->pictureChanges();
        // Even a picture changed since does not get a new band.
        QList<Screen> changed = banded;
        // The second screen now shows another picture but still has a record. The record decides:
        // the screen is left alone and its record keeps naming the older picture.
        changed[1].picture = QUrl::fromLocalFile(m_first);
        m_desktop->setState(changed);

        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(true)));

        QCOMPARE(m_desktop->pictureChanges(), changes);
        QCOMPARE(m_desktop->state(), changed);
        QCOMPARE(m_service->originals(), (Originals{{u"1"_s, m_first}, {u"2"_s, m_second}}));
    }

    void screensThatAreNotBanded_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("recorded");
        // An unreadable local file is still recorded, because recording does not depend on
        // composing. The rows below have no local original to record.
        QTest::newRow("picture cannot be read") << u"junk.png"_s << true;
        QTest::newRow("no picture") << QString() << false;
        QTest::newRow("picture on the web") << u"https://example.com/a.png"_s << false;
        // Recording a generated picture as the original would make turning off show the band
        // again.
        QTest::newRow("our own banded picture showing, record lost") << u"generated"_s << false;
    }

    void screensThatAreNotBanded()
    {
        QFETCH(QString, picture);
        QFETCH(bool, recorded);
        QUrl url;
        // Two names stand for files prepared here; any other text is used as the URL itself, and
        // an empty one leaves the URL empty.
        if (picture == u"junk.png"_s) {
            QFile junk(m_pictures->filePath(picture));
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("not an image");
            url = QUrl::fromLocalFile(junk.fileName());
        } else if (picture == u"generated"_s) {
            QVERIFY(QDir().mkpath(m_generated));
            // The size of 10 by 10 serves as a mark: had the service composed over this file, it
            // would measure 320 by 200 in the check below.
            QVERIFY(quarters({10, 10}).save(m_generated + u"/1.png"_s, "PNG"));
            url = QUrl::fromLocalFile(m_generated + u"/1.png"_s);
        } else if (!picture.isEmpty()) {
            url = QUrl(picture);
        }
        QList<Screen> screens = m_desktop->state();
        screens[0].picture = url;
        m_desktop->setState(screens);

        // The call reports success even when a screen is skipped.
        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(true)));

        QCOMPARE(m_desktop->state().at(0).picture, url);
        QCOMPARE(m_service->originals().contains(u"1"_s), recorded);
        if (recorded)
            QCOMPARE(m_service->originals().value(u"1"_s), url.toLocalFile());
        if (picture == u"generated"_s)
            QCOMPARE(QImage(m_generated + u"/1.png"_s).size(), QSize(10, 10));
        else
            QVERIFY(!QFile::exists(m_generated + u"/1.png"_s));
        // The other screen is banded all the same.
        QCOMPARE(m_desktop->state().at(1).picture, QUrl::fromLocalFile(m_generated + u"/2.png"_s));

        // Turning off sets what was recorded (the same unreadable picture) and nothing else.
        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(false)));
        QCOMPARE(m_desktop->state().at(0).picture, url);
        QCOMPARE(m_desktop->state().at(1).picture, QUrl::fromLocalFile(m_second));
        QVERIFY(!m_defaults->contains(SettingKeys::menuBarWallpaperOriginals));
    }

    // Both screens have an empty key and fall back to "0". The first one takes the record and the
    // file 0.png; the second then finds that key recorded and keeps its picture, so the first
    // record is not overwritten.
    void screensWithoutNumberShareKeyZero()
    {
        m_desktop->setState({
            {screen(QString(), QRect(0, 0, 320, 200), 30), QUrl::fromLocalFile(m_first), {}},
            {screen(QString(), QRect(320, 0, 320, 200), 30), QUrl::fromLocalFile(m_second), {}},
        });

        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(true)));

        QCOMPARE(m_service->originals(), (Originals{{u"0"_s, m_first}}));
        QCOMPARE(m_desktop->state().at(0).picture, QUrl::fromLocalFile(m_generated + u"/0.png"_s));
        QCOMPARE(m_desktop->state().at(1).picture, QUrl::fromLocalFile(m_second));
    }

    void turningOffKeepsRecordsOfAbsentScreens()
    {
        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(true)));
        const QList<Screen> banded = m_desktop->state();
        // Only the first screen remains attached, while the store still holds records for both.
        m_desktop->setState({banded.at(0)});

        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(false)));

        QCOMPARE(m_desktop->state().at(0).picture, QUrl::fromLocalFile(m_first));
        QCOMPARE(m_desktop->state().at(0).options, DesktopPictureOptions{});
        QCOMPARE(m_service->originals(), (Originals{{u"2"_s, m_second}}));

        // The screen comes back: its picture is put back at the next turning off.
        m_desktop->setState({m_desktop->state().at(0), banded.at(1)});
        // The first screen has no record any more and is banded anew. The second still has one
        // from before and already shows its band, so it is left as it is.
        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(true)));
        QCOMPARE(m_desktop->state().at(1).picture, banded.at(1).picture);
        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(false)));
        QCOMPARE(m_desktop->state().at(1).picture, QUrl::fromLocalFile(m_second));
        QVERIFY(!m_defaults->contains(SettingKeys::menuBarWallpaperOriginals));
    }

    void failedRestoreKeepsTheRecord()
    {
        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(true)));
        const Originals recorded = m_service->originals();
        m_desktop->setFailure(DesktopPictureError{DesktopPictureError::Kind::refused, u"locked"_s});

        // The result is true although the desktop refused the change. The kept records are what
        // allow a later call to restore the pictures.
        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(false)));
        QCOMPARE(m_service->originals(), recorded);

        m_desktop->setFailure(std::nullopt);
        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(false)));
        QCOMPARE(m_desktop->state().at(0).picture, QUrl::fromLocalFile(m_first));
        QVERIFY(m_service->originals().isEmpty());
    }

    void storedValueThatIsNoMap_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("absent") << QVariant();
        QTest::newRow("text") << QVariant(u"1=/a.png"_s);
        // One value that is not text invalidates the whole map, so the usable entry for screen "2"
        // is not returned either.
        QTest::newRow("map holding a number") << QVariant(QVariantMap{{u"1"_s, 5}, {u"2"_s, u"/b.png"_s}});
    }

    void storedValueThatIsNoMap()
    {
        QFETCH(QVariant, stored);
        const QString key = SettingKeys::menuBarWallpaperOriginals.name;
        m_defaults->set(key, stored);
        QVERIFY(m_service->originals().isEmpty());

        // Turning off sets nothing and removes the key anyway.
        const QList<Screen> before = m_desktop->state();
        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(false)));
        QCOMPARE(m_desktop->state(), before);
        QVERIFY(!m_defaults->contains(key));

        // Turning on records afresh.
        m_defaults->set(key, stored);
        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(true)));
        QCOMPARE(m_service->originals(), (Originals{{u"1"_s, m_first}, {u"2"_s, m_second}}));
    }

    void desktopWithOnePictureForAllScreens()
    {
        // The second argument makes this a desktop that cannot show a different picture on each
        // screen. Turning on then returns false before anything is recorded, written or changed,
        // and turning off still succeeds.
        InMemoryDesktopWallpaper shared(m_desktop->state(), false);
        MenuBarWallpaperService service(shared, *m_defaults);

        QVERIFY(!QCoro::waitFor(service.applyBlackBand(true)));
        QCOMPARE(shared.pictureChanges(), 0);
        QVERIFY(!m_defaults->contains(SettingKeys::menuBarWallpaperOriginals));
        QVERIFY(!QDir(m_generated).exists());
        QVERIFY(QCoro::waitFor(service.applyBlackBand(false)));
    }

    void turningOnWithNoScreenStoresAnEmptyMap()
    {
        m_desktop->setState({});
        QVERIFY(QCoro::waitFor(m_service->applyBlackBand(true)));
        QCOMPARE(m_defaults->map(SettingKeys::menuBarWallpaperOriginals), QVariantMap());
    }

    void destroyedWhileTheDesktopAnswers()
    {
        HeldDesktopWallpaper desktop(*m_desktop);
        auto service = std::make_unique<MenuBarWallpaperService>(desktop, *m_defaults);
        // The task starts running at once and stops at the desktop's held answer, so the service
        // is destroyed in the middle of the work. After the answer the task must finish without
        // using the service, and it does not go on to the second screen.
        QCoro::Task<bool> turningOn = service->applyBlackBand(true);
        service.reset();
        desktop.answer.set();
        QVERIFY(QCoro::waitFor(std::move(turningOn)));
        // The first screen's picture was recorded before the desktop was asked to change it.
        QCOMPARE(m_service->originals(), (Originals{{u"1"_s, m_first}}));
        QCOMPARE(m_desktop->state().at(1).picture, QUrl::fromLocalFile(m_second));
    }

private:
    std::unique_ptr<QTemporaryDir> m_pictures;
    QString m_generated;
    QString m_first;
    QString m_second;
    // Members are destroyed in reverse order, so the service goes before the desktop and the store
    // it was given.
    std::unique_ptr<SettingsStore> m_defaults;
    std::unique_ptr<InMemoryDesktopWallpaper> m_desktop;
    std::unique_ptr<MenuBarWallpaperService> m_service;
};

} // namespace MenuBarWallpaperServiceTest

// Provides the application object and event loop that QCoro::waitFor() relies on. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MenuBarWallpaperServiceTest::tst_MenuBarWallpaperService)
#include "tst_MenuBarWallpaperService.moc"
