#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

/// Turns a stream of speech into text, one segment (an utterance) at a time, for the live
/// transcriber. The transcriber numbers the segments; audio taken belongs to the segment
/// begun last, and every result names the segment it belongs to, so the transcriber can
/// drop a late result of a segment it has already ended.
///
/// Everything but takeAudio() is called on the thread that owns the recogniser.
class SpeechRecognizer : public QObject
{
    Q_OBJECT

public:
    /// Audio takeAudio() expects: 16,000 samples a second, one channel, signed 16 bits.
    static constexpr int sampleRate = 16000;

    using QObject::QObject;

    /// The languages with an installed model, as locale names ("en_US"), in no order.
    [[nodiscard]] virtual QStringList locales() const = 0;

    /// Begins `segment` (greater than every earlier one) in the language `localeID`, one of
    /// locales(); the previous segment, ended or not, gets no further results.
    virtual void beginSegment(quint64 segment, const QString &localeID) = 0;
    /// Takes the next samples of the current segment; any thread.
    virtual void takeAudio(const QByteArray &samples) = 0;
    /// No more audio comes for `segment`.
    virtual void endAudio(quint64 segment) = 0;
    /// Drops the current segment and the audio not yet decoded; nothing more is reported
    /// until a segment begins.
    virtual void cancel() = 0;

Q_SIGNALS:
    /// A result of `segment`, from any thread: the current guess or, when `final`, the
    /// segment's last word; `failed` when recognition broke down. `text` may be empty.
    void result(quint64 segment, const QString &text, bool final, bool failed);
};
