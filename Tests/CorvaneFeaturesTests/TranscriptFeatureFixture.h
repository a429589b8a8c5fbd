#pragma once

#include "FeatureFixture.h"
#include "ScriptedSpeech.h"

#include "CorvaneFeatures/Transcript/TranscriptFeature.h"
#include "CorvaneServices/Media/LiveTranscriber.h"

#include <memory>

/// The live transcript feature the views are handed in their tests: its transcriber listens to a
/// scripted recogniser with a model for US English alone, and a saved transcript is shown to
/// nobody. `called` tells each operation by name as it starts, and "settings <module>" and
/// "privacy <anchor>" when the feature asks for a module's or the privacy settings.
class TranscriptFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(TranscriptFeature *feature READ feature CONSTANT)
    Q_PROPERTY(TranscriptFeatureState *state READ state CONSTANT)

public:
    explicit TranscriptFeatureFixture(QObject *parent)
        : FeatureFixture(parent)
        , m_transcriber(std::make_unique<ScriptedRecognizer>(m_log, QStringList{QStringLiteral("en_US")}),
                        std::make_unique<RecordingInput>(m_log), m_context.clock)
        , m_feature(context(), TranscriptServices{.transcriber = m_transcriber, .reveal = {}})
    {
        tellAs(QStringLiteral("settings"), &m_context.requests, &FeatureRequests::moduleSettingsRequested);
        tellAs(QStringLiteral("privacy"), &m_context.requests, &FeatureRequests::privacySettingsRequested);
    }

    [[nodiscard]] TranscriptFeature *feature() { return &m_feature; }
    [[nodiscard]] TranscriptFeatureState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override { return m_feature.state()->assign(name, value); }

    std::shared_ptr<TranscriberLog> m_log = std::make_shared<TranscriberLog>();
    LiveTranscriber m_transcriber;
    TranscriptFeature m_feature;
};

/// Makes the fixtures, as the singleton TranscriptFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class TranscriptFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE TranscriptFeatureFixture *make() { return new TranscriptFeatureFixture(this); }
};
