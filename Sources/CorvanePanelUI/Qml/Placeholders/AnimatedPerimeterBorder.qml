import QtQuick
import Corvane.SharedUI

// The hover beam running round the chassis. Stands in until the real view lands, with the name and the arguments the
// panel passes.
Item {
    id: border

    property var colors: []
    property string mode
    property real lineWidth: 2
    property real baseLineWidth: 0
    property real duration: 3
    property real glowRadius: 0
    property real brightness: 1
    property bool pulses: false
    property real trailScale: 1
}
