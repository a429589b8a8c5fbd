import QtQuick
import Corvane.SharedUI

// The tile every card sits in: a faint white fill and an accent hairline in one rounded
// shape, both brightening while the pointer is over the card. The content fills the cell
// from its top leading corner inside a 9-point padding. No layer: a full deck stays cheap.
Item {
    id: chrome

    property color accent: "gray"
    // Whether the pointer is over the card; follows the pointer, never stored.
    readonly property bool isHovering: hover.hovered
    // 0 at rest, 1 hovered, eased on the hover animation in between.
    readonly property real hoverAmount: hoverFrom + ((isHovering ? 1 : 0) - hoverFrom) * DeckMotion.hover.valueAt(hoverProgress)
    property real hoverFrom: 0
    property real hoverProgress: 1
    readonly property real fillOpacity: 0.045 + (0.07 - 0.045) * hoverAmount
    readonly property real strokeOpacity: 0.13 + (0.32 - 0.13) * hoverAmount
    readonly property int padding: 9
    readonly property int radius: 14
    default property alias content: body.data

    // Only the hover flag starts the animation, from wherever the amount is now.
    onIsHoveringChanged: {
        const previousTarget = isHovering ? 0 : 1
        hoverFrom = hoverFrom + (previousTarget - hoverFrom) * DeckMotion.hover.valueAt(hoverProgress)
        hoverProgress = 0
        hoverAnimation.restart()
    }

    NumberAnimation {
        id: hoverAnimation
        target: chrome
        property: "hoverProgress"
        from: 0
        to: 1
        duration: DeckMotion.hover.duration
    }

    Rectangle {
        objectName: "chromeFill"
        anchors.fill: parent
        radius: chrome.radius
        color: Qt.rgba(1, 1, 1, chrome.fillOpacity)
    }

    Item {
        id: body
        objectName: "chromeBody"
        anchors.fill: parent
        anchors.margins: chrome.padding
        clip: true
    }

    // The hairline is centred on the edge and cut by the shape, so only its inner half shows.
    Rectangle {
        objectName: "chromeStroke"
        anchors.fill: parent
        radius: chrome.radius
        color: "transparent"
        border.width: 0.5
        border.color: Qt.rgba(chrome.accent.r, chrome.accent.g, chrome.accent.b, chrome.strokeOpacity)
    }

    HoverHandler {
        id: hover
        enabled: chrome.visible
    }
}
