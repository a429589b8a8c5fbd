pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The news feed: the feed's title, its address with "Load", and its first four items; a click
// on an item opens its web link. The feature fetches, checks and stores the feed.
Item {
    id: band
    objectName: "RSSBand"

    required property NewsFeedFeature newsFeed
    readonly property NewsFeedState feed: newsFeed.state
    property color accent: PanelViewDefaults.bandAccent("RSSBand")
    property string urlDraft: ""
    readonly property list<feedItem> items: feed.rssItems
    readonly property int itemCount: items.length

    // Coming into view resets the address to the feature's and fetches when nothing is shown.
    function appear(): void {
        urlDraft = feed.rssFeedURL
        if (itemCount === 0)
            newsFeed.refreshRSS()
    }

    implicitWidth: 560
    implicitHeight: 176

    Component.onCompleted: if (visible) appear()
    onVisibleChanged: if (visible) appear()

    FeedRows {
        id: feedRows
        items: band.feed.rssItems
    }

    ToolBandSurface {
        anchors.fill: parent
        from: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.1)
        to: Qt.rgba(1, 1, 1, 0.03)
    }

    Column {
        id: column
        x: 14
        y: 8
        width: parent.width - 28
        height: parent.height - 16
        spacing: 7

        ToolBandHeader {
            id: header
            width: parent.width
            symbol: "dot.radiowaves.up.forward"
            title: "RSS"
            accent: band.accent

            Text {
                objectName: "feedTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, header.width - 140)
                text: ToolBandsLogic.feedTitle(band.feed.rssFeedTitle, band.feed.rssBusy)
                textFormat: Text.PlainText
                font.pixelSize: 8
                elide: Text.ElideRight
                color: Qt.rgba(1, 1, 1, 0.6)
            }
            ChipButton {
                objectName: "feedRefresh"
                tint: band.accent
                text: qsTr("Refresh")
                symbol: "arrow.clockwise"
                enabled: !band.feed.rssBusy
                onClicked: band.newsFeed.refreshRSS()
            }
        }

        Row {
            id: addressRow
            width: parent.width
            spacing: 6
            Rectangle {
                width: parent.width - load.width - addressRow.spacing
                height: 22
                radius: 7
                color: Qt.rgba(1, 1, 1, 0.05)
                TextField {
                    id: field
                    objectName: "feedField"
                    x: 7
                    width: parent.width - 14
                    anchors.verticalCenter: parent.verticalCenter
                    height: 18
                    padding: 0
                    text: band.urlDraft
                    onTextEdited: band.urlDraft = text
                    onAccepted: band.newsFeed.setRSSFeed(band.urlDraft)
                    placeholderText: qsTr("Feed URL")
                    placeholderTextColor: Qt.rgba(1, 1, 1, 0.35)
                    font.pixelSize: 10
                    color: "white"
                    verticalAlignment: TextInput.AlignVCenter
                    background: null
                    Keys.onEscapePressed: field.focus = false
                }
            }
            ChipButton {
                id: load
                objectName: "feedLoad"
                anchors.verticalCenter: parent.verticalCenter
                tint: band.accent
                text: qsTr("Load")
                symbol: "arrow.right"
                enabled: ToolBandsLogic.canLoadFeed(band.urlDraft)
                onClicked: band.newsFeed.setRSSFeed(band.urlDraft)
            }
        }

        Item {
            width: parent.width
            height: parent.height - header.height - addressRow.height - 2 * column.spacing

            Text {
                objectName: "feedStatus"
                anchors.fill: parent
                visible: band.itemCount === 0
                text: band.feed.rssStatus
                textFormat: Text.PlainText
                font.pixelSize: 9
                color: Qt.rgba(1, 1, 1, 0.6)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: band.itemCount > 0
                spacing: 2
                Repeater {
                    objectName: "feedRows"
                    model: feedRows.rows
                    delegate: PressScaleStyle {
                        id: row
                        required property feedRow modelData
                        objectName: "feedRow"
                        width: parent.width
                        height: 20
                        pressed: rowArea.pressed && rowArea.containsMouse
                        Accessible.role: Accessible.Button
                        Accessible.name: row.modelData.title
                        Accessible.onPressAction: row.open()
                        function open(): void {
                            if (row.modelData.link.length > 0)
                                band.newsFeed.openWebPage(row.modelData.link)
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 6
                            color: Qt.rgba(1, 1, 1, rowArea.containsMouse ? 0.08 : 0.035)
                        }
                        Text {
                            x: 6
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 12 - date.implicitWidth - 4
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: 9
                            elide: Text.ElideRight
                            color: "white"
                        }
                        Text {
                            id: date
                            anchors.right: parent.right
                            anchors.rightMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.date
                            textFormat: Text.PlainText
                            font.pixelSize: 8
                            font.family: "monospace"
                            color: Qt.rgba(1, 1, 1, 0.6)
                        }
                        MouseArea {
                            id: rowArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: row.open()
                        }
                        ToolTip.visible: rowArea.containsMouse
                        ToolTip.text: row.modelData.title
                        ToolTip.delay: 600
                    }
                }
            }
        }
    }
}
