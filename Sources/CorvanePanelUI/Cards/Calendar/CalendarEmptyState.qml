import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// The calendar card without an event: "UP NEXT", a message, and the state's one chip. While
// access is being asked for, the Connect chip reads "Requesting…", spins and takes no click.
Item {
    id: empty

    required property CalendarCardModel model
    property bool connecting: false
    property color accent: "blue"
    signal chipClicked()

    readonly property string chipTitle: model.chipTitle
    readonly property bool requesting: model.content === CalendarCardModel.NotDetermined && connecting

    implicitWidth: 120
    implicitHeight: header.implicitHeight + message.implicitHeight + chip.implicitHeight + 12

    DeckCardHeader {
        id: header
        objectName: "emptyHeader"
        anchors.top: parent.top
        width: parent.width
        symbol: "calendar"
        title: "UP NEXT"
        tint: empty.accent
    }

    Text {
        id: message
        objectName: "emptyMessage"
        anchors.top: header.bottom
        anchors.topMargin: 5
        width: parent.width
        text: empty.model.emptyMessage
        textFormat: Text.PlainText
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 11
        font.weight: Font.Bold
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    DeckChipStyle {
        id: chip
        objectName: "emptyChip"
        visible: empty.chipTitle.length > 0
        enabled: !empty.requesting
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        tint: empty.accent
        text: empty.requesting ? qsTr("Requesting…") : empty.chipTitle
        symbol: empty.requesting ? "" : empty.model.chipSymbol
        pressed: chipArea.pressed && chipArea.containsMouse && enabled
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: if (enabled) empty.chipClicked()

        // In the chip's label row, beside the text.
        BusyIndicator {
            objectName: "emptySpinner"
            visible: empty.requesting
            running: visible
            width: 9
            height: 9
        }
    }
    MouseArea {
        id: chipArea
        anchors.fill: chip
        visible: chip.visible
        enabled: chip.enabled
        onClicked: empty.chipClicked()
    }
}
