import QtQuick
import Corvane.SharedUI

// A star and the rating beside it; nothing when the rating is empty.
Row {
    id: stars

    property string rating
    property color tint

    visible: rating.length > 0
    width: visible ? implicitWidth : 0
    spacing: 2

    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        name: "star.fill"
        size: 8
        color: stars.tint
    }
    Text {
        objectName: "ratingText"
        anchors.verticalCenter: parent.verticalCenter
        text: stars.rating
        textFormat: Text.PlainText
        font.pixelSize: 8
        font.weight: Font.DemiBold
        color: stars.tint
    }
}
