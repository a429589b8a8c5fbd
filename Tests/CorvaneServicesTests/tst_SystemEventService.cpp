/*
 * Drives SystemEventService through fake sources and checks which events and plain signals it
 * sends, in what order and with what texts, symbols and levels. Feed owns the service and logs
 * events and signals into one shared list, so that their order can be compared. A typical test
 * sets the state of the fakes, calls start(), makes the fakes change or emit, calls settle() and
 * then compares. The settle() step is needed because the service delivers in a later turn of the
 * event loop, not inside the source's callback. Other tests cover a service without sources, and
 * one destroyed while work is still pending.
 */
#include "AsyncTestSupport.h"
#include "CorvaneServices/Events/FollowSystemSleep.h"
#include "CorvaneServices/Events/SystemEventService.h"
#include "FakeSystemEventSources.h"
#include "OneTextTranslator.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SystemEventServiceTest {

namespace {

/// A started feed over fakes, recording what reaches its owner.
struct Feed {
    // The service owns these fakes once the constructor has run; the raw pointers are only for
    // steering them. They dangle as soon as service is reset, so a test may not touch a fake after
    // that.
    FakeBluetoothSource *bluetooth = new FakeBluetoothSource;
    FakeAudioSource *audio = new FakeAudioSource;
    FakeFocusSource *focus = new FakeFocusSource;
    FakePowerSource *power = new FakePowerSource;
    FakeScreenSource *screens = new FakeScreenSource;
    FakeSessionSource *session = new FakeSessionSource;
    FakeCalendarChangeSource *calendar = new FakeCalendarChangeSource;
    FakeNetworkSource *network = new FakeNetworkSource;
    FakeBacklightSource *backlight = new FakeBacklightSource;
    QList<SystemEvent> events;
    QStringList calls;
    // Declared last so that it is destroyed first, while the lists its connections write to still
    // exist.
    std::unique_ptr<SystemEventService> service;

    Feed()
    {
        SystemEventSources sources;
        sources.bluetooth.reset(bluetooth);
        sources.audio.reset(audio);
        sources.focus.reset(focus);
        sources.power.reset(power);
        sources.screens.reset(screens);
        sources.session.reset(session);
        sources.calendar.reset(calendar);
        sources.network.reset(network);
        sources.backlight.reset(backlight);
        service = std::make_unique<SystemEventService>(std::move(sources));
        SystemEventService *feed = service.get();
        // The service is also the context object, so the connection ends with it. The lambda holds
        // the address of this Feed, so a Feed must stay where it was built; tests that need to
        // destroy one early keep it in a unique_ptr.
        QObject::connect(feed, &SystemEventService::systemEvent, feed, [this](const SystemEvent &event) {
            events.append(event);
            // The prefix tells events from plain signals in the shared list: a wake from sleep
            // logs event:Awake and then wake.
            calls.append(u"event:"_s + event.title);
        });
        record(&SystemEventService::calendarChange, u"calendar"_s);
        record(&SystemEventService::wake, u"wake"_s);
        record(&SystemEventService::reconnect, u"reconnect"_s);
    }

    // Takes a signal without arguments as a member pointer and logs name each time it fires. name
    // is captured by value because the connection outlives this call.
    void record(void (SystemEventService::*signal)(), const QString &name)
    {
        QObject::connect(service.get(), signal, service.get(), [this, name] { calls.append(name); });
    }

    // Settles at once, so whatever the start itself causes is already in the lists when the test
    // goes on. A test can then check that they are empty.
    void start()
    {
        service->start();
        settle();
    }
    /// Events and callbacks arrive in a later turn of the event loop.
    void settle()
    {
        AsyncTestSupport::settle();
    }
    QStringList titles() const
    {
        QStringList result;
        for (const SystemEvent &event : events)
            result.append(event.title);
        return result;
    }
    void clear()
    {
        events.clear();
        calls.clear();
    }
};

/// Something that pauses for the computer's sleep, as the knock detector does.
class SleepFollower : public QObject
{
    Q_OBJECT

public:
    // Writes into the list passed in, which lets its calls be ordered against the events in Feed.
    // The list is held by reference, so it has to outlive the follower.
    explicit SleepFollower(QStringList &calls) : m_calls(calls) {}
    void systemWillSleep() { m_calls.append(u"follower:sleep"_s); }
    void systemDidWake() { m_calls.append(u"follower:wake"_s); }

private:
    QStringList &m_calls;
};

/// Something that only cares about the wake, as the keyboard lock does.
class WakeFollower : public QObject
{
    Q_OBJECT

public:
    // There is no systemWillSleep() in this class: followSystemSleep() has to accept such a
    // follower and tell it of the wake alone.
    int wakes = 0;
    void systemDidWake() { ++wakes; }
};

// The argument order differs from the struct's: pluggedIn comes before charging here, while
// BatterySnapshot is filled with level, charging, pluggedIn. battery(80, true) is therefore
// plugged in but not charging.
BatterySnapshot battery(qint64 level, bool pluggedIn, bool charging = false)
{
    return BatterySnapshot{level, charging, pluggedIn};
}

} // namespace

// Every test builds its own service, so baselines such as the last volume or focus state do not
// carry over from one test or data row to the next.
class tst_SystemEventService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventsArriveLaterInOrderWithFreshIdentifiers()
    {
        Feed feed;
        feed.start();
        // The focus state has not changed since the start, so this poll must add nothing to the
        // list compared below.
        feed.service->pollFocusStatus();
        emit feed.session->willSleep();
        emit feed.session->didWake();
        QVERIFY(feed.events.isEmpty()); // not inside the platform callback
        feed.settle();
        // Awake comes as an event and then as the plain wake signal. Feed records no plain signal
        // for sleep, so that side shows its event alone.
        QCOMPARE(feed.calls, (QStringList{u"event:Sleeping"_s, u"event:Awake"_s, u"wake"_s}));
        QCOMPARE(feed.events[0].detail, u"Playback position frozen"_s);
        QCOMPARE(feed.events[0].symbol, u"moon.fill"_s);
        QCOMPARE(feed.events[1].detail, u"Refreshing"_s);
        QCOMPARE(feed.events[1].symbol, u"sun.max.fill"_s);
        QVERIFY(feed.events[0].id != feed.events[1].id);
        for (const SystemEvent &event : std::as_const(feed.events)) {
            // Sleep and wake are plain notices, so the optional fields stay unset. Volume events,
            // by contrast, fill progress and levelKind.
            QVERIFY(!event.eyebrow && !event.action && !event.progress && !event.levelKind);
        }
    }

    void sleepAndWakeReachFollowersAfterTheirEvents()
    {
        Feed feed;
        SleepFollower follower(feed.calls);
        WakeFollower wakeOnly;
        followSystemSleep(*feed.service, &follower);
        followSystemSleep(*feed.service, &wakeOnly);
        feed.start();
        emit feed.session->willSleep();
        emit feed.session->didWake();
        QVERIFY(!feed.calls.contains(u"follower:sleep"_s)); // not inside the platform callback
        feed.settle();
        // Pins the order over one sleep and wake: each follower call comes after its own event and
        // before the next event, and the general wake signal comes last.
        QCOMPARE(feed.calls, (QStringList{u"event:Sleeping"_s, u"follower:sleep"_s, u"event:Awake"_s,
                                          u"follower:wake"_s, u"wake"_s}));
        QCOMPARE(wakeOnly.wakes, 1);

        // The screens' wake and the session's return are no wake from sleep.
        emit feed.session->screensDidWake();
        // Both signals still fire wake, as wakeOfScreensAndSessionCallsBackWithoutEvent() shows,
        // so followers must not be tied to that signal or they would resume without having slept.
        emit feed.session->sessionDidBecomeActive();
        feed.settle();
        QCOMPARE(feed.calls.count(u"follower:wake"_s), 1);
        QCOMPARE(wakeOnly.wakes, 1);
    }

    void wakeOfScreensAndSessionCallsBackWithoutEvent()
    {
        Feed feed;
        feed.start();
        emit feed.session->screensDidWake();
        emit feed.session->sessionDidBecomeActive();
        feed.settle();
        // Two source signals in the same turn give two wakes; the service does not merge them.
        QCOMPARE(feed.calls, (QStringList{u"wake"_s, u"wake"_s}));
    }

    void unsetCallbacksAreSkipped()
    {
        Feed feed;
        // With a null receiver and slot, disconnect() drops every connection of the signal, Feed's
        // own included. The service then has to get through both changes with nobody listening.
        QObject::disconnect(feed.service.get(), &SystemEventService::wake, nullptr, nullptr);
        QObject::disconnect(feed.service.get(), &SystemEventService::calendarChange, nullptr, nullptr);
        feed.start();
        emit feed.session->screensDidWake();
        emit feed.calendar->calendarStoreChanged();
        feed.settle();
        QVERIFY(feed.calls.isEmpty());
    }

    void calendarChangesCallBack()
    {
        Feed feed;
        feed.start();
        emit feed.calendar->calendarStoreChanged();
        emit feed.calendar->calendarDayChanged();
        emit feed.calendar->timeZoneChanged();
        emit feed.calendar->clockChanged();
        feed.settle();
        // Four different causes share one signal and are not merged, so four emits give four
        // calls.
        QCOMPARE(feed.calls, (QStringList{u"calendar"_s, u"calendar"_s, u"calendar"_s, u"calendar"_s}));
        QVERIFY(feed.events.isEmpty());
    }

    void bluetoothConnectionsAndWatchedDisconnections()
    {
        Feed feed;
        // Being connected at start makes AA:01 a watched device without an event, which is why its
        // later disconnection is reported.
        feed.bluetooth->connectedNow = {{u"AA:01"_s, u"Keyboard"_s}};
        feed.start();
        QVERIFY(feed.events.isEmpty()); // devices connected at start make no event

        emit feed.bluetooth->connected({u"BB:02"_s, std::nullopt});
        emit feed.bluetooth->disconnected({u"AA:01"_s, u"Keyboard"_s});
        // The service has never seen this address connected, so the disconnection is dropped even
        // though it carries a name.
        emit feed.bluetooth->disconnected({u"CC:03"_s, u"Never seen"_s});
        emit feed.bluetooth->disconnected({u"BB:02"_s, std::nullopt});
        emit feed.bluetooth->disconnected({u"BB:02"_s, std::nullopt}); // already unwatched
        feed.settle();

        // Five signals give three events: BB:02 connects, AA:01 disconnects, CC:03 is dropped,
        // BB:02 disconnects and its repeat is dropped. BB:02 has no name, so both its events use
        // the general text.
        QCOMPARE(feed.titles(), (QStringList{u"Connected"_s, u"Disconnected"_s, u"Disconnected"_s}));
        QCOMPARE(feed.events[0].detail, u"Bluetooth device"_s);
        QCOMPARE(feed.events[1].detail, u"Keyboard"_s);
        QCOMPARE(feed.events[2].detail, u"Bluetooth device"_s);
        QCOMPARE(feed.events[0].symbol, u"dot.radiowaves.left.and.right"_s);
    }

    void charger_data()
    {
        // A row holds the reading at start, the readings that follow, and the expected events
        // written as title|detail|symbol.
        QTest::addColumn<std::optional<BatterySnapshot>>("atStart");
        QTest::addColumn<QList<std::optional<BatterySnapshot>>>("changes");
        QTest::addColumn<QStringList>("expected");

        using Readings = QList<std::optional<BatterySnapshot>>;
        QTest::newRow("plugging in at 80% emits")
            << std::optional(battery(80, false)) << Readings{battery(80, true, true)}
            << QStringList{u"Charger connected|Battery 80%|battery.100percent.bolt"_s};
        // The symbol follows the level only coarsely: 55% here and 40% in the last row both give
        // battery.75percent.
        QTest::newRow("unplugging emits")
            << std::optional(battery(55, true)) << Readings{battery(55, false)}
            << QStringList{u"Charger disconnected|Battery 55%|battery.75percent"_s};
        QTest::newRow("level change while plugged in is silent")
            << std::optional(battery(80, true)) << Readings{battery(81, true)} << QStringList{};
        // The empty reading must not wipe the recorded state either. If it did, the plugged-in
        // reading after it would count as new and emit, as the first reading does in the row
        // below.
        QTest::newRow("a change without a reading is ignored")
            << std::optional(battery(80, true)) << Readings{std::nullopt, battery(80, true)} << QStringList{};
        // Nothing was recorded at start, so the 40% reading counts as a change and emits. The 41%
        // reading is still unplugged and adds nothing.
        QTest::newRow("no battery at start: first reading emits")
            << std::optional<BatterySnapshot>() << Readings{battery(40, false), battery(41, false)}
            << QStringList{u"Charger disconnected|Battery 40%|battery.75percent"_s};
    }

    void charger()
    {
        QFETCH(std::optional<BatterySnapshot>, atStart);
        QFETCH(QList<std::optional<BatterySnapshot>>, changes);
        QFETCH(QStringList, expected);

        Feed feed;
        // Set before start(), because the service takes the state it compares against at that
        // point.
        feed.power->reading = atStart;
        feed.start();
        for (const auto &reading : changes)
            feed.power->set(reading);
        feed.settle();
        QStringList got;
        for (const SystemEvent &event : std::as_const(feed.events))
            got.append(event.title + u'|' + event.detail + u'|' + event.symbol);
        QCOMPARE(got, expected);
    }

    void chargerBeforeFirstReadingCountsFromIt()
    {
        // A source that learns the state later compares against its first reading.
        Feed feed;
        feed.power->emitStarted = false;
        feed.start();
        // Assigned directly and not through set(), so that started() is the first the service
        // hears of this reading. It records 70% plugged in, and the equal reading set next is no
        // change.
        feed.power->reading = battery(70, true);
        emit feed.power->started();
        feed.power->set(battery(70, true));
        feed.settle();
        QVERIFY(feed.events.isEmpty());
    }

    void screens_data()
    {
        QTest::addColumn<QList<ScreenInfo>>("before");
        QTest::addColumn<QList<ScreenInfo>>("after");
        QTest::addColumn<QString>("expected");

        const ScreenInfo builtIn{u"eDP-1"_s, u"Built-in display"_s};
        const ScreenInfo dell{u"DP-1"_s, u"DELL U2720Q"_s};
        const ScreenInfo lg{u"HDMI-1"_s, u"LG HDR 4K"_s};
        QTest::newRow("second screen connected") << QList{builtIn} << QList{builtIn, dell}
                                                 << u"Display connected|DELL U2720Q"_s;
        // A screen that goes away is reported with the general text, not with its name.
        QTest::newRow("screen unplugged") << QList{builtIn, dell} << QList{builtIn}
                                          << u"Display disconnected|External display"_s;
        // The number of screens is 2 before and after, so comparing counts would miss this change.
        // The new HDMI-1 is reported, and the loss of DP-1 in the same change adds no second
        // event.
        QTest::newRow("one replaced by another in one change") << QList{builtIn, dell} << QList{builtIn, lg}
                                                               << u"Display connected|LG HDR 4K"_s;
        // The same screens are present on both sides, so nothing is reported. The empty string
        // stands for no event.
        QTest::newRow("resolution change") << QList{builtIn, dell} << QList{builtIn, dell} << QString();
        QTest::newRow("screen without a name") << QList{builtIn} << QList{builtIn, ScreenInfo{u"DP-2"_s, {}}}
                                               << u"Display connected|External display"_s;
    }

    void screens()
    {
        QFETCH(QList<ScreenInfo>, before);
        QFETCH(QList<ScreenInfo>, after);
        QFETCH(QString, expected);

        Feed feed;
        feed.screens->current = before;
        feed.start();
        feed.screens->set(after);
        feed.settle();
        // Has to return here, since events[0] below does not exist when no event is expected.
        if (expected.isEmpty()) {
            QVERIFY(feed.events.isEmpty());
            return;
        }
        QCOMPARE(feed.events.size(), 1);
        QCOMPARE(feed.events[0].title + u'|' + feed.events[0].detail, expected);
        QCOMPARE(feed.events[0].symbol, u"display.2"_s);
    }

    void network_data()
    {
        QTest::addColumn<QList<bool>>("updates");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("first update only records") << QList{true} << QStringList{};
        QTest::newRow("first update offline only records") << QList{false} << QStringList{};
        // The first true is recorded, the false is noted in silence, and the true after it gives
        // the event and then reconnect.
        QTest::newRow("lost then regained") << QList{true, false, true}
                                            << QStringList{u"event:Back online"_s, u"reconnect"_s};
        QTest::newRow("usable paths repeated") << QList{true, true, true} << QStringList{};
        // The first false makes no event but still counts as the state to return from, so the next
        // true already reports. Two returns give two pairs.
        QTest::newRow("regained twice") << QList{false, true, false, true}
                                        << QStringList{u"event:Back online"_s, u"reconnect"_s,
                                                       u"event:Back online"_s, u"reconnect"_s};
    }

    void network()
    {
        QFETCH(QList<bool>, updates);
        QFETCH(QStringList, expected);

        Feed feed;
        feed.start();
        // The updates go out back to back without settling between them, and still each return has
        // to be delivered in order.
        for (bool satisfied : std::as_const(updates))
            emit feed.network->pathUpdated(satisfied);
        feed.settle();
        QCOMPARE(feed.calls, expected);
        for (const SystemEvent &event : std::as_const(feed.events)) {
            QCOMPARE(event.detail, u"Refreshing"_s);
            QCOMPARE(event.symbol, u"wifi"_s);
        }
    }

    void focus()
    {
        Feed feed;
        feed.focus->focused = false;
        feed.start(); // access decided: start polls once and records
        feed.service->pollFocusStatus();
        feed.settle();
        QVERIFY(feed.events.isEmpty());

        feed.focus->focused = true;
        feed.service->pollFocusStatus();
        feed.service->pollFocusStatus();
        // The unreadable state must not replace the recorded one. If it did, the following false
        // would count as a first state and Focus off would be missing.
        feed.focus->focused = std::nullopt; // unreadable: nothing
        feed.service->pollFocusStatus();
        feed.focus->focused = false;
        feed.service->pollFocusStatus();
        feed.settle();
        // The four polls read true, true, nothing and false, and only the first and last of them
        // emit.
        QCOMPARE(feed.titles(), (QStringList{u"Focus on"_s, u"Focus off"_s}));
        QCOMPARE(feed.events[0].detail, u"Notifications silenced"_s);
        QCOMPARE(feed.events[0].symbol, u"moon.fill"_s);
        QCOMPARE(feed.events[1].detail, u"Notifications allowed"_s);
        QCOMPARE(feed.events[1].symbol, u"bell.fill"_s);
    }

    void focusDeniedNeverEmits()
    {
        Feed feed;
        feed.focus->status = FocusAuthorization::denied;
        feed.focus->focused = false;
        feed.start();
        // Goes from false to true, which would emit Focus on if access had been granted. With
        // access denied the service must neither report it nor ask again.
        feed.focus->focused = true;
        feed.service->pollFocusStatus();
        feed.settle();
        QVERIFY(feed.events.isEmpty());
        QCOMPARE(feed.focus->requests, 0);
    }

    void focusAccessAskedOnceThenPolled()
    {
        Feed feed;
        feed.focus->status = FocusAuthorization::notDetermined;
        feed.focus->focused = true;
        feed.start();
        QCOMPARE(feed.focus->requests, 1);
        feed.focus->status = FocusAuthorization::authorized;
        // Plays the user's answer by running the callback the fake kept from the request. It takes
        // no argument, so the new status has to be in place before the call.
        feed.focus->pending();
        feed.settle(); // the poll after the answer records the first state
        feed.focus->focused = false;
        feed.service->pollFocusStatus();
        feed.settle();
        QCOMPARE(feed.titles(), QStringList{u"Focus off"_s});
    }

    void focusAnswerAfterServiceIsGoneDoesNothing()
    {
        auto feed = std::make_unique<Feed>();
        feed->focus->status = FocusAuthorization::notDetermined;
        feed->start();
        // Copied out because the fake that holds it is destroyed along with the Feed. Running the
        // copy afterwards must not touch the service that is gone, so the test passes by getting
        // through without a crash.
        auto pending = feed->focus->pending;
        feed.reset();
        pending();
        AsyncTestSupport::settle();
    }

    // Audio output

    void volume_data()
    {
        // A row holds the volume at start, the volumes set one after another, and the expected
        // events as title|symbol|progress.
        QTest::addColumn<float>("start");
        QTest::addColumn<QList<float>>("steps");
        QTest::addColumn<QStringList>("expected");

        // The 0.5 at start is not the value compared against: 0.56 is recorded in silence, and
        // 0.62 is then reported because it lies 0.06 away.
        QTest::newRow("first change only records, next one reported")
            << 0.5f << QList{0.56f, 0.62f} << QStringList{u"Volume 62%|speaker.wave.2.fill|0.62"_s};
        // The values are floats, and 0.63f minus 0.62f comes out slightly below 0.01, so 63% is
        // skipped. 0.64f is compared with the reported 0.62f, not with the skipped value, and is
        // shown.
        QTest::newRow("0.62 to 0.63 is just under a hundredth")
            << 0.5f << QList{0.56f, 0.62f, 0.63f, 0.64f}
            << QStringList{u"Volume 62%|speaker.wave.2.fill|0.62"_s, u"Volume 64%|speaker.wave.2.fill|0.64"_s};
        // Here the float difference comes out slightly above 0.01, so a step that looks the same
        // size is reported.
        QTest::newRow("0.13 to 0.14 reaches a hundredth")
            << 0.5f << QList{0.13f, 0.14f} << QStringList{u"Volume 14%|speaker.wave.1.fill|0.14"_s};
        // 0.404 and 0.408 lie 0.004 and 0.008 from the recorded 0.40 and stay silent without
        // moving it. 0.416 is 0.016 away and emits. Its progress is 0.42, so the level is rounded
        // to whole hundredths along with the title.
        QTest::newRow("small steps add up from the last report")
            << 0.5f << QList{0.40f, 0.404f, 0.408f, 0.416f}
            << QStringList{u"Volume 42%|speaker.wave.2.fill|0.42"_s};
        // Level zero takes the slashed symbol without being muted, but the title still gives the
        // number and not the word Muted.
        QTest::newRow("volume 0 not muted")
            << 0.5f << QList{0.2f, 0.0f} << QStringList{u"Volume 0%|speaker.slash.fill|0"_s};
        QTest::newRow("loud")
            << 0.5f << QList{0.2f, 0.9f} << QStringList{u"Volume 90%|speaker.wave.3.fill|0.9"_s};
    }

    void volume()
    {
        QFETCH(float, start);
        QFETCH(QList<float>, steps);
        QFETCH(QStringList, expected);

        Feed feed;
        feed.audio->defaultDevice = 7;
        feed.audio->devices[7] = {u"Speakers"_s, true, true, true, start, false};
        feed.start();
        QVERIFY(feed.events.isEmpty());
        for (float step : std::as_const(steps))
            feed.audio->setVolume(7, step);
        feed.settle();
        QStringList got;
        for (const SystemEvent &event : std::as_const(feed.events)) {
            QCOMPARE(event.detail, u"System audio"_s);
            QCOMPARE(event.levelKind, SystemLevelKind::volume);
            // The -1 keeps a missing progress apart from a real level of 0, which would print as
            // 0.
            got.append(event.title + u'|' + event.symbol + u'|' + QString::number(event.progress.value_or(-1), 'g', 6));
        }
        QCOMPARE(got, expected);
    }

    void volumeReadFailureIsSilent()
    {
        Feed feed;
        feed.audio->defaultDevice = 7;
        feed.audio->devices[7] = {u"Speakers"_s, true, true, true, 0.5f, false};
        feed.start();
        feed.audio->setVolume(7, 0.2f);
        // The failed read must leave the recorded 0.2 alone. If it were cleared, 0.8 would count
        // as a first change and be recorded without an event.
        feed.audio->setVolume(7, std::nullopt);
        feed.audio->setVolume(7, 0.8f);
        feed.settle();
        QCOMPARE(feed.titles(), QStringList{u"Volume 80%"_s});
    }

    void muteAndUnmute()
    {
        Feed feed;
        feed.audio->defaultDevice = 7;
        feed.audio->devices[7] = {u"Speakers"_s, true, true, true, 0.3f, false};
        feed.start();
        // Mute changes are reported from the first one on, unlike volume, whose first change is
        // only recorded.
        feed.audio->setMuted(7, true);
        feed.audio->setMuted(7, false);
        feed.settle();
        QCOMPARE(feed.events.size(), 2);
        QCOMPARE(feed.events[0].title, u"Muted"_s);
        QCOMPARE(feed.events[0].detail, u"System audio"_s);
        QCOMPARE(feed.events[0].symbol, u"speaker.slash.fill"_s);
        // The bar drops to zero while muted, although the device still holds 0.3. Unmuting brings
        // that level back as 30%.
        QCOMPARE(feed.events[0].progress, 0.0);
        QCOMPARE(feed.events[1].title, u"Volume 30%"_s);
        QCOMPARE(feed.events[1].symbol, u"speaker.wave.1.fill"_s);
    }

    void mutedIsMarkedWhateverTheTitle()
    {
        // The level HUD reads the mark; the title is the current language's word.
        OneTextTranslator german("Muted", u"Stumm"_s);
        QCoreApplication::installTranslator(&german);
        Feed feed;
        feed.audio->defaultDevice = 7;
        feed.audio->devices[7] = {u"Speakers"_s, true, true, true, 0.3f, false};
        feed.start();
        feed.audio->setMuted(7, true);
        feed.audio->setMuted(7, false);
        feed.settle();
        // Removed before the checks, because a failing QCOMPARE returns at once and would leave
        // the translator installed while the next test starts.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(feed.events.size(), 2);
        QCOMPARE(feed.events[0].title, u"Stumm"_s);
        QVERIFY(feed.events[0].muted);
        QCOMPARE(feed.events[0].levelKind, SystemLevelKind::volume);
        QVERIFY(!feed.events[1].muted);
    }

    void muteFallsBackToLastReportedVolume()
    {
        Feed feed;
        feed.audio->defaultDevice = 7;
        feed.audio->devices[7] = {u"Speakers"_s, true, true, true, 0.3f, false};
        feed.start();
        feed.audio->setVolume(7, 0.45f); // recorded, not shown
        // Written straight into the fake, so no volume change is announced. The service meets the
        // missing value only when it handles the mute change, and falls back to the 0.45 it
        // recorded.
        feed.audio->devices[7].volume = std::nullopt;
        feed.audio->setMuted(7, false);
        feed.settle();
        QCOMPARE(feed.titles(), QStringList{u"Volume 45%"_s});
    }

    void outputDeviceChanges()
    {
        Feed feed;
        feed.audio->defaultDevice = 7;
        feed.audio->devices[7] = {u"Speakers"_s, true, true, true, 0.5f, false};
        feed.audio->devices[9] = {u"WH-1000XM4"_s, true, true, true, 0.2f, false};
        // After the name come a flag for whether the name can be read and two for whether the
        // device has volume and mute properties, then the volume and the muted state. Device 11
        // fails the first flag and device 12 the other two.
        feed.audio->devices[11] = {std::nullopt, false, true, true, 0.2f, false};
        feed.audio->devices[12] = {std::nullopt, true, false, false, 0.2f, false};
        feed.start();
        QVERIFY(feed.events.isEmpty()); // the first binding makes no event

        // The first volume change is only recorded, so this sets 0.5 as the value that 0.3 on
        // device 9 is compared with after the switch.
        feed.audio->setVolume(7, 0.5f);
        feed.audio->switchTo(9);
        feed.audio->setVolume(7, 0.9f); // the old device is no longer heard
        feed.audio->setVolume(9, 0.3f); // compared with the last value of the old device
        feed.audio->switchTo(9);        // same device: no event
        // A failed read of the default device unbinds the old one but keeps the recorded volume,
        // which the step on device 11 relies on.
        feed.audio->switchTo(std::nullopt);
        feed.audio->setVolume(9, 0.7f); // unbound after the failed read
        feed.audio->switchTo(11);       // name unreadable: bound, no event
        // Compared with the 0.3 last reported on device 9, so it emits. That also shows device 11
        // was bound although its switch made no event.
        feed.audio->setVolume(11, 0.1f);
        feed.audio->switchTo(12);       // no name: "Audio device"; no volume or mute property
        feed.audio->setVolume(12, 0.9f);
        feed.audio->setMuted(12, true);
        feed.settle();

        QStringList got;
        for (const SystemEvent &event : std::as_const(feed.events))
            got.append(event.title + u'|' + event.detail + u'|' + event.symbol);
        QCOMPARE(got, (QStringList{u"Audio output changed|WH-1000XM4|headphones"_s,
                                   u"Volume 30%|System audio|speaker.wave.1.fill"_s,
                                   u"Volume 10%|System audio|speaker.wave.1.fill"_s,
                                   u"Audio output changed|Audio device|headphones"_s}));
    }

    // Backlights

    void keyboardEstimate()
    {
        Feed feed;
        feed.start();
        // With no level from the hardware yet, the service assumes half, and key presses move that
        // estimate.
        QCOMPARE(feed.service->keyboardBrightness(), 0.5);
        // Each press moves the estimate by 1/16: 0.5625, 0.625 and 0.6875 show as 56%, 63% and
        // 69%. Sixteenths are exact in binary, so progress can be compared exactly.
        for (int press = 0; press < 3; ++press)
            emit feed.backlight->keyboardKeyPressed(true);
        // From 0.6875, which is 11/16, eleven presses reach zero and the twelfth is held there. It
        // still emits, which is why Keyboard 0% is counted twice.
        for (int press = 0; press < 12; ++press)
            emit feed.backlight->keyboardKeyPressed(false);
        feed.settle();
        QStringList titles = feed.titles();
        QCOMPARE(titles.mid(0, 3), (QStringList{u"Keyboard 56%"_s, u"Keyboard 63%"_s, u"Keyboard 69%"_s}));
        QCOMPARE(feed.events[0].progress, 0.5625);
        QCOMPARE(feed.events[0].detail, u"Keyboard backlight"_s);
        QCOMPARE(feed.events[0].symbol, u"keyboard.badge.ellipsis"_s);
        QCOMPARE(feed.events[0].levelKind, SystemLevelKind::keyboard);
        QCOMPARE(titles.last(), u"Keyboard 0%"_s); // a press at the bottom still emits
        QCOMPARE(titles.count(u"Keyboard 0%"_s), 2);
    }

    void keyboardLevelFromHardware()
    {
        Feed feed;
        feed.start();
        emit feed.backlight->keyboardBrightnessChanged(1.0);
        emit feed.backlight->keyboardKeyPressed(true); // clamped at the top
        // A level from the hardware replaces the estimate outright, whatever the key presses had
        // made of it.
        emit feed.backlight->keyboardBrightnessChanged(1.0 / 3.0);
        feed.settle();
        QCOMPARE(feed.titles(), (QStringList{u"Keyboard 100%"_s, u"Keyboard 100%"_s, u"Keyboard 33%"_s}));
        QCOMPARE(feed.service->keyboardBrightness(), 1.0 / 3.0);
    }

    void displayBrightness()
    {
        Feed feed;
        feed.start();
        // Reported at once, unlike the first volume change, which is only recorded.
        feed.backlight->setDisplay(0.75f);
        feed.backlight->setDisplay(std::nullopt); // unreadable: nothing
        // 0.125 is exact in a float, so the percentage is exactly 12.5 and the expected 13% shows
        // that halves round up.
        feed.backlight->setDisplay(0.125f);
        feed.settle();
        QCOMPARE(feed.events.size(), 2);
        QCOMPARE(feed.events[0].title, u"Brightness 75%"_s);
        QCOMPARE(feed.events[0].detail, u"Display"_s);
        QCOMPARE(feed.events[0].symbol, u"sun.max.fill"_s);
        QCOMPARE(feed.events[0].progress, 0.75);
        QCOMPARE(feed.events[0].levelKind, SystemLevelKind::brightness);
        QCOMPARE(feed.events[1].title, u"Brightness 13%"_s);
    }

    void missingSourcesSilenceOnlyThemselves()
    {
        QList<SystemEvent> events;
        // No source is set, so start(), the focus poll and the access request each have to cope
        // with a missing source.
        SystemEventService service{SystemEventSources{}};
        connect(&service, &SystemEventService::systemEvent, this, [&](const SystemEvent &event) { events.append(event); });
        service.start();
        service.pollFocusStatus();
        service.requestFocusAccess();
        AsyncTestSupport::settle();
        QVERIFY(events.isEmpty());
    }

    void eventsAfterDestructionAreDropped()
    {
        auto feed = std::make_unique<Feed>();
        feed->start();
        emit feed->session->willSleep();
        QList<SystemEvent> *events = &feed->events;
        Q_UNUSED(events);
        // The sleep event has been raised but not yet delivered, and Feed stays alive while its
        // service goes. The fakes go too, so feed->session may not be used from here on.
        feed->service.reset();
        AsyncTestSupport::settle(); // the queued delivery died with the service
    }
};

} // namespace SystemEventServiceTest

// Defines main(), so these tests need an executable of their own, apart from
// tst_SystemEventAdapters.cpp.
QTEST_GUILESS_MAIN(SystemEventServiceTest::tst_SystemEventService)
#include "tst_SystemEventService.moc"
