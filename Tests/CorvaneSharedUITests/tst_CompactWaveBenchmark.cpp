/*
 * Runs the compact wave in a real window with the software renderer and compares what it did while
 * playing with what it does after playback stops. BenchScene builds the view from a line of QML
 * and hands out its controller; the tests then let the event loop run for a fixed time and read
 * tick counters, signal spies and the processor clock before and after. The order matters:
 * playback is stopped, pending frames are drained and the spies cleared before the quiet period is
 * measured. A last test does the same for two GIF views that share a frame cache.
 */
#include "CorvaneServices/Media/ProceduralSpectrumService.h"
#include "CorvaneSharedUI/Wave/AnimatedGIFView.h"
#include "CorvaneSharedUI/Wave/CompactWaveController.h"
#include "CorvaneSharedUI/Wave/GifFrameCache.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;

// What the compact wave costs, as figures printed for a reader rather than asserted: ticks,
// renders and processor time depend on the machine. Asserted are the things that do not: the
// drawing is made once, only the bar styles use the level timer, and once playback stops
// nothing runs and nothing renders.

namespace CompactWaveBenchmarkTest {

namespace {

/// Processor time of the whole process, in milliseconds.
double processCpuMs()
{
    // The clock adds up the time of all threads in the process, so rendering on another thread is
    // included and time spent asleep is not. A single reading means little; callers subtract two
    // of them.
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1000.0 + double(time.tv_nsec) / 1e6;
}

/// Runs the event loop for `milliseconds` with nothing else waking it (QTest::qWait polls).
void idleFor(int milliseconds)
{
    // Timers, animations and rendering go on as usual while the loop runs, since they are driven
    // by the same events.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Members are destroyed in reverse order, so the view goes first, while its window and engine
// still exist. Moving the view above them would turn that round. The controller is a plain pointer
// taken from the view and must not be used once the view is gone.
struct BenchScene {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
    CompactWaveController *controller = nullptr;

    bool load(const QString &properties, QObject *service)
    {
        QQmlComponent component(&engine);
        component.setData(u"import QtQuick\nimport Corvane.SharedUI\nCompactWaveView { width: 56; height: 22; %1 }"_s
                              .arg(properties)
                              .toUtf8(),
                          QUrl::fromLocalFile(QDir::temp().filePath(u"CompactWaveBenchmark.qml"_s)));
        // If the QML does not compile or its root is not an item, the cast gives null, and the
        // component's error text is the one clue to the reason.
        view.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!view) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        view->setProperty("service", QVariant::fromValue(service));
        controller = view->property("controller").value<CompactWaveController *>();
        window.setColor(Qt::black);
        window.resize(56, 22);
        // This sets the visual parent alone. The unique_ptr remains the owner, so the window does
        // not delete the view.
        view->setParentItem(window.contentItem());
        window.show();
        return controller && QTest::qWaitForWindowExposed(&window);
    }

    // Walks the tree level by level from the view, which must have been loaded. The result holds
    // pointers in a fixed order, so two calls compare equal just when no item was added, replaced
    // or reordered in between.
    [[nodiscard]] QList<QQuickItem *> items() const
    {
        QList<QQuickItem *> all;
        QList<QQuickItem *> pending{view.get()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            all.append(item);
            pending.append(item->childItems());
        }
        return all;
    }

    /// Waits until the window has rendered what is pending and then stays still.
    void settle()
    {
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        // Ends after a full 150 ms without a frame. A view that is still animating keeps it
        // looping, so playback has to be stopped first.
        do {
            frames.clear();
            QTest::qWait(150);
        } while (!frames.isEmpty());
    }
};

} // namespace

class CompactWaveBenchmarkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The graphics API must be chosen before the first window sets up its scene graph; a later
        // call would have no effect on it.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void barStylesFollowTheSpectrumThenFallIdle_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("equalizer") << u"equalizer"_s;
        QTest::newRow("spectrum") << u"spectrum"_s;
    }
    void barStylesFollowTheSpectrumThenFallIdle()
    {
        QFETCH(QString, style);
        // Declared before the scene, so the service outlives the view that holds a pointer to it.
        ProceduralSpectrumService spectrum;
        spectrum.start();
        spectrum.setPlaying(true);
        BenchScene scene;
        QVERIFY(scene.load(u"isPlaying: true; style: \"%1\""_s.arg(style), &spectrum));
        QVERIFY(scene.controller->levelTimerActive());

        const QList<QQuickItem *> items = scene.items();
        QSignalSpy scales(scene.controller, &CompactWaveController::barScalesChanged);
        QSignalSpy drawings(scene.controller, &CompactWaveController::drawingChanged);
        QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
        // The counter runs from the controller's creation, and loading has already let time pass,
        // so the measurement starts from its present value.
        const int ticksBefore = scene.controller->ticks();
        const double cpuBefore = processCpuMs();
        QElapsedTimer clock;
        clock.start();
        idleFor(2000);
        const double seconds = double(clock.elapsed()) / 1000.0;
        const double playingCpu = processCpuMs() - cpuBefore;
        const int ticks = scene.controller->ticks() - ticksBefore;

        // The drawing was made once: the same items, and each tick only set scales.
        QCOMPARE(scene.items(), items);
        QCOMPARE(drawings.size(), 0);
        QVERIFY(ticks > 0);
        // A tick reports new scales at most once and may leave them as they are, so there can be
        // fewer updates than ticks but not more.
        QVERIFY(scales.size() <= ticks);
        qInfo().noquote() << u"%1 playing: %2 ticks in %3 s (%4 Hz), %5 scale updates, %6 frames, %7 ms of processor time"_s
                                 .arg(style)
                                 .arg(ticks)
                                 .arg(seconds, 0, 'f', 2)
                                 .arg(ticks / seconds, 0, 'f', 1)
                                 .arg(scales.size())
                                 .arg(frames.size())
                                 .arg(playingCpu, 0, 'f', 1);

        // Playback stops: the levels decay, the timer stops on silence, and then nothing runs.
        spectrum.setPlaying(false);
        // The service and the view each have their own playing state, and both have to be switched
        // off before the timer can be expected to stop.
        scene.view->setProperty("isPlaying", false);
        QTRY_VERIFY(!spectrum.isStepping());
        QTRY_VERIFY(!scene.controller->levelTimerActive());
        // At rest the spectrum style has 12 bars and the equalizer 7, each at a scale of 0.28 and
        // not 0, so a silent wave still shows short bars.
        QCOMPARE(scene.controller->barScales(), QList<double>(style == u"spectrum"_s ? 12 : 7, 0.28));
        scene.settle();

        // The spy has been counting since playback began. Clearing it after settling makes any
        // frame from here on one that the stopped view caused.
        frames.clear();
        const int ticksIdle = scene.controller->ticks();
        const double cpuIdle = processCpuMs();
        clock.restart();
        idleFor(2000);
        const double idleCpu = processCpuMs() - cpuIdle;
        QCOMPARE(frames.size(), 0);
        QCOMPARE(scene.controller->ticks(), ticksIdle);
        QVERIFY(!scene.controller->levelTimerActive());
        qInfo().noquote() << u"%1 stopped: %2 frames and %3 ticks in %4 s, %5 ms of processor time"_s.arg(style)
                                 .arg(frames.size())
                                 .arg(scene.controller->ticks() - ticksIdle)
                                 .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 2)
                                 .arg(idleCpu, 0, 'f', 1);
    }

    void drawnStylesMoveWithoutTheLevelTimer_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("ribbon") << u"ribbon"_s;
        QTest::newRow("pulse") << u"pulse"_s;
        QTest::newRow("orbit") << u"orbit"_s;
    }
    void drawnStylesMoveWithoutTheLevelTimer()
    {
        QFETCH(QString, style);
        ProceduralSpectrumService spectrum;
        spectrum.start();
        spectrum.setPlaying(true);
        BenchScene scene;
        QVERIFY(scene.load(u"isPlaying: true; style: \"%1\""_s.arg(style), &spectrum));
        // These styles animate without sampling levels: the controller reports that it is
        // animating while its level timer is off. Its tick count must therefore still be 0 after a
        // second of playing.
        QVERIFY(!scene.controller->levelTimerActive());
        QVERIFY(scene.controller->animating());

        const QList<QQuickItem *> items = scene.items();
        QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
        const double cpuBefore = processCpuMs();
        idleFor(1000);
        const double playingCpu = processCpuMs() - cpuBefore;
        QVERIFY(!frames.isEmpty());
        QCOMPARE(scene.items(), items);
        QCOMPARE(scene.controller->ticks(), 0);

        spectrum.setPlaying(false);
        scene.view->setProperty("isPlaying", false);
        QTRY_VERIFY(!spectrum.isStepping());
        scene.settle();
        const int moving = int(frames.size());
        frames.clear();
        const double cpuIdle = processCpuMs();
        idleFor(1000);
        const double idleCpu = processCpuMs() - cpuIdle;
        QCOMPARE(frames.size(), 0);
        qInfo().noquote() << u"%1: %2 frames in the first second playing (%3 ms of processor time); "
                             u"stopped, %4 frames in a second (%5 ms)"_s.arg(style)
                                 .arg(moving)
                                 .arg(playingCpu, 0, 'f', 1)
                                 .arg(frames.size())
                                 .arg(idleCpu, 0, 'f', 1);
    }

    void aGIFDecodesOnceAndPaintsOnlyNewFrames()
    {
        // The cache is shared by the whole process, so frames left from earlier use would hide a
        // decode.
        GifFrameCache::shared().clear();
        const QUrl url = QUrl::fromLocalFile(QStringLiteral(CORVANE_TEST_DATA_DIR "/wave-blue-black.gif"));
        QQuickWindow window;
        window.resize(28, 20);
        // The views live on the stack but are children of the window's content item. Being
        // declared after the window they are destroyed first and leave its child list, so the
        // window does not delete them again.
        AnimatedGIFView first(window.contentItem());
        AnimatedGIFView second(window.contentItem());
        for (AnimatedGIFView *view : {&first, &second}) {
            view->setSize(QSizeF(28, 20));
            view->setUrl(url);
            view->setPlaying(true);
        }
        // Read after both views have their URL. A decode started later, by showing the window or
        // by the animation looping, would raise the count and fail the comparison below.
        const int decodes = GifFrameCache::shared().decodes();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(first.frameCount(), 2);
        QTRY_COMPARE(second.frameCount(), 2);
        QVERIFY(first.ticking());

        const int paintsBefore = first.paints();
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        idleFor(2000);
        const int paints = first.paints() - paintsBefore;
        QCOMPARE(GifFrameCache::shared().decodes(), decodes);
        // Frames last half a second: a handful of paints, not one per timer tick.
        QVERIFY(paints < 10);
        qInfo().noquote() << u"GIF of two 0.5 s frames playing for 2 s: %1 paints of a view, %2 window frames, 1 decode for two views"_s
                                 .arg(paints)
                                 .arg(frames.size());

        first.setPlaying(false);
        second.setPlaying(false);
        // Checked without waiting: stopping has to end the ticking within the call itself. The
        // wait that follows just lets a frame already requested reach the screen before counting
        // starts.
        QVERIFY(!first.ticking());
        QTest::qWait(200);
        frames.clear();
        idleFor(1000);
        QCOMPARE(frames.size(), 0);
    }
};

} // namespace CompactWaveBenchmarkTest

QTEST_MAIN(CompactWaveBenchmarkTest::CompactWaveBenchmarkTest)
#include "tst_CompactWaveBenchmark.moc"
