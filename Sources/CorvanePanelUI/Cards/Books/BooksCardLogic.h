#pragma once

#include "CorvaneFeatures/Books/BooksState.h"
#include "CorvaneModels/Information/ReadingBook.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// What the reading card shows of the shelf, as the singleton `BooksCardLogic`: the active
/// book, its percentage and page texts, the page chips' limits, the typed page's parsing and
/// the cover's address.
class BooksCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The book the card shows (the chosen one, else the latest changed); an empty book for an
    /// empty shelf.
    [[nodiscard]] static ReadingBook activeBook(const QList<ReadingBook> &shelf, const std::optional<QString> &activeID);
    /// The same for the state's shelf and active book.
    Q_INVOKABLE [[nodiscard]] static ReadingBook activeBook(BooksState *books);
    /// The rounded percentage read; -1 when the book has no progress.
    Q_INVOKABLE [[nodiscard]] static int percent(const ReadingBook &book);
    /// The progress bar's value from 0 to 1; -1 without progress.
    Q_INVOKABLE [[nodiscard]] static double progress(const ReadingBook &book);
    Q_INVOKABLE [[nodiscard]] static QString progressText(const ReadingBook &book) { return book.progressText(); }
    /// "12 of 300", or the page alone without a page count.
    Q_INVOKABLE [[nodiscard]] static QString pageValue(const ReadingBook &book);
    /// The same with `page` in place of the stored page, as the count to a new page draws it.
    Q_INVOKABLE [[nodiscard]] static QString pageValueAt(int page, int totalPages);
    Q_INVOKABLE [[nodiscard]] static QString authorLine(const ReadingBook &book);
    Q_INVOKABLE [[nodiscard]] static bool canStepBack(const ReadingBook &book) { return book.currentPage >= 1; }
    Q_INVOKABLE [[nodiscard]] static bool canStepForward(const ReadingBook &book)
    {
        return book.totalPages == 0 || book.currentPage < book.totalPages;
    }
    /// The typed page: white space at the ends dropped, an optional sign and decimal digits
    /// within 64 bits, at least 0; -1 for anything else.
    Q_INVOKABLE [[nodiscard]] static double parsePage(const QString &draft);
    /// The cover's address when it is http or https; empty otherwise, so a catalogue cannot
    /// make the card read local files or other schemes.
    Q_INVOKABLE [[nodiscard]] static QUrl coverSource(const ReadingBook &book);
};
