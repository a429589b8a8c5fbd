#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Camera/CameraState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

/// The camera mirror's reading and the question for access: the one writer of its state; the
/// camera card and its section read it and ask, and the model's system refresh hands it each
/// new reading.
class CameraFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application.")
    Q_PROPERTY(CameraState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("camera"); }
    /// Made from its services and the features it needs (CameraFeature+Registration.cpp).
    [[nodiscard]] static CameraFeature *make(FeatureBuild<CameraFeature> &build);
    /// Its part of the machine's readings.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// Asks the desktop for camera access; whether it was granted shows in the next reading.
    using RequestAccess = std::function<bool()>;

    /// How long the question waits, in seconds, so the windows have made way for the prompt.
    static constexpr double promptDelay = 0.15;

    CameraFeature(FeatureContext context, RequestAccess requestAccess, QObject *parent = nullptr);
    ~CameraFeature() override;

    [[nodiscard]] CameraState *state() const { return m_state; }

    /// Tells the windows a question is coming, waits for them, asks for access, asks for a new
    /// reading and tells the windows the question is over.
    Q_INVOKABLE void requestCameraAccess();
    /// Asks for the desktop's privacy settings page named by `anchor` ("Privacy_Camera").
    Q_INVOKABLE void openPrivacySettings(const QString &anchor) { m_context.requests.openPrivacySettings(anchor); }

    /// The launch's reading and each one the system refresh takes.
    void showCamera(const CameraSnapshot &camera);

Q_SIGNALS:
    /// The answer shows in the camera reading a refresh takes.
    void refreshRequested();

private:
    FeatureContext m_context;
    RequestAccess m_requestAccess;
    CameraState *m_state;
    TaskHandle m_requestTask; ///< the request's wait and question
    LivenessGuard m_liveness; ///< last: ends first
};
