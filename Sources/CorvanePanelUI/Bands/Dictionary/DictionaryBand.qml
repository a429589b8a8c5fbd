pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The offline dictionary: a direction chip and a search field over either the matching entries
// or one status line. Every keystroke asks the dictionary feature; the field's focus is told to
// the feature's flag and followed back from it, so the panel can take the keyboard for it and
// give it back.
Item {
    id: band
    objectName: "DictionaryBand"

    required property DictionaryFeature dictionary
    readonly property DictionaryState dictionaryState: dictionary.state
    property color accent: PanelViewDefaults.bandAccent("DictionaryBand")
    property string draft: ""
    readonly property bool focused: field.activeFocus
    readonly property int entryCount: dictionaryState.dictionaryEntries.length
    readonly property bool showsEntries: viewModel.showsEntries

    DictionaryBandModel {
        id: viewModel
        state: band.dictionaryState
    }

    // Every change of the draft, also to the empty text, is a look-up.
    function edit(text: string) {
        draft = text
        dictionary.lookUp(text)
    }
    // The clear button and a tap on the results: the field empties and lets go of the keyboard.
    function clear() {
        field.focus = false
        dictionary.setDictionaryFieldFocused(false)
        if (draft.length > 0)
            edit("")
    }

    implicitWidth: 560
    implicitHeight: 88

    onFocusedChanged: dictionary.setDictionaryFieldFocused(focused)
    Connections {
        target: band.dictionaryState
        function onDictionaryFieldFocusedChanged() {
            if (!band.dictionaryState.dictionaryFieldFocused) {
                field.focus = false
                if (band.draft.length > 0)
                    band.edit("")
            }
        }
    }
    Component.onCompleted: if (visible) dictionary.loadDictionaryIfNeeded()
    onVisibleChanged: if (visible) dictionary.loadDictionaryIfNeeded()

    ToolBandSurface {
        anchors.fill: parent
        from: band.entryCount > 0 ? Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.12) : Qt.rgba(1, 1, 1, 0.04)
        to: band.entryCount > 0 ? Qt.rgba(1, 1, 1, 0.03) : Qt.rgba(1, 1, 1, 0.04)
    }

    Rectangle {
        id: icon
        x: 14
        y: 8
        width: 31
        height: 31
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.08)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.1)
        Symbol {
            anchors.centerIn: parent
            name: "character.book.closed"
            size: 12
            color: band.accent
        }
    }

    Column {
        id: column
        anchors.left: icon.right
        anchors.leftMargin: 11
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 8
        height: parent.height - 16
        spacing: 3

        Item {
            id: header
            width: parent.width
            height: searchField.height

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("KAMUS")
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    font.bold: true
                    font.family: "monospace"
                    font.letterSpacing: 1.2
                    color: band.accent
                }
                ChipButton {
                    objectName: "dictionaryDirection"
                    anchors.verticalCenter: parent.verticalCenter
                    tint: band.accent
                    text: viewModel.directionLabel
                    toolTip: qsTr("Switch lookup direction")
                    onClicked: band.dictionary.changeDictionaryDirection(!band.dictionaryState.dictionaryReversed)
                }
            }

            Rectangle {
                id: searchField
                anchors.right: parent.right
                width: 190
                height: 22
                radius: height / 2
                color: Qt.rgba(1, 1, 1, band.focused ? 0.13 : 0.06)
                border.width: 1
                border.color: band.focused ? Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.6)
                                           : Qt.rgba(1, 1, 1, 0.12)
                Accessible.name: qsTr("Dictionary search")

                Symbol {
                    id: glass
                    x: 7
                    anchors.verticalCenter: parent.verticalCenter
                    name: "magnifyingglass"
                    size: 8
                    color: band.accent
                }
                TextField {
                    id: field
                    objectName: "dictionaryField"
                    anchors.left: glass.right
                    anchors.leftMargin: 4
                    anchors.right: clearButton.visible ? clearButton.left : parent.right
                    anchors.rightMargin: clearButton.visible ? 4 : 7
                    anchors.verticalCenter: parent.verticalCenter
                    height: 18
                    padding: 0
                    text: band.draft
                    onTextEdited: band.edit(text)
                    onAccepted: band.dictionary.lookUp(band.draft)
                    placeholderText: viewModel.placeholder
                    placeholderTextColor: Qt.rgba(1, 1, 1, 0.35)
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: "white"
                    verticalAlignment: TextInput.AlignVCenter
                    background: null
                    Keys.onEscapePressed: band.clear()
                }
                SymbolButton {
                    id: clearButton
                    objectName: "dictionaryClear"
                    anchors.right: parent.right
                    anchors.rightMargin: 7
                    anchors.verticalCenter: parent.verticalCenter
                    visible: band.draft.length > 0
                    symbol: "xmark.circle.fill"
                    symbolSize: 9
                    frameWidth: 12
                    frameHeight: 12
                    color: Qt.rgba(1, 1, 1, 0.35)
                    toolTip: qsTr("Clear search")
                    accessibleName: qsTr("Clear")
                    onClicked: band.clear()
                }
            }
        }

        // The result area: one tap anywhere on it clears the search.
        Item {
            id: result
            objectName: "dictionaryResult"
            width: parent.width
            height: parent.height - header.height - column.spacing

            Text {
                id: status
                objectName: "dictionaryStatus"
                width: parent.width
                visible: !band.showsEntries
                text: viewModel.status
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Qt.rgba(1, 1, 1, 0.6)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            ListView {
                id: entries
                objectName: "dictionaryEntries"
                anchors.fill: parent
                anchors.rightMargin: 2
                visible: band.showsEntries
                clip: true
                spacing: 5
                boundsBehavior: Flickable.StopAtBounds
                model: band.showsEntries ? band.dictionaryState.dictionaryEntries : []
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                delegate: Rectangle {
                    id: row
                    required property dictionaryEntry modelData
                    width: entries.width
                    height: words.implicitHeight + 12
                    radius: 8
                    color: Qt.rgba(1, 1, 1, 0.045)

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 2
                        height: 22
                        radius: 1
                        color: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.7)
                    }
                    Column {
                        id: words
                        x: 9
                        y: 6
                        width: parent.width - 18
                        spacing: 1
                        Text {
                            width: parent.width
                            text: row.modelData.word
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            font.bold: true
                            color: band.accent
                            wrapMode: Text.Wrap
                        }
                        Text {
                            width: parent.width
                            text: row.modelData.definition
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            color: Qt.rgba(1, 1, 1, 0.6)
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            // Over the list, so a tap anywhere clears; the wheel still scrolls the list.
            MouseArea {
                objectName: "dictionaryResultTap"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onClicked: band.clear()
                onWheel: wheel => { wheel.accepted = false }
            }
        }
    }
}
