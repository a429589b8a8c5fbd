/*
 * Sends one query to Open Library, iTunes and Google Books at the same time and returns the hits
 * of whichever first has some. A search trims the query, builds one address per catalogue and
 * passes each to fetchCatalogue, which downloads the body and hands it to that catalogue's reader.
 * The readers decode the body into the small structs below and turn its usable records into
 * BookResult values. Searches share the stop token and the liveness guard, through which the
 * destructor ends those still waiting.
 */
#include "BookService.h"

#include "CorvaneModels/Clipboard/Graphemes.h"
#include "CorvanePlatform/Concurrency/FirstAnswerRace.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Information/Fetch/FeedFetch.h"
#include "CorvaneServices/Networking/QueryEncoding.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QSet>

#include <optional>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcBooks, "Books")

namespace {

// Also becomes part of the duplicate key, so two authorless hits with the same title count as one
// book.
const QString unknownAuthor = u"Unknown author"_s;

// The members a reader can do without are optional; key and title are plain strings that
// parseOpenLibrary tests for emptiness.
struct OpenLibraryDoc {
    QString key;
    QString title;
    std::optional<QList<QString>> authorNames;
    std::optional<qint64> coverID;
    std::optional<qint64> pagesMedian;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("key", &OpenLibraryDoc::key), Json::field("title", &OpenLibraryDoc::title),
                          Json::field("author_name", &OpenLibraryDoc::authorNames),
                          Json::field("cover_i", &OpenLibraryDoc::coverID),
                          Json::field("number_of_pages_median", &OpenLibraryDoc::pagesMedian)};
    }
};

struct OpenLibraryResponse {
    QList<OpenLibraryDoc> docs;

    static constexpr auto jsonFields() { return std::tuple{Json::field("docs", &OpenLibraryResponse::docs)}; }
};

struct ITunesResult {
    qint64 trackId = 0;
    QString trackName;
    std::optional<QString> artistName;
    std::optional<QUrl> artworkUrl100; ///< a present value that is no URL fails the whole body

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("trackId", &ITunesResult::trackId),
                          Json::field("trackName", &ITunesResult::trackName),
                          Json::field("artistName", &ITunesResult::artistName),
                          Json::field("artworkUrl100", &ITunesResult::artworkUrl100)};
    }
};

struct ITunesResponse {
    QList<ITunesResult> results;

    static constexpr auto jsonFields() { return std::tuple{Json::field("results", &ITunesResponse::results)}; }
};

struct GoogleImageLinks {
    std::optional<QString> thumbnail;

    static constexpr auto jsonFields() { return std::tuple{Json::field("thumbnail", &GoogleImageLinks::thumbnail)}; }
};

struct GoogleVolumeInfo {
    QString title;
    std::optional<QList<QString>> authors;
    std::optional<qint64> pageCount;
    std::optional<GoogleImageLinks> imageLinks;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("title", &GoogleVolumeInfo::title),
                          Json::field("authors", &GoogleVolumeInfo::authors),
                          Json::field("pageCount", &GoogleVolumeInfo::pageCount),
                          Json::field("imageLinks", &GoogleVolumeInfo::imageLinks)};
    }
};

struct GoogleItem {
    QString id;
    GoogleVolumeInfo volumeInfo;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &GoogleItem::id), Json::field("volumeInfo", &GoogleItem::volumeInfo)};
    }
};

// The list is optional because a reply may come without it; parseGoogle treats that as no hits.
struct GoogleResponse {
    std::optional<QList<GoogleItem>> items;

    static constexpr auto jsonFields() { return std::tuple{Json::field("items", &GoogleResponse::items)}; }
};

QString firstAuthor(const std::optional<QList<QString>> &authors)
{
    // A missing list and an empty one both give the fallback. Later authors are dropped, so they
    // play no part in telling duplicates apart.
    return authors && !authors->isEmpty() ? authors->first() : unknownAuthor;
}

/// `text` as an absolute-or-relative URL when it reads as one strictly; nothing otherwise.
std::optional<QUrl> strictURL(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || url.isEmpty() || !url.isValid())
        return std::nullopt;
    return url;
}

// The three address builders go through here, so that query encoding is done in one way for all of
// them.
QUrl catalogueURL(const QUrl &base, QStringView path, const QueryEncoding::Items &items)
{
    return QueryEncoding::withQuery(WebClient::endpoint(base, path), items);
}

using Parser = QList<BookResult> (*)(QByteArrayView, const BookService::Addresses &);

/// One catalogue's hits, or nothing when it failed or had no usable hit.
QCoro::Task<std::optional<QList<BookResult>>> fetchCatalogue(QUrl url, CancellationToken token,
                                                             BookService::Addresses addresses, Parser parse)
{
    // The parameters are taken by value because the coroutine outlives the full expression that
    // calls it; references to temporaries would dangle after the first suspension.
    if (!url.isValid())
        co_return std::nullopt;
    WebRequest request;
    request.url = std::move(url);
    request.token = std::move(token);
    const std::optional<QByteArray> body = co_await FeedFetch::body(std::move(request), lcBooks);
    if (!body)
        co_return std::nullopt;
    QList<BookResult> hits = parse(*body, addresses);
    // An empty list must not count as an answer, or a quick catalogue without hits would win over
    // a slower one that has them.
    if (hits.isEmpty())
        co_return std::nullopt;
    co_return hits;
}

} // namespace

BookService::BookService(Addresses addresses, QObject *parent)
    : QObject(parent)
    , m_addresses(std::move(addresses))
{
}

BookService::~BookService()
{
    // The guard ends before the cancel: a search that the cancel resumes at once then already
    // finds the service gone and returns empty.
    m_liveness.end();
    m_stop.cancel();
}

QCoro::Task<QList<BookResult>> BookService::search(QString query)
{
    const QString trimmed = query.trimmed();
    // Counted after trimming, so " a " is one character and returns before a request is built.
    if (Graphemes::count(trimmed) < 2)
        co_return QList<BookResult>();
    // The token and the addresses are copied before the first wait. The service may be destroyed
    // while the search is suspended, so no member may be touched after it resumes.
    const LivenessToken alive = m_liveness.token();
    const Addresses addresses = m_addresses;
    // The race hangs on m_stop, which is how the destructor reaches these requests. The 3 matches
    // the watch calls below; adding a catalogue means changing both.
    FirstAnswerRace<QList<BookResult>> race(m_stop, 3);
    // These lambdas capture nothing, so they convert to the Parser function pointer; they give the
    // three readers one signature although only Open Library's needs the addresses.
    const auto openLibrary = [](QByteArrayView body, const Addresses &where) { return parseOpenLibrary(body, where); };
    const auto iTunes = [](QByteArrayView body, const Addresses &) { return parseiTunes(body); };
    const auto google = [](QByteArrayView body, const Addresses &) { return parseGoogle(body); };
    // The tasks start when called and are not awaited one by one, so the requests run side by
    // side; the wait is on the race alone.
    const QCoro::Task<> first = race.watch(
        fetchCatalogue(openLibraryURL(trimmed, addresses), race.childToken(), addresses, openLibrary));
    const QCoro::Task<> second =
        race.watch(fetchCatalogue(iTunesURL(trimmed, addresses), race.childToken(), addresses, iTunes));
    const QCoro::Task<> third =
        race.watch(fetchCatalogue(googleURL(trimmed, addresses), race.childToken(), addresses, google));
    co_await race.finished();
    // Liveness is tested first: a search whose service is gone ends empty even if an answer had
    // already arrived.
    if (!alive || !race.answer())
        co_return QList<BookResult>();
    // The answer comes from a single catalogue, so this removes repeats within it and never merges
    // catalogues.
    co_return withoutDuplicates(*race.answer());
}

QUrl BookService::openLibraryURL(const QString &query, const Addresses &addresses)
{
    // The reply is limited to the listed fields, so a member added to OpenLibraryDoc needs its
    // field named here as well.
    return catalogueURL(addresses.openLibrary, u"search.json",
                        {{u"q"_s, query},
                         {u"limit"_s, u"8"_s},
                         {u"fields"_s, u"key,title,author_name,cover_i,number_of_pages_median,first_publish_year"_s}});
}

QUrl BookService::iTunesURL(const QString &query, const Addresses &addresses)
{
    return catalogueURL(addresses.iTunes, u"search", {{u"term"_s, query}, {u"entity"_s, u"ebook"_s}, {u"limit"_s, u"10"_s}});
}

QUrl BookService::googleURL(const QString &query, const Addresses &addresses)
{
    return catalogueURL(addresses.google, u"books/v1/volumes",
                        {{u"q"_s, query}, {u"maxResults"_s, u"8"_s}, {u"printType"_s, u"books"_s}});
}

QList<BookResult> BookService::parseOpenLibrary(QByteArrayView body, const Addresses &addresses)
{
    const Json::Result<OpenLibraryResponse> response = ReplyJson::decodeBytes<OpenLibraryResponse>(body);
    if (!response)
        return {};
    QList<BookResult> hits;
    for (const OpenLibraryDoc &doc : response->docs) {
        const QString title = doc.title.trimmed();
        // A record without a key or with a blank title is skipped on its own; the rest of the
        // reply still counts.
        if (doc.key.isEmpty() || title.isEmpty())
            continue;
        std::optional<QUrl> cover;
        if (doc.coverID) {
            // A cover number of 42 gives the path b/id/42-M.jpg on the covers host, which has its
            // own base address.
            const QString path = u"b/id/"_s + QString::number(*doc.coverID) + u"-M.jpg"_s;
            cover = WebClient::endpoint(addresses.openLibraryCovers, path);
        }
        // The prefix keeps identifiers from different catalogues apart, since the bare values
        // could coincide.
        hits.append(BookResult{.sourceID = u"ol:"_s + doc.key,
                               .title = title,
                               .author = firstAuthor(doc.authorNames),
                               .totalPages = doc.pagesMedian,
                               .coverURL = cover});
    }
    return hits;
}

QList<BookResult> BookService::parseiTunes(QByteArrayView body)
{
    const Json::Result<ITunesResponse> response = ReplyJson::decodeBytes<ITunesResponse>(body);
    if (!response)
        return {};
    QList<BookResult> hits;
    for (const ITunesResult &result : response->results) {
        const QString title = result.trackName.trimmed();
        if (title.isEmpty())
            continue;
        std::optional<QUrl> cover;
        if (result.artworkUrl100) {
            // The larger artwork lives beside the small one under the same name pattern.
            QString text = QString::fromUtf8(result.artworkUrl100->toEncoded());
            // An address ending in 100x100bb.jpg becomes 200x200bb.jpg; one without that pattern
            // passes through unchanged.
            text.replace(u"100x100bb"_s, u"200x200bb"_s);
            // The small artwork is kept if the rewritten text no longer reads as a strict URL.
            cover = strictURL(text).value_or(*result.artworkUrl100);
        }
        // The decoded result carries no page count, so totalPages stays unset for these hits.
        hits.append(BookResult{.sourceID = u"it:"_s + QString::number(result.trackId),
                               .title = title,
                               .author = result.artistName.value_or(unknownAuthor),
                               .totalPages = std::nullopt,
                               .coverURL = cover});
    }
    return hits;
}

QList<BookResult> BookService::parseGoogle(QByteArrayView body)
{
    const Json::Result<GoogleResponse> response = ReplyJson::decodeBytes<GoogleResponse>(body);
    if (!response || !response->items)
        return {};
    QList<BookResult> hits;
    for (const GoogleItem &item : *response->items) {
        const QString title = item.volumeInfo.title.trimmed();
        if (item.id.isEmpty() || title.isEmpty())
            continue;
        // A count of zero or less means unknown: 0 leaves totalPages unset, while 320 is passed
        // on.
        const std::optional<qint64> pages = item.volumeInfo.pageCount;
        const std::optional<GoogleImageLinks> &links = item.volumeInfo.imageLinks;
        // A thumbnail that is no strict URL costs the hit its cover only, not its place in the
        // list.
        hits.append(BookResult{.sourceID = u"gb:"_s + item.id,
                               .title = title,
                               .author = firstAuthor(item.volumeInfo.authors),
                               .totalPages = pages && *pages > 0 ? pages : std::nullopt,
                               .coverURL = links && links->thumbnail ? strictURL(*links->thumbnail) : std::nullopt});
    }
    return hits;
}

QList<BookResult> BookService::withoutDuplicates(const QList<BookResult> &hits)
{
    QSet<QString> seen;
    QList<BookResult> kept;
    for (const BookResult &hit : hits) {
        // "Dune" by "Frank Herbert" gives "dune|frank herbert". The sourceID is left out, so two
        // editions with different identifiers still collapse into the earlier one.
        const QString key = hit.title.toLower() + u'|' + hit.author.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // Appending in input order preserves the catalogue's own ranking; the set is used for
        // membership only.
        kept.append(hit);
    }
    return kept;
}

#include "moc_BookService.cpp"
