#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>

#include <functional>

/// The microphone of the live transcriber: while open, it hands speech audio in chunks to a
/// sink, from a thread of its own.
class SpeechAudioSource : public QObject
{
    Q_OBJECT

public:
    /// Receives 16 kHz mono signed 16-bit samples, normally 1,024 frames at a time, on the
    /// source's thread.
    using Sink = std::function<void(const QByteArray &samples)>;

    using QObject::QObject;

    /// Starts delivering to `sink`; false, with nothing started, when there is no input
    /// device or it offers no usable format. Only while closed.
    [[nodiscard]] virtual bool open(Sink sink) = 0;
    /// Stops delivering: once it returns, the sink is not called again. Nothing when closed.
    virtual void close() = 0;

Q_SIGNALS:
    /// The open input broke down (it could not be started or went away); from any thread.
    /// The source stays open until close().
    void failed();
};
