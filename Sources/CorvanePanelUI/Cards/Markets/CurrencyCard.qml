pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Models
import Corvane.Features

// The currency converter: an amount typed in the base currency converted into the stored
// target with the feature's live rates, the base and target menus, the swap, a click that copies
// the result, quick rates into popular currencies, and the refresh. The target is the feature's
// stored setting; the amount and the copied mark are the card's own.
Item {
    id: card

    required property MarketsFeature markets
    readonly property MarketsState marketsState: markets.state
    property color accent: "indigo"

    property string amountText: "1"
    property bool copied: false
    property int swaps: 0

    readonly property CurrencyCardModel model: CurrencyCardModel {
        state: card.marketsState
        amountText: card.amountText
        width: card.width
        height: card.height
    }
    readonly property bool hasRates: model.hasRates
    readonly property bool compact: model.compact
    readonly property currencyRate selectedRate: model.selectedRate
    readonly property double amount: model.amount
    readonly property string resultText: model.resultText
    // The width the result may take beside the target menu.
    readonly property real resultRoom: compact ? width - 14 - 29 - 10 - targetMenu.width
                                               : (width - 22) / 2 - 5 - targetMenu.width

    onAmountTextChanged: {
        const filtered = CurrencyCardLogic.filterAmount(amountText)
        if (filtered !== amountText)
            amountText = filtered
    }
    Component.onCompleted: normalizeTarget()
    Connections {
        target: card.marketsState
        function onCurrencyRatesChanged() { card.normalizeTarget() }
        function onCurrencyErrorChanged() { card.normalizeTarget() }
    }

    function normalizeTarget() {
        const target = model.normalizedTarget
        if (target !== marketsState.currencyConverterTarget)
            markets.setCurrencyConverterTarget(target)
    }

    function swap() {
        const base = marketsState.currencyBase
        markets.swapCurrencyBase(selectedRate.symbol)
        markets.setCurrencyConverterTarget(base)
        swaps += 1
    }

    function copyResult() {
        CurrencyCardLogic.copy(resultText)
        copied = true
        copiedReset.restart()
    }

    // A new copy restarts it: the mark stays until its time after the last copy.
    Timer {
        id: copiedReset
        interval: DeckMotion.confirmation
        onTriggered: card.copied = false
    }

    DeckCardHeader {
        id: header
        objectName: "currencyHeader"
        anchors.top: parent.top
        width: parent.width
        symbol: "dollarsign.arrow.circlepath"
        title: "CURRENCY"
        tint: card.accent

        Row {
            spacing: 1

            PressScaleStyle {
                id: swapButton
                objectName: "swapButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.hasRates
                width: 18
                height: 16
                pressed: swapArea.pressed && swapArea.containsMouse
                Symbol {
                    anchors.centerIn: parent
                    name: "arrow.left.arrow.right"
                    size: 9
                    color: card.accent
                    rotation: swapTurn.value
                }
                // Half a turn per swap on a spring; at once under reduce motion.
                DeckFollower {
                    id: swapTurn
                    objectName: "swapTurn"
                    target: card.swaps * 180
                    animation: DeckMotion.follow
                    instant: Motion.reduce
                    active: swapButton.visible
                }
                MouseArea {
                    id: swapArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: card.swap()
                }
                ToolTip.visible: swapArea.containsMouse
                ToolTip.text: qsTr("Swap currencies")
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Swap %1 and %2").arg(card.marketsState.currencyBase).arg(card.selectedRate.symbol)
                Accessible.onPressAction: card.swap()
            }
            DeckRefreshButton {
                objectName: "currencyRefresh"
                anchors.verticalCenter: parent.verticalCenter
                label: qsTr("Refresh live currency rates")
                size: 18
                color: card.accent
                action: () => card.markets.refreshCurrency()
            }
        }
    }

    component FieldLabel: Text {
        textFormat: Text.PlainText
        font.family: "monospace"
        font.pixelSize: 7
        font.bold: true
        color: Qt.rgba(1, 1, 1, 0.35)
    }

    // The converter box: FROM with the amount and the base menu, TO with the result and the
    // target menu; side by side, or in two rows when compact.
    Rectangle {
        id: converter
        objectName: "converter"
        visible: card.hasRates
        anchors.top: header.bottom
        anchors.topMargin: 4
        anchors.bottom: rateLine.visible ? rateLine.top : quickRates.visible ? quickRates.top : parent.bottom
        anchors.bottomMargin: 4
        width: parent.width
        radius: 9
        color: Qt.rgba(1, 1, 1, 0.045)

        // The amount and the base menu; the result and the target menu. Placed in the panes
        // side by side, or in the compact rows.
        Row {
            id: fromGroup
            parent: card.compact ? fromCompact : fromPane
            spacing: 5

            TextField {
                id: amountField
                objectName: "amountField"
                width: Math.max(32, Math.min(implicitWidth, converter.width * 0.4))
                height: 22
                text: card.amountText
                onTextEdited: card.amountText = text
                placeholderText: "1"
                placeholderTextColor: Qt.rgba(1, 1, 1, 0.35)
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: "white"
                leftPadding: 5
                rightPadding: 5
                topPadding: 1
                bottomPadding: 1
                verticalAlignment: TextInput.AlignVCenter
                background: Rectangle {
                    radius: 6
                    color: Qt.rgba(1, 1, 1, amountField.activeFocus ? 0.1 : 0.05)
                    border.width: 1
                    border.color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, amountField.activeFocus ? 0.62 : 0.16)
                    // Focus comes and goes with a short ease-out; at once under reduce motion.
                    Behavior on color {
                        enabled: !Motion.reduce
                        ColorAnimation { duration: DeckMotion.hover.duration; easing.type: Easing.OutQuad }
                    }
                    Behavior on border.color {
                        enabled: !Motion.reduce
                        ColorAnimation { duration: DeckMotion.hover.duration; easing.type: Easing.OutQuad }
                    }
                }
            }

            CurrencyMenuButton {
                id: baseMenu
                objectName: "baseMenu"
                current: card.marketsState.currencyBase
                codes: CurrencyCardLogic.baseCodes
                accent: card.accent
                onChosen: code => card.markets.setCurrencyBase(code)
            }
        }
        Row {
            id: toGroup
            parent: card.compact ? toCompact : toPane
            spacing: 5

            PressScaleStyle {
                id: resultButton
                objectName: "resultButton"
                width: resultRow.implicitWidth
                height: resultRow.implicitHeight
                pressed: resultArea.pressed && resultArea.containsMouse
                // 0 at rest, 1 while copied, on a spring; at once under reduce motion.
                DeckFollower {
                    id: copiedMix
                    objectName: "copiedMix"
                    target: card.copied ? 1 : 0
                    animation: CurrencyCardLogic.copiedSpring
                    instant: Motion.reduce
                    active: resultButton.visible
                }
                Row {
                    id: resultRow
                    readonly property color tone: Qt.tint("white", Qt.rgba(card.accent.r, card.accent.g, card.accent.b,
                                                                           Math.max(0, Math.min(1, copiedMix.value))))
                    spacing: 3
                    Text {
                        objectName: "resultText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, Math.max(20, card.resultRoom - copyMark.width - 3))
                        text: card.resultText
                        textFormat: Text.PlainText
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                        color: resultRow.tone
                        elide: Text.ElideRight
                    }
                    Symbol {
                        id: copyMark
                        objectName: "copyMark"
                        anchors.verticalCenter: parent.verticalCenter
                        name: card.copied ? "checkmark" : "doc.on.doc"
                        size: 7
                        color: resultRow.tone
                        opacity: 0.4 + 0.6 * Math.max(0, Math.min(1, copiedMix.value))
                    }
                }
                MouseArea {
                    id: resultArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: card.copyResult()
                }
                ToolTip.visible: resultArea.containsMouse
                ToolTip.text: qsTr("Copy converted amount")
                Accessible.role: Accessible.Button
                Accessible.name: (card.copied ? qsTr("Copied %1") : qsTr("Copy %1")).arg(card.resultText)
                Accessible.onPressAction: card.copyResult()
            }

            CurrencyMenuButton {
                id: targetMenu
                objectName: "targetMenu"
                current: card.selectedRate.symbol
                codes: card.model.codes
                accent: card.accent
                onChosen: code => card.markets.setCurrencyConverterTarget(code)
            }
        }

        // Roomy: two panes side by side.
        Row {
            id: row
            visible: !card.compact
            x: 7
            y: 6
            width: parent.width - 14
            spacing: 8
            Column {
                width: (parent.width - row.spacing) / 2
                spacing: 3
                FieldLabel { text: qsTr("FROM") }
                Row {
                    id: fromPane
                    spacing: 5
                }
            }
            Column {
                width: (parent.width - row.spacing) / 2
                spacing: 3
                FieldLabel {
                    anchors.right: parent.right
                    text: qsTr("TO")
                }
                Row {
                    id: toPane
                    anchors.right: parent.right
                    spacing: 5
                }
            }
        }
        // Compact: two rows.
        Column {
            visible: card.compact
            x: 7
            y: 6
            width: parent.width - 14
            spacing: 4
            Row {
                spacing: 5
                FieldLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    text: qsTr("FROM")
                }
                Row {
                    id: fromCompact
                    spacing: 5
                }
            }
            Row {
                spacing: 5
                FieldLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    text: qsTr("TO")
                }
                Row {
                    id: toCompact
                    spacing: 5
                }
            }
        }
    }

    Text {
        id: rateLine
        objectName: "rateLine"
        visible: card.hasRates && !card.compact
        anchors.bottom: quickRates.visible ? quickRates.top : parent.bottom
        anchors.bottomMargin: quickRates.visible ? 4 : 0
        width: parent.width
        text: card.model.rateLine
        textFormat: Text.PlainText
        font.family: "monospace"
        font.pixelSize: 7
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 5
        color: Qt.rgba(1, 1, 1, 0.35)
        elide: Text.ElideRight
    }

    Column {
        id: quickRates
        objectName: "quickRates"
        visible: card.model.showsQuickRates
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 2

        // Rows are known by their code, so a change of target moves the rows that stay.
        Repeater {
            // The row model derives from a Qt list model, whose QML type the linter does not load.
            // qmllint disable type
            model: CurrencyRateRows {
                rates: card.model.quickRates
            }
            // qmllint enable type
            delegate: CardPressStyle {
                id: quickRow
                required property currencyRate modelData
                readonly property double value: card.amount * modelData.rate
                objectName: "quickRate_" + modelData.symbol
                width: quickRates.width
                height: 20
                pressed: quickArea.pressed && quickArea.containsMouse
                // A row whose place changes slides there from where it was drawn, on the quick
                // rates' spring; at once under reduce motion or while hidden. A row's first place
                // is the one the column gives it when it comes.
                property real placedY: NaN
                onYChanged: {
                    if (isNaN(placedY))
                        return
                    quickSlide.run(quickSlide.value + placedY - y, 0)
                    placedY = y
                }
                Connections {
                    target: quickRates
                    function onPositioningComplete() {
                        if (isNaN(quickRow.placedY))
                            quickRow.placedY = quickRow.y
                    }
                }
                transform: Translate { y: quickSlide.value }
                DeckFollower {
                    id: quickSlide
                    objectName: "quickSlide"
                    target: 0
                    animation: CurrencyCardLogic.quickSpring
                    instant: Motion.reduce
                    active: quickRow.visible
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: Qt.rgba(1, 1, 1, 0.04)
                }
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 7
                    anchors.verticalCenter: parent.verticalCenter
                    text: quickRow.modelData.symbol
                    textFormat: Text.PlainText
                    font.family: "monospace"
                    font.pixelSize: 8
                    font.bold: true
                    color: card.accent
                }
                // The value counts to the new amount as it is typed; at once under reduce motion.
                DeckFollower {
                    id: quickCount
                    objectName: "quickCount"
                    target: quickRow.value
                    animation: CurrencyCardLogic.quickSpring
                    instant: Motion.reduce
                    active: quickRow.visible
                }
                Text {
                    objectName: "quickValue"
                    anchors.right: parent.right
                    anchors.rightMargin: 7
                    anchors.verticalCenter: parent.verticalCenter
                    text: CurrencyCardLogic.resultText(quickCount.value)
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: "white"
                }
                MouseArea {
                    id: quickArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: card.markets.setCurrencyConverterTarget(quickRow.modelData.symbol)
                }
                ToolTip.visible: quickArea.containsMouse
                ToolTip.text: qsTr("Convert to %1").arg(modelData.symbol)
                Accessible.role: Accessible.Button
                Accessible.name: modelData.symbol + ", " + CurrencyCardLogic.spokenValue(value)
            }
        }
    }

    // No rates: the error with Retry, the first load, or no rates for the base.
    Column {
        objectName: "currencyEmpty"
        visible: !card.hasRates
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        Item { width: 1; height: Math.max(0, (parent.height - emptyMessage.height) / 2) }
        Column {
            id: emptyMessage
            width: parent.width
            spacing: 3
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: card.model.hasError
                spacing: 3
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "exclamationmark.triangle.fill"
                    size: 8
                    color: "#ff9f0a"
                }
                Text {
                    objectName: "currencyErrorText"
                    text: card.model.errorText
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    color: "#ff9f0a"
                }
            }
            ChipButton {
                objectName: "retryCurrency"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: card.model.hasError
                tint: card.accent
                text: qsTr("Retry")
                onClicked: card.markets.refreshCurrency()
            }
            Text {
                objectName: "currencyEmptyText"
                width: parent.width
                visible: !card.model.hasError
                horizontalAlignment: Text.AlignHCenter
                text: card.model.emptyMessage
                textFormat: Text.PlainText
                font.pixelSize: 8
                color: Qt.rgba(1, 1, 1, 0.55)
                wrapMode: Text.Wrap
            }
        }
    }
}
