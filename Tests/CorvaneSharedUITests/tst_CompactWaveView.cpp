/*
 * Loads CompactWaveView from QML into a small window and checks what it draws and when it is
 * active. A Scene holds the engine, window and view, while a FakeSpectrumSource supplies levels
 * through the view's service property. The controller's timer asks that source for snapshots, and
 * the tests follow the levels on to bar scales, items and rendered pixels. Results that arrive
 * through the event loop are awaited with the QTRY macros; the others must hold at once.
 */
#include "CorvaneServices/Media/SpectrumSource.h"
#include "CorvaneSharedUI/Wave/AnimatedGIFView.h"
#include "CorvaneSharedUI/Wave/CompactWaveController.h"
#include "CorvaneSharedUI/Wave/GifFrameCache.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace CompactWaveViewTest {

using Levels = QList<double>;

namespace {

/// A spectrum whose snapshot the test sets, counting how often the wave asks for it.
class FakeSpectrumSource final : public SpectrumSource
{
public:
    SpectrumSnapshot current;
    // Mutable because snapshot() is const; the count shows whether the timer is still asking.
    mutable int calls = 0;

    [[nodiscard]] SpectrumSnapshot snapshot() const override
    {
        ++calls;
        return current;
    }
    // Stores the snapshot before the signal goes out, so a receiver that asks for it from within
    // the signal gets the new levels. Assigning current directly changes the levels without a
    // signal.
    void publish(const Levels &bands, bool playing = true)
    {
        current = {bands, playing};
        emit bandsChanged(bands);
    }
};

constexpr QSize viewSize(56, 22);

/// One compact wave on the black panel, rendered offscreen.
struct Scene {
    // Members are destroyed in reverse order, so the view goes first, then the window, then the
    // engine that created the view. Declaring root above the engine would leave the view alive
    // after it.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QQuickItem *view = nullptr;
    CompactWaveController *controller = nullptr;

    // Builds the view from a line of QML properties and returns true once its controller is found
    // and the window is exposed. The timer and the motion depend on visibility, so tests can check
    // them right after a successful load.
    bool load(const QString &properties)
    {
        QQmlComponent component(&engine);
        // The URL serves as the base for relative paths and names the source in error messages; no
        // file is written there.
        component.setData(u"import QtQuick\nimport Corvane.SharedUI\nCompactWaveView { %1 }"_s.arg(properties).toUtf8(),
                          QUrl::fromLocalFile(QDir::temp().filePath(u"CompactWaveScene.qml"_s)));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        view = root.get();
        view->setSize(viewSize);
        controller = view->property("controller").value<CompactWaveController *>();
        window.setColor(Qt::black);
        window.resize(viewSize);
        view->setParentItem(window.contentItem());
        window.show();
        return controller && QTest::qWaitForWindowExposed(&window);
    }

    [[nodiscard]] QList<QQuickItem *> items(const QString &name) const
    {
        // The visual tree: items a Repeater makes have no QObject parent.
        QList<QQuickItem *> found;
        // Walks breadth first, starting with the view itself, so siblings keep their order and the
        // tests can take bars[3] as bar 3.
        QList<QQuickItem *> pending{view};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            if (item->objectName() == name)
                found.append(item);
            pending.append(item->childItems());
        }
        return found;
    }

    /// Renders a frame and keeps it, with an eight-times enlargement to look at.
    QImage grab(const QString &name)
    {
        const QImage image = window.grabWindow();
        const QString folder = QDir::temp().filePath(u"corvane-compact-wave"_s);
        QDir().mkpath(folder);
        image.save(folder + u'/' + name + u".png"_s);
        image.scaled(image.size() * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(folder + u'/' + name + u"@8x.png"_s);
        return image;
    }
};

/// Pixels that are not (nearly) black, and how many colours they have.
std::pair<int, int> litPixels(const QImage &image)
{
    int lit = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // The three channels together must exceed 30: (10, 10, 10) still counts as black, (11,
            // 10, 10) as lit.
            if (colour.red() + colour.green() + colour.blue() > 30) {
                ++lit;
                colours.insert(colour.rgb());
            }
        }
    }
    return {lit, int(colours.size())};
}

bool fuzzyEqual(const Levels &actual, const Levels &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (std::abs(actual[i] - expected[i]) > 1e-9)
            return false;
    }
    return true;
}

QString fixture(const char *name)
{
    return QStringLiteral(CORVANE_TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

} // namespace

class CompactWaveViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The backend must be chosen before the first window is made, so it is set once ahead of
        // the tests. Software rendering lets the pixel checks run without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void barsFollowTheSourcesLevels()
    {
        // Declared before the scene and so destroyed after it: the view is gone before its source
        // is.
        FakeSpectrumSource source;
        source.current = {{0.2, 0.4, 0.6, 1.0, 0.6, 0.4, 0.2}, true};
        Scene scene;
        QVERIFY(scene.load(u"isPlaying: true"_s));
        // Keeps the item pointers; comparing them later shows that new levels move the same seven
        // bars and do not create new ones.
        const QList<QQuickItem *> before = scene.items(u"waveBar"_s);
        QCOMPARE(before.size(), 7);
        QCOMPARE(scene.controller->barScales(), Levels(7, 0.5));

        scene.view->setProperty("service", QVariant::fromValue<QObject *>(&source));
        QVERIFY(scene.controller->levelTimerActive());
        QTRY_VERIFY(fuzzyEqual(scene.controller->barScales(), source.current.bands));
        // The drawn bars follow: each is its frame's height times its level, about the middle.
        const QList<QQuickItem *> bars = scene.items(u"waveBar"_s);
        QCOMPARE(bars, before);
        // Scene transforms are single precision.
        const auto sceneRect = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
        // Bar 3 has level 1.0 and must fill its whole frame, while bar 0 at 0.2 reaches a fifth of
        // its own. This check waits for the drawing to catch up; the two after it do not and rely
        // on that wait.
        QTRY_VERIFY(std::abs(sceneRect(bars[3]).height() - scene.controller->equalizerBar(3).height()) < 1e-4);
        QVERIFY(std::abs(sceneRect(bars[0]).height() - scene.controller->equalizerBar(0).height() * 0.2) < 1e-4);
        QVERIFY(std::abs(sceneRect(bars[0]).center().y() - viewSize.height() / 2.0) < 1e-4);

        source.publish({1.4, 0.05, 0.5, 0.5, 0.5, 0.5, 0.5});
        QTRY_VERIFY(fuzzyEqual(scene.controller->barScales(), {1.15, 0.1, 0.5, 0.5, 0.5, 0.5, 0.5}));
        QCOMPARE(scene.items(u"waveBar"_s), before);
    }

    void aSilentSourceTicksOnceThenStops_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("bars");
        QTest::newRow("equalizer") << u"equalizer"_s << 7;
        QTest::newRow("spectrum") << u"spectrum"_s << 12;
    }
    void aSilentSourceTicksOnceThenStops()
    {
        QFETCH(QString, style);
        QFETCH(int, bars);
        FakeSpectrumSource source;
        source.current = {{}, false};
        Scene scene;
        QVERIFY(scene.load(u"isPlaying: true; style: \"%1\""_s.arg(style)));
        QCOMPARE(scene.controller->barScales(), Levels(bars, 0.5));
        QSignalSpy timer(scene.controller, &CompactWaveController::levelTimerActiveChanged);
        scene.view->setProperty("service", QVariant::fromValue<QObject *>(&source));
        QVERIFY(scene.controller->levelTimerActive());

        QTRY_VERIFY(!scene.controller->levelTimerActive());
        QCOMPARE(scene.controller->ticks(), 1);
        // One tick means one snapshot, so assigning the service must not ask by itself. The
        // source's false then wins over the view's isPlaying, which drops the bars from 0.5 to
        // 0.28, and the two timer signals are its start and its stop.
        QCOMPARE(source.calls, 1);
        QCOMPARE(scene.controller->barScales(), Levels(bars, 0.28));
        QCOMPARE(timer.size(), 2);

        // Bands published again wake the timer, which follows them.
        source.publish({0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9});
        QVERIFY(scene.controller->levelTimerActive());
        // Seven equal bands interpolate to 0.9 for twelve bars as well, so one expectation serves
        // both styles.
        QTRY_VERIFY(fuzzyEqual(scene.controller->barScales(), Levels(bars, 0.9)));
    }

    void hiddenViewsStandStill()
    {
        FakeSpectrumSource source;
        source.current = {Levels(7, 0.5), true};
        Scene scene;
        QVERIFY(scene.load(u"isPlaying: true"_s));
        scene.view->setProperty("service", QVariant::fromValue<QObject *>(&source));
        QVERIFY(scene.controller->levelTimerActive());
        QVERIFY(scene.controller->animating());

        scene.view->setVisible(false);
        QVERIFY(!scene.controller->levelTimerActive());
        QVERIFY(!scene.controller->animating());
        scene.view->setVisible(true);
        QVERIFY(scene.controller->levelTimerActive());
        // Here the item keeps its own visible flag and the window alone goes away, so the
        // controller has to take both into account.
        scene.window.hide();
        QVERIFY(!scene.controller->levelTimerActive());
        QVERIFY(!scene.controller->animating());

        // The drawn styles' motion needs playing and shows, and stops with either.
        scene.window.show();
        scene.view->setProperty("style", u"orbit"_s);
        // Orbit does not draw the levels, so the timer rests although the source still plays; its
        // motion depends on animating instead.
        QVERIFY(!scene.controller->levelTimerActive());
        QVERIFY(scene.controller->animating());
        scene.view->setProperty("isPlaying", false);
        QVERIFY(!scene.controller->animating());

        // Less motion: the drawn styles stand still while the bars still follow the levels.
        scene.view->setProperty("isPlaying", true);
        scene.controller->setReduceMotion(true);
        QVERIFY(!scene.controller->animating());
        scene.view->setProperty("style", u"equalizer"_s);
        QVERIFY(scene.controller->levelTimerActive());
        QTRY_COMPARE(scene.controller->barScales(), Levels(7, 0.5));
    }

    void aDestroyedViewStopsAsking()
    {
        FakeSpectrumSource source;
        source.current = {Levels(7, 0.5), true};
        Scene scene;
        QVERIFY(scene.load(u"isPlaying: true"_s));
        scene.view->setProperty("service", QVariant::fromValue<QObject *>(&source));
        QTRY_VERIFY(source.calls > 0);
        // The scene's view pointer dangles from here on, so the test touches just the source. The
        // 200 ms wait runs the event loop and gives a leftover timer time to ask again.
        scene.root.reset();
        const int calls = source.calls;
        QTest::qWait(200);
        QCOMPARE(source.calls, calls);
    }

    void aSourceThatGoesAwayStopsTheTimer()
    {
        // Held by a pointer so that it can be destroyed while the scene is still alive.
        auto source = std::make_unique<FakeSpectrumSource>();
        source->current = {Levels(7, 0.5), true};
        Scene scene;
        QVERIFY(scene.load(u"isPlaying: true"_s));
        scene.view->setProperty("service", QVariant::fromValue<QObject *>(source.get()));
        QVERIFY(scene.controller->levelTimerActive());
        source.reset();
        QTRY_VERIFY(!scene.controller->levelTimerActive());
    }

    void everyStyleRenders_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("elements");
        for (const bool playing : {true, false}) {
            const char *state = playing ? "playing" : "paused";
            QTest::addRow("equalizer, %s", state) << u"equalizer"_s << playing << u"waveBar"_s << 7;
            QTest::addRow("spectrum, %s", state) << u"spectrum"_s << playing << u"waveBar"_s << 12;
            QTest::addRow("ribbon, %s", state) << u"ribbon"_s << playing << u"waveRibbon"_s << 2;
            QTest::addRow("pulse, %s", state) << u"pulse"_s << playing << u"wavePulseRing"_s << 3;
            QTest::addRow("orbit, %s", state) << u"orbit"_s << playing << u"waveOrbit"_s << 1;
        }
    }
    void everyStyleRenders()
    {
        QFETCH(QString, style);
        QFETCH(bool, playing);
        QFETCH(QString, element);
        QFETCH(int, elements);
        Scene scene;
        QVERIFY(scene.load(u"style: \"%1\"; tint: \"sunset\"; isPlaying: %2; spectrum: [0.3, 0.6, 0.9, 1.0, 0.8, 0.5, 0.3]"_s
                               .arg(style, playing ? u"true"_s : u"false"_s)));
        QCOMPARE(scene.items(element).size(), elements);
        QCOMPARE(scene.controller->animating(), playing);

        const QImage image = scene.grab(u"%1-%2"_s.arg(style, playing ? u"playing"_s : u"paused"_s));
        // The grab is in device pixels: 56 × 22 at a ratio of 1, 112 × 44 at 2. At a ratio of 1
        // the lit pixels must number more than 20 and fewer than 56 × 22 × 3 / 4 = 924.
        QCOMPARE(image.size(), viewSize * scene.window.devicePixelRatio());
        const auto [lit, colours] = litPixels(image);
        QVERIFY2(lit > 20, qPrintable(u"%1 lit pixels"_s.arg(lit)));
        // Not filled either.
        QVERIFY2(lit < image.width() * image.height() * 3 / 4, qPrintable(u"%1 lit pixels"_s.arg(lit)));
        QVERIFY2(colours > 3, qPrintable(u"%1 colours"_s.arg(colours)));
        // The corners stay panel black.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    }

    void customGIFPlaysTheFileInItsFrame()
    {
        // The cache is shared across the process; emptying it keeps frames from an earlier use out
        // of this test.
        GifFrameCache::shared().clear();
        Scene scene;
        QVERIFY(scene.load(u"style: \"customGIF\"; isPlaying: true; gifURL: \"%1\""_s
                               .arg(QUrl::fromLocalFile(fixture("wave-rgb.gif")).toString())));
        QVERIFY(scene.controller->showsGIF());
        QVERIFY(!scene.controller->drawnStyle());
        // For an empty list value(0) gives a null pointer, so a missing item fails the check below
        // instead of reading out of range.
        auto *gif = qobject_cast<AnimatedGIFView *>(scene.items(u"compactWaveGIF"_s).value(0));
        QVERIFY(gif);
        QCOMPARE(gif->size(), QSizeF(28, 20));
        // Centred in 56 × 22, the 28 by 20 frame spans x from 14 to 42, so column 2, checked
        // further down, lies outside it.
        QCOMPARE(gif->mapRectToScene(gif->boundingRect()).center(), QPointF(28, 11));
        QTRY_COMPARE(gif->frameCount(), 3);
        QVERIFY(gif->ticking());

        const QImage image = scene.grab(u"customGIF-playing"_s);
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        const QList<QColor> frames{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
        // The animation is running, so the grab may hit any of the three frames; the centre just
        // has to show one of their colours.
        QVERIFY2(frames.contains(centre), qPrintable(centre.name()));
        // Outside its 28 by 20 frame the panel stays black.
        QCOMPARE(image.pixelColor(2, image.height() / 2), QColor(Qt::black));

        // Without the GIF style the drawn wave returns.
        scene.view->setProperty("style", u"equalizer"_s);
        // Waits because the bars are made again after the style changes, not within the property
        // call.
        QTRY_COMPARE(scene.items(u"waveBar"_s).size(), 7);
        QTRY_VERIFY(scene.items(u"compactWaveGIF"_s).isEmpty());
    }
};

} // namespace CompactWaveViewTest

QTEST_MAIN(CompactWaveViewTest::CompactWaveViewTest)
#include "tst_CompactWaveView.moc"
