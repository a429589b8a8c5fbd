pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane.Features
import Corvane.Models
import Corvane.SharedUI
import Corvane.DashboardUI

// The reading shelf's section: a book found online by title, author or ISBN and put on the
// shelf, a book added by hand, and the shelf itself with each book's cover, progress, page and
// page count, the active book highlighted and moved to a fraction of its pages at a click.
ColumnLayout {
    id: section

    required property BooksFeature books
    readonly property BooksState booksState: books.state
    required property ModuleEditorDrafts drafts
    property bool dark: Appearance.dashboardDark
    readonly property color accent: Appearance.deckAccent(dark)
    // The texts read the state themselves; the binding names what it follows.
    readonly property string activeBookID: {
        booksState.readingBooks
        booksState.activeBookID
        return BooksEditorTexts.activeBookID(booksState)
    }
    /// The manual entry's page count; 300 each time the section is built.
    property int manualTotal: 300

    spacing: 10

    // A section built anew starts with no hits and no note.
    Component.onCompleted: books.resetBookSearch()

    SettingsGroupLabel {
        title: qsTr("Find a book")
        dark: section.dark
    }
    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        TextField {
            id: queryField

            objectName: "queryField"
            placeholderText: qsTr("Title, author, or ISBN")
            Layout.fillWidth: true
            onTextEdited: section.books.typeBookQuery(text)
            onAccepted: section.books.searchBooksNow(text)
        }
        EditorButton {
            objectName: "searchButton"
            text: qsTr("Search")
            symbol: "magnifyingglass"
            enabled: BooksEditorTexts.canSearch(queryField.text, section.booksState.bookSearching)
            dark: section.dark
            onClicked: section.books.searchBooksNow(queryField.text)
        }
    }
    RowLayout {
        objectName: "searching"
        visible: section.booksState.bookSearching
        spacing: 6

        BusyIndicator {
            running: parent.visible
            implicitWidth: 16
            implicitHeight: 16
        }
        SettingsCaption {
            text: qsTr("Searching…")
            dark: section.dark
        }
    }
    RowLayout {
        objectName: "searchNote"
        visible: !section.booksState.bookSearching && section.booksState.hasBookSearchNote
        spacing: 6

        Symbol {
            name: "info.circle"
            size: 12
            color: DashboardSurfaceStyle.textColor(section.dark, 1)
        }
        SettingsCaption {
            objectName: "searchNoteText"
            text: section.booksState.bookSearchNote
            dark: section.dark
        }
    }
    Repeater {
        objectName: "hitRows"
        model: section.booksState.bookSearchResults

        BooksHitRow {
            required property bookResult modelData

            hit: modelData
            shelved: {
                section.booksState.readingBooks
                return BooksEditorTexts.isOnShelf(section.booksState, modelData.sourceID)
            }
            accent: section.accent
            dark: section.dark
            Layout.fillWidth: true
            onAddRequested: section.books.addFoundBook(modelData.sourceID)
        }
    }
    SettingsCaption {
        text: qsTr("Open Library + Apple Books + Google · no key. Offline? Add manually below.")
        dark: section.dark
    }

    SettingsGroupLabel {
        title: qsTr("Add manually")
        dark: section.dark
    }
    TextField {
        id: manualTitle

        objectName: "manualTitle"
        placeholderText: qsTr("Title")
        Layout.fillWidth: true
    }
    TextField {
        id: manualAuthor

        objectName: "manualAuthor"
        placeholderText: qsTr("Author (optional)")
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: 8

        Text {
            objectName: "manualTotalLabel"
            text: qsTr("Total pages: ") + section.manualTotal
            textFormat: Text.PlainText
            font: DashboardFonts.body
            color: DashboardSurfaceStyle.textColor(section.dark, 0)
        }
        SpinBox {
            objectName: "manualTotal"
            from: 1
            to: 5000
            stepSize: 10
            value: section.manualTotal
            editable: true
            onValueModified: section.manualTotal = value
        }
    }
    DashboardButton {
        objectName: "addManualBook"
        text: qsTr("Add book")
        symbol: "plus"
        prominent: true
        accent: section.accent
        enabled: !ModuleEditorTexts.isBlank(manualTitle.text)
        dark: section.dark
        onClicked: {
            section.books.addManualBook(manualTitle.text, manualAuthor.text, section.manualTotal)
            manualTitle.clear()
            manualAuthor.clear()
        }
    }

    SettingsGroupLabel {
        title: qsTr("Shelf")
        dark: section.dark
    }
    SettingsCaption {
        objectName: "emptyShelf"
        visible: section.booksState.readingBooks.length === 0
        text: qsTr("Nothing here yet — search above or add manually.")
        font: DashboardFonts.body
        dark: section.dark
    }
    EditorValueRow {
        objectName: "bookCount"
        visible: section.booksState.readingBooks.length > 0
        label: qsTr("Books")
        value: section.booksState.readingBooks.length
        dark: section.dark
        Layout.fillWidth: true
    }
    RowLayout {
        objectName: "quickSet"
        visible: BooksEditorTexts.showsQuickSet(section.booksState.readingBooks.length)
        spacing: 6

        SettingsCaption {
            text: qsTr("Quick set:")
            dark: section.dark
            Layout.fillWidth: false
        }
        Repeater {
            model: BooksEditorTexts.quickSetLabels()

            EditorButton {
                required property string modelData

                objectName: "quickSet" + modelData.replace("/", "of")
                text: modelData
                dark: section.dark
                onClicked: section.books.quickSetActiveBook(modelData)
            }
        }
    }
    Repeater {
        objectName: "shelfRows"
        model: section.booksState.readingBooks

        BooksShelfRow {
            required property readingBook modelData

            book: modelData
            active: modelData.bookID === section.activeBookID
            accent: section.accent
            dark: section.dark
            Layout.fillWidth: true
            onChosen: section.books.setActiveBook(modelData.bookID)
            onRemoveRequested: section.books.removeBook(modelData.bookID)
            onPageEdited: page => section.books.setBookPage(modelData.bookID, page)
            onTotalEdited: total => section.books.setBookTotal(modelData.bookID, total)
        }
    }
}
