#pragma once

#include "CorvaneFeatures/Books/BooksState.h"
#include "CorvaneModels/Information/BookResult.h"
#include "CorvaneModels/Information/ReadingBook.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// The texts, limits and choices of the books module's editor section, as the singleton
/// `BooksEditorTexts` for QML.
class BooksEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The highest page a book's page stepper reaches when the book has no page count.
    static constexpr int uncountedPageLimit = 100000;

    /// "Search" is pressable: a query of two characters or more, and no search running.
    Q_INVOKABLE [[nodiscard]] static bool canSearch(const QString &query, bool searching);
    /// The id of the active book: the chosen one when it is on the shelf, else the latest
    /// updated; empty for an empty shelf.
    [[nodiscard]] static QString activeBookID(const QList<ReadingBook> &shelf, const QVariant &activeID);
    Q_INVOKABLE [[nodiscard]] static QString activeBookID(BooksState *books);
    /// Whether a book with the hit's id is already on the shelf (its "Add" is disabled).
    [[nodiscard]] static bool isOnShelf(const QList<ReadingBook> &shelf, const QString &sourceID);
    Q_INVOKABLE [[nodiscard]] static bool isOnShelf(BooksState *books, const QString &sourceID);
    /// The hit's second line: its author, then " · 320 pages" when the count is known.
    Q_INVOKABLE [[nodiscard]] static QString hitDetail(const BookResult &hit);
    /// A shelf book's second line: its author (or "Unknown author"), " · ", its progress.
    Q_INVOKABLE [[nodiscard]] static QString bookDetail(const ReadingBook &book);
    /// "Page 12".
    Q_INVOKABLE [[nodiscard]] static QString pageLabel(const ReadingBook &book);
    /// "Total 300", or "Total —" without a page count.
    Q_INVOKABLE [[nodiscard]] static QString totalLabel(const ReadingBook &book);
    /// The page stepper's top: the page count, or uncountedPageLimit without one.
    Q_INVOKABLE [[nodiscard]] static int pageLimit(const ReadingBook &book);
    /// The progress bar's value from 0 to 1; -1 hides the bar.
    Q_INVOKABLE [[nodiscard]] static double progress(const ReadingBook &book);
    /// The quick-set row shows from two books on.
    Q_INVOKABLE [[nodiscard]] static bool showsQuickSet(int books) { return books >= 2; }
    /// The quick-set buttons' titles, in order.
    Q_INVOKABLE [[nodiscard]] static QStringList quickSetLabels();
    /// A cover's address when it is http or https; empty otherwise, so a catalogue's answer
    /// cannot make the page read local files.
    Q_INVOKABLE [[nodiscard]] static QUrl coverSource(const QUrl &url);
};
