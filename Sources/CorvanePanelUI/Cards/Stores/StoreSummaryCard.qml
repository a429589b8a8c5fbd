pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// The frame every store summary card shares: the header with the busy indicator and the
// tracked-app menu, then no account, one account's page, or the carousel over several.
Item {
    id: card

    // The stores feature, and the key of the card's store ("asc", "gp", "hw" or "fb").
    required property StoresFeature stores
    property string store
    property color accent: "white"
    readonly property StoreSummaryFigures figures: StoreSummaryFigures {
        stores: card.stores
        store: card.store
    }
    readonly property int accountCount: figures.accountIDs.length

    implicitWidth: 200
    implicitHeight: 150

    StoreColors {
        id: colors
    }

    DeckCardHeader {
        id: header
        objectName: "storeHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        symbol: card.figures.symbol
        title: card.figures.title
        tint: card.accent

        Row {
            spacing: 4
            BusyIndicator {
                objectName: "storeBusy"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.figures.busy
                running: visible
                width: 10
                height: 10
            }
            AbstractButton {
                id: menuButton
                objectName: "appMenuButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.figures.apps.length >= 2
                implicitWidth: menuButton.implicitContentWidth + 10
                implicitHeight: menuButton.implicitContentHeight + 6
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Switch tracked app")
                background: Rectangle {
                    radius: height / 2
                    color: Qt.alpha(card.accent, 0.14)
                }
                contentItem: Text {
                    objectName: "appCount"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: card.figures.appCountText
                    font.family: "monospace"
                    font.pixelSize: 8
                    font.bold: true
                    color: card.accent
                }
                onClicked: appMenu.popup(menuButton, 0, menuButton.height)

                Menu {
                    id: appMenu
                    objectName: "appMenu"
                    Repeater {
                        model: card.figures.apps
                        MenuItem {
                            required property storeSummaryApp modelData
                            objectName: "appItem_" + modelData.id
                            text: modelData.title
                            onTriggered: card.figures.selectApp(modelData.id)
                        }
                    }
                }
            }
        }
    }

    Item {
        id: area
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom

        Column {
            objectName: "noAccount"
            visible: card.accountCount === 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Row {
                id: noAccountLine
                width: parent.width
                spacing: 4
                Symbol {
                    id: noAccountSymbol
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.figures.symbol
                    size: 11
                    color: "white"
                }
                // Within the card: a narrow card wraps the title rather than running to its edge.
                Text {
                    objectName: "noAccountTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, noAccountLine.width - noAccountSymbol.width - noAccountLine.spacing)
                    text: card.figures.noAccountTitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    font.bold: true
                    color: "white"
                }
            }
            Text {
                objectName: "noAccountHint"
                width: parent.width
                text: card.figures.noAccountHint
                wrapMode: Text.Wrap
                font.pixelSize: 9
                color: colors.secondary
            }
        }

        StoreSummaryPage {
            objectName: "singlePage"
            anchors.fill: parent
            visible: card.accountCount === 1
            page: card.figures.firstPage
            status: card.figures.status
        }

        ContextLoader {
            anchors.fill: parent
            active: card.accountCount >= 2
            sourceComponent: TeamCarousel {
                figures: card.figures
                accent: card.accent
            }
        }
    }
}
