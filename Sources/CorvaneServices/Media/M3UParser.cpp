/*
 * Stateless helpers over decoded playlist text: one tells a stream from a channel list by a tag
 * search, one runs a fresh M3UReader over the whole text, and one makes a fallback title from an
 * address.
 */
#include "M3UParser.h"

#include "M3UReader.h"

#include <QtCore/QString>

using namespace Qt::StringLiterals;

namespace M3UParser {

bool isHLSStream(QStringView text)
{
    for (const QStringView marker : {u"#EXT-X-TARGETDURATION", u"#EXT-X-STREAM-INF", u"#EXT-X-MEDIA-SEQUENCE"}) {
        if (text.contains(marker))
            return true;
    }
    return false;
}

QList<M3UChannel> parse(QStringView text, const std::optional<QUrl> &base)
{
    M3UReader reader(base);
    reader.read(text);
    return reader.take();
}

QString nameFromAddress(const QUrl &url)
{
    // Cut while still percent-encoded: an escaped slash, as in "a%2Fb.ts", does not split the
    // segment, which then gives "a/b".
    const QString path = url.path(QUrl::FullyEncoded);
    QStringView segment(path);
    while (segment.endsWith(u'/'))
        segment.chop(1);
    segment = segment.sliced(segment.lastIndexOf(u'/') + 1);
    QString name = QUrl::fromPercentEncoding(segment.toUtf8());
    // "news.m3u8" → "news"; a leading dot ("hidden") is no extension.
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot > 0)
        name.truncate(dot);
    if (name.isEmpty())
        name = url.host(QUrl::FullyEncoded);
    return name;
}

} // namespace M3UParser
