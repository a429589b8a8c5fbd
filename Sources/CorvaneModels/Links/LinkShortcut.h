#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// One saved web link of the shortcuts band, with the texts and icon address of its tile.
/// Not stored itself: the saved list is a list of URLs (their absolute strings).
struct LinkShortcut {
    QUrl url;

    /// The link's absolute string, its natural key.
    [[nodiscard]] QString id() const;
    /// The host without any "www.", or the whole absolute string when there is no host.
    [[nodiscard]] QString host() const;
    /// The last telling path component, or host() when the path has none.
    [[nodiscard]] QString title() const;
    /// host(), or "host/title" when a title was found in the path.
    [[nodiscard]] QString name() const;
    /// The site's icon from the public favicon service; none when the link has no host.
    [[nodiscard]] std::optional<QUrl> faviconURL() const;

    /// Reads user text as a link: a URL with any scheme but "file", or a bare domain name
    /// with "https://" put in front. None for text that is neither.
    [[nodiscard]] static std::optional<QUrl> parse(const QString &text);
    /// `url` first, then the links of `list` not equal to it, cut to `limit` links.
    [[nodiscard]] static QList<QUrl> adding(const QUrl &url, const QList<QUrl> &list, qsizetype limit = 20);

    /// Links longer than this many characters are not read.
    static constexpr qsizetype maxTextLength = 2048;
    static constexpr int faviconSize = 128;

    friend bool operator==(const LinkShortcut &, const LinkShortcut &) = default;
};
