/*
 * Builds the whole smart-home section as one value from one copy of the state: connection line,
 * data centre choices, headline, device rows and scene rows. Each device row gets its caption from
 * tuyaCaption(), which needs the device's spec looked up first. tuyaReady() works apart from this,
 * on the two credential drafts alone. Nothing is kept between calls.
 */
#include "SmartHomeEditorTexts.h"

#include "CorvaneDashboardUI/Editors/BusinessEditorTexts.h"
#include "CorvaneServices/Home/TuyaControls.h"
#include "CorvaneServices/Home/TuyaRegions.h"

SmartHomeEditorContent SmartHomeEditorTexts::smartHome(SmartHomeState *state)
{
    // Without a state the section is built from a default TuyaState, so nothing below has to test
    // for null.
    const TuyaState tuya = state ? state->tuya() : TuyaState();
    SmartHomeEditorContent content;
    content.connection = BusinessEditorTexts::connection(tuya.connected, tuya.busy, tuya.status);
    // Values and titles grow in the same pass, so a row means the same data centre in both lists.
    for (const TuyaRegion region : TuyaRegions::all()) {
        content.regionValues.append(toRaw(region));
        content.regionTitles.append(TuyaRegions::title(region));
    }
    content.region = toRaw(tuya.region);
    // Pins of devices no longer listed still count: they come back when the device does.
    content.devicesHeadline = tuya.pinned.isEmpty() ? tr("Devices (the notch shows all of them)")
                                                    : tr("Devices (the notch shows %1)").arg(tuya.pinned.size());
    for (const TuyaDevice &device : tuya.devices) {
        // A device may have no spec; the caption then gets nullopt, and the end iterator is never
        // dereferenced.
        const auto spec = tuya.specs.constFind(device.id);
        content.devices.append({
            .id = device.id,
            .name = device.name,
            .symbol = device.symbol(),
            .caption = tuyaCaption(device, spec == tuya.specs.cend() ? std::nullopt : std::optional(*spec)),
            .pinned = tuya.pinned.contains(device.id),
        });
    }
    for (const TuyaScene &scene : tuya.scenes.value_or(QList<TuyaScene>())) {
        // An empty runningScene equals no id, so every button then reads "Run".
        const bool running = tuya.runningScene == scene.id;
        content.scenes.append({.id = scene.id, .name = scene.name, .title = running ? tr("Running\u2026") : tr("Run")});
    }
    content.sceneRunning = tuya.runningScene.has_value();
    return content;
}

QString SmartHomeEditorTexts::tuyaCaption(const TuyaDevice &device, const std::optional<TuyaSpec> &spec)
{
    // The order decides: an offline device shows neither readings nor its switch state.
    if (!device.online)
        return tr("Offline");
    if (const std::optional<QString> readout = TuyaControls::readout(device, spec))
        return *readout;
    if (const std::optional<bool> on = device.isOn())
        return *on ? tr("On") : tr("Off");
    return tr("Online");
}

bool SmartHomeEditorTexts::tuyaReady(const QString &clientID, const QString &secret)
{
    return BusinessEditorTexts::hasText(clientID) && BusinessEditorTexts::hasText(secret);
}

#include "moc_SmartHomeEditorTexts.cpp"
#include "moc_SmartHomeEditorContent.cpp"
#include "moc_SmartHomeEditorDevice.cpp"
#include "moc_SmartHomeEditorScene.cpp"
