#include "M3UReader.h"

#include "M3UParser.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView extinfTag = u"#EXTINF:";
constexpr QStringView extgrpTag = u"#EXTGRP:";
constexpr QStringView logoKey = u"tvg-logo=\"";
constexpr QStringView groupKey = u"group-title=\"";
constexpr QChar byteOrderMark(0xFEFF);

/// Every single character of the newline set ends a line: so CR LF leaves an empty line.
bool isLineBreak(char16_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

/// Space separators (Zs, the no-break space included) and the tab.
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u == u' ' || u == u'\t';
    return c.category() == QChar::Separator_Space;
}

QStringView trimmedBlank(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

/// The text between `key` (which ends with the opening quotation mark) and the next quotation
/// mark; none when either is missing.
std::optional<QStringView> quotedAttribute(QStringView line, QStringView key)
{
    const qsizetype at = line.indexOf(key);
    if (at < 0)
        return std::nullopt;
    const qsizetype begin = at + key.size();
    const qsizetype end = line.indexOf(u'"', begin);
    if (end < 0)
        return std::nullopt;
    return line.sliced(begin, end - begin);
}

/// The title after the first comma outside quotation marks; none when that is empty.
std::optional<QString> displayName(QStringView line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            const QStringView title = trimmedBlank(line.sliced(i + 1));
            if (title.isEmpty())
                return std::nullopt;
            return title.toString();
        }
    }
    return std::nullopt;
}

/// `text` as an address, resolved against `base`; none when it does not parse.
std::optional<QUrl> resolved(QStringView text, const std::optional<QUrl> &base)
{
    QUrl url(text.toString(), QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    if (base)
        url = base->resolved(url);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

enum class Scheme { http, https, file, other };

Scheme schemeOf(const QUrl &url)
{
    const QString scheme = url.scheme();
    if (scheme.compare(u"https"_s, Qt::CaseInsensitive) == 0)
        return Scheme::https;
    if (scheme.compare(u"http"_s, Qt::CaseInsensitive) == 0)
        return Scheme::http;
    if (scheme.compare(u"file"_s, Qt::CaseInsensitive) == 0)
        return Scheme::file;
    return Scheme::other;
}

/// Entries may be http (listed, never played); a file entry or logo is a local path chosen
/// by the playlist, which only a local playlist may choose.
bool accepts(Scheme scheme, bool entry, bool localPlaylist)
{
    switch (scheme) {
    case Scheme::https:
        return true;
    case Scheme::http:
        return entry;
    case Scheme::file:
        return localPlaylist;
    case Scheme::other:
        break;
    }
    return false;
}

} // namespace

M3UReader::M3UReader(std::optional<QUrl> base)
    : m_base(std::move(base))
    , m_localPlaylist(m_base && m_base->isLocalFile())
{
}

void M3UReader::read(QStringView text)
{
    // Byte-order marks may stand anywhere (joined files); most texts have none, so copy only then.
    QString withoutMarks;
    if (text.contains(byteOrderMark)) {
        withoutMarks = text.toString();
        withoutMarks.remove(byteOrderMark);
        text = withoutMarks;
    }
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text[i].unicode())) {
            readLine(text.sliced(begin, i - begin));
            begin = i + 1;
        }
    }
    readLine(text.sliced(begin));
}

QList<M3UChannel> M3UReader::take()
{
    return std::move(m_channels);
}

void M3UReader::readLine(QStringView line)
{
    line = trimmedBlank(line);
    if (line.isEmpty())
        return;
    if (line.startsWith(extinfTag)) {
        m_pending.name = displayName(line);
        m_pending.logo = logo(line);
        m_pending.group = std::nullopt;
        if (const auto title = quotedAttribute(line, groupKey); title && !title->isEmpty())
            m_pending.group = group(*title);
    } else if (line.startsWith(extgrpTag)) {
        // Unlike an empty group-title, an empty #EXTGRP is a group of its own.
        m_pending.group = group(trimmedBlank(line.sliced(extgrpTag.size())));
    } else if (!line.startsWith(u'#')) {
        entry(line);
    }
}

void M3UReader::entry(QStringView line)
{
    std::optional<QUrl> url = resolved(line, m_base);
    // Anything unusable keeps the pending data for the next entry.
    if (!url || !accepts(schemeOf(*url), true, m_localPlaylist))
        return;
    url = sharingServer(std::move(*url), m_lastEntry);
    QString name = m_pending.name ? std::move(*m_pending.name) : M3UParser::nameFromAddress(*url);
    if (name.isEmpty())
        name = line.toString();
    m_channels.append(M3UChannel{.name = std::move(name),
                                 .url = std::move(*url),
                                 .logo = std::move(m_pending.logo),
                                 .group = std::move(m_pending.group)});
    m_pending = Pending{};
}

std::optional<QUrl> M3UReader::logo(QStringView line)
{
    const auto value = quotedAttribute(line, logoKey);
    if (!value)
        return std::nullopt;
    std::optional<QUrl> url = resolved(*value, m_base);
    if (!url || !accepts(schemeOf(*url), false, m_localPlaylist))
        return std::nullopt;
    return sharingServer(std::move(*url), m_lastLogo);
}

QUrl M3UReader::sharingServer(QUrl url, QUrl &model)
{
    // Most lists name a few servers many times. A copy of the previous address from the same
    // server shares its scheme and host texts, about a hundred bytes an address.
    if (model.isEmpty() || url.port() != model.port() || url.scheme() != model.scheme()
        || url.authority(QUrl::FullyEncoded) != model.authority(QUrl::FullyEncoded)) {
        model = url;
        return url;
    }
    QUrl shared = model;
    shared.setPath(url.path(QUrl::FullyEncoded), QUrl::StrictMode);
    shared.setQuery(url.hasQuery() ? url.query(QUrl::FullyEncoded) : QString(), QUrl::StrictMode);
    shared.setFragment(url.hasFragment() ? url.fragment(QUrl::FullyEncoded) : QString(), QUrl::StrictMode);
    // Equality ignores whether a file address has a host part, so "file:song.mp3" matches a
    // "file:///…" model; its rootless path under the model's empty host makes no valid address.
    if (shared != url || !shared.isValid())
        return url;
    return shared;
}

QString M3UReader::group(QStringView title)
{
    const QString text = title.toString();
    const auto known = m_groups.constFind(text);
    if (known != m_groups.cend())
        return *known;
    m_groups.insert(text, text);
    return text;
}
