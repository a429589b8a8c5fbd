// The reading shelf: which book the card shows, the page setter, the shelf's add, remove and
// page-count actions, and the books section's online search, which waits for a pause in the
// typing and shows only the answer of the latest search. The shelf is written to the settings
// after every change.
#include "CorvaneFeatures/Books/BooksFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Books/BookService.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

/// Stored settings of the feature: the shelf as JSON data, the chosen book as text.

QList<ReadingBook>::iterator findBook(QList<ReadingBook> &shelf, const QString &id)
{
    return std::find_if(shelf.begin(), shelf.end(), [&id](const ReadingBook &book) { return book.bookID == id; });
}

} // namespace

BooksFeature::BooksFeature(FeatureContext context, BookService &service, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(service)
    , m_state(new BooksState(this))
{
}

BooksFeature::~BooksFeature()
{
    m_liveness.end();
}

void BooksFeature::load(const SettingsReader &read)
{
    // One bad element makes the whole shelf unreadable: a copy is kept before the user starts over.
    m_state->setReadingBooks(read.decodedKeepingUnreadable(SettingKeys::readingBooks).value_or(QList<ReadingBook>()));
    m_state->setActiveBookID(read.optionalText(SettingKeys::activeBookID));
}

std::optional<ReadingBook> BooksFeature::activeBook() const
{
    return ReadingBook::shown(m_state->readingBooks(), m_state->activeBookID());
}

void BooksFeature::persistBooks()
{
    m_context.settings.set(SettingKeys::readingBooks, Json::encodeBytes(m_state->readingBooks()));
}

void BooksFeature::storeActiveBook(const std::optional<QString> &id)
{
    m_state->setActiveBookID(id);
    if (id)
        m_context.settings.set(SettingKeys::activeBookID, *id);
    else
        m_context.settings.remove(SettingKeys::activeBookID);
}

void BooksFeature::setActiveBook(const QString &id)
{
    m_context.traceOperation("setActiveBook"_L1);
    const QList<ReadingBook> &shelf = m_state->readingBooks();
    if (std::none_of(shelf.cbegin(), shelf.cend(), [&id](const ReadingBook &book) { return book.bookID == id; }))
        return;
    storeActiveBook(id);
}

void BooksFeature::setBookPage(const QString &id, int page)
{
    m_context.traceOperation("setBookPage"_L1);
    QList<ReadingBook> shelf = m_state->readingBooks();
    const auto book = findBook(shelf, id);
    if (book == shelf.end())
        return;
    qint64 clamped = std::max<qint64>(page, 0);
    if (book->totalPages > 0)
        clamped = std::min(clamped, book->totalPages);
    // Stamped even when the page stays: the card shows the book touched last.
    book->currentPage = clamped;
    book->updatedAt = m_context.now();
    m_state->setReadingBooks(shelf);
    persistBooks();
}

void BooksFeature::bumpBookPages(const QString &bookID, int pages)
{
    m_context.traceOperation("bumpBookPages"_L1);
    const QList<ReadingBook> &books = m_state->readingBooks();
    const auto book = std::find_if(books.cbegin(), books.cend(),
                                   [&bookID](const ReadingBook &candidate) { return candidate.bookID == bookID; });
    if (book != books.cend())
        setBookPage(bookID, int(std::clamp<qint64>(book->currentPage + pages, 0, std::numeric_limits<int>::max())));
}

void BooksFeature::cycleActiveBook()
{
    m_context.traceOperation("cycleActiveBook"_L1);
    const QList<ReadingBook> &books = m_state->readingBooks();
    if (books.size() < 2)
        return;
    const std::optional<ReadingBook> active = activeBook();
    qsizetype current = 0;
    for (qsizetype i = 0; active && i < books.size(); ++i) {
        if (books.at(i).bookID == active->bookID) {
            current = i;
            break;
        }
    }
    setActiveBook(books.at((current + 1) % books.size()).bookID);
}

void BooksFeature::addBook(const BookResult &hit, std::optional<qint64> totalPages)
{
    m_context.traceOperation("addBook"_L1);
    QList<ReadingBook> shelf = m_state->readingBooks();
    const bool onShelf = findBook(shelf, hit.sourceID) != shelf.end();
    storeActiveBook(hit.sourceID);
    // The book found keeps what it had; only a new one rewrites the shelf.
    if (onShelf)
        return;
    shelf.append(ReadingBook::fromHit(hit, totalPages, m_context.now()));
    m_state->setReadingBooks(shelf);
    persistBooks();
}

void BooksFeature::addFoundBook(const QString &sourceID)
{
    m_context.traceOperation("addFoundBook"_L1);
    const QList<BookResult> &hits = m_state->bookSearchResults();
    const auto hit = std::find_if(hits.cbegin(), hits.cend(), [&sourceID](const BookResult &entry) { return entry.sourceID == sourceID; });
    if (hit != hits.cend())
        addBook(*hit);
}

void BooksFeature::addManualBook(const QString &title, const QString &author, int totalPages)
{
    m_context.traceOperation("addManualBook"_L1);
    const QString typedTitle = title.trimmed();
    if (typedTitle.isEmpty())
        return;
    const QString id = ReadingBook::manualID(typedTitle, author);
    const qint64 total = std::max<qint64>(totalPages, 0);
    QList<ReadingBook> shelf = m_state->readingBooks();
    if (const auto book = findBook(shelf, id); book != shelf.end()) {
        // The same book typed again: only its page count changes, its reading place stays.
        book->totalPages = total;
        book->updatedAt = m_context.now();
    } else {
        shelf.append(ReadingBook{.bookID = id,
                                 .title = typedTitle,
                                 .author = author.trimmed(),
                                 .totalPages = total,
                                 .currentPage = 0,
                                 .coverURL = std::nullopt,
                                 .updatedAt = m_context.now()});
    }
    storeActiveBook(id);
    m_state->setReadingBooks(shelf);
    persistBooks();
}

void BooksFeature::removeBook(const QString &id)
{
    m_context.traceOperation("removeBook"_L1);
    QList<ReadingBook> shelf = m_state->readingBooks();
    shelf.removeIf([&id](const ReadingBook &book) { return book.bookID == id; });
    m_state->setReadingBooks(shelf);
    if (m_state->activeBookID() == id) {
        // The book the card would show next: the one worked on last.
        const std::optional<ReadingBook> next = ReadingBook::shown(shelf, std::nullopt);
        storeActiveBook(next ? std::optional<QString>(next->bookID) : std::nullopt);
    }
    persistBooks();
}

void BooksFeature::setBookTotal(const QString &id, qint64 total)
{
    m_context.traceOperation("setBookTotal"_L1);
    QList<ReadingBook> shelf = m_state->readingBooks();
    const auto book = findBook(shelf, id);
    if (book == shelf.end())
        return;
    book->totalPages = std::max<qint64>(total, 0);
    if (book->totalPages > 0)
        book->currentPage = std::min(book->currentPage, book->totalPages);
    book->updatedAt = m_context.now();
    m_state->setReadingBooks(shelf);
    persistBooks();
}

void BooksFeature::quickSetActiveBook(const QString &label)
{
    m_context.traceOperation("quickSetActiveBook"_L1);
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
    setBookPage(book->bookID, int(std::min(std::round(fraction * double(book->totalPages)), double(std::numeric_limits<int>::max()))));
}

QCoro::Task<QList<BookResult>> BooksFeature::searchBooks(QString query)
{
    m_context.traceOperation("searchBooks"_L1);
    QList<BookResult> hits = co_await m_service.search(std::move(query));
    co_return hits;
}

void BooksFeature::typeBookQuery(const QString &text)
{
    m_context.traceOperation("typeBookQuery"_L1);
    m_bookQuery = text;
    SleepClock &clock = m_context.clock;
    // Replacing the wake cancels the one of the previous keystroke.
    m_bookSearchWake = clock.wakeAt(SleepClock::deadlineAfter(clock.now(), SleepClock::fromSeconds(bookSearchDelay)),
                                    [this] { searchBooksNow(m_bookQuery); });
}

void BooksFeature::searchBooksNow(const QString &text)
{
    m_context.traceOperation("searchBooksNow"_L1);
    m_bookQuery = text;
    m_bookSearchWake.reset();
    if (!BookResult::isSearchable(text)) {
        // A search still running would bring back hits for a query the user has removed.
        ++m_bookSearchRun;
        m_state->setBookSearchResults({});
        m_state->setBookSearching(false);
        m_state->setBookSearchNote(std::nullopt);
        return;
    }
    startBookSearch(text.trimmed());
}

void BooksFeature::resetBookSearch()
{
    m_context.traceOperation("resetBookSearch"_L1);
    m_bookQuery.clear();
    m_bookSearchWake.reset();
    ++m_bookSearchRun;
    m_state->setBookSearchResults({});
    m_state->setBookSearching(false);
    m_state->setBookSearchNote(std::nullopt);
}

void BooksFeature::startBookSearch(const QString &query)
{
    const quint64 run = ++m_bookSearchRun;
    m_state->setBookSearchNote(std::nullopt);
    m_state->setBookSearching(true);
    // The earlier hits stay on screen until this answer replaces them.
    Async::detach([](BooksFeature *feature, LivenessToken alive, QString text, quint64 started) -> QCoro::Task<void> {
        const QList<BookResult> hits = co_await feature->searchBooks(std::move(text));
        // A newer search, a cleared query or a closed feature owns the section's state now.
        if (!alive || feature->m_bookSearchRun != started)
            co_return;
        BooksState &state = *feature->m_state;
        state.setBookSearchResults(hits);
        state.setBookSearching(false);
        if (hits.isEmpty())
            state.setBookSearchNote(tr("No matches — check spelling or add manually."));
        else
            state.setBookSearchNote(std::nullopt);
    }(this, m_liveness.token(), query, run));
}

#include "moc_BooksFeature.cpp"
