import QtQuick
import Corvane.SharedUI

// The expanded panel's content while the screen is locked. Stands in, empty, until the real view lands.
Item {
    id: view

    property real topInset: 0
}
