// Reading a page's head: plain string searches, case-insensitive, as forgiving of broken
// markup as the pages are.
#include "LinkPreviewService.h"

using namespace Qt::StringLiterals;

namespace {

// attribute uses this to tell a whole name, as in " property=", from the tail of a longer one.
bool isTagSpace(QChar c)
{
    return c == u' ' || c == u'\n' || c == u'\t' || c == u'\r';
}

} // namespace

QString LinkPreviewService::decodeEntities(QString text)
{
    // "&amp;" first, so an escaped entity ("&amp;lt;") ends decoded as well.
    static const std::pair<QStringView, QStringView> entities[] = {
        {u"&amp;", u"&"},  {u"&lt;", u"<"},    {u"&gt;", u">"},   {u"&quot;", u"\""},     {u"&#39;", u"'"},
        {u"&#x27;", u"'"}, {u"&apos;", u"'"},  {u"&nbsp;", u" "}, {u"&mdash;", u"\u2014"}, {u"&ndash;", u"\u2013"},
    };
    // Each pair replaces throughout the result of the pairs before it, and the match is
    // case-sensitive; entities outside the table stay as written.
    for (const auto &[entity, character] : entities)
        text.replace(entity.toString(), character.toString());
    return text;
}

// The returned views point into `text`, so its characters must outlive the list.
QList<QStringView> LinkPreviewService::tags(QStringView name, QStringView text)
{
    const QString needle = u'<' + name.toString();
    const qsizetype bodyStart = text.indexOf(u"<body", 0, Qt::CaseInsensitive);
    QList<QStringView> found;
    qsizetype position = 0;
    while (true) {
        const qsizetype match = text.indexOf(needle, position, Qt::CaseInsensitive);
        if (match < 0)
            break;
        const qsizetype start = match + needle.size();
        const qsizetype end = text.indexOf(u'>', start);
        // An unclosed tag, such as one cut off at the page size limit, ends the scan without being
        // added.
        if (end < 0)
            break;
        // `<meta name="a">` yields ` name="a"`; the leading space is what lets attribute accept
        // the first name.
        found.append(text.mid(start, end - start));
        position = end + 1;
        // bodyStart is -1 when there is no body tag, and the scan then runs to the end of the
        // text.
        if (bodyStart >= 0 && bodyStart < position)
            break;
    }
    return found;
}

std::optional<QString> LinkPreviewService::attribute(QStringView name, QStringView tag)
{
    const QString needle = name.toString() + u'=';
    // A match inside a longer name ("data-property=") is skipped by searching on after it.
    qsizetype match = tag.indexOf(needle, 0, Qt::CaseInsensitive);
    while (match > 0 && !isTagSpace(tag[match - 1])) {
        tag = tag.mid(match + needle.size());
        match = tag.indexOf(needle, 0, Qt::CaseInsensitive);
    }
    if (match < 0)
        return std::nullopt;
    const QStringView rest = tag.mid(match + needle.size());
    if (rest.isEmpty())
        return std::nullopt;
    const QChar quote = rest.front();
    // Unquoted values count as absent.
    if (quote != u'"' && quote != u'\'')
        return std::nullopt;
    // Starting at 1 skips the opening quote, and only the same kind of quote closes the value.
    // `content=""` therefore gives an empty string, not nullopt.
    const qsizetype closing = rest.indexOf(quote, 1);
    if (closing < 0)
        return std::nullopt;
    return rest.mid(1, closing - 1).toString();
}

LinkPreviewService::Head LinkPreviewService::parseHead(QStringView page)
{
    std::optional<QString> metaTitle;
    std::optional<QString> image;
    for (const QStringView tag : tags(u"meta", page)) {
        std::optional<QString> key = attribute(u"property", tag);
        if (!key)
            key = attribute(u"name", tag);
        if (!key)
            continue;
        const std::optional<QString> content = attribute(u"content", tag);
        // Skipping an empty value leaves the slot open for a later tag.
        if (!content || content->isEmpty())
            continue;
        const QString lowered = key->toLower();
        if (lowered == "og:title"_L1 || lowered == "twitter:title"_L1) {
            // The first usable tag wins, so document order decides between the Open Graph and
            // Twitter titles.
            if (!metaTitle)
                metaTitle = decodeEntities(*content);
        } else if (lowered == "og:image"_L1 || lowered == "og:image:url"_L1 || lowered == "twitter:image"_L1) {
            if (!image)
                image = *content; // as written: "&amp;" in an address stays
        }
    }

    QString elementTitle;
    const qsizetype open = page.indexOf(u"<title", 0, Qt::CaseInsensitive);
    if (open >= 0) {
        // The 6 is the length of "<title". In "<title>Hi</title>" start is 6 and end is 9, so two
        // characters are taken from position 7.
        const qsizetype start = page.indexOf(u'>', open + 6);
        if (start >= 0) {
            const qsizetype end = page.indexOf(u"</title", start + 1, Qt::CaseInsensitive);
            if (end >= 0)
                elementTitle = decodeEntities(page.mid(start + 1, end - start - 1).toString()).trimmed();
        }
    }

    Head head;
    head.image = std::move(image);
    // A meta title of nothing but spaces trims to empty here and gives way to the title element.
    const QString trimmedMeta = metaTitle ? metaTitle->trimmed() : QString();
    if (!trimmedMeta.isEmpty())
        head.title = trimmedMeta;
    else if (!elementTitle.isEmpty())
        head.title = elementTitle;
    return head;
}
