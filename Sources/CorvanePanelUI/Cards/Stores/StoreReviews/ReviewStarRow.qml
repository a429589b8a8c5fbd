pragma ComponentBehavior: Bound

import QtQuick
import Corvane.SharedUI

// Five stars, the first `rating` of them filled in yellow; one element for assistive
// technologies.
Row {
    id: stars

    property int rating: 0

    spacing: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1 out of 5 stars").arg(rating)

    Repeater {
        model: 5
        Symbol {
            required property int index
            objectName: "star" + index
            name: index < stars.rating ? "star.fill" : "star"
            size: 7
            color: index < stars.rating ? Appearance.systemColor("yellow", true) : Qt.rgba(1, 1, 1, 0.3)
        }
    }
}
