import QtQuick

// A rate against its limit on a scale of twice the limit: the mark in the middle is the limit.
// The fill never shrinks below a stub of 3 points, so a rate of zero still shows.
Item {
    id: gauge

    /// The fill's share of the scale, 0 to 1.
    property real share: 0
    property bool over: false

    implicitHeight: 4
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.1)
    }
    Rectangle {
        objectName: "gaugeFill"
        width: Math.max(3, gauge.share * gauge.width)
        height: parent.height
        radius: height / 2
        color: gauge.over ? "#ff453a" : "#30d158"
    }
    Rectangle {
        objectName: "gaugeMark"
        x: gauge.width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: gauge.height + 4
        color: Qt.rgba(1, 1, 1, 0.7)
    }
}
