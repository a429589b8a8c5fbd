// A shown clock card with seconds, on the offscreen software renderer, for ten seconds of real
// time (or the seconds given as the first argument): how often its tick source woke, how often
// the GUI thread woke, and how many frames were drawn. Then the same with the card hidden.
// Reports; asserts nothing.
#include "CorvanePanelUI/Cards/CardClock.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <cstdio>
#include <memory>

namespace {

// Measures what a clock card costs while idle by running the event loop for a set time and
// counting. The program loads the card from inline QML, shows it in a small window, waits until
// that is exposed, and measures; it then hides the card and measures again, so the two printed
// lines can be compared. Ticks are the difference of the clock's own counter, while wake-ups and
// frames are counted from signals during the run.
struct ClockCardCounts {
    int ticks = 0;
    int wakeups = 0;
    int frames = 0;
};

// A null clock is allowed: the ticks are then reported as 0 and the rest is still counted.
ClockCardCounts measure(QQuickWindow &window, CardClock *clock, double seconds)
{
    ClockCardCounts counts;
    const int ticksBefore = clock ? clock->ticks() : 0;
    // The dispatcher emits awake after it returns from waiting, so this counts wake-ups from any
    // source, the quit timer below included.
    const auto awake = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                        [&counts] { ++counts.wakeups; });
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, [&counts] { ++counts.frames; });
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    // Both lambdas hold a reference to the local counts, so they must be disconnected before the
    // function returns.
    QObject::disconnect(awake);
    QObject::disconnect(swapped);
    counts.ticks = clock ? clock->ticks() - ticksBefore : 0;
    return counts;
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application object is made, as that is when the platform plugin is
    // chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    const double seconds = argc > 1 ? QString::fromLatin1(argv[1]).toDouble() : 10;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Corvane.PanelUI\nimport Corvane.Core\n"
                      "ClockCard { width: 140; height: 95; clockCard: ClockCardState { clockShowsSeconds: true } }\n",
                      QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto *card = qobject_cast<QQuickItem *>(made.get());
    if (!card) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(140, 95);
    card->setParentItem(window.contentItem());
    window.show();
    // A window that is not exposed draws no frames, so measuring earlier would give too few.
    if (!QTest::qWaitFor([&] { return window.isExposed(); }, 5000)) {
        std::fprintf(stderr, "the window was never exposed\n");
        return 1;
    }
    auto *clock = card->findChild<CardClock *>(QStringLiteral("clockTimeTick"));
    // Lets the first frames and start-up work pass, so that they do not count as idle cost.
    QTest::qWait(200);

    const ClockCardCounts shown = measure(window, clock, seconds);
    std::printf("clock card with seconds, shown, %.0f s: %d ticks, %d GUI-thread wake-ups, %d frames\n", seconds,
                shown.ticks, shown.wakeups, shown.frames);
    card->setVisible(false);
    // The repaint caused by hiding the card belongs to neither measurement.
    QTest::qWait(200);
    const ClockCardCounts hidden = measure(window, clock, seconds);
    std::printf("clock card hidden, %.0f s: %d ticks, %d GUI-thread wake-ups, %d frames\n", seconds, hidden.ticks,
                hidden.wakeups, hidden.frames);
    return 0;
}
