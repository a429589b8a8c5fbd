#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/Transcript/TranscriptFeatureState.h"
#include "CorvaneModels/Media/TranscriberError.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class LiveTranscriber;
class SettingsReader;

/// What the live transcript is handed besides its context: the transcriber, and the file
/// manager that shows a saved transcript. Both outlive the feature.
struct TranscriptServices {
    LiveTranscriber &transcriber;
    std::function<void(const QUrl &file)> reveal;
};

/// The live transcript card: the transcriber's text merged into the transcript the card shows,
/// each recording appended to what was there; the language and on-device settings; copying and
/// saving the transcript. The one writer of its state; the card and the editor section read the
/// state and call these operations.
class TranscriptFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(TranscriptFeatureState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("transcript"); }
    /// Made from its services and the features it needs (TranscriptFeature+Registration.cpp).
    [[nodiscard]] static TranscriptFeature *make(FeatureBuild<TranscriptFeature> &build);

    TranscriptFeature(FeatureContext context, TranscriptServices services, QObject *parent = nullptr);

    [[nodiscard]] TranscriptFeatureState *state() const { return m_state; }
    [[nodiscard]] const TranscriptState &transcript() const { return m_state->transcript(); }

    /// Reads the language (when none is stored, the installed model closest to the user's locale)
    /// and the on-device choice.
    void load(const SettingsReader &read) override;

    Q_INVOKABLE void toggleTranscription();
    void startTranscription();
    void stopTranscription();
    Q_INVOKABLE void clearTranscript();
    Q_INVOKABLE void copyTranscript();
    /// Writes the transcript to "Corvane Transcripts" in the documents folder, named after
    /// `at` (now when invalid), and shows it; false when there was nothing to save or it failed.
    Q_INVOKABLE bool saveTranscript(const QDateTime &at = QDateTime());
    Q_INVOKABLE void setTranscriptLocale(const QString &localeID);
    Q_INVOKABLE void setTranscriptOnDeviceOnly(bool on);
    /// The languages there are speech models for.
    [[nodiscard]] Q_INVOKABLE QStringList transcriptLocales() const;
    /// Whether `localeID` is recognised on this computer.
    [[nodiscard]] Q_INVOKABLE bool transcriptSupportsOnDevice(const QString &localeID) const;
    /// "Transcript yyyy-MM-dd HH.mm.txt" of `at` in local time, in `folder`; with " 2",
    /// " 3", … before ".txt" when the name is taken, so no transcript is overwritten.
    [[nodiscard]] static QString transcriptPath(const QString &folder, const QDateTime &at);
    /// Asks for the privacy settings that fix the failure: the microphone's after a denial,
    /// otherwise speech recognition's.
    Q_INVOKABLE void openSpeechPrivacySettings();
    /// Asks for the sound input settings (the editor section's way there).
    Q_INVOKABLE void openPrivacySettings(const QString &anchor) { m_context.requests.openPrivacySettings(anchor); }
    /// Asks for a module's settings by its raw value (the card's way to its section).
    Q_INVOKABLE void openModuleSettings(const QString &module) { m_context.requests.openModuleSettings(module); }

private:
    void transcriberUpdated(const QString &committed, const QString &partial);
    void transcriberFailed(TranscriberError error);

    FeatureContext m_context;
    TranscriptServices m_services;
    TranscriptFeatureState *m_state;
    QString m_base; ///< transcript text of earlier recognition sessions
};
