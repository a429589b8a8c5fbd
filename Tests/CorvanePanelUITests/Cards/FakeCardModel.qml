import QtQml

// The central model as the cards see it: the values they read and the methods they call,
// each call recorded as "name" or "name:argument".
QtObject {
    property var calls: []
    property real focusDuration: 1500
    property var focusEnd: undefined
    property bool focusEndsAtPrayer: false
    property bool cameraPreviewExpanded: false
    property bool quranExpanded: false
    property bool showsLyricsFocus: false

    function record(name, args) {
        calls = calls.concat([args.length > 0 ? name + ":" + Array.from(args).join(",") : name])
    }
    function count(call) {
        return calls.filter(entry => entry === call).length
    }

    function openBatterySettings() { record("openBatterySettings", arguments) }
    function openStorage() { record("openStorage", arguments) }
    function toggleKeyboardLock() { record("toggleKeyboardLock", arguments) }
    function toggleAudioRecording() { record("toggleAudioRecording", arguments) }
    function openAirDropPicker() { record("openAirDropPicker", arguments) }
    function refreshRSS() { record("refreshRSS", arguments) }
    function openDashboard(section) { record("openDashboard", arguments) }
    function toggleFocus() { record("toggleFocus", arguments) }
    function adjustFocus(minutes) { record("adjustFocus", arguments) }
    function startFocus(minutes) { record("startFocus", arguments) }
    function setFocusEndsAtPrayer(on) { record("setFocusEndsAtPrayer", arguments) }
    function setModule(module, enabled) { record("setModule", arguments) }
}
