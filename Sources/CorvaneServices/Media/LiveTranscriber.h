#pragma once

#include "SpeechAudioSource.h"
#include "SpeechRecognizer.h"

#include "CorvaneModels/Media/TranscriberError.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

#include <chrono>
#include <memory>
#include <optional>

class SleepClock;

/// Turns live speech into text for the transcript card: audio from the source streams into
/// the recogniser, one segment after another, and every change of the text is reported as
/// the committed text and the current guess. Four failures without text within 10 seconds
/// end the transcription. The model owns one for the whole run. GUI thread.
class LiveTranscriber : public QObject
{
    Q_OBJECT

public:
    /// Failures without text within failureWindow that end a transcription.
    static constexpr int failureLimit = 4;
    static constexpr std::chrono::seconds failureWindow{10};

    /// Listens through `source` and recognises with `recognizer`; `clock` times failures.
    LiveTranscriber(std::unique_ptr<SpeechRecognizer> recognizer, std::unique_ptr<SpeechAudioSource> source,
                    SleepClock &clock, QObject *parent = nullptr);
    /// Stops a running transcription: the audio ends and the recogniser's worker is joined.
    ~LiveTranscriber() override;

    [[nodiscard]] bool isRunning() const { return m_running; }

    /// The languages with an installed model, as locale names, by display name.
    [[nodiscard]] QStringList supportedLocales() const;
    /// Whether `localeID` can be recognised on this computer: every recogniser here is local,
    /// so whether it has a model.
    [[nodiscard]] bool supportsOnDevice(const QString &localeID) const;
    /// The installed model's locale to start with for the user's `localeID`: the model it names,
    /// else one of its language, else the first of supportedLocales() (a locale such as "C"
    /// names none); `localeID` itself when no model is installed.
    [[nodiscard]] QString startingLocale(const QString &localeID) const;

    /// `first` and `second` without blanks at their ends, joined by one space when both have text.
    [[nodiscard]] static QString join(QStringView first, QStringView second);

    /// None: the desktop grants speech and microphone use to every program.
    [[nodiscard]] std::optional<TranscriberError> requestPermissions() const { return std::nullopt; }

    /// Starts transcribing `localeID`; none once it runs, and at once, changing nothing, while
    /// one runs. `unavailable` without a model for the language (whatever `onDeviceOnly` says),
    /// `audio` when the input cannot be opened.
    [[nodiscard]] std::optional<TranscriberError> start(const QString &localeID, bool onDeviceOnly);
    /// Ends the transcription and returns its text, the last guess committed; while idle, the
    /// last transcription's text, changing nothing. No signal follows.
    QString stop();

Q_SIGNALS:
    /// Every change of the text: the committed text of this transcription and the guess.
    void updated(const QString &committed, const QString &partial);
    /// The transcription ended by itself.
    void failed(TranscriberError error);

private:
    void beginSegment();
    void handleResult(quint64 segment, const QString &text, bool final, bool failure);
    void halt();
    void sourceFailed();
    /// The locale of the installed models that `localeID` names, if any.
    [[nodiscard]] std::optional<QString> modelLocale(const QString &localeID) const;

    std::unique_ptr<SpeechRecognizer> m_recognizer;
    std::unique_ptr<SpeechAudioSource> m_source;
    SleepClock &m_clock;
    bool m_running = false;
    QString m_localeID;
    bool m_onDeviceOnly = true;
    quint64 m_segment = 0; ///< the segment whose results count; 0 while idle
    quint64 m_lastSegment = 0;
    QString m_committed;
    QString m_partial;
    QList<std::chrono::nanoseconds> m_recentErrors;
};
