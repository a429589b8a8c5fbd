import QtQuick
import QtQuick.Controls
import Corvane.PanelUI

// The agent's task field: several lines, Return (or keypad Enter) submits and Shift-Return
// breaks the line, Tab and Shift-Tab move the focus, and an input method's unfinished
// composition keeps every key. It shows `text` and reports each edit; a new `text` from
// outside replaces the field's unless a composition is pending. It takes the focus once, the
// first time it is editable.
ScrollView {
    id: editor

    property string text
    property bool enabled: true
    signal edited(string text)
    signal submitted()

    readonly property alias field: field
    property bool didFocus: false

    clip: true
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

    function takeText() {
        if (!field.inputMethodComposing && field.text !== editor.text)
            field.text = editor.text
    }
    function focusOnce() {
        if (!editor.enabled || editor.didFocus)
            return
        editor.didFocus = true
        // qmllint disable
        Qt.callLater(() => {
            if (field && !field.readOnly && field.Window.window)
                field.forceActiveFocus()
        })
        // qmllint enable
    }

    onTextChanged: takeText()
    onEnabledChanged: focusOnce()
    Component.onCompleted: {
        takeText()
        focusOnce()
    }

    TextArea {
        id: field

        objectName: "promptField"
        // Not editable, it keeps the focus: Return still reaches the submit action.
        readOnly: !editor.enabled
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        color: "white"
        font.pixelSize: 13
        leftPadding: 3
        rightPadding: 3
        topPadding: 4
        bottomPadding: 4
        background: null
        selectByMouse: true
        Accessible.name: qsTr("Computer task")

        onTextChanged: {
            if (text !== editor.text)
                editor.edited(text)
        }
        Keys.onPressed: event => {
            const action = AgentComposerLogic.keyAction(event.key, event.modifiers, field.inputMethodComposing)
            if (action === AgentComposerLogic.Submit) {
                event.accepted = true
                editor.submitted()
            } else if (action !== AgentComposerLogic.Unhandled) {
                event.accepted = true
                const forward = action === AgentComposerLogic.FocusNext
                const next = field.nextItemInFocusChain(forward)
                if (next && next !== field)
                    next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
            }
        }
    }
}
