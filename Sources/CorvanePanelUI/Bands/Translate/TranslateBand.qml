pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// Translate: the draft in the INPUT panel, the model's translation in the TRANSLATION panel,
// the two languages above them. The draft is translated a moment after typing settles and at
// once after a language change; "Translate" asks at once. Narrow bands stack the panels.
Item {
    id: band
    objectName: "TranslateBand"

    required property TranslateFeature translate
    property color accent: PanelViewDefaults.bandAccent("TranslateBand")
    property string draft: ""
    readonly property bool focused: input.activeFocus
    readonly property bool compact: ToolBandsLogic.isCompactTranslate(width)
    readonly property real panelsHeight: ToolBandsLogic.translatePanelsHeight(height, compact)
    readonly property bool busy: translate.state.translateBusy
    readonly property list<translationLanguage> languages: translate.state.translateLanguages
    readonly property bool hasResult: translate.state.translateResult.length > 0
    // The automatic translation, exposed for tests that watch its pending run.
    readonly property TranslateAutoRunner autoRunner: runner

    function clear() {
        runner.reset()
        draft = ""
        translate.clearTranslate()
    }

    implicitWidth: 560
    implicitHeight: 196

    onDraftChanged: runner.schedule(draft, false)
    onFocusedChanged: translate.setTranslateFieldFocused(focused)
    onVisibleChanged: if (!visible) runner.cancel()
    Connections {
        target: band.translate.state
        function onTranslateSourceChanged() { runner.schedule(band.draft, true) }
        function onTranslateTargetChanged() { runner.schedule(band.draft, true) }
        function onTranslateFieldFocusedChanged() {
            if (!band.translate.state.translateFieldFocused) {
                input.focus = false
                runner.reset()
                band.draft = ""
            }
        }
    }
    TranslateBandModel {
        id: viewModel
        state: band.translate.state
    }
    TranslateAutoRunner {
        id: runner
        draft: band.draft
        busy: band.translate.state.translateBusy
        onTranslateRequested: text => band.translate.runTranslate(text)
    }

    ToolBandSurface {
        anchors.fill: parent
        from: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.1)
        to: Qt.rgba(1, 1, 1, 0.03)
    }

    Column {
        x: 14
        y: 8
        width: parent.width - 28
        height: parent.height - 16
        spacing: 6

        ToolBandHeader {
            width: parent.width
            symbol: "character.bubble"
            title: qsTr("TRANSLATE")
            accent: band.accent

            ChipButton {
                objectName: "translateRun"
                tint: band.accent
                text: band.compact ? "" : qsTr("Translate")
                symbol: "globe"
                accessibleName: qsTr("Translate")
                enabled: !band.busy && band.draft.length > 0
                onClicked: runner.runNow(band.draft)
            }
            ChipButton {
                objectName: "translateCopy"
                tint: band.accent
                text: band.compact ? "" : (copied.running ? qsTr("Copied") : qsTr("Copy"))
                symbol: copied.running ? "checkmark" : "doc.on.doc"
                accessibleName: qsTr("Copy translation")
                enabled: band.hasResult
                onClicked: if (ToolBandsLogic.copyText(band.translate.state.translateResult)) copied.restart()
                Timer { id: copied; interval: DeckMotion.confirmation }
            }
            ChipButton {
                objectName: "translateClear"
                tint: band.accent
                text: band.compact ? "" : qsTr("Clear")
                symbol: "xmark"
                accessibleName: qsTr("Clear translation")
                enabled: !band.busy && (band.draft.length > 0 || band.hasResult)
                onClicked: band.clear()
            }
        }

        Row {
            width: parent.width
            spacing: 7
            TranslateLanguageMenu {
                objectName: "translateFrom"
                width: (parent.width - 22 - 14) / 2
                caption: "FROM"
                selection: band.translate.state.translateSource
                selectionName: viewModel.sourceName
                allowsAuto: true
                languages: band.languages
                onChosen: code => band.translate.chooseTranslateSource(code)
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                radius: 11
                color: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.12)
                Symbol {
                    anchors.centerIn: parent
                    name: "arrow.right"
                    size: 9
                    color: band.accent
                }
            }
            TranslateLanguageMenu {
                objectName: "translateTo"
                width: (parent.width - 22 - 14) / 2
                caption: "TO"
                selection: band.translate.state.translateTarget
                selectionName: viewModel.targetName
                languages: band.languages
                onChosen: code => band.translate.chooseTranslateTarget(code)
            }
        }

        Grid {
            objectName: "translatePanels"
            width: parent.width
            height: band.panelsHeight
            columns: band.compact ? 1 : 2
            spacing: 8

            TranslatePanel {
                objectName: "translateInputPanel"
                width: band.compact ? parent.width : (parent.width - 8) / 2
                height: band.compact ? ToolBandsLogic.stackedPanelHeight(band.panelsHeight) : band.panelsHeight
                title: "INPUT"
                accent: band.accent
                focused: band.focused

                ScrollView {
                    anchors.fill: parent
                    ScrollBar.vertical.policy: ScrollBar.AlwaysOff
                    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                    TextArea {
                        id: input
                        objectName: "translateInput"
                        text: band.draft
                        onTextChanged: if (text !== band.draft) band.draft = text
                        font.pixelSize: 11
                        color: "white"
                        wrapMode: TextEdit.Wrap
                        padding: 0
                        background: null
                        Keys.onEscapePressed: input.focus = false
                    }
                }
                Text {
                    objectName: "translatePlaceholder"
                    visible: band.draft.length === 0
                    text: qsTr("Type or paste text…")
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: Qt.rgba(1, 1, 1, 0.35)
                }
            }
            TranslatePanel {
                objectName: "translateOutputPanel"
                width: band.compact ? parent.width : (parent.width - 8) / 2
                height: band.compact ? ToolBandsLogic.stackedPanelHeight(band.panelsHeight) : band.panelsHeight
                title: "TRANSLATION"
                accent: band.accent

                ScrollView {
                    id: output
                    anchors.fill: parent
                    ScrollBar.vertical.policy: ScrollBar.AlwaysOff
                    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                    TextEdit {
                        objectName: "translateOutput"
                        width: output.width
                        readOnly: true
                        selectByMouse: true
                        // Selecting the translation takes no keyboard from the desktop.
                        activeFocusOnPress: false
                        text: band.hasResult ? band.translate.state.translateResult : band.translate.state.translateStatus
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: 11
                        font.family: "monospace"
                        color: band.hasResult ? "white" : Qt.rgba(1, 1, 1, 0.6)
                        selectionColor: Qt.rgba(band.accent.r, band.accent.g, band.accent.b, 0.5)
                    }
                }
                BusyIndicator {
                    objectName: "translateSpinner"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: 14
                    height: 14
                    visible: band.busy
                    running: band.busy && band.visible
                    palette.dark: band.accent
                }
            }
        }
    }
}
