#include "CorvaneCore/State/Features/NowPlayingState.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace MediaSurfacesIdleTest {

namespace {

// The media header over the track details band, on a now-playing state whose track is paused
// or playing.
constexpr auto idleScene = R"(
import QtQuick
import Corvane.PanelUI
import Corvane.Core

Window {
    width: 680
    height: 224
    visible: true
    color: "black"
    property alias nowPlaying: fake
    NowPlayingState {
        id: fake
        media: MediaSurfaceLogic.snapshot({ source: "Spotify", title: "Song", artist: "Artist",
                                            album: "Album", duration: 240, position: 30, isPlaying: false })
        showsTrackDetails: true
    }
    Column {
        MediaHeader { objectName: "header"; width: 680; height: 78; nowPlaying: fake }
        TrackDetailsBand { objectName: "band"; width: 680; height: 146; nowPlaying: fake }
    }
}
)";

} // namespace

/// What the media surfaces cost while nothing moves: with the track paused no frame is drawn;
/// while it plays the band's tick moves the elapsed text and the bar and keeps its items.
class tst_MediaSurfacesIdle : public QObject
{
    Q_OBJECT

private slots:
    void pausedDrawsNothing();
    void playingTicksKeepTheBandsItems();

private:
    struct Scene {
        QQmlEngine engine;
        std::unique_ptr<QObject> window;
        int frames = 0;
    };
    static void load(Scene &scene);
};

void tst_MediaSurfacesIdle::load(Scene &scene)
{
    QQmlComponent component(&scene.engine);
    component.setData(idleScene, QUrl(u"qrc:/idle/Scene.qml"_s));
    scene.window.reset(component.create());
    QVERIFY2(scene.window, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(scene.window.get());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    connect(window, &QQuickWindow::frameSwapped, window, [&scene] { ++scene.frames; });
}

void tst_MediaSurfacesIdle::pausedDrawsNothing()
{
    Scene scene;
    load(scene);
    // Let the first frames and any settling animation pass, then watch for ten seconds.
    QTest::qWait(1500);
    scene.frames = 0;
    QTest::qWait(10'000);
    qInfo("Frames drawn in 10 s with the track paused: %d", scene.frames);
    QCOMPARE(scene.frames, 0);
}

void tst_MediaSurfacesIdle::playingTicksKeepTheBandsItems()
{
    Scene scene;
    load(scene);
    auto *nowPlaying = scene.window->property("nowPlaying").value<NowPlayingState *>();
    QVERIFY(nowPlaying);
    MediaSnapshot media = nowPlaying->media();
    media.isPlaying = true;
    nowPlaying->setMedia(media);

    auto *band = scene.window->findChild<QQuickItem *>(u"band"_s);
    QVERIFY(band);
    const QList<QQuickItem *> items = band->findChildren<QQuickItem *>();
    scene.frames = 0;
    QObject *tick = band->findChild<QObject *>(u"positionTick"_s);
    QVERIFY(tick && tick->property("running").toBool());
    const QDateTime before = band->property("now").toDateTime();
    QTRY_VERIFY(band->property("now").toDateTime() > before);
    QTRY_VERIFY(band->property("now").toDateTime() > before.addMSecs(900));
    QCOMPARE(band->findChildren<QQuickItem *>(), items);
    // The count above sees frames when something moves.
    QVERIFY(scene.frames > 0);
}

} // namespace MediaSurfacesIdleTest

QTEST_MAIN(MediaSurfacesIdleTest::tst_MediaSurfacesIdle)
#include "tst_MediaSurfacesIdle.moc"
