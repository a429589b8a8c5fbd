pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Core

// Four switch tiles: dark appearance, desktop icons, microphone mute and the power profile
// (which opens the power settings). The card reads the switches once the panel has settled;
// from then on the model reads them again whenever a source announces a change, so a change
// made elsewhere shows at once and nothing is read while nothing changes.
Item {
    id: card

    required property SystemCardState systemCard
    property color accent: "teal"

    function act(tile: int) {
        switch (tile) {
        case QuickTogglesCardLogic.Dark: systemCard.toggleDarkMode(); break
        case QuickTogglesCardLogic.Desktop: systemCard.toggleDesktopIcons(); break
        case QuickTogglesCardLogic.Mic: systemCard.toggleMicrophoneMute(); break
        case QuickTogglesCardLogic.Power: systemCard.openBatterySettings(); break
        }
    }

    SettledAppear {
        onSettled: card.systemCard.refreshQuickToggles()
    }

    implicitWidth: 150
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.fill: parent
        spacing: 5

        DeckCardHeader {
            width: parent.width
            symbol: "switch.2"
            title: "QUICK TOGGLES"
            tint: card.accent
        }

        Grid {
            id: grid
            width: parent.width
            columns: 2
            columnSpacing: 5
            rowSpacing: 5

            Repeater {
                model: 4
                delegate: CardPressStyle {
                    id: tile
                    required property int index
                    // The switches are a C++ value the linter has no type for; the helper reads them.
                    // qmllint disable type
                    readonly property bool on: QuickTogglesCardLogic.isOn(card.systemCard.quickToggles, index)
                    // qmllint enable type
                    readonly property string tintName: QuickTogglesCardLogic.tint(index)
                    readonly property color tint: tintName === "accent" ? card.accent : Appearance.systemColor(tintName, true)
                    readonly property string caption: QuickTogglesCardLogic.caption(index, on)
                    readonly property bool hovering: tileArea.containsMouse

                    objectName: "quickToggle" + index
                    width: Math.max(10, (grid.width - grid.columnSpacing) / 2)
                    height: 32
                    pressed: tileArea.pressed && tileArea.containsMouse
                    Accessible.role: Accessible.Button
                    Accessible.name: QuickTogglesCardLogic.accessibleName(index, on)
                    Accessible.onPressAction: card.act(index)
                    ToolTip.text: QuickTogglesCardLogic.help(index)
                    ToolTip.visible: hovering && ToolTip.text !== ""
                    ToolTip.delay: 600

                    Rectangle {
                        objectName: "tileBackground"
                        anchors.fill: parent
                        radius: 8
                        color: Qt.rgba(1, 1, 1, tile.on ? 0.09 : (tile.hovering ? 0.06 : 0.035))
                        Behavior on color { ColorAnimation { duration: DeckMotion.hover.duration } }
                    }
                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 5
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 5

                        Rectangle {
                            width: 22
                            height: 22
                            radius: 11
                            anchors.verticalCenter: parent.verticalCenter
                            color: tile.on ? tile.tint : Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, 0.15)
                            Symbol {
                                objectName: "tileSymbol"
                                anchors.centerIn: parent
                                name: QuickTogglesCardLogic.symbol(tile.index, tile.on)
                                size: 10
                                font.weight: Font.DemiBold
                                color: tile.on ? "black" : tile.tint
                            }
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                text: QuickTogglesCardLogic.title(tile.index)
                                textFormat: Text.PlainText
                                color: "white"
                                font.pixelSize: 8
                                font.weight: Font.DemiBold
                            }
                            Text {
                                objectName: "tileCaption"
                                text: tile.caption
                                textFormat: Text.PlainText
                                color: Qt.rgba(1, 1, 1, 0.55)
                                font.pixelSize: 8
                                font.weight: Font.Medium
                            }
                        }
                    }
                    MouseArea {
                        id: tileArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: card.act(tile.index)
                    }
                }
            }
        }
    }
}
