pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// Up to four pinned applications as icon tiles, two to a row; a click opens the application.
// A pinned application that is gone stays, dimmed and disabled. With nothing pinned, one large
// button opens the Dashboard where applications are pinned.
Item {
    id: card

    required property QuickLaunchFeature quickLaunch
    property color accent: "pink"

    readonly property list<quickLaunchApp> apps: quickLaunch.state.quickLaunchApps
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)

    implicitWidth: 150
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.fill: parent
        spacing: 3

        DeckCardHeader {
            id: header
            width: parent.width
            symbol: "bolt.fill"
            title: "QUICK LAUNCH"
            tint: card.accent

            CardBadge {
                objectName: "quickLaunchBadge"
                text: QuickLaunchCardLogic.badgeText(card.apps.length)
                textColor: "white"
                fill: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.14)
                horizontalPadding: 5
                verticalPadding: 1
            }
        }

        Grid {
            id: grid
            objectName: "quickLaunchGrid"
            visible: card.apps.length > 0
            width: parent.width
            columns: 2
            columnSpacing: 6
            rowSpacing: 6

            Repeater {
                model: card.apps

                delegate: CardPressStyle {
                    id: tile

                    required property quickLaunchApp modelData
                    readonly property bool installed: card.quickLaunch.quickLaunchInstalled(modelData)
                    readonly property string iconSource: AppIcons.source(modelData.bundleID)
                    readonly property string toolTip: QuickLaunchCardLogic.toolTip(modelData.name, installed)

                    objectName: "quickLaunchTile_" + modelData.bundleID
                    width: (grid.width - grid.columnSpacing) / 2
                    height: Math.max(32, label.implicitHeight)
                    enabled: installed
                    pressed: tileArea.pressed && tileArea.containsMouse
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.name
                    Accessible.description: toolTip
                    Accessible.onPressAction: if (tile.installed) card.quickLaunch.launchQuickLaunch(tile.modelData.bundleID)
                    ToolTip.text: toolTip
                    ToolTip.visible: tileHover.hovered
                    ToolTip.delay: 600

                    HoverHandler {
                        id: tileHover
                    }

                    Column {
                        id: label
                        anchors.centerIn: parent
                        width: parent.width
                        spacing: 2
                        opacity: tile.installed ? 1 : 0.4

                        Item {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 22
                            height: 22
                            Image {
                                objectName: "quickLaunchIcon"
                                anchors.fill: parent
                                visible: tile.iconSource.length > 0
                                source: tile.iconSource
                                sourceSize.width: 44
                                sourceSize.height: 44
                                fillMode: Image.PreserveAspectFit
                                asynchronous: true
                            }
                            Symbol {
                                anchors.centerIn: parent
                                visible: tile.iconSource.length === 0
                                name: "app.dashed"
                                size: 16
                                color: card.secondary
                            }
                        }
                        Text {
                            objectName: "quickLaunchName"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: tile.modelData.name
                            textFormat: Text.PlainText
                            color: tile.installed ? "white" : card.secondary
                            font.pixelSize: 8
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                    }
                    MouseArea {
                        id: tileArea
                        anchors.fill: parent
                        onClicked: card.quickLaunch.launchQuickLaunch(tile.modelData.bundleID)
                    }
                }
            }
        }

        CardPressStyle {
            id: addApps
            objectName: "quickLaunchAdd"
            visible: card.apps.length === 0
            width: parent.width
            height: Math.max(addLabel.implicitHeight, card.height - header.height - column.spacing)
            pressed: addArea.pressed && addArea.containsMouse
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Add apps")
            Accessible.onPressAction: card.quickLaunch.openDashboardPage("Extensions")
            ToolTip.text: qsTr("Add apps to Quick Launch")
            ToolTip.visible: addHover.hovered
            ToolTip.delay: 600

            HoverHandler {
                id: addHover
            }

            Column {
                id: addLabel
                anchors.centerIn: parent
                spacing: 4
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "plus.square.dashed"
                    size: 16
                    color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.7)
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Add apps")
                    textFormat: Text.PlainText
                    color: card.secondary
                    font.pixelSize: 8
                }
            }
            MouseArea {
                id: addArea
                anchors.fill: parent
                onClicked: card.quickLaunch.openDashboardPage("Extensions")
            }
        }
    }
}
