// The books settings page: the shelf's add, remove and page-count actions, the quick set of
// the active book, and the page's online search, which waits for a pause in the typing and
// shows only the answer of the latest search.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Books/BookService.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QList<ReadingBook>::iterator findBook(QList<ReadingBook> &shelf, const QString &id)
{
    return std::find_if(shelf.begin(), shelf.end(), [&id](const ReadingBook &book) { return book.bookID == id; });
}

} // namespace

void AppModel::addBook(const BookResult &hit, std::optional<qint64> totalPages)
{
    trace("addBook"_L1);
    QList<ReadingBook> shelf = readingBooks();
    const bool onShelf = findBook(shelf, hit.sourceID) != shelf.end();
    setActiveBookID(hit.sourceID);
    defaults().set(u"activeBookID"_s, hit.sourceID);
    // The book found keeps what it had; only a new one rewrites the shelf.
    if (onShelf)
        return;
    shelf.append(ReadingBook::fromHit(hit, totalPages, now()));
    setReadingBooks(shelf);
    persistBooks();
}

void AppModel::addFoundBook(const QString &sourceID)
{
    const QList<BookResult> &hits = bookSearchResults();
    const auto hit = std::find_if(hits.cbegin(), hits.cend(), [&sourceID](const BookResult &entry) { return entry.sourceID == sourceID; });
    if (hit != hits.cend())
        addBook(*hit);
}

void AppModel::addManualBook(const QString &title, const QString &author, qint64 totalPages)
{
    trace("addManualBook"_L1);
    const QString typedTitle = title.trimmed();
    if (typedTitle.isEmpty())
        return;
    const QString id = ReadingBook::manualID(typedTitle, author);
    const qint64 total = std::max<qint64>(totalPages, 0);
    QList<ReadingBook> shelf = readingBooks();
    if (const auto book = findBook(shelf, id); book != shelf.end()) {
        // The same book typed again: only its page count changes, its reading place stays.
        book->totalPages = total;
        book->updatedAt = now();
    } else {
        shelf.append(ReadingBook{.bookID = id,
                                 .title = typedTitle,
                                 .author = author.trimmed(),
                                 .totalPages = total,
                                 .currentPage = 0,
                                 .coverURL = std::nullopt,
                                 .updatedAt = now()});
    }
    setActiveBookID(id);
    defaults().set(u"activeBookID"_s, id);
    setReadingBooks(shelf);
    persistBooks();
}

void AppModel::removeBook(const QString &id)
{
    trace("removeBook"_L1);
    QList<ReadingBook> shelf = readingBooks();
    shelf.removeIf([&id](const ReadingBook &book) { return book.bookID == id; });
    setReadingBooks(shelf);
    if (activeBookID() == id) {
        // The book the card would show next: the one worked on last.
        const std::optional<ReadingBook> next = ReadingBook::shown(shelf, std::nullopt);
        if (next) {
            setActiveBookID(next->bookID);
            defaults().set(u"activeBookID"_s, next->bookID);
        } else {
            setActiveBookID(std::nullopt);
            defaults().remove(u"activeBookID"_s);
        }
    }
    persistBooks();
}

void AppModel::setBookTotal(const QString &id, qint64 total)
{
    trace("setBookTotal"_L1);
    QList<ReadingBook> shelf = readingBooks();
    const auto book = findBook(shelf, id);
    if (book == shelf.end())
        return;
    book->totalPages = std::max<qint64>(total, 0);
    if (book->totalPages > 0)
        book->currentPage = std::min(book->currentPage, book->totalPages);
    book->updatedAt = now();
    setReadingBooks(shelf);
    persistBooks();
}

void AppModel::quickSetActiveBook(const QString &label)
{
    const std::optional<ReadingBook> book = activeBook();
    if (!book || book->totalPages <= 0)
        return;
    double fraction = 0.75;
    if (label == u"1/4"_s)
        fraction = 0.25;
    else if (label == u"1/3"_s)
        fraction = 1.0 / 3.0;
    else if (label == u"1/2"_s)
        fraction = 0.5;
    // std::round takes halves away from zero: 3/4 of 10 pages is page 8.
    setBookPage(book->bookID, qint64(std::round(fraction * double(book->totalPages))));
}

QCoro::Task<QList<BookResult>> AppModel::searchBooks(QString query)
{
    trace("searchBooks"_L1);
    QList<BookResult> hits = co_await bookService().search(std::move(query));
    co_return hits;
}

void AppModel::typeBookQuery(const QString &text)
{
    m_bookQuery = text;
    // Replacing the wake cancels the one of the previous keystroke.
    m_bookSearchWake = m_clock.wakeAt(SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(bookSearchDelay)),
                                      [this] { searchBooksNow(m_bookQuery); });
}

void AppModel::searchBooksNow(const QString &text)
{
    m_bookQuery = text;
    m_bookSearchWake.reset();
    if (!BookResult::isSearchable(text)) {
        // A search still running would bring back hits for a query the user has removed.
        ++m_bookSearchRun;
        setBookSearchResults({});
        setBookSearching(false);
        setBookSearchNote(std::nullopt);
        return;
    }
    startBookSearch(text.trimmed());
}

void AppModel::resetBookSearch()
{
    m_bookQuery.clear();
    m_bookSearchWake.reset();
    ++m_bookSearchRun;
    setBookSearchResults({});
    setBookSearching(false);
    setBookSearchNote(std::nullopt);
}

void AppModel::startBookSearch(const QString &query)
{
    const quint64 run = ++m_bookSearchRun;
    setBookSearchNote(std::nullopt);
    setBookSearching(true);
    // The earlier hits stay on screen until this answer replaces them.
    Async::detach([](AppModel *model, QString text, quint64 started) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        const QList<BookResult> hits = co_await model->searchBooks(std::move(text));
        // A newer search, a cleared query or a closed model owns the page's state now.
        if (!alive || model->m_bookSearchRun != started)
            co_return;
        model->setBookSearchResults(hits);
        model->setBookSearching(false);
        if (hits.isEmpty())
            model->setBookSearchNote(tr("No matches — check spelling or add manually."));
        else
            model->setBookSearchNote(std::nullopt);
    }(this, query, run));
}
