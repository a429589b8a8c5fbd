/*
 * Turns a shelf record into what a reading card shows: a share read, a short progress line and the
 * choice of book. It also builds records, with fromHit copying a search result and manualID
 * deriving an id for a typed-in book. Nothing here changes an existing record, and the caller
 * supplies the time.
 */
#include "ReadingBook.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

std::optional<double> ReadingBook::progress() const
{
    if (totalPages <= 0 || currentPage < 0)
        return std::nullopt;
    // A current page past the end is capped, so page 250 of 200 gives 1.0 rather than 1.25.
    return std::clamp(double(currentPage) / double(totalPages), 0.0, 1.0);
}

QString ReadingBook::progressText() const
{
    const QString page = u"p"_s + QString::number(currentPage);
    if (totalPages < 1)
        return page;
    const QString pages = page + u'/' + QString::number(totalPages);
    // A negative page still shows with the page count, but gets no percentage.
    if (currentPage < 0)
        return pages;
    // Page numbers stay as stored; only the share is capped. std::round takes halves away from zero.
    const double share = std::min(double(currentPage) / double(totalPages), 1.0);
    return pages + u" \u00B7 "_s + QString::number(qint64(std::round(share * 100))) + u'%';
}

QString ReadingBook::manualID(const QString &title, const QString &author)
{
    // Trimming and lowercasing make " Dune " and "dune" by the same author share one id.
    return u"manual:"_s + title.trimmed().toLower() + u'|' + author.trimmed().toLower();
}

ReadingBook ReadingBook::fromHit(const BookResult &hit, std::optional<qint64> pages, const QDateTime &now)
{
    return ReadingBook{.bookID = hit.sourceID,
                       .title = hit.title,
                       .author = hit.author,
                       .totalPages = std::max<qint64>(pages.value_or(hit.totalPages.value_or(0)), 0),
                       .currentPage = 0,
                       .coverURL = hit.coverURL,
                       .updatedAt = now};
}

std::optional<ReadingBook> ReadingBook::shown(const QList<ReadingBook> &shelf, const std::optional<QString> &activeID)
{
    if (activeID) {
        for (const ReadingBook &book : shelf) {
            if (book.bookID == *activeID)
                return book;
        }
    }
    // Points into the shelf, so only the winning book is copied, on return.
    const ReadingBook *latest = nullptr;
    for (const ReadingBook &book : shelf) {
        if (!latest || book.updatedAt > latest->updatedAt)
            latest = &book;
    }
    return latest ? std::optional<ReadingBook>(*latest) : std::nullopt;
}

#include "moc_ReadingBook.cpp"
