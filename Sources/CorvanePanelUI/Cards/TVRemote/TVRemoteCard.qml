pragma ComponentBehavior: Bound
import QtQml
import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// A remote for the television the feature talks to: a set-up prompt without an address, loading
// rows or the failure with Retry while no state is known, "TV is off" with Turn on, else the
// arrow pad, Back, Home, the apps menu and the volume row (only the volume row when small).
Item {
    id: card

    required property TVRemoteFeature tvRemote
    property color accent: "cyan"

    readonly property TVRemoteCardModel model: TVRemoteCardModel {
        state: card.tvRemote.state
        width: body.width
        height: body.height
        // Read the television when the card shows and whenever its address changes.
        onAddressChanged: if (card.visible) card.tvRemote.startTVRemoteRefresh()
    }
    readonly property bool compact: model.compact
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property string errorText: model.errorText

    implicitWidth: 150
    implicitHeight: 113


    DeckCardHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        symbol: "tv"
        title: card.model.title
        tint: card.accent

        Item {
            objectName: "tvPower"
            visible: card.model.showsPower
            width: 24
            height: 24
            Accessible.role: Accessible.Button
            Accessible.name: card.model.powerLabel
            Accessible.onPressAction: card.tvRemote.tvTogglePower()
            Symbol {
                anchors.centerIn: parent
                name: "power"
                size: 9
                color: card.model.isOn ? card.accent : card.secondary
            }
            MouseArea {
                anchors.fill: parent
                onClicked: card.tvRemote.tvTogglePower()
            }
        }
    }

    Item {
        id: body
        objectName: "tvBody"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.topMargin: 5
        anchors.bottom: parent.bottom

        CardSetupPrompt {
            objectName: "tvSetUp"
            anchors.fill: parent
            visible: card.model.content === TVRemoteCardModel.Setup
            message: qsTr("Control a Sony BRAVIA TV on your network.")
            button: qsTr("Set up")
            tint: card.accent
            onAction: card.tvRemote.openModuleSettings()
        }
        CardLoadingRows {
            objectName: "tvConnecting"
            anchors.fill: parent
            visible: card.model.content === TVRemoteCardModel.Connecting
            rows: 2
            label: qsTr("Connecting to TV…")
        }

        Column {
            objectName: "tvMessage"
            width: parent.width
            visible: card.model.content === TVRemoteCardModel.Message
            spacing: 6
            Text {
                objectName: "tvMessageText"
                width: parent.width
                text: card.errorText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                font.pixelSize: 10
                color: card.secondary
            }
            Row {
                spacing: 6
                CardPill {
                    objectName: "tvRetry"
                    title: qsTr("Retry")
                    symbol: "arrow.clockwise"
                    tint: card.accent
                    onClicked: card.tvRemote.startTVRemoteRefresh()
                }
                CardPill {
                    objectName: "tvSettings"
                    title: qsTr("Settings")
                    symbol: "gearshape"
                    tint: card.accent
                    onClicked: card.tvRemote.openModuleSettings()
                }
            }
        }

        Column {
            objectName: "tvOff"
            width: parent.width
            visible: card.model.content === TVRemoteCardModel.Off
            spacing: 6
            Text {
                objectName: "tvOffTitle"
                text: qsTr("TV is off")
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.bold: true
                color: "white"
            }
            CardPill {
                objectName: "tvTurnOn"
                title: qsTr("Turn on")
                symbol: "power"
                tint: card.accent
                onClicked: card.tvRemote.tvTogglePower()
            }
            Text {
                objectName: "tvOffError"
                width: parent.width
                visible: card.errorText.length > 0
                text: card.errorText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 9
                color: "orange"
            }
        }

        Column {
            objectName: "tvRemote"
            anchors.fill: parent
            visible: card.model.content === TVRemoteCardModel.Remote
            spacing: 6

            Row {
                objectName: "tvWide"
                visible: !card.compact
                width: parent.width
                spacing: 10

                Grid {
                    objectName: "tvArrowPad"
                    columns: 3
                    spacing: 2
                    horizontalItemAlignment: Grid.AlignHCenter
                    Item { width: 28; height: 28 }
                    TVKeyButton { objectName: "tvKeyUp"; symbol: "chevron.up"; label: qsTr("Up"); enabled: card.model.hasUp; onActivated: card.tvRemote.tvSend("Up") }
                    Item { width: 28; height: 28 }
                    TVKeyButton { objectName: "tvKeyLeft"; symbol: "chevron.left"; label: qsTr("Left"); enabled: card.model.hasLeft; onActivated: card.tvRemote.tvSend("Left") }
                    TVKeyButton {
                        objectName: "tvKeyOK"
                        isActive: true
                        text: "OK"
                        label: qsTr("Select")
                        onActivated: card.tvRemote.tvSend("Confirm")
                    }
                    TVKeyButton { objectName: "tvKeyRight"; symbol: "chevron.right"; label: qsTr("Right"); enabled: card.model.hasRight; onActivated: card.tvRemote.tvSend("Right") }
                    Item { width: 28; height: 28 }
                    TVKeyButton { objectName: "tvKeyDown"; symbol: "chevron.down"; label: qsTr("Down"); enabled: card.model.hasDown; onActivated: card.tvRemote.tvSend("Down") }
                    Item { width: 28; height: 28 }
                }

                Column {
                    spacing: 6
                    anchors.verticalCenter: parent.verticalCenter
                    ContextLoader {
                        active: !card.compact
                        sourceComponent: volumeRow
                    }
                    Row {
                        spacing: 6
                        anchors.horizontalCenter: parent.horizontalCenter
                        TVKeyButton { objectName: "tvKeyBack"; symbol: "arrow.uturn.backward"; label: qsTr("Back"); enabled: card.model.hasBack; onActivated: card.tvRemote.tvSend("Return") }
                        TVKeyButton { objectName: "tvKeyHome"; symbol: "house.fill"; label: qsTr("Home"); enabled: card.model.hasHome; onActivated: card.tvRemote.tvSend("Home") }
                        TVKeyButton {
                            id: appsButton
                            objectName: "tvApps"
                            visible: card.model.apps.length > 0
                            symbol: "square.grid.2x2"
                            label: qsTr("Open an app on the TV")
                            onActivated: appsMenu.popup(appsButton, 0, appsButton.height)
                            Menu {
                                id: appsMenu
                                objectName: "tvAppsMenu"
                                // The linter has no description of Instantiator here; the items are typed below.
                                // qmllint disable
                                Instantiator {
                                    model: card.model.apps
                                    onObjectAdded: (index, object) => appsMenu.insertItem(index, object as MenuItem)
                                    onObjectRemoved: (index, object) => appsMenu.removeItem(object as MenuItem)

                                    MenuItem {
                                        id: appItem
                                        required property tvApp modelData
                                        // The television's own app names, shown as they come.
                                        contentItem: Text {
                                            text: appItem.modelData.title
                                            textFormat: Text.PlainText
                                            color: appItem.palette.buttonText
                                            font.pixelSize: 11
                                        }
                                        onTriggered: card.tvRemote.tvLaunch(appItem.modelData)
                                    }
                                }
                                // qmllint enable
                            }
                        }
                    }
                }
            }

            ContextLoader {
                objectName: "tvCompact"
                visible: card.compact
                active: card.compact
                sourceComponent: volumeRow
            }

            Text {
                objectName: "tvRemoteError"
                width: parent.width
                visible: card.errorText.length > 0
                text: card.errorText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 9
                color: "orange"
            }
        }
    }

    // Loaded in two places of the card's content.
    Component {
        id: volumeRow
        Row {
            objectName: "tvVolumeRow"
            spacing: 6
            TVKeyButton {
                objectName: "tvVolumeDown"
                symbol: "minus"
                label: qsTr("Volume down")
                onActivated: card.tvRemote.tvStepVolume(false)
            }
            TVKeyButton {
                objectName: "tvVolume"
                width: Math.max(30, volumeLabel.implicitWidth + 8)
                symbol: card.model.muted ? "speaker.slash.fill" : ""
                label: card.model.muteLabel
                Accessible.description: card.model.volumeValue
                onActivated: card.tvRemote.tvToggleMute()
                Text {
                    id: volumeLabel
                    objectName: "tvVolumeText"
                    anchors.centerIn: parent
                    visible: !card.model.muted
                    text: card.model.volumeText
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.bold: true
                    font.family: "monospace"
                    color: "white"
                }
            }
            TVKeyButton {
                objectName: "tvVolumeUp"
                symbol: "plus"
                label: qsTr("Volume up")
                onActivated: card.tvRemote.tvStepVolume(true)
            }
        }
    }
}
