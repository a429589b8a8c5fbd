import QtQuick
import Corvane.SharedUI

// The playing application's icon. Stands in until the real view lands, with the name and the arguments the
// panel passes.
Rectangle {
    id: badge

    property string bundleID
    property real size: 13

    width: size
    height: size
    radius: size / 2
    color: Qt.rgba(1, 1, 1, 0.85)
}
