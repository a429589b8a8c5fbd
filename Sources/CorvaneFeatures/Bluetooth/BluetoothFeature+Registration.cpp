/*
 * Wires the Bluetooth feature to the application: programs are started through the services, and a
 * request for fresh devices becomes a system refresh. That refresh comes back through the reading
 * registered here, which takes the devices from the sampler and hands them to showDevices().
 */
#include "CorvaneFeatures/Bluetooth/BluetoothFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Kit/FeatureSchedule.h"
#include "CorvaneServices/Devices/BluetoothService.h"
#include "CorvaneServices/Monitor/SystemSampler.h"

BluetoothFeature *BluetoothFeature::make(FeatureBuild<BluetoothFeature> &build)
{
    AppServices &services = build.services();
    auto *bluetooth = new BluetoothFeature(build.context(), [&services](const QString &program, const QStringList &arguments) {
        return services.launchProgram(program, arguments);
    }, build.owner());
    FeatureHost &host = build.host();
    connect(bluetooth, &BluetoothFeature::refreshRequested, bluetooth, [&host] { host.schedule().refreshSystem(); });
    return bluetooth;
}

FeatureRefresh BluetoothFeature::refreshes()
{
    return FeatureRefresh{.readings = {{
        .order = 20,
        .take = [this](SystemSampler &sampler) { showDevices(sampler.devices(BluetoothService::defaultLimit)); },
    }}};
}
