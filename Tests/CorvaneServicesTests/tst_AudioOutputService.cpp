/*
 * Tests AudioOutputService against a sound server kept in memory. A Fixture builds the service on
 * a FakeAudioOutputBackend and a ManualClock; the test sets the backend's sinks, calls the
 * service, and reads back the result and the recorded writes. The fake can hold its answers back,
 * so time limits and destruction can be tested without real waiting. The tables cover how sinks
 * become devices, how a sink's transport is worked out and which symbol a device gets. Ids given
 * out by the service are the server's index plus one.
 */
#include "CorvaneServices/Audio/AudioOutputService.h"

#include "CorvaneModels/Media/AudioOutputDevice.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"

#include "AsyncTestSupport.h"

#include <QtCore/QPromise>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <QCoro/QCoroTask>

#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace AudioOutputServiceTest {

using Transport = AudioOutputDevice::Transport;

namespace {

/// A sound server in memory: sinks and a default set by the test; writes are recorded and
/// answered at once (agreeing or not) or left pending until the test answers.
class FakeAudioOutputBackend final : public AudioOutputBackend
{
public:
    QList<AudioSink> sinkList;
    QString defaultName;
    bool started = false;
    // When false, each request stays open until answerPending() is called or the backend is
    // destroyed.
    bool answersAtOnce = true;
    // Used only for answers given at once; held ones take their value from answerPending().
    bool agrees = true;
    /// "default <name>" or "volume <name> <level>", in order.
    QStringList writes;
    // A std::vector because QPromise can be moved but not copied, which QList does not support.
    std::vector<QPromise<bool>> pending;

    void start() override { started = true; }
    [[nodiscard]] QList<AudioSink> sinks() const override { return sinkList; }
    [[nodiscard]] QString defaultSinkName() const override { return defaultName; }

    [[nodiscard]] QFuture<bool> setDefaultSink(const AudioSink &sink) override
    {
        // Recorded before the answer, so a request the server refuses appears in the list as well.
        writes.append(u"default "_s + sink.name);
        return reply();
    }

    [[nodiscard]] QFuture<bool> setVolume(const AudioSink &sink, float volume) override
    {
        writes.append(u"volume %1 %2"_s.arg(sink.name).arg(volume));
        return reply();
    }

    // Fields changed by a test stay silent until this is called, so set them first and announce
    // afterwards.
    void announce() { Q_EMIT changed(); }

    void answerPending(bool agreed)
    {
        for (QPromise<bool> &promise : pending) {
            // The result has to be added before finish(), since a finished promise takes no more
            // results.
            promise.addResult(agreed);
            promise.finish();
        }
        // Answered promises are dropped, so a later call touches only new requests.
        pending.clear();
    }

private:
    QFuture<bool> reply()
    {
        QPromise<bool> promise;
        promise.start();
        // The future is taken before the promise may be moved into the list; afterwards the local
        // promise no longer has a state to give one from.
        QFuture<bool> future = promise.future();
        if (answersAtOnce) {
            promise.addResult(agrees);
            promise.finish();
        } else {
            pending.push_back(std::move(promise));
        }
        return future;
    }
};

// Sinks get a known level of 0.75 unless told otherwise; passing std::nullopt makes one whose
// level is unknown.
AudioSink sink(quint32 index, const QString &name, const QString &description,
               QHash<QString, QString> properties = {}, std::optional<float> volume = 0.75F)
{
    AudioSink made;
    made.index = index;
    made.name = name;
    made.description = description;
    made.properties = std::move(properties);
    made.volume = volume;
    return made;
}

AudioSink speakers()
{
    // Index 0, so the service lists it as id 1. Its "pci" bus makes it a built-in output.
    return sink(0, u"alsa_output.pci-0000_00_1f.3.analog-stereo"_s, u"Built-in Audio Analog Stereo"_s,
                {{u"device.bus"_s, u"pci"_s}, {u"device.api"_s, u"alsa"_s}});
}

AudioSink headset()
{
    // Index 3, listed as id 4. Its level of 0.4 differs from the usual 0.75, so a test can tell
    // which sink was read.
    return sink(3, u"bluez_output.00_1B_66_AA_BB_CC.1"_s, u"WH-1000XM4"_s,
                {{u"device.bus"_s, u"bluetooth"_s}, {u"device.api"_s, u"bluez5"_s}}, 0.4F);
}

AudioSink monitor()
{
    // Index 7, listed as id 8. It sits on the same kind of bus as the speakers, and only its port
    // marks it as a display.
    AudioSink made = sink(7, u"alsa_output.pci-0000_01_00.1.hdmi-stereo"_s, u"GA102 HDMI Audio"_s,
                          {{u"device.bus"_s, u"pci"_s}});
    made.portName = u"hdmi-output-0"_s;
    made.portDescription = u"HDMI / DisplayPort"_s;
    return made;
}

/// The devices' ids, names, kinds and default marks as one line each, to compare whole lists.
QStringList describe(const QList<AudioOutputDevice> &devices)
{
    QStringList lines;
    for (const AudioOutputDevice &device : devices)
        lines.append(u"%1 %2 %3%4"_s.arg(device.id)
                         .arg(device.name)
                         .arg(QVariant::fromValue(device.transport).toString())
                         .arg(device.isDefault ? u" default"_s : QString()));
    return lines;
}

struct Fixture {
    // Declared before the service, so it outlives it: the service works with this clock.
    ManualClock clock;
    // Points into the service, which owns the backend. It must not be used once the service has
    // been reset.
    FakeAudioOutputBackend *backend = nullptr;
    std::unique_ptr<AudioOutputService> service;

    explicit Fixture(QList<AudioSink> sinks = {speakers(), headset(), monitor()}, const QString &defaultName = {})
    {
        auto made = std::make_unique<FakeAudioOutputBackend>();
        made->sinkList = std::move(sinks);
        made->defaultName = defaultName;
        // The pointer is taken before ownership moves into the service on the next line.
        backend = made.get();
        service = std::make_unique<AudioOutputService>(std::move(made), clock);
    }
};

} // namespace

class tst_AudioOutputService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The default device comes first and the others keep the server's order. A default that the
    // server does not list counts as no default.
    void listing_data()
    {
        QTest::addColumn<QList<AudioSink>>("sinks");
        QTest::addColumn<QString>("defaultName");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<std::optional<quint32>>("defaultID");

        const QList<AudioSink> three{speakers(), headset(), monitor()};
        QTest::newRow("headset the default: it comes first, the rest in the server's order")
            << three << headset().name
            << QStringList{u"4 WH-1000XM4 bluetooth default"_s, u"1 Built-in Audio Analog Stereo builtIn"_s,
                           u"8 GA102 HDMI Audio display"_s}
            << std::optional<quint32>(4);
        QTest::newRow("first already the default")
            << three << speakers().name
            << QStringList{u"1 Built-in Audio Analog Stereo builtIn default"_s, u"4 WH-1000XM4 bluetooth"_s,
                           u"8 GA102 HDMI Audio display"_s}
            << std::optional<quint32>(1);
        QTest::newRow("no default: server's order, none marked")
            << three << QString()
            << QStringList{u"1 Built-in Audio Analog Stereo builtIn"_s, u"4 WH-1000XM4 bluetooth"_s,
                           u"8 GA102 HDMI Audio display"_s}
            << std::optional<quint32>();
        QTest::newRow("default named but not listed counts as none")
            << three << u"gone"_s
            << QStringList{u"1 Built-in Audio Analog Stereo builtIn"_s, u"4 WH-1000XM4 bluetooth"_s,
                           u"8 GA102 HDMI Audio display"_s}
            << std::optional<quint32>();
        // The list and the default id can disagree: the sink without a description is hidden from
        // the list, yet the default id is still its index 0 plus one.
        QTest::newRow("an output without a description is left out, even the default")
            << QList<AudioSink>{sink(0, u"nameless"_s, QString()), headset()} << u"nameless"_s
            << QStringList{u"4 WH-1000XM4 bluetooth"_s} << std::optional<quint32>(1);
        // The shift by one keeps 0 free, so no listed output has it as its id.
        QTest::newRow("index 0 is id 1, never 0")
            << QList<AudioSink>{sink(0, u"null"_s, u"Dummy Output"_s)} << u"null"_s
            << QStringList{u"1 Dummy Output other default"_s} << std::optional<quint32>(1);
        QTest::newRow("no outputs") << QList<AudioSink>{} << QString() << QStringList{} << std::optional<quint32>();
    }

    void listing()
    {
        QFETCH(QList<AudioSink>, sinks);
        QFETCH(QString, defaultName);
        QFETCH(QStringList, expected);
        QFETCH(std::optional<quint32>, defaultID);
        Fixture fixture(sinks, defaultName);

        // Nothing in the test starts the backend, so creating the service must have done it.
        QVERIFY(fixture.backend->started);
        QCOMPARE(describe(fixture.service->outputDevices()), expected);
        QCOMPARE(fixture.service->defaultOutputID(), defaultID);
    }

    void transport_data()
    {
        QTest::addColumn<AudioSink>("sink");
        QTest::addColumn<Transport>("expected");
        // Builds a sink from just the properties under test; the default name "out" gives no hint
        // of a transport.
        const auto with = [](QHash<QString, QString> properties, const QString &name = u"out"_s) {
            return sink(0, name, u"Out"_s, std::move(properties));
        };
        // Takes the sink by value, so the shared pciCard stays unchanged from row to row.
        const auto port = [](AudioSink made, const QString &name, const QString &description, bool typedHdmi) {
            made.portName = name;
            made.portDescription = description;
            made.portIsHdmi = typedHdmi;
            return made;
        };
        const AudioSink pciCard = with({{u"device.bus"_s, u"pci"_s}});

        QTest::newRow("internal card on the pci bus") << pciCard << Transport::builtIn;
        // The form factor wins over the bus, which alone would make this "other", as the USB
        // headset row shows.
        QTest::newRow("internal form factor (a laptop's USB codec)")
            << with({{u"device.bus"_s, u"usb"_s}, {u"device.form_factor"_s, u"internal"_s}}) << Transport::builtIn;
        QTest::newRow("bluetooth bus") << with({{u"device.bus"_s, u"bluetooth"_s}}) << Transport::bluetooth;
        QTest::newRow("bluez api without a bus") << with({{u"device.api"_s, u"bluez5"_s}}) << Transport::bluetooth;
        QTest::newRow("hdmi port of a pci card") << port(pciCard, u"hdmi-output-1"_s, u"HDMI 2"_s, false)
                                                 << Transport::display;
        // Neither text mentions HDMI, so only the typed flag can lead to this result.
        QTest::newRow("port typed hdmi by the server") << port(pciCard, u"[Out] Out1"_s, u"Output 1"_s, true)
                                                       << Transport::display;
        QTest::newRow("DisplayPort named in the description, any case")
            << port(with({}), u"[Out] DP1"_s, u"DISPLAYPORT 1"_s, false) << Transport::display;
        // The same card as in the HDMI rows: the active port decides, not the card.
        QTest::newRow("analog port of the same card") << port(pciCard, u"analog-output-speaker"_s, u"Speakers"_s, false)
                                                      << Transport::builtIn;
        // Network outputs are recognised in two ways, here by the sink's name and in the next row
        // by a property while the name says nothing.
        QTest::newRow("PulseAudio RAOP sink by name") << with({}, u"raop_output.Kitchen.local"_s) << Transport::airPlay;
        QTest::newRow("PipeWire RAOP sink by property")
            << with({{u"raop.hostname"_s, u"kitchen"_s}}, u"pw-sink"_s) << Transport::airPlay;
        QTest::newRow("USB headset") << with({{u"device.bus"_s, u"usb"_s}}) << Transport::other;
        QTest::newRow("null sink without properties") << with({}) << Transport::other;
        // The order of the checks matters here: bluetooth has to be tested before the port, or
        // this sink would count as a display.
        QTest::newRow("bluetooth wins over an hdmi-like port name")
            << port(with({{u"device.bus"_s, u"bluetooth"_s}}), u"hdmi"_s, QString(), false) << Transport::bluetooth;
    }

    void transport()
    {
        QFETCH(AudioSink, sink);
        QFETCH(Transport, expected);
        QCOMPARE(sink.transport(), expected);
    }

    // A known product name in the device's name decides first; the transport is used only when no
    // such name is found.
    void symbol_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Transport>("transport");
        QTest::addColumn<QString>("expected");
        QTest::newRow("AirPods Pro in any case, whatever the transport")
            << u"Jo's AIRPODS PRO"_s << Transport::other << u"airpodspro"_s;
        // This name contains both product names, so it shows which one is looked for first.
        QTest::newRow("AirPods Max is tested before AirPods Pro")
            << u"airpods max (airpods pro)"_s << Transport::bluetooth << u"airpodsmax"_s;
        QTest::newRow("plain AirPods") << u"AirPods"_s << Transport::builtIn << u"airpods"_s;
        QTest::newRow("built in") << u"Speakers"_s << Transport::builtIn << u"laptopcomputer"_s;
        QTest::newRow("bluetooth") << u"WH-1000XM4"_s << Transport::bluetooth << u"headphones"_s;
        QTest::newRow("display") << u"HDMI"_s << Transport::display << u"display"_s;
        QTest::newRow("airplay") << u"Kitchen"_s << Transport::airPlay << u"airplayaudio"_s;
        QTest::newRow("other") << u"USB DAC"_s << Transport::other << u"hifispeaker"_s;
    }

    void symbol()
    {
        QFETCH(QString, name);
        QFETCH(Transport, transport);
        QFETCH(QString, expected);
        QCOMPARE(AudioOutputDevice::symbol(name, transport), expected);
        // The static function and the device's own method must agree.
        QCOMPARE((AudioOutputDevice{.id = 1, .name = name, .transport = transport}).symbol(), expected);
    }

    // Requests are limited to the range 0 to 1 before they are written, and a limited request
    // still counts as successful.
    void volumeWrites_data()
    {
        QTest::addColumn<float>("requested");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<QStringList>("writes");
        const QString target = headset().name;
        QTest::newRow("half") << 0.5F << true << QStringList{u"volume %1 0.5"_s.arg(target)};
        QTest::newRow("above 1 writes 1") << 1.7F << true << QStringList{u"volume %1 1"_s.arg(target)};
        QTest::newRow("below 0 writes 0") << -0.2F << true << QStringList{u"volume %1 0"_s.arg(target)};
        QTest::newRow("infinity writes 1") << std::numeric_limits<float>::infinity() << true
                                           << QStringList{u"volume %1 1"_s.arg(target)};
        // NaN compares false with both ends of the range, so limiting cannot mend it. It is
        // refused and the server is not asked.
        QTest::newRow("not a number writes nothing") << std::numeric_limits<float>::quiet_NaN() << false
                                                     << QStringList{};
    }

    void volumeWrites()
    {
        QFETCH(float, requested);
        QFETCH(bool, agreed);
        QFETCH(QStringList, writes);
        Fixture fixture({speakers(), headset()}, headset().name);

        // 0.4 is the headset's level and not the speakers' 0.75, so the default sink is the one
        // read.
        QCOMPARE(fixture.service->volume(), std::optional(0.4F));
        QCOMPARE(QCoro::waitFor(fixture.service->setVolume(requested)), agreed);
        QCOMPARE(fixture.backend->writes, writes);
    }

    // Three reasons to have no volume to read or set: no default output, a level that cannot be
    // changed, and a level the server does not know.
    void volumeWithoutDefaultOrFixedLevel()
    {
        // The fixture lists three outputs by default but names none as the default, so there is
        // nothing for a volume to apply to.
        Fixture noDefault;
        QCOMPARE(noDefault.service->volume(), std::nullopt);
        QVERIFY(!QCoro::waitFor(noDefault.service->setVolume(0.5F)));
        QVERIFY(noDefault.backend->writes.isEmpty());

        // A fixed level reads but is not written.
        AudioSink fixed = speakers();
        fixed.volumeSettable = false;
        Fixture fixedLevel({fixed}, fixed.name);
        QCOMPARE(fixedLevel.service->volume(), std::optional(0.75F));
        QVERIFY(!QCoro::waitFor(fixedLevel.service->setVolume(0.5F)));
        QVERIFY(fixedLevel.backend->writes.isEmpty());

        // An unknown level reads as none.
        Fixture unknownLevel({sink(0, u"odd"_s, u"Odd"_s, {}, std::nullopt)}, u"odd"_s);
        QCOMPARE(unknownLevel.service->volume(), std::nullopt);
    }

    void switchingTheDefault()
    {
        Fixture fixture({speakers(), headset()}, speakers().name);
        // Id 4 stands for index 3, and the write has to reach the server under that sink's name.
        QVERIFY(QCoro::waitFor(fixture.service->setDefaultOutput(4)));
        QCOMPARE(fixture.backend->writes, QStringList{u"default "_s + headset().name});

        // An id the server did not list (or 0) is refused without asking.
        QVERIFY(!QCoro::waitFor(fixture.service->setDefaultOutput(99)));
        QVERIFY(!QCoro::waitFor(fixture.service->setDefaultOutput(0)));
        // Still the single write from the first switch, so neither refused id reached the server.
        QCOMPARE(fixture.backend->writes.size(), 1);

        // The server says no.
        fixture.backend->agrees = false;
        // Id 1 is listed, so this request does go out, and the server's refusal comes back as
        // false.
        QVERIFY(!QCoro::waitFor(fixture.service->setDefaultOutput(1)));
    }

    void noAnswerWithinTheLimitIsRefusal()
    {
        Fixture fixture({headset()}, headset().name);
        fixture.backend->answersAtOnce = false;
        QCoro::Task<bool> writing = fixture.service->setVolume(0.5F);
        // Lets queued events run, so the task is waiting for its answer before the clock is moved.
        AsyncTestSupport::settle();
        QVERIFY(!writing.isReady());

        // Stops a hundredth of a second short of the limit to show that the service does not give
        // up early; the next step reaches the limit exactly.
        fixture.clock.advance(AudioOutputService::answerLimit - 0.01);
        AsyncTestSupport::settle();
        QVERIFY(!writing.isReady());
        fixture.clock.advance(0.01);
        QVERIFY(!QCoro::waitFor(std::move(writing)));

        // The server agreeing after the limit changes nothing.
        fixture.backend->answerPending(true);
        AsyncTestSupport::settle();
        // The late answer must not leave a timer behind or start a new one.
        QCOMPARE(fixture.clock.pendingWakes(), 0);
    }

    void answerBeforeTheLimit()
    {
        Fixture fixture({headset()}, headset().name);
        fixture.backend->answersAtOnce = false;
        QCoro::Task<bool> switching = fixture.service->setDefaultOutput(4);
        // Time passes without reaching the limit, so the answer that follows still counts.
        fixture.clock.advance(1.0);
        fixture.backend->answerPending(true);
        QVERIFY(QCoro::waitFor(std::move(switching)));
        // Once the answer is in, the timer for the limit has to be withdrawn, not left to fire
        // later.
        QCOMPARE(fixture.clock.pendingWakes(), 0);
    }

    void pendingWriteEndsWhenTheServiceGoes()
    {
        Fixture fixture({headset()}, headset().name);
        fixture.backend->answersAtOnce = false;
        QCoro::Task<bool> writing = fixture.service->setVolume(0.5F);
        QCoro::Task<bool> switching = fixture.service->setDefaultOutput(4);
        // Destroying an unfinished QPromise cancels its future, and the waiting tasks must end
        // with false, not hang. The clock is not moved, so it is not the time limit that ends
        // them.
        fixture.service.reset(); // and its backend, with the unanswered requests
        QVERIFY(!QCoro::waitFor(std::move(writing)));
        QVERIFY(!QCoro::waitFor(std::move(switching)));
        // The clock outlives the service here, so a wake-up left in it would point to something
        // already gone.
        QCOMPARE(fixture.clock.pendingWakes(), 0);
    }

    void changesAreAnnounced()
    {
        Fixture fixture;
        QSignalSpy changed(fixture.service.get(), &AudioOutputService::devicesChanged);
        // The new default is set before the announcement, so whoever reacts to the signal already
        // sees it.
        fixture.backend->defaultName = monitor().name;
        fixture.backend->announce();
        QCOMPARE(changed.size(), 1);
        // The monitor was last in the server's order and now leads the list. A device's name is
        // the sink's description, not its technical name.
        QCOMPARE(fixture.service->outputDevices().constFirst().name, monitor().description);
    }
};

} // namespace AudioOutputServiceTest

// Needs an event loop but no display. The moc file is included below because the test class is
// declared in this source file, not in a header.
QTEST_GUILESS_MAIN(AudioOutputServiceTest::tst_AudioOutputService)
#include "tst_AudioOutputService.moc"
