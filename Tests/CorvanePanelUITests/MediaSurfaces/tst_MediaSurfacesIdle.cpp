#include "FeatureTestContext.h"
#include "ScriptedMediaServices.h"

#include "CorvaneFeatures/Media/MediaFeature.h"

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

// The media header over the track details band, on a media feature whose track is paused or
// playing.
constexpr auto idleScene = R"(
import QtQuick
import Corvane.PanelUI
import Corvane.Features

Window {
    id: window
    width: 680
    height: 224
    visible: true
    color: "black"
    required property MediaFeature nowPlaying
    CompactWaveState { id: look }
    Column {
        MediaHeader { objectName: "header"; width: 680; height: 78; nowPlaying: window.nowPlaying; look: look }
        TrackDetailsBand { objectName: "band"; width: 680; height: 146; nowPlaying: window.nowPlaying; look: look }
    }
}
)";

MediaSnapshot pausedSong()
{
    MediaSnapshot media;
    media.source = PlayerSource::spotify;
    media.title = u"Song"_s;
    media.artist = u"Artist"_s;
    media.album = u"Album"_s;
    media.duration = 240;
    media.position = 30;
    return media;
}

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
        FeatureTestContext context;
        ScriptedMediaService players;
        HeldArtworkService artwork;
        MediaFeature feature{context.context(), MediaServices{.players = players, .artwork = artwork,
                                                              .loadLyrics = {}, .clearLyrics = {}}};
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
    scene.feature.state()->setMedia(pausedSong());
    scene.feature.state()->setShowsTrackDetails(true);
    // Qt's initial properties dereference a component that failed to load.
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    scene.window.reset(component.createWithInitialProperties({{u"nowPlaying"_s, QVariant::fromValue(&scene.feature)}}));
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
    MediaSnapshot media = scene.feature.state()->media();
    media.isPlaying = true;
    scene.feature.state()->setMedia(media);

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
