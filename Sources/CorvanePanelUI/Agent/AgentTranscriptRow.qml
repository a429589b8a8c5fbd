import QtQuick
import Corvane.SharedUI
import Corvane.PanelUI

// One line of the agent's conversation: the role's symbol, the role as stored and the text,
// which may come from the model and is shown as plain text, selectable.
Row {
    id: row

    required property string role
    required property string text

    spacing: 6

    Symbol {
        width: 14
        name: AgentComposerLogic.roleSymbol(row.role)
        color: AgentComposerLogic.roleColor(row.role)
        size: 10
    }
    Column {
        width: row.width - 20
        spacing: 2

        Text {
            objectName: "transcriptRole"
            text: row.role
            textFormat: Text.PlainText
            color: AgentComposerLogic.secondaryColor()
            font.pixelSize: 10
        }
        TextEdit {
            objectName: "transcriptText"
            width: parent.width
            text: row.text
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            color: "white"
            selectionColor: Appearance.deckAccent(true)
            font.pixelSize: 12
        }
    }
}
