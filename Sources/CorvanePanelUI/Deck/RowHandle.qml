import QtQuick
import QtQuick.Controls
import Corvane.PanelUI

// The handle at the leading edge of every row in edit mode. The deck's drag moves the row
// when a press lands in its leading 16 points; with keyboard focus, Up and Down move it.
Item {
    id: handle

    property DeckEditController controller: null
    property string rowId
    // Whether this row is being dragged.
    property bool active: false

    width: 14
    height: 40
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Row handle")
    Accessible.description: qsTr("Up and Down move this row")

    Rectangle {
        anchors.centerIn: parent
        width: 4
        height: 26
        radius: 2
        color: Qt.rgba(1, 1, 1, handle.active ? 0.6 : 0.3)
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.OpenHandCursor
    }

    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: qsTr("Drag to move this row")

    Keys.onPressed: event => {
        if (controller && controller.rowKey(rowId, event.key, event.modifiers))
            event.accepted = true
    }
}
