import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The direction of prayer from the stored location: a dial, the bearing with its compass point
// and the distance to Makkah; without a bearing, one sentence saying why. While the current
// location is followed the card asks for a fresh fix once the panel has settled, and its
// refresh button asks again.
Item {
    id: card

    required property LocationFeature location
    readonly property LocationState place: location.state
    property color accent: "green"

    readonly property QiblaCardModel model: QiblaCardModel { place: card.place }
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    implicitWidth: 150
    implicitHeight: header.height + 4 + 52

    SettledAppear {
        objectName: "qiblaSettled"
        onSettled: if (card.place.useCurrentLocation) card.location.requestCurrentLocation()
    }

    DeckCardHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        symbol: "location.north.circle.fill"
        title: "QIBLA"
        tint: card.accent

        Row {
            spacing: 3
            // The dial's north is true north, not the magnetic one; written out, so it does not
            // read as a stray "true".
            Text {
                objectName: "qiblaNorth"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("true north")
                textFormat: Text.PlainText
                font: header.font
                color: card.accent
            }
            PressScaleStyle {
                id: refresh
                objectName: "qiblaRefresh"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.place.useCurrentLocation
                pressed: refreshArea.pressed && refreshArea.containsMouse
                width: 14
                height: 14
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Refresh qibla location")
                Accessible.onPressAction: card.location.requestCurrentLocation()
                ToolTip.text: qsTr("Update location")
                ToolTip.visible: refreshArea.containsMouse
                ToolTip.delay: 600
                Symbol {
                    anchors.centerIn: parent
                    name: "location.fill"
                    size: 8
                    font.weight: Font.DemiBold
                    color: card.accent
                }
                MouseArea {
                    id: refreshArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: card.location.requestCurrentLocation()
                }
            }
        }
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom

        Text {
            objectName: "qiblaStatus"
            anchors.fill: parent
            visible: !card.model.hasBearing
            text: card.model.statusText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            color: card.secondary
            font.pixelSize: 9
        }

        Row {
            id: row
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: card.model.hasBearing
            spacing: 8

            QiblaDial {
                id: dial
                objectName: "qiblaDial"
                anchors.verticalCenter: parent.verticalCenter
                bearing: card.model.bearing
                accent: card.accent
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - dial.width - row.spacing
                spacing: 2

                Text {
                    objectName: "qiblaBearing"
                    width: parent.width
                    text: card.model.bearingText
                    textFormat: Text.PlainText
                    color: card.accent
                    font.pixelSize: 12
                    font.bold: true
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "qiblaDistance"
                    width: parent.width
                    visible: card.model.hasBearing
                    text: card.model.distanceText
                    textFormat: Text.PlainText
                    color: card.secondary
                    font.family: "monospace"
                    font.pixelSize: 7
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 5
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    text: qsTr("from true north")
                    textFormat: Text.PlainText
                    color: card.secondary
                    font.family: "monospace"
                    font.pixelSize: 7
                    elide: Text.ElideRight
                }
            }
        }
    }
}
