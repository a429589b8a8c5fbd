#include "LinkShortcut.h"

#include "CorvaneModels/Clipboard/Graphemes.h"

#include <QtCore/QUrlQuery>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Path words of document and sharing links that tell nothing about the page.
constexpr std::array ignoredPathWords = {
    "d"_L1, "e"_L1, "u"_L1, "edit"_L1, "view"_L1, "preview"_L1, "open"_L1, "share"_L1,
    "document"_L1, "documents"_L1, "spreadsheets"_L1, "presentation"_L1, "forms"_L1, "file"_L1,
};

constexpr qsizetype longestTitle = 24;
constexpr qsizetype longestPlainIdentifier = 8;

QString absoluteString(const QUrl &url)
{
    return QString::fromUtf8(url.toEncoded());
}

/// A whole number in base 10 that fits 64 bits: an optional sign, then ASCII digits only.
bool isWholeNumber(const QString &text)
{
    QStringView digits(text);
    if (digits.startsWith(u'+') || digits.startsWith(u'-'))
        digits = digits.mid(1);
    if (digits.isEmpty())
        return false;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
    }
    bool fits = false;
    static_cast<void>(text.toLongLong(&fits, 10));
    return fits;
}

/// A generated identifier (a document id, a hash) rather than a word: long, with upper case
/// and digits or underscores mixed in.
bool looksGenerated(const QString &component)
{
    if (Graphemes::count(component) <= longestPlainIdentifier)
        return false;
    bool upper = false;
    bool digitOrUnderscore = false;
    for (const char32_t c : component.toUcs4()) {
        upper = upper || QChar::isUpper(c);
        digitOrUnderscore = digitOrUnderscore || QChar::isNumber(c) || c == U'_';
    }
    return upper && digitOrUnderscore;
}

bool isTitleCandidate(const QString &component)
{
    if (component.isEmpty() || component == "/"_L1)
        return false;
    const QString lower = component.toLower();
    for (const QLatin1StringView word : ignoredPathWords) {
        if (lower == word)
            return false;
    }
    if (Graphemes::count(component) > longestTitle)
        return false;
    return !isWholeNumber(component) && !looksGenerated(component);
}

} // namespace

QString LinkShortcut::id() const
{
    return absoluteString(url);
}

QString LinkShortcut::host() const
{
    QString text = url.host();
    if (text.isEmpty())
        text = absoluteString(url);
    return text.remove("www."_L1);
}

QString LinkShortcut::title() const
{
    // Split the decoded path, as the path's components are read; the root and empty
    // components are never candidates.
    const QStringList components = url.path(QUrl::FullyDecoded).split(u'/');
    for (auto it = components.crbegin(); it != components.crend(); ++it) {
        if (isTitleCandidate(*it))
            return *it;
    }
    return host();
}

QString LinkShortcut::name() const
{
    const QString hostText = host();
    const QString titleText = title();
    if (titleText == hostText)
        return hostText;
    return hostText + u'/' + titleText;
}

std::optional<QUrl> LinkShortcut::faviconURL() const
{
    const QString siteHost = url.host();
    if (siteHost.isEmpty())
        return std::nullopt;
    QUrl favicon(u"https://www.google.com/s2/favicons"_s);
    QUrlQuery query;
    query.addQueryItem(u"domain"_s, siteHost);
    query.addQueryItem(u"sz"_s, QString::number(faviconSize));
    favicon.setQuery(query);
    return favicon;
}

std::optional<QUrl> LinkShortcut::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(u' ') || Graphemes::count(trimmed) > maxTextLength)
        return std::nullopt;

    const QUrl asWritten(trimmed, QUrl::StrictMode);
    if (asWritten.isValid() && !asWritten.scheme().isEmpty()) {
        if (asWritten.scheme().compare("file"_L1, Qt::CaseInsensitive) == 0)
            return std::nullopt;
        return asWritten;
    }

    // A bare domain name: it needs a dot followed by at least two characters.
    const qsizetype lastDot = trimmed.lastIndexOf(u'.');
    if (lastDot < 0 || Graphemes::count(QStringView(trimmed).mid(lastDot)) < 3 || trimmed.startsWith(u'.'))
        return std::nullopt;
    const QUrl web(u"https://"_s + trimmed, QUrl::StrictMode);
    if (!web.isValid() || web.host().isEmpty())
        return std::nullopt;
    return web;
}

QList<QUrl> LinkShortcut::adding(const QUrl &url, const QList<QUrl> &list, qsizetype limit)
{
    QList<QUrl> result;
    if (limit <= 0)
        return result;
    result.reserve(qMin(list.size() + 1, limit));
    result.append(url);
    for (const QUrl &saved : list) {
        if (result.size() >= limit)
            break;
        if (saved != url)
            result.append(saved);
    }
    return result;
}
