pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The clipboard history, newest first: a click copies a clip back, a hovered row offers
// "Open link" and "Remove", the header counts the whole history and clears it after asking.
// The filter field shows on tall cards, copy times on wide ones. Clip texts come from other
// applications: they are only ever shown as plain text.
Item {
    id: card

    required property ClipboardFeature clipboard
    property color accent: "indigo"

    // View state only; it starts anew with the card.
    property string copiedID
    property string hoveredID
    property string freshID
    property string query

    readonly property ClipboardCardModel model: ClipboardCardModel {
        state: card.clipboard.state
        query: card.query
    }
    readonly property int count: model.count
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property color tertiary: Qt.rgba(1, 1, 1, 0.3)
    readonly property color green: Appearance.systemColor("green", true)
    // The first clip's id as last seen, to mark a new arrival; set by hand, not bound, so that
    // the change handler still sees the old one.
    property string firstID

    Component.onCompleted: firstID = model.firstID

    implicitWidth: 160
    implicitHeight: 120

    function copy(clip: clipboardClip) {
        card.clipboard.copyClip(clip)
        card.copiedID = clip.id
        const reset = resetComponent.createObject(card, { mark: "copiedID", clipID: clip.id }) as Timer
        reset.start()
    }

    // Each mark is cleared by its own reset, which leaves a newer mark alone.
    Component {
        id: resetComponent
        Timer {
            id: reset
            property string mark
            property string clipID
            interval: DeckMotion.confirmation
            onTriggered: {
                if (card[mark] === clipID)
                    card[mark] = ""
                reset.destroy()
            }
        }
    }

    // After the model has followed the history, so its first clip is the new one.
    Connections {
        target: card.model
        function onChanged() {
            const first = card.model.firstID
            if (first === card.firstID)
                return
            card.firstID = first
            if (first.length === 0 || first === card.copiedID)
                return
            card.freshID = first
            const reset = resetComponent.createObject(card, { mark: "freshID", clipID: first }) as Timer
            reset.start()
        }
    }

    SettledAppear {
        onSettled: card.clipboard.loadClipboardHistoryIfNeeded()
    }

    Column {
        id: column
        anchors.fill: parent
        spacing: 4

        DeckCardHeader {
            id: header
            width: parent.width
            symbol: "doc.on.clipboard"
            title: "CLIPBOARD"
            tint: card.accent

            Row {
                visible: card.count > 0
                spacing: 4

                Rectangle {
                    objectName: "clipboardCount"
                    anchors.verticalCenter: parent.verticalCenter
                    width: countText.implicitWidth + 10
                    height: 14
                    radius: 7
                    color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.14)
                    // A changed count counts to the new number on the state spring; at once
                    // under reduce motion or while the card is hidden.
                    DeckFollower {
                        id: shownCount
                        objectName: "clipboardCountMotion"
                        target: card.count
                        animation: DeckMotion.state
                        instant: Motion.reduce
                        active: card.visible
                    }
                    Text {
                        id: countText
                        anchors.centerIn: parent
                        text: Math.round(shownCount.value)
                        textFormat: Text.PlainText
                        font.family: "monospace"
                        font.pixelSize: 7
                        font.bold: true
                        color: card.accent
                    }
                }
                SymbolButton {
                    objectName: "clipboardClear"
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "trash"
                    symbolSize: 8
                    color: card.secondary
                    toolTip: qsTr("Clear clipboard history")
                    accessibleName: qsTr("Clear history")
                    onClicked: clearDialog.open()
                }
            }
        }

        // The empty history.
        Item {
            id: emptyState
            objectName: "clipboardEmpty"
            visible: card.count === 0
            width: parent.width
            height: parent.height - header.height - column.spacing

            readonly property string help: qsTr("Password-manager copies are never saved.")
            ToolTip.text: help
            ToolTip.visible: emptyHover.hovered
            ToolTip.delay: 600
            HoverHandler { id: emptyHover }

            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 4
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "doc.on.clipboard"
                    size: 16
                    color: card.accent
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Nothing copied yet")
                    textFormat: Text.PlainText
                    font.pixelSize: 9
                    font.weight: Font.DemiBold
                    color: "white"
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Copy text or a link and it lands here.")
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    color: card.secondary
                }
            }
        }

        // The list area: the filter on tall cards, then the rows.
        Column {
            id: listArea
            visible: card.count > 0
            width: parent.width
            height: parent.height - header.height - column.spacing
            spacing: 4

            readonly property bool showsFilter: ClipboardCardLogic.showsFilter(height)
            readonly property bool showsTime: ClipboardCardLogic.showsTime(width)

            Rectangle {
                id: filterField
                objectName: "clipboardFilter"
                visible: listArea.showsFilter
                width: parent.width
                height: 20
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.05)

                Symbol {
                    id: glass
                    anchors.left: parent.left
                    anchors.leftMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    name: "magnifyingglass"
                    size: 8
                    color: card.secondary
                }
                TextInput {
                    id: filterInput
                    objectName: "clipboardFilterInput"
                    anchors.left: glass.right
                    anchors.leftMargin: 4
                    anchors.right: clearFilter.visible ? clearFilter.left : parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    clip: true
                    text: card.query
                    onTextEdited: card.query = text
                    font.pixelSize: 9
                    color: "white"
                    selectByMouse: true
                    Keys.onEscapePressed: card.query = ""
                    Text {
                        visible: filterInput.text.length === 0
                        text: qsTr("Filter copies")
                        textFormat: Text.PlainText
                        font: filterInput.font
                        color: card.tertiary
                    }
                }
                SymbolButton {
                    id: clearFilter
                    objectName: "clipboardClearFilter"
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.query.length > 0
                    symbol: "xmark.circle.fill"
                    symbolSize: 9
                    frameWidth: 12
                    frameHeight: 12
                    color: card.tertiary
                    accessibleName: qsTr("Clear filter")
                    onClicked: card.query = ""
                }
            }

            Item {
                width: parent.width
                height: parent.height - (filterField.visible ? filterField.height + listArea.spacing : 0)

                Text {
                    objectName: "clipboardNoMatch"
                    visible: list.count === 0
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    text: ClipboardCardLogic.noMatchText(card.query)
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    color: card.secondary
                }

                ListView {
                    id: list
                    objectName: "clipboardList"
                    anchors.fill: parent
                    visible: list.count > 0
                    clip: true
                    spacing: 3
                    boundsBehavior: Flickable.StopAtBounds
                    model: card.model.clips

                    add: Transition {
                        enabled: !Motion.reduce
                        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 280 }
                        NumberAnimation { property: "y"; from: -24; duration: 280; easing.type: Easing.OutCubic }
                    }
                    remove: Transition {
                        enabled: !Motion.reduce
                        NumberAnimation { property: "opacity"; to: 0; duration: 200 }
                        NumberAnimation { property: "scale"; to: 0.95; duration: 200 }
                    }
                    displaced: Transition {
                        NumberAnimation { property: "y"; duration: Motion.reduce ? 200 : 280; easing.type: Easing.OutCubic }
                    }

                    delegate: ClipboardRow {
                        id: row
                        width: list.width
                        accent: card.accent
                        showsTime: listArea.showsTime
                        copied: card.copiedID === row.modelData.id
                        hovered: card.hoveredID === row.modelData.id
                        fresh: card.freshID === row.modelData.id
                        onCopyRequested: card.copy(row.modelData)
                        onOpenRequested: card.clipboard.openWebPage(ClipboardCardLogic.linkTarget(row.modelData))
                        onRemoveRequested: card.clipboard.deleteClip(row.modelData)
                        onPointerEntered: card.hoveredID = row.modelData.id
                        onPointerLeft: if (card.hoveredID === row.modelData.id) card.hoveredID = ""
                    }
                }
            }
        }
    }

    // The clear confirmation; closing it any other way changes nothing.
    Popup {
        id: clearDialog
        objectName: "clipboardClearDialog"
        anchors.centerIn: parent
        width: Math.min(card.width, 180)
        modal: true
        padding: 8
        background: Rectangle {
            radius: 9
            color: "#2c2c2e"
            border.width: 0.5
            border.color: Qt.rgba(1, 1, 1, 0.2)
        }
        Column {
            width: parent.width
            spacing: 6
            Text {
                width: parent.width
                text: qsTr("Clear clipboard history?")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 9
                font.bold: true
                color: "white"
            }
            Text {
                objectName: "clipboardClearMessage"
                width: parent.width
                text: ClipboardCardLogic.clearMessage(card.count)
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 8
                color: card.secondary
            }
            Row {
                spacing: 6
                ChipButton {
                    objectName: "clipboardConfirmClear"
                    tint: "#ff453a"
                    isProminent: true
                    text: qsTr("Clear history")
                    onClicked: {
                        card.clipboard.clearClipboardHistory()
                        clearDialog.close()
                    }
                }
                ChipButton {
                    objectName: "clipboardCancelClear"
                    text: qsTr("Cancel")
                    onClicked: clearDialog.close()
                }
            }
        }
    }
}
