pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI

// The layout the stock and crypto cards share: the header with its two chevrons, then either
// the name, price, change pill and sparkline of the shown entry or one message, and the source
// caption at the bottom. It keeps the card's one piece of state, the position in the watch list,
// and asks for the shown entry's history when it comes on screen, when the user steps and when
// the list changes; the card hands it the texts for the entry it shows.
Item {
    id: view

    // The watch list, as the user ordered it.
    property list<string> entries
    // Position in the list; kept while the card stays in the deck, never negative.
    property int index: 0
    // The shown ticker or coin id; empty for an empty list.
    readonly property string entry: entries.length > 0 ? entries[MarketCardLogic.steppedIndex(index, 0, entries.length)] : ""

    property string symbol
    property string title
    property color accent: "green"
    property string previousLabel
    property string nextLabel
    property string caption

    // The shown entry's quote, as texts; `hasQuote` false shows `message` instead.
    property bool hasQuote: false
    property string name
    property string price
    property string pill
    property bool up: true
    property list<real> history
    property string message

    // The card asks the model for this entry's history.
    signal historyWanted(string entry)

    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property color tertiary: Qt.rgba(1, 1, 1, 0.3)
    // What the card's height leaves for the sparkline between the price row and the caption.
    readonly property real sparklineRoom: view.height - captionText.implicitHeight - 2
                                          - (header.height + nameText.height + priceRow.height + 3 * column.spacing)

    function step(offset: int) {
        if (entries.length === 0)
            return
        index = MarketCardLogic.steppedIndex(index, offset, entries.length)
        select()
    }

    function select() {
        index = MarketCardLogic.selectedIndex(index, entries.length)
        // Worked out here: a list change reaches this handler before the entry's binding.
        if (entries.length > 0)
            historyWanted(entries[index])
    }

    // Only a changed list counts, not the first: the appearance asks for the first one.
    onEntriesChanged: if (shown) select()
    property bool shown: false
    onVisibleChanged: if (visible) select()
    Component.onCompleted: { shown = true; if (visible) select() }

    implicitWidth: 150
    implicitHeight: column.implicitHeight + 2 + captionText.implicitHeight

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 4

        DeckCardHeader {
            id: header
            width: parent.width
            symbol: view.symbol
            title: view.title
            tint: view.accent

            Row {
                component Chevron: PressScaleStyle {
                    id: chevron
                    property string glyph
                    property string label
                    signal clicked()
                    pressedScale: 0.85
                    pressed: area.pressed && area.containsMouse
                    width: 12
                    height: 11
                    Accessible.role: Accessible.Button
                    Accessible.name: label
                    Accessible.onPressAction: clicked()
                    ToolTip.text: label
                    ToolTip.visible: area.containsMouse
                    ToolTip.delay: 600
                    Symbol {
                        anchors.centerIn: parent
                        name: chevron.glyph
                        size: header.font.pixelSize + 2
                        color: view.accent
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: chevron.clicked()
                    }
                }

                Chevron {
                    objectName: "marketPrevious"
                    glyph: "chevron.left"
                    label: view.previousLabel
                    onClicked: view.step(-1)
                }
                Chevron {
                    objectName: "marketNext"
                    glyph: "chevron.right"
                    label: view.nextLabel
                    onClicked: view.step(1)
                }
            }
        }

        Text {
            id: nameText
            objectName: "marketName"
            visible: view.hasQuote
            width: parent.width
            text: view.name
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: 11
            font.bold: true
        }

        Row {
            id: priceRow
            visible: view.hasQuote
            spacing: 6

            Text {
                id: priceText
                objectName: "marketPrice"
                // In a narrow cell the price shrinks to leave the pill its room, never cut.
                width: Math.min(implicitWidth, column.width - pill.width - priceRow.spacing)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                text: view.price
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 16
                font.bold: true
            }
            Rectangle {
                id: pill
                objectName: "marketPill"
                readonly property color tint: Appearance.systemColor(view.up ? "green" : "red", true)
                // On the price's first baseline.
                y: priceText.baselineOffset - pillText.baselineOffset - 2
                width: pillText.implicitWidth + 10
                height: pillText.implicitHeight + 4
                radius: height / 2
                color: Qt.rgba(tint.r, tint.g, tint.b, 0.14)

                Text {
                    id: pillText
                    objectName: "marketPillText"
                    anchors.centerIn: parent
                    text: view.pill
                    textFormat: Text.PlainText
                    color: pill.tint
                    font.family: "monospace"
                    font.pixelSize: 8
                    font.weight: Font.DemiBold
                }
            }
        }

        SparklineView {
            objectName: "marketSparkline"
            visible: view.hasQuote
            width: parent.width
            // 44 high where the card has room; a one-unit cell leaves it less, and it gives way
            // so the caption below stays whole.
            height: view.height > 0 ? Math.max(0, Math.min(44, view.sparklineRoom)) : 44
            values: view.history
            up: view.up
        }
    }

    Text {
        objectName: "marketMessage"
        visible: !view.hasQuote
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: column.bottom
        anchors.topMargin: 4
        height: Math.max(0, captionText.y - 2 - y)
        verticalAlignment: Text.AlignVCenter
        text: view.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        color: view.secondary
        font.pixelSize: 10
        font.bold: true
    }

    Text {
        id: captionText
        objectName: "marketCaption"
        anchors.left: parent.left
        // At the bottom, below the content even where a small cell cuts it off.
        y: Math.max(column.height + 2, view.height - height)
        width: Math.min(implicitWidth, view.width)
        elide: Text.ElideRight
        text: view.caption
        textFormat: Text.PlainText
        color: view.tertiary
        font.family: "monospace"
        font.pixelSize: 7
    }
}
