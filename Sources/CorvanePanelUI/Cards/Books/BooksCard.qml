pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvane.SharedUI
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The reading card: the active book of the shelf with its cover, progress and page, the page
// steps of ten, a typed page, and the switch to the next book. An empty shelf invites to add a
// book in the Dashboard. The shelf lives in the books feature; the card keeps only the page editing.
Item {
    id: card

    required property BooksFeature books
    readonly property BooksState booksState: books.state
    property color accent: "brown"

    property bool editingPage: false
    property string pageDraft: ""

    // The logic reads the state itself; the binding names what it follows.
    readonly property readingBook book: {
        booksState.readingBooks
        booksState.activeBookID
        return BooksCardLogic.activeBook(booksState)
    }
    // Any book on the shelf is shown.
    readonly property bool hasBook: booksState.readingBooks.length > 0
    readonly property string bookID: hasBook ? book.bookID : ""
    readonly property int percent: hasBook ? BooksCardLogic.percent(book) : -1
    readonly property int shelfCount: booksState.readingBooks.length

    // Another book (or none) closes the page field; the first value is no change.
    onBookIDChanged: editingPage = false

    function openDashboard() {
        books.openDashboardPage("Extensions")
    }

    function beginEditing() {
        pageDraft = card.book.currentPage + ""
        editingPage = true
        pageField.forceActiveFocus()
    }

    function commitPage() {
        const page = BooksCardLogic.parsePage(pageDraft)
        if (page < 0 || !hasBook)
            return
        books.setBookPage(bookID, page)
        editingPage = false
    }

    Column {
        anchors.fill: parent
        spacing: 4

        DeckCardHeader {
            objectName: "booksHeader"
            width: parent.width
            symbol: "book.fill"
            title: "READING"
            tint: card.accent

            Row {
                spacing: 4

                CardBadge {
                    objectName: "percentBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.percent >= 0
                    text: card.percent + "%"
                    verticalPadding: 2
                    textColor: card.accent
                    fill: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.14)
                }
                CardPressStyle {
                    id: switchChip
                    objectName: "switchBook"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.shelfCount >= 2
                    width: switchRow.implicitWidth + 8
                    height: Math.max(16, switchRow.implicitHeight)
                    pressed: switchArea.pressed && switchArea.containsMouse
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.12)
                    }
                    Row {
                        id: switchRow
                        anchors.centerIn: parent
                        spacing: 2
                        Text {
                            objectName: "shelfCount"
                            text: String(card.shelfCount)
                            textFormat: Text.PlainText
                            font.family: "monospace"
                            font.pixelSize: 7
                            font.weight: Font.Medium
                            color: card.accent
                        }
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "chevron.right"
                            size: 7
                            color: card.accent
                        }
                    }
                    MouseArea {
                        id: switchArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: card.books.cycleActiveBook()
                    }
                    ToolTip.visible: switchArea.containsMouse
                    ToolTip.text: qsTr("Switch book")
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Next book, %1 books on shelf").arg(card.shelfCount)
                    Accessible.onPressAction: card.books.cycleActiveBook()
                }
            }
        }

        // An empty shelf: the invitation to add a book.
        CardPressStyle {
            objectName: "booksEmpty"
            visible: !card.hasBook
            width: parent.width
            height: parent.height - y
            pressed: emptyArea.pressed && emptyArea.containsMouse
            Column {
                anchors.centerIn: parent
                spacing: 5
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "book.closed.fill"
                    size: 20
                    color: card.accent
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Your next chapter")
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: "white"
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 3
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "plus"
                        size: 8
                        color: Qt.rgba(1, 1, 1, 0.7)
                    }
                    Text {
                        text: qsTr("Add a book")
                        textFormat: Text.PlainText
                        font.pixelSize: 8
                        font.weight: Font.Medium
                        color: Qt.rgba(1, 1, 1, 0.7)
                    }
                }
            }
            MouseArea {
                id: emptyArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: card.openDashboard()
            }
            ToolTip.visible: emptyArea.containsMouse
            ToolTip.text: qsTr("Add a book")
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Add a book")
            Accessible.onPressAction: card.openDashboard()
        }

        // The book row: cover, title and author; opens the reading shelf.
        CardPressStyle {
            objectName: "bookRow"
            visible: card.hasBook
            width: parent.width
            height: Math.max(36, titles.implicitHeight)
            pressed: bookArea.pressed && bookArea.containsMouse

            Item {
                id: cover
                width: 26
                height: 36
                anchors.verticalCenter: parent.verticalCenter

                Rectangle {
                    objectName: "coverFallback"
                    anchors.fill: parent
                    radius: 4
                    color: Qt.rgba(1, 1, 1, 0.07)
                    visible: coverImage.status !== Image.Ready
                    Symbol {
                        anchors.centerIn: parent
                        name: "book.closed.fill"
                        size: 11
                        color: Qt.rgba(1, 1, 1, 0.55)
                    }
                }
                Image {
                    id: coverImage
                    objectName: "coverImage"
                    anchors.fill: parent
                    source: card.hasBook ? BooksCardLogic.coverSource(card.book) : ""
                    asynchronous: true
                    fillMode: Image.PreserveAspectCrop
                    visible: status === Image.Ready
                    sourceSize.width: 52
                    sourceSize.height: 72
                }
            }
            Column {
                id: titles
                anchors.left: cover.right
                anchors.leftMargin: 7
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    objectName: "bookTitle"
                    width: parent.width
                    text: card.hasBook ? card.book.title : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: "white"
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "bookAuthor"
                    width: parent.width
                    text: card.hasBook ? BooksCardLogic.authorLine(card.book) : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 8
                    color: Qt.rgba(1, 1, 1, 0.7)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            MouseArea {
                id: bookArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: card.openDashboard()
            }
            ToolTip.visible: bookArea.containsMouse
            ToolTip.text: card.hasBook ? qsTr("%1: open reading shelf").arg(card.book.title) : ""
            Accessible.role: Accessible.Button
            Accessible.name: card.hasBook ? card.book.title : ""
            Accessible.onPressAction: card.openDashboard()
        }

        // The progress bar.
        Item {
            objectName: "progressBar"
            visible: card.hasBook && card.percent >= 0
            width: parent.width
            height: 4
            Accessible.role: Accessible.ProgressBar
            Accessible.name: qsTr("Reading progress")
            Accessible.description: qsTr("%1 percent").arg(card.percent)
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 3
                radius: 1.5
                color: Qt.rgba(1, 1, 1, 0.12)
            }
            // The fill follows the page on the state spring; at once under reduce motion or
            // while hidden.
            DeckFollower {
                id: shownProgress
                objectName: "progressFill"
                target: card.hasBook ? Math.max(0, BooksCardLogic.progress(card.book)) : 0
                animation: DeckMotion.state
                instant: Motion.reduce
                active: card.visible
            }
            Rectangle {
                objectName: "progressFillBar"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * shownProgress.value
                height: 3
                radius: 1.5
                color: card.accent
            }
        }

        // The page row: back, the page, forward; or the page field and Save.
        Item {
            id: pageRow
            visible: card.hasBook
            width: parent.width
            height: 24

            DeckFollower {
                id: shownPage
                objectName: "pageCount"
                target: card.hasBook ? card.book.currentPage : 0
                animation: DeckMotion.state
                instant: Motion.reduce
                active: pageRow.visible && !card.editingPage
            }

            Row {
                id: pageSteps
                objectName: "pageSteps"
                anchors.fill: parent
                visible: !card.editingPage
                spacing: 4

                component PageButton: ChipButton {
                    property string label
                    width: 28
                    height: 24
                    tint: card.accent
                    toolTip: label
                    accessibleName: label
                }

                PageButton {
                    objectName: "backChip"
                    symbol: "backward.fill"
                    label: "Back 10 pages"
                    enabled: card.hasBook && BooksCardLogic.canStepBack(card.book)
                    onClicked: card.books.bumpBookPages(card.bookID, -10)
                }
                CardPressStyle {
                    objectName: "pageValue"
                    width: parent.width - 2 * 28 - 2 * pageSteps.spacing
                    height: 24
                    pressed: valueArea.pressed && valueArea.containsMouse
                    Rectangle {
                        anchors.fill: parent
                        radius: 7
                        color: Qt.rgba(1, 1, 1, 0.05)
                    }
                    Column {
                        anchors.centerIn: parent
                        width: parent.width
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTr("PAGE")
                            textFormat: Text.PlainText
                            font.family: "monospace"
                            font.pixelSize: 7
                            font.bold: true
                            color: Qt.rgba(1, 1, 1, 0.55)
                        }
                        Text {
                            objectName: "pageText"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            // Counts to a new page with the row's animation; at once under
                            // reduce motion.
                            text: card.hasBook ? BooksCardLogic.pageValueAt(Math.round(shownPage.value), card.book.totalPages) : ""
                            textFormat: Text.PlainText
                            font.family: "monospace"
                            font.pixelSize: 8
                            font.weight: Font.DemiBold
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 6
                            color: "white"
                        }
                    }
                    MouseArea {
                        id: valueArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: card.beginEditing()
                    }
                    ToolTip.visible: valueArea.containsMouse
                    ToolTip.text: qsTr("Set current page")
                    Accessible.role: Accessible.Button
                    Accessible.name: card.hasBook ? qsTr("Edit page, %1").arg(BooksCardLogic.progressText(card.book)) : ""
                    Accessible.onPressAction: card.beginEditing()
                }
                PageButton {
                    objectName: "forwardChip"
                    symbol: "forward.fill"
                    isProminent: true
                    label: "Forward 10 pages"
                    enabled: card.hasBook && BooksCardLogic.canStepForward(card.book)
                    onClicked: card.books.bumpBookPages(card.bookID, 10)
                }
            }

            Row {
                id: pageEditor
                objectName: "pageEditor"
                anchors.fill: parent
                visible: card.editingPage
                spacing: 4

                TextField {
                    id: pageField
                    objectName: "pageField"
                    width: parent.width - saveChip.width - pageEditor.spacing
                    height: 24
                    text: card.pageDraft
                    onTextEdited: card.pageDraft = text
                    placeholderText: qsTr("Page")
                    placeholderTextColor: Qt.rgba(1, 1, 1, 0.35)
                    font.family: "monospace"
                    font.pixelSize: 8
                    color: "white"
                    leftPadding: 7
                    rightPadding: 7
                    topPadding: 0
                    bottomPadding: 0
                    verticalAlignment: TextInput.AlignVCenter
                    background: Rectangle {
                        radius: 7
                        color: Qt.rgba(1, 1, 1, 0.06)
                    }
                    onAccepted: card.commitPage()
                    Keys.onEscapePressed: card.editingPage = false
                    Accessible.name: qsTr("Current page")
                }
                ChipButton {
                    id: saveChip
                    objectName: "savePage"
                    anchors.verticalCenter: parent.verticalCenter
                    tint: card.accent
                    text: qsTr("Save")
                    enabled: BooksCardLogic.parsePage(card.pageDraft) >= 0
                    onClicked: card.commitPage()
                }
            }
        }
    }
}
