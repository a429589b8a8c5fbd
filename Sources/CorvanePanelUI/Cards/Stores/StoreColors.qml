import QtQuick
import Corvane.SharedUI

// The colours the store cards name in their texts: "secondary", "faint" and system colours.
QtObject {
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property color tertiary: Qt.rgba(1, 1, 1, 0.35)

    function of(name: string, fallback: color): color {
        if (name === "")
            return fallback
        if (name === "secondary")
            return secondary
        if (name === "faint")
            return tertiary
        return Appearance.systemColor(name, true)
    }
}
