import QtQuick
import Corvane.DesktopWidgets

// The ground of every widget: a rounded card that fills the window. A tap anywhere opens
// `link` unless a control inside takes it; a right click (or a long press) offers the sizes the
// widget comes in; a refused snapshot is explained along the bottom.
Rectangle {
    id: card

    property DesktopWidgetState widget
    property string link
    // The standard inset of the content.
    readonly property int margin: 16
    // What the problem line takes from the bottom of the content.
    readonly property real problemHeight: problemText.visible ? problemText.height + 4 : 0

    implicitWidth: widget ? widget.size.width : 170
    implicitHeight: widget ? widget.size.height : 170
    radius: 22
    color: "#1c1c1e"
    clip: true

    MouseArea {
        objectName: "widgetLink"
        anchors.fill: parent
        enabled: card.link.length > 0
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: card.widget.open(card.link)
    }

    TapHandler {
        objectName: "sizeTap"
        acceptedButtons: Qt.RightButton
        enabled: card.widget !== null && card.widget.families.length > 1
        onTapped: sizeMenu.popup()
    }
    TapHandler {
        acceptedDevices: PointerDevice.TouchScreen
        enabled: card.widget !== null && card.widget.families.length > 1
        onLongPressed: sizeMenu.popup()
    }
    WidgetSizeMenu {
        id: sizeMenu
        objectName: "sizeMenu"
        widget: card.widget
    }

    Text {
        id: problemText
        objectName: "problem"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        visible: card.widget !== null && card.widget.problem.length > 0
        z: 1
        text: card.widget ? card.widget.problem : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        font.pixelSize: 10
        color: "#ff9f0a"
    }
}
