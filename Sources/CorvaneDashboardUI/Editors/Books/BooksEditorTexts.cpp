#include "BooksEditorTexts.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

bool BooksEditorTexts::canSearch(const QString &query, bool searching)
{
    return !searching && BookResult::isSearchable(query);
}

QString BooksEditorTexts::activeBookID(BooksState *books)
{
    if (!books)
        return {};
    const std::optional<QString> &activeID = books->activeBookID();
    return activeBookID(books->readingBooks(), activeID ? QVariant(*activeID) : QVariant());
}

bool BooksEditorTexts::isOnShelf(BooksState *books, const QString &sourceID)
{
    return books && isOnShelf(books->readingBooks(), sourceID);
}

QString BooksEditorTexts::activeBookID(const QList<ReadingBook> &shelf, const QVariant &activeID)
{
    const std::optional<QString> chosen = activeID.isValid() && !activeID.isNull()
        ? std::optional<QString>(activeID.toString())
        : std::nullopt;
    const std::optional<ReadingBook> book = ReadingBook::shown(shelf, chosen);
    return book ? book->bookID : QString();
}

bool BooksEditorTexts::isOnShelf(const QList<ReadingBook> &shelf, const QString &sourceID)
{
    return std::any_of(shelf.cbegin(), shelf.cend(), [&sourceID](const ReadingBook &book) { return book.bookID == sourceID; });
}

QString BooksEditorTexts::hitDetail(const BookResult &hit)
{
    if (!hit.totalPages)
        return hit.author;
    return hit.author + u" \u00B7 "_s + QString::number(*hit.totalPages) + u" pages"_s;
}

QString BooksEditorTexts::bookDetail(const ReadingBook &book)
{
    const QString author = book.author.isEmpty() ? u"Unknown author"_s : book.author;
    return author + u" \u00B7 "_s + book.progressText();
}

QString BooksEditorTexts::pageLabel(const ReadingBook &book)
{
    return tr("Page ") + QString::number(book.currentPage);
}

QString BooksEditorTexts::totalLabel(const ReadingBook &book)
{
    return tr("Total ") + (book.totalPages < 1 ? u"\u2014"_s : QString::number(book.totalPages));
}

int BooksEditorTexts::pageLimit(const ReadingBook &book)
{
    return book.totalPages >= 1 ? int(std::min<qint64>(book.totalPages, std::numeric_limits<int>::max()))
                                : uncountedPageLimit;
}

double BooksEditorTexts::progress(const ReadingBook &book)
{
    return book.progress().value_or(-1);
}

QStringList BooksEditorTexts::quickSetLabels()
{
    return {u"1/4"_s, u"1/3"_s, u"1/2"_s, u"3/4"_s};
}

QUrl BooksEditorTexts::coverSource(const QUrl &url)
{
    if (url.isValid() && (url.scheme() == u"https"_s || url.scheme() == u"http"_s) && !url.host().isEmpty())
        return url;
    return {};
}

#include "moc_BooksEditorTexts.cpp"
