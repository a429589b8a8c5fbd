// A panel stack on the display it is started on, for the window tests and the benchmark.
//
// Prints two lines per panel, "panel <panel> <glow> <left shoulder> <right shoulder>" and
// "beam <the beam's window over the panel>" (X window ids in decimal), then "ready". Reads commands from standard input, one a line: "expand",
// "collapse", "hover", "unhover", "state" (answers "expanded 1" or "expanded 0"), "dashboard" (a titled window
// of the harness at 1100,600 400×300), "close", "quit", and for the root view's contents "media"
// (a track plays), "volume", "muted", "notice", "meeting" (an event in the strip) and "clear" (no
// event). The root view is handed the media and banner features on test parts, and no others,
// so no focus period runs. Options: --all-displays (one panel per
// screen), --glow (the ambient glow also on the compact panel), --shoulders, --palette NAME,
// --beam-style NAME, --reduce-motion, --benchmark (idle and resize figures, then quit),
// --plain-window (with --benchmark: the idle figures of one plain QML window instead, for
// comparison), --decoration-benchmark (render time per frame while the glow pulses and while
// the beam runs, and the frames of the glow and shoulder windows when calm or hidden; then
// quit).

#include "CorvanePanelUI/Controller/NotchPanelController.h"
#include "CorvanePanelUI/State/NotchPanelState.h"
#include "CorvanePanelUI/Controller/NotchPanelModel.h"
#include "CorvanePanelUI/State/NotchRootState.h"
#include "CorvaneModels/System/SystemEvent.h"
#include "MediaFeatureFixture.h"
#include "SystemBannersFeatureFixture.h"
#include "CorvanePanelUI/Screens/QtPanelScreenSource.h"
#include "CorvanePanelUI/Views/NotchGlowView.h"
#include "CorvanePanelUI/Views/NotchShoulderView.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTextStream>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class HarnessModel final : public NotchPanelModel
{
public:
    [[nodiscard]] NotchPanelSettings settings() const override { return values; }
    [[nodiscard]] bool isExpanded() const override { return expanded; }
    void layoutDidChange() override {}
    void setExpanded(bool value) override { expanded = value; }
    void storeExpanded(bool value) override { expanded = value; }
    void restoreLockWallpaper() override {}
    void openDashboard() override {}
    void setDictionaryFieldFocused(bool) override {}
    void setDevToolsFieldFocused(bool) override {}
    void dismissAgentComposer() override {}
    void publishWidgetSnapshot() override {}
    void performSystemEventAction(SystemEventAction) override {}
    void hapticTick() override {}
    [[nodiscard]] FeatureRegistry *features() override { return nullptr; }
    [[nodiscard]] NotchAppearanceState *appearance() override { return nullptr; }
    [[nodiscard]] CompactWaveState *compactWave() override { return nullptr; }
    [[nodiscard]] DeckLayoutTarget *deckTarget() override { return nullptr; }

    /// Shows `event` in the strip, or none.
    void show(const std::optional<SystemEvent> &event)
    {
        if (event)
            banners.feature()->showSystemEvent(*event);
        else
            banners.clear();
        values.systemEventHeight = event ? event->preferredHeight() : 0;
    }

    /// A track plays.
    void play()
    {
        MediaSnapshot track;
        track.source = PlayerSource::browser;
        track.title = u"Harness track"_s;
        track.isPlaying = true;
        media.state()->setMedia(track);
    }

    /// Hands the root view of `controller` the features the harness has.
    void lend(NotchPanelController &controller)
    {
        controller.rootState().setMedia(media.feature());
        controller.rootState().setSystemBanners(banners.feature());
    }

    NotchPanelSettings values;
    MediaFeatureFixture media{{}, nullptr};
    SystemBannersFeatureFixture banners{{}, nullptr};
    bool expanded = false;
};

std::optional<SystemEvent> harnessEvent(const QByteArray &command)
{
    SystemEvent event;
    if (command == "volume" || command == "muted") {
        event.levelKind = SystemLevelKind::volume;
        event.progress = command == "volume" ? 0.62 : 0.0;
        event.title = command == "volume" ? u"Volume"_s : u"Muted"_s;
        event.symbol = SystemEvent::volumeSymbol(*event.progress, command == "muted");
        event.muted = command == "muted";
    } else if (command == "notice") {
        event.title = u"Studio Headphones"_s;
        event.detail = u"Connected"_s;
        event.symbol = u"headphones"_s;
        event.progress = 0.8;
    } else if (command == "meeting") {
        event.eyebrow = u"IN 5 MINUTES"_s;
        event.title = u"Design review with the platform team"_s;
        event.detail = u"Room 4"_s;
        event.symbol = u"calendar"_s;
        event.action = SystemEventAction::joinMeeting;
    } else {
        return std::nullopt;
    }
    return event;
}

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// CPU time in clock ticks and context switches of this process, from /proc.
struct ProcessCost {
    qint64 ticks = 0;
    qint64 switches = 0;
    qint64 residentKiB = 0;
};

ProcessCost readCost()
{
    ProcessCost cost;
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 13)
            cost.ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    }
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() < 2)
                continue;
            if (parts.first() == "voluntary_ctxt_switches:" || parts.first() == "nonvoluntary_ctxt_switches:")
                cost.switches += parts.at(1).toLongLong();
            else if (parts.first() == "VmRSS:")
                cost.residentKiB = parts.at(1).toLongLong();
        }
    }
    return cost;
}

// Lets the event loop run for `ms` milliseconds.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Idle cost, then frame gaps and window resizes of each expansion and collapse.
void benchmark(HarnessModel &model, NotchPanelController &controller, int idleSeconds)
{
    runFor(2000);
    const ProcessCost before = readCost();
    int idleFrames = 0;
    const QMetaObject::Connection counting = QObject::connect(
        &controller.panel(), &QQuickWindow::frameSwapped, &controller.panel(), [&] { ++idleFrames; });
    runFor(idleSeconds * 1000);
    QObject::disconnect(counting);
    const ProcessCost after = readCost();
    say(QStringLiteral("idle %1 s: %2 frames of the panel, cpu %3 ticks (%4 ms), context switches %5, "
                       "resident %6 KiB")
            .arg(idleSeconds)
            .arg(idleFrames)
            .arg(after.ticks - before.ticks)
            .arg((after.ticks - before.ticks) * 1000 / sysconf(_SC_CLK_TCK))
            .arg(after.switches - before.switches)
            .arg(after.residentKiB));

    QQuickWindow &panel = controller.panel();
    const qreal refresh = panel.screen() ? panel.screen()->refreshRate() : 60;
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> swaps;
    int resizes = 0;
    bool resizeCounted = false;
    // A new width and height set together are one resize.
    const auto countResize = [&] {
        if (resizeCounted)
            return;
        resizeCounted = true;
        ++resizes;
        QTimer::singleShot(0, &panel, [&] { resizeCounted = false; });
    };
    QObject::connect(&panel, &QQuickWindow::frameSwapped, &panel, [&] { swaps.push_back(clock.nsecsElapsed()); });
    QObject::connect(&panel, &QWindow::widthChanged, &panel, countResize);
    QObject::connect(&panel, &QWindow::heightChanged, &panel, countResize);
    for (const bool expand : {true, false, true, false}) {
        swaps.clear();
        resizes = 0;
        model.expanded = expand;
        const qint64 start = clock.nsecsElapsed();
        controller.refreshLayout(true);
        runFor(600);
        qint64 largestGap = 0;
        int framesInAnimation = 0;
        for (std::size_t index = 1; index < swaps.size(); ++index) {
            if (swaps[index] - start > 300'000'000)
                break; // the animation lasts 0.26 s; later swaps are the shrink's
            largestGap = std::max(largestGap, swaps[index] - swaps[index - 1]);
            ++framesInAnimation;
        }
        const qint64 firstFrame = swaps.empty() ? 0 : swaps.front() - start;
        say(QStringLiteral("%1: first frame after %2 ms, %3 frames in the animation, largest gap between "
                           "frames %4 ms (refresh interval %5 ms), window resizes %6")
                .arg(expand ? u"expand"_s : u"collapse"_s)
                .arg(firstFrame / 1e6, 0, 'f', 1)
                .arg(framesInAnimation + (swaps.empty() ? 0 : 1))
                .arg(largestGap / 1e6, 0, 'f', 1)
                .arg(1000 / refresh, 0, 'f', 1)
                .arg(resizes));
    }
}

// Render time of each frame of the given windows, from the start of their scene graph's
// rendering to the end of the buffer swap (which waits for a software OpenGL to finish
// drawing), on the render thread; and the frames they swapped.
class FrameMeter
{
public:
    explicit FrameMeter(const QList<QQuickWindow *> &windows)
    {
        m_clock.start();
        for (QQuickWindow *window : windows) {
            QObject::connect(window, &QQuickWindow::beforeRendering, window,
                             [this] { m_start = m_clock.nsecsElapsed(); }, Qt::DirectConnection);
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
                const std::lock_guard lock(m_mutex);
                m_renderTimes.push_back(m_clock.nsecsElapsed() - m_start);
                ++m_frames;
            }, Qt::DirectConnection);
        }
    }

    void reset()
    {
        const std::lock_guard lock(m_mutex);
        m_renderTimes.clear();
        m_frames = 0;
    }

    [[nodiscard]] QString report(double seconds)
    {
        const std::lock_guard lock(m_mutex);
        std::vector<qint64> times = m_renderTimes;
        std::sort(times.begin(), times.end());
        double mean = 0;
        for (const qint64 time : times)
            mean += time / 1e6;
        mean = times.empty() ? 0 : mean / times.size();
        const double p95 = times.empty() ? 0 : times[std::min(times.size() - 1, times.size() * 95 / 100)] / 1e6;
        return QStringLiteral("%1 frames in %2 s (%3 per second), render time per frame mean %4 ms, 95th percentile %5 ms")
            .arg(m_frames.load())
            .arg(seconds)
            .arg(m_frames.load() / seconds, 0, 'f', 1)
            .arg(mean, 0, 'f', 2)
            .arg(p95, 0, 'f', 2);
    }

private:
    QElapsedTimer m_clock;
    std::atomic<qint64> m_start = 0;
    std::mutex m_mutex;
    std::vector<qint64> m_renderTimes;
    std::atomic<int> m_frames = 0;
};

// The glow pulsing around the expanded panel, the beam running on the hovered compact one,
// then the same windows calm (reduce motion, no hover) and hidden.
void decorationBenchmark(HarnessModel &model, NotchPanelController &controller)
{
    const int seconds = 5;
    FrameMeter glow({&controller.glowPanel()});
    FrameMeter shoulders({&controller.leftShoulderPanel(), &controller.rightShoulderPanel()});
    const auto measure = [&](FrameMeter &meter, const QString &what) {
        runFor(1500); // past the transition and the first blur
        meter.reset();
        runFor(seconds * 1000);
        say(what + u": "_s + meter.report(seconds));
    };

    model.expanded = true;
    controller.refreshLayout(true);
    measure(glow, u"glow pulsing (expanded)"_s);

    model.expanded = false;
    controller.refreshLayout(true);
    controller.handleHover(true);
    measure(shoulders, u"beam running (hovered compact)"_s);

    controller.handleHover(false);
    measure(shoulders, u"shoulders, not hovered"_s);

    model.values.reduceMotion = true;
    model.expanded = true;
    controller.refreshLayout(false);
    measure(glow, u"glow under reduce motion (expanded)"_s);
    model.expanded = false;
    controller.refreshLayout(false);
    controller.handleHover(true);
    measure(shoulders, u"shoulders hovered under reduce motion"_s);
    controller.handleHover(false);
    model.values.reduceMotion = false;

    model.expanded = true;
    controller.refreshLayout(false);
    runFor(1000);
    controller.setPanelsHidden(true);
    glow.reset();
    shoulders.reset();
    runFor(seconds * 1000);
    say(u"hidden, glow window: "_s + glow.report(seconds));
    say(u"hidden, shoulder windows: "_s + shoulders.report(seconds));
}

template<class Enum>
std::optional<Enum> option(const QStringList &arguments, const QString &name)
{
    const qsizetype index = arguments.indexOf(name);
    if (index < 0 || index + 1 >= arguments.size())
        return std::nullopt;
    return fromRaw<Enum>(arguments.at(index + 1));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();

    if (arguments.contains(u"--plain-window"_s)) {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nWindow { width: 220; height: 38; visible: true; color: \"black\" }", QUrl());
        std::unique_ptr<QObject> window(component.create());
        runFor(2000);
        const ProcessCost before = readCost();
        const int idle = qEnvironmentVariableIntValue("CORVANE_BENCHMARK_IDLE_SECONDS");
        runFor((idle > 0 ? idle : 30) * 1000);
        const ProcessCost after = readCost();
        say(QStringLiteral("plain window idle: cpu %1 ticks, context switches %2, resident %3 KiB")
                .arg(after.ticks - before.ticks)
                .arg(after.switches - before.switches)
                .arg(after.residentKiB));
        return 0;
    }

    HarnessModel model;
    NotchPanelSettings &values = model.values;
    values.compactWidth = 220;
    values.expandedWidth = 680;
    values.expandedHeightPadding = -4;
    values.layoutCardRowsHeight = 346;
    values.cornerRadius = 12;
    values.ambientSpread = 10;
    // The glow and the beam as the panel ships them. The "hover" command shows the compact
    // panel's beam and "expand" opens the panel; the pointer leaving collapses nothing (only
    // the tests' commands and clicks do).
    values.ambientLightEnabled = true;
    values.ambientInExpandedView = true;
    values.ambientBrightness = 0.42;
    values.ambientPulseSpeed = 1;
    values.hoverBeamEnabled = true;
    values.hoverBeamInCompact = true;
    values.hoverBeamAnimation = HoverBeamAnimation::comet;
    values.hoverBeamSpeed = 1;
    values.hoverBeamBrightness = 0.85;
    values.selectedDisplay = -1;
    values.expandOnHover = false;
    values.collapseDelay = 24 * 3600;
    values.ambientInCompactView = arguments.contains(u"--glow"_s);
    if (arguments.contains(u"--all-displays"_s))
        values.selectedDisplay = -2;
    if (arguments.contains(u"--shoulders"_s) || arguments.contains(u"--decoration-benchmark"_s)) {
        values.shoulderWidth = 14;
        values.shoulderHeight = 10;
        values.shoulderInset = 4;
        values.shoulderRadius = 6;
        values.hoverBeamSpread = 5;
        values.hoverBeamWidth = 2;
    }
    if (const auto palette = option<GlowPalette>(arguments, u"--palette"_s))
        values.ambientPalette = *palette;
    if (const auto style = option<HoverBeamGradient>(arguments, u"--beam-style"_s))
        values.hoverBeamGradient = *style;
    values.reduceMotion = arguments.contains(u"--reduce-motion"_s);

    QtPanelScreenSource screens;
    std::vector<std::unique_ptr<NotchPanelController>> controllers;
    if (values.selectedDisplay == -2) {
        for (int index = 0; index < static_cast<int>(QGuiApplication::screens().size()); ++index)
            controllers.push_back(
                std::make_unique<NotchPanelController>(model, screens, index, SleepClock::system()));
    } else {
        controllers.push_back(
            std::make_unique<NotchPanelController>(model, screens, std::nullopt, SleepClock::system()));
    }

    for (const auto &controller : controllers) {
        model.lend(*controller);
        QStringList line{u"panel"_s};
        for (const qint64 number : controller->ownedWindowNumbers())
            line.append(QString::number(number));
        say(line.join(u' '));
        say(u"beam "_s + QString::number(controller->beamPanel().winId()));
    }

    if (arguments.contains(u"--benchmark"_s)) {
        const int idle = qEnvironmentVariableIntValue("CORVANE_BENCHMARK_IDLE_SECONDS");
        benchmark(model, *controllers.front(), idle > 0 ? idle : 30);
        return 0;
    }
    if (arguments.contains(u"--decoration-benchmark"_s)) {
        decorationBenchmark(model, *controllers.front());
        return 0;
    }
    say(u"ready"_s);

    std::unique_ptr<QWindow> dashboard;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            QCoreApplication::quit();
            return;
        }
        for (const QByteArray &command : QByteArray(buffer, count).split('\n')) {
            if (command == "expand" || command == "collapse") {
                model.expanded = command == "expand";
                for (const auto &controller : controllers)
                    controller->refreshLayout(true);
            } else if (command == "hover" || command == "unhover") {
                for (const auto &controller : controllers)
                    controller->handleHover(command == "hover");
            } else if (const std::optional<SystemEvent> event = harnessEvent(command); event || command == "clear") {
                model.show(event);
                for (const auto &controller : controllers)
                    controller->refreshLayout(true);
            } else if (command == "media") {
                model.play();
            } else if (command == "dashboard") {
                // A titled window of this program, where the Dashboard would be.
                dashboard = std::make_unique<QWindow>();
                dashboard->setTitle(u"Dashboard"_s);
                dashboard->setGeometry(1100, 600, 400, 300);
                dashboard->show();
            } else if (command == "state") {
                say(u"expanded "_s + (controllers.front()->panelState().isExpanded() ? u"1"_s : u"0"_s));
            } else if (command == "close") {
                for (const auto &controller : controllers)
                    controller->closePanel();
            } else if (command == "quit") {
                QCoreApplication::quit();
            }
            if (!command.isEmpty())
                say(u"done "_s + QString::fromUtf8(command));
        }
    });
    return application.exec();
}
