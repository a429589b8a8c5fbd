/*
 * Turns the smart-home state into plain maps whose string keys are the contract with their reader.
 * content() describes the whole band, controls() the controls of one device, and levelText() the
 * text of one level for a value not yet in the state. Each call takes its own copy of the state
 * and looks the device up again by identifier, so a device that has gone is met in each of them.
 * controls() and levelText() both build the controls from the device and its spec, and nothing is
 * kept between calls.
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

// The result points into `state.devices`, so it holds only as long as that state does. Callers
// keep the TuyaState in a local variable; a temporary would leave the pointer dangling.
const TuyaDevice *deviceOf(const TuyaState &state, const QString &id)
{
    for (const TuyaDevice &device : state.devices) {
        if (device.id == id)
            return &device;
    }
    return nullptr;
}

std::optional<TuyaSpec> specOf(const TuyaState &state, const QString &id)
{
    const auto found = state.specs.constFind(id);
    return found == state.specs.cend() ? std::nullopt : std::optional(*found);
}

// The first case that applies wins: offline, then a readout, then the switch state. A device with
// none of these gets an empty line.
QString statusLine(const TuyaState &state, const TuyaDevice &device)
{
    if (!device.online)
        return SmartHomeBandLogic::tr("Offline");
    if (const std::optional<QString> readout = TuyaControls::readout(device, specOf(state, device.id)))
        return *readout;
    // `on` tests whether there is a switch state at all, `*on` is that state.
    if (const std::optional<bool> on = device.isOn())
        return *on ? SmartHomeBandLogic::tr("On") : SmartHomeBandLogic::tr("Off");
    return {};
}

// Each map has code, kind, label and symbol; the remaining keys depend on the kind. Inserting a
// map merges its entries, so the code set first stays.
QVariantMap controlMap(const TuyaControl &control)
{
    QVariantMap map{{u"code"_s, control.code()}};
    if (const auto *level = std::get_if<TuyaLevel>(&control.payload)) {
        map.insert({{u"kind"_s, u"level"_s}, {u"label"_s, level->label}, {u"symbol"_s, level->symbol},
                    {u"value"_s, double(level->value)}, {u"min"_s, double(level->min)}, {u"max"_s, double(level->max)},
                    {u"step"_s, double(level->step)}, {u"display"_s, level->display(level->value)}});
    } else if (const auto *choice = std::get_if<TuyaChoice>(&control.payload)) {
        QVariantList options;
        for (const QString &option : choice->options) {
            options.append(QVariantMap{{u"option"_s, option}, {u"title"_s, TuyaChoice::title(option)},
                                       {u"selected"_s, option == choice->value}});
        }
        // `menu` asks for a menu once there are more than four options: four give false, five give
        // true.
        map.insert({{u"kind"_s, u"choice"_s}, {u"label"_s, choice->label}, {u"symbol"_s, choice->symbol},
                    {u"value"_s, choice->value}, {u"title"_s, TuyaChoice::title(choice->value)},
                    {u"menu"_s, choice->options.size() > 4}, {u"options"_s, options}});
    } else if (const auto *color = std::get_if<TuyaColor>(&control.payload)) {
        QVariantList swatches;
        for (const int hue : swatchHues) {
            // A swatch is selected when the hue lies less than 8 degrees away and the saturation
            // is above one half: hue 37 selects 30, hue 38 does not. Neighbouring swatches are at
            // least 25 degrees apart, so no two are selected together.
            swatches.append(QVariantMap{
                {u"hue"_s, hue},
                {u"selected"_s, std::abs(color->hue - hue) < 8 && color->saturation > 0.5},
                {u"label"_s, SmartHomeBandLogic::tr("Colour %1°").arg(hue)}});
        }
        map.insert({{u"kind"_s, u"color"_s}, {u"label"_s, SmartHomeBandLogic::tr("Colour")},
                    {u"symbol"_s, u"paintpalette.fill"_s}, {u"swatches"_s, swatches}});
    } else {
        // std::get throws when the payload holds another type, so a new kind of control needs its
        // own branch before this one.
        const auto &toggle = std::get<TuyaToggle>(control.payload);
        map.insert({{u"kind"_s, u"toggle"_s}, {u"label"_s, toggle.label},
                    {u"symbol"_s, toggle.value ? u"checkmark.circle.fill"_s : u"circle"_s}, {u"on"_s, toggle.value}});
    }
    return map;
}

} // namespace

QVariantMap SmartHomeBandLogic::content(SmartHomeBandState *state, const QString &selectedID)
{
    if (!state)
        return {};
    const TuyaState tuya = state->tuya();
    // Known devices win over setup, so they stay on show even if setup is needed. "loading"
    // remains when there are no devices and no setup is called for.
    QString content = u"loading"_s;
    if (!tuya.devices.isEmpty())
        content = u"devices"_s;
    else if (BandViewLogic::needsSmartHomeSetup(tuya))
        content = u"setup"_s;

    QVariantList tiles;
    for (const TuyaDevice &device : tuya.notchDevices()) {
        // An unknown switch state counts as off, so powerLabel then offers to turn the device on.
        const bool on = device.isOn().value_or(false);
        // `power` needs both a switch code and an online device, while `on` is given for an
        // offline one too.
        tiles.append(QVariantMap{
            {u"id"_s, device.id},
            {u"name"_s, device.name},
            {u"symbol"_s, device.symbol()},
            {u"on"_s, on},
            {u"online"_s, device.online},
            {u"selected"_s, device.id == selectedID},
            {u"power"_s, device.switchCode().has_value() && device.online},
            {u"pending"_s, tuya.isPending(device.id)},
            {u"status"_s, statusLine(tuya, device)},
            {u"powerLabel"_s, on ? tr("Turn off %1").arg(device.name) : tr("Turn on %1").arg(device.name)},
        });
    }
    QVariantList scenes;
    // Scenes not loaded are treated like an empty list, which leaves `below` at the hint unless a
    // device is selected.
    for (const TuyaScene &scene : tuya.scenes.value_or(QList<TuyaScene>())) {
        scenes.append(QVariantMap{{u"id"_s, scene.id}, {u"name"_s, scene.name},
                                  {u"running"_s, tuya.runningScene == scene.id}, {u"label"_s, tr("Run %1").arg(scene.name)}});
    }
    // The selected device must still be in the state. An identifier that matches none falls back
    // to the scenes, then to the hint.
    QString below = u"hint"_s;
    if (!selectedID.isEmpty() && deviceOf(tuya, selectedID))
        below = u"controls"_s;
    else if (!scenes.isEmpty())
        below = u"scenes"_s;

    // The setup texts are filled whatever `content` says. The button depends on the connection
    // alone, and the message prefers the state's own status text.
    return {
        {u"content"_s, content},
        {u"connected"_s, tuya.connected},
        {u"busy"_s, tuya.busy},
        {u"stale"_s, tuya.stale},
        {u"setupMessage"_s, tuya.status.isEmpty() ? tr("Connect Tuya to control your devices.") : tuya.status},
        {u"setupButton"_s, tuya.connected ? tr("Settings") : tr("Set up")},
        {u"below"_s, below},
        {u"tiles"_s, tiles},
        {u"scenes"_s, scenes},
        {u"sceneRunning"_s, tuya.runningScene.has_value()},
    };
}

QVariantMap SmartHomeBandLogic::controls(SmartHomeBandState *state, const QString &deviceID)
{
    if (!state)
        return {};
    const TuyaState tuya = state->tuya();
    const TuyaDevice *device = deviceOf(tuya, deviceID);
    // An unknown device yields `found` alone, without `online` or `content`, so `found` has to be
    // read first.
    if (!device)
        return {{u"found"_s, false}};
    QVariantMap result{{u"found"_s, true}, {u"online"_s, device->online}};
    const std::optional<TuyaSpec> spec = specOf(tuya, deviceID);
    // A missing spec counts as still loading. The result already carries `found` and `online` at
    // this point.
    if (!spec) {
        result.insert({{u"content"_s, u"loading"_s}, {u"text"_s, tr("Loading controls…")}});
        return result;
    }
    QVariantList controls;
    for (const TuyaControl &control : TuyaControls::build(*device, *spec))
        controls.append(controlMap(control));
    // Without controls, a switch code still means the device can be turned on and off; lacking
    // that too, it is described as reporting readings only.
    if (!controls.isEmpty())
        result.insert({{u"content"_s, u"controls"_s}, {u"text"_s, QString()}, {u"controls"_s, controls}});
    else if (device->switchCode())
        result.insert({{u"content"_s, u"onOff"_s}, {u"text"_s, tr("On and off only.")}});
    else
        result.insert({{u"content"_s, u"readings"_s}, {u"text"_s, tr("This device only reports readings.")}});
    return result;
}

QString SmartHomeBandLogic::levelText(SmartHomeBandState *state, const QString &deviceID, const QString &code,
                                      double value)
{
    if (!state)
        return {};
    const TuyaState tuya = state->tuya();
    const TuyaDevice *device = deviceOf(tuya, deviceID);
    const std::optional<TuyaSpec> spec = specOf(tuya, deviceID);
    // The device and its spec are both needed to build the controls, so a lack of either gives an
    // empty text.
    if (!device || !spec)
        return {};
    for (const TuyaControl &control : TuyaControls::build(*device, *spec)) {
        // The pointer is tested before its code is read, as it is null for controls of another
        // kind. A slider value of 42.9 is shown as 42, and an unmatched code ends in the empty
        // text below.
        if (const auto *level = std::get_if<TuyaLevel>(&control.payload); level && level->code == code)
            return level->display(qint64(std::trunc(value)));
    }
    return {};
}
