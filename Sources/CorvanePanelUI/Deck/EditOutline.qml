import QtQuick
import Corvane.PanelUI

// The dashed outline of a card or band in edit mode; what lies under it keeps its clicks and
// hover.
DashedRoundedRect {
    radius: 14
    strokeColor: Qt.rgba(1, 1, 1, 0.4)
}
