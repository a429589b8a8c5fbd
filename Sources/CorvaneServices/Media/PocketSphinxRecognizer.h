#pragma once

#include "SpeechRecognizer.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <condition_variable>
#include <mutex>
#include <thread>

/// Speech recognition with pocketsphinx (the "speech" engine library), on a worker thread of its
/// own; the first segment starts the thread, and its model loads the engine. A segment is one
/// utterance, ended by the decoder's own silence detection, which gives the final result;
/// guesses are reported when they change, at most every quarter second of audio. The decoder
/// keeps listening across segment ends, so no speech is lost between two segments.
class PocketSphinxRecognizer final : public SpeechRecognizer
{
    Q_OBJECT

public:
    /// Models come from `modelFolder`: one folder per language ("en-us") holding the acoustic
    /// model folder of the same name, "<name>.lm.bin" and "cmudict-<name>.dict".
    explicit PocketSphinxRecognizer(QString modelFolder = defaultModelFolder(), QObject *parent = nullptr);
    /// Joins the worker; results still queued for others stay harmless.
    ~PocketSphinxRecognizer() override;

    /// The model folder the pocketsphinx package installs.
    [[nodiscard]] static QString defaultModelFolder();

    [[nodiscard]] QStringList locales() const override;
    void beginSegment(quint64 segment, const QString &localeID) override;
    void takeAudio(const QByteArray &samples) override;
    void endAudio(quint64 segment) override;
    void cancel() override;

private:
    struct Decoder;
    void run();
    [[nodiscard]] QString modelName(const QString &localeID) const;

    const QString m_modelFolder;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Guarded by m_mutex: the segment audio belongs to (0: none), its model, the audio not
    // yet decoded, and whether the worker should end.
    quint64 m_segment = 0;
    QString m_model;
    QList<QByteArray> m_pending;
    quint64 m_generation = 0;
    bool m_quit = false;
    std::thread m_worker;
};
