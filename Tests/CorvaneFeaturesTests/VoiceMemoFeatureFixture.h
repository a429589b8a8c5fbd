#pragma once

#include "FeatureFixture.h"
#include "SilentVoiceMemoBackend.h"

#include "CorvaneFeatures/VoiceMemo/VoiceMemoFeature.h"
#include "CorvaneServices/Media/AudioRecorderService.h"

#include <QtCore/QVariantMap>

#include <memory>

/// A recorder on the silent backend, with no folder, whose listing never answers: the memos
/// stay those the test gave the state.
class UnansweredRecorder final : public AudioRecorderService
{
public:
    explicit UnansweredRecorder(SleepClock &clock)
        : AudioRecorderService(std::make_unique<SilentVoiceMemoBackend>(), QString())
        , m_clock(clock)
    {
    }

    QCoro::Task<QList<AudioRecording>> loadRecordings() override
    {
        co_await neverAnswered(m_clock);
        co_return QList<AudioRecording>();
    }

private:
    SleepClock &m_clock;
};

/// The voice memo feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them), on a recorder that lists nothing and
/// records nothing. `called` tells each operation by name as it starts, "reveal <path>" for a
/// memo shown in the file manager, and "openPrivacySettings:<anchor>" when the feature asks for
/// the privacy settings.
class VoiceMemoFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(VoiceMemoFeature *feature READ feature CONSTANT)
    Q_PROPERTY(VoiceMemoState *state READ state CONSTANT)

public:
    VoiceMemoFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_recorder(m_context.clock)
        , m_feature(context(), VoiceMemoServices{
              .recorder = m_recorder,
              .reveal = [this](const QUrl &file) { Q_EMIT called(QStringLiteral("reveal ") + file.toLocalFile()); },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        connect(&m_context.requests, &FeatureRequests::privacySettingsRequested, this,
                [this](const QString &anchor) { Q_EMIT called(QStringLiteral("openPrivacySettings:") + anchor); });
    }
    ~VoiceMemoFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] VoiceMemoFeature *feature() { return &m_feature; }
    [[nodiscard]] VoiceMemoState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        if (name == QLatin1StringView("audioRecordings"))
            return m_feature.state()->assign(name, listOf<AudioRecording>(value));
        return m_feature.state()->assign(name, value);
    }

    UnansweredRecorder m_recorder;
    VoiceMemoFeature m_feature;
};

/// Makes the fixtures, as the singleton VoiceMemoFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class VoiceMemoFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE VoiceMemoFeatureFixture *make(const QVariantMap &fields) { return new VoiceMemoFeatureFixture(fields, this); }
};
