import QtQuick
import Corvane.PanelUI

// Moves its item sideways by the shake offset of `trigger`: set it as the item's transform and
// animate the trigger by one whole step to play one shake; a step without animation moves
// nothing, as whole numbers are the rest position.
Translate {
    property real trigger: 0

    x: ShakeEffect.offset(trigger)
    y: 0
}
