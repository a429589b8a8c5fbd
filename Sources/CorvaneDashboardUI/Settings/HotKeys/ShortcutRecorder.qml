import QtQuick
import QtQuick.Controls
import Corvane.Models
import Corvane.SharedUI
import Corvane.DashboardUI

// The field that records a global hot key. It shows `combo` with a keyboard symbol; a click
// starts recording, the next key press with Ctrl, Alt, Shift or Super is handed on through
// `captured`, and Escape alone or moving the focus away ends it. It never keeps a combination
// itself: the owner's reply comes back as the next `combo`.
Rectangle {
    id: recorder

    required property keyCombo combo
    property bool dark: Appearance.dashboardDark
    readonly property bool recording: activeFocus && armed
    readonly property bool hovering: hover.hovered
    // Set by a click, cleared by a capture, a cancel or losing the focus.
    property bool armed: false

    signal captured(keyCombo combo)
    // A press the recorder does not take; `hint` says why when there is a reason to give.
    signal refused(string hint)
    signal cancelled()

    readonly property color accent: Appearance.deckAccent(dark)

    implicitWidth: 150
    implicitHeight: 26
    radius: 6
    activeFocusOnTab: true
    color: recording ? Qt.alpha(accent, 0.15) : DashboardSurfaceStyle.fillColor(dark)
    border.width: recording ? 2 : 1
    border.color: recording ? accent : hovering ? Qt.alpha(accent, 0.5) : DashboardSurfaceStyle.separatorColor(dark)
    Accessible.role: Accessible.Button
    Accessible.name: label.text

    Behavior on color {
        enabled: !Motion.reduce
        ColorAnimation { duration: 120; easing.type: Easing.OutQuad }
    }
    Behavior on border.color {
        enabled: !Motion.reduce
        ColorAnimation { duration: 120; easing.type: Easing.OutQuad }
    }

    onActiveFocusChanged: {
        if (!activeFocus)
            armed = false
    }

    Keys.onPressed: event => {
        event.accepted = true
        if (!recorder.recording)
            return
        switch (ShortcutRecorderLogic.outcome(event.key, event.modifiers)) {
        case ShortcutRecorderLogic.Cancel:
            recorder.armed = false
            recorder.cancelled()
            break
        case ShortcutRecorderLogic.Refuse:
            recorder.refused("")
            break
        case ShortcutRecorderLogic.RefuseShiftOnly:
            recorder.refused(ShortcutRecorderLogic.shiftOnlyHint())
            break
        case ShortcutRecorderLogic.Capture:
            recorder.armed = false
            recorder.captured(ShortcutRecorderLogic.combo(event.key, event.modifiers))
            break
        default:
            break
        }
    }
    // Tab and Backtab would move the focus before a press reaches the handler above.
    Keys.onShortcutOverride: event => { event.accepted = recorder.recording }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: {
            recorder.forceActiveFocus(Qt.MouseFocusReason)
            recorder.armed = true
        }
    }

    ToolTip.visible: hovering
    ToolTip.delay: 600
    ToolTip.text: recording ? qsTr("Press Esc to cancel") : qsTr("Click, then press a key combination")

    Row {
        anchors.centerIn: parent
        spacing: 6

        Symbol {
            objectName: "recorderSymbol"
            anchors.verticalCenter: parent.verticalCenter
            name: recorder.recording ? "circle.fill" : "keyboard"
            size: recorder.recording ? 6 : 11
            color: recorder.recording ? recorder.accent : DashboardSurfaceStyle.textColor(recorder.dark, 1)
        }
        Text {
            id: label

            objectName: "recorderText"
            anchors.verticalCenter: parent.verticalCenter
            text: recorder.recording ? qsTr("Press keys\u2026") : recorder.combo.displayString
            textFormat: Text.PlainText
            font.family: recorder.recording ? DashboardFonts.body.family : "monospace"
            font.pixelSize: 11
            font.weight: Font.Medium
            color: recorder.recording ? recorder.accent : DashboardSurfaceStyle.textColor(recorder.dark, 0)
        }
    }
}
