pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The AirDrop drop zone: files dropped anywhere on the band or chosen are staged as tiles and
// handed to the AirDrop feature to send. This system has no AirDrop: the feature says so in its sentence,
// which the band shows under the staged files as well as when idle.
Item {
    id: band
    objectName: "AirDropBand"

    required property AirDropFeature airDrop
    property color accent: PanelViewDefaults.bandAccent("AirDropBand")
    readonly property bool targeted: dropArea.containsDrag
    readonly property bool staged: airDrop.state.airDropPending.length > 0
    property bool showsSent: false
    // The count last seen: only a rise from it is a send.
    property real lastCount: 0
    readonly property int content: showsSent ? AirDropStaged.Sent : (staged ? AirDropStaged.Staged : AirDropStaged.Idle)

    // One call for the whole drop, with every file it carries (none, even). Untyped: Qt 6.4's
    // compiler cannot resolve a list<url> parameter.
    function dropFiles(urls: var) {
        airDrop.addAirDropPending(ToolBandsLogic.files(urls))
    }

    implicitWidth: 560
    implicitHeight: 112

    AirDropStaged {
        id: stagedFiles
        files: band.airDrop.state.airDropPending
    }

    Component.onCompleted: lastCount = airDrop.state.airDropCount

    Connections {
        target: band.airDrop.state
        function onAirDropCountChanged() {
            const grew = ToolBandsLogic.sentGrew(band.lastCount, band.airDrop.state.airDropCount)
            band.lastCount = band.airDrop.state.airDropCount
            if (grew) {
                band.showsSent = true
                sentTimer.restart()
            }
        }
    }
    Timer {
        id: sentTimer
        interval: 1600
        onTriggered: band.showsSent = false
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, band.targeted ? 0.24 : 0.12) }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0.02) }
        }
    }
    ToolBandSurface {
        anchors.fill: parent
        from: "transparent"
        to: "transparent"
    }

    Column {
        id: column
        x: 14
        y: 8
        width: parent.width - 28
        height: parent.height - 16
        spacing: 6

        ToolBandHeader {
            id: header
            width: parent.width
            symbol: "dot.radiowaves.up.forward"
            title: qsTr("AIRDROP")
            accent: band.accent

            Rectangle {
                objectName: "airDropSentCount"
                anchors.verticalCenter: parent.verticalCenter
                visible: band.airDrop.state.airDropCount >= 1
                width: sentRow.implicitWidth + 12
                height: 16
                radius: 8
                color: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.16)
                Row {
                    id: sentRow
                    anchors.centerIn: parent
                    spacing: 3
                    Symbol { name: "checkmark"; size: 7; color: band.accent }
                    Text {
                        text: qsTr("%1 sent").arg(band.airDrop.state.airDropCount)
                        textFormat: Text.PlainText
                        font.pixelSize: 7
                        font.bold: true
                        font.family: "monospace"
                        color: band.accent
                    }
                }
            }
            ChipButton {
                objectName: "airDropClear"
                visible: band.staged
                tint: band.accent
                symbol: "xmark"
                toolTip: qsTr("Clear selection")
                accessibleName: qsTr("Clear")
                onClicked: band.airDrop.clearAirDropPending()
            }
        }

        Item {
            width: parent.width
            height: parent.height - header.height - column.spacing

            // Sent.
            Row {
                objectName: "airDropSent"
                anchors.verticalCenter: parent.verticalCenter
                visible: band.content === AirDropStaged.Sent
                spacing: 10
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.circle.fill"
                    size: 26
                    color: Appearance.systemColor("green", true)
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        text: qsTr("Sent")
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                    Text {
                        text: qsTr("Accepted devices receive the files now.")
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                }
            }

            // Idle.
            Item {
                objectName: "airDropIdle"
                anchors.fill: parent
                visible: band.content === AirDropStaged.Idle

                AirDropRings {
                    id: rings
                    anchors.verticalCenter: parent.verticalCenter
                    width: 58
                    height: 58
                    tint: band.accent
                    active: band.targeted && !Motion.reduce
                }
                Column {
                    anchors.left: rings.right
                    anchors.leftMargin: 14
                    anchors.right: choose.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    Text {
                        objectName: "airDropTitle"
                        text: band.targeted ? qsTr("Release to stage") : qsTr("Drop to AirDrop")
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                    Text {
                        objectName: "airDropStatus"
                        width: parent.width
                        text: band.airDrop.state.airDropStatus
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        color: Qt.rgba(1, 1, 1, 0.6)
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
                PressScaleStyle {
                    id: choose
                    objectName: "airDropChoose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: chooseRow.implicitWidth + 20
                    height: 26
                    pressed: chooseArea.pressed && chooseArea.containsMouse
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Choose files")
                    Accessible.onPressAction: band.airDrop.openAirDropPicker()
                    Rectangle {
                        anchors.fill: parent
                        radius: 13
                        color: Qt.rgba(1, 1, 1, 0.08)
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.14)
                    }
                    Row {
                        id: chooseRow
                        anchors.centerIn: parent
                        spacing: 4
                        Symbol { anchors.verticalCenter: parent.verticalCenter; name: "folder"; size: 9; color: "white" }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Choose files")
                            textFormat: Text.PlainText
                            font.pixelSize: 9
                            font.weight: Font.DemiBold
                            color: "white"
                        }
                    }
                    MouseArea {
                        id: chooseArea
                        anchors.fill: parent
                        onClicked: band.airDrop.openAirDropPicker()
                    }
                }
            }

            // Staged.
            Item {
                objectName: "airDropStaged"
                anchors.fill: parent
                visible: band.content === AirDropStaged.Staged

                Column {
                    anchors.left: parent.left
                    anchors.right: send.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    ListView {
                        id: tiles
                        objectName: "airDropTiles"
                        width: parent.width
                        height: 74
                        orientation: ListView.Horizontal
                        spacing: 6
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: stagedFiles.tiles
                        delegate: AirDropFileTile {
                            required property airDropTile modelData
                            y: 2
                            name: modelData.name
                            fileName: modelData.fileName
                            sizeText: modelData.size
                            accent: band.accent
                            onRemoveRequested: band.airDrop.removeAirDropPending(modelData.url)
                        }
                    }
                    // A send that could not go out says why here, where the files wait.
                    Text {
                        objectName: "airDropStagedStatus"
                        width: parent.width
                        text: band.airDrop.state.airDropStatus
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        color: Qt.rgba(1, 1, 1, 0.6)
                        elide: Text.ElideRight
                    }
                }
                PressScaleStyle {
                    id: send
                    objectName: "airDropSend"
                    anchors.right: parent.right
                    width: 92
                    height: parent.height
                    pressed: sendArea.pressed && sendArea.containsMouse
                    Accessible.role: Accessible.Button
                    Accessible.name: stagedFiles.sendName
                    Accessible.onPressAction: band.airDrop.sendAirDropPending()
                    ToolTip.visible: sendArea.containsMouse
                    ToolTip.text: qsTr("Send with AirDrop")
                    ToolTip.delay: 600
                    Rectangle {
                        anchors.fill: parent
                        radius: 12
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.22)
                        gradient: Gradient {
                            GradientStop { position: 0; color: band.accent }
                            GradientStop { position: 1; color: Qt.rgba(0.35, 0.35, 1.0, 1.0) }
                        }
                    }
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 8
                        spacing: 3
                        Symbol {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "dot.radiowaves.up.forward"
                            size: 15
                            color: "white"
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("Send")
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            font.bold: true
                            color: "white"
                        }
                        Text {
                            objectName: "airDropSummary"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: stagedFiles.summary
                            textFormat: Text.PlainText
                            font.pixelSize: 8
                            font.weight: Font.Medium
                            opacity: 0.85
                            elide: Text.ElideRight
                            color: "white"
                        }
                    }
                    MouseArea {
                        id: sendArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: band.airDrop.sendAirDropPending()
                    }
                }
            }
        }
    }

    // Files dropped anywhere on the band, in every state, join the queue in one call.
    DropArea {
        id: dropArea
        objectName: "airDropDrop"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: drop => {
            drop.accept(Qt.CopyAction)
            band.dropFiles(drop.urls)
        }
    }
}
