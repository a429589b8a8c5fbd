import QtQuick
import Corvane.SharedUI

// A button that copies and then shows a check mark for the confirmation time; a new click
// restarts the time. An action that returns false copied nothing, so no check mark shows.
// No style of its own beyond a plain symbol and text in the caller's font and colour.
Item {
    id: button

    property string title
    property string systemImage: "doc.on.doc"
    // The copy itself; may return false when there was nothing to copy.
    property var action: null // a function, which QML declares only as var
    // True during the confirmation.
    property bool copied: false
    // Only the symbol shows; the title stays the accessible name.
    property bool iconOnly: false
    property color color: "white"
    property font font: Qt.font({ pixelSize: 11 })
    readonly property bool pressed: area.pressed
    signal clicked()
    property real symbolSize: 11
    // Makes one reset: an object with a `triggered` signal that fires once, after the
    // confirmation time. The pending one is destroyed, and so cancelled, by a new click or
    // with the button.
    property Component resetDelay: Component {
        Timer {
            interval: DeckMotion.confirmation
            running: true
        }
    }
    property QtObject pendingReset: null

    function copy() {
        // `action` is the caller's function, or nothing.
        const run = action
        const result = typeof run === "function" ? run() : undefined
        if (result === false)
            return
        copied = true
        if (pendingReset)
            pendingReset.destroy()
        const reset = resetDelay.createObject(button)
        pendingReset = reset
        reset.triggered.connect(() => {
            if (button.pendingReset !== reset)
                return
            button.copied = false
            button.pendingReset = null
            reset.destroy()
        })
    }

    implicitWidth: label.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, 16)
    onClicked: copy()
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: copied ? qsTr("Copied") : ""
    Accessible.onPressAction: clicked()

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }

    Row {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Symbol {
            objectName: "copySymbol"
            anchors.verticalCenter: parent.verticalCenter
            name: button.copied ? "checkmark" : button.systemImage
            size: button.symbolSize
            color: button.color
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: !button.iconOnly
            text: button.title
            textFormat: Text.PlainText
            font: button.font
            color: button.color
        }
    }
}
