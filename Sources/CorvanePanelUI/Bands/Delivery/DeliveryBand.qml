pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The delivery band: one provider at a time (GitLab, GitHub or Jira, as last chosen), with its
// badge, a one-word status, refresh and settings; the provider picker (buttons where they fit,
// else a menu); and a metric tile per shortcut. A tile with a count opens its page, one
// without leads to the Integrations page.
Item {
    id: band
    objectName: "DeliveryBand"

    required property DeliveryFeature delivery

    readonly property deliveryBandContent content: viewModel.content
    readonly property color tint: content.tint
    readonly property int selectionDuration: Motion.reduce ? 160 : 280

    function selectProvider(provider: string) {
        delivery.setDeliverySelectedProvider(provider)
    }
    function openTile(link: deliveryLinkTile) {
        if (link.hasCount)
            delivery.openWebPage(link.address)
        else
            delivery.openDashboardPage("Integrations")
    }

    implicitWidth: 560
    implicitHeight: 110

    DeliveryBandModel {
        id: viewModel
        state: band.delivery.state
    }

    // A choice stored before ClickUp had its own band reads as Jira from now on.
    Component.onCompleted: {
        if (viewModel.migratedProvider !== delivery.state.deliverySelectedProvider)
            selectProvider(viewModel.migratedProvider)
    }

    Column {
        x: 10
        y: 6
        width: parent.width - 20
        height: parent.height - 12
        spacing: 4

        DeckCardHeader {
            id: header
            objectName: "deliveryHeader"
            width: parent.width
            symbol: "arrow.triangle.branch"
            title: "DELIVERY"
            tint: band.tint

            Row {
                spacing: 6

                Rectangle {
                    objectName: "deliveryBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    width: badgeText.implicitWidth + 10
                    height: badgeText.implicitHeight + 4
                    radius: height / 2
                    color: Qt.rgba(band.tint.r, band.tint.g, band.tint.b, 0.16)

                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: band.content.badge
                        textFormat: Text.PlainText
                        font.family: "monospace"
                        font.pixelSize: 7
                        font.bold: true
                        color: band.tint
                    }
                }
                Row {
                    id: deliveryStatus
                    objectName: "deliveryStatus"
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3

                    readonly property color tone: band.content.statusTone

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "circle.fill"
                        size: 5
                        color: deliveryStatus.tone
                    }
                    Text {
                        objectName: "deliveryStatusText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: band.content.statusText
                        textFormat: Text.PlainText
                        font.family: "monospace"
                        font.pixelSize: 7
                        font.bold: true
                        color: deliveryStatus.tone
                    }
                    HoverHandler { id: statusHover }
                    ToolTip.text: band.content.statusTooltip
                    ToolTip.visible: statusHover.hovered
                    ToolTip.delay: 600
                }
                DeckRefreshButton {
                    objectName: "deliveryRefresh"
                    anchors.verticalCenter: parent.verticalCenter
                    label: "Refresh delivery"
                    size: 20
                    color: band.tint
                    isBusy: band.delivery.state.deliverySyncing
                    action: () => band.delivery.refreshDelivery()
                }
                PressScaleStyle {
                    objectName: "deliverySettings"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 18
                    pressed: settingsArea.pressed && settingsArea.containsMouse

                    Symbol {
                        anchors.centerIn: parent
                        name: "gearshape"
                        size: 10
                        color: Qt.rgba(1, 1, 1, 0.7)
                    }
                    MouseArea {
                        id: settingsArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: band.delivery.openDashboardPage("Integrations")
                    }
                    ToolTip.visible: settingsArea.containsMouse
                    ToolTip.text: qsTr("Manage delivery connections")
                    ToolTip.delay: 600
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Manage delivery connections")
                }
            }
        }

        // The picker: three buttons where they fit, else a menu of the three names.
        Item {
            id: pickerRow
            width: parent.width
            height: 30

            Rectangle {
                id: buttons
                objectName: "deliveryPickerButtons"
                visible: implicitWidth <= pickerRow.width
                implicitWidth: buttonRow.implicitWidth + 6
                width: implicitWidth
                height: 30
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.05)

                // The highlight slides to the selected button; none for an unknown choice.
                Rectangle {
                    objectName: "deliveryPickerHighlight"
                    readonly property Item target: buttonRepeater.count > 0 ? buttonRepeater.itemAt(viewModel.selectedIndex) as Item : null
                    visible: target !== null
                    x: target ? target.x + 3 : 0
                    y: 3
                    width: target ? target.width : 0
                    height: 24
                    radius: 12
                    color: band.tint
                    Behavior on x { NumberAnimation { duration: band.selectionDuration; easing.type: Easing.OutCubic } }
                    Behavior on width { NumberAnimation { duration: band.selectionDuration; easing.type: Easing.OutCubic } }
                }
                Row {
                    id: buttonRow
                    x: 3
                    y: 3
                    spacing: 3

                    Repeater {
                        id: buttonRepeater
                        model: viewModel.buttons

                        PressScaleStyle {
                            id: providerButton
                            required property deliveryProviderButton modelData
                            readonly property deliveryProviderButton look: modelData
                            readonly property bool selected: band.content.provider === look.provider

                            objectName: "deliveryProvider_" + look.provider
                            width: buttonLabel.implicitWidth + 14
                            height: 24
                            pressed: buttonArea.pressed && buttonArea.containsMouse

                            Row {
                                id: buttonLabel
                                anchors.centerIn: parent
                                spacing: 3

                                Symbol {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: providerButton.look.symbol
                                    size: 8
                                    color: providerButton.selected ? "black" : Qt.rgba(1, 1, 1, 0.55)
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: providerButton.look.name
                                    textFormat: Text.PlainText
                                    font.pixelSize: 8
                                    font.weight: Font.DemiBold
                                    color: providerButton.selected ? "black" : Qt.rgba(1, 1, 1, 0.55)
                                }
                            }
                            MouseArea {
                                id: buttonArea
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: band.selectProvider(providerButton.look.provider)
                            }
                            ToolTip.visible: buttonArea.containsMouse
                            ToolTip.text: providerButton.look.help
                            ToolTip.delay: 600
                            Accessible.role: Accessible.Button
                            Accessible.name: providerButton.look.name
                            Accessible.description: providerButton.selected ? qsTr("Selected") : ""
                        }
                    }
                }
            }

            DeliveryDetailsButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 22
                delivery: band.delivery
                provider: band.content.provider
                symbol: band.content.detailsSymbol
                help: band.content.detailsHelp
            }

            Rectangle {
                objectName: "deliveryPickerMenu"
                visible: !buttons.visible
                width: menuLabel.implicitWidth + 14
                height: menuLabel.implicitHeight + 10
                radius: height / 2
                color: Qt.rgba(band.tint.r, band.tint.g, band.tint.b, 0.12)

                Row {
                    id: menuLabel
                    anchors.centerIn: parent
                    spacing: 3

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: band.content.symbol
                        size: 8
                        color: band.tint
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: band.content.name
                        textFormat: Text.PlainText
                        font.family: "monospace"
                        font.pixelSize: 8
                        font.bold: true
                        color: band.tint
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: providerMenu.popup()
                }
                ChoiceMenu {
                    id: providerMenu
                    titles: viewModel.names
                    onChosen: index => band.selectProvider(viewModel.providerAt(index))
                }
            }
        }

        // One tile per shortcut; a new provider's row fades and grows in.
        Row {
            id: tileRow
            objectName: "deliveryTiles"
            width: parent.width
            height: 46
            spacing: 6

            readonly property int tileCount: band.content.tiles.length

            Repeater {
                model: band.content.tiles

                DeliveryMetricTile {
                    required property deliveryLinkTile modelData
                    link: modelData
                    width: (tileRow.width - (tileRow.tileCount - 1) * 6) / Math.max(1, tileRow.tileCount)
                    height: 46
                    tint: band.tint
                    countSize: 21
                    onClicked: band.openTile(modelData)
                }
            }

            Connections {
                target: band.delivery.state
                function onDeliverySelectedProviderChanged() { appear.restart() }
            }
            ParallelAnimation {
                id: appear
                NumberAnimation { target: tileRow; property: "opacity"; from: 0; to: 1; duration: band.selectionDuration; easing.type: Easing.OutCubic }
                NumberAnimation { target: tileRow; property: "scale"; from: 0.97; to: 1; duration: band.selectionDuration; easing.type: Easing.OutCubic }
            }
        }
    }
}
