#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/AudioOutputs/AudioOutputsFeature.h"
#include "CorvaneServices/Audio/AudioOutputBackend.h"
#include "CorvaneServices/Audio/AudioOutputService.h"

#include <QtCore/QFuture>
#include <QtCore/QVariantMap>

#include <algorithm>
#include <memory>

/// A sound server that holds the outputs the test gives it and agrees at once to every change.
class ListedSoundServer final : public AudioOutputBackend
{
public:
    void start() override {}
    [[nodiscard]] QList<AudioSink> sinks() const override { return m_sinks; }
    [[nodiscard]] QString defaultSinkName() const override { return m_defaultSink; }

    QFuture<bool> setDefaultSink(const AudioSink &sink) override
    {
        m_defaultSink = sink.name;
        Q_EMIT changed();
        return QtFuture::makeReadyFuture(true);
    }

    QFuture<bool> setVolume(const AudioSink &sink, float volume) override
    {
        for (AudioSink &held : m_sinks) {
            if (held.name == sink.name)
                held.volume = volume;
        }
        Q_EMIT changed();
        return QtFuture::makeReadyFuture(true);
    }

    /// The outputs as the service reads them back: each device's number, name, connection and
    /// whether it is the default; the default keeps the volume it had.
    void setOutputs(const QList<AudioOutputDevice> &devices)
    {
        const std::optional<float> volume = defaultVolume();
        m_sinks.clear();
        m_defaultSink.clear();
        for (const AudioOutputDevice &device : devices) {
            AudioSink sink{.index = device.id - 1, .name = QStringLiteral("sink-%1").arg(device.id), .description = device.name};
            using Transport = AudioOutputDevice::Transport;
            switch (device.transport) {
            case Transport::bluetooth: sink.properties.insert(QStringLiteral("device.bus"), QStringLiteral("bluetooth")); break;
            case Transport::builtIn: sink.properties.insert(QStringLiteral("device.bus"), QStringLiteral("pci")); break;
            case Transport::display: sink.portIsHdmi = true; break;
            case Transport::airPlay: sink.properties.insert(QStringLiteral("device.api"), QStringLiteral("raop")); break;
            case Transport::other: break;
            }
            if (device.isDefault) {
                m_defaultSink = sink.name;
                sink.volume = volume;
            }
            m_sinks.append(sink);
        }
    }

    void setDefaultVolume(std::optional<float> volume)
    {
        for (AudioSink &sink : m_sinks) {
            if (sink.name == m_defaultSink)
                sink.volume = volume;
        }
    }

private:
    [[nodiscard]] std::optional<float> defaultVolume() const
    {
        const auto found = std::find_if(m_sinks.cbegin(), m_sinks.cend(),
                                        [this](const AudioSink &sink) { return sink.name == m_defaultSink; });
        return found == m_sinks.cend() ? std::nullopt : found->volume;
    }

    QList<AudioSink> m_sinks;
    QString m_defaultSink;
};

/// The sound outputs feature the views are handed in their tests, over a sound server that
/// holds what the test assigns (the state's property names, in the form QML reads them) and
/// agrees to every change. `called` tells each operation by name ("refreshAudioOutputs",
/// "setSystemVolume", "chooseAudioOutput").
class AudioOutputsFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(AudioOutputsFeature *feature READ feature CONSTANT)
    Q_PROPERTY(AudioOutputsState *state READ state CONSTANT)

public:
    AudioOutputsFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_server(new ListedSoundServer)
        , m_service(std::unique_ptr<AudioOutputBackend>(m_server), m_context.clock)
        , m_feature(context(), [this]() -> AudioOutputService & { return m_service; })
    {
        // The outputs first, so the volume lands on their default.
        if (fields.contains(QStringLiteral("audioOutputs")))
            assign(QStringLiteral("audioOutputs"), fields.value(QStringLiteral("audioOutputs")));
        for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
            if (field.key() != QStringLiteral("audioOutputs"))
                assign(field.key(), field.value());
        }
    }

    [[nodiscard]] AudioOutputsFeature *feature() { return &m_feature; }
    [[nodiscard]] AudioOutputsState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        if (name == QLatin1StringView("audioOutputs")) {
            const QVariant devices = listOf<AudioOutputDevice>(value);
            if (!devices.canConvert<QList<AudioOutputDevice>>())
                return false;
            m_server->setOutputs(devices.value<QList<AudioOutputDevice>>());
            return m_feature.state()->assign(name, devices);
        }
        if (name == QLatin1StringView("audioOutputVolume")) {
            const bool known = value.isValid() && !value.isNull();
            m_server->setDefaultVolume(known ? std::optional<float>(value.toFloat()) : std::nullopt);
        }
        return m_feature.state()->assign(name, value);
    }

    ListedSoundServer *m_server; ///< owned by m_service
    AudioOutputService m_service;
    AudioOutputsFeature m_feature;
};

/// Makes the fixtures, as the singleton AudioOutputsFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class AudioOutputsFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE AudioOutputsFeatureFixture *make(const QVariantMap &fields)
    {
        return new AudioOutputsFeatureFixture(fields, this);
    }
};
