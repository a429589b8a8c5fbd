#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// One hit of the book search, never stored; identified by sourceID ("ol:", "gb:" or "it:"
/// followed by the catalogue's own id).
struct BookResult {
    QString sourceID;
    QString title; ///< trimmed, never empty
    QString author; ///< the first author given, else "Unknown author"
    std::optional<qint64> totalPages;
    std::optional<QUrl> coverURL;

    friend bool operator==(const BookResult &, const BookResult &) = default;
};
