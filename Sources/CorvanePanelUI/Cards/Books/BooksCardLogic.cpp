/*
 * Derives the reading card's values from a book or the shelf and keeps no state. Missing numbers
 * are reported as -1, a missing book or cover as an empty value, so QML needs no optional types.
 */
#include "BooksCardLogic.h"

#include <cmath>

using namespace Qt::StringLiterals;

ReadingBook BooksCardLogic::activeBook(BooksState *books)
{
    if (!books)
        return {};
    return activeBook(books->readingBooks(), books->activeBookID());
}

ReadingBook BooksCardLogic::activeBook(const QList<ReadingBook> &shelf, const std::optional<QString> &activeID)
{
    return ReadingBook::shown(shelf, activeID).value_or(ReadingBook());
}

int BooksCardLogic::percent(const ReadingBook &book)
{
    const std::optional<double> share = book.progress();
    // Rounds to the nearest whole number, halves upwards: 0.125 becomes 12.5 and then 13. The -1
    // stays distinct from a book at 0 %.
    return share ? int(std::round(*share * 100)) : -1;
}

double BooksCardLogic::progress(const ReadingBook &book)
{
    return book.progress().value_or(-1);
}

QString BooksCardLogic::pageValue(const ReadingBook &book)
{
    return pageValueAt(book.currentPage, book.totalPages);
}

QString BooksCardLogic::pageValueAt(int page, int totalPages)
{
    if (totalPages >= 1)
        return tr("%1 of %2").arg(page).arg(totalPages);
    return QString::number(page);
}

QString BooksCardLogic::authorLine(const ReadingBook &book)
{
    return book.author.isEmpty() ? u"Your reading shelf"_s : book.author;
}

double BooksCardLogic::parsePage(const QString &draft)
{
    const QString text = draft.trimmed();
    if (text.isEmpty())
        return -1;
    qsizetype start = text.front() == u'+' || text.front() == u'-' ? 1 : 0;
    // A sign alone is no number.
    if (start == text.size())
        return -1;
    for (qsizetype i = start; i < text.size(); ++i) {
        // Only ASCII digits may follow the sign, so "1.5", "12a" and "1 2" are refused before the
        // conversion.
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return -1;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    // Refuses numbers beyond 64 bits and negative ones such as "-5"; "-0" passes as 0.
    if (!ok || value < 0)
        return -1;
    // A double holds whole numbers exactly up to 2^53; larger pages may be rounded.
    return double(value);
}

QUrl BooksCardLogic::coverSource(const ReadingBook &book)
{
    if (!book.coverURL)
        return {};
    const QString scheme = book.coverURL->scheme().toLower();
    // The host is required too: "http:/cover.png" has an accepted scheme but no host, and gives an
    // empty address.
    if ((scheme != u"https"_s && scheme != u"http"_s) || book.coverURL->host().isEmpty())
        return {};
    return *book.coverURL;
}

#include "moc_BooksCardLogic.cpp"
