import QtQuick
import Corvane.SharedUI

// The welcome's pulsing glow round the chassis. Stands in until the real view lands, with the name and the arguments the
// panel passes.
Item {
    id: border

    property var colors: []
}
