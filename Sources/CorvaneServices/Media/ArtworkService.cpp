#include "ArtworkService.h"

#include "ArtworkFile.h"
#include "ImageDownsampling.h"
#include "TrackText.h"

#include "CorvaneServices/Networking/QueryEncoding.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>

using namespace Qt::StringLiterals;

namespace {

/// An address the service may fetch: http or https, whatever the letter case. Addresses of
/// other kinds come from players and search answers, and are never fetched.
bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme.compare("https"_L1, Qt::CaseInsensitive) == 0 || scheme.compare("http"_L1, Qt::CaseInsensitive) == 0;
}

/// A file on this computer: a file address without a host (one with a host names a share).
bool isLocalFile(const QUrl &url)
{
    return url.isLocalFile() && url.host().isEmpty() && !url.toLocalFile().isEmpty();
}

/// Whether `url` is the player's own artwork and a local file: the one local file read.
bool isPlayerFile(const QUrl &url, const MediaSnapshot &media)
{
    return isLocalFile(url) && media.artworkURL == url;
}

/// `url` with every "100x100bb" of its text made `size`; none when that is no address.
std::optional<QUrl> rendition(const QUrl &url, QLatin1StringView size)
{
    QString text = url.toString(QUrl::FullyEncoded);
    text.replace("100x100bb"_L1, size);
    QUrl resized(text, QUrl::StrictMode);
    if (!resized.isValid())
        return std::nullopt;
    return resized;
}

struct ArtworkResult {
    std::optional<QUrl> artworkUrl100;

    static constexpr auto jsonFields() { return std::tuple{Json::field("artworkUrl100", &ArtworkResult::artworkUrl100)}; }
};

struct ArtworkSearch {
    QList<ArtworkResult> results;

    static constexpr auto jsonFields() { return std::tuple{Json::field("results", &ArtworkSearch::results)}; }
};

/// The first result's "artworkUrl100" of a search answer; none when the first result has none
/// or the answer does not read. Every result is read: one whose address is not text, or not
/// an address, makes the whole answer unreadable, as does an answer without a "results" array.
std::optional<QUrl> firstArtwork(const QByteArray &answer)
{
    const Json::Result<ArtworkSearch> search = ReplyJson::decodeBytes<ArtworkSearch>(answer);
    if (!search || search->results.isEmpty())
        return std::nullopt;
    return search->results.first().artworkUrl100;
}

/// Whether `data` is an image whose size can be read.
bool readsAsImage(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    return reader.canRead() && reader.size().isValid();
}

} // namespace

QUrl ArtworkService::defaultSearchAddress()
{
    return QUrl(u"https://itunes.apple.com"_s);
}

ArtworkService::ArtworkService(QUrl searchAddress, QObject *parent)
    : QObject(parent)
    , m_searchAddress(std::move(searchAddress))
    , m_cache(cacheBytes)
{
}

ArtworkService::~ArtworkService()
{
    m_liveness.end();
    m_stop.cancel();
}

QCoro::Task<QImage> ArtworkService::artwork(MediaSnapshot media)
{
    if (!media.isAvailable())
        co_return QImage();
    const LivenessToken alive = m_liveness.token();
    const std::optional<QUrl> player = playerArtwork(media);
    // The player's own file is the track's artwork and needs no network: no search waits for it.
    if (player && isLocalFile(*player)) {
        const QImage image = co_await thumbnail(*player, media);
        if (!alive)
            co_return QImage();
        if (!image.isNull())
            co_return image;
    }

    QList<QUrl> candidates;
    if (player && isWebAddress(*player))
        candidates.append(*player);
    const QList<QUrl> found = co_await lookupURLs(media);
    if (!alive)
        co_return QImage();
    candidates += found;

    for (const QUrl &candidate : std::as_const(candidates)) {
        const QImage image = co_await thumbnail(candidate, media);
        if (!alive)
            co_return QImage();
        if (!image.isNull())
            co_return image;
    }
    co_return QImage();
}

QCoro::Task<QImage> ArtworkService::thumbnail(QUrl url, MediaSnapshot media)
{
    const QString key = cacheKey(url, media);
    if (const QImage *cached = m_cache.object(key))
        co_return *cached;
    const LivenessToken alive = m_liveness.token();
    std::optional<QByteArray> data = co_await candidateData(url, media, maxImageBytes);
    if (!alive || !data)
        co_return QImage();
    const QImage image = co_await ImageDownsampling::downsample(std::move(*data), thumbnailPixels);
    if (!alive || image.isNull())
        co_return QImage();
    m_cache.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
    co_return image;
}

QCoro::Task<std::optional<QByteArray>> ArtworkService::fullResolutionData(MediaSnapshot media)
{
    if (!media.isAvailable())
        co_return std::nullopt;
    const LivenessToken alive = m_liveness.token();
    // As for the small image: the player's own file first, before any search.
    if (const std::optional<QUrl> player = playerArtwork(media); player && isLocalFile(*player)) {
        std::optional<QByteArray> data = co_await candidateData(*player, media, maxImageBytes);
        if (!alive)
            co_return std::nullopt;
        if (data && readsAsImage(*data))
            co_return std::move(data);
    }
    const QList<QUrl> found = co_await lookupURLs(media);
    if (!alive)
        co_return std::nullopt;
    const QList<QUrl> candidates = fullResolutionCandidates(found, media);
    for (const QUrl &candidate : candidates) {
        std::optional<QByteArray> data = co_await candidateData(candidate, media, maxImageBytes);
        if (!alive)
            co_return std::nullopt;
        if (data && readsAsImage(*data))
            co_return std::move(data);
    }
    co_return std::nullopt;
}

QString ArtworkService::cacheKey(const QUrl &url, const MediaSnapshot &media)
{
    return media.identity() + "::"_L1 + url.toString(QUrl::FullyEncoded);
}

QStringList ArtworkService::searchTerms(const MediaSnapshot &media)
{
    const QString artist = TrackText::trimmedBlanksAndLineBreaks(media.artist);
    const QString title = TrackText::trimmedBlanksAndLineBreaks(media.title);
    const QString album = TrackText::trimmedBlanksAndLineBreaks(media.album);
    if (artist.isEmpty() && title.isEmpty())
        return {};
    QStringList terms{TrackText::trimmedBlanks(QString(artist + u' ' + title))};
    if (!album.isEmpty() && album.toLower() != title.toLower())
        terms.append(TrackText::trimmedBlanks(QString(artist + u' ' + album)));
    return terms;
}

QUrl ArtworkService::searchURL(const QString &term, const QUrl &base)
{
    return QueryEncoding::withQuery(WebClient::endpoint(base, u"search"),
                                    {{u"term"_s, term}, {u"entity"_s, u"song"_s}, {u"limit"_s, u"1"_s}});
}

QList<QUrl> ArtworkService::artworkAddresses(const QByteArray &answer)
{
    const std::optional<QUrl> first = firstArtwork(answer);
    if (!first)
        return {};
    const QUrl &small = *first;
    QList<QUrl> addresses;
    if (const std::optional<QUrl> large = rendition(small, "600x600bb"_L1))
        addresses.append(*large);
    addresses.append(small);
    return addresses;
}

std::optional<QUrl> ArtworkService::playerArtwork(const MediaSnapshot &media)
{
    if (!media.artworkURL || media.artworkURL->toString().isEmpty())
        return std::nullopt;
    if (!isWebAddress(*media.artworkURL) && !isLocalFile(*media.artworkURL))
        return std::nullopt;
    return media.artworkURL;
}

QList<QUrl> ArtworkService::fullResolutionCandidates(const QList<QUrl> &found, const MediaSnapshot &media)
{
    QList<QUrl> candidates;
    if (!found.isEmpty()) {
        for (const QLatin1StringView size : {"3000x3000bb"_L1, "1200x1200bb"_L1}) {
            if (const std::optional<QUrl> large = rendition(found.last(), size))
                candidates.append(*large);
        }
    }
    if (const std::optional<QUrl> player = playerArtwork(media); player && isWebAddress(*player))
        candidates.append(*player);
    candidates += found;
    return candidates;
}

QCoro::Task<QList<QUrl>> ArtworkService::lookupURLs(MediaSnapshot media)
{
    const LivenessToken alive = m_liveness.token();
    const QUrl base = m_searchAddress;
    for (const QString &term : searchTerms(media)) {
        if (term.isEmpty())
            continue;
        const QUrl url = searchURL(term, base);
        if (!url.isValid())
            continue;
        const std::optional<QByteArray> answer = co_await fetchData(url, maxAnswerBytes);
        if (!alive)
            co_return QList<QUrl>();
        if (!answer)
            continue;
        QList<QUrl> addresses = artworkAddresses(*answer);
        // The first term with artwork ends the search.
        if (!addresses.isEmpty())
            co_return addresses;
    }
    co_return QList<QUrl>();
}

QCoro::Task<std::optional<QByteArray>> ArtworkService::candidateData(QUrl url, MediaSnapshot media, qint64 maxBytes)
{
    if (isPlayerFile(url, media))
        co_return co_await ArtworkFile::read(url.toLocalFile(), maxBytes);
    co_return co_await fetchData(std::move(url), maxBytes);
}

QCoro::Task<std::optional<QByteArray>> ArtworkService::fetchData(QUrl url, qint64 maxBytes)
{
    if (!isWebAddress(url))
        co_return std::nullopt;
    WebRequest request;
    request.url = std::move(url);
    request.headers.append({QByteArrayLiteral("User-Agent"), userAgent.toByteArray()});
    request.accepted = WebRequest::AcceptedStatus::any2xx;
    request.limits = NetShared::Limits{requestTimeout, requestTimeout, maxBytes};
    request.token = m_stop;
    // Nothing of the service is touched once the request is out: it may be gone on return.
    const NetResult<NetResponse> response = co_await WebClient::send(std::move(request));
    if (!response || response->statusCode < 200 || response->statusCode > 299 || response->body.isEmpty())
        co_return std::nullopt;
    co_return response->body;
}

#include "moc_ArtworkService.cpp"
