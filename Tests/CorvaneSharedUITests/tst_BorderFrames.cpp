#include "CorvaneSharedUI/Borders/AnimatedPerimeterBorder.h"
#include "CorvaneSharedUI/Borders/PulsingBorder.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr auto borders = R"(
import QtQuick
import Corvane.SharedUI
Item {
    width: 300; height: 120
    property int clicks: 0
    MouseArea {
        anchors.fill: parent
        onClicked: parent.clicks += 1
    }
    AnimatedPerimeterBorder {
        objectName: "beam"
        width: 200; height: 80; cornerRadius: 20
        colors: ["red", "cyan", "red"]
    }
    PulsingBorder {
        objectName: "welcome"
        y: 40; width: 200; height: 80; cornerRadius: 20
        colors: ["#ff2d55", "#64d2ff"]
    }
}
)";

// The two borders in a shown window of their own engine.
struct Scene {
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow window;
    BorderItem *beam = nullptr;
    BorderItem *welcome = nullptr;

    bool make()
    {
        QQmlComponent component(&engine);
        component.setData(borders, QUrl(u"file:///borders.qml"_s));
        root.reset(component.create());
        if (!root) {
            qWarning() << component.errorString();
            return false;
        }
        auto *item = qobject_cast<QQuickItem *>(root.get());
        item->setParentItem(window.contentItem());
        window.resize(300, 120);
        beam = item->findChild<BorderItem *>(u"beam"_s);
        welcome = item->findChild<BorderItem *>(u"welcome"_s);
        window.show();
        return beam && welcome && QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace

// When the borders draw: frames only while shown and motion is not reduced, and never more
// often than their limits. paintRate reports how often they paint and what a paint costs.
class BorderFramesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void init()
    {
        qputenv("CORVANE_REDUCE_MOTION", "0");
    }

    void framesRunOnlyWhileShown()
    {
        Scene scene;
        QVERIFY(scene.make());
        for (BorderItem *border : {scene.beam, scene.welcome}) {
            QVERIFY(border->animating());
            QVERIFY(!border->reduceMotion());
        }
        // The limits: 15 frames a second for the trail, 30 for the pulsing border.
        QVERIFY(scene.beam->frameInterval() * 15 >= 1000);
        QVERIFY(scene.welcome->frameInterval() * 30 >= 1000);

        // A hidden border schedules nothing and paints nothing.
        scene.beam->setVisible(false);
        QVERIFY(!scene.beam->animating());
        QVERIFY(scene.welcome->animating());
        // A frame already asked for may still land.
        QTest::qWait(100);
        const int hiddenPaints = scene.beam->paintCount();
        QTest::qWait(300);
        QCOMPARE(scene.beam->paintCount(), hiddenPaints);
        scene.beam->setVisible(true);
        QVERIFY(scene.beam->animating());

        // Hidden with its parent, or with its window.
        qobject_cast<QQuickItem *>(scene.root.get())->setVisible(false);
        QVERIFY(!scene.beam->animating());
        QVERIFY(!scene.welcome->animating());
        qobject_cast<QQuickItem *>(scene.root.get())->setVisible(true);
        QVERIFY(scene.welcome->animating());
        scene.window.hide();
        QVERIFY(!scene.beam->animating());
        QVERIFY(!scene.welcome->animating());
        QTest::qWait(100);
        const int beamPaints = scene.beam->paintCount();
        const int welcomePaints = scene.welcome->paintCount();
        QTest::qWait(300);
        QCOMPARE(scene.beam->paintCount(), beamPaints);
        QCOMPARE(scene.welcome->paintCount(), welcomePaints);
    }

    void clicksPassThrough()
    {
        Scene scene;
        QVERIFY(scene.make());
        // On the beam's outline and inside the pulsing border: both are decoration only.
        QTest::mouseClick(&scene.window, Qt::LeftButton, {}, QPoint(100, 1));
        QTest::mouseClick(&scene.window, Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(scene.root->property("clicks").toInt(), 2);
    }

    void reducedMotionHoldsStill()
    {
        qputenv("CORVANE_REDUCE_MOTION", "1");
        Scene scene;
        QVERIFY(scene.make());
        for (BorderItem *border : {scene.beam, scene.welcome}) {
            QVERIFY(border->reduceMotion());
            QVERIFY(!border->animating());
        }
        // The still picture is painted, then nothing more.
        QTRY_VERIFY(scene.beam->paintCount() > 0 && scene.welcome->paintCount() > 0);
        const int beamPaints = scene.beam->paintCount();
        const int welcomePaints = scene.welcome->paintCount();
        QTest::qWait(300);
        QCOMPARE(scene.beam->paintCount(), beamPaints);
        QCOMPARE(scene.welcome->paintCount(), welcomePaints);
        QCOMPARE(static_cast<PulsingBorder *>(scene.welcome)->currentFrame().angleB, 90.0);
    }

    void paintRate()
    {
        Scene scene;
        QVERIFY(scene.make());
        const int beamStart = scene.beam->paintCount();
        const int welcomeStart = scene.welcome->paintCount();
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(1000);
        const double seconds = clock.elapsed() / 1000.0;
        qInfo("paints per second: perimeter border %.1f, pulsing border %.1f",
              (scene.beam->paintCount() - beamStart) / seconds, (scene.welcome->paintCount() - welcomeStart) / seconds);

        // What one frame costs, drawn into an image of the border's size.
        QImage image(200, 80, QImage::Format_ARGB32_Premultiplied);
        QElapsedTimer cost;
        cost.start();
        constexpr int frames = 60;
        for (int i = 0; i < frames; ++i) {
            QPainter painter(&image);
            scene.beam->paint(&painter);
        }
        const double beamMs = cost.nsecsElapsed() / 1e6 / frames;
        cost.restart();
        for (int i = 0; i < frames; ++i) {
            QPainter painter(&image);
            scene.welcome->paint(&painter);
        }
        qInfo("one paint: perimeter border %.2f ms, pulsing border %.2f ms", beamMs, cost.nsecsElapsed() / 1e6 / frames);
    }
};

QTEST_MAIN(BorderFramesTest)
#include "tst_BorderFrames.moc"
