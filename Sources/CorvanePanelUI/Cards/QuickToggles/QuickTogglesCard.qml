pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// Four switch tiles: dark appearance, desktop icons, microphone mute and the power profile
// (which opens the power settings). The card reads the switches once the panel has settled;
// from then on the feature reads them again whenever a source announces a change, so a change
// made elsewhere shows at once and nothing is read while nothing changes. A tile switches on
// the state spring (its fill, circle and caption blend, its symbol turns into the other) and
// brightens under the pointer on the hover curve; at once under reduce motion or while hidden.
Item {
    id: card

    required property QuickTogglesFeature quickToggles
    /// The power tile opens the battery settings.
    required property SystemStatusFeature systemStatus
    property color accent: "teal"

    function act(tile: int) {
        switch (tile) {
        case QuickTogglesCardLogic.Dark: quickToggles.toggleDarkMode(); break
        case QuickTogglesCardLogic.Desktop: quickToggles.toggleDesktopIcons(); break
        case QuickTogglesCardLogic.Mic: quickToggles.toggleMicrophoneMute(); break
        case QuickTogglesCardLogic.Power: systemStatus.openBatterySettings(); break
        }
    }

    SettledAppear {
        onSettled: card.quickToggles.refreshQuickToggles()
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
                    readonly property bool on: QuickTogglesCardLogic.isOn(card.quickToggles.state.quickToggles, index)
                    readonly property string tintName: QuickTogglesCardLogic.tint(index)
                    readonly property color tint: QuickTogglesCardLogic.accentTint(index) ? card.accent : Appearance.systemColor(tintName, true)
                    readonly property string caption: QuickTogglesCardLogic.caption(index, on)
                    readonly property bool hovering: tileArea.containsMouse
                    // 0 off, 1 on: how far the switch has gone; 0 at rest, 1 under the pointer.
                    readonly property real lit: Math.max(0, Math.min(1, litMotion.value))
                    readonly property real lifted: Math.max(0, Math.min(1, hoverMotion.value))

                    objectName: "quickToggle" + index
                    opacity: QuickTogglesCardLogic.available(index) ? 1 : 0.5
                    width: Math.max(10, (grid.width - grid.columnSpacing) / 2)
                    height: 32
                    pressed: tileArea.pressed && tileArea.containsMouse
                    Accessible.role: Accessible.Button
                    Accessible.name: QuickTogglesCardLogic.accessibleName(index, on)
                    Accessible.onPressAction: card.act(index)
                    ToolTip.text: QuickTogglesCardLogic.help(index)
                    ToolTip.visible: hovering && ToolTip.text.length > 0
                    ToolTip.delay: 600

                    DeckFollower {
                        id: litMotion
                        objectName: "tileSwitchMotion"
                        target: tile.on ? 1 : 0
                        animation: DeckMotion.state
                        instant: Motion.reduce
                        active: card.visible
                    }
                    DeckFollower {
                        id: hoverMotion
                        target: tile.hovering ? 1 : 0
                        animation: DeckMotion.hover
                        active: card.visible
                    }

                    Rectangle {
                        objectName: "tileBackground"
                        readonly property real offAlpha: 0.035 + (0.06 - 0.035) * tile.lifted
                        anchors.fill: parent
                        radius: 8
                        color: Qt.rgba(1, 1, 1, offAlpha + (0.09 - offAlpha) * tile.lit)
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
                            color: Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, 0.15 + (tile.tint.a - 0.15) * tile.lit)
                            SwitchSymbol {
                                objectName: "tileSymbol"
                                anchors.centerIn: parent
                                on: tile.on
                                amount: tile.lit
                                symbolOn: QuickTogglesCardLogic.symbol(tile.index, true)
                                symbolOff: QuickTogglesCardLogic.symbol(tile.index, false)
                                size: 10
                                weight: Font.DemiBold
                                colorOn: "black"
                                colorOff: tile.tint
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
                            // The caption reached over the one left, cross-fading with the switch.
                            Item {
                                width: Math.max(captionNow.implicitWidth, captionBefore.implicitWidth)
                                height: captionNow.implicitHeight
                                component Caption: Text {
                                    textFormat: Text.PlainText
                                    color: Qt.rgba(1, 1, 1, 0.55)
                                    font.pixelSize: 8
                                    font.weight: Font.Medium
                                    visible: opacity > 0
                                }
                                Caption {
                                    id: captionBefore
                                    text: QuickTogglesCardLogic.caption(tile.index, !tile.on)
                                    opacity: tile.on ? 1 - tile.lit : tile.lit
                                }
                                Caption {
                                    id: captionNow
                                    objectName: "tileCaption"
                                    text: tile.caption
                                    opacity: tile.on ? tile.lit : 1 - tile.lit
                                }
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
