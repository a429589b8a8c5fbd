pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// Live speech to text: start, stop or continue, the words as they are recognised (the pending
// tail dimmed), copy and save, and a larger view with the word count and a clear action. The
// transcriber belongs to the transcript feature; the card reads its state and calls it.
Item {
    id: card
    objectName: "TranscriptCard"

    required property TranscriptFeature transcript
    property color accent: "red"
    property bool showsFull: false
    property bool copied: false

    readonly property transcriptState current: transcript.state.transcript
    readonly property bool recording: current.recording
    readonly property bool hasText: current.fullText.length > 0
    readonly property bool failed: current.hasError
    readonly property transcriptMainButton mainButton: TranscriptCardLogic.mainButton(recording, hasText)
    readonly property color red: Appearance.systemColor("red", true)
    // The recording timer's clock: ticks only while a recording shows.
    property date now: new Date()

    function copy() {
        transcript.copyTranscript()
        copied = true
        // The first confirmation to end clears it: a second copy does not extend it.
        if (!copiedTimer.running)
            copiedTimer.start()
    }
    function save() { transcript.saveTranscript(new Date()) }

    implicitWidth: 160
    implicitHeight: 120

    // Colours the new text's pending tail on the next turn of the event loop.
    Timer {
        id: dimLater
        interval: 0
        onTriggered: words.dimTail()
    }
    Timer {
        id: copiedTimer
        interval: 1500
        onTriggered: card.copied = false
    }
    Timer {
        objectName: "transcriptTick"
        interval: 1000
        repeat: true
        running: card.visible && card.recording && card.current.hasStartedAt
        onTriggered: card.now = new Date()
        onRunningChanged: card.now = new Date()
    }

    Column {
        id: column
        anchors.fill: parent
        spacing: 5

        DeckCardHeader {
            id: header
            width: parent.width
            symbol: "waveform.badge.mic"
            title: qsTr("TRANSCRIPT")
            tint: card.accent

            Row {
                spacing: 6
                Row {
                    objectName: "transcriptTimer"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.recording && card.current.hasStartedAt
                    spacing: 3
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Recording")
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 5
                        height: 5
                        radius: 2.5
                        color: card.red
                    }
                    Text {
                        objectName: "transcriptElapsed"
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.current.hasStartedAt ? TranscriptCardLogic.elapsedText(card.current.startedAt, card.now) : ""
                        textFormat: Text.PlainText
                        font.family: "monospace"
                        font.pixelSize: 8
                        color: "white"
                    }
                }
                IconButton {
                    objectName: "transcriptExpand"
                    visible: card.hasText
                    size: 20
                    symbol: "arrow.up.left.and.arrow.down.right"
                    label: qsTr("Open full transcript")
                    toolTip: qsTr("Open the full transcript")
                    onClicked: card.showsFull = true
                }
            }
        }

        Item {
            width: parent.width
            height: parent.height - header.height - controls.height - 2 * column.spacing

            // The failure, with a way to the settings that can fix it.
            Column {
                objectName: "transcriptError"
                visible: card.failed
                anchors.centerIn: parent
                width: parent.width
                spacing: 4
                Row {
                    width: parent.width
                    spacing: 4
                    Symbol {
                        name: "exclamationmark.triangle.fill"
                        size: 8
                        color: Appearance.systemColor("orange", true)
                    }
                    Text {
                        objectName: "transcriptErrorText"
                        width: parent.width - 12
                        text: card.current.errorMessage
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        color: Appearance.systemColor("orange", true)
                        wrapMode: Text.Wrap
                    }
                }
                // Which language to choose instead, or that a model must be installed.
                Text {
                    objectName: "transcriptErrorHint"
                    readonly property string hint: TranscriptCardLogic.errorHint(card.current, card.transcript.transcriptLocales())
                    visible: hint.length > 0
                    width: parent.width
                    text: hint
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    color: Qt.rgba(1, 1, 1, 0.55)
                    wrapMode: Text.Wrap
                }
                CardPill {
                    id: pill
                    objectName: "transcriptPill"
                    readonly property transcriptErrorPill choice: TranscriptCardLogic.pill(card.current)
                    visible: choice.title.length > 0
                    title: choice.title
                    symbol: "gearshape"
                    tint: card.accent
                    onClicked: {
                        if (pill.choice.privacy)
                            card.transcript.openSpeechPrivacySettings()
                        else
                            card.transcript.openModuleSettings("liveTranscript")
                    }
                }
            }

            // The words, newest in view.
            Flickable {
                id: scroller
                objectName: "transcriptScroll"
                visible: !card.failed && card.hasText
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: words.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                // Keeps the bottom in view as text arrives.
                onContentHeightChanged: contentY = Math.max(0, contentHeight - height)
                onHeightChanged: contentY = Math.max(0, contentHeight - height)
                TextEdit {
                    id: words
                    objectName: "transcriptText"
                    width: scroller.width
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: 9
                    color: Qt.rgba(1, 1, 1, 0.85)
                    text: card.current.text + (card.current.text.length > 0 && card.current.partial.length > 0 ? " " : "")
                          + card.current.partial
                    // The pending tail in the secondary colour, once the new text is laid out.
                    onTextChanged: dimLater.restart()
                    function dimTail() {
                        TranscriptCardLogic.colourTail(textDocument,
                            TranscriptCardLogic.committedLength(card.current.text, card.current.partial),
                            Qt.rgba(1, 1, 1, 0.5))
                    }
                    selectionColor: Qt.rgba(1, 1, 1, 0.25)
                }
            }

            Text {
                objectName: "transcriptPlaceholder"
                visible: !card.failed && !card.hasText
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: TranscriptCardLogic.placeholder(card.recording)
                textFormat: Text.PlainText
                font.pixelSize: 9
                color: Qt.rgba(1, 1, 1, 0.55)
                wrapMode: Text.Wrap
            }
        }

        Item {
            id: controls
            width: parent.width
            height: 22

            CardPressStyle {
                id: mainButton
                objectName: "transcriptMain"
                readonly property color tint: card.mainButton.stop ? card.red : card.accent
                width: mainRow.implicitWidth + 18
                height: 22
                pressed: mainArea.pressed && mainArea.containsMouse
                Accessible.role: Accessible.Button
                Accessible.name: card.mainButton.title
                Accessible.onPressAction: card.transcript.toggleTranscription()
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Qt.rgba(mainButton.tint.r, mainButton.tint.g, mainButton.tint.b, card.mainButton.stop ? 0.22 : 0.16)
                }
                Row {
                    id: mainRow
                    anchors.centerIn: parent
                    spacing: 3
                    Symbol { anchors.verticalCenter: parent.verticalCenter; name: card.mainButton.symbol; size: 9; color: mainButton.tint }
                    Text {
                        objectName: "transcriptMainTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.mainButton.title
                        textFormat: Text.PlainText
                        font.pixelSize: 9
                        font.weight: Font.DemiBold
                        color: mainButton.tint
                    }
                }
                MouseArea {
                    id: mainArea
                    anchors.fill: parent
                    onClicked: card.transcript.toggleTranscription()
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 4
                visible: card.hasText
                IconButton {
                    objectName: "transcriptCopy"
                    symbol: card.copied ? "checkmark" : "doc.on.doc"
                    label: TranscriptCardLogic.copyLabel(card.copied)
                    toolTip: label
                    onClicked: card.copy()
                }
                IconButton {
                    objectName: "transcriptSave"
                    symbol: "square.and.arrow.down"
                    label: qsTr("Save to Documents")
                    toolTip: label
                    onClicked: card.save()
                }
            }
        }
    }

    component IconButton: CardPressStyle {
        id: button
        property string symbol
        property string label
        property string toolTip
        property real size: 22
        signal clicked()
        width: size
        height: size
        pressed: area.pressed && area.containsMouse
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: clicked()
        ToolTip.visible: area.containsMouse && toolTip.length > 0
        ToolTip.text: toolTip
        ToolTip.delay: 600
        Symbol {
            anchors.centerIn: parent
            name: button.symbol
            size: 10
            color: "white"
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.clicked()
        }
    }

    // The full transcript, below the card.
    Popup {
        id: full
        objectName: "transcriptFull"
        visible: card.showsFull
        y: card.height + 6
        width: 380
        height: 320
        padding: 12
        onClosed: card.showsFull = false
        background: Rectangle {
            radius: 10
            color: "#1c1c1e"
            border.width: 0.5
            border.color: Qt.rgba(1, 1, 1, 0.2)
        }
        TranscriptFullView {
            anchors.fill: parent
            transcript: card.transcript
            onSaveRequested: card.save()
        }
    }
}
