// The reading shelf: which book the card shows and the page setter, written to the settings
// after every change.
#include "AppModel.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<ReadingBook> AppModel::activeBook() const
{
    return ReadingBook::shown(readingBooks(), activeBookID());
}

void AppModel::setActiveBook(const QString &id)
{
    const QList<ReadingBook> &shelf = readingBooks();
    if (std::none_of(shelf.cbegin(), shelf.cend(), [&id](const ReadingBook &book) { return book.bookID == id; }))
        return;
    setActiveBookID(id);
    defaults().set(u"activeBookID"_s, id);
}

void AppModel::setBookPage(const QString &id, qint64 page)
{
    QList<ReadingBook> shelf = readingBooks();
    const auto book = std::find_if(shelf.begin(), shelf.end(), [&id](const ReadingBook &entry) { return entry.bookID == id; });
    if (book == shelf.end())
        return;
    qint64 clamped = std::max<qint64>(page, 0);
    if (book->totalPages > 0)
        clamped = std::min(clamped, book->totalPages);
    // Stamped even when the page stays: the card shows the book touched last.
    book->currentPage = clamped;
    book->updatedAt = now();
    setReadingBooks(shelf);
    persistBooks();
}

void AppModel::persistBooks()
{
    defaults().set(u"readingBooks"_s, Json::encodeBytes(readingBooks()));
}
