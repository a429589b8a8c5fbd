#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/SpeedTest/SpeedTestState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"
#include "CorvaneServices/SpeedTest/NDT7Service.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

/// The speed test: one run at a time against the nearest M-Lab server, its phases, live and
/// final figures and sentences, and stopping. The one writer of its state; the speed-test band
/// and its editor section read the state and call these operations.
class SpeedTestFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its service.")
    Q_PROPERTY(SpeedTestState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("speedTest"); }
    /// Made from its services and the features it needs (SpeedTestFeature+Registration.cpp).
    [[nodiscard]] static SpeedTestFeature *make(FeatureBuild<SpeedTestFeature> &build);

    /// `service` is asked for when a run starts, as most sessions never run one; it outlives
    /// the feature.
    SpeedTestFeature(FeatureContext context, std::function<NDT7Service &()> service, QObject *parent = nullptr);
    ~SpeedTestFeature() override;

    [[nodiscard]] SpeedTestState *state() const { return m_state; }

    /// Starts a run unless one is locating or measuring; the first phase is set before it returns.
    Q_INVOKABLE void runSpeedTest();
    /// Cancels the run in progress and returns to idle with "Stopped."; nothing without a run.
    Q_INVOKABLE void stopSpeedTest();

    /// The run in progress; empty once it ended or was stopped.
    [[nodiscard]] const TaskHandle &speedTestTask() const { return m_speedTestTask; }

private:
    /// One run: locate, download with the ping, upload, each step's figures following live.
    QCoro::Task<void> performSpeedTest(CancellationToken token);
    /// One direction's step of the run: its phase and sentence, its rate live and at the end;
    /// none when it failed (told already) or was stopped.
    QCoro::Task<std::optional<NDT7Service::Measurement>> measure(NDT7Direction direction, NDT7Server server,
                                                                 CancellationToken token);
    /// Ends the run with the error's sentence, unless it was stopped.
    void fail(const SpeedTestError &error, const CancellationToken &token);

    FeatureContext m_context;
    std::function<NDT7Service &()> m_service;
    SpeedTestState *m_state;
    TaskHandle m_speedTestTask;
    LivenessGuard m_liveness; ///< last: ends first
};
