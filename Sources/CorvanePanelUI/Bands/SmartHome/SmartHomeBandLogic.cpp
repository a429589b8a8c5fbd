/*
 * Translates the smart home's TuyaState into the plain values the band and its device controls
 * draw. Each public method takes its own copy of that state and builds its result afresh, so
 * nothing is cached between calls. content() describes the whole band, while controls() goes into
 * one device, whose spec must have arrived before its controls can be built. levelText() builds
 * the same controls again to word a slider position that the state does not hold yet.
 */
#include "SmartHomeBandLogic.h"

#include "CorvanePanelUI/Bands/BandViewLogic.h"

#include "CorvaneServices/Home/TuyaControls.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// The hues of the colour swatches, degrees.
constexpr std::array<int, 8> swatchHues{0, 30, 55, 120, 185, 220, 275, 320};

// The pointer leads into `state.devices`, so it is valid only while that state lives unchanged;
// callers keep their copy in a local for this reason. Null for an unknown id.
const TuyaDevice *deviceOf(const TuyaState &state, const QString &id)
{
    for (const TuyaDevice &device : state.devices) {
        if (device.id == id)
            return &device;
    }
    return nullptr;
}

// No entry gives nullopt, which controls() shows as still loading.
std::optional<TuyaSpec> specOf(const TuyaState &state, const QString &id)
{
    const auto found = state.specs.constFind(id);
    return found == state.specs.cend() ? std::nullopt : std::optional(*found);
}

// The first match wins: an offline device says so even if it still has a readout, and a readout
// goes before on or off. A device with none of these gets an empty line.
QString statusLine(const TuyaState &state, const TuyaDevice &device)
{
    if (!device.online)
        return SmartHomeBandLogic::tr("Offline");
    if (const std::optional<QString> readout = TuyaControls::readout(device, specOf(state, device.id)))
        return *readout;
    if (const std::optional<bool> on = device.isOn())
        return *on ? SmartHomeBandLogic::tr("On") : SmartHomeBandLogic::tr("Off");
    return {};
}

// Fills only the fields that the payload's kind uses, plus the code, which is common to all. A new
// payload type needs its own branch before the last one, because std::get throws for anything but
// a toggle.
SmartHomeControl controlOf(const TuyaControl &control)
{
    SmartHomeControl shown;
    shown.code = control.code();
    if (const auto *level = std::get_if<TuyaLevel>(&control.payload)) {
        shown.kind = SmartHomeControl::Kind::Level;
        shown.label = level->label;
        shown.symbol = level->symbol;
        shown.value = double(level->value);
        shown.min = double(level->min);
        shown.max = double(level->max);
        shown.step = double(level->step);
        shown.display = level->display(level->value);
    } else if (const auto *choice = std::get_if<TuyaChoice>(&control.payload)) {
        shown.kind = SmartHomeControl::Kind::Choice;
        shown.label = choice->label;
        shown.symbol = choice->symbol;
        shown.option = choice->value;
        shown.title = TuyaChoice::title(choice->value);
        // Four options still fit as segments; a fifth turns them into a menu.
        shown.menu = choice->options.size() > 4;
        for (const QString &option : choice->options)
            shown.options.append({option, TuyaChoice::title(option), option == choice->value});
    } else if (const auto *color = std::get_if<TuyaColor>(&control.payload)) {
        shown.kind = SmartHomeControl::Kind::Color;
        shown.label = SmartHomeBandLogic::tr("Colour");
        shown.symbol = u"paintpalette.fill"_s;
        for (const int hue : swatchHues) {
            // A swatch counts as selected when the hue is less than 8 degrees away: 36 selects the
            // swatch at 30, 38 selects none. Neighbouring swatches are at least 25 degrees apart,
            // so no two are selected together. A pale colour, with saturation of 0.5 or less,
            // selects none whatever its hue.
            shown.swatches.append({hue, std::abs(color->hue - hue) < 8 && color->saturation > 0.5,
                                   SmartHomeBandLogic::tr("Colour %1°").arg(hue)});
        }
    } else {
        const auto &toggle = std::get<TuyaToggle>(control.payload);
        shown.kind = SmartHomeControl::Kind::Toggle;
        shown.label = toggle.label;
        shown.symbol = toggle.value ? u"checkmark.circle.fill"_s : u"circle"_s;
        shown.on = toggle.value;
    }
    return shown;
}

} // namespace

SmartHomeBandContent SmartHomeBandLogic::content(const SmartHomeState *state, const QString &selectedID)
{
    if (!state)
        return {};
    const TuyaState tuya = state->tuya();
    SmartHomeBandContent shown;
    // Loading stays when there are no devices and no set-up is needed. Devices are tested first,
    // so known ones remain on show even if set-up is called for.
    shown.content = SmartHomeBandContent::Content::Loading;
    if (!tuya.devices.isEmpty())
        shown.content = SmartHomeBandContent::Content::Devices;
    else if (BandViewLogic::needsSmartHomeSetup(tuya))
        shown.content = SmartHomeBandContent::Content::Setup;

    for (const TuyaDevice &device : tuya.notchDevices()) {
        // An unknown switch state counts as off, so the tile then offers to turn the device on.
        const bool on = device.isOn().value_or(false);
        // The power button needs both a switch code and an online device. Its label names the
        // action to come, not the present state.
        shown.tiles.append({
            .id = device.id,
            .name = device.name,
            .symbol = device.symbol(),
            .on = on,
            .online = device.online,
            .selected = device.id == selectedID,
            .power = device.switchCode().has_value() && device.online,
            .pending = tuya.isPending(device.id),
            .status = statusLine(tuya, device),
            .powerLabel = on ? tr("Turn off %1").arg(device.name) : tr("Turn on %1").arg(device.name),
        });
    }
    // Scenes that have not been loaded are treated like an empty list.
    for (const TuyaScene &scene : tuya.scenes.value_or(QList<TuyaScene>()))
        shown.scenes.append({scene.id, scene.name, tuya.runningScene == scene.id, tr("Run %1").arg(scene.name)});
    shown.below = SmartHomeBandContent::Below::Hint;
    // The id is looked up and not just tested for being empty: a selected device that has left the
    // state falls back to the scenes, or to the hint without any. The search covers all devices,
    // not only those with tiles.
    if (!selectedID.isEmpty() && deviceOf(tuya, selectedID))
        shown.below = SmartHomeBandContent::Below::Controls;
    else if (!shown.scenes.isEmpty())
        shown.below = SmartHomeBandContent::Below::Scenes;

    shown.connected = tuya.connected;
    shown.busy = tuya.busy;
    shown.stale = tuya.stale;
    shown.setupMessage = tuya.status.isEmpty() ? tr("Connect Tuya to control your devices.") : tuya.status;
    shown.setupButton = tuya.connected ? tr("Settings") : tr("Set up");
    shown.sceneRunning = tuya.runningScene.has_value();
    return shown;
}

SmartHomeDeviceControls SmartHomeBandLogic::controls(const SmartHomeState *state, const QString &deviceID)
{
    if (!state)
        return {};
    const TuyaState tuya = state->tuya();
    const TuyaDevice *device = deviceOf(tuya, deviceID);
    if (!device)
        return {};
    SmartHomeDeviceControls shown;
    shown.found = true;
    shown.online = device->online;
    const std::optional<TuyaSpec> spec = specOf(tuya, deviceID);
    // A known device without a spec returns early with `found` set, which tells it apart from an
    // unknown device's default result.
    if (!spec) {
        shown.content = SmartHomeDeviceControls::Content::Loading;
        shown.text = tr("Loading controls…");
        return shown;
    }
    for (const TuyaControl &control : TuyaControls::build(*device, *spec))
        shown.controls.append(controlOf(control));
    // The switch matters only when no control could be built; a device with neither is left with
    // its readings.
    if (!shown.controls.isEmpty()) {
        shown.content = SmartHomeDeviceControls::Content::Controls;
    } else if (device->switchCode()) {
        shown.content = SmartHomeDeviceControls::Content::OnOff;
        shown.text = tr("On and off only.");
    } else {
        shown.content = SmartHomeDeviceControls::Content::Readings;
        shown.text = tr("This device only reports readings.");
    }
    return shown;
}

QString SmartHomeBandLogic::levelText(const SmartHomeState *state, const QString &deviceID, const QString &code,
                                      double value)
{
    if (!state)
        return {};
    const TuyaState tuya = state->tuya();
    const TuyaDevice *device = deviceOf(tuya, deviceID);
    const std::optional<TuyaSpec> spec = specOf(tuya, deviceID);
    if (!device || !spec)
        return {};
    for (const TuyaControl &control : TuyaControls::build(*device, *spec)) {
        // The code must belong to a level; a choice or toggle with the same code gives no text.
        // The cut goes toward zero, so 42.9 is worded as 42 and -3.7 as -3.
        if (const auto *level = std::get_if<TuyaLevel>(&control.payload); level && level->code == code)
            return level->display(qint64(std::trunc(value)));
    }
    return {};
}
#include "moc_SmartHomeBandContent.cpp"
#include "moc_SmartHomeControl.cpp"
#include "moc_SmartHomeControlOption.cpp"
#include "moc_SmartHomeDeviceControls.cpp"
#include "moc_SmartHomeDeviceTile.cpp"
#include "moc_SmartHomeSceneButton.cpp"
#include "moc_SmartHomeSwatch.cpp"
