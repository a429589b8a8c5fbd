import QtQuick
import Corvane.SharedUI

// The expanded panel's content while the screen is locked. Stands in until the real view lands, with the name and the arguments the
// panel passes.
Item {
    id: view

    property var model
    property real topInset: 0
}
