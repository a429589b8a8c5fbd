// A shown clock card on the offscreen software renderer, for a span of real time: how often
// its tick sources woke (each a wake-up of the GUI thread of the card's own), how often the GUI
// thread woke in all (each change is drawn in a frame of its own, a second wake-up that Qt's
// window update makes), and how many frames were drawn. With seconds shown for ten seconds
// (or the seconds given as the first argument), then without seconds for a minute and a bit
// (or the second argument), then hidden. Reports figures; asserts nothing.
#include "CorvaneFeatures/Clock/ClockFeature.h"
#include "CorvanePanelUI/Cards/CardClock.h"
#include "CorvanePlatform/Concurrency/BootTimeClock.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/InMemorySecretBackend.h"
#include "CorvaneServices/Secrets/SecretCache.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <cstdio>
#include <memory>

namespace {

struct ClockCardCounts {
    int ticks = 0;
    int wakeups = 0;
    int frames = 0;
};

/// Every tick source of the card, however many it has.
int ticksOf(const QQuickItem &card)
{
    int ticks = 0;
    for (const CardClock *clock : card.findChildren<CardClock *>())
        ticks += clock->ticks();
    return ticks;
}

void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

ClockCardCounts measure(QQuickWindow &window, const QQuickItem &card, double seconds)
{
    ClockCardCounts counts;
    const int ticksBefore = ticksOf(card);
    const auto awake = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                        [&counts] { ++counts.wakeups; });
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, [&counts] { ++counts.frames; });
    runFor(seconds);
    QObject::disconnect(awake);
    QObject::disconnect(swapped);
    counts.ticks = ticksOf(card) - ticksBefore;
    return counts;
}

void report(const char *what, double seconds, const ClockCardCounts &counts)
{
    std::printf("clock card %s, %.0f s: the card woke %d times (%.2f/s), GUI thread %d wake-ups, %d frames\n", what,
                seconds, counts.ticks, counts.ticks / seconds, counts.wakeups, counts.frames);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    const double withSeconds = argc > 1 ? QString::fromLatin1(argv[1]).toDouble() : 10;
    const double withoutSeconds = argc > 2 ? QString::fromLatin1(argv[2]).toDouble() : 65;
    // The clock feature on settings in memory and the wall clock.
    const std::unique_ptr<SettingsStore> settings = SettingsStore::inMemory();
    BootTimeClock sleepClock;
    InMemorySecretBackend secrets;
    SecretCache secretCache;
    FeatureRequests requests;
    ClockFeature clock(FeatureContext{
        .settings = *settings,
        .clock = sleepClock,
        .secrets = secrets,
        .secretCache = secretCache,
        .requests = requests,
        .now = [] { return QDateTime::currentDateTimeUtc(); },
        .trace = {},
    });
    clock.setClockShowsSeconds(true);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Corvane.PanelUI\nClockCard { width: 140; height: 95 }\n", QUrl());
    std::unique_ptr<QObject> made(
        component.createWithInitialProperties({{QStringLiteral("clockSettings"), QVariant::fromValue(&clock)}}));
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
    QElapsedTimer waited;
    waited.start();
    while (!window.isExposed() && waited.elapsed() < 5000)
        runFor(0.05);
    if (!window.isExposed()) {
        std::fprintf(stderr, "the window was never exposed\n");
        return 1;
    }
    runFor(0.2);
    std::printf("%d tick source(s) in the card\n", int(card->findChildren<CardClock *>().size()));

    report("with seconds, shown", withSeconds, measure(window, *card, withSeconds));
    clock.setClockShowsSeconds(false);
    runFor(0.2);
    report("without seconds, shown", withoutSeconds, measure(window, *card, withoutSeconds));
    card->setVisible(false);
    runFor(0.2);
    report("hidden", withSeconds, measure(window, *card, withSeconds));
    return 0;
}
