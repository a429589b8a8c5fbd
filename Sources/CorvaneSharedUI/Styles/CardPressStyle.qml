import QtQuick
import Corvane.SharedUI

// No drawing of its own: a whole card or tile shrinks and fades while held. The fade stays
// under reduce motion.
DeckPress {
    id: card

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    opacity: mix(1.0, 0.78)
}
