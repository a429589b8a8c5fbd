import QtQuick
import QtQuick.Controls.Basic

// The hairline between groups of rows in the panel's context menu.
MenuSeparator {
    topPadding: 3
    bottomPadding: 3
    leftPadding: 6
    rightPadding: 6

    contentItem: Rectangle {
        implicitWidth: 150
        implicitHeight: 1
        color: Qt.rgba(1, 1, 1, 0.1)
    }
}
