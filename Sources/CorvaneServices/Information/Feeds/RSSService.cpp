/*
 * Turns a feed's XML into a title and a short list of items. fetch downloads the document through
 * FeedFetch and hands the bytes to parse, which runs a stream reader and passes its events to a
 * FeedCollector. The collector gathers text between tags, fills the current item's fields as their
 * tags close and appends the item at its own closing tag. snapshot moves the list out, so it comes
 * last. A document without a usable item still gives a snapshot from parse, but nothing from
 * fetch.
 */
#include "RSSService.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Information/Fetch/FeedFetch.h"
#include "FeedDate.h"

#include <QtCore/QXmlStreamReader>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcFeeds, "Feeds")

namespace {

/// The state of one parse, fed the reader's events in document order.
class FeedCollector
{
public:
    void startElement(const QString &name, const QXmlStreamAttributes &attributes)
    {
        // Text counts from the latest opening tag, so the whitespace between elements does not
        // leak into the next value.
        m_text.clear();
        if (name == "item"_L1 || name == "entry"_L1) {
            m_inItem = true;
            m_currentTitle.clear();
            m_currentLink.clear();
            m_currentDate.clear();
        } else if (name == "link"_L1) {
            // Atom's links carry the address in "href"; the last one of an entry wins.
            if (m_inItem) {
                for (const QXmlStreamAttribute &attribute : attributes) {
                    if (attribute.qualifiedName() == "href"_L1) {
                        m_currentLink = attribute.value().toString();
                        break;
                    }
                }
            }
        } else if (name == "title"_L1) {
            m_inFeedTitle = !m_inItem;
        }
    }

    void characters(QStringView text) { m_text += text; }

    void endElement(const QString &name)
    {
        const QString value = m_text.trimmed();
        if (name == "title"_L1) {
            if (m_inItem) {
                if (m_currentTitle.isEmpty())
                    m_currentTitle = value;
            } else if (m_inFeedTitle) {
                m_feedTitle = value;
                m_inFeedTitle = false;
            }
        } else if (name == "link"_L1) {
            // RSS writes the address as the element's text. An Atom link has already taken its
            // address from "href" at the opening tag, and its empty text must not replace that.
            if (m_inItem && m_currentLink.isEmpty())
                m_currentLink = value;
        } else if (name == "pubdate"_L1 || name == "published"_L1 || name == "updated"_L1 || name == "dc:date"_L1) {
            // The first date with text wins, in document order: an entry with "updated" before
            // "published" is dated by "updated".
            if (m_inItem && m_currentDate.isEmpty())
                m_currentDate = value;
        } else if (name == "item"_L1 || name == "entry"_L1) {
            finishItem();
            m_inItem = false;
        }
    }

    [[nodiscard]] FeedSnapshot snapshot() &&
    {
        if (m_items.size() > RSSService::maxItems)
            m_items.resize(RSSService::maxItems);
        return FeedSnapshot{m_feedTitle.isEmpty() ? u"Feed"_s : m_feedTitle, std::move(m_items)};
    }

private:
    void finishItem()
    {
        std::optional<QUrl> link;
        if (!m_currentLink.isEmpty()) {
            const QUrl url(m_currentLink, QUrl::StrictMode);
            if (url.isValid())
                link = url;
        }
        // The encoded link identifies the item, with the title as the fallback. An item with
        // neither is dropped; one with a link but no title stays, shown as "Untitled".
        const QString id = link ? link->toString(QUrl::FullyEncoded) : m_currentTitle;
        if (id.isEmpty())
            return;
        m_items.append(FeedItem{id, m_currentTitle.isEmpty() ? u"Untitled"_s : m_currentTitle, std::move(link),
                                RSSService::parseDate(m_currentDate)});
    }

    QString m_feedTitle;
    QList<FeedItem> m_items;
    QString m_text;
    bool m_inItem = false;
    bool m_inFeedTitle = false;
    QString m_currentTitle;
    QString m_currentLink;
    QString m_currentDate;
};

} // namespace

RSSService::RSSService(RSSServiceOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
}

RSSService::RSSService(QObject *parent)
    : QObject(parent)
{
}

RSSService::~RSSService()
{
    // Liveness ends before the cancel, so a call that the cancel wakes already finds its token
    // dead.
    m_liveness.end();
    m_stop.cancel();
}

QCoro::Task<std::optional<FeedSnapshot>> RSSService::fetch(QUrl url)
{
    // Taken before the wait: afterwards the service may be gone, and this local token is the one
    // thing that can tell.
    const LivenessToken alive = m_liveness.token();
    WebRequest request;
    request.url = std::move(url);
    request.token = m_stop;
    const std::optional<QByteArray> body = co_await FeedFetch::body(std::move(request), lcFeeds);
    if (!alive || !body)
        co_return std::nullopt;
    FeedSnapshot snapshot = parse(*body);
    if (snapshot.items.isEmpty()) {
        qCDebug(lcFeeds) << "feed without items";
        co_return std::nullopt;
    }
    co_return snapshot;
}

FeedSnapshot RSSService::parse(QByteArrayView bytes)
{
    // No namespace processing: prefixed names arrive as written ("dc:date"). The reader loads
    // no external entities and keeps its limit on entity expansion.
    QXmlStreamReader reader(bytes.toByteArray());
    reader.setNamespaceProcessing(false);
    FeedCollector collector;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Lower case lets the collector compare against one spelling: "pubDate" arrives there
            // as "pubdate".
            collector.startElement(reader.qualifiedName().toString().toLower(), reader.attributes());
            break;
        case QXmlStreamReader::Characters: // CDATA sections included
            collector.characters(reader.text());
            break;
        case QXmlStreamReader::EndElement:
            collector.endElement(reader.qualifiedName().toString().toLower());
            break;
        default:
            break;
        }
    }
    // An error also ends the loop. Items closed before it are kept; one cut off in the middle is
    // not, since items are added at their end tag.
    if (reader.hasError())
        qCDebug(lcFeeds) << "feed read up to an error:" << reader.errorString();
    return std::move(collector).snapshot();
}

std::optional<QDateTime> RSSService::parseDate(QStringView text)
{
    return FeedDate::read(text);
}

#include "moc_RSSService.cpp"
