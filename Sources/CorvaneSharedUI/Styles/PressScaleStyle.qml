import QtQuick
import Corvane.SharedUI

// No drawing of its own: the label shrinks to `pressedScale` while held (default 0.96, the
// style's own constant; 1 gives no feedback at all).
DeckPress {
    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    pressedScale: 0.96
}
