import QtQuick
import QtQuick.Shapes
import Corvane.SharedUI
import Corvane.PanelUI

// The small ring of the lyrics band: a faint circle, an accent arc from 12 o'clock that fills
// as the current line plays (never less than a sliver while there are lyrics), and a symbol.
Item {
    id: pulse

    property real progress: 0
    property bool hasLyrics: false
    property bool isPlaying: false

    readonly property real arc: LyricsViewLogic.pulseArc(progress)
    readonly property color accent: Appearance.deckAccent(true)

    implicitWidth: 31
    implicitHeight: 31
    Accessible.ignored: true

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: Qt.rgba(1, 1, 1, 0.12)
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc { centerX: 15.5; centerY: 15.5; radiusX: 14.5; radiusY: 14.5; startAngle: 0; sweepAngle: 360 }
        }
    }

    Shape {
        id: arcShape
        objectName: "pulseArc"
        anchors.fill: parent
        visible: pulse.hasLyrics

        property real shownArc: pulse.arc
        Behavior on shownArc {
            enabled: !Motion.reduce
            NumberAnimation { duration: 200; easing.type: Easing.Linear }
        }

        ShapePath {
            strokeColor: pulse.accent
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 15.5; centerY: 15.5; radiusX: 14.5; radiusY: 14.5
                startAngle: -90
                sweepAngle: 360 * arcShape.shownArc
            }
        }
    }

    Symbol {
        objectName: "pulseSymbol"
        anchors.centerIn: parent
        name: pulse.hasLyrics && pulse.isPlaying ? "waveform" : "music.note"
        size: 11
        font.weight: Font.DemiBold
        color: pulse.hasLyrics ? pulse.accent : Qt.rgba(1, 1, 1, 0.55)
    }
}
