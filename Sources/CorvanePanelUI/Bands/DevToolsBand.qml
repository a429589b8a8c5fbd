pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features

// A scratch pad of four offline converters: epoch times, fresh UUIDs, JSON pretty-printing and
// Base64. Results follow the typing; input and result live only while the band shows. The
// input's focus is the panel presentation's flag, so the panel stays open while the user types,
// and when the panel clears the flag (a click outside, Escape) the band lets go and empties itself.
Item {
    id: band
    objectName: "DevToolsBand"

    // Holds the input's focus flag.
    required property PanelPresentationFeature panel
    readonly property color accent: PanelViewDefaults.bandAccent("DevToolsBand")
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property list<devToolsModeChoice> modes: DevToolsBandLogic.modes

    property string mode: "timestamp"
    property string draft: ""
    property string output: ""
    readonly property bool warning: DevToolsBandLogic.isWarning(output)
    readonly property alias input: input

    function run() {
        output = DevToolsBandLogic.run(mode, draft, new Date())
    }
    function setDraft(text: string): void {
        // Typing converts in every mode but UUID; an unchanged text converts nothing again.
        if (draft === text)
            return
        band.draft = text
        if (!DevToolsBandLogic.generates(mode))
            run()
    }
    function paste() {
        const text = DevToolsBandLogic.pasteText()
        if (text.length === 0)
            return
        band.draft = text
        run()
    }
    function generate() {
        draft = DevToolsBandLogic.makeUUID()
        output = draft
        DevToolsBandLogic.copy(output)
    }
    // Empties input and result; an emptied draft is converted as typing would be.
    function clear() {
        const changed = draft.length > 0
        draft = ""
        output = ""
        if (changed && !DevToolsBandLogic.generates(mode))
            run()
    }

    onModeChanged: run()

    Connections {
        target: band.panel.state
        function onDevToolsFieldFocusedChanged() {
            if (band.panel.state.devToolsFieldFocused)
                return
            input.focus = false
            band.clear()
        }
    }

    implicitWidth: 560
    implicitHeight: 100

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(1, 1, 1, 0.03)
        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.07) }
        Rectangle { width: parent.width; height: 1; anchors.bottom: parent.bottom; color: Qt.rgba(1, 1, 1, 0.07) }
    }

    Column {
        x: 14
        y: 8
        width: parent.width - 28
        spacing: 5

        Row {
            id: header
            width: parent.width
            spacing: 6
            Symbol { anchors.verticalCenter: parent.verticalCenter; name: "wrench.and.screwdriver"; size: 8; color: band.accent }
            Text {
                id: title
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("DEV TOOLS")
                color: band.accent
                font.family: "monospace"
                font.pixelSize: 8
                font.bold: true
                font.letterSpacing: 1.1
            }
            Item { width: Math.max(6, header.width - 14 - title.implicitWidth - picker.width - 12); height: 1 }
            Row {
                id: picker
                objectName: "devToolsPicker"
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: qsTr("Tool")
                Repeater {
                    model: band.modes
                    delegate: Rectangle {
                        id: segment
                        required property devToolsModeChoice modelData
                        objectName: "devToolsMode_" + modelData.value
                        readonly property bool selected: band.mode === modelData.value
                        width: segmentText.implicitWidth + 14
                        height: 16
                        radius: 4
                        color: selected ? Qt.alpha(band.accent, 0.25) : Qt.rgba(1, 1, 1, 0.05)
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.title
                        Text {
                            id: segmentText
                            anchors.centerIn: parent
                            text: segment.modelData.title
                            color: segment.selected ? band.accent : band.secondary
                            font.family: "monospace"
                            font.pixelSize: 8
                            font.bold: true
                        }
                        TapHandler { onTapped: band.mode = segment.modelData.value }
                    }
                }
            }
        }

        Row {
            width: parent.width
            spacing: 6

            TextField {
                id: input
                objectName: "devToolsInput"
                width: parent.width - 3 * (24 + 6)
                height: 24
                font.family: "monospace"
                font.pixelSize: 11
                placeholderText: DevToolsBandLogic.placeholder(band.mode)
                text: band.draft
                rightPadding: clearButton.visible ? 20 : 6
                onTextEdited: band.setDraft(text)
                onAccepted: band.run()
                onActiveFocusChanged: band.panel.setDevToolsFieldFocused(activeFocus)
                Keys.onEscapePressed: band.clear()

                Symbol {
                    id: clearButton
                    objectName: "devToolsClear"
                    visible: band.draft.length > 0
                    anchors.right: parent.right
                    anchors.rightMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    name: "xmark.circle.fill"
                    size: 10
                    color: Qt.rgba(1, 1, 1, 0.35)
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Clear input")
                    TapHandler {
                        onTapped: {
                            band.clear()
                            input.forceActiveFocus()
                        }
                    }
                }
            }
            ChipButton {
                objectName: "devToolsPaste"
                width: 24
                tint: band.accent
                symbol: "doc.on.clipboard"
                toolTip: qsTr("Paste from clipboard")
                accessibleName: qsTr("Paste")
                onClicked: band.paste()
            }
            ChipButton {
                objectName: "devToolsRun"
                width: 24
                tint: band.accent
                readonly property bool generates: DevToolsBandLogic.generates(band.mode)
                symbol: generates ? "die.face.5" : "arrow.left.arrow.right"
                accessibleName: generates ? qsTr("Generate") : qsTr("Convert")
                toolTip: accessibleName
                onClicked: generates ? band.generate() : band.run()
            }
            ChipButton {
                objectName: "devToolsCopy"
                width: 24
                tint: band.accent
                symbol: "doc.on.doc"
                toolTip: qsTr("Copy")
                accessibleName: qsTr("Copy")
                enabled: band.output.length > 0
                onClicked: DevToolsBandLogic.copy(band.output)
            }
        }

        Flickable {
            id: resultView
            width: parent.width
            contentWidth: width
            height: Math.max(20, band.height - 8 - 16 - 24 - 10 - 8)
            contentHeight: result.implicitHeight
            clip: true

            Row {
                width: resultView.width
                spacing: 5
                Symbol {
                    objectName: "devToolsWarning"
                    visible: band.warning
                    name: "exclamationmark.triangle.fill"
                    size: 10
                    color: Appearance.systemColor("orange", true)
                }
                TextEdit {
                    id: result
                    objectName: "devToolsResult"
                    width: parent.width - (band.warning ? 15 : 0)
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    text: band.output.length > 0 ? band.output : "Result appears here as you type. Everything runs offline."
                    color: band.output.length === 0 ? band.secondary
                        : band.warning ? Appearance.systemColor("orange", true) : "white"
                    font.family: "monospace"
                    font.pixelSize: 11
                }
            }
        }
    }
}
