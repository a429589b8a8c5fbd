pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.SharedUI
import Corvane.DashboardUI

// The account card of one app store (`store`: "asc", "gp", "hw" or "fb"): its accounts with
// the followed one marked, an inline form to add or edit one, and, for Google Play and
// AppGallery, the package names or App IDs the followed account tracks. Everything is the
// model's; the card keeps only its form, and a stored secret never comes back into it.
IntegrationCard {
    id: card

    required property StoresFeature stores
    required property string store

    readonly property StoreAccountCardFigures figures: StoreAccountCardFigures {
        accounts: card.stores.state
        store: card.store
    }

    // The form: closed, adding (no editingID) or editing.
    property bool showsAddForm: false
    property string editingID
    property string name
    property string first
    property string second
    property string secret
    property string trackedEntry
    property string errorMessage
    property bool waiting: false
    readonly property bool editing: editingID.length > 0

    function beginEdit(id: string): void {
        const values = figures.editValues(id)
        editingID = id
        name = values.name
        first = values.first
        second = values.second
        secret = ""
        errorMessage = ""
        waiting = false
        stores.forgetStoreKeyFile(store)
        showsAddForm = true
    }
    function resetForm() {
        stores.forgetStoreKeyFile(store)
        editingID = ""
        name = ""
        first = ""
        second = ""
        secret = ""
        errorMessage = ""
        waiting = false
    }
    function submit() {
        waiting = true
        stores.submitStoreAccount(store, editingID, name, first, second, secret)
    }

    title: figures.title
    symbol: figures.symbol
    tint: figures.accentTint ? Appearance.deckAccent(dark) : Appearance.systemColor(figures.tint, dark)
    status: figures.status
    connected: figures.connected

    Connections {
        target: card.stores.state
        function onStoreAccountSubmissionChanged() {
            if (!card.waiting)
                return
            const outcome = card.figures.outcome(card.stores.state.storeAccountSubmission)
            if (outcome === StoreAccountCardFigures.Accepted) {
                card.showsAddForm = false
                card.resetForm()
            } else if (outcome === StoreAccountCardFigures.Refused) {
                card.waiting = false
                card.errorMessage = card.figures.failureText(card.editing)
            }
        }
    }

    ColumnLayout {
        spacing: 10
        Layout.fillWidth: true

        SettingsCaption {
            objectName: "description"
            text: card.figures.description
            font: DashboardFonts.callout
            dark: card.dark
            Layout.fillWidth: true
        }

        Repeater {
            model: card.figures.rows

            RowLayout {
                id: accountRow
                required property storeAccountRow modelData
                objectName: "account_" + modelData.name
                spacing: 6
                Layout.fillWidth: true

                DashboardButton {
                    objectName: "selectButton"
                    text: accountRow.modelData.name
                    symbol: accountRow.modelData.selected ? "checkmark.circle.fill" : "circle"
                    background: null
                    dark: card.dark
                    onClicked: card.stores.selectStoreAccount(card.store, accountRow.modelData.id)
                }
                Item { Layout.fillWidth: true }
                DashboardButton {
                    objectName: "editButton"
                    text: card.figures.editTip(accountRow.modelData.name)
                    symbol: "pencil"
                    iconOnly: true
                    tip: text
                    background: null
                    dark: card.dark
                    onClicked: card.beginEdit(accountRow.modelData.id)
                }
                DashboardButton {
                    objectName: "removeButton"
                    text: card.figures.removeTip(accountRow.modelData.name)
                    symbol: "trash"
                    iconOnly: true
                    tip: text
                    accent: Appearance.systemColor("red", card.dark)
                    background: null
                    dark: card.dark
                    onClicked: card.stores.removeStoreAccount(card.store, accountRow.modelData.id)
                }
            }
        }

        Text {
            objectName: "removalProblem"
            visible: text.length > 0
            text: card.figures.removalProblem
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: DashboardFonts.caption
            color: Appearance.systemColor("orange", card.dark)
            Layout.fillWidth: true
        }

        // The package names or App IDs of the followed account.
        ColumnLayout {
            objectName: "trackedList"
            visible: card.figures.showsTracked
            spacing: 6
            Layout.fillWidth: true

            Repeater {
                model: card.figures.trackedIDs

                RowLayout {
                    id: trackedRow
                    required property string modelData
                    objectName: "tracked_" + modelData
                    Layout.fillWidth: true

                    Text {
                        text: trackedRow.modelData
                        textFormat: Text.PlainText
                        font.family: "monospace"
                        font.pixelSize: DashboardFonts.caption.pixelSize
                        color: DashboardSurfaceStyle.textColor(card.dark, 0)
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                    }
                    DashboardButton {
                        objectName: "removeTrackedButton"
                        text: qsTr("Remove")
                        symbol: "trash"
                        iconOnly: true
                        accent: Appearance.systemColor("red", card.dark)
                        background: null
                        dark: card.dark
                        onClicked: card.stores.removeStoreTrackedID(card.store, trackedRow.modelData)
                    }
                }
            }
            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                TextField {
                    objectName: "trackedField"
                    text: card.trackedEntry
                    placeholderText: card.figures.trackedPlaceholder
                    Accessible.name: card.figures.trackedPlaceholder
                    font: DashboardFonts.body
                    Layout.fillWidth: true
                    onTextEdited: card.trackedEntry = text
                }
                DashboardButton {
                    objectName: "addTrackedButton"
                    text: qsTr("Add")
                    enabled: card.figures.canAddTracked(card.trackedEntry)
                    dark: card.dark
                    onClicked: {
                        card.stores.addStoreTrackedID(card.store, card.trackedEntry)
                        card.trackedEntry = ""
                    }
                }
            }
        }

        DashboardButton {
            objectName: "openFormButton"
            visible: !card.showsAddForm
            text: card.figures.addTitle
            symbol: "plus"
            dark: card.dark
            onClicked: card.showsAddForm = true
        }

        // The form.
        ColumnLayout {
            objectName: "form"
            visible: card.showsAddForm
            spacing: 6
            Layout.fillWidth: true

            TextField {
                objectName: "nameField"
                text: card.name
                placeholderText: card.figures.nameTitle
                Accessible.name: placeholderText
                font: DashboardFonts.body
                Layout.fillWidth: true
                onTextEdited: card.name = text
            }
            TextField {
                objectName: "firstField"
                visible: card.figures.fieldTitles.length > 0
                text: card.first
                placeholderText: card.figures.fieldTitles.length > 0 ? card.figures.fieldTitles[0] : ""
                Accessible.name: placeholderText
                font: DashboardFonts.body
                Layout.fillWidth: true
                onTextEdited: card.first = text
            }
            TextField {
                objectName: "secondField"
                visible: card.figures.fieldTitles.length > 1
                text: card.second
                placeholderText: card.figures.fieldTitles.length > 1 ? card.figures.fieldTitles[1] : ""
                Accessible.name: placeholderText
                font: DashboardFonts.body
                Layout.fillWidth: true
                onTextEdited: card.second = text
            }
            SettingsCaption {
                objectName: "secretCaption"
                visible: card.figures.multiLineSecret
                text: (card.figures.store, card.figures.secretTitle(card.editing))
                dark: card.dark
                Layout.fillWidth: true
            }
            Rectangle {
                visible: card.figures.multiLineSecret
                implicitHeight: 80
                radius: 6
                color: "transparent"
                border.width: 1
                border.color: DashboardSurfaceStyle.separatorColor(card.dark)
                Layout.fillWidth: true

                ScrollView {
                    anchors.fill: parent
                    anchors.margins: 1

                    TextArea {
                        objectName: "secretEditor"
                        text: card.secret
                        textFormat: TextEdit.PlainText
                        font.family: "monospace"
                        font.pixelSize: DashboardFonts.caption.pixelSize
                        wrapMode: TextEdit.WrapAnywhere
                        background: null
                        Accessible.name: (card.figures.store, card.figures.secretTitle(card.editing))
                        onTextChanged: if (text !== card.secret) card.secret = text
                    }
                }
            }
            // The key read from its downloaded file instead of pasted.
            RowLayout {
                visible: card.figures.keyFileTitle.length > 0
                spacing: 8
                Layout.fillWidth: true

                DashboardButton {
                    objectName: "keyFileButton"
                    text: card.figures.keyFileTitle
                    symbol: "folder"
                    dark: card.dark
                    onClicked: card.stores.chooseStoreKeyFile(card.store)
                }
                Text {
                    objectName: "keyFileLine"
                    visible: text.length > 0
                    text: card.figures.keyFileLine
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: DashboardFonts.caption
                    color: DashboardSurfaceStyle.textColor(card.dark, 1)
                    Layout.fillWidth: true
                }
            }
            Text {
                objectName: "keyFileProblem"
                visible: text.length > 0
                text: card.figures.keyFileProblem
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DashboardFonts.caption
                color: Appearance.systemColor("orange", card.dark)
                Layout.fillWidth: true
            }
            TextField {
                objectName: "secretField"
                visible: !card.figures.multiLineSecret
                text: card.secret
                echoMode: TextInput.Password
                placeholderText: (card.figures.store, card.figures.secretTitle(card.editing))
                Accessible.name: placeholderText
                font: DashboardFonts.body
                Layout.fillWidth: true
                onTextEdited: card.secret = text
            }
            Text {
                objectName: "errorLine"
                visible: card.errorMessage.length > 0
                text: card.errorMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: DashboardFonts.caption
                color: Appearance.systemColor("orange", card.dark)
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.fillWidth: true

                DashboardButton {
                    objectName: "cancelButton"
                    text: qsTr("Cancel")
                    dark: card.dark
                    onClicked: {
                        card.showsAddForm = false
                        card.resetForm()
                    }
                }
                Item { Layout.fillWidth: true }
                DashboardButton {
                    objectName: "primaryButton"
                    text: (card.figures.store, card.figures.primaryTitle(card.editing))
                    prominent: true
                    enabled: { card.figures.store; card.figures.keyFileLine; return !card.waiting && card.figures.canSubmit(card.editing, card.first, card.second, card.secret) }
                    dark: card.dark
                    onClicked: card.submit()
                }
            }
        }

        DashboardButton {
            objectName: "consoleLink"
            text: card.figures.linkTitle
            symbol: "arrow.up.right"
            font: DashboardFonts.caption
            background: null
            dark: card.dark
            onClicked: card.stores.openWebPage(card.figures.linkTarget)
        }
    }
}
