import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// What the revenue, Cloudflare and Meta ads cards share: the header with its refresh while
// connected, and below it the tappable figures, the loading rows or the set-up prompt, as the
// card's frame content says.
Item {
    id: frame

    required property businessCardFrameContent frameContent
    required property string symbol
    required property string title
    property color accent: "white"
    // The figures' hint for assistive technologies.
    property string hint
    // The refresh the header's button runs.
    property alias refresh: refreshButton.action
    // The figures; `after` follows the tappable area (the Cloudflare visitors).
    default property alias figures: figuresColumn.data
    property alias after: afterColumn.data
    property real figuresSpacing: 4

    signal openRequested()
    signal setupRequested()

    readonly property int view: frameContent.view

    DeckCardHeader {
        id: header
        objectName: "businessHeader"
        width: parent.width
        symbol: frame.symbol
        title: frame.title
        tint: frame.accent

        Row {
            spacing: 3
            visible: frame.frameContent.connected

            Symbol {
                objectName: "staleMark"
                anchors.verticalCenter: parent.verticalCenter
                visible: frame.frameContent.stale
                name: "exclamationmark.triangle.fill"
                size: 8
                color: "orange"
                HoverHandler { id: staleHover }
                ToolTip.visible: staleHover.hovered
                ToolTip.text: qsTr("Couldn't refresh. Showing the last update.")
            }
            DeckRefreshButton {
                id: refreshButton
                objectName: "businessRefresh"
                anchors.verticalCenter: parent.verticalCenter
                label: qsTr("Refresh")
                size: 18
                color: frame.accent
                isBusy: frame.frameContent.busy
            }
        }
    }

    Item {
        id: body
        anchors.top: header.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width

        Column {
            objectName: "businessData"
            visible: frame.view === BusinessFrameView.Data
            width: parent.width
            height: parent.height
            spacing: 4

            CardPressStyle {
                id: press
                width: parent.width
                height: figuresColumn.implicitHeight
                pressed: tap.pressed && tap.containsMouse

                Column {
                    id: figuresColumn
                    width: parent.width
                    spacing: frame.figuresSpacing
                }
                MouseArea {
                    id: tap
                    objectName: "businessOpen"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: frame.openRequested()
                }
                Accessible.role: Accessible.Button
                Accessible.description: frame.hint
                Accessible.onPressAction: frame.openRequested()
            }
            Column {
                id: afterColumn
                width: parent.width
                spacing: 4
            }
        }

        CardLoadingRows {
            objectName: "businessLoading"
            visible: frame.view === BusinessFrameView.Loading
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            rows: 2
            label: frame.frameContent.loadingLabel
        }

        CardSetupPrompt {
            objectName: "businessSetup"
            visible: frame.view === BusinessFrameView.Setup
            anchors.fill: parent
            message: frame.frameContent.message
            button: frame.frameContent.button
            tint: frame.accent
            onAction: frame.setupRequested()
        }
    }
}
