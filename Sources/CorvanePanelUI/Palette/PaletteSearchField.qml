import QtQuick
import QtQuick.Controls.Basic

// The palette's text field. The up and down arrows, Return and Escape go to the palette and
// never reach the field; every other key edits as in any field. The palette's query is written
// into the field only when it differs, so re-renders keep the caret and the selection. The
// field asks for the keyboard once, a turn after it is made, and only when it is in a window.
TextField {
    id: field

    // The palette's query; edits come back through queryEdited().
    property string query
    signal queryEdited(string text)
    signal moveUp()
    signal moveDown()
    signal enter()
    signal escapeRequested()
    // Emitted once, when the field takes the keyboard.
    signal focusTaken()

    property bool needsFocus: true

    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    background: null
    color: "white"
    selectionColor: Qt.rgba(1, 1, 1, 0.25)
    selectedTextColor: "white"
    font.pixelSize: 15
    placeholderText: "Search extensions…"
    placeholderTextColor: Qt.rgba(1, 1, 1, 0.35)

    onQueryChanged: {
        if (text !== query)
            text = query
    }
    onTextEdited: queryEdited(text)

    Keys.onUpPressed: event => { event.accepted = true; field.moveUp() }
    Keys.onDownPressed: event => { event.accepted = true; field.moveDown() }
    Keys.onReturnPressed: event => { event.accepted = true; field.enter() }
    Keys.onEnterPressed: event => { event.accepted = true; field.enter() }
    Keys.onEscapePressed: event => { event.accepted = true; field.escapeRequested() }

    Component.onCompleted: {
        if (text !== query)
            text = query
        if (!needsFocus)
            return
        needsFocus = false
        focusRequest.start()
    }

    // One turn of the event loop after the field is made.
    Timer {
        id: focusRequest
        interval: 0
        onTriggered: {
            if (!field.Window.window)
                return
            field.forceActiveFocus()
            field.focusTaken()
        }
    }
}
