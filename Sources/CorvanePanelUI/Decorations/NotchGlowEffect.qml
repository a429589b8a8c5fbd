import QtQuick
import Qt5Compat.GraphicalEffects

// A glow layer's shadow where the scene graph draws effects: the layer's filled outline blurred,
// then cut off inside the panel, each step cached. In a file of its own, loaded only where it is
// drawn, so a window drawn in software never loads the effects.
Item {
    id: effect

    // The outline filled in the layer's colour.
    property Item fill
    // The panel's shape, filled: the shadow shows only outside it.
    property Item maskSource
    property int blurRadius: 0

    FastBlur {
        id: shadow

        width: effect.width
        height: effect.height
        visible: false
        source: effect.fill
        radius: effect.blurRadius
        transparentBorder: true
        cached: true
    }

    OpacityMask {
        anchors.fill: parent
        source: shadow
        maskSource: effect.maskSource
        invert: true
        cached: true
    }
}
