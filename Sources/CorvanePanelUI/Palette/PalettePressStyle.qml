import QtQuick
import Corvane.SharedUI

// The clear button's press feedback: the label shrinks to the deck's press scale on the press
// spring while held, and stays put under reduce motion.
DeckPress {
    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    pressedScale: DeckMotion.pressScale
}
