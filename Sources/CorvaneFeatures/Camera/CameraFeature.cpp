// The camera: its reading and asking the desktop for access.
#include "CorvaneFeatures/Camera/CameraFeature.h"

#include "CorvanePlatform/Concurrency/Async.h"

#include <utility>

using namespace Qt::StringLiterals;

CameraFeature::CameraFeature(FeatureContext context, RequestAccess requestAccess, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_requestAccess(std::move(requestAccess))
    , m_state(new CameraState(this))
{
}

CameraFeature::~CameraFeature()
{
    m_liveness.end();
}

void CameraFeature::requestCameraAccess()
{
    m_context.traceOperation("requestCameraAccess"_L1);
    // Bringing the windows forward is the shell's part of the callback.
    m_context.requests.beginPermissionRequest();
    m_requestTask = TaskHandle::start([this](CancellationToken) -> QCoro::Task<void> {
        const LivenessToken alive = m_liveness.token();
        // Not cancellable: the windows are always told the question is over.
        static_cast<void>(co_await Async::sleep(promptDelay, {}, m_context.clock));
        if (!alive)
            co_return;
        static_cast<void>(m_requestAccess());
        Q_EMIT refreshRequested();
        m_context.requests.endPermissionRequest();
    });
}

void CameraFeature::showCamera(const CameraSnapshot &camera)
{
    m_state->setCamera(camera);
}

#include "moc_CameraFeature.cpp"
