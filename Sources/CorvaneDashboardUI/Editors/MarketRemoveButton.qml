import QtQuick
import Corvane.DashboardUI

// The trash at the end of a market row; its title stays its accessible name.
EditorButton {
    objectName: "removeEntry"
    text: qsTr("Remove")
    symbol: "trash"
    iconOnly: true
    destructive: true
}
