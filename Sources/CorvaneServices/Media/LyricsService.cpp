#include "LyricsService.h"

#include "TrackText.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Text/CNumber.h"
#include "CorvaneServices/Networking/QueryEncoding.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"


#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

/// Where a combined artist text is cut, in this order, each sought regardless of case.
constexpr std::array<QStringView, 7> artistSeparators{u",", u" & ", u" feat. ", u" ft. ", u" featuring ", u" x ",
                                                      u" and "};

/// What one lyrics record offers; only its synced text is read. Absent or null synced text
/// is no text; a value of another kind makes the record unreadable.
struct LyricsRecord {
    std::optional<QString> syncedLyrics;

    static constexpr auto jsonFields() { return std::tuple{Json::field("syncedLyrics", &LyricsRecord::syncedLyrics)}; }
};

/// The synced text of a lookup answer when it is present and not empty.
std::optional<QString> syncedText(const QByteArray &body)
{
    Json::Result<LyricsRecord> record = ReplyJson::decodeBytes<LyricsRecord>(body);
    if (!record || !record->syncedLyrics || record->syncedLyrics->isEmpty())
        return std::nullopt;
    return std::move(record->syncedLyrics);
}

/// The failure still carries an answer of the service.
bool cameFromTheService(NetError::Kind kind)
{
    return kind != NetError::Kind::transport && kind != NetError::Kind::timedOut && kind != NetError::Kind::cancelled;
}

} // namespace

QUrl LyricsService::defaultBaseAddress()
{
    return QUrl(u"https://lrclib.net"_s);
}

LyricsService::LyricsService(QUrl baseAddress, QObject *parent)
    : QObject(parent)
    , m_baseAddress(std::move(baseAddress))
{
}

LyricsService::~LyricsService()
{
    m_liveness.end();
    m_stop.cancel();
}

QCoro::Task<std::optional<QList<LyricLine>>> LyricsService::lyrics(QString artist, QString title)
{
    if (artist.isEmpty() || title.isEmpty())
        co_return QList<LyricLine>();
    const QString primary = primaryArtist(artist);
    QStringList artists{artist};
    if (primary != artist)
        artists.append(primary);
    const QStringList titles = titleVariants(title);
    const QUrl lookup = WebClient::endpoint(m_baseAddress, u"api/get");

    const LivenessToken alive = m_liveness.token();
    bool reached = false;
    for (const QString &tried : titles) {
        for (const QString &name : artists) {
            const QUrl url =
                QueryEncoding::withQuery(lookup, {{u"artist_name"_s, name}, {u"track_name"_s, tried}});
            const Fetched fetched = co_await fetch(url);
            if (!alive)
                co_return std::nullopt;
            reached = reached || fetched.reached;
            if (!fetched.body)
                continue;
            const std::optional<QString> synced = syncedText(*fetched.body);
            // The first synced text ends the search, even when no line of it reads.
            if (synced)
                co_return parse(*synced);
        }
    }

    const QString query = primary + u' ' + titles.last();
    const auto [searchReached, found] = co_await search(query);
    if (!alive || !(reached || searchReached))
        co_return std::nullopt;
    if (!found)
        co_return QList<LyricLine>();
    co_return parse(*found);
}

QString LyricsService::primaryArtist(const QString &artist)
{
    QStringView current = artist;
    for (const QStringView separator : artistSeparators) {
        const qsizetype at = current.indexOf(separator, 0, Qt::CaseInsensitive);
        if (at >= 0)
            current = current.first(at);
    }
    QString primary = TrackText::trimmedBlanks(current);
    return primary.isEmpty() ? artist : primary;
}

QStringList LyricsService::titleVariants(const QString &title)
{
    const qsizetype dash = title.indexOf(" - "_L1);
    const QString base = dash >= 0 ? title.first(dash) : title;
    const QString cleaned = TrackText::trimmedBlanks(TrackText::withoutBracketedNotes(base));
    if (cleaned.isEmpty() || cleaned == title)
        return {title};
    return {title, cleaned};
}

QList<LyricLine> LyricsService::parse(QStringView lrc)
{
    QList<LyricLine> lines;
    QList<double> times;
    for (const QStringView line : TrackText::lines(lrc)) {
        times.clear();
        QStringView rest = line;
        while (rest.startsWith(u'[')) {
            const qsizetype close = rest.indexOf(u']');
            if (close < 0)
                break;
            const QList<QStringView> fields = rest.sliced(1, close - 1).split(u':', Qt::SkipEmptyParts);
            if (fields.size() != 2)
                break;
            const std::optional<double> minutes = CNumber::finite(fields.at(0));
            const std::optional<double> seconds = CNumber::finite(fields.at(1));
            if (!minutes || !seconds)
                break;
            times.append(*minutes * 60 + *seconds);
            rest = rest.sliced(close + 1);
        }
        if (times.isEmpty())
            continue; // metadata tags and untimed lines
        QString text = TrackText::trimmedBlanks(rest);
        if (text.isEmpty())
            text = LyricLine::instrumental.toString();
        for (const double time : std::as_const(times))
            lines.append(LyricLine{0, time, text});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const LyricLine &left, const LyricLine &right) { return left.time < right.time; });
    for (qsizetype index = 0; index < lines.size(); ++index)
        lines[index].id = index;
    return lines;
}

std::optional<QString> LyricsService::firstSynced(const QByteArray &searchResults)
{
    // One unreadable record makes the whole answer unreadable, as if it were empty.
    Json::Result<QList<LyricsRecord>> records = ReplyJson::decodeBytes<QList<LyricsRecord>>(searchResults);
    if (!records)
        return std::nullopt;
    for (LyricsRecord &record : *records) {
        if (record.syncedLyrics && !record.syncedLyrics->isEmpty())
            return std::move(record.syncedLyrics);
    }
    return std::nullopt;
}

QCoro::Task<LyricsService::Fetched> LyricsService::fetch(QUrl url)
{
    WebRequest request;
    request.url = std::move(url);
    request.limits = NetShared::Limits{requestTimeout, requestTimeout, maxAnswerBytes};
    request.token = m_stop;
    // Nothing of the service is touched once the request is out: it may be gone on return.
    const NetResult<NetResponse> response = co_await WebClient::send(std::move(request));
    Fetched fetched;
    // An answer the request turned down (a status, a body too large) still came from the service.
    fetched.reached = response || cameFromTheService(response.error().kind);
    if (response && response->statusCode == 200)
        fetched.body = response->body;
    co_return fetched;
}

QCoro::Task<std::pair<bool, std::optional<QString>>> LyricsService::search(QString query)
{
    const QUrl url = QueryEncoding::withQuery(WebClient::endpoint(m_baseAddress, u"api/search"), {{u"q"_s, query}});
    const Fetched fetched = co_await fetch(url);
    std::optional<QString> found;
    if (fetched.body)
        found = firstSynced(*fetched.body);
    co_return std::pair{fetched.reached, std::move(found)};
}

#include "moc_LyricsService.cpp"
