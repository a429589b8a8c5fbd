#include "CorvaneSharedUI/Borders/AnimatedPerimeterBorder.h"
#include "CorvaneSharedUI/Borders/BorderGradients.h"
#include "CorvaneSharedUI/Borders/BoxBlur.h"
#include "CorvaneSharedUI/Borders/PulsingBorder.h"
#include "CorvaneSharedUI/Borders/ReferenceClock.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QScopeGuard>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace BorderFramesTest {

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

// The tall beam with other corners, height and colours from the start.
constexpr auto changedTallBeam = R"(
import QtQuick
import Corvane.SharedUI
AnimatedPerimeterBorder {
    width: 400; height: 700; topLeftRadius: 30; topRightRadius: 12; cornerRadius: 8
    lineWidth: 2; glowRadius: 24; baseLineWidth: 1
    colors: ["#30d158", "#ffd60a"]
    %1
}
)";

// The beam of a tall panel, on its own; %1 more settings.
constexpr auto tallBeam = R"(
import QtQuick
import Corvane.SharedUI
AnimatedPerimeterBorder {
    width: 400; height: 900; topLeftRadius: 12; topRightRadius: 12; cornerRadius: 28
    lineWidth: 2; glowRadius: 24; baseLineWidth: 1
    colors: ["#ff2d55", "#64d2ff", "#ff2d55"]
    %1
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

// The tall beam in a black window of its own.
struct TallBeam {
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow window;
    BorderItem *beam = nullptr;

    bool make(const QString &settings, const char *source = tallBeam)
    {
        QQmlComponent component(&engine);
        component.setData(QString::fromUtf8(source).arg(settings).toUtf8(), QUrl(u"file:///tall.qml"_s));
        root.reset(component.create());
        beam = qobject_cast<BorderItem *>(root.get());
        if (!beam) {
            qWarning() << component.errorString();
            return false;
        }
        window.setColor(Qt::black);
        window.resize(400, 900);
        beam->setParentItem(window.contentItem());
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // The window shows what the border paints whole at the frame's moment.
    void verifyShowsTheWholeFrame()
    {
        const QImage shown = window.grabWindow().convertToFormat(QImage::Format_ARGB32);
        QImage whole(400, 900, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        {
            QPainter painter(&whole);
            beam->paint(&painter);
        }
        QImage expected(400, 900, QImage::Format_ARGB32);
        expected.fill(Qt::black);
        {
            QPainter painter(&expected);
            painter.drawImage(0, 0, whole);
        }
        QCOMPARE(shown.size(), expected.size());
        int lit = 0;
        int different = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = expected.pixel(x, y);
                const QRgb b = shown.pixel(x, y);
                lit += qGray(a) > 8;
                different += std::abs(qRed(a) - qRed(b)) > 12 || std::abs(qGreen(a) - qGreen(b)) > 12
                    || std::abs(qBlue(a) - qBlue(b)) > 12;
            }
        }
        QVERIFY2(lit > 1000, qPrintable(QString::number(lit)));
        QVERIFY2(different * 1000 <= lit, qPrintable(u"%1 of %2 lit pixels differ"_s.arg(different).arg(lit)));
    }
};

// The pulsing border of a shown scene, on a reference clock the test sets.
struct WelcomeOnClock {
    Scene scene;
    double seconds = 0;
    PulsingBorder *welcome = nullptr;

    bool make()
    {
        if (!scene.make())
            return false;
        welcome = static_cast<PulsingBorder *>(scene.welcome);
        ReferenceClock::setSource([this] { return seconds; });
        return true;
    }
    ~WelcomeOnClock() { ReferenceClock::setSource({}); }
};

// The pulsing border drawn the straightforward way, as a reference: each glow is the ring of
// spots stroked in colour, then blurred, at half the border's size.
QImage referenceWelcomeFrame(PulsingBorder &border, QSize size)
{
    const PulsingBorderFrame frame = border.currentFrame();
    const QPainterPath path = border.outline();
    const QPointF centre = border.boundingRect().center();
    const QConicalGradient spotsA = BorderGradients::spots(border.colorList(), centre, frame.angleA);
    const QConicalGradient spotsB = BorderGradients::spots(border.colorList(), centre, frame.angleB);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipPath(path);
    const auto glow = [&](const QBrush &brush, double width, double blur, double opacity) {
        QImage layer((QSizeF(size) * 0.5).toSize(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            QPainter layerPainter(&layer);
            layerPainter.setRenderHint(QPainter::Antialiasing);
            layerPainter.scale(0.5, 0.5);
            layerPainter.setClipPath(path);
            layerPainter.setPen(QPen(brush, 2 * width));
            layerPainter.drawPath(path);
        }
        boxBlur(layer, blur / 4);
        painter.setOpacity(opacity);
        painter.drawImage(QRectF(QPointF(), QSizeF(size)), layer);
    };
    glow(spotsA, frame.wideGlowWidth, PulsingBorderFrame::wideGlowBlur, frame.wideGlowOpacity);
    glow(spotsB, frame.counterGlowWidth, PulsingBorderFrame::counterGlowBlur, frame.counterGlowOpacity);
    painter.setOpacity(frame.lineOpacity);
    painter.setPen(QPen(spotsA, 2 * border.lineWidth()));
    painter.drawPath(path);
    return image;
}

// Mean difference of two pictures of one size, per channel, 0...255.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const uchar *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const uchar *>(b.constScanLine(y));
        for (int x = 0; x < a.width() * 4; ++x)
            sum += std::abs(int(lineA[x]) - int(lineB[x]));
    }
    return sum / (double(a.width()) * a.height() * 4);
}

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

    // The glows' blur is worked out once per size and stroke width, not in every frame: a
    // breath goes through a handful of widths, and later breaths blur nothing.
    void welcomeGlowBlursOncePerWidth()
    {
        WelcomeOnClock on;
        QVERIFY(on.make());
        PulsingBorder &welcome = *on.welcome;
        const auto paintFor = [&](double from, double to) {
            QImage image(200, 80, QImage::Format_ARGB32_Premultiplied);
            for (on.seconds = from; on.seconds < to; on.seconds += 1.0 / 30) {
                QPainter painter(&image);
                welcome.paint(&painter);
            }
        };
        paintFor(0, PulsingBorderFrame::defaultPeriod);
        // The wide glow breathes from 12 to 22 points: eleven whole widths, and the counter glow.
        const qsizetype afterOneBreath = welcome.cachedGlowMasks();
        QVERIFY2(afterOneBreath > 2 && afterOneBreath <= 12, qPrintable(QString::number(afterOneBreath)));
        paintFor(10, 20);
        QCOMPARE(welcome.cachedGlowMasks(), afterOneBreath);

        // Another size makes new rings and lets the old ones go.
        welcome.setWidth(240);
        paintFor(0, 0.01);
        QCOMPARE(welcome.cachedGlowMasks(), 2);
    }

    // Colouring a ring blurred once looks like blurring the coloured ring in every frame.
    void welcomeGlowLooksLikeABlurredColouredRing()
    {
        WelcomeOnClock on;
        QVERIFY(on.make());
        PulsingBorder &welcome = *on.welcome;
        for (on.seconds = 0; on.seconds < 4; on.seconds += 0.37) {
            QImage drawn(200, 80, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            {
                QPainter painter(&drawn);
                welcome.paint(&painter);
            }
            const QImage reference = referenceWelcomeFrame(welcome, drawn.size());
            QImage blank(drawn.size(), drawn.format());
            blank.fill(Qt::transparent);
            const double difference = meanDifference(drawn, reference);
            const double light = meanDifference(drawn, blank);
            // Not a blank picture compared with another.
            QVERIFY(light > 2);
            QVERIFY2(difference < light / 8, qPrintable(u"at %1 s: mean difference %2"_s.arg(on.seconds).arg(difference)));
        }
    }

    // A frame of a tall panel's beam repaints tiles along the outline, not all the outline
    // encloses, and the tiles together show the frame the border paints whole.
    void framesRepaintTilesAlongTheOutline()
    {
        double seconds = 1234.5;
        ReferenceClock::setSource([&seconds] { return seconds; });
        const auto restore = qScopeGuard([] { ReferenceClock::setSource({}); });
        TallBeam tall;
        QVERIFY(tall.make({}));

        double painted = 0;
        for (const QRectF &area : tall.beam->paintedAreas())
            painted += area.width() * area.height();
        QVERIFY2(painted < 0.2 * 400 * 900, qPrintable(QString::number(painted)));

        QTRY_VERIFY(tall.beam->paintCount() > 0);
        tall.verifyShowsTheWholeFrame();
        if (QTest::currentTestFailed())
            return;
        // The picture a frame later, the whole of it repainted or not.
        const int paints = tall.beam->paintCount();
        seconds += 1.0 / 15;
        QTRY_VERIFY(tall.beam->paintCount() > paints);
        tall.verifyShowsTheWholeFrame();
    }

    // The outline and the trail's colours are kept from frame to frame: a beam whose corners,
    // size and colours change draws what a beam made with the new ones draws.
    void changedBorderDrawsAsANewOne()
    {
        ReferenceClock::setSource([] { return 1234.5; });
        const auto restore = qScopeGuard([] { ReferenceClock::setSource({}); });
        TallBeam changed;
        QVERIFY(changed.make({}));
        QTRY_VERIFY(changed.beam->paintCount() > 0);
        const int paints = changed.beam->paintCount();
        changed.beam->setColors({QColor(u"#30d158"_s), QColor(u"#ffd60a"_s)});
        changed.beam->setProperty("topLeftRadius", 30.0);
        changed.beam->setProperty("cornerRadius", 8.0);
        changed.beam->setHeight(700);
        TallBeam made;
        QVERIFY(made.make({}, changedTallBeam));
        const auto whole = [](BorderItem &border) {
            QImage image(400, 900, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            border.paint(&painter);
            return image;
        };
        QTRY_VERIFY(changed.beam->paintCount() > paints);
        QCOMPARE(changed.beam->outline(), made.beam->outline());
        const QImage drawn = whole(*changed.beam);
        QVERIFY(meanDifference(drawn, whole(*made.beam)) < 0.01);
        QImage nothing(drawn.size(), drawn.format());
        nothing.fill(Qt::transparent);
        QVERIFY(meanDifference(drawn, nothing) > 0);
    }

    // Each frame repaints the tiles where the trail's ends moved (all its glow and head while
    // they breathe), and the tiles left alone still show the right picture, through a lap's
    // start and while pulsing.
    void framesRepaintWhereTheTrailMoved_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<double>("mostRepainted");
        QTest::newRow("comet") << QString() << 0.3;
        QTest::newRow("pulsing") << u"pulses: true"_s << 0.7;
    }

    void framesRepaintWhereTheTrailMoved()
    {
        QFETCH(QString, settings);
        QFETCH(double, mostRepainted);
        // The head a few frames before the path's start, which lies after the top-left corner.
        double seconds = 3000 - 0.2;
        ReferenceClock::setSource([&seconds] { return seconds; });
        const auto restore = qScopeGuard([] { ReferenceClock::setSource({}); });
        TallBeam tall;
        QVERIFY(tall.make(settings));
        QTRY_VERIFY(tall.beam->paintCount() > 0);
        double painted = 0;
        for (const QRectF &area : tall.beam->paintedAreas())
            painted += area.width() * area.height();

        // Past the start with the head, and past it later with the tails.
        for (int frame = 1; frame <= 24; ++frame) {
            const int paints = tall.beam->paintCount();
            seconds += 1.0 / 15;
            QTRY_VERIFY(tall.beam->paintCount() > paints);
            double repainted = 0;
            for (const QRectF &area : tall.beam->lastRepaintedAreas())
                repainted += area.width() * area.height();
            QVERIFY2(repainted > 0 && repainted <= mostRepainted * painted,
                     qPrintable(u"frame %1: %2 of %3"_s.arg(frame).arg(repainted).arg(painted)));
            if (frame % 4 == 0)
                tall.verifyShowsTheWholeFrame();
            if (QTest::currentTestFailed())
                return;
        }
        // A clock standing still asks for nothing.
        const int paints = tall.beam->paintCount();
        QTest::qWait(4 * AnimatedPerimeterBorder::frameIntervalMs);
        QCOMPARE(tall.beam->paintCount(), paints);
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

} // namespace BorderFramesTest

QTEST_MAIN(BorderFramesTest::BorderFramesTest)
#include "tst_BorderFrames.moc"
