#pragma once

#include "AudioSink.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QObject>

/// The sound server's outputs as the output service sees them: a mirror that reads at once,
/// and the two writes. GUI thread.
class AudioOutputBackend : public QObject
{
    Q_OBJECT

public:
    ~AudioOutputBackend() override;

    /// Starts following the server; returns at once, and the mirror fills as it answers.
    virtual void start() = 0;
    /// The outputs as last reported, in the server's order.
    [[nodiscard]] virtual QList<AudioSink> sinks() const = 0;
    /// The name of the server's default output; empty when it has none.
    [[nodiscard]] virtual QString defaultSinkName() const = 0;

    /// Asks the server to make `sink` the default output. The answer is whether it agreed;
    /// it also ends (false, or cancelled) when the server goes away.
    [[nodiscard]] virtual QFuture<bool> setDefaultSink(const AudioSink &sink) = 0;
    /// Asks the server to set the loudest channel of `sink` to `volume` (a share of the normal
    /// level, 0 to 1), keeping the balance between channels. Answers as setDefaultSink().
    [[nodiscard]] virtual QFuture<bool> setVolume(const AudioSink &sink, float volume) = 0;

Q_SIGNALS:
    /// The outputs, the default or a volume changed; once per burst of reports.
    void changed();

protected:
    explicit AudioOutputBackend(QObject *parent = nullptr);
};
