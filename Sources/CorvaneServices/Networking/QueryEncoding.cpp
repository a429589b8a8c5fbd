/*
 * Builds a percent-encoded query from pairs of names and values, and can put it on a valid
 * address.
 */
#include "QueryEncoding.h"

namespace QueryEncoding {

QString encode(const Items &items)
{
    QByteArray query;
    for (const auto &[name, value] : items) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    // Percent-encoding leaves only ASCII, so Latin-1 is exact.
    return QString::fromLatin1(query);
}

QUrl withQuery(QUrl url, const Items &items)
{
    if (!url.isValid())
        return {};
    url.setQuery(encode(items), QUrl::StrictMode);
    return url;
}

} // namespace QueryEncoding
