pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The user's smart-home devices: a strip of tiles with power buttons, and below it the selected
// device's controls, the scenes or a hint; while there is no device, loading rows or a set-up
// prompt. Every action is one call of the feature; the band re-renders from its state.
Item {
    id: band
    objectName: "SmartHomeBand"

    required property SmartHomeFeature smartHome
    property color accent: "#FFD60A"
    // The device whose controls are open; empty for none.
    property string selectedID: ""

    readonly property smartHomeBandContent content: viewModel.content
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    implicitWidth: 560
    implicitHeight: 150

    SmartHomeBandModel {
        id: viewModel
        state: band.smartHome.state
        selectedID: band.selectedID
    }

    function tapTile(id: string) {
        band.selectedID = band.selectedID === id ? "" : id
        band.smartHome.startTuyaSpecLoad(id)
    }

    Column {
        x: 10
        y: 8
        width: parent.width - 20
        height: parent.height - 16
        spacing: 6

        DeckCardHeader {
            id: header
            width: parent.width
            symbol: "house.fill"
            title: qsTr("SMART HOME")
            tint: band.accent

            DeckRefreshButton {
                objectName: "smartHomeRefresh"
                visible: band.content.connected
                label: qsTr("Refresh devices")
                symbol: "arrow.clockwise"
                size: 20
                color: band.content.stale ? "#FF9F0A" : band.accent
                isBusy: band.content.busy
                action: () => band.smartHome.startSmartHomeRefresh()
            }
        }

        CardLoadingRows {
            objectName: "smartHomeLoading"
            visible: band.content.content === SmartHomeBandContent.Loading
            width: parent.width
            rows: 2
            label: qsTr("Loading devices…")
        }

        CardSetupPrompt {
            id: setupPrompt
            objectName: "smartHomeSetup"
            visible: band.content.content === SmartHomeBandContent.Setup
            width: parent.width
            height: parent.height - header.height - 6
            message: band.content.setupMessage
            button: band.content.setupButton
            tint: band.accent
            onAction: band.smartHome.openModuleSettings()
        }

        Flickable {
            objectName: "smartHomeTiles"
            visible: band.content.content === SmartHomeBandContent.Devices
            width: parent.width
            height: 54
            contentWidth: tileRow.implicitWidth + 2
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: tileRow
                x: 1
                y: 1
                spacing: 6

                Repeater {
                    model: band.content.tiles
                    delegate: SmartHomeTile {
                        required property smartHomeDeviceTile modelData
                        tile: modelData
                        accent: band.accent
                        onTapped: band.tapTile(modelData.id)
                        onPowerPressed: band.smartHome.startTuyaToggle(modelData.id)
                    }
                }
            }
        }

        SmartHomeControls {
            objectName: "smartHomeControls"
            visible: band.content.content === SmartHomeBandContent.Devices
                     && band.content.below === SmartHomeBandContent.Controls
            width: parent.width
            smartHome: band.smartHome
            deviceID: band.content.below === SmartHomeBandContent.Controls ? band.selectedID : ""
            accent: band.accent
            onClosed: band.selectedID = ""
        }

        Flickable {
            objectName: "smartHomeScenes"
            visible: band.content.content === SmartHomeBandContent.Devices
                     && band.content.below === SmartHomeBandContent.Scenes
            width: parent.width
            height: 44
            contentWidth: sceneRow.implicitWidth + 2
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: sceneRow
                x: 1
                y: 10
                spacing: 6

                Repeater {
                    model: band.content.scenes
                    delegate: Rectangle {
                        id: sceneButton
                        required property smartHomeSceneButton modelData
                        objectName: "scene_" + modelData.id
                        readonly property bool enabledNow: !band.content.sceneRunning
                        width: sceneContent.implicitWidth + 18
                        height: 24
                        radius: 12
                        color: Qt.rgba(1, 1, 1, 0.08)
                        border.color: Qt.rgba(1, 1, 1, 0.1)
                        border.width: 1
                        opacity: enabledNow ? 1 : 0.5
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.label

                        Row {
                            id: sceneContent
                            anchors.centerIn: parent
                            spacing: 4
                            BusyIndicator {
                                objectName: "sceneSpinner"
                                visible: sceneButton.modelData.running
                                running: visible && band.visible
                                width: 10
                                height: 10
                                palette.dark: "white"
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Symbol {
                                visible: !sceneButton.modelData.running
                                anchors.verticalCenter: parent.verticalCenter
                                name: "play.fill"
                                size: 7
                                color: "white"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: sceneButton.modelData.name
                                textFormat: Text.PlainText
                                font.pixelSize: 9
                                font.weight: Font.DemiBold
                                color: "white"
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: sceneButton.enabledNow
                            onClicked: band.smartHome.startTuyaScene(sceneButton.modelData.id)
                        }
                    }
                }
            }
        }

        Text {
            objectName: "smartHomeHint"
            visible: band.content.content === SmartHomeBandContent.Devices
                     && band.content.below === SmartHomeBandContent.Hint
            height: 44
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Select a device for its controls.")
            textFormat: Text.PlainText
            font.pixelSize: 9
            color: band.secondary
        }
    }
}
