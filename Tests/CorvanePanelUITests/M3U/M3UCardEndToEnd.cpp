// The M3U card as a user meets it, on the real model with the real playlist loader and
// player: a local playlist listing a video file, the HLS fixture and a plain-http radio loads;
// the card plays with a picture, steps with wrap-around, and pops the same picture out into a
// reused 640 × 360 window. Needs a display with OpenGL (the test runs under Xvfb) for the video
// views; skipped without one, and without GStreamer or a sound server.
#include "FakeAppModelFactory.h"
#include "ScaledWaits.h"

#include "CorvaneCore/State/AbstractAppModel.h"
#include "CorvaneFeatures/M3U/M3UFeature.h"
#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneServices/Media/MultimediaStreamPlayer.h"
#include "CorvaneServices/Media/VideoFrameFanOut.h"

#include "AsyncTestSupport.h"
#include "PrivateSoundServer.h"

#include <QCoro/QCoroTask>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtMultimedia/QMediaPlayer>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString fixtureFolder = QStringLiteral(CORVANE_TEST_DATA_DIR);

/// Colourful pixels in `area` of `image`: the test pictures, not black bars or grey chrome.
int colourfulPixels(const QImage &image, QRect area)
{
    int count = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            if (c.saturation() > 80 && c.value() > 60)
                ++count;
        }
    }
    return count;
}

void saveShot(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(folder + u'/' + name);
}

} // namespace

class tst_M3UCardEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("the video views need a display with OpenGL; the test runs under xvfb-run");
        if (!QMediaPlayer().isAvailable())
            QSKIP("Qt Multimedia has no backend here (GStreamer missing)");
        QVERIFY(m_runtime.isValid());
        m_server = PrivateSoundServer::startForProcess(m_runtime.path(), false);
        if (!m_server)
            QSKIP("no sound server to play to: pulseaudio is not installed or did not start");
    }

    void playsStepsAndPopsOut()
    {
        QTemporaryDir folder;
        const QString playlist = folder.filePath(u"tv.m3u"_s);
        {
            QFile file(playlist);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#EXTM3U\n#EXTINF:-1 group-title=\"Video\",Test Card\n"
                       + QFile::encodeName(fixtureFolder + u"/clip.ts"_s)
                       + "\n#EXTINF:-1 group-title=\"Live\",Bouncing Ball\n"
                       + QFile::encodeName(fixtureFolder + u"/hls/stream.m3u8"_s)
                       + "\n#EXTINF:-1,Old Radio\nhttp://127.0.0.1:9/old.mp3\n");
        }
        auto factory = std::make_unique<FakeAppModelFactory>();
        factory->players = [] { return std::make_unique<MultimediaStreamPlayer>(); };
        factory->playlists = [](QString source) { return M3ULoader::load(std::move(source)); };
        const auto model = AbstractAppModel::create(std::move(factory));
        AsyncTestSupport::settle();
        QCoro::waitFor(model->m3u()->loadM3U(playlist));
        QCOMPARE(model->m3u()->m3u().channels.size(), 3);
        QVERIFY(!model->m3u()->m3u().error);
        const QString clip = model->m3u()->m3u().channels.at(0).id();
        const QString stream = model->m3u()->m3u().channels.at(1).id();
        QCOMPARE(model->m3u()->m3u().currentID, std::optional<QString>(clip));

        QQuickView view;
        view.setInitialProperties({{u"m3u"_s, QVariant::fromValue(model->m3u())}});
        view.setColor(QColor(0x1c, 0x1c, 0x1e));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setSource(QUrl(u"data:text/plain,import Corvane.PanelUI\nM3UPlayerCard { "
                            "width: 300; height: 190; accent: \"#ff9f0a\" }"_s));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.resize(300, 190);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickItem *card = view.rootObject();

        // Play: buffering, then ready with a picture in the card.
        QVERIFY(QMetaObject::invokeMethod(model->m3u(), "toggleM3U"));
        QVERIFY(model->m3u()->m3u().playing);
        QVERIFY(model->m3u()->m3u().buffering);
        QTRY_VERIFY_WITH_TIMEOUT(model->m3u()->m3u().hasVideo || model->m3u()->m3u().error, 20'000);
        QVERIFY2(!model->m3u()->m3u().error, qPrintable(model->m3u()->m3u().error.value_or(QString())));
        QTRY_VERIFY_WITH_TIMEOUT(!model->m3u()->m3u().buffering, 20'000);
        QVERIFY(card->property("showsPicture").toBool());
        VideoFrameFanOut *frames = VideoFrameFanOut::of(model->m3u()->m3uVideoSource());
        QVERIFY(frames);
        QCOMPARE(frames->targetCount(), 1);
        // Qt's video sink gives up on a stream when this thread does not answer it within its own
        // short limit, and grabbing a window blocks this thread: grab only when a new frame has
        // reached the views, and open windows only once the stream's frames flow.
        auto grabOnNewFrame = [frames, seen = frames->framesCopied()](auto grab) mutable {
            if (frames->framesCopied() == seen)
                return false;
            seen = frames->framesCopied();
            return grab();
        };
        const auto framesFlow = [frames] {
            const quint64 from = frames->framesCopied();
            return TestWait::until([&] { return frames->framesCopied() >= from + 2; }, 20'000);
        };
        QImage shot;
        const bool pictured = TestWait::until(
            [&] {
                return grabOnNewFrame([&] {
                    shot = view.grabWindow();
                    return colourfulPixels(shot, QRect(0, 25, 300, 130)) > 200;
                });
            },
            30'000);
        saveShot(shot, u"m3u-card-playing.png"_s);
        QVERIFY2(pictured, "the card shows no picture");

        // Next: the HLS stream; next again wraps past the plain-http radio to the first.
        model->m3u()->stepM3U(1);
        QCOMPARE(model->m3u()->m3u().currentID, std::optional<QString>(stream));
        QVERIFY(!model->m3u()->m3u().hasVideo);
        QTRY_VERIFY_WITH_TIMEOUT(model->m3u()->m3u().hasVideo || model->m3u()->m3u().error, 30'000);
        QVERIFY2(!model->m3u()->m3u().error, qPrintable(model->m3u()->m3u().error.value_or(QString())));
        model->m3u()->stepM3U(1);
        QCOMPARE(model->m3u()->m3u().currentID, std::optional<QString>(clip));
        model->m3u()->stepM3U(-1);
        QCOMPARE(model->m3u()->m3u().currentID, std::optional<QString>(stream));
        model->m3u()->stepM3U(-1);
        QCOMPARE(model->m3u()->m3u().currentID, std::optional<QString>(clip));
        QTRY_VERIFY_WITH_TIMEOUT(model->m3u()->m3u().hasVideo || model->m3u()->m3u().error, 20'000);
        QVERIFY(!model->m3u()->m3u().error);
        QVERIFY2(framesFlow(), "the first channel's frames do not reach the card again");

        // Pop out: one 640 × 360 window titled with the channel, showing the same picture.
        QTRY_VERIFY(card->property("showsPicture").toBool());
        QVERIFY(QMetaObject::invokeMethod(card, "popOut"));
        QQmlComponent reach(view.engine());
        reach.setData("import QtQml\nimport Corvane.PanelUI\nQtObject { property var slot: M3UVideoWindow }", QUrl());
        std::unique_ptr<QObject> reacher(reach.create());
        QVERIFY2(reacher, qPrintable(reach.errorString()));
        QObject *slot = reacher->property("slot").value<QObject *>();
        QVERIFY(slot);
        auto *window = slot->property("window").value<QQuickWindow *>();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->title(), u"Test Card"_s);
        QCOMPARE(window->size(), QSize(640, 360));
        QImage popped;
        const bool poppedPicture = TestWait::until(
            [&] {
                return grabOnNewFrame([&] {
                    popped = window->grabWindow();
                    return colourfulPixels(popped, popped.rect()) > 2000;
                });
            },
            30'000);
        saveShot(popped, u"m3u-popout.png"_s);
        QVERIFY2(poppedPicture, "the pop-out window shows no picture");
        QCOMPARE(frames->targetCount(), 2);

        // The window's play button goes through the feature: the card shows the same state.
        QQuickItem *playPause = window->findChild<QQuickItem *>(u"popOutPlayPause"_s);
        QVERIFY(playPause);
        QVERIFY(model->m3u()->m3u().playing);
        const QPointF button = playPause->mapToScene(QPointF(playPause->width() / 2, playPause->height() / 2));
        // Its buttons show while the pointer is over the window.
        QTest::mouseMove(window, button.toPoint());
        QTRY_VERIFY(playPause->isVisible());
        QTest::mouseClick(window, Qt::LeftButton, {}, button.toPoint());
        QTRY_VERIFY(!model->m3u()->m3u().playing);
        QTRY_COMPARE(card->property("playing").toBool(), false);
        QTest::mouseClick(window, Qt::LeftButton, {}, button.toPoint());
        QTRY_VERIFY(model->m3u()->m3u().playing);

        // Closed, then popped out again: the same window.
        window->close();
        QTRY_VERIFY(!window->isVisible());
        // Hidden, the window takes no more frames.
        QTRY_COMPARE(frames->targetCount(), 1);
        QVERIFY(QMetaObject::invokeMethod(card, "popOut"));
        QCOMPARE(slot->property("window").value<QQuickWindow *>(), window);
        QTRY_VERIFY(window->isVisible());
        window->close();
        model->m3u()->stopM3U();
    }

private:
    QTemporaryDir m_runtime;
    std::unique_ptr<PrivateSoundServer> m_server;
};

QTEST_MAIN(tst_M3UCardEndToEnd)
#include "M3UCardEndToEnd.moc"
