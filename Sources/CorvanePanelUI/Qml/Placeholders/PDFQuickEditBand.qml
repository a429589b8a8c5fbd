import QtQuick

// The PDF quick-edit band. Stands in until the real view lands, with the name and the
// arguments the band view passes.
Item {
    objectName: "PDFQuickEditBand"
    /// The panel's PDF quick-edit state; its `document` is the PDF open in the band.
    property var editState
    signal documentOpened()

    Text {
        anchors.centerIn: parent
        text: "PDFQuickEditBand"
        color: Qt.rgba(1, 1, 1, 0.55)
        font.pixelSize: 12
    }
}
