import QtQuick

// The store cards' secondary and faint text colours.
QtObject {
    readonly property color secondary: Qt.rgba(1, 1, 1, 0.55)
    readonly property color tertiary: Qt.rgba(1, 1, 1, 0.35)
}
