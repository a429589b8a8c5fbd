#pragma once

#include <QtCore/QString>

/// The speech engine library's work (pocketsphinx), behind PocketSphinxRecognizer: decoders of
/// 16-bit mono audio at SpeechRecognizer::sampleRate. A decoder is used by one thread at a time.
class SpeechEngine
{
public:
    /// A loaded decoder, known only to the engine.
    struct Decoder;

    /// A decoder for the acoustic model folder, language model and pronunciation dictionary
    /// given; null when they do not load. Takes a while.
    [[nodiscard]] virtual Decoder *openDecoder(const QString &acousticModel, const QString &languageModel,
                                               const QString &dictionary) const = 0;
    /// Frees `decoder` and whatever utterance is open in it.
    virtual void closeDecoder(Decoder *decoder) const = 0;

    /// Begins an utterance, which the samples fed next belong to; false when it cannot begin.
    [[nodiscard]] virtual bool startUtterance(Decoder *decoder) const = 0;

    enum class Heard {
        Silence,
        Speech,
        /// The samples could not be decoded; the utterance is of no further use.
        Failed,
    };
    /// Decodes `count` samples into the open utterance; whether speech is going on at their end.
    [[nodiscard]] virtual Heard feed(Decoder *decoder, const qint16 *samples, qsizetype count) const = 0;
    /// The best guess at the open utterance's text so far; empty when nothing is recognised yet.
    [[nodiscard]] virtual QString guess(Decoder *decoder) const = 0;
    /// Ends the open utterance; its final text.
    virtual QString endUtterance(Decoder *decoder) const = 0;

protected:
    ~SpeechEngine() = default;
};
