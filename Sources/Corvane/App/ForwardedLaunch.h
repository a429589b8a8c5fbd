#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QUrl>

/// What a second launch hands the running instance: its corvane: links and its desktop
/// startup notification id. The message is JSON; anything another local program sends is
/// outside input, so decoding keeps only corvane: links, at most maxLinks of them, and
/// refuses a message above maxBytes.
struct ForwardedLaunch {
    static constexpr qsizetype maxBytes = 8 * 1024;
    static constexpr qsizetype maxLinks = 16;

    QList<QUrl> urls;
    QByteArray startupId;

    friend bool operator==(const ForwardedLaunch &, const ForwardedLaunch &) = default;

    /// The corvane: links among `arguments` (a launcher passes %u), in their order.
    [[nodiscard]] static QList<QUrl> linksFromArguments(const QStringList &arguments);
    [[nodiscard]] static bool isCorvaneLink(const QUrl &url);

    [[nodiscard]] QByteArray encode() const;
    /// None for a message that is too long or not the launch message at all; other links
    /// than corvane: ones and those beyond the first maxLinks are dropped.
    [[nodiscard]] static std::optional<ForwardedLaunch> decode(const QByteArray &message);
};
