#include "CorvaneFeatures/Calendar/CalendarFeature.h"
#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneModels/Modules/ModuleNames.h"
#include "PanelOnModel.h"

#include "CorvanePanelUI/Cards/Calendar/CalendarCardModel.h"
#include "MediaFakes.h"

#include "CorvaneModels/Appearance/CompactWaveStyle.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvaneServices/Calendar/CalendarStore.h"

#include <QCoro/QCoroTask>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace WholeDeckOnModelTest {

namespace {

QStringList everyModule()
{
    QStringList raw;
    for (const ModuleID module : ModuleCatalog::allCases())
        raw.append(ModuleCatalog::id(module));
    return raw;
}

/// A day of meetings around the model's clock once booked (one that ended, one under way and
/// three ahead), so the calendar cards turn to paging through events, their clocks running;
/// a free day before.
class BusyDay final : public CalendarStore
{
public:
    QCoro::Task<CalendarAuthorization> authorization() override { co_return CalendarAuthorization::fullAccess; }
    QCoro::Task<CalendarAccess> requestFullAccess() override { co_return CalendarAccess::granted; }
    QCoro::Task<QList<CalendarStoreEvent>> events(QDateTime start, QDateTime end) override
    {
        const QDateTime now = FakeAppModelFactory::origin();
        QList<CalendarStoreEvent> found;
        if (!booked)
            co_return found;
        const struct {
            const char16_t *title;
            int fromMinutes;
            int minutes;
        } day[] = {{u"Stand-up", -90, 15}, {u"Design review", -10, 45}, {u"Lunch", 120, 60},
                   {u"Planning", 240, 30}, {u"Retro", 330, 60}};
        for (const auto &meeting : day) {
            const QDateTime from = now.addSecs(meeting.fromMinutes * 60);
            const CalendarStoreEvent event{.title = QString::fromUtf16(meeting.title), .startDate = from,
                                           .endDate = from.addSecs(meeting.minutes * 60), .calendarTitle = u"Work"_s};
            if (event.startDate < end && event.endDate > start)
                found.append(event);
        }
        co_return found;
    }

    bool booked = false;
};

/// Levels that move as music does, published at the pace of a sounding spectrum while the
/// object lives.
struct SoundingSpectrum {
    explicit SoundingSpectrum(FakeAudioSpectrumService &service)
    {
        QObject::connect(&timer, &QTimer::timeout, [&service, this] {
            ++step;
            QList<double> bands;
            for (int band = 0; band < 7; ++band)
                bands.append(0.2 + 0.7 * std::abs(std::sin(0.9 * step + band)));
            service.publish(bands);
        });
        timer.start(16);
    }

    QTimer timer;
    int step = 0;
};

/// One frame of the panel drawn: every binding that changed has been evaluated again.
[[nodiscard]] bool drawn(QQuickWindow &window)
{
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.update();
    return frames.wait(10000) || !frames.isEmpty();
}

/// Scrolls the deck from top to bottom, a screen at a time, drawing each: rows out of view are
/// not made. True when every step was drawn and the item named `seen` was made on the way.
[[nodiscard]] bool drawWholeDeck(PanelOnModel &panel, const QString &seen)
{
    bool found = false;
    QQuickItem *scroller = findItemNamed(panel.controller.rootView(), u"expandedScroller"_s);
    if (!scroller)
        return false;
    QQuickWindow &window = panel.controller.panel();
    for (const qreal fraction : {0.0, 0.25, 0.5, 0.75, 1.0, 0.0}) {
        const qreal range = std::max(0.0, scroller->property("contentHeight").toReal() - scroller->height());
        scroller->setProperty("contentY", range * fraction);
        if (!drawn(window))
            return false;
        found = found || findItemNamed(panel.controller.rootView(), seen);
    }
    return found;
}

/// Scrolls the deck down until the item named `name` is made, then brings it into view and
/// draws it.
[[nodiscard]] bool showItem(PanelOnModel &panel, const QString &name)
{
    QQuickItem *root = panel.controller.rootView();
    QQuickItem *scroller = findItemNamed(root, u"expandedScroller"_s);
    if (!scroller)
        return false;
    const qreal range = std::max(0.0, scroller->property("contentHeight").toReal() - scroller->height());
    QQuickItem *item = nullptr;
    for (int step = 0; step <= 10 && !(item = findItemNamed(root, name)); ++step) {
        scroller->setProperty("contentY", range * step / 10);
        if (!drawn(panel.controller.panel()))
            return false;
    }
    const auto *content = scroller->property("contentItem").value<QQuickItem *>();
    if (!item || !content)
        return false;
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    scroller->setProperty("contentY", std::clamp(top - 20, 0.0, range));
    return drawn(panel.controller.panel()) && findItemNamed(root, name);
}

/// Whether the compact notch's wave draws `style` and its bars follow the spectrum's levels.
[[nodiscard]] bool waveFollowsTheSpectrum(PanelOnModel &panel, const QString &style)
{
    QQuickItem *wave = findItemNamed(panel.controller.rootView(), u"compactWave"_s);
    const QObject *controller = wave ? wave->property("controller").value<QObject *>() : nullptr;
    return controller && controller->property("drawnStyle").toString() == style
        && controller->property("levelTimerActive").toBool();
}

/// Switches every module of `toggled` off, then on again, from the open palette, the model and
/// the panel following each.
void toggleFromThePalette(PanelOnModel &panel, const QStringList &toggled)
{
    QObject *palette = nullptr;
    QTRY_VERIFY((palette = paletteController(panel.controller.rootView())));
    for (int round = 0; round < 2; ++round) {
        for (const QString &module : toggled) {
            QVERIFY(QMetaObject::invokeMethod(palette, "toggleRequested", Q_ARG(Module::ID, ModuleNames::module(module))));
            QTRY_COMPARE(panel.model.moduleCatalogue()->isModuleVisible(ModuleNames::module(module)), round == 1);
            QVERIFY(drawn(panel.controller.panel()));
        }
    }
}

} // namespace

/// The deck with every module of the catalogue in the open panel on the application's model, a
/// track playing with its spectrum sounding and a day of meetings in the calendar, while the
/// search palette switches modules off and on again, in each of the waves' bar styles: nothing
/// the application's views do may warn (a binding that reads an item being torn down, a
/// binding loop).
class tst_WholeDeckOnModel : public QObject
{
    Q_OBJECT

private slots:
    void theWholeDeckWarnsNothingWhileModulesAreToggled();
};

void tst_WholeDeckOnModel::theWholeDeckWarnsNothingWhileModulesAreToggled()
{
    const QStringList modules = everyModule();
    QCOMPARE(modules.size(), 68);
    const auto day = std::make_shared<BusyDay>();
    PanelOnModel panel({}, std::make_unique<PlainPanelWindowSystem>(true), [&](FakeAppModelFactory &factory) {
        factory.defaults().set(u"moduleOrder"_s, modules);
        factory.defaults().set(u"enabledModules"_s, modules);
        factory.defaults().set(u"lyricsExtensionMigrated"_s, true);
        auto media = std::make_unique<ScriptedMediaService>();
        media->playing.source = PlayerSource::spotify;
        media->playing.title = u"Song"_s;
        media->playing.artist = u"Band"_s;
        media->playing.isPlaying = true;
        factory.media = std::move(media);
        factory.calendarStore = day;
    });
    // Loading may set aside the odd module it does not keep; the rest is the whole deck.
    const qsizetype loaded = panel.model.moduleCatalogue()->visibleModules().size();
    QVERIFY2(loaded >= modules.size() - 2, qPrintable(QString::number(loaded)));
    static_cast<void>(panel.model.media()->refreshMedia());
    QTRY_COMPARE(panel.model.media()->state()->media().title, u"Song"_s);
    // The calendar is read, a free day for now; the spectrum sounds for the waves.
    static_cast<void>(panel.model.calendar()->refreshCalendar());
    QTRY_COMPARE(panel.model.calendar()->state()->calendar().kind(), CalendarCase::Clear);
    QVERIFY(panel.factory->spectrum);
    const SoundingSpectrum sounding(*panel.factory->spectrum);

    // From here on, any warning of a view is a fault.
    QTest::failOnWarning(QRegularExpression(u"\\.qml|QML|qrc:|TypeError|Binding loop"_s));
    const QStringList toggled{u"calendar"_s, u"weather"_s, u"lyrics"_s, u"clock"_s, u"smartHome"_s,
                              u"bigCalendar"_s, u"stocks"_s, u"todo"_s, u"fileShelf"_s};

    // The compact notch's wave follows the levels; the palette takes its place while they come.
    QVERIFY(QTest::qWaitForWindowExposed(&panel.controller.panel()));
    QTRY_VERIFY(waveFollowsTheSpectrum(panel, u"equalizer"_s));
    panel.controller.presentSearch();
    // The calendar cards keep their places for the deck below.
    toggleFromThePalette(panel, {u"weather"_s, u"lyrics"_s, u"clock"_s, u"stocks"_s, u"todo"_s});
    if (QTest::currentTestFailed())
        return;
    panel.controller.dismissSearch();
    // Back in the compact notch, the wave drawn anew in the other bar style, then the deck
    // opening over it, each while the levels come.
    QTRY_VERIFY(waveFollowsTheSpectrum(panel, u"equalizer"_s));
    panel.model.compactWave()->setCompactWaveStyle(CompactWaveStyle::spectrum);
    QTRY_VERIFY(waveFollowsTheSpectrum(panel, u"spectrum"_s));
    QVERIFY(panel.expandUnderPointer());
    QTRY_VERIFY(findItemNamed(panel.controller.rootView(), u"expandedScroller"_s));
    QVERIFY(drawWholeDeck(panel, u"calendarContent"_s));
    // The day's meetings reach the calendar cards while they show.
    QVERIFY(showItem(panel, u"calendarContent"_s));
    day->booked = true;
    static_cast<void>(panel.model.calendar()->refreshCalendar());
    QTRY_VERIFY(panel.model.calendar()->state()->calendarTimeline().size() >= 3);
    QQuickItem *calendarCard = findItemNamed(panel.controller.rootView(), u"calendarContent"_s)->parentItem();
    QTRY_COMPARE(calendarCard->property("model").value<QObject *>()->property("content").toInt(),
                 int(CalendarCardModel::Paged));
    QVERIFY(drawn(panel.controller.panel()));

    // Switched off and on from the palette over the open deck, the deck following each time.
    panel.controller.presentSearch();
    toggleFromThePalette(panel, toggled);
    if (QTest::currentTestFailed())
        return;
    panel.controller.dismissSearch();
    QVERIFY(drawWholeDeck(panel, u"expandedScroller"_s));
    QCOMPARE(panel.model.moduleCatalogue()->visibleModules().size(), loaded);
}

} // namespace WholeDeckOnModelTest

QTEST_MAIN(WholeDeckOnModelTest::tst_WholeDeckOnModel)
#include "tst_WholeDeckOnModel.moc"
