/*
 * Builds the camera feature and ties it to the application: the launch's snapshot is shown at
 * once, a refresh request runs the host's system schedule, and the feature's reading step passes
 * the sampler's camera value on to showCamera().
 */
#include "CorvaneFeatures/Camera/CameraFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Kit/FeatureSchedule.h"
#include "CorvaneServices/Devices/CameraService.h"
#include "CorvaneServices/Devices/CameraSnapshot.h"
#include "CorvaneServices/Monitor/SystemSampler.h"

CameraFeature *CameraFeature::make(FeatureBuild<CameraFeature> &build)
{
    auto *camera = new CameraFeature(build.context(), [] { return CameraService().requestAccess(); }, build.owner());
    camera->showCamera(build.services().cameraSnapshot());
    FeatureHost &host = build.host();
    connect(camera, &CameraFeature::refreshRequested, camera, [&host] { host.schedule().refreshSystem(); });
    return camera;
}

FeatureRefresh CameraFeature::refreshes()
{
    return FeatureRefresh{.readings = {{.order = 30, .take = [this](SystemSampler &sampler) { showCamera(sampler.camera()); }}}};
}
#include "moc_CameraSnapshotValueType.cpp"
