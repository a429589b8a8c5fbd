pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The channel picker of the M3U card: a search field, a group filter when the playlist has
// groups, and the matching channels; a chosen channel plays and the list closes.
FocusScope {
    id: list

    required property M3UFeature m3u
    signal close()

    // View-local state: every opening starts afresh. All groups are listed until one is
    // chosen; its title is kept apart, as "" is a group of its own.
    property string query: ""
    property bool grouped: false
    property string group: ""

    readonly property m3uState shown: m3u.state.m3u
    readonly property list<m3uChannel> channels: shown.channels
    readonly property string currentID: shown.currentChannelID
    readonly property bool playing: shown.playing
    readonly property color highlight: Appearance.systemColor("blue", true)

    width: 340
    height: 420
    implicitWidth: 340
    implicitHeight: 420

    function play(channel: m3uChannel) {
        list.m3u.playM3U(channel)
        list.close()
    }
    // Return: the first playable match plays; with none, the list stays open.
    function playFirstMatch() {
        const channel = list.matches.firstPlayableMatch()
        if (channel.isPlayable)
            play(channel)
    }
    // Centres the current channel's row, when it is listed.
    function showCurrent() {
        const row = list.matches.rowOf(list.currentID)
        if (row >= 0)
            rows.positionViewAtIndex(row, ListView.Center)
    }

    // The filtered channels, a list model made once per opening.
    readonly property M3UChannelMatches matches: M3UChannelMatches {
        channels: list.channels
        query: list.query
        grouped: list.grouped
        groupTitle: list.group
    }
    readonly property int matchCount: matches.count
    // Scrolls once the rows are laid out.
    Timer {
        id: centreLater
        interval: 0
        onTriggered: list.showCurrent()
    }

    Column {
        id: column
        anchors.fill: parent
        spacing: 8

        Row {
            id: header
            x: 12
            width: parent.width - 24
            topPadding: 12
            spacing: 8

            TextField {
                id: search
                objectName: "channelSearch"
                width: header.width - (groupPicker.visible ? groupPicker.width + header.spacing : 0)
                focus: true
                placeholderText: M3UCardLogic.searchPlaceholder(list.channels.length)
                text: list.query
                onTextEdited: list.query = text
                onAccepted: list.playFirstMatch()
            }
            ComboBox {
                id: groupPicker
                objectName: "groupPicker"
                visible: list.shown.groups.length > 0
                width: Math.min(130, implicitWidth)
                anchors.verticalCenter: search.verticalCenter
                // "All groups", then each title.
                model: M3UCardLogic.groupChoices(list.shown.groups)
                currentIndex: M3UCardLogic.groupPickerIndex(list.shown.groups, list.grouped, list.group)
                onActivated: (index) => {
                    list.grouped = index !== 0
                    list.group = index === 0 ? "" : list.shown.groups[index - 1]
                }
                Accessible.name: qsTr("Group")
                // Group titles come from the playlist: plain text only, in the box and its list.
                contentItem: Text {
                    leftPadding: 8
                    rightPadding: groupPicker.indicator ? groupPicker.indicator.width : 0
                    text: groupPicker.displayText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    font: groupPicker.font
                    color: groupPicker.palette.buttonText
                }
                delegate: ItemDelegate {
                    id: choice
                    required property string modelData
                    required property int index
                    width: ListView.view ? ListView.view.width : implicitWidth
                    highlighted: ListView.isCurrentItem
                    contentItem: Text {
                        objectName: "groupChoice"
                        text: choice.modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        font: choice.font
                        color: choice.palette.text
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.12)
        }

        Item {
            width: parent.width
            height: parent.height - header.height - 1 - 2 * column.spacing

            ListView {
                id: rows
                objectName: "channelRows"
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                bottomMargin: 8
                visible: list.matchCount > 0
                clip: true
                // Rows are made as they scroll into view, and no further ahead.
                cacheBuffer: 0
                boundsBehavior: Flickable.StopAtBounds
                model: list.matches
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                // Shown again after a search that matched nothing: back to the current row.
                onVisibleChanged: if (visible) centreLater.restart()

                delegate: M3UChannelRow {
                    width: rows.width - 10
                    currentID: list.currentID
                    playing: list.playing
                    highlight: list.highlight
                    onChosen: (channel) => list.play(channel)
                }
            }

            Column {
                objectName: "noResults"
                anchors.centerIn: parent
                width: parent.width - 40
                visible: list.matchCount === 0
                spacing: 6

                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "magnifyingglass"
                    size: 28
                    color: Qt.rgba(1, 1, 1, 0.35)
                }
                Text {
                    objectName: "noResultsTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: qsTr("No Results for \u201C%1\u201D").arg(list.query)
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: "white"
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: qsTr("Check the spelling or try a new search.")
                    font.pixelSize: 11
                    color: Qt.rgba(1, 1, 1, 0.55)
                }
            }
        }
    }

    Component.onCompleted: {
        search.forceActiveFocus()
        centreLater.restart()
    }
}
